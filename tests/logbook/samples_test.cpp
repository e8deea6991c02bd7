#include "log_transcript.hpp"
#include "logbook/grid_tally.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace tessera::logbook {
namespace {

// How many times `marker` stands in the bytes, in any case: a count of the records that owes
// nothing to the reader.
long Occurrences(std::string bytes, std::string marker) {
    const auto lower = [](std::string& text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    };
    lower(bytes);
    lower(marker);
    long count = 0;
    for (std::size_t at = bytes.find(marker); at != std::string::npos;
         at = bytes.find(marker, at + 1)) {
        ++count;
    }
    return count;
}

TEST(SamplesTest, EveryRecordOfEverySampleIsRead) {
    // The records each original holds, as its source counts them, and what the reader reports.
    const struct {
        std::string file;
        long records;
        long skipped;
        long problems;
    } samples[] = {
        {"ADIF_317_test_QSOs_2026_03_22.adi", 6197, 0, 0},
        {"ADIF_316_test_QSOs_2025_08_27_LF.adi", 6191, 0, 0},
        {"lotwreport.adi", 438, 0, 0},
        {"N3FJP-AClogAdif.adi", 438, 0, 0},
        {"Log4OM.adi", 122, 0, 0},
        {"skcc-logger.adi", 15, 0, 0},
        {"qrz-snippet.adi", 114, 0, 0},
        {"SAT_log_20220403_1823.adi", 24, 0, 0},
        {"WW4N_POTA-K-5490-20210704.adi", 49, 0, 0},
        // One grid is IN2dp.
        {"bad-gridsquare-2021-08-23.adi", 43, 0, 1},
        // BAND:2 holds "40" of "40m".
        {"bota2bota.adi", 2, 0, 2},
        // A user-defined field of the header is one character short; GRIDSQUARE_EXT twice.
        {"userdef-sample.adi", 4, 0, 2},
        // No <EOR> at all: one record, which the end of the file cuts off.
        {"DP9X.adi", 0, 1, 1},
        {"pyadif-utf8file.adi", 5, 0, 0},
        {"pyadif-latin1file.adi", 5, 0, 0},
        // The second header.
        {"pyadif-toomuchheadersfile.adi", 5, 0, 1},
        {"pyadif-goodfile.adx", 2, 0, 0},
        {"ki7mt-sample.adi", 107, 0, 0},
    };
    for (const auto& sample : samples) {
        SCOPED_TRACE(sample.file);
        const std::string bytes = SampleBytes(sample.file);
        ASSERT_FALSE(bytes.empty());
        const bool adx = sample.file.ends_with(".adx");
        EXPECT_EQ(Occurrences(bytes, adx ? "<RECORD>" : "<EOR>"), sample.records);
        const ReadLog log = ReadWhole(bytes, 65536);
        EXPECT_EQ(log.end, (LogEnd{sample.records, sample.skipped}));
        EXPECT_EQ(static_cast<long>(log.contacts.size()), sample.records);
        EXPECT_EQ(
            std::count_if(log.transcript.begin(), log.transcript.end(),
                          [](const std::string& line) { return line.starts_with("problem"); }),
            sample.problems);
        EXPECT_EQ(log.bytes, bytes);
    }
}

TEST(SamplesTest, TheAdifTestContactsGridsPerBand) {
    // Read off the files by hand: the records with a grid of 4 characters or more, and the two
    // with VUCC_GRIDS, which meet at the corner of EM97, EM98, FM07 and FM08.
    const std::vector<std::string> corner = {"EM97", "EM98", "FM07", "FM08"};
    const std::map<std::string, std::map<std::string, std::vector<std::string>>> expected = {
        {"ADIF_317_test_QSOs_2026_03_22.adi",
         {{"630m", {"IO83"}},
          {"70cm", {"IO83"}},
          {"8m", {"IO83"}},
          {"13cm", {"IO83"}},
          {"submm", {"IO83"}},
          {"15m", corner},
          {"17m", corner}}},
        {"ADIF_316_test_QSOs_2025_08_27_LF.adi",
         {{"4mm", {"IO83"}},
          {"630m", {"IO83"}},
          {"70cm", {"IO83"}},
          {"8m", {"IO83"}},
          {"13cm", {"IO83"}},
          {"5m", corner},
          {"2m", corner}}},
    };
    for (const auto& [file, bands] : expected) {
        SCOPED_TRACE(file);
        GridTally tally;
        for (const Contact& contact : ReadWhole(SampleBytes(file)).contacts) {
            tally.Add(contact);
        }
        std::map<std::string, std::vector<std::string>> worked;
        long satellites = 0;
        for (const BandCount* count : tally.Bands()) {
            EXPECT_EQ(count->confirmed.size(), 0U);
            satellites += count->band == SatelliteBand ? count->contacts : 0;
            for (const Grid4 grid : count->worked.Sorted()) {
                worked[std::string(BandLabel(count->band))].push_back(grid.Text());
            }
        }
        EXPECT_EQ(worked, bands);
        EXPECT_EQ(satellites, 2);
    }
}

} // namespace
} // namespace tessera::logbook
