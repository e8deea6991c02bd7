/*
 * Splits an ADIF log that arrives in pieces into records, headers and plain text, handed out one
 * item at a time. Feed adds bytes to one buffer; Next reads a segment from start_ with
 * ReadSegment, queues its problems and text in ready_, and moves start_ past it. Items hold views
 * into the buffer, so Feed may follow only once Next has given NeedInput and the items already
 * taken are done with. After FeedEnd nothing waits for more. The texts handed out, joined in
 * order, are the input byte for byte.
 */
#include "logbook/adi_reader.hpp"

#include "locator/utf8.hpp"
#include "logbook/ascii.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace tessera::logbook {

namespace {

// No ADIF name comes near this; a longer run of name characters after a "<" is text.
constexpr std::size_t MaxTagBytes = 1024;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// The most bytes a UTF-8 sequence takes.
constexpr std::size_t LongestSequence = 4;

// The bytes of a field name: printable ASCII but for the characters ADIF keeps out of names.
// A table, as every byte of every name is looked up.
constexpr std::array<bool, 256> NameBytes = [] {
    std::array<bool, 256> bytes{};
    // Runs from "!" to "~", so a blank, a control character or a byte past ASCII ends a name.
    for (int c = '!'; c < 0x7F; ++c) {
        bytes[static_cast<std::size_t>(c)] = true;
    }
    for (const char c : std::string_view("<>,:{}")) {
        bytes[static_cast<unsigned char>(c)] = false;
    }
    return bytes;
}();

bool IsNameByte(char c) {
    return NameBytes[static_cast<unsigned char>(c)];
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetterOrDigit(char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Where the next "<" stands from `from` on, or the end: most often a byte or two away, which a
// look at each byte finds sooner than memchr.
std::size_t NextTag(std::string_view text, std::size_t from) {
    constexpr std::size_t Near = 8;
    const std::size_t near = std::min(text.size(), from + Near);
    for (std::size_t i = from; i < near; ++i) {
        if (text[i] == '<') {
            return i;
        }
    }
    // A failed find gives npos, the largest value, which the minimum turns into the end of the
    // text.
    return std::min(text.find('<', near), text.size());
}

} // namespace

void AdiReader::Feed(std::string_view bytes) {
    // Everything before start_ has been handed out: it goes before the buffer grows.
    if (start_ > 0) {
        buffer_.erase(0, start_);
        consumedBytes_ += start_;
        // retryAt_ is a position in the buffer, so it moves down with the bytes. With start_ at
        // 100 and retryAt_ at 501 it becomes 401; the minimum keeps the unsigned value from
        // wrapping below zero.
        retryAt_ -= std::min(retryAt_, start_);
        start_ = 0;
    }
    buffer_.append(bytes);
}

// From here on a tag or value cut off by the end of the buffer is judged as it stands instead of
// waited for, and Next no longer heeds retryAt_.
void AdiReader::FeedEnd() {
    atEnd_ = true;
}

void AdiReader::Problem(std::size_t at, std::string message) {
    segmentProblems_.emplace_back(OffsetOf(at), std::move(message));
}

// The view begins at start_, so it has to be taken before start_ moves on. It stays good after
// that move, as only Feed changes the buffer.
std::string_view AdiReader::Pending(std::size_t end) const {
    return std::string_view(buffer_).substr(start_, end - start_);
}

// Reads the specifier whose "<" stands at `at`, without touching its data. For "<CALL:5>" at 0 the
// name is "CALL", the length 5 and the end 8, where the data begins; a type letter, as in
// "<CALL:5:S>", is passed over. A specifier without a length keeps a negative one, which the
// callers test for. The name is a view into the buffer.
AdiReader::Tag AdiReader::ReadTag(std::size_t at) const {
    const std::size_t size = buffer_.size();
    const std::size_t limit = std::min(size, at + MaxTagBytes);
    const char* const b = buffer_.data();
    const auto unfinished = [&](std::size_t i) {
        Tag tag;
        // Running out of buffer may be cured by more bytes, but reaching the MaxTagBytes limit may
        // not: such a "<" is settled as text at once.
        tag.kind = i == size && !atEnd_ ? Tag::NeedMore : Tag::NotATag;
        return tag;
    };
    std::size_t i = at + 1;
    while (i < limit && IsNameByte(b[i])) {
        ++i;
    }
    if (i == limit) {
        return unfinished(i);
    }
    Tag tag;
    tag.kind = Tag::Specifier;
    tag.name = std::string_view(b + at + 1, i - at - 1);
    if (tag.name.empty() || (b[i] != '>' && b[i] != ':')) {
        return {};
    }
    if (b[i] == ':') {
        const std::size_t digits = ++i;
        std::int64_t length = 0;
        const auto cap = static_cast<std::int64_t>(MaxRecordBytes) + 1;
        while (i < limit && IsDigit(b[i])) {
            // Held at one more than MaxRecordBytes, so a long row of digits cannot overflow and
            // still compares as too long in ReadSegment.
            length = std::min(length * 10 + (b[i] - '0'), cap);
            ++i;
        }
        if (i < limit && b[i] == ':') {
            ++i;
            while (i < limit && IsLetterOrDigit(b[i])) {
                ++i;
            }
        }
        if (i == limit) {
            return unfinished(i);
        }
        if (i == digits || b[i] != '>') {
            return {};
        }
        tag.length = length;
    }
    tag.end = i + 1;
    return tag;
}

// Finds where `length` characters from `from` end, by walking them one by one. The first byte past
// ASCII it meets settles encoding_ for the rest of the log, and that stays settled even when the
// caller drops this reading for another.
AdiReader::Value AdiReader::CharacterReading(std::size_t from, std::size_t length,
                                             bool bareLineFeedIsTwo) {
    const std::size_t size = buffer_.size();
    const char* const b = buffer_.data();
    std::size_t i = from;
    std::size_t count = 0;
    while (count < length) {
        if (i == size) {
            return {atEnd_ ? Value::PastEnd : Value::NeedMore};
        }
        const auto byte = static_cast<unsigned char>(b[i]);
        if (byte == '\n' && bareLineFeedIsTwo && (i == from || b[i - 1] != '\r')) {
            // Counted as the CR LF it was. With one character left, the CR was the last of the
            // data and the line feed comes after it.
            if (count + 2 > length) {
                break;
            }
            count += 2;
            ++i;
            continue;
        }
        if (byte < 0x80 || encoding_ == Encoding::Windows1252) {
            ++i;
            ++count;
            continue;
        }
        const std::string_view rest(b + i, size - i);
        // A sequence cut off by the end of a piece would look malformed, and an undecided log
        // would then be taken for Windows-1252. Four bytes are enough to judge any sequence.
        if (rest.size() < LongestSequence && !atEnd_) {
            return {Value::NeedMore};
        }
        const std::size_t sequence = Utf8SequenceLength(rest);
        if (encoding_ == Encoding::Undecided) {
            encoding_ = sequence > 0 ? Encoding::Utf8 : Encoding::Windows1252;
            // Goes round again on the same byte, which is now counted under the encoding just
            // chosen.
            continue;
        }
        // A byte that starts no sequence counts as one character, as the station files count it.
        i += std::max<std::size_t>(sequence, 1);
        ++count;
    }
    return {Value::Read, i};
}

// Judges whether data that ends at `end` ends believably, going by the last "<" in it that opens a
// specifier. If the data is "ab<CALL:4>W1", the specifier is complete but two of its four bytes
// lie outside, so the data runs into it and `into` gets its position. `into` is written only for
// RunsInto.
AdiReader::Ending AdiReader::EndingAt(std::size_t from, std::size_t end, std::size_t& into) const {
    // The last specifier that begins within the data: the data runs into it when it ends before
    // the specifier's ">" or before the end of the specifier's own data. A specifier wholly
    // inside, with its data, is quoted (a comment that shows a tag).
    const std::string_view data = std::string_view(buffer_).substr(from, end - from);
    // At 0 the search has to stop by hand: last - 1 would wrap to npos and begin again from the
    // end.
    for (std::size_t last = data.rfind('<'); last != std::string_view::npos;
         last = last == 0 ? std::string_view::npos : data.rfind('<', last - 1)) {
        const Tag tag = ReadTag(from + last);
        if (tag.kind == Tag::NeedMore) {
            return Ending::NeedMore;
        }
        if (tag.kind == Tag::NotATag) {
            continue;
        }
        if (tag.end > end ||
            (tag.length > 0 && tag.end + static_cast<std::size_t>(tag.length) > end)) {
            into = from + last;
            return Ending::RunsInto;
        }
        return Ending::Clean;
    }
    return Ending::Clean;
}

// Tries up to three meanings of the declared length and takes the first that ends cleanly:
// characters, then bytes, then characters with lost carriage returns. In "<NAME:5>José<EOR>" five
// characters take in the "<" of the marker, so that reading runs into it; five bytes are exactly
// "José" and win. If no reading fits, the outcome of the first one is reported. NeedMore from a
// reading ends the attempt, since a later reading must not win merely because the buffer is short.
AdiReader::Value AdiReader::ReadValue(std::size_t from, std::size_t length) {
    const std::size_t size = buffer_.size();
    // Most data is ASCII without a "<": its characters are its bytes, and it ends cleanly.
    if (length <= size - from) {
        const std::string_view data = std::string_view(buffer_).substr(from, length);
        if (std::all_of(data.begin(), data.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x80 && c != '<'; })) {
            return {Value::Read, from + length};
        }
    }
    const Value characters = CharacterReading(from, length, false);
    if (characters.kind == Value::NeedMore) {
        return characters;
    }
    std::size_t into = 0;
    if (characters.kind == Value::Read) {
        const Ending ending = EndingAt(from, characters.end, into);
        if (ending != Ending::RunsInto) {
            return ending == Ending::Clean ? characters : Value{Value::NeedMore};
        }
    }
    // Only the first reading's position is reported, so the later ones write theirs here.
    std::size_t ignored = 0;
    // The bytes, ending between two characters.
    if (encoding_ == Encoding::Utf8 && length <= size - from &&
        (length == size - from ||
         !IsUtf8Continuation(static_cast<unsigned char>(buffer_[from + length])))) {
        const Ending ending = EndingAt(from, from + length, ignored);
        if (ending == Ending::NeedMore) {
            return {Value::NeedMore};
        }
        if (ending == Ending::Clean) {
            return {Value::Read, from + length};
        }
    }
    // The characters, each bare line feed counted as a lost CR LF.
    const Value lostReturns = CharacterReading(from, length, true);
    if (lostReturns.kind == Value::NeedMore) {
        return lostReturns;
    }
    if (lostReturns.kind == Value::Read) {
        const Ending ending = EndingAt(from, lostReturns.end, ignored);
        if (ending == Ending::NeedMore) {
            return {Value::NeedMore};
        }
        if (ending == Ending::Clean) {
            return lostReturns;
        }
    }
    if (characters.kind == Value::PastEnd) {
        return {Value::PastEnd};
    }
    // For this kind the value's end is the position of the specifier run into, not the end of any
    // data.
    return {Value::RunsInto, into};
}

// Stores one field's data as UTF-8 in fields_, or notes why it is ignored. The checks on the bytes
// come before the name is looked up, so a damaged field is reported even under a name FieldNamed
// does not know, while a sound one with such a name is passed over silently.
void AdiReader::KeepField(const Tag& tag, std::size_t tagAt, std::size_t from, std::size_t end) {
    const std::string_view specifier = std::string_view(buffer_).substr(tagAt, tag.end - tagAt);
    const std::string_view data = std::string_view(buffer_).substr(from, end - from);
    bool ascii = true;
    for (const char c : data) {
        if (c == '\0') {
            Problem(tagAt, std::string(specifier) + " holds a NUL byte: the field is ignored");
            return;
        }
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    }
    std::string_view text = data;
    if (!ascii) {
        if (encoding_ == Encoding::Utf8 && !IsValidUtf8(data)) {
            Problem(tagAt, std::string(specifier) +
                               " is not UTF-8, as the rest of the file is: the field is ignored");
            return;
        }
        if (encoding_ == Encoding::Windows1252) {
            decoded_.clear();
            for (const char c : data) {
                AppendUtf8(decoded_, Windows1252Character(static_cast<unsigned char>(c)));
            }
            text = decoded_;
        }
    }
    const std::optional<Field> field = FieldNamed(tag.name);
    if (!field) {
        return;
    }
    if (!fields_.Set(*field, text, OffsetOf(tagAt))) {
        Problem(tagAt,
                std::string(FieldName(*field)) + " again in the record: the first value is kept");
    } else if (*field == Field::Distance && Trimmed(text).empty()) {
        // Counted from start_, where the record's handed-out text begins, so the slot indexes that
        // text and not the buffer. With start_ at 100, a tag at 140 and data ending at 155 the
        // slot is 40 to 55, specifier included.
        emptyDistance_ = DistanceSlot{tagAt - start_, end - start_};
    }
}

// Reads from start_ up to and including the next <EOR> or <EOH>, or to the end of the log. It
// never moves start_: when bytes are missing it returns with the kind NeedMore, and the next call
// clears the fields and problems and reads the same segment anew. Next depends on this when it
// drops the problems of an unfinished reading.
AdiReader::Segment AdiReader::ReadSegment() {
    fields_.Clear();
    segmentProblems_.clear();
    emptyDistance_.reset();
    Segment segment;
    segment.firstTag = start_;
    bool sawTag = false;
    bool sawNul = false;
    std::size_t pos = start_;
    const std::size_t size = buffer_.size();
    for (;;) {
        const std::size_t at = NextTag(buffer_, pos);
        if (!sawTag) {
            // Follows each "<" until a real tag is seen, then stays. Stray text before a record
            // thus counts neither towards its size nor its reported place.
            segment.firstTag = at;
        }
        if (!sawNul) {
            // The text between two specifiers is a blank or a line break, mostly: looked at byte
            // by byte.
            const char* const b = buffer_.data();
            const std::size_t nul = static_cast<std::size_t>(std::find(b + pos, b + at, '\0') - b);
            if (nul < at) {
                sawNul = true;
                Problem(nul, "a NUL byte between fields: passed over");
            }
        }
        if (at == size) {
            // A segment still has its NeedMore kind here, as at the other early returns.
            if (!atEnd_) {
                return segment;
            }
            segment.kind = sawTag ? Segment::Unfinished : Segment::Text;
            segment.end = size;
            return segment;
        }
        const Tag tag = ReadTag(at);
        if (tag.kind == Tag::NeedMore) {
            return segment;
        }
        if (tag.kind == Tag::NotATag) {
            pos = at + 1;
            continue;
        }
        const bool marker = SameNoCase(tag.name, "EOR") || SameNoCase(tag.name, "EOH");
        // A tag without data (<EOF>, <APP_LoTW_EOF>) starts no record.
        sawTag = sawTag || marker || tag.length >= 0;
        if (marker) {
            segment.kind = SameNoCase(tag.name, "EOR") ? Segment::Record : Segment::Header;
            segment.end = tag.end;
            if (emptyDistance_) {
                // An empty distance field is offered for replacement as a whole; with no distance
                // field at all, the slot is an empty range just before the marker. A record whose
                // distance has a value gets no slot.
                segment.distance = emptyDistance_;
            } else if (!fields_.Has(Field::Distance)) {
                segment.distance = DistanceSlot{at - start_, at - start_};
            }
            return segment;
        }
        if (tag.length < 0) {
            pos = tag.end;
            continue;
        }
        const auto specifier = [&] { return buffer_.substr(at, tag.end - at); };
        if (tag.length > static_cast<std::int64_t>(MaxRecordBytes)) {
            Problem(at, specifier() + " declares more characters than a record may hold (" +
                            std::to_string(MaxRecordBytes) + " bytes): the field is ignored");
            pos = tag.end;
            continue;
        }
        const Value value = ReadValue(tag.end, static_cast<std::size_t>(tag.length));
        switch (value.kind) {
        case Value::NeedMore:
            return segment;
        case Value::PastEnd:
            Problem(at, specifier() + " runs past the end of the file: the field is ignored");
            segment.pastEnd = std::string_view(buffer_).substr(at, tag.end - at);
            // Goes on right after the specifier rather than at the end of the log, so tags inside
            // the supposed data, an <EOR> among them, are still found and the record can end
            // normally.
            pos = tag.end;
            break;
        case Value::RunsInto:
            Problem(at, specifier() + " runs into the specifier at byte " +
                            std::to_string(OffsetOf(value.end)) + ": the field is ignored");
            // Resumes at the specifier that was run into, so only the field with the wrong length
            // is lost.
            pos = value.end;
            break;
        case Value::Read:
            KeepField(tag, at, tag.end, value.end);
            pos = value.end;
            break;
        }
    }
}

// Passes on the rest of a record that is too long, up to and including the next "<EOR>" in any
// case, as plain text. It can return several texts over several calls, so the buffer need not hold
// the whole record; skipping_ stays set until the marker or the end of the log.
RecordItem AdiReader::Skip() {
    const std::string_view rest = std::string_view(buffer_).substr(start_);
    for (std::size_t at = rest.find('<'); at != std::string_view::npos;
         at = rest.find('<', at + 1)) {
        if (SameNoCase(rest.substr(at + 1, 4), "EOR>")) {
            skipping_ = false;
            const std::string_view text = Pending(start_ + at + 5);
            start_ += at + 5;
            return LogText{text};
        }
    }
    if (atEnd_) {
        skipping_ = false;
        const std::string_view text = Pending(buffer_.size());
        start_ = buffer_.size();
        return LogText{text};
    }
    // The last bytes may begin the marker.
    constexpr std::size_t Kept = 4;
    // An incomplete marker is at most "<EOR", four bytes. These are held back so that a marker
    // split between two pieces is still recognised.
    if (rest.size() <= Kept) {
        return NeedInput{};
    }
    const std::string_view text = Pending(buffer_.size() - Kept);
    start_ = buffer_.size() - Kept;
    return LogText{text};
}

// Gives the next item. Queued items go first, because reading another segment clears fields_, to
// which a RecordRead only points: that record's fields are good until the following call of Next.
// Once all is handed out after FeedEnd, each further call gives LogEnd again.
RecordItem AdiReader::Next() {
    if (!ready_.empty()) {
        RecordItem item = std::move(ready_.front());
        ready_.pop_front();
        return item;
    }
    if (skipping_) {
        return Skip();
    }
    if (start_ == buffer_.size() && atEnd_) {
        return LogEnd{read_, skipped_};
    }
    if (!atEnd_ && buffer_.size() < retryAt_) {
        return NeedInput{};
    }
    // True only before the first segment has been taken. The mark settles the encoding but stays
    // in the buffer, so it goes out with the first text.
    if (consumedBytes_ == 0 && start_ == 0 && encoding_ == Encoding::Undecided) {
        if (buffer_.size() < ByteOrderMark.size() && !atEnd_) {
            return NeedInput{};
        }
        if (std::string_view(buffer_).starts_with(ByteOrderMark)) {
            encoding_ = Encoding::Utf8;
        }
    }
    const Segment segment = ReadSegment();
    // Queues the segment's problems ahead of the item they belong to; a header's carry record
    // number 0.
    const auto place = [this](long record) {
        for (auto& [offset, message] : segmentProblems_) {
            ready_.push_back(LogProblem{{record, offset}, std::move(message)});
        }
        segmentProblems_.clear();
    };
    switch (segment.kind) {
    case Segment::NeedMore: {
        if (buffer_.size() - segment.firstTag <= MaxRecordBytes) {
            if (segment.firstTag - start_ > MaxRecordBytes) {
                // A long run of text before the next record (blanks, NUL bytes) is no record's
                // and goes out now, rather than be held until the record ends.
                const std::uint64_t recordAt = OffsetOf(segment.firstTag);
                for (auto& [offset, message] : segmentProblems_) {
                    // Only problems in the text going out now are queued. Those from firstTag on
                    // are dropped, as the record is read again and finds them anew.
                    if (offset < recordAt) {
                        ready_.push_back(LogProblem{{found_ + 1, offset}, std::move(message)});
                    }
                }
                segmentProblems_.clear();
                ready_.push_back(LogText{Pending(segment.firstTag)});
                start_ = segment.firstTag;
                retryAt_ = 0;
                return Next();
            }
            // Read again once the buffer has doubled, so that a long record is not read anew
            // for every small piece, and at the latest once it may be too long.
            retryAt_ = std::min(2 * buffer_.size() - start_, segment.firstTag + MaxRecordBytes) + 1;
            return NeedInput{};
        }
        ++found_;
        ++skipped_;
        ready_.push_back(LogProblem{{found_, OffsetOf(segment.firstTag)},
                                    "no <EOR> within " + std::to_string(MaxRecordBytes) +
                                        " bytes: the record is skipped, up to the next <EOR>"});
        segmentProblems_.clear();
        // start_ has not moved, so Skip begins with the bytes already buffered, which may
        // themselves hold the marker.
        skipping_ = true;
        return Next();
    }
    case Segment::Record:
        // A long record that arrives in one piece never passes through NeedMore, so its size is
        // tested here too. Its bytes still go out, as plain text.
        if (segment.end - segment.firstTag > MaxRecordBytes) {
            ++found_;
            ++skipped_;
            segmentProblems_.clear();
            ready_.push_back(LogProblem{{found_, OffsetOf(segment.firstTag)},
                                        "a record longer than " + std::to_string(MaxRecordBytes) +
                                            " bytes: the record is skipped"});
            ready_.push_back(LogText{Pending(segment.end)});
            break;
        }
        ++found_;
        ++read_;
        place(found_);
        ready_.push_back(RecordRead{{found_, OffsetOf(segment.firstTag)},
                                    &fields_,
                                    Pending(segment.end),
                                    segment.distance});
        break;
    case Segment::Header:
        // A header after a record counts as repeated even if none came before.
        if (headerRead_ || found_ > 0) {
            ready_.push_back(LogProblem{{0, OffsetOf(segment.firstTag)},
                                        "<EOH> again: a second header, whose fields are not read"});
        }
        headerRead_ = true;
        place(0);
        ready_.push_back(LogText{Pending(segment.end)});
        break;
    case Segment::Unfinished: {
        // What is wrong with the fields of a record that is skipped no longer matters, but for
        // the field that may have swallowed its end.
        segmentProblems_.clear();
        ++found_;
        ++skipped_;
        std::string message = "the file ends before the record's <EOR>";
        if (!segment.pastEnd.empty()) {
            message += " (";
            message += segment.pastEnd;
            message += " runs past it)";
        }
        ready_.push_back(
            LogProblem{{found_, OffsetOf(segment.firstTag)}, message + ": the record is skipped"});
        ready_.push_back(LogText{Pending(segment.end)});
        break;
    }
    case Segment::Text:
        if (segment.end > start_) {
            ready_.push_back(LogText{Pending(segment.end)});
        }
        break;
    }
    // Reached with the texts already queued, so moving start_ is harmless to them. A retryAt_ left
    // from this segment would hold up the next one. The call below then hands out the first queued
    // item.
    start_ = segment.end;
    retryAt_ = 0;
    return Next();
}

} // namespace tessera::logbook
