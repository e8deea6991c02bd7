/*
 * Lists of ADIF field values are turned into a Contact, and both the contact and the problems
 * reported on the way are checked. ReadFields stores the values with made-up offsets, calls
 * ReadContact and flattens the problems to text, so that a message can be tied to its field: @10
 * is the second of the list. In these cases a faulty field costs only itself, and the contact
 * still comes back with the rest. The last test goes on from the contact to the bearing and
 * distance that ContactPaths computes from its grids.
 */
#include "logbook/band.hpp"
#include "logbook/contact.hpp"
#include "logbook/contact_path.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tessera::logbook {
namespace {

// The problems are texts such as "@10 VUCC_GRIDS ...", in the order in which ReadContact reported
// them.
struct Read {
    Contact contact;
    std::vector<std::string> problems;
};

// The contact of a record of these fields, each field's specifier at the offset of its place in
// the list (0, 10, 20, ...), and the messages of the problems found.
Read ReadFields(const std::vector<std::pair<Field, std::string>>& values) {
    RecordFields fields;
    std::uint64_t offset = 0;
    for (const auto& [field, text] : values) {
        fields.Set(field, text, offset);
        offset += 10;
    }
    std::vector<LogProblem> problems;
    // The 7 has to come back as the record number of each problem, while the offset reported is
    // the field's own and not the 0 given here. ReadContact fills problems during this call, so
    // they can be copied into read only afterwards.
    Read read{ReadContact(fields, {7, 0}, problems), {}};
    for (const LogProblem& problem : problems) {
        // EXPECT and not ASSERT, which needs a function that returns void.
        EXPECT_EQ(problem.place.record, 7);
        read.problems.push_back("@" + std::to_string(problem.place.offset) + " " + problem.message);
    }
    return read;
}

// The band a contact counts under is not simply its BAND: a satellite contact on 2m gives SAT.
std::string BandOf(const Read& read) {
    return std::string(BandLabel(read.contact.CountedBand()));
}

// BAND, trimmed and read without regard to case, goes before FREQ even where the two disagree: 2m
// with 432.1 MHz stays 2m, and no problem is reported. FREQ is used where BAND is absent or names
// no band, and the message then says whether it helped. With neither field the band is unknown and
// nothing is reported, since a missing field is no fault.
TEST(ContactTest, TheBandComesFromBandThenFrequency) {
    // 50 MHz is already in 6m, while 54.000001 is just past its top and falls in 5m. A comma is
    // not accepted in a number, so 1,296 gives no frequency. What makes a contact a satellite one
    // is PROP_MODE, here in lower case; SAT_NAME alone leaves it on its band.
    const struct {
        std::vector<std::pair<Field, std::string>> fields;
        std::string band;
        std::vector<std::string> problems;
    } cases[] = {
        {{{Field::Band, "2M"}}, "2m", {}},
        {{{Field::Band, " 70cm \r\n"}}, "70cm", {}},
        {{{Field::Band, "2m"}, {Field::Freq, "432.1"}}, "2m", {}},
        {{{Field::Freq, "144.174"}}, "2m", {}},
        {{{Field::Freq, "50"}}, "6m", {}},
        {{{Field::Freq, "54.000001"}}, "5m", {}},
        {{{Field::Band, "40"}, {Field::Freq, "7.074"}},
         "40m",
         {"@0 BAND \"40\" is no ADIF band: FREQ gives the band"}},
        {{{Field::Band, "40"}},
         "unknown band",
         {"@0 BAND \"40\" is no ADIF band: the band is unknown"}},
        {{{Field::Freq, "12.5"}},
         "unknown band",
         {"@0 FREQ \"12.5\" MHz lies in no ADIF band: the band is unknown"}},
        {{{Field::Freq, "1,296"}},
         "unknown band",
         {"@0 FREQ \"1,296\" is not a frequency in MHz: the field is ignored"}},
        {{}, "unknown band", {}},
        {{{Field::Band, "2m"}, {Field::PropMode, "sat"}, {Field::SatName, "AO-91"}}, "SAT", {}},
        {{{Field::Band, "2m"}, {Field::SatName, "AO-91"}}, "2m", {}},
    };
    for (const auto& c : cases) {
        const Read read = ReadFields(c.fields);
        // One row has no fields, and front() may not be called on an empty vector.
        EXPECT_EQ(BandOf(read), c.band) << (c.fields.empty() ? "" : c.fields.front().second);
        EXPECT_EQ(read.problems, c.problems);
    }
}

// The locator is kept at its full length with its letters brought to the usual case, FN31PR to
// FN31pr, but the credit goes to its square alone. A locator of 2 characters names no square and
// credits nothing.
TEST(ContactTest, GridsCreditTheirFirstFourCharacters) {
    // Characters are checked before the length: IN2dp has 5 characters too, but the message names
    // its fourth, whereas FN31p is refused for its length. GRIDSQUARE_EXT is joined on only after
    // 8 characters, and a misplaced one leaves GRIDSQUARE as it was. A good VUCC_GRIDS supplies
    // the credits and a bad one leaves those of GRIDSQUARE; the text is GRIDSQUARE's both times.
    const struct {
        std::vector<std::pair<Field, std::string>> fields;
        std::string text;
        std::vector<std::string> credits;
        std::vector<std::string> problems;
    } cases[] = {
        {{{Field::Gridsquare, "fn31"}}, "FN31", {"FN31"}, {}},
        {{{Field::Gridsquare, "FN31PR"}}, "FN31pr", {"FN31"}, {}},
        {{{Field::Gridsquare, "Jo30Uj45"}}, "JO30uj45", {"JO30"}, {}},
        {{{Field::Gridsquare, "IO83WJ16"}, {Field::GridsquareExt, "xa"}},
         "IO83wj16xa",
         {"IO83"},
         {}},
        {{{Field::Gridsquare, "IO83WJ16XA"}}, "IO83wj16xa", {"IO83"}, {}},
        {{{Field::Gridsquare, "IO83WJ16"}, {Field::GridsquareExt, "XA09"}},
         "IO83wj16xa09",
         {"IO83"},
         {}},
        {{{Field::Gridsquare, "IO"}}, "IO", {}, {}},
        {{{Field::Gridsquare, "IN2dp"}},
         "",
         {},
         {"@0 GRIDSQUARE: character 4 of \"IN2dp\": the square is a digit 0-9; the field is "
          "ignored"}},
        {{{Field::Gridsquare, "FN31p"}},
         "",
         {},
         {"@0 GRIDSQUARE: \"FN31p\" has 5 characters: a grid locator has 2, 4, 6, 8 or 10 (12 "
          "with GRIDSQUARE_EXT); the field is ignored"}},
        {{{Field::Gridsquare, "SS00"}},
         "",
         {},
         {"@0 GRIDSQUARE: character 1 of \"SS00\": the field is a letter A-R; the field is "
          "ignored"}},
        {{{Field::Gridsquare, "FN31pr"}, {Field::GridsquareExt, "ab"}},
         "FN31pr",
         {"FN31"},
         {"@10 GRIDSQUARE_EXT \"ab\" follows a GRIDSQUARE of 6 characters, not 8: the field is "
          "ignored"}},
        {{{Field::Gridsquare, "FN31"}, {Field::VuccGrids, "FN31,FN32"}},
         "FN31",
         {"FN31", "FN32"},
         {}},
        {{{Field::Gridsquare, "FN31"}, {Field::VuccGrids, "FN31,FN33"}},
         "FN31",
         {"FN31"},
         {"@10 VUCC_GRIDS \"FN31,FN33\": the grids do not meet at a line or a corner; the field is "
          "ignored"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields.front().second);
        const Read read = ReadFields(c.fields);
        EXPECT_EQ(read.contact.worked.Text(), c.text);
        std::vector<std::string> credits;
        // The order counts in the comparison as well: FN31 has to come before FN32.
        for (const Grid4 square : read.contact.worked.Credits()) {
            credits.push_back(square.Text());
        }
        EXPECT_EQ(credits, c.credits);
        EXPECT_EQ(read.problems, c.problems);
    }
}

TEST(ContactTest, ConfirmedByQslOrLotwButNotEqsl) {
    const struct {
        Field field;
        std::string value;
        bool confirmed;
    } cases[] = {
        {Field::QslRcvd, "Y", true},      {Field::QslRcvd, "v", true},
        {Field::LotwQslRcvd, "Y", true},  {Field::LotwQslRcvd, "V", true},
        {Field::QslRcvd, "R", false},     {Field::LotwQslRcvd, "I", false},
        {Field::LotwQslRcvd, "N", false}, {Field::Mode, "Y", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadFields({{c.field, c.value}}).contact.confirmed, c.confirmed)
            << FieldName(c.field) << " " << c.value;
    }
}

// A value that cannot be used leaves its member as if the field were absent: no date, an empty
// time, no distance.
TEST(ContactTest, DatesTimesAndDistancesThatAreNotAreIgnored) {
    // 2024 is a leap year and has a 29 February; the same day of 2023, further down, does not
    // exist. The four digits of the time gain a colon, and the blanks around the call are dropped.
    const Read good = ReadFields({{Field::QsoDate, "20240229"},
                                  {Field::TimeOn, "2359"},
                                  {Field::Distance, "3000.5"},
                                  {Field::Call, " W1AW "}});
    EXPECT_EQ(good.contact.date, (LogDate{2024, 2, 29}));
    EXPECT_EQ(good.contact.time, "23:59");
    EXPECT_EQ(good.contact.distance, 3000.5);
    EXPECT_EQ(good.contact.call, "W1AW");
    EXPECT_TRUE(good.problems.empty());
    // In 2460 both parts are too large, as hours end at 23 and minutes at 59. Each of the three
    // faults is reported by itself, so one does not hide the next.
    const Read bad = ReadFields(
        {{Field::QsoDate, "20230229"}, {Field::TimeOn, "2460"}, {Field::Distance, "-3"}});
    EXPECT_FALSE(bad.contact.date);
    EXPECT_EQ(bad.contact.time, "");
    EXPECT_FALSE(bad.contact.distance);
    EXPECT_EQ(bad.problems,
              (std::vector<std::string>{
                  "@0 QSO_DATE \"20230229\" is not a date YYYYMMDD: the field is ignored",
                  "@10 TIME_ON \"2460\" is not a time HHMM or HHMMSS: the field is ignored",
                  "@20 DISTANCE \"-3\" is not a distance in kilometres: the field is ignored"}));
}

TEST(ContactTest, PathsRunBetweenTheMiddlesOfTheSquares) {
    // FN31pr's middle is 72.708 W 41.729 N, IO91wm's 0.125 W 51.521 N: the bearing computed
    // between those two places, as tessera-cli bearing FN31pr IO91wm gives it.
    const Read read = ReadFields({{Field::Gridsquare, "IO91wm"}, {Field::MyGridsquare, "FN31pr"}});
    const auto paths = ContactPaths(read.contact, std::nullopt);
    // The lines below dereference paths, so the test has to stop here if there are none.
    ASSERT_TRUE(paths);
    // Positions are longitude first. For FN31pr, F gives 5 times 20 less 180, or -80; the 3 adds
    // 6; p adds 15 times 5 minutes, or 1.25; half of the last 5 minutes adds 0.041667: together
    // -72.708333.
    EXPECT_EQ(*paths, ComputeBearingPaths({-72.708333333333329, 41.729166666666664},
                                          {-0.125, 51.520833333333336}));
    // The bearing is taken at the contact's own station towards the one worked, from FN31pr to
    // IO91wm, in whole degrees.
    EXPECT_EQ(paths->Short.Bearing, 52);
    EXPECT_EQ(paths->Short.Kilometers, 5402);
    // Without a station of its own, from the one given; a field of 2 characters places none.
    const Read away = ReadFields({{Field::Gridsquare, "IO91wm"}, {Field::MyGridsquare, "FN"}});
    // The position given is the middle of FN31pr once more, so the result has to equal the first
    // paths.
    EXPECT_EQ(ContactPaths(away.contact, Position{-72.708333333333329, 41.729166666666664}), paths);
    // With no usable grid of its own and no position given, the path has no start.
    EXPECT_FALSE(ContactPaths(away.contact, std::nullopt));
}

} // namespace
} // namespace tessera::logbook
