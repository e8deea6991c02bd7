#include "locator/coordinate_entry.hpp"
#include "locator/grid_locator.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tessera {
namespace {

using Entry = std::variant<GpsEntry, MapEntry>;

EntryCheckResult Validate(const GpsEntry& entry) {
    return ValidateGpsEntry(entry);
}
EntryCheckResult Validate(const MapEntry& entry) {
    return ValidateMapEntry(entry);
}

Passed Validated(const Entry& entry) {
    const EntryCheckResult result = std::visit([](const auto& e) { return Validate(e); }, entry);
    EXPECT_TRUE(std::holds_alternative<Passed>(result));
    return std::holds_alternative<Passed>(result) ? std::get<Passed>(result) : Passed{};
}

struct WorkedCase {
    std::string name;
    Entry entry;
    Position position;
    std::string four;
    std::string six;
};

constexpr bool W = true, E = false, N = true, S = false;

TEST(GridLocatorTest, WorkedExamplesGiveTheirPositionsAndLocators) {
    const WorkedCase cases[] = {
        {"GPS 112 44.5833 W, 33 58 N",
         GpsEntry{"112", "44.5833", "33", "58", W, N},
         {-112.7430550257365, 33.96666666666667},
         "DM33",
         "DM33px"},
        {"MAP 112 44 35 W, 33 58 0 N",
         MapEntry{"112", "44", "35", "33", "58", "0", W, N},
         {-112.74305555555556, 33.96666666666667},
         "DM33",
         "DM33px"},
        {"GPS 151 12.5 E, 33 52 S",
         GpsEntry{"151", "12.5", "33", "52", E, S},
         {151.20833333333334, -33.86666666666667},
         "QF56",
         "QF56od"},
        {"GPS 71 3.2 W, 42 21.6 N",
         GpsEntry{"71", "3.2", "42", "21.6", W, N},
         {-71.05333333412806, 42.36000000635783},
         "FN42",
         "FN42li"},
        {"GPS 20 0.5 W, 10 0.5 S",
         GpsEntry{"20", "0.5", "10", "0.5", W, S},
         {-20.008333333333333, -10.008333333333333},
         "HH99",
         "HH99xx"},
        {"GPS 0 31 W, 0 31 S",
         GpsEntry{"0", "31", "0", "31", W, S},
         {-0.5166666666666667, -0.5166666666666667},
         "II99",
         "II99rl"},
        {"MAP 0 0 30 W, 0 0 30 S",
         MapEntry{"0", "0", "30", "0", "0", "30", W, S},
         {-0.008333333333333333, -0.008333333333333333},
         "II99",
         "II99xx"},
        {"GPS 0 E, 0 N", GpsEntry{"0", "", "0", "", E, N}, {0, 0}, "JJ00", "JJ00aa"},
        {"GPS 180 W, 90 S", GpsEntry{"180", "", "90", "", W, S}, {-180, -90}, "AA00", "AA00aa"},
        {"GPS 180 E, 0 N", GpsEntry{"180", "", "0", "", E, N}, {180, 0}, "SJ00", "SJ00aa"},
        {"GPS 180 E, 90 N", GpsEntry{"180", "", "90", "", E, N}, {180, 90}, "SS00", "SS00aa"},
        {"GPS 179 59.9833 E, 89 59.9833 S",
         GpsEntry{"179", "59.9833", "89", "59.9833", E, S},
         {179.99972165425618, -89.99972165425619},
         "RA90",
         "RA90xa"},
        // Boundaries belong to the unit east and north of them, whatever the arithmetic noise.
        {"GPS 112 W, 33 N", GpsEntry{"112", "", "33", "", W, N}, {-112, 33}, "DM43", "DM43aa"},
        {"GPS 2 E, 1 N", GpsEntry{"2", "", "1", "", E, N}, {2, 1}, "JJ11", "JJ11aa"},
        {"MAP 0 5 0 E, 0 2 30 N",
         MapEntry{"0", "5", "0", "0", "2", "30", E, N},
         {5.0 / 60, 2.0 / 60 + 30.0 / 3600},
         "JJ00",
         "JJ00bb"},
        // Minutes of 60 carry into the next degree.
        {"GPS 1 60 E, 0 60 N", GpsEntry{"1", "60", "0", "60", E, N}, {2, 1}, "JJ11", "JJ11aa"},
        {"MAP 1 60 0 E, 0 59 60 N",
         MapEntry{"1", "60", "0", "0", "59", "60", E, N},
         {2, 1},
         "JJ11",
         "JJ11aa"},
        // West and South of 0 degrees are the same place as East and North.
        {"GPS 0 W, 0 S", GpsEntry{"0", "", "0", "", W, S}, {0, 0}, "JJ00", "JJ00aa"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Passed passed = Validated(c.entry);
        EXPECT_EQ(passed.position.longitude, c.position.longitude);
        EXPECT_EQ(passed.position.latitude, c.position.latitude);
        EXPECT_EQ(LocatorOf(passed.position), (LocatorPair{c.four, c.six}));
    }
}

struct Characters {
    char field;
    char square;
    char subsquare;
};

Characters OfPosition(const std::string& six, bool longitude) {
    const std::size_t first = longitude ? 0 : 1;
    return {six[first], six[first + 2], six[first + 4]};
}

void ExpectCharacters(Characters actual, Characters expected) {
    EXPECT_EQ(actual.field, expected.field);
    EXPECT_EQ(actual.square, expected.square);
    EXPECT_EQ(actual.subsquare, expected.subsquare);
}

TEST(GridLocatorTest, EveryWholeDegreeStartsItsSquare) {
    for (int degrees = -180; degrees <= 180; ++degrees) {
        SCOPED_TRACE(degrees);
        const GpsEntry entry{std::to_string(std::abs(degrees)), "", "0", "", degrees < 0, N};
        const int east = degrees + 180;
        // An odd degree of longitude is the middle of a 2-degree square: subsquare m.
        ExpectCharacters(
            OfPosition(LocatorOf(Validated(entry).position).six, true),
            {char('A' + east / 20), char('0' + east % 20 / 2), char('a' + east % 2 * 12)});
    }
    for (int degrees = -90; degrees <= 90; ++degrees) {
        SCOPED_TRACE(degrees);
        const GpsEntry entry{"0", "", std::to_string(std::abs(degrees)), "", E, degrees >= 0};
        const int north = degrees + 90;
        ExpectCharacters(OfPosition(LocatorOf(Validated(entry).position).six, false),
                         {char('A' + north / 10), char('0' + north % 10), 'a'});
    }
}

MapEntry MapLongitude(int secondsEastOfEdge) {
    const int signedSeconds = secondsEastOfEdge - 180 * 3600;
    const int s = std::abs(signedSeconds);
    return {std::to_string(s / 3600),
            std::to_string(s / 60 % 60),
            std::to_string(s % 60),
            "0",
            "",
            "",
            signedSeconds < 0,
            N};
}

MapEntry MapLatitude(int secondsNorthOfEdge) {
    const int signedSeconds = secondsNorthOfEdge - 90 * 3600;
    const int s = std::abs(signedSeconds);
    return {"0",
            "",
            "",
            std::to_string(s / 3600),
            std::to_string(s / 60 % 60),
            std::to_string(s % 60),
            E,
            signedSeconds >= 0};
}

// Every subsquare boundary typed on the MAP screen, and the second just before it.
TEST(GridLocatorTest, EverySubsquareBoundaryBelongsToTheUnitEastOrNorthOfIt) {
    for (int seconds = 0; seconds <= 360 * 3600; seconds += 300) {
        for (const int s : {seconds, seconds - 1}) {
            if (s < 0) {
                continue;
            }
            SCOPED_TRACE("longitude second " + std::to_string(s));
            ExpectCharacters(
                OfPosition(LocatorOf(Validated(MapLongitude(s)).position).six, true),
                {char('A' + s / 72000), char('0' + s % 72000 / 7200), char('a' + s % 7200 / 300)});
        }
    }
    for (int seconds = 0; seconds <= 180 * 3600; seconds += 150) {
        for (const int s : {seconds, seconds - 1}) {
            if (s < 0) {
                continue;
            }
            SCOPED_TRACE("latitude second " + std::to_string(s));
            ExpectCharacters(
                OfPosition(LocatorOf(Validated(MapLatitude(s)).position).six, false),
                {char('A' + s / 36000), char('0' + s % 36000 / 3600), char('a' + s % 3600 / 150)});
        }
    }
}

TEST(GridLocatorTest, CharacterFunctionsEachGiveOneCharacter) {
    EXPECT_EQ(LongFieldLetter(-180) + LongFieldLetter(180), "AS");
    EXPECT_EQ(LatFieldLetter(-90) + LatFieldLetter(90), "AS");
    EXPECT_EQ(LongSquareDigit(2) + LatSquareDigit(1), "11");
    EXPECT_EQ(LongSubsquareLetter(-0.0) + LatSubsquareLetter(-0.0), "aa");
    EXPECT_EQ(LongSubsquareLetter(-1.0 / 24) + LatSubsquareLetter(-1.0 / 48), "xx");
}

// Entries never produce them, but a position off the grid must still give grid characters.
TEST(GridLocatorTest, PositionsOffTheGridTakeItsNearestEdge) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double huge = std::numeric_limits<double>::max();
    const struct {
        Position position;
        std::string six;
    } cases[] = {
        {{180.5, 0}, "SJ00aa"}, {{-180.5, -90.5}, "AA00aa"}, {{huge, -huge}, "SA00aa"},
        {{0, 1e300}, "JS00aa"}, {{nan, nan}, "SS00aa"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LocatorOf(c.position).six, c.six)
            << c.position.longitude << ", " << c.position.latitude;
    }
}

// The locator as it was first written, each character counted on its own from the nearest whole
// count; the single count per axis must agree with it everywhere.
std::string ReferenceLocator(Position position) {
    const auto count = [](double coordinate, double cornerOffset, double perDegree) {
        const double units = (coordinate + cornerOffset) * perDegree;
        const double nearest = std::round(units);
        const double whole = std::fabs(units - nearest) <= 1e-9 ? nearest : std::floor(units);
        return static_cast<int>(std::fmax(0.0, std::fmin(whole, 4320.0)));
    };
    const int east = count(position.longitude, 180, 12);
    const int north = count(position.latitude, 90, 24);
    return {char('A' + east / 240),       char('A' + north / 240), char('0' + east % 240 / 24),
            char('0' + north % 240 / 24), char('a' + east % 24),   char('a' + north % 24)};
}

// Random positions, on the grid and a little past it, and every other one a few units in the last
// place from a whole count of some unit plus one of `offsets`: on a line of that unit, or on
// either side of the boundary tolerance, where a change in the rounding would show. The unit is
// 1 / `perDegree` of a degree of longitude and half that of latitude.
class TestPositions {
public:
    TestPositions(std::uint64_t seed, int perDegree, std::vector<double> offsets)
        : random_(seed), perDegree_(perDegree), wholeCount_(-2, 360 * perDegree + 2),
          offsets_(std::move(offsets)), offset_(0, offsets_.size() - 1) {}

