/*
 * Checks how a station line in fixed columns becomes box texts and direction choices, and what the
 * bearing check then makes of those texts. The first table runs a line through ParseStationLine
 * and hands the result to ApplyStationLine, which also takes the current West and North choices.
 * The second table goes one step further and puts the picked texts into a BearingEntry for
 * ValidateBearingEntry. Blanks matter throughout: the parser keeps them, and the bearing check
 * accepts leading ones but refuses trailing ones.
 */
#include "locator/bearing.hpp"
#include "locator/station_line.hpp"
#include "locator/station_pick.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace tessera {
namespace {

// Columns, counted from 1: name in 1 to 30, longitude in 33 to 40, its letter in 42, latitude in
// 45 to 52, its letter in 54. The cases cut and overwrite this line by those positions, so a
// shifted blank here breaks them.
const std::string ExampleLine = "Club station on the hill        112.0740 W   33.4480 N";

// resize also cuts, so a text longer than the width would lose its end; the texts passed here are
// shorter.
std::string Padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// Columns count from 1 as in the line layout, hence the - 1. The four-argument replace swaps one
// character for one copy of c, so the other columns stay put. The line must reach the column.
std::string WithColumn(std::string line, std::size_t column, char c) {
    line.replace(column - 1, 1, 1, c);
    return line;
}

struct PickCase {
    std::string what;
    std::string line;
    // Expected texts in the order name, longitude, longitude letter, latitude, latitude letter,
    // with blanks kept and letters already upper-cased.
    StationLine parsed;
    // The choice the line makes; none when it leaves the current one.
    std::optional<bool> west;
    std::optional<bool> north;
    bool countsAsPick;
};

TEST(StationLineTest, PickedLinesFillBoxesAndChoices) {
    // 30 + 2 + 8 + 2 + 2 + 8 + 2 = 54 characters, so the numbers sit right-aligned in their
    // eight-column boxes and N lands in column 54.
    const std::string fieldDay =
        Padded("Field day site", 30) + "  " + "     8.5" + " E" + "  " + "   47.25" + " N";
    // The latitude letter comes from the last character of the line and not from column 54, which
    // is why a cut line yields odd letters: at 35 characters the longitude box holds 112 and the
    // letter is its 2. A box that the line does not reach stays empty. A letter that fits neither
    // choice of its box, such as E for the latitude, is kept as text but leaves the choice as it
    // was.
    const PickCase cases[] = {
        {"example line",
         ExampleLine,
         {Padded("Club station on the hill", 30), "112.0740", "W", " 33.4480", "N"},
         true,
         true,
         true},
        {"field day site",
         fieldDay,
         {Padded("Field day site", 30), "     8.5", "E", "   47.25", "N"},
         false,
         true,
         true},
        {"N then a blank leaves North/South",
         ExampleLine + " ",
         {Padded("Club station on the hill", 30), "112.0740", "W", " 33.4480", " "},
         true,
         std::nullopt,
         true},
        {"lower-case w and s",
         WithColumn(WithColumn(ExampleLine, 42, 'w'), 54, 's'),
         {Padded("Club station on the hill", 30), "112.0740", "W", " 33.4480", "S"},
         true,
         false,
         true},
        {"other letters change nothing",
         WithColumn(WithColumn(ExampleLine, 42, 'X'), 54, 'e'),
         {Padded("Club station on the hill", 30), "112.0740", "X", " 33.4480", "E"},
         std::nullopt,
         std::nullopt,
         true},
        {"40 characters: last digit read as the latitude letter",
         ExampleLine.substr(0, 40),
         {Padded("Club station on the hill", 30), "112.0740", "", "", "0"},
         std::nullopt,
         std::nullopt,
         true},
        {"line ends inside the longitude",
         ExampleLine.substr(0, 35),
         {Padded("Club station on the hill", 30), "112", "", "", "2"},
         std::nullopt,
         std::nullopt,
         true},
        {"line ends inside the latitude",
         ExampleLine.substr(0, 47),
         {Padded("Club station on the hill", 30), "112.0740", "W", " 33", "3"},
         true,
         std::nullopt,
         true},
        {"left-aligned number keeps its trailing blanks",
         Padded("Home", 32) + "112.0740 W  33.448   N",
         {Padded("Home", 30), "112.0740", "W", "33.448  ", "N"},
         true,
         true,
         true},
        {"columns past 54 are free; the letter is the last character",
         ExampleLine.substr(0, 53) + "      N",
         {Padded("Club station on the hill", 30), "112.0740", "W", " 33.4480", "N"},
         true,
         true,
         true},
        {"accented last letter is upper-cased",
         ExampleLine.substr(0, 53) + "\xC3\xA9",
         {Padded("Club station on the hill", 30), "112.0740", "W", " 33.4480", "\xC3\x89"},
         true,
         std::nullopt,
         true},
        {"empty line empties the boxes and is no pick",
         "",
         {"", "", "", "", ""},
         std::nullopt,
         std::nullopt,
         false},
        {"a line of blanks is a pick",
         "   ",
         {"   ", "", "", "", " "},
         std::nullopt,
         std::nullopt,
         true},
        {"a NUL byte is a character",
         std::string("Home\0", 5),
         {std::string("Home\0", 5), "", "", "", std::string(1, '\0')},
         std::nullopt,
         std::nullopt,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const StationLine parsed = ParseStationLine(c.line);
        EXPECT_EQ(parsed.Name, c.parsed.Name);
        EXPECT_EQ(parsed.LongitudeText, c.parsed.LongitudeText);
        EXPECT_EQ(parsed.LongitudeLetter, c.parsed.LongitudeLetter);
        EXPECT_EQ(parsed.LatitudeText, c.parsed.LatitudeText);
        EXPECT_EQ(parsed.LatitudeLetter, c.parsed.LatitudeLetter);
        // All four starting choices are tried. Where the case names a choice, the result must be
        // that one whatever came in; where it has none, value_or expects the incoming one back.
        for (const bool west : {true, false}) {
            for (const bool north : {true, false}) {
                const StationPick pick = ApplyStationLine(parsed, west, north);
                EXPECT_EQ(pick.longitudeText, c.parsed.LongitudeText);
                EXPECT_EQ(pick.latitudeText, c.parsed.LatitudeText);
                EXPECT_EQ(pick.west, c.west.value_or(west));
                EXPECT_EQ(pick.north, c.north.value_or(north));
                EXPECT_EQ(pick.countsAsPick, c.countsAsPick);
            }
        }
    }
}

struct ComputedCase {
    std::string what;
    std::string line;
    BearingCheckResult checked;
};

// The picked texts reach the bearing checks as typed texts would: leading blanks pass, trailing
// ones do not.
TEST(StationLineTest, PickedTextsAreCheckedWhenTheBearingIsComputed) {
    const ComputedCase cases[] = {
        {"example line", ExampleLine, bearing::Passed{{-112.074, 33.448}, {-112.074, 33.448}}},
        {"short numbers padded on the left",
         Padded("Field day site", 32) + "     8.5 E     47.25 N",
         bearing::Passed{{-8.5, 47.25}, {-8.5, 47.25}}},
        {"left-aligned latitude", Padded("Home", 32) + "112.0740 W  33.448   N",
         bearing::EntryError{EntryErrorCode::IllegalCharacter, BearingBox::LocalLatitude}},
    };
    for (const auto& c : cases) {
        const StationPick pick = ApplyStationLine(ParseStationLine(c.line), true, true);
        // The entry takes the texts alone, so the letters have no part in the check: the 8.5 E
        // line is expected as -8.5. Latitude goes before longitude here, while the expected pairs
        // list longitude first. One station fills both halves, so a bad latitude sits in two
        // boxes, and the expected error names LocalLatitude.
        const BearingEntry entry{pick.latitudeText, pick.longitudeText, pick.latitudeText,
                                 pick.longitudeText};
        EXPECT_EQ(ValidateBearingEntry(entry), c.checked) << c.what;
    }
}

} // namespace
} // namespace tessera
