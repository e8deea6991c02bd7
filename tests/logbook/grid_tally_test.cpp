/*
 * Contacts made in memory are added to a GridTally, and its row for a band is checked: number of
 * contacts, grids worked and confirmed, and the farthest contact. Worked makes a contact that
 * counts as it stands, and a test changes only the members it is about before calling Add. Add
 * answers with a variant that says whether the contact was tallied or why it was not, so outcomes
 * and counts can be checked apart. CountOf then looks up the row, after the last Add of a test.
 */
#include "logbook/contact_path.hpp"
#include "logbook/grid_tally.hpp"

#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace tessera::logbook {
namespace {

// The text has to be a good locator: std::get throws when the reading holds a fault.
LogGrid GridAt(const std::string& text) {
    return std::get<LogGrid>(ReadLogGrid(text));
}

// A contact on 2 m from FN31pr in 2023, not confirmed, with the grid worked.
Contact Worked(const std::string& grid, const std::string& band = "2m") {
    Contact contact;
    // The call carries the grid, as in KX1EM73, so a test can tell which contact a row has kept.
    contact.call = "KX1" + grid;
    contact.date = LogDate{2023, 6, 11};
    // A name that is no band would leave this empty, and the contact would land in the row for the
    // unknown band.
    contact.band = BandNamed(band);
    contact.worked.grid = GridAt(grid);
    contact.own.grid = GridAt("FN31pr");
    return contact;
}

std::vector<std::string> Texts(const GridSet& grids) {
    std::vector<std::string> texts;
    for (const Grid4 grid : grids.Sorted()) {
        texts.push_back(grid.Text());
    }
    return texts;
}

// Null when the tally has no row for the band. The pointer is one that the tally hands out, and
// the caller does not own it.
const BandCount* CountOf(const GridTally& tally, CountBand band) {
    for (const BandCount* count : tally.Bands()) {
        if (count->band == band) {
            return count;
        }
    }
    return nullptr;
}

// Grids are kept as sets: the second FN20 on 2m adds a contact but no grid, and being unconfirmed
// it does not undo the first. The 4 contacts on 2m give the corner's 4 grids, FN20 and FM29, so 6
// worked; without FM29, 5 are confirmed.
TEST(GridTallyTest, EachBandCountsItsGridsWorkedAndConfirmed) {
    GridTally tally;
    Contact corner = Worked("FN42");
    // One contact credits all four grids, and FN42, which is also its own grid, just once.
    corner.worked.vucc = std::get<VuccGrids>(ReadVuccGrids("FN31,FN32,FN41,FN42"));
    corner.confirmed = true;
    Contact lotw = Worked("FN20");
    lotw.confirmed = true;
    Contact satellite = Worked("EM95");
    // The band stays 2m; this flag alone moves the contact to the satellites' row.
    satellite.satellite = true;
    for (const Contact& contact :
         {corner, lotw, satellite, Worked("FN20"), Worked("FN20", "70cm"), Worked("FM29")}) {
        EXPECT_TRUE(std::holds_alternative<Tallied>(tally.Add(contact)));
    }
    const BandCount* twoMetres = CountOf(tally, *BandNamed("2m"));
    ASSERT_NE(twoMetres, nullptr);
    EXPECT_EQ(twoMetres->contacts, 4);
    EXPECT_EQ(Texts(twoMetres->worked),
              (std::vector<std::string>{"FM29", "FN20", "FN31", "FN32", "FN41", "FN42"}));
    EXPECT_EQ(Texts(twoMetres->confirmed),
              (std::vector<std::string>{"FN20", "FN31", "FN32", "FN41", "FN42"}));
    // The satellite contact on 2 m counts under the satellites only.
    const BandCount* satellites = CountOf(tally, SatelliteBand);
    ASSERT_NE(satellites, nullptr);
    EXPECT_EQ(Texts(satellites->worked), std::vector<std::string>{"EM95"});
    EXPECT_EQ(Texts(CountOf(tally, *BandNamed("70cm"))->worked), std::vector<std::string>{"FN20"});
    // Bands in band order, the satellites after them.
    std::vector<std::string> order;
    for (const BandCount* count : tally.Bands()) {
        order.emplace_back(BandLabel(count->band));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"2m", "70cm", "SAT"}));
}

