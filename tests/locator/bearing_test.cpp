#include "locator/bearing.hpp"
#include "locator/number_text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>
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
        const BearingResult result = ComputeBearing(passed->Local, passed->Distant);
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

// The check as it was before a box's text was read only once: the 32-bit reading decided the
// range, and a second, 64-bit reading gave the number.
bearing::BoxReading ReadTwice(std::string_view text, BearingBox box) {
    const std::string_view rest = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    if (rest.find_first_not_of("0123456789.") != std::string_view::npos) {
        return {EntryErrorCode::IllegalCharacter, 0};
    }
    const std::string_view number = LeadingDecimalNumber(rest);
    float value32 = 0;
    double value64 = 0;
    std::from_chars(number.data(), number.data() + number.size(), value32);
    std::from_chars(number.data(), number.data() + number.size(), value64);
    const bool latitude = box == BearingBox::LocalLatitude || box == BearingBox::DistantLatitude;
    if (value32 > (latitude ? 90.0f : 180.0f)) {
        return {EntryErrorCode::OutOfRange, 0};
    }
    return {EntryErrorCode::Passed, value64};
}

// The 32-bit floats nearest the limits are 90 and 90 + 2^-17, 180 and 180 + 2^-16; a box holds a
// text halfway between them as the limit (the even one), and anything beyond as the next float.
// Some of these texts sit so close to the halfway points that their 64-bit reading lands on one.
TEST(BearingTest, OneReadingDecidesTheRangeAsTheThirtyTwoBitFloatDid) {
    using enum BearingBox;
    struct Case {
        std::string text;
        BearingBox box;
        EntryErrorCode code;
    };
    const Case cases[] = {
        {"90.000003814697265625", LocalLatitude, EntryErrorCode::Passed},
        {"90.0000038146972656250000000001", LocalLatitude, EntryErrorCode::OutOfRange},
        {"90.0000038146972656249999999999", DistantLatitude, EntryErrorCode::Passed},
        {"90.000003814697266", DistantLatitude, EntryErrorCode::OutOfRange},
        {"90.000003814697265", LocalLatitude, EntryErrorCode::Passed},
        {"90.0000076", LocalLatitude, EntryErrorCode::OutOfRange},
        {"90.000003", LocalLatitude, EntryErrorCode::Passed},
        {"180.00000762939453125", LocalLongitude, EntryErrorCode::Passed},
        {"180.0000076293945312500000000001", DistantLongitude, EntryErrorCode::OutOfRange},
        {"180.0000076293945312499999999999", LocalLongitude, EntryErrorCode::Passed},
        {"180.00000763", DistantLongitude, EntryErrorCode::OutOfRange},
        {"180.000007", LocalLongitude, EntryErrorCode::Passed},
        {"90.00000381469726562500000000001", LocalLongitude, EntryErrorCode::Passed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const bearing::BoxReading reading = bearing::ReadEntry(c.text, c.box);
        EXPECT_EQ(reading.Code, c.code);
        EXPECT_EQ(reading, ReadTwice(c.text, c.box));
    }
    // Near 0 the number is the 64-bit one, where a 32-bit float would have lost it.
    const std::string tiny = "0." + std::string(50, '0') + "1";
    EXPECT_EQ(bearing::ReadEntry(tiny, LocalLatitude),
              (bearing::BoxReading{EntryErrorCode::Passed, 1e-51}));
}

TEST(BearingTest, OneReadingAgreesWithTheTwoReadingsOnRandomTexts) {
    // Texts of every length around the limits and 0, with stray points, blanks and letters now
    // and then.
    const std::string_view starts[] = {"90",
                                       "89.9999",
                                       "90.0000038146972656",
                                       "90.00000",
                                       "180",
                                       "179.999",
                                       "180.0000076293945312",
                                       "180.0000",
                                       "0",
                                       "0.0000",
                                       "",
                                       "."};
    std::mt19937_64 random(1804);
    const auto pick = [&random](std::size_t count) { return random() % count; };
    for (int i = 0; i < 200'000; ++i) {
        std::string text(pick(4) == 0 ? pick(3) : 0, ' ');
        text += pick(4) == 0 ? std::to_string(pick(200)) : std::string(starts[pick(12)]);
        const std::size_t tail = pick(16);
        for (std::size_t d = 0; d < tail; ++d) {
            const char c = pick(50) == 0 ? " x."[pick(3)] : static_cast<char>('0' + pick(10));
            text += d == 0 && pick(3) == 0 ? '.' : c;
        }
        const auto box = static_cast<BearingBox>(pick(4) + 1);
        ASSERT_EQ(bearing::ReadEntry(text, box), ReadTwice(text, box))
            << '"' << text << "\" in box " << static_cast<int>(box);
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
    EXPECT_EQ(ValidateBearingEntry(entry), BearingCheckResult(bearing::Passed{{-1.2, 45}, {0, 0}}));
    // Not through a 32-bit float, whose nearest value to 44.5833 is 44.58330154...
    const BearingEntry precise{"44.5833", "112.0740", "0.1", "0.994271", S, E, N, W};
    EXPECT_EQ(ValidateBearingEntry(precise),
              BearingCheckResult(bearing::Passed{{112.074, -44.5833}, {-0.994271, 0.1}}));
}

// Zero is East and North; 0 West and 0 South as typed reach the computation as negative zeros,
// which keep their hemispheres.
TEST(BearingTest, ZeroKeepsTheHemisphereChosen) {
    const BearingEntry entry{"0", "0", "0", "0", S, W, N, E};
    const auto passed = std::get<bearing::Passed>(ValidateBearingEntry(entry));
    EXPECT_TRUE(std::signbit(passed.Local.latitude));
    EXPECT_TRUE(std::signbit(passed.Local.longitude));
    EXPECT_FALSE(std::signbit(passed.Distant.latitude));
    EXPECT_FALSE(std::signbit(passed.Distant.longitude));
}

TEST(BearingTest, TheBoxesTakeUpTo90And180Degrees) {
    EXPECT_TRUE(WithinBearingLimits({180, 90}));
    EXPECT_TRUE(WithinBearingLimits({-180, -90}));
    // The subsquares of SS00 and SJ00 lie past the grid's eastern and northern edges.
    EXPECT_FALSE(WithinBearingLimits({180.04166666666666, 0}));
    EXPECT_FALSE(WithinBearingLimits({0, 90.02083333333333}));
}

} // namespace
} // namespace tessera
