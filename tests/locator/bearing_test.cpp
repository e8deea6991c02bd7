#include "locator/bearing.hpp"

#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace tessera {
namespace {

constexpr bool N = true;
constexpr bool S = false;
constexpr bool W = true;
constexpr bool E = false;

// Two stations as typed, and the three result texts the screen shows for them.
struct StationCase {
    std::string localLatitude;
    bool localNorth;
    std::string localLongitude;
    bool localWest;
    std::string distantLatitude;
    bool distantNorth;
    std::string distantLongitude;
    bool distantWest;
    std::string bearing;
    std::string kilometers;
    std::string miles;
    bool sameStation = false;
};

std::string Describe(const StationCase& c) {
    return c.localLatitude + (c.localNorth ? "N " : "S ") + c.localLongitude +
           (c.localWest ? "W -> " : "E -> ") + c.distantLatitude + (c.distantNorth ? "N " : "S ") +
           c.distantLongitude + (c.distantWest ? "W" : "E");
}

// Runs the screen's calling order on each case: validate, compute, then the three texts.
void ExpectResults(const std::vector<StationCase>& cases) {
    for (const auto& c : cases) {
        const BearingEntry entry{c.localLatitude,    c.localLongitude, c.distantLatitude,
                                 c.distantLongitude, c.localNorth,     c.localWest,
                                 c.distantNorth,     c.distantWest};
        const BearingCheckResult checked = ValidateBearingEntry(entry);
        const auto* passed = std::get_if<bearing::Passed>(&checked);
        ASSERT_NE(passed, nullptr) << Describe(c);
        const BearingResult result =
            ComputeBearing(passed->Numbers, entry.LocalNorth, entry.LocalWest, entry.DistantNorth,
                           entry.DistantWest);
        EXPECT_EQ(ResultText(result.Bearing), c.bearing) << Describe(c);
        EXPECT_EQ(ResultText(result.Kilometers), c.kilometers) << Describe(c);
        EXPECT_EQ(ResultText(result.Miles), c.miles) << Describe(c);
        EXPECT_EQ(result.SameStation, c.sameStation) << Describe(c);
    }
}

TEST(BearingTest, WorkedExamples) {
    ExpectResults({
        {"33.5", N, "112.0", W, "51.5", N, "0.1", W, " 36", " 8455", " 5253"},
        {"40", N, "100", W, "40", N, "90", W, " 87", " 849", " 527"},
        // Due south a few thousand kilometres: the course cosine falls below the due-south limit.
        {"40", N, "100", W, "10", N, "100", W, " 180", " 3328", " 2067"},
        // One degree due south still goes through the arc cosine and also shows 180.
        {"40", N, "100", W, "39", N, "100", W, " 180", " 111", " 68"},
        // Due north on the same meridian lies a hair west of north through the offset.
        {"40", N, "100", W, "60", N, "100", W, " 360", " 2219", " 1378"},
        {"35", N, "139", E, "33.5", N, "112", W, " 52", " 9385", " 5831"},
        {"33.9", S, "151.2", E, "40.7", N, "74", W, " 66", " 15955", " 9913"},
        // An antipode as typed: the offset keeps the central angle just short of Pi.
        {"10", N, "20", W, "10", S, "160", E, " 90", " 19970", " 12408"},
        {"40", N, "100", W, "40", N, "100", W, " 0", " 0", " 0", true},
    });
}

TEST(BearingTest, CloseStationsShowTheLongitudeOffset) {
    ExpectResults({
        {"40", N, "100", W, "40.01", N, "100", W, " 336", " 1", " 0"},
        {"40", N, "100", W, "40.1", N, "100", W, " 357", " 11", " 6"},
        {"40", N, "100", W, "39.9", N, "100", W, " 183", " 11", " 6"},
        {"40", N, "100", W, "40", N, "100.01", W, " 270", " 1", " 0"},
        {"40", N, "100", W, "40", N, "99.99", W, " 90", " 0", " 0"},
    });
}

// Results a half away from the next whole number: the arc cosines in their arctangent form, the
// short Pi and numbers read as 64-bit floats each decide some of these.
TEST(BearingTest, RoundingBoundariesFollowTheCourseArithmetic) {
    ExpectResults({
        {"58", S, "135.3", E, "83.4", N, "138", E, " 1", " 15689", " 9748"},
        {"14.3", N, "90", W, "19", N, "142.8", E, " 301", " 13121", " 8152"},
        {"38", N, "142", W, "85.5", S, "132.4", W, " 179", " 13708", " 8517"},
        {"30", S, "157.3", W, "25.5", S, "12", E, " 168", " 13708", " 8517"},
        {"40.0", N, "163.7", W, "26.1", S, "167.5", E, " 207", " 7914", " 4917"},
        {"19.4", S, "20.7", E, "83.7", N, "16.4", E, " 360", " 11441", " 7109"},
    });
}

TEST(BearingTest, SamePlaceTakesTheHemispheresIntoAccount) {
    ExpectResults({
        // The same numbers in opposite hemispheres are two places, 80 degrees apart.
        {"40", N, "100", W, "40", S, "100", W, " 180", " 8876", " 5515"},
        {"40", N, "100", W, "40", N, "100", E, " 345", " 10867", " 6752"},
        // The equator, the prime meridian and the 180 degree meridian carry no hemisphere.
        {"0", N, "100", W, "0", S, "100", W, " 0", " 0", " 0", true},
        {"40", N, "0", W, "40", N, "0", E, " 0", " 0", " 0", true},
        {"40", N, "180", W, "40", N, "180", E, " 0", " 0", " 0", true},
        {"0", N, "0", W, "0", S, ".", E, " 0", " 0", " 0", true},
        // At a pole every longitude meets.
        {"90", N, "10", W, "90", N, "20", E, " 0", " 0", " 0", true},
        {"90", S, "10", W, "90", S, "170", E, " 0", " 0", " 0", true},
        // Different typed numbers of the same value are the same place.
        {"40.0", N, "  100", W, "40", N, "100.", W, " 0", " 0", " 0", true},
    });
}

TEST(BearingTest, DegenerateGeometryGivesDefinedResults) {
    ExpectResults({
        // Both on the equator the course cosine is exactly 0 (-0 with a South choice): a quarter
        // circle, so east is 90 and west 270.
        {"0", N, "10", W, "0", S, "20", W, " 270", " 1110", " 689"},
        {"0", N, "10", W, "0", N, "5", W, " 90", " 554", " 344"},
        {"0", N, "10", W, "0", S, "20", E, " 90", " 3328", " 2067"},
        // The central angle's cosine is exactly 0: a quarter circle, not a half.
        {"69.12625", N, "0.00128", W, "16.52077", S, "38.93529", W, " 217", " 9985", " 6204"},
        {"44.04914", N, "29.48886", W, "41.98382", S, "0.00100", W, " 159", " 9985", " 6204"},
        // 0.005729 degrees east cancels the offset: the central angle's cosine comes out exactly
        // 1, and at 0.6 degrees a hair above 1. No distance, no course: north, as for one place.
        {"0.1", N, "1", W, "0.1", N, "0.994271", W, " 0", " 0", " 0"},
        {"0.6", N, "1", W, "0.6", N, "0.994271", W, " 0", " 0", " 0"},
        // On the way to the North Pole the course cosine rounds to 1 or past it: due north.
        {"45", N, "100", W, "90", N, "100", W, " 0", " 4993", " 3102"},
        {"89.8", N, "24.843", W, "90", N, "24.843", W, " 0", " 22", " 13"},
    });
}

TEST(BearingTest, FromAPoleTheCourseIgnoresTheTypedLongitude) {
    ExpectResults({
        {"90", N, "10", W, "40", N, "20", E, " 180", " 5547", " 3446"},
        {"90", N, "0", W, "40", N, "100", W, " 180", " 5547", " 3446"},
        {"90", N, "10", W, "90", S, "20", W, " 180", " 19970", " 12408"},
        {"90", S, "10", W, "40", N, "20", E, " 0", " 14423", " 8962"},
        {"90", S, "135", E, "40", N, "20", E, " 0", " 14423", " 8962"},
        // To a pole the course is computed.
        {"40", N, "20", E, "90", S, "20", E, " 180", " 14423", " 8962"},
    });
}

struct CheckCase {
    std::string text;
    BearingBox box;
    EntryErrorCode code;
};

TEST(BearingTest, CheckEntryAllowsDigitsAndPointsWithinTheBoxRange) {
    using enum BearingBox;
    const CheckCase cases[] = {
        {"90", LocalLatitude, EntryErrorCode::Passed},
        {"90", DistantLatitude, EntryErrorCode::Passed},
        {"90.00001", LocalLatitude, EntryErrorCode::OutOfRange},
        {"90.00001", DistantLatitude, EntryErrorCode::OutOfRange},
        {"180", LocalLongitude, EntryErrorCode::Passed},
        {"180", DistantLongitude, EntryErrorCode::Passed},
        {"180", LocalLatitude, EntryErrorCode::OutOfRange},
        {"180.0001", LocalLongitude, EntryErrorCode::OutOfRange},
        {"180.0001", DistantLongitude, EntryErrorCode::OutOfRange},
        {"  45", LocalLatitude, EntryErrorCode::Passed},
        {"   ", DistantLongitude, EntryErrorCode::Passed},
        {"1.2.3", LocalLatitude, EntryErrorCode::Passed},
        {".", LocalLatitude, EntryErrorCode::Passed},
        // The range is judged on the number that leads the text.
        {"89.9.99", LocalLatitude, EntryErrorCode::Passed},
        {"45 ", LocalLatitude, EntryErrorCode::IllegalCharacter},
        {"4 5", LocalLongitude, EntryErrorCode::IllegalCharacter},
        {"-45", DistantLatitude, EntryErrorCode::IllegalCharacter},
        {"4,5", DistantLongitude, EntryErrorCode::IllegalCharacter},
        {"45N", LocalLatitude, EntryErrorCode::IllegalCharacter},
        {"\t45", LocalLatitude, EntryErrorCode::IllegalCharacter},
        // A wrong character is reported before an out-of-range value.
        {"200x", LocalLongitude, EntryErrorCode::IllegalCharacter},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bearing::CheckEntry(c.text, c.box), c.code)
            << '"' << c.text << "\" in box " << static_cast<int>(c.box);
    }
}

