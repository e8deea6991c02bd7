/*
 * Makes a repeatable contact log for benchmarks: Record derives a contact's fields from its index
 * alone, so the same count gives the same bytes on each run. Path writes the file on its first
 * call and afterwards just returns its name. Bytes goes through Path, so the file exists before it
 * is measured, while Out merely names a second file in the same folder.
 */
#include "bench/synthetic_log.hpp"

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace tessera::bench {

namespace {

// The length in the tag counts the bytes of the value alone, not the space after it: BAND with
// 70cm gives "<BAND:4>70cm ".
std::string Field(std::string_view name, const std::string& value) {
    // Appended piece by piece: GCC 12 warns wrongly about the joins of "<" and a string.
    std::string field(1, '<');
    field += name;
    field += ':';
    field += std::to_string(value.size());
    field += '>';
    field += value;
    field += ' ';
    return field;
}

// One record of the log.
std::string Record(long i) {
    // Unsigned multiplication wraps, which scatters neighbouring indexes without a random
    // generator; the fields below use different shifts of the result. Index 0 gives 0, hence grid
    // CJ00aa and date 20100101.
    const auto u = static_cast<unsigned>(i) * 2654435761u;
    const char grid[] = {static_cast<char>('C' + u % 12),
                         static_cast<char>('J' + (u >> 4) % 7),
                         static_cast<char>('0' + (u >> 8) % 10),
                         static_cast<char>('0' + (u >> 12) % 10),
                         static_cast<char>('a' + (u >> 16) % 24),
                         static_cast<char>('a' + (u >> 21) % 24),
                         '\0'};
    static const char* const bands[] = {"6m", "2m", "70cm", "2m"};
    static const char* const frequencies[] = {"50.313", "144.174", "432.100", "145.900"};
    char date[16];
    // Days stop at 28, so the date exists in any month.
    std::snprintf(date, sizeof date, "20%02u%02u%02u", 10 + (u >> 3) % 14, 1 + (u >> 7) % 12,
                  1 + (u >> 11) % 28);
    char time[8];
    std::snprintf(time, sizeof time, "%02u%02u%02u", (u >> 2) % 24, (u >> 9) % 60, (u >> 15) % 60);
    // One index picks both band and frequency, so that they agree; 3 is the second 2m entry, the
    // one that gets the satellite fields.
    const unsigned band = (u >> 24) % 4;
    std::string record = Field("CALL", "KX" + std::to_string(i % 10) + "AB" +
                                           static_cast<char>('A' + (u >> 5) % 26));
    record += Field("QSO_DATE", date) + Field("TIME_ON", time) + Field("BAND", bands[band]);
    record += Field("FREQ", frequencies[band]) + Field("MODE", "FT8") + Field("RST_SENT", "-10");
    record += Field("RST_RCVD", "-14") + "\n" + Field("GRIDSQUARE", grid);
    record += Field("MY_GRIDSQUARE", "FN31pr") + Field("STATION_CALLSIGN", "KX1ZZZ");
    if (band == 3) {
        record += Field("PROP_MODE", "SAT") + Field("SAT_NAME", "RS-44");
    }
    if (u % 3 == 0) {
        record += Field("LOTW_QSL_RCVD", "Y");
    }
    record += Field("COMMENT", "tnx fer the contact, 73");
    record += "\n<EOR>\n";
    return record;
}

} // namespace

const std::string& SyntheticLog::Path() {
    if (path_.empty()) {
        path_ = (folder_.Path() / "contacts.adi").string();
        std::FILE* out = std::fopen(path_.c_str(), "wb");
        const std::string header = "A synthetic log\n<ADIF_VER:5>3.1.4 <EOH>\n";
        std::fwrite(header.data(), 1, header.size(), out);
        for (long i = 0; i < contacts_; ++i) {
            const std::string record = Record(i);
            std::fwrite(record.data(), 1, record.size(), out);
        }
        std::fclose(out);
    }
    return path_;
}

double SyntheticLog::Bytes() {
    return static_cast<double>(std::filesystem::file_size(Path()));
}

std::string SyntheticLog::Out() {
    return (folder_.Path() / "written.adi").string();
}

} // namespace tessera::bench
