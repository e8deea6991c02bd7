/*
 * Pins down how typed coordinates, in degrees and minutes or in degrees, minutes and seconds, are
 * judged and turned into a signed longitude and latitude. The tests first put single texts to
 * CheckEntry, one box at a time, then pass whole entries to ValidateGpsEntry and ValidateMapEntry.
 * Those two return a variant holding a position, the missing degrees or one failing box, and the
 * tables compare that variant as a whole. The printers stand in the outer namespace because
 * googletest finds them by argument-dependent lookup, which would miss them in the unnamed one.
 */
#include "locator/coordinate_entry.hpp"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace tessera {

// Readable failure messages for the entry results.
void PrintTo(const Passed& p, std::ostream* os) {
    *os << "Passed{" << p.position.longitude << ", " << p.position.latitude << "}";
}
// The box printed is the one that comes first when both degree boxes are empty, which the suffix
// tells apart from a single gap.
void PrintTo(const MissingDegrees& m, std::ostream* os) {
    *os << "MissingDegrees{box " << m.box << (m.bothEmpty ? ", both" : "") << "}";
}
// The code is cast to its number because a scoped enumeration has no stream output of its own.
void PrintTo(const EntryError& e, std::ostream* os) {
    *os << "EntryError{" << static_cast<int>(e.code) << ", box " << e.box << "}";
}

namespace {

// Ok is needed beside the enumerator's own name, as a bare Passed in this namespace means the
// result type with the position.
constexpr auto Ok = EntryErrorCode::Passed;
constexpr auto Illegal = EntryErrorCode::IllegalCharacter;
constexpr auto Range = EntryErrorCode::OutOfRange;

// Kept by hand, so a box kind added to the enumeration is tested against the foreign characters
// only once it is listed here too.
const std::vector<EntryBox> AllBoxes{EntryBox::GpsLongDegrees, EntryBox::GpsLongMinutes,
                                     EntryBox::GpsLatDegrees,  EntryBox::GpsLatMinutes,
                                     EntryBox::MapLongDegrees, EntryBox::MapLongMinutes,
                                     EntryBox::MapLongSeconds, EntryBox::MapLatDegrees,
                                     EntryBox::MapLatMinutes,  EntryBox::MapLatSeconds};

struct LimitCase {
    EntryBox kind;
    int limit;
};

// Limits are inclusive: 60 minutes or 60 seconds pass, not just 59, and the entries that sum to
// the grid's edge below depend on that. The step past the limit is a whole one (181, 91, 61)
// because most boxes refuse a decimal point and would report a wrong character instead of the
// range.
TEST(CheckEntryTest, EachBoxTakesItsLimitAndRefusesOneMore) {
    const LimitCase cases[] = {
        {EntryBox::GpsLongDegrees, 180}, {EntryBox::GpsLongMinutes, 60},
        {EntryBox::GpsLatDegrees, 90},   {EntryBox::GpsLatMinutes, 60},
        {EntryBox::MapLongDegrees, 180}, {EntryBox::MapLongMinutes, 60},
        {EntryBox::MapLongSeconds, 60},  {EntryBox::MapLatDegrees, 90},
        {EntryBox::MapLatMinutes, 60},   {EntryBox::MapLatSeconds, 60},
    };
    for (const auto& c : cases) {
        // The assertions below don't name the box, so the trace adds its number to a failure.
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(CheckEntry(std::to_string(c.limit), c.kind), Ok);
        EXPECT_EQ(CheckEntry("0", c.kind), Ok);
        EXPECT_EQ(CheckEntry(std::to_string(c.limit + 1), c.kind), Range);
    }
}

TEST(CheckEntryTest, EmptyPassesAndForeignCharactersFailEveryBox) {
    // Blanks are characters like any other; so is every byte of a non-ASCII letter.
    const std::string foreign[] = {
        " ", "1 ", " 1", "-1", "+1", "1,5", "a", "E", "1e1", "\xC3\xA9", std::string("1\0", 2)};
    for (const EntryBox kind : AllBoxes) {
        SCOPED_TRACE(static_cast<int>(kind));
        // An empty text is no error at this level; empty degrees are reported only when a whole
        // entry is validated.
        EXPECT_EQ(CheckEntry("", kind), Ok);
        for (const auto& text : foreign) {
            EXPECT_EQ(CheckEntry(text, kind), Illegal) << '"' << text << '"';
        }
    }
}

struct CheckCase {
    EntryBox kind;
    std::string text;
    EntryErrorCode code;
};

// Where points are allowed, their number is not limited, and the range is judged on the leading
// number: "60.0.1" counts as 60.0 and passes, while "61.5." counts as 61.5 and is too large.
TEST(CheckEntryTest, OnlyGpsMinutesTakeDecimalPoints) {
    const CheckCase cases[] = {
        {EntryBox::GpsLongDegrees, ".", Illegal},
        {EntryBox::GpsLatDegrees, "45.", Illegal},
        {EntryBox::MapLongDegrees, "1.5", Illegal},
        {EntryBox::MapLongMinutes, ".", Illegal},
        {EntryBox::MapLatSeconds, "5.", Illegal},
        {EntryBox::GpsLongMinutes, ".", Ok},
        {EntryBox::GpsLatMinutes, "..", Ok},
        {EntryBox::GpsLatMinutes, "1.2.3", Ok},
        {EntryBox::GpsLongMinutes, "60.", Ok},
        {EntryBox::GpsLongMinutes, "60.0001", Range},
        {EntryBox::GpsLatMinutes, "60.0.1", Ok},
        {EntryBox::GpsLatMinutes, "61.5.", Range},
        {EntryBox::GpsLongMinutes, "059.999", Ok},
        {EntryBox::GpsLongDegrees, "007", Ok},
        // Far too many digits for a 32-bit float are still far too large.
        {EntryBox::GpsLatMinutes, std::string(45, '9'), Range},
        {EntryBox::MapLatDegrees, std::string(45, '9'), Range},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckEntry(c.text, c.kind), c.code)
            << static_cast<int>(c.kind) << " \"" << c.text << '"';
    }
}

