// Any bytes as a log, ADI or ADX as their first characters say, fed to the reader in pieces whose
// size the first byte chooses. The reader must hand back every byte in order, number its records
// one by one, place every problem within the input, and keep its end; every contact is counted
// and its paths computed, as the commands do.

#include "fuzz/fuzz_checks.hpp"
#include "logbook/contact_path.hpp"
#include "logbook/grid_tally.hpp"
#include "logbook/log_reader.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace {

using tessera::fuzz::IsWellFormedUtf8;
using tessera::fuzz::Require;
using namespace tessera::logbook;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t piece = 1 + data[0] % 64 * 37;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    LogReader reader;
    GridTally tally(tessera::Position{-72.7, 41.7});
    std::string bytes;
    std::size_t fed = 0;
    long records = 0;
    bool ended = false;
    for (int calls = 0; !ended; ++calls) {
        // Every call hands something out or asks for input, so the reading always ends.
        Require(calls < 8 * static_cast<int>(size) + 64);
        LogItem item = reader.Next();
        if (std::holds_alternative<NeedInput>(item)) {
            Require(fed <= input.size());
            if (fed == input.size()) {
                reader.FeedEnd();
                fed = input.size() + 1;
            } else {
                const std::size_t n = std::min(piece, input.size() - fed);
                reader.Feed(input.substr(fed, n));
                fed += n;
            }
        } else if (const auto* read = std::get_if<ContactRead>(&item)) {
            const Contact& contact = read->contact;
            Require(contact.place.record > records);
            records = contact.place.record;
            Require(contact.place.offset < input.size());
            Require(IsWellFormedUtf8(contact.call) && IsWellFormedUtf8(contact.satelliteName));
            if (read->distance) {
                Require(read->distance->from <= read->distance->to &&
                        read->distance->to <= read->raw.size());
            }
            bytes += read->raw;
            tally.Add(contact);
            if (const auto paths = ContactPaths(contact, std::nullopt)) {
                Require(paths->Short.Kilometers + paths->Long.Kilometers == 39941);
            }
        } else if (const auto* problem = std::get_if<LogProblem>(&item)) {
            Require(problem->place.offset <= input.size() && !problem->message.empty());
        } else if (const auto* text = std::get_if<LogText>(&item)) {
            bytes += text->raw;
        } else {
            const LogEnd end = std::get<LogEnd>(item);
            Require(fed == input.size() + 1);
            Require(end.records >= 0 && end.skipped >= 0);
            ended = true;
        }
    }
    Require(bytes == input);
    for (const BandCount* count : tally.Bands()) {
        Require(count->confirmed.size() <= count->worked.size());
        Require(count->worked.Sorted().size() == count->worked.size());
    }
    return 0;
}
