#include "logbook/contact_path.hpp"

#include "locator/bearing.hpp"
#include "locator/bearing_station.hpp"

#include <utility>

namespace tessera::logbook {

namespace {

// The bearing computation's numbers and hemisphere choices for two places.
template <typename Compute>
auto Between(Position from, Position to, Compute compute) {
    const BearingStation local = BearingStationOf(from);
    const BearingStation distant = BearingStationOf(to);
    return compute(
        BearingNumbers{local.latitude, local.longitude, distant.latitude, distant.longitude},
        local.north, local.west, distant.north, distant.west);
}

// The contact's two ends, when both are known.
std::optional<std::pair<Position, Position>> Ends(const Contact& contact,
                                                  const std::optional<Position>& from) {
    const std::optional<Position> own = contact.own.Where();
    const std::optional<Position> local = own ? own : from;
    const std::optional<Position> distant = contact.worked.Where();
    if (!local || !distant) {
        return std::nullopt;
    }
    return std::pair(*local, *distant);
}

} // namespace

BearingPaths PathsBetween(Position from, Position to) {
    return Between(from, to, ComputeBearingPaths);
}

long long KilometersBetween(Position from, Position to) {
    // The short path alone: its distance is the one both paths start from.
    return static_cast<long long>(Between(from, to, ComputeBearing).Kilometers);
}

std::optional<BearingPaths> ContactPaths(const Contact& contact,
                                         const std::optional<Position>& from) {
    const auto ends = Ends(contact, from);
    if (!ends) {
        return std::nullopt;
    }
    return PathsBetween(ends->first, ends->second);
}

std::optional<long long> ContactKilometers(const Contact& contact,
                                           const std::optional<Position>& from) {
    const auto ends = Ends(contact, from);
    if (!ends) {
        return std::nullopt;
    }
    return KilometersBetween(ends->first, ends->second);
}

} // namespace tessera::logbook
