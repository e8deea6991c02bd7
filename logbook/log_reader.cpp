/*
 * Tells the form of a log from its first bytes, then hands the bytes to the reader for that form
 * and turns the records it yields into contacts. Until there are enough bytes to decide, Feed
 * gathers them in start_; Decide then replays them, and the end of input if it has come, into the
 * new reader. From then on Feed and FeedEnd pass straight through. Next empties ready_ before it
 * asks that reader for more.
 */
#include "logbook/log_reader.hpp"

#include "logbook/ascii.hpp"

#include <algorithm>
#include <utility>

namespace tessera::logbook {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// A log that starts with more blanks than this is not looked at any further to tell its form.
constexpr std::size_t MostLeadingBytes = 4096;

} // namespace

void LogReader::Feed(std::string_view bytes) {
    if (reader_) {
        reader_->Feed(bytes);
    } else {
        start_.append(bytes);
    }
}

void LogReader::FeedEnd() {
    atEnd_ = true;
    if (reader_) {
        reader_->FeedEnd();
    }
}

bool LogReader::Decide() {
    std::string_view text = start_;
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    constexpr std::string_view Declaration = "<?XML";
    // Fewer than five characters may still grow into the declaration, so the choice waits, unless
    // the input has ended or 4096 bytes, blanks included, have come in.
    if (text.size() < Declaration.size() && !atEnd_ && start_.size() < MostLeadingBytes) {
        return false;
    }
    const auto startsWith = [text](std::string_view start) {
        return SameNoCase(text.substr(0, start.size()), start);
    };
    format_ = startsWith(Declaration) || startsWith("<ADX") ? LogFormat::Adx : LogFormat::Adi;
    if (format_ == LogFormat::Adi) {
        reader_ = std::make_unique<AdiReader>();
    } else {
        reader_ = std::make_unique<AdxReader>();
    }
    Feed(std::exchange(start_, {}));
    if (atEnd_) {
        FeedEnd();
    }
    return true;
}

LogItem LogReader::Next() {
    if (!ready_.empty()) {
        LogItem item = std::move(ready_.front());
        ready_.pop_front();
        return item;
    }
    if (!format_ && !Decide()) {
        return NeedInput{};
    }
    RecordItem item = reader_->Next();
    if (auto* record = std::get_if<RecordRead>(&item)) {
        problems_.clear();
        ContactRead read{ReadContact(*record->fields, record->place, problems_), record->raw,
                         record->distance};
        if (problems_.empty()) {
            return read;
        }
        // With two problems the queue holds problem, problem, contact: the nested Next returns the
        // first, and the next two calls return the others without touching reader_.
        for (LogProblem& problem : problems_) {
            ready_.emplace_back(std::move(problem));
        }
        ready_.emplace_back(std::move(read));
        return Next();
    }
    if (auto* problem = std::get_if<LogProblem>(&item)) {
        return std::move(*problem);
    }
    if (const auto* text = std::get_if<LogText>(&item)) {
        return *text;
    }
    if (const auto* end = std::get_if<LogEnd>(&item)) {
        return *end;
    }
    return NeedInput{};
}

std::string DistanceField(LogFormat format, long long kilometers) {
    const std::string value = std::to_string(kilometers);
    if (format == LogFormat::Adx) {
        return "<DISTANCE>" + value + "</DISTANCE>";
    }
    // The ADI form declares the value's length in characters: 1250 gives <DISTANCE:4>1250.
    return "<DISTANCE:" + std::to_string(value.size()) + ">" + value;
}

} // namespace tessera::logbook