// The GPS minutes go through a 32-bit float, which the expected digits show: 44.5833 becomes
// 44.58330154..., and a sixtieth of that gives 112.74305502... rather than 112.743055. The flags
// after the position tell which boxes were empty, in the order longitude minutes, longitude
// seconds, latitude minutes, latitude seconds; a GPS entry has no seconds boxes, so its second and
// fourth are true.
TEST(ValidateEntryTest, WorkedExamplesGiveTheExactPosition) {
    EXPECT_EQ(ValidateGpsEntry({"112", "44.5833", "33", "58", true, true}),
              EntryCheckResult(
                  Passed{{-112.7430550257365, 33.96666666666667}, false, true, false, true}));
    EXPECT_EQ(ValidateMapEntry({"112", "44", "35", "33", "58", "0", true, true}),
              EntryCheckResult(
                  Passed{{-112.74305555555556, 33.96666666666667}, false, false, false, false}));
    // The hemisphere applies also to 0 degrees.
    EXPECT_EQ(ValidateGpsEntry({"0", "30", "0", "30", true, false}),
              EntryCheckResult(Passed{{-0.5, -0.5}, false, true, false, true}));
}

// Empty means no characters at all: "." and "00" also count as 0, yet their flags stay false.
TEST(ValidateEntryTest, EmptyOptionalBoxesCountAsZeroButAreReportedEmpty) {
    EXPECT_EQ(ValidateGpsEntry({"7", "", "8", ".", false, true}),
              EntryCheckResult(Passed{{7, 8}, true, true, false, true}));
    EXPECT_EQ(ValidateMapEntry({"7", "0", "", "8", "", "00", false, true}),
              EntryCheckResult(Passed{{7, 8}, false, true, true, false}));
}

struct SameNumberCase {
    std::string text;
    std::string same;
};

