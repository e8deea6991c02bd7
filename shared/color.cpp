/*
 * Converts between packed colour numbers and QColor by shifting bytes.
 */
#include "shared/color.hpp"

namespace tessera::ui {

QColor ColorOf(std::uint32_t colorNumber) {
    // The top byte is ignored: 0x00FFEBC8 gives red 200, green 235, blue 255.
    return QColor(static_cast<int>(colorNumber & 0xFFu),
                  static_cast<int>((colorNumber >> 8) & 0xFFu),
                  static_cast<int>((colorNumber >> 16) & 0xFFu));
}

std::uint32_t ColorNumberOf(const QColor& color) {
    // Alpha is dropped, leaving the top byte zero.
    return static_cast<std::uint32_t>(color.red()) |
           (static_cast<std::uint32_t>(color.green()) << 8) |
           (static_cast<std::uint32_t>(color.blue()) << 16);
}

} // namespace tessera::ui
