#pragma once

#include <QColor>
#include <cstdint>

namespace tessera::ui {

// The colour of a colour number &H00BBGGRR: red in the low byte, then green, then blue
// (&H00FFEBC8 is the pale blue of the screens, &H000000FF red).
QColor ColorOf(std::uint32_t colorNumber);
// The colour number of a colour, as ColorOf reads it; for colours the system chooses, such as the
// window text colour.
std::uint32_t ColorNumberOf(const QColor& color);

// The colour numbers the screens share.
inline constexpr std::uint32_t PaleBlue = 0x00FFEBC8;   // window and frame backgrounds
inline constexpr std::uint32_t PaleYellow = 0x00D0FFFF; // entry and output boxes
inline constexpr std::uint32_t Red = 0x000000FF;        // "(Mandatory)"
inline constexpr std::uint32_t Green = 0x00008000;      // "(Optional)"

// The colour numbers of the information windows.
inline constexpr std::uint32_t LightGreen = 0x007FFF7F;  // window background
inline constexpr std::uint32_t LightGrey = 0x00C0C0C0;   // the boxes of text
inline constexpr std::uint32_t LighterGrey = 0x00E0E0E0; // rules across the grey boxes
inline constexpr std::uint32_t Yellow = 0x0000FFFF;      // the author box

} // namespace tessera::ui
