#include "locator/grid_locator.hpp"

#include <cmath>

namespace tessera {

namespace {

// Both coordinates are counted in subsquares from the grid's south-west corner: 12 to the degree
// of longitude (5 minutes each), 24 to the degree of latitude (2.5 minutes each). That makes 24
// subsquares to a square and 240 to a field either way, and 4320 across the whole grid.
struct Axis {
    double cornerOffset;
    double subsquaresPerDegree;
};

constexpr Axis Longitude{180, 12};
constexpr Axis Latitude{90, 24};

constexpr int SubsquaresPerSquare = 24;
constexpr int SubsquaresPerField = 240;
constexpr double SubsquaresAcrossGrid = 4320;

// Entry arithmetic leaves a boundary position a few units in the last place off its whole count
// (0 deg 5 min East can come out a hair short of 2161 subsquares). An entry that is not on a
// boundary lies about 1e-7 subsquares from it at the very least (a 32-bit minute just below
// 2.5), so anything within this tolerance is on it.
constexpr double BoundaryTolerance = 1e-9;

// The whole subsquares between the grid's corner and the coordinate: a coordinate on a boundary
// counts into the unit east or north of it. Off the grid, the nearest edge (NaN goes to the east
// or north edge). The count is held to the grid before it is made whole, so that the
// conversion is a plain truncation; that changes no count, since everything below 0 and from
// the last subsquare's tolerance on up ends on an edge either way.
int SubsquaresFromCorner(double coordinate, Axis axis) {
    double units = (coordinate + axis.cornerOffset) * axis.subsquaresPerDegree;
    units = units < SubsquaresAcrossGrid ? units : SubsquaresAcrossGrid;
    units = units > 0 ? units : 0;
    const int whole = static_cast<int>(units);
    // Near a boundary both differences are exact (each pair lies within a factor of two), so
    // this is the same test as the distance to the nearest whole count.
    const double fraction = units - whole;
    return 1 - fraction <= BoundaryTolerance ? whole + 1 : whole;
}

// The three characters of one coordinate, from its subsquare count.
struct AxisCharacters {
    char field;
    char square;
    char subsquare;
};

AxisCharacters CharactersOf(double coordinate, Axis axis) {
    const int units = SubsquaresFromCorner(coordinate, axis);
    return {
        static_cast<char>('A' + units / SubsquaresPerField),
        static_cast<char>('0' + units % SubsquaresPerField / SubsquaresPerSquare),
        static_cast<char>('a' + units % SubsquaresPerSquare),
    };
}

} // namespace

std::string LongFieldLetter(double longitude) {
    return {CharactersOf(longitude, Longitude).field};
}
std::string LatFieldLetter(double latitude) {
    return {CharactersOf(latitude, Latitude).field};
}
std::string LongSquareDigit(double longitude) {
    return {CharactersOf(longitude, Longitude).square};
}
std::string LatSquareDigit(double latitude) {
    return {CharactersOf(latitude, Latitude).square};
}
std::string LongSubsquareLetter(double longitude) {
    return {CharactersOf(longitude, Longitude).subsquare};
}
std::string LatSubsquareLetter(double latitude) {
    return {CharactersOf(latitude, Latitude).subsquare};
}

LocatorPair LocatorOf(Position position) {
    // Each axis is counted once; the six characters go straight into the two texts.
    const AxisCharacters east = CharactersOf(position.longitude, Longitude);
    const AxisCharacters north = CharactersOf(position.latitude, Latitude);
    const char six[] = {east.field,   north.field,    east.square,
                        north.square, east.subsquare, north.subsquare};
    return {std::string(six, 4), std::string(six, 6)};
}

LocatorChoice GpsLocatorChoice(bool longMinutesEmpty, bool latMinutesEmpty) {
    return !longMinutesEmpty && !latMinutesEmpty ? LocatorChoice::Show6 : LocatorChoice::Show4;
}

LocatorChoice MapLocatorChoice(bool longMinutesEmpty, bool longSecondsEmpty, bool latMinutesEmpty,
                               bool latSecondsEmpty) {
    const bool allFilled =
        !longMinutesEmpty && !longSecondsEmpty && !latMinutesEmpty && !latSecondsEmpty;
    return allFilled ? LocatorChoice::Show6 : LocatorChoice::Show4;
}

} // namespace tessera
