#pragma once

#include "locator/position.hpp"

#include <string>

namespace tessera {

// The 4-character locator of a position (fields and squares) and the 6-character one, which
// appends the subsquare letters.
struct LocatorPair {
    std::string four;
    std::string six;

    friend bool operator==(const LocatorPair&, const LocatorPair&) = default;
};

// Which of the two locator texts a screen shows.
enum class LocatorChoice {
    Show4,
    Show6,
};

// A position on a field, square or subsquare boundary belongs to the unit east or north of it;
// 180 degrees East and 90 degrees North take the edge field S. Coordinates off the grid are taken
// as the nearest edge of it.
LocatorPair LocatorOf(Position position);

// Each returns its one character as a text.
std::string LongFieldLetter(double longitude);
std::string LatFieldLetter(double latitude);
std::string LongSquareDigit(double longitude);
std::string LatSquareDigit(double latitude);
std::string LongSubsquareLetter(double longitude);
std::string LatSubsquareLetter(double latitude);

// The subsquares are shown only when every minute (and second) box was filled; a box holding 0
// is filled.
LocatorChoice GpsLocatorChoice(bool longMinutesEmpty, bool latMinutesEmpty);
LocatorChoice MapLocatorChoice(bool longMinutesEmpty, bool longSecondsEmpty, bool latMinutesEmpty,
                               bool latSecondsEmpty);

} // namespace tessera
