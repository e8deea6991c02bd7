// Any bytes as the contents of a station file line: decoded as the loader decodes a file, then
// taken apart and applied. Every text that comes out must be well-formed UTF-8 and no field may
// hold more characters than its columns.

#include "fuzz/fuzz_checks.hpp"
#include "locator/station_file_lines.hpp"
#include "locator/station_pick.hpp"
#include "locator/station_text.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using tessera::fuzz::CharacterCount;
using tessera::fuzz::IsWellFormedUtf8;
using tessera::fuzz::Require;

void CheckField(const std::string& field, std::size_t width) {
    Require(IsWellFormedUtf8(field));
    Require(CharacterCount(field) <= width);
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
    Require(IsWellFormedUtf8(text));
    CheckLine(text, west, north);
    for (const std::string_view line : tessera::SplitStationLines(text)) {
        Require(line.find_first_of("\r\n") == std::string::npos);
        CheckLine(line, west, north);
    }
    return 0;
}
