/*
 * Splits a signed position into unsigned degrees and hemisphere flags, and separately tests
 * positions against inclusive limits.
 */
#include "locator/bearing_station.hpp"

#include <cmath>

namespace tessera {

BearingStation BearingStationOf(Position position) {
    // Comparing with 0 instead of reading the sign bit would turn -0 into North or East.
    return {.latitude = std::fabs(position.latitude),
            .longitude = std::fabs(position.longitude),
            .north = !std::signbit(position.latitude),
            .west = std::signbit(position.longitude)};
}

bool WithinBearingLimits(Position position) {
    // A NaN coordinate fails its comparison, giving false.
    return std::fabs(position.latitude) <= 90 && std::fabs(position.longitude) <= 180;
}

} // namespace tessera
