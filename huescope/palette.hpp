#pragma once

#include <array>
#include <cstdint>

namespace tessera::huescope {

// The fixed 16-colour palette, as colour numbers &H00BBGGRR: black, the six dark colours (blue,
// green, cyan, red, magenta, yellow), light grey, dark grey, the six bright colours in the same
// order, and white.
inline constexpr std::array<std::uint32_t, 16> kPalette = {
    0x00000000, // 0 black
    0x00800000, // 1 blue
    0x00008000, // 2 green
    0x00808000, // 3 cyan
    0x00000080, // 4 red
    0x00800080, // 5 magenta
    0x00008080, // 6 yellow (dark)
    0x00C0C0C0, // 7 light grey
    0x00808080, // 8 dark grey
    0x00FF0000, // 9 bright blue
    0x0000FF00, // 10 bright green
    0x00FFFF00, // 11 bright cyan
    0x000000FF, // 12 bright red
    0x00FF00FF, // 13 bright magenta
    0x0000FFFF, // 14 bright yellow
    0x00FFFFFF, // 15 white
};

} // namespace tessera::huescope