TEST(GridTallyTest, TheFarthestContactOfABand) {
    GridTally tally;
    Contact told = Worked("FN20");
    // With no grid worked there is nothing to compute a distance from, so the 2999.5 set next is
    // used; rounded up to 3000, it beats the 1412 km computed for EM73.
    told.worked = {};
    told.distance = 2999.5;
    for (const Contact& contact : {Worked("FN42"), Worked("EM73"), Worked("EM73"), told}) {
        tally.Add(contact);
    }
    const BandCount* count = CountOf(tally, *BandNamed("2m"));
    ASSERT_TRUE(count->farthest);
    // The record's own DISTANCE, where no grid tells it, rounded to the nearest kilometre.
    EXPECT_EQ(count->farthest->kilometers, 3000);
    EXPECT_EQ(count->farthest->grid, "");
    GridTally ties;
    ties.Add(Worked("EM73"));
    // Both contacts are 1412 km away, and in a tie the one added first stays the farthest, so
    // KX2AGN must not replace KX1EM73.
    Contact again = Worked("EM73");
    again.call = "KX2AGN";
    ties.Add(again);
    EXPECT_EQ(CountOf(ties, *BandNamed("2m"))->farthest->call, "KX1EM73");
    EXPECT_EQ(CountOf(ties, *BandNamed("2m"))->farthest->kilometers, 1412);
}

// The first day itself counts: 1 January 1983 is tallied and the day before is not. A contact
// without a date has an outcome of its own. Neither of the two refused leaves its grid in the row.
TEST(GridTallyTest, OnlyContactsFromTheAwardsStartCount) {
    GridTally tally;
    Contact before = Worked("FN42");
    before.date = LogDate{1982, 12, 31};
    Contact first = Worked("FN43");
    first.date = LogDate{1983, 1, 1};
    Contact undated = Worked("FN44");
    undated.date.reset();
    EXPECT_TRUE(std::holds_alternative<BeforeAwardStart>(tally.Add(before)));
    EXPECT_TRUE(std::holds_alternative<Tallied>(tally.Add(first)));
    EXPECT_TRUE(std::holds_alternative<NoDate>(tally.Add(undated)));
    EXPECT_EQ(Texts(CountOf(tally, *BandNamed("2m"))->worked), std::vector<std::string>{"FN43"});
}

// The contact is still answered with Tallied and gets a row under UnknownBand, but it earns no
// grid and no farthest, although both its stations have grids to measure between.
TEST(GridTallyTest, ContactsOfNoBandCountNowhere) {
    GridTally tally;
    Contact contact = Worked("FN42");
    contact.band.reset();
    EXPECT_TRUE(std::holds_alternative<Tallied>(tally.Add(contact)));
    const BandCount* none = CountOf(tally, UnknownBand);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->contacts, 1);
    EXPECT_EQ(none->worked.size(), 0U);
    EXPECT_FALSE(none->farthest);
}

TEST(GridTallyTest, TheHomeCircleHasItsEdgeAt200Kilometres) {
    // Stations due north of home, at the last whole kilometre inside the circle and the first
    // outside, as the bearing computation counts them.
    const Position home{-72.7, 41.7};
    const auto from = [&](double degreesNorth) {
        Contact contact = Worked("FN42");
        // F and 3 make column 5 times 10 plus 3, or 53; N and 1 make row 13 times 10 plus 1, or
        // 131. The position is set directly and not derived from the text, and it is what Where
        // returns.
        contact.own.grid =
            LogGrid{"FN", Grid4::At(53, 131), {home.longitude, home.latitude + degreesNorth}};
        return contact;
    };
    const Contact inside = from(1.80);
    const Contact outside = from(1.82);
    // Checked first, so that a change in the distance computation shows here and not as a wrong
    // circle. A distance of 200 km still counts as inside.
    ASSERT_EQ(KilometersBetween(home, *inside.own.Where()), 200);
    ASSERT_EQ(KilometersBetween(home, *outside.own.Where()), 202);
    GridTally tally(home);
    EXPECT_TRUE(std::holds_alternative<Tallied>(tally.Add(inside)));
    const TallyOutcome away = tally.Add(outside);
    ASSERT_TRUE(std::holds_alternative<OutsideHomeCircle>(away));
    EXPECT_EQ(std::get<OutsideHomeCircle>(away).kilometers, 202);
    // A record without a station of its own was made from home.
    Contact unplaced = Worked("FN42");
    unplaced.own = {};
    EXPECT_TRUE(std::holds_alternative<Tallied>(tally.Add(unplaced)));
    // These are inside and unplaced; the contact from 202 km away was not added to the row.
    EXPECT_EQ(CountOf(tally, *BandNamed("2m"))->contacts, 2);
}

} // namespace
} // namespace tessera::logbook
