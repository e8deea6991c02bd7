/*
 * Joins lines by adding a break before each one except the first; no lines give an empty text.
 */
#include "screens/FixedText.hpp"

namespace tessera {

std::string FixedText(std::span<const std::string_view> lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += "\r\n";
        }
        text += lines[i];
    }
    return text;
}

} // namespace tessera
