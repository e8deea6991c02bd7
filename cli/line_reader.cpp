/*
 * Cuts a byte stream into lines through one read buffer that is filled again and again. Next works
 * on the unread bytes from begin_ to end_, has Fill read more once they are used up, and asks
 * EndMarker where the line stops. A line that lies whole in the buffer goes out as a view of it,
 * while one cut by a refill is gathered in pending_ by Keep.
 */
#include "cli/line_reader.hpp"

#include <cstring>
#include <utility>

namespace tessera::cli {

namespace {

constexpr std::size_t ReadPiece = 64 * 1024;

} // namespace

LineReader::LineReader(ByteSource& source, std::function<void()> beforeRead)
    : source_(source), beforeRead_(std::move(beforeRead)), buffer_(ReadPiece) {}

bool LineReader::Fill() {
    if (atEnd_) {
        return false;
    }
    beforeRead_();
    const ReadResult read = source_.Read(buffer_.data(), buffer_.size());
    // Both cases end reading for good; error_ stays 0 at a plain end.
    if (read.error != 0 || read.size == 0) {
        error_ = read.error;
        atEnd_ = true;
        return false;
    }
    begin_ = 0;
    end_ = read.size;
    return true;
}

void LineReader::Keep(std::string_view piece) {
    if (tooLong_) {
        return;
    }
    // Checked before the append, so pending_ never outgrows the limit: 65,000 bytes held and 600
    // more would make 65,600, above 65,536, and the rest of the line is skipped.
    if (pending_.size() + piece.size() > MaxLineBytes) {
        tooLong_ = true;
        pending_.clear();
        return;
    }
    pending_.append(piece);
}

std::size_t LineReader::EndMarker(std::size_t from) const {
    // A line feed ends most lines; a carriage return can only come before it. Both searches stay
    // within the line, so a buffer of many lines is not searched again for every one.
    const char* const first = buffer_.data() + from;
    const char* const last = buffer_.data() + end_;
    const auto* feed = static_cast<const char*>(std::memchr(first, '\n', last - first));
    const char* const stop = feed != nullptr ? feed : last;
    const auto* ret = static_cast<const char*>(std::memchr(first, '\r', stop - first));
    return static_cast<std::size_t>((ret != nullptr ? ret : stop) - buffer_.data());
}

std::optional<InputLine> LineReader::Next() {
    pending_.clear();
    tooLong_ = false;
    bool started = false;
    for (;;) {
        if (begin_ == end_ && !Fill()) {
            if (!started) {
                return std::nullopt;
            }
            // A read that fails inside a line also comes here, so the part already read is still
            // returned.
            return InputLine{tooLong_ ? std::string_view() : pending_, tooLong_};
        }
        // The flag outlives a refill, so a pair split between two reads still ends one line, not
        // two.
        if (afterCarriageReturn_) {
            afterCarriageReturn_ = false;
            if (buffer_[begin_] == '\n') {
                ++begin_;
                continue;
            }
        }
        const std::size_t stop = EndMarker(begin_);
        const std::string_view piece(buffer_.data() + begin_, stop - begin_);
        if (stop == end_) {
            Keep(piece);
            started = true;
            begin_ = end_;
            continue;
        }
        afterCarriageReturn_ = buffer_[stop] == '\r';
        begin_ = stop + 1;
        if (!started) {
            // The whole line lies in the buffer: no copy.
            if (piece.size() > MaxLineBytes) {
                return InputLine{{}, true};
            }
            return InputLine{piece, false};
        }
        Keep(piece);
        return InputLine{tooLong_ ? std::string_view() : pending_, tooLong_};
    }
}

} // namespace tessera::cli
