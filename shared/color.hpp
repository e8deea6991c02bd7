#pragma once

#include <QColor>
#include <cstdint>

namespace tessera::ui {

// The colour of a colour number &H00BBGGRR: red in the low byte, then green, then blue
// (&H00FFEBC8 is the pale blue of the screens, &H000000FF red).
QColor ColorOf(std::uint32_t colorNumber);

} // namespace tessera::ui
