/*
 * Cuts the six-character locator down, since each shorter locator is its beginning.
 */
#include "cli/watch_locator.hpp"

#include "locator/grid_locator.hpp"

namespace tessera::cli {

std::string WatchLocator(Position position, int characters) {
    std::string six = LocatorOf(position).six;
    // A count above 6 would pad with NUL characters.
    six.resize(static_cast<std::size_t>(characters));
    return six;
}

} // namespace tessera::cli
