#include "logbook/contact_path.hpp"

#include "locator/bearing_station.hpp"

namespace tessera::logbook {

BearingPaths PathsBetween(Position from, Position to) {
    const BearingStation local = BearingStationOf(from);
    const BearingStation distant = BearingStationOf(to);
    return ComputeBearingPaths(
        {local.latitude, local.longitude, distant.latitude, distant.longitude}, local.north,
        local.west, distant.north, distant.west);
}

std::optional<BearingPaths> ContactPaths(const Contact& contact,
                                         const std::optional<Position>& from) {
    const std::optional<Position> own = contact.own.Where();
    const std::optional<Position> local = own ? own : from;
    const std::optional<Position> distant = contact.worked.Where();
    if (!local || !distant) {
        return std::nullopt;
    }
    return PathsBetween(*local, *distant);
}

} // namespace tessera::logbook
