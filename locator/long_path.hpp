#pragma once

#include "locator/bearing.hpp"

#include <cstdint>

namespace tessera {

// The course and distance the other way round the great circle, whole numbers as the short path
// has them.
struct LongPathResult {
    double Bearing = 0;    // degrees clockwise from true north, 0 to 360
    double Kilometers = 0; // 19971 to 39941
    std::int16_t Miles = 0;

    friend bool operator==(const LongPathResult&, const LongPathResult&) = default;
};

// The bearing screen's result and the long path beside it.
struct BearingPaths {
    BearingResult Short;
    LongPathResult Long;

    friend bool operator==(const BearingPaths&, const BearingPaths&) = default;
};

// The short path is ComputeBearing's. The long path leaves the other way: its bearing is the short
// one turned by 180 degrees, the one course rounded once, so a short path of 36 gives 216 and one
// of 0 or 360 gives 180. A short path of 180 gives north, 360 when the long path leaves a hair west
// of north and 0 otherwise, as the course toward the distant station's antipode tells it. From a
// pole both paths leave the same way. The long kilometres are the rest of the great circle (39941
// with the bearing computation's circle constant and Earth radius, so the two distances always add
// up to it), and its miles are taken from them as the short path's are. For the same station the
// long path is the whole circle, with the bearing 0.
BearingPaths ComputeBearingPaths(const Position& local, const Position& distant);

} // namespace tessera
