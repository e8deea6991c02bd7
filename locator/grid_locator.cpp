#include "locator/grid_locator.hpp"

#include "locator/ascii.hpp"
#include "locator/utf8.hpp"

#include <algorithm>
#include <array>
#include <span>

namespace tessera {

namespace {

// Both coordinates are counted in subsquares from the grid's south-west corner: 12 to the degree
// of longitude (5 minutes each), 24 to the degree of latitude (2.5 minutes each). That makes 24
// subsquares to a square and 240 to a field either way, and 4320 across the whole grid. A
// subsquare holds 10 extended squares of 24 extended subsquares each way, 240 in all.
struct Axis {
    double cornerOffset;
    double subsquaresPerDegree;
};

constexpr Axis Longitude{180, 12};
constexpr Axis Latitude{90, 24};

constexpr int SubsquaresPerSquare = 24;
constexpr int SubsquaresPerField = 240;
constexpr double SubsquaresAcrossGrid = 4320;
constexpr int ExtendedPerSubsquare = 240;
constexpr int ExtendedPerExtendedSquare = 24;

// Entry arithmetic leaves a position on a line a few units in the last place off its whole count
// (0 deg 5 min East can come out a hair short of 2161 subsquares). An entry that is not on a line
// lies about 1e-7 subsquares from it at the very least (a 32-bit minute just below 2.5), so
// anything within this tolerance is on it. The extended subsquares take the same tolerance in
// degrees.
constexpr double BoundaryTolerance = 1e-9;
constexpr double ExtendedTolerance = BoundaryTolerance * ExtendedPerSubsquare;

// The whole units between the grid's corner and the coordinate along one axis: subsquares, and
// within the last of them extended subsquares (0 to 239, or 240 for a count taken up to the next
// subsquare's line by the extended tolerance alone, which the characters take as 239).
struct AxisCount {
    int subsquares;
    int extended;
};

// Whole units below `units`, where a count within `tolerance` of the next whole one is on its line
// and belongs to the unit east or north of it. Near a line both differences are exact (each pair
// lies within a factor of two), so this is the test of the distance to the nearest whole count.
struct Whole {
    int count;
    bool onLine;     // the count was taken up to the line just above `units`
    double fraction; // what `units` has past its whole part
};

Whole WholeUnits(double units, double tolerance) {
    const int whole = static_cast<int>(units);
    const double fraction = units - whole;
    const bool onLine = 1 - fraction <= tolerance;
    return {whole + onLine, onLine, fraction};
}

// Off the grid, the nearest edge (NaN goes to the east or north edge). The count is held to the
// grid before it is made whole, so that the conversion is a plain truncation; that changes no
// count, since everything below 0 and from the last subsquare's tolerance on up ends on an edge
// either way. The extended units are counted only from what is left of the subsquare, so that the
// subsquare count, and with it every shorter locator, is the same at every length. They are
// counted whether or not the subsquare was taken up to its line, and dropped after, so that the
// two counts do not wait for each other.
template <bool Extended>
AxisCount CountOf(double coordinate, Axis axis) {
    double units = (coordinate + axis.cornerOffset) * axis.subsquaresPerDegree;
    units = units < SubsquaresAcrossGrid ? units : SubsquaresAcrossGrid;
    units = units > 0 ? units : 0;
    const Whole subsquares = WholeUnits(units, BoundaryTolerance);
    if constexpr (Extended) {
        const Whole fine =
            WholeUnits(subsquares.fraction * ExtendedPerSubsquare, ExtendedTolerance);
        return {subsquares.count, subsquares.onLine ? 0 : fine.count};
    } else {
        return {subsquares.count, 0};
    }
}

// The extended square digit and extended subsquare letter of each count of extended subsquares
// within a subsquare, looked up rather than divided out. A count of 240 stays in the subsquare,
// in its last extended subsquare, so that the shorter locators keep their characters: 9x.
struct ExtendedPair {
    char square;
    char subsquare;
};

constexpr std::array<ExtendedPair, ExtendedPerSubsquare + 1> ExtendedPairs = [] {
    std::array<ExtendedPair, ExtendedPerSubsquare + 1> pairs{};
    for (int count = 0; count <= ExtendedPerSubsquare; ++count) {
        const int held = count < ExtendedPerSubsquare ? count : ExtendedPerSubsquare - 1;
        pairs[count] = {static_cast<char>('0' + held / ExtendedPerExtendedSquare),
                        static_cast<char>('a' + held % ExtendedPerExtendedSquare)};
    }
    return pairs;
}();

// The character of one coordinate in a pair (0 for the field to 4 for the extended subsquare).
constexpr char PairCharacter(AxisCount count, std::size_t pair) {
    switch (pair) {
    case 0:
        return static_cast<char>('A' + count.subsquares / SubsquaresPerField);
    case 1:
        return static_cast<char>('0' + count.subsquares % SubsquaresPerField / SubsquaresPerSquare);
    case 2:
        return static_cast<char>('a' + count.subsquares % SubsquaresPerSquare);
    case 3:
        return ExtendedPairs[count.extended].square;
    default:
        return ExtendedPairs[count.extended].subsquare;
    }
}

constexpr std::size_t LongestLocator = LengthOf(LocatorPrecision::ExtendedSubsquare);

template <bool Extended>
std::string LocatorText(Position position, std::size_t length) {
    const AxisCount east = CountOf<Extended>(position.longitude, Longitude);
    const AxisCount north = CountOf<Extended>(position.latitude, Latitude);
    // All ten characters are written and the text cut to its length after, which copies a
    // fixed number of bytes.
    std::string text(LongestLocator, ' ');
    for (std::size_t pair = 0; pair < LongestLocator / 2; ++pair) {
        text[2 * pair] = PairCharacter(east, pair);
        text[2 * pair + 1] = PairCharacter(north, pair);
    }
    text.resize(length);
    return text;
}

// The characters each pair accepts in both its places (upper case), and the same in words.
struct Place {
    char first;
    char last;
};

constexpr std::array<Place, LongestLocator / 2> Places = {{
    {'A', 'S'},
    {'0', '9'},
    {'A', 'X'},
    {'0', '9'},
    {'A', 'X'},
}};

constexpr std::array<std::string_view, LongestLocator / 2> Rules = {
    "the field is a letter A-S",
    "the square is a digit 0-9",
    "the subsquare is a letter A-X",
    "the extended square is a digit 0-9",
    "the extended subsquare is a letter A-X",
};

// A locator's position along one axis: whole degrees from its field and square, and the rest
// counted in extended subsquares, of which a field holds 57600 either way (2880 to the degree of
// longitude, 5760 to the degree of latitude).
struct ReadAxis {
    int fieldDegrees;
    int squareDegrees;
    int edge;
    double unitsPerDegree;
};

constexpr ReadAxis ReadLongitude{20, 2, 180, 2880};
constexpr ReadAxis ReadLatitude{10, 1, 90, 5760};

// Extended subsquares in one unit of each pair, the same on both axes.
constexpr std::array<int, LongestLocator / 2> UnitsOfPair = {57600, 5760, 240, 24, 1};

struct AxisSpan {
    double corner;
    double centre;
};

// `values` are the places of one axis counted from their first character, coarsest first, as
// many as the precision has. The corner is the whole degrees plus the finer pairs' units; the
// centre adds half a unit of the last pair. Counting in half units keeps every sum a whole
// number, so that the fraction is a single division.
AxisSpan CornerAndCentre(std::span<const int> values, ReadAxis axis) {
    const int square = values.size() > 1 ? values[1] : 0;
    const double degrees = static_cast<double>(values[0] * axis.fieldDegrees - axis.edge) +
                           static_cast<double>(square * axis.squareDegrees);
    int halfUnits = 0;
    for (std::size_t pair = 2; pair < values.size(); ++pair) {
        halfUnits += 2 * values[pair] * UnitsOfPair[pair];
    }
    const double halfUnitsPerDegree = 2 * axis.unitsPerDegree;
    return {degrees + halfUnits / halfUnitsPerDegree,
            degrees + (halfUnits + UnitsOfPair[values.size() - 1]) / halfUnitsPerDegree};
}

// Characters of a text, each well-formed UTF-8 sequence one, and each byte outside them one.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    while (!text.empty()) {
        const std::size_t length = Utf8SequenceLength(text);
        text.remove_prefix(length == 0 ? 1 : length);
        ++count;
    }
    return count;
}

} // namespace

