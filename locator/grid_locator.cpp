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
// or north edge, as fmin passes over it).
int SubsquaresFromCorner(double coordinate, Axis axis) {
    const double units = (coordinate + axis.cornerOffset) * axis.subsquaresPerDegree;
    const double nearest = std::round(units);
    const double whole =
        std::fabs(units - nearest) <= BoundaryTolerance ? nearest : std::floor(units);
    return static_cast<int>(std::fmax(0.0, std::fmin(whole, SubsquaresAcrossGrid)));
}

std::string Character(char first, int offset) {
    return std::string(1, static_cast<char>(first + offset));
}

std::string FieldLetter(double coordinate, Axis axis) {
    return Character('A', SubsquaresFromCorner(coordinate, axis) / SubsquaresPerField);
}

std::string SquareDigit(double coordinate, Axis axis) {
    const int units = SubsquaresFromCorner(coordinate, axis);
    return Character('0', units % SubsquaresPerField / SubsquaresPerSquare);
}

std::string SubsquareLetter(double coordinate, Axis axis) {
    return Character('a', SubsquaresFromCorner(coordinate, axis) % SubsquaresPerSquare);
}

} // namespace

std::string LongFieldLetter(double longitude) {
    return FieldLetter(longitude, Longitude);
}
std::string LatFieldLetter(double latitude) {
    return FieldLetter(latitude, Latitude);
}
std::string LongSquareDigit(double longitude) {
    return SquareDigit(longitude, Longitude);
}
std::string LatSquareDigit(double latitude) {
    return SquareDigit(latitude, Latitude);
}
std::string LongSubsquareLetter(double longitude) {
    return SubsquareLetter(longitude, Longitude);
}
std::string LatSubsquareLetter(double latitude) {
    return SubsquareLetter(latitude, Latitude);
}

LocatorPair LocatorOf(Position position) {
    LocatorPair pair;
    pair.four = LongFieldLetter(position.longitude) + LatFieldLetter(position.latitude) +
                LongSquareDigit(position.longitude) + LatSquareDigit(position.latitude);
    pair.six =
        pair.four + LongSubsquareLetter(position.longitude) + LatSubsquareLetter(position.latitude);
    return pair;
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