struct ValidateCase {
    BearingEntry entry;
    BearingCheckResult expected;
};

TEST(BearingTest, ValidateFindsMissingBoxesThenTheFirstFailingBox) {
    using enum BearingBox;
    using bearing::EntryError;
    using bearing::MissingEntry;
    const ValidateCase cases[] = {
        {{"", "", "", ""}, MissingEntry{LocalLatitude, true}},
        // The first empty box takes the focus, whatever the others hold.
        {{"", "x", "", ""}, MissingEntry{LocalLatitude, false}},
        {{"40", "", "", "100"}, MissingEntry{LocalLongitude, false}},
        {{"40", "100", "", "100"}, MissingEntry{DistantLatitude, false}},
        {{"40", "100", "40", ""}, MissingEntry{DistantLongitude, false}},
        {{"x", "100", "40", ""}, MissingEntry{DistantLongitude, false}},
        // Only the first failing box in box order is reported.
        {{"40", "1x", "95", "-1"}, EntryError{EntryErrorCode::IllegalCharacter, LocalLongitude}},
        {{"40", "100", "95", "-1"}, EntryError{EntryErrorCode::OutOfRange, DistantLatitude}},
        {{"40", "100", "40", "181"}, EntryError{EntryErrorCode::OutOfRange, DistantLongitude}},
        {{"91", "100", "40", "100 "}, EntryError{EntryErrorCode::OutOfRange, LocalLatitude}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValidateBearingEntry(c.entry), c.expected)
            << c.entry.LocalLatitude << '|' << c.entry.LocalLongitude << '|'
            << c.entry.DistantLatitude << '|' << c.entry.DistantLongitude;
    }
}

TEST(BearingTest, PassedNumbersAreReadAfterLeadingBlanksAsDoubles) {
    const BearingEntry entry{"  45", "1.2.3", ".", "    ", N, W, N, W};
    EXPECT_EQ(ValidateBearingEntry(entry), BearingCheckResult(bearing::Passed{{45, 1.2, 0, 0}}));
    // Not through a 32-bit float, whose nearest value to 44.5833 is 44.58330154...
    const BearingEntry precise{"44.5833", "112.0740", "0.1", "0.994271", S, E, N, W};
    EXPECT_EQ(ValidateBearingEntry(precise),
              BearingCheckResult(bearing::Passed{{44.5833, 112.074, 0.1, 0.994271}}));
}

} // namespace
} // namespace tessera
