/*
 * Drives a LogReader over a complete input and flattens its items into text lines and bytes that
 * tests can compare. ReadWhole asks for items in a loop and feeds the next piece only when the
 * reader wants input, until the end item arrives. ExpectReads repeats that with different piece
 * sizes against one expected transcript.
 */
#include "log_transcript.hpp"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <variant>

namespace tessera::logbook {

ReadLog ReadWhole(std::string_view input, std::size_t piece) {
    ReadLog log;
    LogReader reader;
    std::size_t fed = 0;
    for (;;) {
        LogItem item = reader.Next();
        if (std::holds_alternative<NeedInput>(item)) {
            // An empty input comes here on the first request, so the reader gets its end without
            // any Feed.
            if (fed == input.size()) {
                reader.FeedEnd();
            } else {
                // The last piece is whatever remains: 10 bytes in pieces of 8 go in as 8, then 2.
                // A piece of 0 would never advance `fed`.
                const std::size_t size = std::min(piece, input.size() - fed);
                reader.Feed(input.substr(fed, size));
                fed += size;
            }
        } else if (const auto* read = std::get_if<ContactRead>(&item)) {
            const Contact& c = read->contact;
            std::string line =
                "record " + std::to_string(c.place.record) + " @" + std::to_string(c.place.offset);
            for (const std::string* text : {&c.call, &c.mode, &c.satelliteName}) {
                if (!text->empty()) {
                    line += ' ';
                    line += *text;
                }
            }
            log.transcript.push_back(line);
            log.contacts.push_back(c);
            log.raws.emplace_back(read->raw);
            log.slots.push_back(read->distance);
            log.bytes += read->raw;
        } else if (const auto* problem = std::get_if<LogProblem>(&item)) {
            log.transcript.push_back("problem " + std::to_string(problem->place.record) + " @" +
                                     std::to_string(problem->place.offset) + ": " +
                                     problem->message);
        } else if (const auto* text = std::get_if<LogText>(&item)) {
            log.bytes += text->raw;
        } else {
            // std::get throws if the item is of a kind not handled above.
            log.end = std::get<LogEnd>(item);
            log.transcript.push_back("end " + std::to_string(log.end.records) + " read, " +
                                     std::to_string(log.end.skipped) + " skipped");
            return log;
        }
    }
}

void ExpectReads(const std::vector<LogCase>& cases) {
    for (const LogCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadLog whole = ReadWhole(c.input);
        EXPECT_EQ(whole.transcript, c.transcript);
        // Catches bytes lost, repeated or reordered, which the transcript need not show.
        EXPECT_EQ(whole.bytes, c.input);
        for (const std::size_t piece : {1, 2, 3, 5, 8}) {
            SCOPED_TRACE("in pieces of " + std::to_string(piece));
            const ReadLog pieces = ReadWhole(c.input, piece);
            EXPECT_EQ(pieces.transcript, c.transcript);
            EXPECT_EQ(pieces.bytes, c.input);
        }
    }
}

std::string SampleBytes(std::string_view name) {
    // Binary mode keeps line endings untranslated, so offsets match the file. A file that cannot
    // be opened gives an empty string.
    std::ifstream file(std::string(TESSERA_SAMPLES) + "/" + std::string(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace tessera::logbook
