#pragma once

#include "locator/position.hpp"

namespace tessera {

// One station as the bearing screen's boxes and options hold it: two numbers of decimal degrees
// without a sign, and the hemisphere choices.
struct BearingStation {
    double latitude = 0;
    double longitude = 0;
    bool north = true;
    bool west = true;

    friend bool operator==(const BearingStation&, const BearingStation&) = default;
};

// A signed position (East and North positive) as a bearing station. A negative zero keeps its
// West or South, as an entry of 0 West builds it.
BearingStation BearingStationOf(Position position);

// Whether the bearing screen's boxes would take the position's numbers: at most 90 degrees of
// latitude and 180 of longitude. Locators in the S fields, which begin at 180 degrees East and 90
// North, mostly lie beyond.
bool WithinBearingLimits(Position position);

} // namespace tessera
