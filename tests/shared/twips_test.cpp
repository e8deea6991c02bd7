/*
 * Conversions between twips, 1440 to the inch, and pixels are checked in both directions at
 * several resolutions.
 */
#include "shared/twips.hpp"

#include <gtest/gtest.h>

namespace tessera::ui {
namespace {

// At 96 dpi a pixel is 15 twips: 580 / 15 = 38.67 gives 39, while 37.5 / 15 = 2.5 gives 2.
TEST(Twips, BecomeTheNearestPixelAtTheScreensResolution) {
    const struct {
        double dpi;
        double twips;
        int pixels;
    } cases[] = {
        {96, 15, 1},  {96, 580, 39},  {96, 1185, 79},   {96, 9765, 651},
        {96, 7, 0},   {96, 37.5, 2},  {96, 52.5, 4}, // halves to the even pixel
        {120, 12, 1}, {120, 580, 48}, {120, 1185, 99},  {120, 9765, 814},
        {120, 6, 0},  {120, 18, 2},   {144, 4095, 410}, {144, 5, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TwipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " twips at " << c.dpi;
    }
}

// Rounding is not undone: at 120 dpi 9765 twips become 814 pixels, which give 9768.
TEST(Twips, PixelsGiveBackTheirTwips) {
    const struct {
        double dpi;
        int pixels;
        double twips;
    } cases[] = {
        {96, 1, 15}, {96, 651, 9765}, {120, 1, 12}, {120, 814, 9768}, {144, 41, 410}, {72, 3, 60},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(PixelsToTwips(c.pixels, c.dpi), c.twips) << c.pixels << " at " << c.dpi;
    }
}

} // namespace
} // namespace tessera::ui
