#pragma once

#include "logbook/fields.hpp"
#include "logbook/log_items.hpp"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace tessera::logbook {

// Reads an ADI file (ADIF's text form) as it comes in, a piece at a time, and hands out its
// records one by one. Its memory is bounded by the largest record, never by the file.
//
// A file is an optional header, text ending at <EOH>, then records, each a run of data
// specifiers <NAME:LENGTH> or <NAME:LENGTH:TYPE> (names in any case), each followed by exactly
// LENGTH characters of data, and ended by <EOR>. Text between specifiers is passed over. What
// comes before the first <EOH> or <EOR>, whichever is first, is the header when it is <EOH>, so
// a file whose first character is "<" and that has no header starts with its first record (and
// one whose header begins with "<" still has it). An <EOH> after a record starts a second header:
// reported, and its fields are not read.
//
// LENGTH counts characters, so a "<" within the data (a comment quoting a tag) is data. Where
// the file is UTF-8, real files disagree: some count its bytes instead, and files whose CR LF
// line breaks became LF still count two characters for each break. When reading LENGTH
// characters runs into a specifier (the data would end between the "<" and the ">" of the last
// specifier in it, or before that specifier's own data ends), the reader takes the first reading
// that ends cleanly: LENGTH bytes, then LENGTH characters with each bare LF counted as the CR LF
// it was. When none does, the field is ignored and the reading goes on at the specifier it ran
// into. A specifier wholly within the data, its own data included, is quoted and stays data.
//
// The text is UTF-8 or Windows-1252, as station files are: a file that starts with a UTF-8
// byte-order mark is UTF-8; otherwise the first character past ASCII in a value decides, UTF-8
// when it is a well-formed UTF-8 sequence, Windows-1252 when not. (A streaming reader cannot
// look at the whole file first.) In a file so found to be UTF-8, a value that is not is
// reported and ignored; a Windows-1252 file has no bad bytes. Values are handed out as UTF-8.
//
// Bad input never stops the reading. Each of these is reported with its record's number and
// the byte offset of its specifier, and the rest is read:
// - a field whose data runs past the end of the file, or that declares more characters than a
//   record may hold (MaxRecordBytes, lengths of 2^31 and more among them): the field is ignored;
// - a value holding a NUL byte, or invalid UTF-8 in a UTF-8 file: the field is ignored; a NUL
//   byte between specifiers is reported once a record and passed over;
// - a field read before in the same record: the first value is kept (fields the reader does not
//   read, Field's, are not looked at);
// - a record longer than MaxRecordBytes, or without <EOR> at the end of the file: the record is
//   skipped (a longer one up to the next <EOR>, found as text).
class AdiReader : public RecordReader {
public:
    AdiReader() = default;
    AdiReader(const AdiReader&) = delete;
    AdiReader& operator=(const AdiReader&) = delete;

    void Feed(std::string_view bytes) override;
    void FeedEnd() override;
    RecordItem Next() override;

private:
    enum class Encoding { Undecided, Utf8, Windows1252 };

    // What a look at the bytes from a "<" found.
    struct Tag {
        enum Kind { NotATag, Specifier, NeedMore } kind = NotATag;
        std::string_view name;
        // The declared length, or -1 when there is none; capped one past MaxRecordBytes.
        std::int64_t length = -1;
        // Just past the ">".
        std::size_t end = 0;
    };

    // One record or header, read from the start of what is left.
    struct Segment {
        enum Kind { NeedMore, Record, Header, Unfinished, Text } kind = NeedMore;
        std::size_t end = 0;
        // Where the record begins: its first specifier, or, while none has come, where the
        // reading stopped. The text before it belongs to no record, and its length is not the
        // record's.
        std::size_t firstTag = 0;
        std::optional<DistanceSlot> distance;
        // The specifier whose data ran past the end of the file, if one did.
        std::string_view pastEnd;
    };

    // Where a value's data ends, or why it has no end.
    struct Value {
        enum Kind { Read, NeedMore, PastEnd, RunsInto } kind = Read;
        std::size_t end = 0;
    };

    Tag ReadTag(std::size_t at) const;
    Segment ReadSegment();
    Value ReadValue(std::size_t from, std::size_t length);
    Value CharacterReading(std::size_t from, std::size_t length, bool bareLineFeedIsTwo);
    // Whether data from `from` to `end` stops short of every specifier, or runs into the one
    // whose "<" `into` is set to.
    enum class Ending { Clean, RunsInto, NeedMore };
    Ending EndingAt(std::size_t from, std::size_t end, std::size_t& into) const;
    void KeepField(const Tag& tag, std::size_t tagAt, std::size_t from, std::size_t end);
    void Problem(std::size_t at, std::string message);
    std::uint64_t OffsetOf(std::size_t at) const { return consumedBytes_ + at; }
    RecordItem Skip();
    std::string_view Pending(std::size_t end) const;

    std::string buffer_;
    // The file offset of buffer_[0].
    std::uint64_t consumedBytes_ = 0;
    // Where the next record or header begins in buffer_: everything before it was handed out.
    std::size_t start_ = 0;
    // No new reading of a record is tried before the buffer reaches this size.
    std::size_t retryAt_ = 0;
    bool atEnd_ = false;
    bool headerRead_ = false;
    bool skipping_ = false;
    Encoding encoding_ = Encoding::Undecided;
    long found_ = 0;
    long read_ = 0;
    long skipped_ = 0;
    RecordFields fields_;
    // An empty DISTANCE field of the record being read, which a filled-in one replaces.
    std::optional<DistanceSlot> emptyDistance_;
    std::string decoded_;
    // The problems of the record being read, placed when it is known what it is.
    std::deque<std::pair<std::uint64_t, std::string>> segmentProblems_;
    std::deque<RecordItem> ready_;
};

} // namespace tessera::logbook
