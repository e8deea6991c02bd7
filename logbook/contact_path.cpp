/*
 * Settles which two positions a contact runs between and hands them to the bearing calculator.
 * ContactPaths and ContactKilometers both take their ends from Ends, so the path and the distance
 * of one contact start and finish at the same places.
 */
#include "logbook/contact_path.hpp"

#include "locator/bearing.hpp"

#include <utility>

namespace tessera::logbook {

namespace {

// The contact's two ends, when both are known.
std::optional<std::pair<Position, Position>> Ends(const Contact& contact,
                                                  const std::optional<Position>& from) {
    const std::optional<Position> own = contact.own.Where();
    // `from` only stands in: a record that places its own station keeps that place, even when the
    // caller gives another.
    const std::optional<Position> local = own ? own : from;
    const std::optional<Position> distant = contact.worked.Where();
    // One missing end leaves nothing to measure, so both callers pass on nullopt rather than a
    // distance of zero.
    if (!local || !distant) {
        return std::nullopt;
    }
    return std::pair(*local, *distant);
}

} // namespace

long long KilometersBetween(Position from, Position to) {
    // The short path alone: its distance is the one both paths start from.
    return static_cast<long long>(ComputeBearing(from, to).Kilometers);
}

std::optional<BearingPaths> ContactPaths(const Contact& contact,
                                         const std::optional<Position>& from) {
    const auto ends = Ends(contact, from);
    if (!ends) {
        return std::nullopt;
    }
    return ComputeBearingPaths(ends->first, ends->second);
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
