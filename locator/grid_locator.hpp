#pragma once

#include "locator/position.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tessera {

// Maidenhead grid locators of every length, both ways: a position to its locator (LocatorOf) and
// a typed locator back to the square it names (ReadLocator).
//
// A locator is a run of pairs, each a longitude character and then a latitude character:
//
//   pair                 characters   one unit, longitude by latitude
//   field                A-R (S)      20 by 10 degrees
//   square               0-9          2 by 1 degrees
//   subsquare            a-x          5 by 2.5 minutes
//   extended square      0-9          30 by 15 seconds (a tenth of a subsquare)
//   extended subsquare   a-x          1.25 by 0.625 seconds (a 24th of an extended square)
//
// Fields count eastward from 180 degrees West and northward from 90 degrees South, every later
// pair within the unit of the pair before it. The field letter S, one past R, is the field of
// 180 degrees East and of 90 degrees North, the grid's eastern and northern edges. Locators are
// written with upper-case fields and lower-case subsquares and extended subsquares: FN31pr45ab.

// How many pairs a locator has, coarsest first; its length is twice that.
enum class LocatorPrecision {
    Field = 1,
    Square,
    Subsquare,
    ExtendedSquare,
    ExtendedSubsquare,
};

// 2, 4, 6, 8 or 10 characters.
constexpr std::size_t LengthOf(LocatorPrecision precision) {
    return 2 * static_cast<std::size_t>(precision);
}

// The precision of a locator of `characters` characters: nullopt unless 2, 4, 6, 8 or 10.
std::optional<LocatorPrecision> PrecisionOfLength(std::size_t characters);

// --- Position to locator -------------------------------------------------------------------------

// The locator of a position at any precision, written as the convention has it.
//
// A position on a line of the grid belongs to the unit east or north of it, at every length and
// on the lines of every pair. Each coordinate is counted in subsquares from the grid's south-west
// corner (12 to the degree of longitude, 24 to the degree of latitude), and a count that falls
// short of a whole number by at most 1e-9 of a subsquare is taken as that whole number; what is
// left of a subsquare is then counted in extended subsquares (240 to the subsquare) with the same
// tolerance in degrees (2.4e-7 of an extended subsquare). The tolerance, some 8e-11 degrees of
// longitude and 4e-11 of latitude, is far above the drift of the entry arithmetic (a few units in
// the last place of the degrees, about 1e-13) and far below the distance from a line of any entry
// that is not on it: the 32-bit float of a GPS minute box (seven characters) lies at least 5e-8
// degrees from every line it misses, and MAP seconds are whole.
//
// 180 degrees East and 90 degrees North take the edge field S, with every later pair at its
// first unit (SS00aa00aa); coordinates off the grid are taken as its nearest edge (NaN as the
// eastern or northern one). So a position's longer locators always begin with its shorter ones.
std::string LocatorOf(Position position, LocatorPrecision precision);

// The 4-character locator of a position (fields and squares) and the 6-character one, which
// appends the subsquare letters: what the coordinate screens show.
struct LocatorPair {
    std::string four;
    std::string six;

    friend bool operator==(const LocatorPair&, const LocatorPair&) = default;
};

// LocatorOf at Square and Subsquare precision, computed once.
LocatorPair LocatorOf(Position position);

// Each returns its one character as a text, as LocatorOf computes it.
std::string LongFieldLetter(double longitude);
std::string LatFieldLetter(double latitude);
std::string LongSquareDigit(double longitude);
std::string LatSquareDigit(double latitude);
std::string LongSubsquareLetter(double longitude);
std::string LatSubsquareLetter(double latitude);

// Which of the two locator texts a coordinate screen shows.
enum class LocatorChoice {
    Show4,
    Show6,
};

// The subsquares are shown only when every minute (and second) box was filled; a box holding 0
// is filled.
LocatorChoice GpsLocatorChoice(bool longMinutesEmpty, bool latMinutesEmpty);
LocatorChoice MapLocatorChoice(bool longMinutesEmpty, bool longSecondsEmpty, bool latMinutesEmpty,
                               bool latSecondsEmpty);

// --- Locator to position -------------------------------------------------------------------------

// The square a locator of any length names.
struct GridSquare {
    // The locator as the convention writes it, whatever case it was typed in: FN31pr45ab.
    std::string text;
    LocatorPrecision precision = LocatorPrecision::Field;
    // Where the square begins: its south-west corner.
    Position southWest;
    // Half a unit of the last pair east and north of the corner.
    Position centre;

    friend bool operator==(const GridSquare&, const GridSquare&) = default;
};

// Why a text is not a locator: the first character outside the range of its place, or, when
// every character up to the tenth is within its range, a length other than 2, 4, 6, 8 or 10.
// Characters are counted as UTF-8 characters; a byte that is not part of a well-formed sequence
// counts as one.
struct LocatorFault {
    // The character at fault, counted from 1; 0 when the length is.
    std::size_t character = 0;
    // The length of the text in characters.
    std::size_t length = 0;

    friend bool operator==(const LocatorFault&, const LocatorFault&) = default;
};

using LocatorReading = std::variant<GridSquare, LocatorFault>;

// Reads a typed locator of 2 to 10 characters, letters in any case. Field letters run A to S,
// square and extended square digits 0 to 9, subsquare and extended subsquare letters A to X.
// Nothing is trimmed: a blank is a character like any other. The S fields lie past the grid's
// edges (a longitude from 180 up to 200 degrees East, a latitude from 90 up to 100 North), and
// their positions are not limited.
//
// Both positions are exact to within one rounding of the sum of their parts: the field and
// square offsets are whole degrees (or half degrees, for a centre), the rest one quotient of two
// whole numbers. A 4-character locator's corner and a 6-character one's centre are therefore the
// very positions the station location screen gives for them.
LocatorReading ReadLocator(std::string_view text);

// The pair a character of a locator belongs to, counted from 1 (1 to 10).
LocatorPrecision PairOf(std::size_t character);

// What a fault breaks, in words: the rule of its character's pair ("the extended square is a
// digit 0-9") or, for a length, "a grid locator has 2, 4, 6, 8 or 10 characters".
std::string_view FaultRule(const LocatorFault& fault);

} // namespace tessera