    Position Next() {
        if (next_++ % 2 == 0) {
            return {longitude_(random_), latitude_(random_)};
        }
        const double east = wholeCount_(random_) + offsets_[offset_(random_)];
        const double north = wholeCount_(random_) + offsets_[offset_(random_)];
        return {Nudged(east / perDegree_ - 180), Nudged(north / (2 * perDegree_) - 90)};
    }

private:
    double Nudged(double value) {
        for (int steps = ulps_(random_); steps != 0; steps += steps > 0 ? -1 : 1) {
            value = std::nextafter(value, steps > 0 ? HUGE_VAL : -HUGE_VAL);
        }
        return value;
    }

    std::mt19937_64 random_;
    double perDegree_;
    std::uniform_real_distribution<double> longitude_{-181, 181};
    std::uniform_real_distribution<double> latitude_{-91, 91};
    std::uniform_int_distribution<int> wholeCount_;
    std::uniform_int_distribution<int> ulps_{-4, 4};
    std::vector<double> offsets_;
    std::uniform_int_distribution<std::size_t> offset_;
    long next_ = 0;
};

// Subsquares, and the tolerance of their boundaries.
TEST(GridLocatorTest, AgreesWithTheReferenceOnRandomAndNearBoundaryPositions) {
    TestPositions positions(4320, 12, {0, 1e-9, -1e-9, 1e-10, -1e-10});
    for (int i = 0; i < 200'000; ++i) {
        const Position position = positions.Next();
        const std::string expected = ReferenceLocator(position);
        const LocatorPair pair = LocatorOf(position);
        ASSERT_EQ(pair.six, expected) << position.longitude << ", " << position.latitude;
        ASSERT_EQ(pair.four, expected.substr(0, 4));
        ASSERT_EQ(LongFieldLetter(position.longitude) + LatFieldLetter(position.latitude) +
                      LongSquareDigit(position.longitude) + LatSquareDigit(position.latitude) +
                      LongSubsquareLetter(position.longitude) +
                      LatSubsquareLetter(position.latitude),
                  expected);
    }
}

constexpr LocatorPrecision Precisions[] = {
    LocatorPrecision::Field,
    LocatorPrecision::Square,
    LocatorPrecision::Subsquare,
    LocatorPrecision::ExtendedSquare,
    LocatorPrecision::ExtendedSubsquare,
};

// The locator of the extended subsquares counted from the grid's south-west corner on each axis
// (2880 to the degree of longitude, 5760 to the degree of latitude), cut to `length`.
std::string LocatorOfUnits(long east, long north, std::size_t length = 10) {
    std::string text;
    const auto pair = [&](long perUnit, long count, char first) {
        text += static_cast<char>(first + east / perUnit % count);
        text += static_cast<char>(first + north / perUnit % count);
    };
    pair(57600, 19, 'A');
    pair(5760, 10, '0');
    pair(240, 24, 'a');
    pair(24, 10, '0');
    pair(1, 24, 'a');
    return text.substr(0, length);
}

// Worked through by hand, in seconds from the grid's western (southern) edge. Field 72000 s of
// longitude (36000 of latitude), square 7200 (3600), subsquare 300 (150), extended square 30
// (15), extended subsquare 1.25 (0.625).
//   MAP 112 44 35 W: 67 15 25 east of the edge, 242125 s = 3 fields + 26125 (D), 3 squares + 4525,
//   15 subsquares + 25 (p), 0 extended squares + 25, and 25 / 1.25 = 20 extended subsquares
//   exactly (u): a line. 33 58 0 N: 123 58 0, 446280 s = 12 fields + 14280 (M), 3 squares + 3480,
//   23 subsquares + 30 (x), 30 / 15 = 2 extended squares exactly and 0 extended subsquares (a).
//   GPS 151 12.5 E: 331 12 30, 1192350 s = 16 + 40350 (Q), 5 + 4350, 14 + 150 (o), 150 / 30 = 5
//   exactly, then a. 33 52 S: 56 8 0, 202080 s = 5 + 22080 (F), 6 + 480, 3 + 30 (d), 2 exactly, a.
//   GPS 71 3.2 W, 42 21.6 N, whose 32-bit minutes are 3.2000000477 and 21.6000003815: 108 56'
//   48.0000 (less 2.9e-6) s east, 392207.9999971 s = 5 + 32207.99 (F), 4 + 3407.99, 11 + 107.99
//   (l), 3 + 17.99, 14.39 (o); 132 21' 36.0000229 north, 476496.0000229 s = 13 + 8496 (N),
//   2 + 1296, 8 + 96 (i), 6 + 6.0000229, 9.6 (j).
TEST(GridLocatorTest, ExtendedLocatorsOfWorkedPositions) {
    const struct {
        Entry entry;
        std::string ten;
    } cases[] = {
        {MapEntry{"112", "44", "35", "33", "58", "0", W, N}, "DM33px02ua"},
        {GpsEntry{"151", "12.5", "33", "52", E, S}, "QF56od52aa"},
        {GpsEntry{"71", "3.2", "42", "21.6", W, N}, "FN42li36oj"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ten);
        const Position position = Validated(c.entry).position;
        for (const LocatorPrecision precision : Precisions) {
            EXPECT_EQ(LocatorOf(position, precision), c.ten.substr(0, LengthOf(precision)));
        }
    }
}

// Positions on a line of every pair on both axes, and on either side of it; the poles, and 180
// degrees on both sides.
TEST(GridLocatorTest, ALineOfEveryPairBelongsToTheUnitEastOrNorthOfIt) {
    // A hair is far beyond the boundary tolerance and far below the smallest unit.
    const double hair = 1e-7;
    const struct {
        Position position;
        std::string ten;
    } cases[] = {
        // Field lines: 160 W and 80 S.
        {{-160, -80}, "BB00aa00aa"},
        {{-160 - hair, -80 - hair}, "AA99xx99xx"},
        {{-160 + hair, -80 + hair}, "BB00aa00aa"},
        // Square lines: 2 E and 1 N.
        {{2, 1}, "JJ11aa00aa"},
        {{2 - hair, 1 - hair}, "JJ00xx99xx"},
        // Subsquare lines: 5' E and 2.5' N.
        {{5.0 / 60, 2.5 / 60}, "JJ00bb00aa"},
        {{5.0 / 60 - hair, 2.5 / 60 - hair}, "JJ00aa99xx"},
        // Extended square lines: 30" E and 15" N.
        {{30.0 / 3600, 15.0 / 3600}, "JJ00aa11aa"},
        {{30.0 / 3600 - hair, 15.0 / 3600 - hair}, "JJ00aa00xx"},
        // Extended subsquare lines: 1.25" E and 0.625" N, and the next, 2.5" and 1.25".
        {{1.25 / 3600, 0.625 / 3600}, "JJ00aa00bb"},
        {{1.25 / 3600 - hair, 0.625 / 3600 - hair}, "JJ00aa00aa"},
        {{2.5 / 3600, 1.25 / 3600}, "JJ00aa00cc"},
        // West and south of 0 degrees: the last unit of every pair.
        {{-hair, -hair}, "II99xx99xx"},
        {{-0.0, -0.0}, "JJ00aa00aa"},
        // The grid's corners and poles; 180 degrees East and 90 North take the field S.
        {{-180, -90}, "AA00aa00aa"},
        {{180, 90}, "SS00aa00aa"},
        {{180 - hair, 90 - hair}, "RR99xx99xx"},
        {{0, 90}, "JS00aa00aa"},
        {{0, -90}, "JA00aa00aa"},
        {{-180 + hair, -90 + hair}, "AA00aa00aa"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ten);
        for (const LocatorPrecision precision : Precisions) {
            EXPECT_EQ(LocatorOf(c.position, precision), c.ten.substr(0, LengthOf(precision)))
                << c.position.longitude << ", " << c.position.latitude;
        }
    }
}

// Every line of the finest pair, as the nearest double to it, is in the unit east (north) of
// it; so is a position within the boundary tolerance below it, and one clearly below it is not.
TEST(GridLocatorTest, EveryExtendedSubsquareLineBelongsToTheUnitEastOrNorthOfIt) {
    constexpr long Units = 360 * 2880; // across the grid, the same on both axes
    for (long n = 0; n <= Units; ++n) {
        const double east = n / 2880.0 - 180;
        const double north = n / 5760.0 - 90;
        const long previous = std::max(n - 1, 0L);
        const std::string on = LocatorOfUnits(n, n);
        ASSERT_EQ(LocatorOf({east, north}, LocatorPrecision::ExtendedSubsquare), on) << n;
        ASSERT_EQ(LocatorOf({east - 1e-11, north - 1e-11}, LocatorPrecision::ExtendedSubsquare), on)
            << n;
        ASSERT_EQ(LocatorOf({east - 1e-9, north - 1e-9}, LocatorPrecision::ExtendedSubsquare),
                  LocatorOfUnits(previous, previous))
            << n;
    }
}

// Every whole second of longitude and of latitude typed on the MAP screen: every line a second
// can reach (each fifth second is one) and the second just before it, through the entry's own
// arithmetic.
TEST(GridLocatorTest, EveryMapSecondGivesItsExtendedSubsquare) {
    for (int s = 0; s <= 360 * 3600; ++s) {
        // 1.25 seconds to an extended subsquare of longitude.
        ASSERT_EQ(
            LocatorOf(Validated(MapLongitude(s)).position, LocatorPrecision::ExtendedSubsquare),
            LocatorOfUnits(4L * s / 5, 90 * 5760))
            << "longitude second " << s;
    }
    for (int s = 0; s <= 180 * 3600; ++s) {
        // 0.625 seconds to an extended subsquare of latitude.
        ASSERT_EQ(
            LocatorOf(Validated(MapLatitude(s)).position, LocatorPrecision::ExtendedSubsquare),
            LocatorOfUnits(180 * 2880, 8L * s / 5))
            << "latitude second " << s;
    }
}

// Extended subsquares, and the tolerance of their boundaries: every locator begins with the
// shorter ones, and the screens' two agree.
TEST(GridLocatorTest, LongerLocatorsBeginWithTheShorterOnes) {
    TestPositions positions(2880, 2880, {0, 2.4e-7, -2.4e-7, 2.4e-8, -2.4e-8});
    for (int i = 0; i < 100'000; ++i) {
        const Position position = positions.Next();
        const std::string ten = LocatorOf(position, LocatorPrecision::ExtendedSubsquare);
        for (const LocatorPrecision precision : Precisions) {
            ASSERT_EQ(LocatorOf(position, precision), ten.substr(0, LengthOf(precision)))
                << position.longitude << ", " << position.latitude;
        }
        ASSERT_EQ(LocatorOf(position), (LocatorPair{ten.substr(0, 4), ten.substr(0, 6)}));
    }
}

TEST(GridLocatorTest, SubsquaresAreShownOnlyWhenEveryMinuteAndSecondBoxIsFilled) {
    EXPECT_EQ(GpsLocatorChoice(false, false), LocatorChoice::Show6);
    EXPECT_EQ(GpsLocatorChoice(true, true), LocatorChoice::Show4);
    // One minute box filled: the squares are still shown, as on the MAP screen.
    EXPECT_EQ(GpsLocatorChoice(true, false), LocatorChoice::Show4);
    EXPECT_EQ(GpsLocatorChoice(false, true), LocatorChoice::Show4);
    for (int empty = 0; empty < 16; ++empty) {
        const auto choice = MapLocatorChoice(empty & 1, empty & 2, empty & 4, empty & 8);
        EXPECT_EQ(choice, empty == 0 ? LocatorChoice::Show6 : LocatorChoice::Show4) << empty;
    }
}

} // namespace
} // namespace tessera
