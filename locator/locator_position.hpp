#pragma once

#include "locator/position.hpp"

#include <optional>
#include <string_view>

namespace tessera {

// The position LocateStation gives for a typed locator, without writing out its texts: for a
// batch of bearings, which need the position only. Nullopt for every text LocateStation does not
// locate.
std::optional<Position> LocatorPosition(std::string_view typed);

} // namespace tessera
