/*
 * Turns a picked station line into values for a station's boxes and hemisphere choices, a plain
 * mapping that leaves the filling in to its caller.
 */
#include "locator/station_pick.hpp"

namespace tessera {

StationPick ApplyStationLine(const StationLine& line, bool currentWest, bool currentNorth) {
    StationPick pick;
    pick.longitudeText = line.LongitudeText;
    pick.latitudeText = line.LatitudeText;
    // Only the exact capital letter counts: "w" keeps currentWest.
    pick.west = line.LongitudeLetter == "W"   ? true
                : line.LongitudeLetter == "E" ? false
                                              : currentWest;
    pick.north = line.LatitudeLetter == "N"   ? true
                 : line.LatitudeLetter == "S" ? false
                                              : currentNorth;
    pick.countsAsPick = !line.Name.empty();
    return pick;
}

} // namespace tessera
