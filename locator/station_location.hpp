#pragma once

#include "locator/grid_locator.hpp"
#include "locator/position.hpp"

#include <string>
#include <string_view>
#include <variant>

namespace tessera {

// Shown (under InputErrorTitle) when a typed locator cannot be located.
inline constexpr std::string_view LocatorErrorMessage =
    "Illegal Grid Locator Input - Out of Valid Range";

// A station's position written out for the station location screen: GPS form " 72° 42.5'",
// MAP form " 72°  42'  29\"", and the hemisphere letters shown beside both forms.
struct StationTexts {
    std::string longitudeGps;
    std::string latitudeGps;
    std::string longitudeMap;
    std::string latitudeMap;
    std::string longitudeDirection; // "W" or "E"
    std::string latitudeDirection;  // "S" or "N"

    friend bool operator==(const StationTexts&, const StationTexts&) = default;
};

// Every outcome carries the typed text upper-cased (a to z only), which the screen puts back
// into the locator box. It is always valid UTF-8: a byte that is not part of a well-formed
// sequence stands there as U+FFFD.

// Fewer than 4 characters: nothing to report.
struct TooShort {
    std::string text;

    friend bool operator==(const TooShort&, const TooShort&) = default;
};

// Not a locator this program accepts: a length other than 4 or 6, or a character outside the
// range of its place. The screen shows LocatorErrorMessage.
struct Rejected {
    std::string text;

    friend bool operator==(const Rejected&, const Rejected&) = default;
};

// A 4- or 6-character locator: the south-west corner of its square or the centre of its
// subsquare.
struct Located {
    std::string text;
    Position position;
    StationTexts texts;

    friend bool operator==(const Located&, const Located&) = default;
};

using LocatorOutcome = std::variant<TooShort, Rejected, Located>;

// Checks a typed locator (any case; the length counts characters, not bytes) and locates it.
// Field letters run A to S: the S fields begin at 180 degrees East and 90 degrees North.
LocatorOutcome LocateStation(std::string_view text);

// The point the station location screen gives for a square: the centre of a square of 6 or more
// characters, the south-west corner of a field or of a 4-character square, to which the screen
// adds no half unit.
Position StationPosition(const GridSquare& square);

// StationPosition of a typed locator: for a text LocateStation locates, the position it gives.
// A text that is not a locator gives 0, 0.
Position PositionOfLocator(std::string_view text);

// The six texts of a position. Each coordinate's magnitude must be below 32768 degrees, which
// every located position keeps far within.
StationTexts DescribePosition(Position position);

// A finite value written with the picture "0.0####": rounded to five decimals with halves away
// from zero (on the exact value of the double), then trailing zeros dropped down to one decimal:
// 42.5 gives "42.5", 0 gives "0.0". A value that rounds to zero is written without a sign.
std::string DecimalPictureText(double value);

} // namespace tessera
