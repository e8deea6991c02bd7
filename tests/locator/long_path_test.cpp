#include "locator/long_path.hpp"
#include "locator/sign.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tessera {
namespace {

constexpr bool N = true;
constexpr bool S = false;
constexpr bool W = true;
constexpr bool E = false;

// The four numbers as typed, unsigned, in box order.
struct Numbers {
    double LocalLatitude;
    double LocalLongitude;
    double DistantLatitude;
    double DistantLongitude;
};

struct PathCase {
    Numbers numbers;
    bool localNorth;
    bool localWest;
    bool distantNorth;
    bool distantWest;
    double shortBearing;
    double longBearing;
    double longKilometers;
    int longMiles;
};

std::string Describe(const PathCase& c) {
    const Numbers& n = c.numbers;
    return std::to_string(n.LocalLatitude) + (c.localNorth ? "N " : "S ") +
           std::to_string(n.LocalLongitude) + (c.localWest ? "W -> " : "E -> ") +
           std::to_string(n.DistantLatitude) + (c.distantNorth ? "N " : "S ") +
           std::to_string(n.DistantLongitude) + (c.distantWest ? "W" : "E");
}

void ExpectPaths(const std::vector<PathCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(Describe(c));
        const Numbers& n = c.numbers;
        const Position local{Signed(n.LocalLongitude, c.localWest),
                             Signed(n.LocalLatitude, !c.localNorth)};
        const Position distant{Signed(n.DistantLongitude, c.distantWest),
                               Signed(n.DistantLatitude, !c.distantNorth)};
        const BearingPaths paths = ComputeBearingPaths(local, distant);
        // The short path is the bearing screen's, untouched.
        EXPECT_EQ(paths.Short, ComputeBearing(local, distant));
        EXPECT_EQ(paths.Short.Bearing, c.shortBearing);
        EXPECT_EQ(paths.Long.Bearing, c.longBearing);
        EXPECT_EQ(paths.Long.Kilometers, c.longKilometers);
        EXPECT_EQ(paths.Long.Miles, c.longMiles);
        EXPECT_EQ(paths.Short.Kilometers + paths.Long.Kilometers, 39941);
    }
}

TEST(LongPathTest, LeavesTheOtherWayRoundTheCircle) {
    ExpectPaths({
        {{33.5, 112.0, 51.5, 0.1}, N, W, N, W, 36, 216, 31486, 19564},
        {{35, 139, 33.5, 112}, N, E, N, W, 52, 232, 30556, 18986},
        {{33.9, 151.2, 40.7, 74}, S, E, N, W, 66, 246, 23986, 14904},
        // Due north shows 360 and due south 180; their long paths lead south and north.
        {{40, 100, 60, 100}, N, W, N, W, 360, 180, 37722, 23439},
        {{40, 100, 10, 100}, N, W, N, W, 180, 0, 36613, 22750},
        // The offset shows the other way round as well.
        {{40, 100, 40.1, 100}, N, W, N, W, 357, 177, 39930, 24811},
        {{40, 100, 39.9, 100}, N, W, N, W, 183, 3, 39930, 24811},
        // The antipode as typed: both halves of the circle, the long one a kilometre longer.
        {{10, 20, 10, 160}, N, W, S, E, 90, 270, 19971, 12409},
    });
}

TEST(LongPathTest, NearSouthTheLongPathTakesTheSideOfNorthItLeavesOn) {
    // All three show 180 on the short path. 0.01 degrees east outweighs the 0.0057-degree offset,
    // so the short course runs a hair east of south and the long one a hair west of north.
    ExpectPaths({
        {{40, 100, 10, 99.99}, N, W, N, W, 180, 360, 36613, 22750},
        {{40, 100, 10, 100.005}, N, W, N, W, 180, 0, 36613, 22750},
        {{40, 100, 10, 100.1}, N, W, N, W, 180, 0, 36613, 22750},
    });
}

TEST(LongPathTest, PolesAndTheSameStation) {
    ExpectPaths({
        // From the North Pole every way leads south, from the South Pole north.
        {{90, 10, 40, 20}, N, W, N, E, 180, 180, 34394, 21371},
        {{90, 0, 40, 20}, S, W, N, W, 0, 0, 25518, 15856},
        // Round the world back home.
        {{40, 100, 40, 100}, N, W, N, W, 0, 0, 39941, 24818},
    });
}

} // namespace
} // namespace tessera
