#pragma once

#include "logbook/fields.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tessera::logbook {

// The most bytes a record, or a header, may take. Far beyond any real record (the longest in the
// sample logs holds a few kilobytes), and what bounds a reader's memory: a record that runs
// longer is reported and skipped, and a field that declares more characters than this is
// ignored.
inline constexpr std::size_t MaxRecordBytes = std::size_t{1} << 20;

// Something found wrong with the log, and what the reader did about it ("the field is ignored",
// "the record is skipped"), in words. It never stops the reading.
struct LogProblem {
    LogPlace place;
    std::string message;
};

// Bytes of the log that belong to no record read: a header, text after the last record, a
// record that was skipped. With the records' own bytes they make up the whole log, in order.
// Valid until the reader is next fed.
struct LogText {
    std::string_view raw;
};

// Where a DISTANCE field belongs in a record's bytes: `from` to `to` is replaced by it, an empty
// DISTANCE field where the record has one, else nothing at the place before the record's end.
struct DistanceSlot {
    std::size_t from = 0;
    std::size_t to = 0;

    friend bool operator==(const DistanceSlot&, const DistanceSlot&) = default;
};

// One record as a log file holds it: the values of its fields and its bytes, from the end of
// what came before it up to and including its end marker. The fields and the bytes are valid
// until the reader is next fed or asked for the next item.
struct RecordRead {
    LogPlace place;
    const RecordFields* fields = nullptr;
    std::string_view raw;
    // None when the record has a DISTANCE already.
    std::optional<DistanceSlot> distance;
};

// The reader has used up every byte it was given: feed it more, or tell it the input ended.
struct NeedInput {};

// Every record has been handed out. `records` counts those read, `skipped` those found and
// skipped; the end is given again on every later call.
struct LogEnd {
    long records = 0;
    long skipped = 0;

    friend bool operator==(const LogEnd&, const LogEnd&) = default;
};

// What a reader of one file format hands out, one at a time.
using RecordItem = std::variant<RecordRead, LogProblem, LogText, NeedInput, LogEnd>;

// A reader of one file format, fed the file's bytes a piece at a time as they come in.
class RecordReader {
public:
    virtual ~RecordReader() = default;
    // The next bytes of the file, once Next has asked for them. What was handed out before stays
    // valid until this call.
    virtual void Feed(std::string_view bytes) = 0;
    // The file has no more bytes.
    virtual void FeedEnd() = 0;
    // The next item: the problems of a record come before the record.
    virtual RecordItem Next() = 0;
};

} // namespace tessera::logbook
