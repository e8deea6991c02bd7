#include "locator/locator_position.hpp"

#include "locator/station_location.hpp"

#include <array>
#include <cstddef>

namespace tessera {

std::optional<Position> LocatorPosition(std::string_view typed) {
    if (typed.size() != 4 && typed.size() != 6) {
        return std::nullopt;
    }
    // Every accepted character is ASCII, so an accepted text has as many bytes as characters.
    std::array<char, 6> upper{};
    for (std::size_t i = 0; i < typed.size(); ++i) {
        upper[i] =
            typed[i] >= 'a' && typed[i] <= 'z' ? static_cast<char>(typed[i] - 'a' + 'A') : typed[i];
    }
    const std::string_view text(upper.data(), typed.size());
    if (!IsAcceptedLocator(text)) {
        return std::nullopt;
    }
    return PositionOfLocator(text);
}

} // namespace tessera
