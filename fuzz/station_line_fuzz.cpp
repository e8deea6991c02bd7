// Any bytes as the contents of a station file line: decoded as the loader decodes a file, then
// taken apart and applied. Every text that comes out must be well-formed UTF-8 and no field may
// hold more characters than its columns.

#include "locator/station_file.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Checked byte by byte against the table of well-formed sequences, independently of the decoder.
bool WellFormed(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = [&](std::size_t k) {
            return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0;
        };
        const auto in = [](unsigned v, unsigned lo, unsigned hi) { return v >= lo && v <= hi; };
        const unsigned b0 = b(0);
        std::size_t length = 0;
        if (b0 <= 0x7F) {
            length = 1;
        } else if (in(b0, 0xC2, 0xDF) && in(b(1), 0x80, 0xBF)) {
            length = 2;
        } else if ((b0 == 0xE0 && in(b(1), 0xA0, 0xBF)) ||
                   ((in(b0, 0xE1, 0xEC) || in(b0, 0xEE, 0xEF)) && in(b(1), 0x80, 0xBF)) ||
                   (b0 == 0xED && in(b(1), 0x80, 0x9F))) {
            length = in(b(2), 0x80, 0xBF) ? 3 : 0;
        } else if ((b0 == 0xF0 && in(b(1), 0x90, 0xBF)) ||
                   (in(b0, 0xF1, 0xF3) && in(b(1), 0x80, 0xBF)) ||
                   (b0 == 0xF4 && in(b(1), 0x80, 0x8F))) {
            length = in(b(2), 0x80, 0xBF) && in(b(3), 0x80, 0xBF) ? 4 : 0;
        }
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

std::size_t Characters(std::string_view s) {
    std::size_t count = 0;
    for (const char c : s) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return count;
}

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void CheckField(const std::string& field, std::size_t width) {
    Require(WellFormed(field));
    Require(Characters(field) <= width);
}

void CheckLine(std::string_view line, bool west, bool north) {
    const tessera::StationLine parsed = tessera::ParseStationLine(line);
    CheckField(parsed.Name, 30);
    CheckField(parsed.LongitudeText, 8);
    CheckField(parsed.LongitudeLetter, 1);
    CheckField(parsed.LatitudeText, 8);
    CheckField(parsed.LatitudeLetter, 1);
    Require(parsed.Name.empty() == line.empty());
    Require(parsed.LatitudeLetter.empty() == line.empty());

    const tessera::StationPick pick = tessera::ApplyStationLine(parsed, west, north);
    Require(pick.longitudeText == parsed.LongitudeText);
    Require(pick.latitudeText == parsed.LatitudeText);
    Require(pick.countsAsPick == !line.empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool west = size % 2 == 0;
    const bool north = size % 3 == 0;

    const std::string text = tessera::DecodeStationText(bytes);
    Require(WellFormed(text));
    CheckLine(text, west, north);
    for (const std::string& line : tessera::SplitStationLines(text)) {
        Require(line.find_first_of("\r\n") == std::string::npos);
        CheckLine(line, west, north);
    }
    return 0;
}
