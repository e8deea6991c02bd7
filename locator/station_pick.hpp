#pragma once

#include "locator/station_line.hpp"

#include <string>

namespace tessera {

// What a picked line makes of a station's two boxes and hemisphere choices.
struct StationPick {
    std::string longitudeText;
    std::string latitudeText;
    bool west = true;
    bool north = true;
    // A line with no characters at all fills nothing in and keeps the list open.
    bool countsAsPick = false;

    friend bool operator==(const StationPick&, const StationPick&) = default;
};

// The boxes always take the line's two number texts, even empty ones, so their current texts
// play no part; a hemisphere letter other than W, E, N or S leaves its choice as it was.
StationPick ApplyStationLine(const StationLine& line, bool currentWest, bool currentNorth);

} // namespace tessera
