/*
 * Grid locators, lists of grids that meet at a line or corner, and the bands are checked by
 * themselves, without records or contacts. ReadLogGrid and ReadVuccGrids answer with a variant
 * that holds either a value or a fault, so the tables first check which it is and then take it
 * out. Positions are in degrees, positive to the east and north. The order of squares and of bands
 * is tested too, because a tally lists its grids and rows in it.
 */
#include "logbook/band.hpp"
#include "logbook/grid.hpp"

#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace tessera::logbook {
namespace {

// Columns and rows run from 0 to 179. The order is that of the texts, with both letters before
// both digits, so column times 180 plus row would not do: AA99 is column 9, row 9 and AB00 is
// column 0, row 10, which would give 1629 against 10, the wrong way round.
TEST(GridTest, SquaresAreNumberedInTheOrderOfTheirTexts) {
    EXPECT_EQ(Grid4::At(0, 0).Text(), "AA00");
    EXPECT_EQ(Grid4::At(179, 179).Text(), "RR99");
    EXPECT_EQ(Grid4::At(53, 131).Text(), "FN31");
    for (const auto& [low, high] : {std::pair{"AA09", "AA10"},
                                    {"AA99", "AB00"},
                                    {"AR99", "BA00"},
                                    {"FN31", "FN32"},
                                    {"FN39", "FN40"}}) {
        // The first and third characters make the column, the second and fourth the row. The
        // letters have to be capitals, as 'A' is subtracted from them.
        const auto index = [](const std::string& text) {
            return Grid4::At((text[0] - 'A') * 10 + text[2] - '0',
                             (text[1] - 'A') * 10 + text[3] - '0');
        };
        EXPECT_LT(index(low), index(high)) << low << " " << high;
        EXPECT_EQ(index(low).Text(), low);
        EXPECT_EQ(index(low).column(), (low[0] - 'A') * 10 + low[2] - '0');
        EXPECT_EQ(index(low).row(), (low[1] - 'A') * 10 + low[3] - '0');
    }
}

TEST(GridTest, LocatorsOfEveryLengthStandAtTheMiddleOfTheirUnit) {
    // FN is 20 degrees wide from -80 and 10 high from 40, so its middle is -70, 45. A unit of 10
    // characters is 1/2880 degree wide and 1/5760 high: the middle of the first lies 1/5760 east
    // of -180 and 1/11520 north of -90, and that of the last mirrors it at the other end.
    const struct {
        std::string text;
        double longitude;
        double latitude;
    } cases[] = {
        {"FN", -70, 45},
        {"FN31", -73, 41.5},
        {"fn31pr", -72.708333333333329, 41.729166666666664},
        {"AA00aa00aa", -180 + 1.0 / 5760 / 2 * 2, -90 + 1.0 / 5760 / 2},
        {"RR99xx99xx", 180 - 1.0 / 5760, 90 - 1.0 / 5760 / 2},
    };
    for (const auto& c : cases) {
        const GridReading reading = ReadLogGrid(c.text);
        ASSERT_TRUE(std::holds_alternative<LogGrid>(reading)) << c.text;
        const LogGrid& grid = std::get<LogGrid>(reading);
        EXPECT_NEAR(grid.centre.longitude, c.longitude, 1e-9) << c.text;
        EXPECT_NEAR(grid.centre.latitude, c.latitude, 1e-9) << c.text;
    }
    // The first pair of letters becomes upper case and the later pairs lower case, whichever way
    // they were written.
    EXPECT_EQ(std::get<LogGrid>(ReadLogGrid("fn31PR45AB")).text, "FN31pr45ab");
}

TEST(GridTest, VuccGridsMeetAtALineOrACorner) {
    // Two grids give the middle of the side they share, four the corner: EM98 has its east edge at
    // -80 and its south edge at 38, where the other three join it. The text comes out sorted,
    // without blanks and cut to 4 characters a grid. At 180 degrees column 179 is the neighbour of
    // column 0, and the longitude is given as -180.
    const struct {
        std::string text;
        std::string read;
        double longitude;
        double latitude;
    } meet[] = {
        {"EM98,FM08,EM97,FM07", "EM97,EM98,FM07,FM08", -80, 38},
        {"fm07, em97 ,fm08,em98", "EM97,EM98,FM07,FM08", -80, 38},
        {"FN31pr,FN41ab", "FN31,FN41", -72, 41.5},
        {"FN31,FN32", "FN31,FN32", -73, 42},
        // Side by side across 180 degrees, and a corner there.
        {"RR93,AR03", "AR03,RR93", -180, 83.5},
        {"AR03,RR93,AR04,RR94", "AR03,AR04,RR93,RR94", -180, 84},
    };
    for (const auto& c : meet) {
        const VuccReading reading = ReadVuccGrids(c.text);
        ASSERT_TRUE(std::holds_alternative<VuccGrids>(reading)) << c.text;
        const VuccGrids& vucc = std::get<VuccGrids>(reading);
        EXPECT_EQ(vucc.text, c.read);
        EXPECT_DOUBLE_EQ(vucc.centre.longitude, c.longitude) << c.text;
        EXPECT_DOUBLE_EQ(vucc.centre.latitude, c.latitude) << c.text;
    }
    // FN31 and FN42 do touch at a corner, but two grids need a whole side in common. FN52 lies one
    // column too far east to close the block of four. Nothing between two commas is read as a grid
    // of no characters and refused, not passed over.
    const struct {
        std::string text;
        std::string reason;
    } apart[] = {
        {"FN31", "a station on a line or corner has 2 or 4 grids, not 1"},
        {"FN31,FN32,FN41", "a station on a line or corner has 2 or 4 grids, not 3"},
        {"FN31,FN32,FN41,FN42,FN43", "more than 4 grids"},
        {"FN31,FN31", "a grid is given twice"},
        {"FN31,FN42", "the grids do not meet at a line or a corner"},
        {"FN31,FN33", "the grids do not meet at a line or a corner"},
        {"FN31,FN32,FN33,FN34", "the grids do not meet at a line or a corner"},
        {"FN31,FN32,FN41,FN52", "the grids do not meet at a line or a corner"},
        {"FN31,FN3", "\"FN3\" is not a grid of 4 or 6 characters"},
        {"FN31,,FN32", "\"\" is not a grid of 4 or 6 characters"},
        {"FN31,FZ32", "character 2 of \"FZ32\": the field is a letter A-R"},
    };
    for (const auto& c : apart) {
        const VuccReading reading = ReadVuccGrids(c.text);
        ASSERT_TRUE(std::holds_alternative<GridFault>(reading)) << c.text;
        EXPECT_EQ(std::get<GridFault>(reading).reason, c.reason) << c.text;
    }
}

TEST(BandTest, NamesInAnyCaseAndFrequenciesWithinTheEdges) {
    EXPECT_EQ(BandNamed("70CM"), BandNamed("70cm"));
    EXPECT_EQ(BandLabel(*BandNamed("1.25M")), "1.25m");
    // A blank inside the name is not overlooked, unlike the case of its letters.
    EXPECT_FALSE(BandNamed("2 m"));
    // Both edges belong to the band: 144 and 148 MHz are 2m, and 148.001 is in no band.
    EXPECT_EQ(BandLabel(*BandOfFrequency(144)), "2m");
    EXPECT_EQ(BandLabel(*BandOfFrequency(148)), "2m");
    EXPECT_FALSE(BandOfFrequency(148.001));
    EXPECT_FALSE(BandOfFrequency(7500000.1));
    // The number of grids needed falls as the bands get shorter, and 0 is the answer for a band
    // without such a number, such as 10m.
    const std::vector<std::pair<std::string, int>> needs = {
        {"6m", 100},  {"2m", 100},  {"1.25m", 50}, {"70cm", 50}, {"33cm", 25},
        {"23cm", 25}, {"13cm", 10}, {"9cm", 5},    {"submm", 5}, {"10m", 0}};
    for (const auto& [band, need] : needs) {
        EXPECT_EQ(VuccNeed(*BandNamed(band)), need) << band;
    }
    EXPECT_EQ(VuccNeed(SatelliteBand), 100);
    EXPECT_EQ(VuccNeed(UnknownBand), 0);
    // This order puts the satellites after the bands and the unknown band last when rows are
    // listed.
    EXPECT_LT(*BandNamed("submm"), SatelliteBand);
    EXPECT_LT(SatelliteBand, UnknownBand);
}

} // namespace
} // namespace tessera::logbook
