#pragma once

#include "logbook/adi_reader.hpp"
#include "logbook/adx_reader.hpp"
#include "logbook/contact.hpp"
#include "logbook/log_items.hpp"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tessera::logbook {

// The two forms of an ADIF log.
enum class LogFormat { Adi, Adx };

// A record read, as the contact it holds, with its bytes (valid until the reader is next fed).
struct ContactRead {
    Contact contact;
    std::string_view raw;
    // Where a DISTANCE field goes in `raw`; none when the record has one.
    std::optional<DistanceSlot> distance;
};

// What a log reader hands out, one at a time, and what its caller does next: use the contact,
// report the problem, pass the bytes on (when writing the log again), feed more input, or stop.
using LogItem = std::variant<ContactRead, LogProblem, LogText, NeedInput, LogEnd>;

// Reads an ADIF log in either form, told apart by its first characters (an ADX file begins with
// "<?xml" or "<ADX", after a byte-order mark and blanks), as it comes in. Reading a whole file:
//
//     LogReader reader;
//     for (;;) {
//         LogItem item = reader.Next();
//         if (std::holds_alternative<NeedInput>(item)) {
//             // read a piece: reader.Feed(piece), or at the end reader.FeedEnd()
//         } else if (std::holds_alternative<LogEnd>(item)) {
//             break;
//         } else if (const auto* read = std::get_if<ContactRead>(&item)) {
//             // read->contact
//         }
//     }
//
// Feed it only when it asks for input. The problems of a record come before its contact, those
// found in its fields (ReadContact's) with them. Memory stays bounded by the largest record.
class LogReader {
public:
    LogReader() = default;
    LogReader(const LogReader&) = delete;
    LogReader& operator=(const LogReader&) = delete;

    void Feed(std::string_view bytes);
    void FeedEnd();
    LogItem Next();

    // Known once the reader has looked at the first bytes.
    std::optional<LogFormat> format() const { return format_; }

private:
    bool Decide();

    std::optional<LogFormat> format_;
    // The first bytes, kept until they tell the form.
    std::string start_;
    bool atEnd_ = false;
    std::unique_ptr<RecordReader> reader_;
    std::vector<LogProblem> problems_;
    std::deque<LogItem> ready_;
};

// A DISTANCE field of whole kilometres, as a record of the log's form writes it:
// <DISTANCE:3>812 or <DISTANCE>812</DISTANCE>.
std::string DistanceField(LogFormat format, long long kilometers);

} // namespace tessera::logbook
