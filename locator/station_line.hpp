#pragma once

#include <string>
#include <string_view>

namespace tessera {

// A line taken apart by its columns, counted in characters from 1: the name in 1-30, the
// longitude in 33-40, its hemisphere letter in 42, the latitude in 45-52 and the latitude's
// hemisphere letter as the last character of the line. Each field holds what the line reaches
// of its columns, untrimmed; the letters are upper case.
struct StationLine {
    std::string Name;
    std::string LongitudeText;
    std::string LongitudeLetter;
    std::string LatitudeText;
    std::string LatitudeLetter;

    friend bool operator==(const StationLine&, const StationLine&) = default;
};

StationLine ParseStationLine(std::string_view line);

} // namespace tessera
