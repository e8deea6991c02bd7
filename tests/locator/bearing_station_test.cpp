#include "locator/bearing_station.hpp"

#include <gtest/gtest.h>

namespace tessera {
namespace {

TEST(BearingStationTest, SignsBecomeHemisphereChoices) {
    EXPECT_EQ(BearingStationOf({-72.70833333333333, 41.729166666666664}),
              (BearingStation{41.729166666666664, 72.70833333333333, true, true}));
    EXPECT_EQ(BearingStationOf({151.2, -33.9}), (BearingStation{33.9, 151.2, false, false}));
    // Zero is East and North, a negative zero (0 West or 0 South as typed) keeps its hemisphere.
    EXPECT_EQ(BearingStationOf({0.0, 0.0}), (BearingStation{0, 0, true, false}));
    EXPECT_EQ(BearingStationOf({-0.0, -0.0}), (BearingStation{0, 0, false, true}));
}

TEST(BearingStationTest, TheBoxesTakeUpTo90And180Degrees) {
    EXPECT_TRUE(WithinBearingLimits({180, 90}));
    EXPECT_TRUE(WithinBearingLimits({-180, -90}));
    // The subsquares of SS00 and SJ00 lie past the grid's eastern and northern edges.
    EXPECT_FALSE(WithinBearingLimits({180.04166666666666, 0}));
    EXPECT_FALSE(WithinBearingLimits({0, 90.02083333333333}));
}

} // namespace
} // namespace tessera
