#include "shared/color.hpp"

namespace tessera::ui {

QColor ColorOf(std::uint32_t colorNumber) {
    return QColor(static_cast<int>(colorNumber & 0xFFu),
                  static_cast<int>((colorNumber >> 8) & 0xFFu),
                  static_cast<int>((colorNumber >> 16) & 0xFFu));
}

} // namespace tessera::ui
