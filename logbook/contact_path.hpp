#pragma once

#include "locator/long_path.hpp"
#include "locator/position.hpp"
#include "logbook/contact.hpp"

#include <optional>

namespace tessera::logbook {

// The short and the long path of a contact, as the bearing calculator computes them between the
// middles of its squares: from the log's own station (its MY_GRIDSQUARE, else MY_VUCC_GRIDS) or,
// where the record has neither, from `from`, to the station worked (its GRIDSQUARE, else
// VUCC_GRIDS). None when either end is unknown; a 2-character grid places no end.
std::optional<BearingPaths> ContactPaths(const Contact& contact,
                                         const std::optional<Position>& from);

// The whole kilometres of the short path between two places, as the bearing calculator computes
// them (its circle constant, Earth radius and rounding).
long long KilometersBetween(Position from, Position to);

// The whole kilometres of a contact's short path, as ContactPaths has them.
std::optional<long long> ContactKilometers(const Contact& contact,
                                           const std::optional<Position>& from);

} // namespace tessera::logbook
