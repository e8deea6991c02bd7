#pragma once

#include <QColor>
#include <cstdint>

namespace tessera::ui {

// The colour of a colour number &H00BBGGRR: red in the low byte, then green, then blue
// (&H00FFEBC8 is the pale blue of the screens, &H000000FF red).
QColor ColorOf(std::uint32_t colorNumber);

// The colour numbers the screens share.
inline constexpr std::uint32_t PaleBlue = 0x00FFEBC8;   // window and frame backgrounds
inline constexpr std::uint32_t PaleYellow = 0x00D0FFFF; // entry and output boxes
inline constexpr std::uint32_t Red = 0x000000FF;        // "(Mandatory)"
inline constexpr std::uint32_t Green = 0x00008000;      // "(Optional)"

} // namespace tessera::ui
