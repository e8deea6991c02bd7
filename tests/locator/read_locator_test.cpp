#include "locator/grid_locator.hpp"
#include "locator/station_location.hpp"

#include <cstddef>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <variant>

namespace tessera {
namespace {

std::string Describe(const LocatorReading& reading) {
    if (const auto* fault = std::get_if<LocatorFault>(&reading)) {
        return "fault at " + std::to_string(fault->character) + " of " +
               std::to_string(fault->length) + ": " + std::string(FaultRule(*fault));
    }
    return "square " + std::get<GridSquare>(reading).text;
}

// Worked through by hand. FN31pr45ab: F is field 5, 100 degrees east of 180 W, so 80 W; square 3
// two degrees each, 74 W; p subsquare 15 of 5 minutes, 1 deg 15 min further, 72 45 W; 4 extended
// squares of 30 seconds, 2 minutes, 72 43 W; a: 0. Latitude N field 13, 40 N; square 1, 41 N;
// r subsquare 17 of 2.5 minutes, 42.5 min; 5 extended squares of 15 seconds, 1.25 min; b one
// extended subsquare of 0.625 seconds: 41 43' 45.625". Its centre lies half an extended
// subsquare further, 0.625" east and 0.3125" north: 72 42' 59.375" W, 41 43' 45.9375" N.
// FN31pr45 ends at the extended square: its centre is 15" and 7.5" past the corner, 72 42' 45" W
// and 41 43' 52.5" N. The S fields lie past the edges: SS99xx99xx begins 1.25" and 0.625" short
// of 200 E and 100 N.
TEST(ReadLocatorTest, WorkedExamplesGiveTheirCornerAndCentre) {
    const struct {
        std::string typed;
        GridSquare square;
    } cases[] = {
        {"fn", {"FN", LocatorPrecision::Field, {-80, 40}, {-70, 45}}},
        {"Fn31", {"FN31", LocatorPrecision::Square, {-74, 41}, {-73, 41.5}}},
        {"FN31PR",
         {"FN31pr",
          LocatorPrecision::Subsquare,
          {-72.75, 41.708333333333336},
          {-72.70833333333333, 41.729166666666664}}},
        {"fN31pR45",
         {"FN31pr45",
          LocatorPrecision::ExtendedSquare,
          {-72.71666666666667, 41.729166666666664},
          {-72.7125, 41.73125}}},
        {"FN31pr45ab",
         {"FN31pr45ab",
          LocatorPrecision::ExtendedSubsquare,
          {-72.71666666666667, 41.72934027777778},
          {-72.71649305555556, 41.729427083333334}}},
        {"AA00AA00AA",
         {"AA00aa00aa",
          LocatorPrecision::ExtendedSubsquare,
          {-180, -90},
          {-179.9998263888889, -89.99991319444445}}},
        {"RR99XX99XX",
         {"RR99xx99xx",
          LocatorPrecision::ExtendedSubsquare,
          {179.99965277777778, 89.99982638888889},
          {179.9998263888889, 89.99991319444445}}},
        {"ss99xx99xx",
         {"SS99xx99xx",
          LocatorPrecision::ExtendedSubsquare,
          {199.99965277777778, 99.99982638888889},
          {199.9998263888889, 99.99991319444445}}},
        {"SS", {"SS", LocatorPrecision::Field, {180, 90}, {190, 95}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const LocatorReading reading = ReadLocator(c.typed);
        ASSERT_TRUE(std::holds_alternative<GridSquare>(reading)) << Describe(reading);
        EXPECT_EQ(std::get<GridSquare>(reading), c.square);
    }
}

TEST(ReadLocatorTest, EachKindOfBadCharacterIsNamedWithItsPair) {
    const struct {
        std::string typed;
        std::string described;
    } cases[] = {
        // One past each end of every pair's range, on both axes, in either case.
        {"TN31pr45ab", "fault at 1 of 10: the field is a letter A-S"},
        {"F@31", "fault at 2 of 4: the field is a letter A-S"},
        {"ft", "fault at 2 of 2: the field is a letter A-S"},
        {"FN/1", "fault at 3 of 4: the square is a digit 0-9"},
        {"FN3:", "fault at 4 of 4: the square is a digit 0-9"},
        {"FN3b", "fault at 4 of 4: the square is a digit 0-9"},
        {"FN31yr", "fault at 5 of 6: the subsquare is a letter A-X"},
        {"FN31p[", "fault at 6 of 6: the subsquare is a letter A-X"},
        {"FN31p1", "fault at 6 of 6: the subsquare is a letter A-X"},
        {"FN31pra5", "fault at 7 of 8: the extended square is a digit 0-9"},
        {"FN31pr4x", "fault at 8 of 8: the extended square is a digit 0-9"},
        {"FN31pr45zb", "fault at 9 of 10: the extended subsquare is a letter A-X"},
        {"FN31pr45a`", "fault at 10 of 10: the extended subsquare is a letter A-X"},
        {"FN31pr45a5", "fault at 10 of 10: the extended subsquare is a letter A-X"},
        // The first fault counts, whatever the length.
        {"1N31pr4", "fault at 1 of 7: the field is a letter A-S"},
        // A blank, a control character and a character past ASCII are characters like others.
        {"FN 1", "fault at 3 of 4: the square is a digit 0-9"},
        {" FN31", "fault at 1 of 5: the field is a letter A-S"},
        {std::string("FN3\0", 4), "fault at 4 of 4: the square is a digit 0-9"},
        {"FN31\xC3\xA9r", "fault at 5 of 6: the subsquare is a letter A-X"},
        {"FN31\xFFr", "fault at 5 of 6: the subsquare is a letter A-X"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Describe(ReadLocator(c.typed)), c.described) << '"' << c.typed << '"';
    }
}

TEST(ReadLocatorTest, OnlyEvenLengthsFromTwoToTenAreLocators) {
    const std::string length = ": a grid locator has 2, 4, 6, 8 or 10 characters";
    const struct {
        std::string typed;
        std::string described;
    } cases[] = {
        {"", "fault at 0 of 0" + length},
        {"f", "fault at 0 of 1" + length},
        {"FN3", "fault at 0 of 3" + length},
        {"FN31p", "fault at 0 of 5" + length},
        {"FN31pr4", "fault at 0 of 7" + length},
        {"FN31pr45a", "fault at 0 of 9" + length},
        {"FN31pr45ab1", "fault at 0 of 11" + length},
        // Past the tenth character nothing is checked, and the length counts characters.
        {"FN31pr45abxx", "fault at 0 of 12" + length},
        {"FN31pr45ab\xC3\xA9", "fault at 0 of 11" + length},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Describe(ReadLocator(c.typed)), c.described) << '"' << c.typed << '"';
    }
    for (std::size_t characters = 0; characters <= 12; ++characters) {
        const auto precision = PrecisionOfLength(characters);
        ASSERT_EQ(precision.has_value(),
                  characters >= 2 && characters <= 10 && characters % 2 == 0);
        if (precision) {
            EXPECT_EQ(LengthOf(*precision), characters);
        }
    }
}

// Every locator of a random position, read back: its corner and its centre both give the same
// locator again, so neither lies a hair outside its square.
TEST(ReadLocatorTest, CornerAndCentreOfEveryLengthGiveTheLocatorBack) {
    std::mt19937_64 random(5760);
    std::uniform_real_distribution<double> longitude(-180, 180);
    std::uniform_real_distribution<double> latitude(-90, 90);
    for (int i = 0; i < 50'000; ++i) {
        const Position position{longitude(random), latitude(random)};
        for (std::size_t length = 2; length <= 10; length += 2) {
            const LocatorPrecision precision = *PrecisionOfLength(length);
            const std::string locator = LocatorOf(position, precision);
            const LocatorReading reading = ReadLocator(locator);
            ASSERT_TRUE(std::holds_alternative<GridSquare>(reading)) << locator;
            const GridSquare& square = std::get<GridSquare>(reading);
            ASSERT_EQ(square.text, locator);
            ASSERT_EQ(square.precision, precision);
            ASSERT_EQ(LocatorOf(square.centre, precision), locator);
            ASSERT_EQ(LocatorOf(square.southWest, precision), locator);
        }
    }
}

// Every four-character text from an alphabet that reaches past each place's range in both
// directions and both cases, alone and with tails that make 5, 6 or 7 characters: read as a square
// of 4 or 6 characters exactly when the station location screen locates it, at its position.
TEST(ReadLocatorTest, SquaresAndSubsquaresAreWhatTheStationLocationScreenLocates) {
    const std::string alphabet = "@ASTXY`asxy/09: \xC3";
    const std::string tails[] = {"", "aa", "xX", "Yx", "@a", "a`", "a", "aaa", "\xC3\xA9"};
    int located = 0;
    for (const char a : alphabet) {
        for (const char b : alphabet) {
            for (const char c : alphabet) {
                for (const char d : alphabet) {
                    for (const std::string& tail : tails) {
                        const std::string text = std::string{a, b, c, d} + tail;
                        const LocatorOutcome outcome = LocateStation(text);
                        const auto* expected = std::get_if<Located>(&outcome);
                        const LocatorReading reading = ReadLocator(text);
                        const auto* square = std::get_if<GridSquare>(&reading);
                        ASSERT_EQ(square != nullptr, expected != nullptr) << text;
                        if (expected != nullptr) {
                            ASSERT_EQ(StationPosition(*square), expected->position) << text;
                            ASSERT_EQ(PositionOfLocator(expected->text), expected->position);
                            ++located;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(located, 0);
}

TEST(ReadLocatorTest, TheStationLocationScreensPointIsACornerUpToTheSquareAndThenACentre) {
    const auto point = [](const std::string& text) {
        return StationPosition(std::get<GridSquare>(ReadLocator(text)));
    };
    EXPECT_EQ(point("FN"), (Position{-80, 40}));
    EXPECT_EQ(point("FN31"), (Position{-74, 41}));
    EXPECT_EQ(point("FN31pr"), (Position{-72.70833333333333, 41.729166666666664}));
    EXPECT_EQ(point("FN31pr45"), (Position{-72.7125, 41.73125}));
    EXPECT_EQ(point("FN31pr45ab"), (Position{-72.71649305555556, 41.729427083333334}));
    // A text that is no locator has no point of its own.
    EXPECT_EQ(PositionOfLocator("FN31p"), (Position{0, 0}));
}

} // namespace
} // namespace tessera