std::optional<LocatorPrecision> PrecisionOfLength(std::size_t characters) {
    if (characters < 2 || characters > LongestLocator || characters % 2 != 0) {
        return std::nullopt;
    }
    return static_cast<LocatorPrecision>(characters / 2);
}

std::string LocatorOf(Position position, LocatorPrecision precision) {
    // The shorter locators are spared the count of the extended subsquares.
    return precision > LocatorPrecision::Subsquare
               ? LocatorText<true>(position, LengthOf(precision))
               : LocatorText<false>(position, LengthOf(precision));
}

LocatorPair LocatorOf(Position position) {
    // Each axis is counted once; the six characters go straight into the two texts.
    const AxisCount east = CountOf<false>(position.longitude, Longitude);
    const AxisCount north = CountOf<false>(position.latitude, Latitude);
    const char six[] = {PairCharacter(east, 0),  PairCharacter(north, 0), PairCharacter(east, 1),
                        PairCharacter(north, 1), PairCharacter(east, 2),  PairCharacter(north, 2)};
    return {std::string(six, 4), std::string(six, 6)};
}

std::string LongFieldLetter(double longitude) {
    return {PairCharacter(CountOf<false>(longitude, Longitude), 0)};
}
std::string LatFieldLetter(double latitude) {
    return {PairCharacter(CountOf<false>(latitude, Latitude), 0)};
}
std::string LongSquareDigit(double longitude) {
    return {PairCharacter(CountOf<false>(longitude, Longitude), 1)};
}
std::string LatSquareDigit(double latitude) {
    return {PairCharacter(CountOf<false>(latitude, Latitude), 1)};
}
std::string LongSubsquareLetter(double longitude) {
    return {PairCharacter(CountOf<false>(longitude, Longitude), 2)};
}
std::string LatSubsquareLetter(double latitude) {
    return {PairCharacter(CountOf<false>(latitude, Latitude), 2)};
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

LocatorPrecision PairOf(std::size_t character) {
    return static_cast<LocatorPrecision>((character + 1) / 2);
}

std::string_view FaultRule(const LocatorFault& fault) {
    if (fault.character == 0) {
        return "a grid locator has 2, 4, 6, 8 or 10 characters";
    }
    return Rules[static_cast<std::size_t>(PairOf(fault.character)) - 1];
}

LocatorReading ReadLocator(std::string_view text) {
    // The places of the longitude and of the latitude, each counted from its first character.
    std::array<int, LongestLocator / 2> east{};
    std::array<int, LongestLocator / 2> north{};
    const std::size_t checked = std::min(text.size(), LongestLocator);
    for (std::size_t i = 0; i < checked; ++i) {
        const Place place = Places[i / 2];
        // Every accepted character is ASCII, so up to the first fault bytes are characters.
        const char c = AsciiUpper(text[i]);
        if (c < place.first || c > place.last) {
            return LocatorFault{i + 1, CharacterCount(text)};
        }
        (i % 2 == 0 ? east : north)[i / 2] = c - place.first;
    }
    const auto precision = PrecisionOfLength(text.size());
    if (!precision) {
        return LocatorFault{0, CharacterCount(text)};
    }
    const std::size_t pairs = text.size() / 2;
    GridSquare square;
    square.text.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = AsciiUpper(text[i]);
        // Fields stay upper case; the letters of the later pairs are written lower case.
        square.text[i] = i >= 2 && c >= 'A' && c <= 'X' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    square.precision = *precision;
    const AxisSpan longitude = CornerAndCentre(std::span(east).first(pairs), ReadLongitude);
    const AxisSpan latitude = CornerAndCentre(std::span(north).first(pairs), ReadLatitude);
    square.southWest = {longitude.corner, latitude.corner};
    square.centre = {longitude.centre, latitude.centre};
    return square;
}

} // namespace tessera
