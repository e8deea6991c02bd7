#include "locator/locator_position.hpp"

#include "locator/station_location.hpp"

#include <array>
#include <cstddef>

namespace tessera {

namespace {

// The characters a located text holds in each place, upper-cased: field letters A to S, square
// digits, subsquare letters A to X. All are ASCII, so such a text has as many bytes as characters.
constexpr std::array<std::array<char, 2>, 6> Accepted = {{
    {'A', 'S'},
    {'A', 'S'},
    {'0', '9'},
    {'0', '9'},
    {'A', 'X'},
    {'A', 'X'},
}};

} // namespace

std::optional<Position> LocatorPosition(std::string_view typed) {
    if (typed.size() != 4 && typed.size() != 6) {
        return std::nullopt;
    }
    std::array<char, 6> upper{};
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const char c = typed[i] >= 'a' && typed[i] <= 'z' ? typed[i] - 'a' + 'A' : typed[i];
        if (c < Accepted[i][0] || c > Accepted[i][1]) {
            return std::nullopt;
        }
        upper[i] = c;
    }
    return PositionOfLocator(std::string_view(upper.data(), typed.size()));
}

} // namespace tessera
