#include "shared/color.hpp"

#include <gtest/gtest.h>

namespace tessera::ui {
namespace {

TEST(ColorOf, ReadsBlueGreenRedFromHighToLowByte) {
    const struct {
        std::uint32_t number;
        int red;
        int green;
        int blue;
    } cases[] = {
        {0x00FFEBC8, 0xC8, 0xEB, 0xFF}, // pale blue of the screens
        {0x00D0FFFF, 0xFF, 0xFF, 0xD0}, // pale yellow of the boxes
        {0x000000FF, 0xFF, 0x00, 0x00}, // red
        {0x00008000, 0x00, 0x80, 0x00}, // green
        {0x007FFF7F, 0x7F, 0xFF, 0x7F}, // light green
        {0x00000000, 0x00, 0x00, 0x00},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorOf(c.number), QColor(c.red, c.green, c.blue)) << std::hex << c.number;
        EXPECT_EQ(ColorNumberOf(QColor(c.red, c.green, c.blue)), c.number) << std::hex << c.number;
    }
}

} // namespace
} // namespace tessera::ui
