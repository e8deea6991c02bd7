#pragma once

#include "locator/position.hpp"

#include <string>

namespace tessera::cli {

// The locator of a position with 2, 4 or 6 characters.
std::string WatchLocator(Position position, int characters);

} // namespace tessera::cli