// Each text is compared with a plainer spelling of the same number instead of a computed position,
// so float rounding can't disturb the result.
TEST(ValidateEntryTest, ABoxReadsTheLongestLeadingDecimalNumber) {
    const SameNumberCase minutes[] = {
        {"1.2.3", "1.2"}, {"12.", "12"}, {".5", "0.5"}, {".", "0"}, {"..", "0"}, {"05.50", "5.5"},
    };
    for (const auto& c : minutes) {
        const auto read = ValidateGpsEntry({"10", c.text, "10", c.text, false, true});
        const auto same = ValidateGpsEntry({"10", c.same, "10", c.same, false, true});
        // Without this, two entries refused with the same error could not be told from two that
        // read alike, and std::get would throw.
        ASSERT_TRUE(std::holds_alternative<Passed>(read)) << c.text;
        EXPECT_EQ(std::get<Passed>(read), std::get<Passed>(same)) << c.text;
    }
    EXPECT_EQ(ValidateMapEntry({"007", "007", "007", "007", "007", "007", false, true}),
              ValidateMapEntry({"7", "7", "7", "7", "7", "7", false, true}));
}

struct GpsCase {
    GpsEntry entry;
    EntryCheckResult expected;
};

// Empty degrees in either coordinate come before any other error, so "181" with no latitude
// degrees reports box 3. Then the boxes are judged from 1 to 4, and the sums only after all have
// passed: 180 degrees 1 minute reports box 4 if that holds "x". When both coordinates run over the
// edge, the longitude is reported.
TEST(ValidateEntryTest, GpsChecksRunInOrderAndStopAtTheFirstFailure) {
    const GpsCase cases[] = {
        {{"", "", "", ""}, MissingDegrees{1, true}},
        {{"", "x", "", "x"}, MissingDegrees{1, true}},
        {{"", "x", "33", "x"}, MissingDegrees{1, false}},
        {{"181", "x", "", "x"}, MissingDegrees{3, false}},
        {{" ", "", "", ""}, MissingDegrees{3, false}},
        {{"", "", " ", ""}, MissingDegrees{1, false}},
        {{"x", "x", "91", "x"}, EntryError{Illegal, 1}},
        {{"181", "x", "91", "x"}, EntryError{Range, 1}},
        {{"112", "4,5", "x", "x"}, EntryError{Illegal, 2}},
        {{"112", "60.5", "91", "x"}, EntryError{Range, 2}},
        {{"112", "44", "9.", "x"}, EntryError{Illegal, 3}},
        {{"112", "44", "91", "x"}, EntryError{Range, 3}},
        {{"112", "44", "33", "58 "}, EntryError{Illegal, 4}},
        {{"112", "44", "33", "60.0001"}, EntryError{Range, 4}},
        // Past the grid's edge, once every box has passed: the minute box pushed it over.
        {{"180", "31", "0", ""}, EntryError{Range, 2}},
        {{"180", ".0001", "0", ""}, EntryError{Range, 2}},
        {{"0", "", "90", "0.5"}, EntryError{Range, 4}},
        {{"180", "1", "90", "1"}, EntryError{Range, 2}},
        {{"180", "1", "90", "x"}, EntryError{Illegal, 4}},
    };
    for (const auto& c : cases) {
        const GpsEntry& e = c.entry;
        EXPECT_EQ(ValidateGpsEntry(e), c.expected)
            << '"' << e.longDegrees << "\" \"" << e.longMinutes << "\" \"" << e.latDegrees
            << "\" \"" << e.latMinutes << '"';
    }
}

struct MapCase {
    MapEntry entry;
    EntryCheckResult expected;
};

