/*
 * Tables of worked values for the arithmetic that places controls: rounding to whole numbers,
 * centring one control and spreading a row. The later two build on the first, since fractions are
 * rounded half to even before a division drops its remainder.
 */
#include "shared/layout.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace tessera::ui {
namespace {

// The values just beside a half, such as 2.4999 and 2.5001, show that only exact halves go to the
// even side.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const struct {
        double value;
        int whole;
    } cases[] = {
        {0.5, 0},   {1.5, 2},       {2.5, 2},       {3.5, 4},    {-0.5, 0},
        {-1.5, -2}, {-2.5, -2},     {2.4999, 2},    {2.5001, 3}, {-2.5001, -3},
        {7.0, 7},   {1087.5, 1088}, {1695.0, 1695},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.value), c.whole) << c.value;
    }
}

TEST(CenteredLeft, HalvesTheWholeDifferenceDroppingTheRemainder) {
    const struct {
        double inner;
        double control;
        int left;
    } cases[] = {
        {9765, 6375, 1695}, // the opening screen's title
        {7365, 1200, 3082}, // an odd difference drops its half twip
        {100, 105, -2},     // a control wider than the window: toward zero, not -3
        {100.5, 0, 50},     // 100.5 is made 100 before halving
        {101.5, 0, 51},     // 101.5 is made 102
        {7500, 7500, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CenteredLeft(c.inner, c.control), c.left) << c.inner << " - " << c.control;
    }
}

// In the first row the widths add up to 6285, leaving 3480 of 9765 for six gaps of 580. The second
// left edge is then 580 + 1185 + 580 = 2345. On the GPS screen 1265 / 4 drops its remainder to
// give 316.
TEST(SpreadRow, LeavesEqualGapsBeforeBetweenAndAfter) {
    const struct {
        const char* row;
        double inner;
        std::vector<double> widths;
        std::vector<int> lefts;
    } cases[] = {
        {"opening screen, gap 580",
         9765,
         {1185, 1305, 1425, 1185, 1185},
         {580, 2345, 4230, 6235, 8000}},
        {"GPS screen, gap 316", 7365, {1800, 2500, 1800}, {316, 2432, 5248}},
        {"MAP screen, gap 350", 7500, {1800, 2500, 1800}, {350, 2500, 5350}},
        {"widths made whole first: 10.5 to 10, 11.5 to 12", 100, {10.5, 11.5}, {26, 62}},
        {"fractional room made whole: 99.5 to 100", 109.5, {10}, {50}},
        {"no room: the gap goes negative toward zero", 10, {15}, {-2}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpreadRow(c.inner, c.widths), c.lefts) << c.row;
    }
}

} // namespace
} // namespace tessera::ui