// Boxes count from 1 to 6, with degrees in 1 and 4. For a sum past the edge, the blame falls on
// the last box above 0: 180 31 0 names the minutes, box 2, but 179 60 1 names the seconds, box 3,
// since 179 and 60 minutes make exactly 180.
TEST(ValidateEntryTest, MapChecksRunInOrderAndStopAtTheFirstFailure) {
    const MapCase cases[] = {
        {{"", "", "", "", "", ""}, MissingDegrees{1, true}},
        {{"", "61", "x", "45", "", ""}, MissingDegrees{1, false}},
        {{"1", "x", "x", "", "x", "x"}, MissingDegrees{4, false}},
        {{"181", "x", "", "91", "", ""}, EntryError{Range, 1}},
        {{"1", "2.", "x", "1", "", ""}, EntryError{Illegal, 2}},
        {{"1", "61", "x", "1", "", ""}, EntryError{Range, 2}},
        {{"1", "", "x", "91", "", ""}, EntryError{Illegal, 3}},
        {{"1", "", "61", "91", "", ""}, EntryError{Range, 3}},
        {{"1", "", "", "9 ", "", ""}, EntryError{Illegal, 4}},
        {{"1", "", "", "91", "x", ""}, EntryError{Range, 4}},
        {{"1", "", "", "1", "-1", ""}, EntryError{Illegal, 5}},
        {{"1", "", "", "1", "61", "x"}, EntryError{Range, 5}},
        {{"1", "", "", "1", "", "x"}, EntryError{Illegal, 6}},
        {{"1", "", "", "1", "", "61"}, EntryError{Range, 6}},
        // Past the grid's edge: the last box of the coordinate holding more than 0 pushed it over.
        {{"180", "31", "", "0", "", ""}, EntryError{Range, 2}},
        {{"180", "31", "0", "0", "", ""}, EntryError{Range, 2}},
        {{"180", "", "1", "0", "", ""}, EntryError{Range, 3}},
        {{"180", "60", "60", "0", "", ""}, EntryError{Range, 3}},
        {{"179", "60", "1", "0", "", ""}, EntryError{Range, 3}},
        {{"0", "", "", "89", "60", "1"}, EntryError{Range, 6}},
        {{"0", "", "", "90", "1", "0"}, EntryError{Range, 5}},
        {{"180", "1", "", "90", "1", ""}, EntryError{Range, 2}},
        {{"180", "1", "", "90", "", "x"}, EntryError{Illegal, 6}},
    };
    for (const auto& c : cases) {
        const MapEntry& e = c.entry;
        EXPECT_EQ(ValidateMapEntry(e), c.expected)
            << '"' << e.longDegrees << "\" \"" << e.longMinutes << "\" \"" << e.longSeconds
            << "\" \"" << e.latDegrees << "\" \"" << e.latMinutes << "\" \"" << e.latSeconds << '"';
    }
}

// The sums must come out at exactly 180 and 90. For 179 59 60 the parts are 59/60 and 60/3600,
// neither exact in binary, and a total even slightly above 180 would be refused as out of range.
TEST(ValidateEntryTest, EntriesThatSumExactlyToTheEdgeStayOnTheGrid) {
    const Position northEastCorner{180, 90};
    const GpsEntry gps[] = {{"180", "", "90", "", false, true},
                            {"180", "0.000", "90", "0", false, true},
                            {"179", "60", "89", "60.", false, true}};
    for (const auto& e : gps) {
        const auto result = ValidateGpsEntry(e);
        ASSERT_TRUE(std::holds_alternative<Passed>(result))
            << e.longDegrees << ' ' << e.longMinutes;
        EXPECT_EQ(std::get<Passed>(result).position, northEastCorner);
    }
    const MapEntry map[] = {{"180", "0", "0", "90", "0", "0", false, true},
                            {"179", "60", "0", "89", "60", "", false, true},
                            {"179", "59", "60", "89", "59", "60", false, true}};
    for (const auto& e : map) {
        const auto result = ValidateMapEntry(e);
        ASSERT_TRUE(std::holds_alternative<Passed>(result))
            << e.longDegrees << ' ' << e.longMinutes;
        EXPECT_EQ(std::get<Passed>(result).position, northEastCorner);
    }
    // The hemispheres only change the signs, so the opposite corner is reached by the same digits.
    const auto southWest = ValidateMapEntry({"179", "59", "60", "89", "59", "60", true, false});
    EXPECT_EQ(std::get<Passed>(southWest).position, (Position{-180, -90}));
}

} // namespace
} // namespace tessera
