/*
 * Checks the path from a typed locator to a position and its display texts, and the number picture
 * those texts use. LocateStation is run first on worked examples and on tables of lengths,
 * character ranges and broken UTF-8. DecimalPictureText and DescribePosition are then compared
 * with references kept here: ReferencePicture rounds exact decimal digits, and ReferenceTexts
 * builds whole texts on top of it. The last two tests walk the locator grid and take their
 * expected values from whole-number arithmetic, free of floating-point error. Random inputs come
 * from generators with fixed seeds, so a failure repeats on the same library.
 */
#include "locator/number_text.hpp"
#include "locator/station_location.hpp"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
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

// One character in two bytes, which the tests of length rely on to tell characters from bytes.
const std::string Deg = "\xC2\xB0";
// Takes the place of one invalid input byte in the carried text. It is three bytes long, so a
// rejected text can be longer than what was typed.
const std::string Fffd = "\xEF\xBF\xBD";

// The texts run longitudeGps, latitudeGps, longitudeMap, latitudeMap, then the two direction
// letters.
struct LocatedCase {
    std::string typed;
    double longitude;
    double latitude;
    StationTexts texts;
};

TEST(StationLocationTest, WorkedExamplesComeOutToTheCharacter) {
    // Four characters give the corner of a square, six the centre of a subsquare. For FN31pr, F is
    // 5 and p is 15, so the longitude is -180 + 20 * 5 + 2 * 3 + 15 / 12 + 1 / 24 = -72.70833. Its
    // minutes come out a hair under 42.5, so the rounded picture shows 42.5 while the cut-off
    // seconds show 29 and not 30. S is accepted as a field letter, so positions can pass 180 and
    // 90: SS99xx is neither wrapped nor clamped.
    const LocatedCase cases[] = {
        {"FN31pr",
         -72.70833333333333,
         41.729166666666664,
         {" 72" + Deg + " 42.5'", " 41" + Deg + " 43.75'", " 72" + Deg + "  42'  29\"",
          " 41" + Deg + "  43'  44\"", "W", "N"}},
        {"fn31",
         -74,
         41,
         {" 74" + Deg + " 0.0'", " 41" + Deg + " 0.0'", " 74" + Deg + "  0'  0\"",
          " 41" + Deg + "  0'  0\"", "W", "N"}},
        {"IO91wm",
         -0.125,
         51.520833333333336,
         {" 0" + Deg + " 7.5'", " 51" + Deg + " 31.25'", " 0" + Deg + "  7'  30\"",
          " 51" + Deg + "  31'  15\"", "W", "N"}},
        {"DM33xl",
         -112.04166666666667,
         33.479166666666664,
         {" 112" + Deg + " 2.5'", " 33" + Deg + " 28.75'", " 112" + Deg + "  2'  30\"",
          " 33" + Deg + "  28'  44\"", "W", "N"}},
        {"JJ00aa",
         0.041666666666666664,
         0.020833333333333332,
         {" 0" + Deg + " 2.5'", " 0" + Deg + " 1.25'", " 0" + Deg + "  2'  30\"",
          " 0" + Deg + "  1'  15\"", "E", "N"}},
        {"II99xx",
         -0.04166666666666674,
         -0.02083333333333337,
         {" 0" + Deg + " 2.5'", " 0" + Deg + " 1.25'", " 0" + Deg + "  2'  30\"",
          " 0" + Deg + "  1'  15\"", "W", "S"}},
        {"AA00aa",
         -179.95833333333334,
         -89.97916666666667,
         {" 179" + Deg + " 57.5'", " 89" + Deg + " 58.75'", " 179" + Deg + "  57'  30\"",
          " 89" + Deg + "  58'  45\"", "W", "S"}},
        {"RR99xx",
         179.95833333333334,
         89.97916666666667,
         {" 179" + Deg + " 57.5'", " 89" + Deg + " 58.75'", " 179" + Deg + "  57'  30\"",
          " 89" + Deg + "  58'  45\"", "E", "N"}},
        {"JJ00",
         0,
         0,
         {" 0" + Deg + " 0.0'", " 0" + Deg + " 0.0'", " 0" + Deg + "  0'  0\"",
          " 0" + Deg + "  0'  0\"", "E", "N"}},
        {"AA00",
         -180,
         -90,
         {" 180" + Deg + " 0.0'", " 90" + Deg + " 0.0'", " 180" + Deg + "  0'  0\"",
          " 90" + Deg + "  0'  0\"", "W", "S"}},
        {"SS00",
         180,
         90,
         {" 180" + Deg + " 0.0'", " 90" + Deg + " 0.0'", " 180" + Deg + "  0'  0\"",
          " 90" + Deg + "  0'  0\"", "E", "N"}},
        {"SS99xx",
         199.95833333333334,
         99.97916666666667,
         {" 199" + Deg + " 57.5'", " 99" + Deg + " 58.75'", " 199" + Deg + "  57'  30\"",
          " 99" + Deg + "  58'  45\"", "E", "N"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const LocatorOutcome outcome = LocateStation(c.typed);
        const auto* located = std::get_if<Located>(&outcome);
        // A failed ASSERT leaves the whole test, so the cases after it do not run, but it keeps a
        // null pointer from being used below.
        ASSERT_NE(located, nullptr);
        std::string upper = c.typed;
        for (char& ch : upper) {
            // toupper is undefined for negative values other than EOF, and a char may be negative,
            // hence the cast to unsigned char first.
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        }
        EXPECT_EQ(located->text, upper);
        // Equal to the last bit, not merely near: the -0.04166666666666674 expected for II99xx is
        // not the double closest to -1/24, so a different order of operations in the computation
        // can fail here.
        EXPECT_EQ(located->position.longitude, c.longitude);
        EXPECT_EQ(located->position.latitude, c.latitude);
        EXPECT_EQ(located->texts, c.texts);
    }
}

TEST(StationLocationTest, CaseDoesNotMatterAndTheTextComesBackUpperCased) {
    // The upper-case result is the yardstick for the others; the two checks after the loop make
    // sure that it is a located station, since equal rejections would pass the loop too.
    const LocatorOutcome expected = LocateStation("FN31PR");
    for (const char* typed : {"fn31pr", "Fn31Pr", "fN31pR"}) {
        EXPECT_EQ(LocateStation(typed), expected) << typed;
    }
    ASSERT_TRUE(std::holds_alternative<Located>(expected));
    EXPECT_EQ(std::get<Located>(expected).text, "FN31PR");
}

// The kind of an outcome and the text it carries, for readable failures.
std::string Describe(const LocatorOutcome& outcome) {
    // std::visit needs a call that fits each alternative, so a new kind of outcome that none of
    // these accepts stops the test from compiling.
    struct {
        // One blank parts kind and text, so blanks in the expected strings count: three typed
        // blanks read as TooShort followed by four.
        std::string operator()(const TooShort& o) const { return "TooShort " + o.text; }
        std::string operator()(const Rejected& o) const { return "Rejected " + o.text; }
        std::string operator()(const Located& o) const { return "Located " + o.text; }
    } describe;
    return std::visit(describe, outcome);
}

struct KindCase {
    std::string typed;
    std::string outcome; // kind and carried text
};

TEST(StationLocationTest, LengthAndCharacterRangesDecideTheOutcome) {
    // Length is judged first: under four characters the answer is TooShort whatever they are, so
    // three blanks are not Rejected. After that, characters 1 and 2 run A to S, 3 and 4 run 0 to
    // 9, 5 and 6 run A to X. The signs @, /, : and [ are the ASCII neighbours of A, 0, 9 and Z.
    // The NUL case gives its lengths, as the literal would otherwise end at the NUL: 9 for the
    // kind and its blank plus 4 typed characters make 13.
    const KindCase cases[] = {
        // Fewer than four characters, the empty text included.
        {"", "TooShort "},
        {"f", "TooShort F"},
        {"fn", "TooShort FN"},
        {"fn3", "TooShort FN3"},
        {"   ", "TooShort    "},
        // The ends of every range, and one past them on both sides.
        {"AA00", "Located AA00"},
        {"SS99xx", "Located SS99XX"},
        {"RS09ax", "Located RS09AX"},
        {"TN31", "Rejected TN31"},
        {"FT31", "Rejected FT31"},
        {"tn31pr", "Rejected TN31PR"},
        {"@N31", "Rejected @N31"},
        {"F@31", "Rejected F@31"},
        {"FN31yr", "Rejected FN31YR"},
        {"FN31pz", "Rejected FN31PZ"},
        {"FN31@r", "Rejected FN31@R"},
        {"FN31p[", "Rejected FN31P["},
        {"FN/1", "Rejected FN/1"},
        {"FN3:", "Rejected FN3:"},
        // A letter where a digit belongs and a digit where a letter belongs.
        {"FNA1", "Rejected FNA1"},
        {"FN3b", "Rejected FN3B"},
        {"1N31", "Rejected 1N31"},
        {"F131", "Rejected F131"},
        {"FN311r", "Rejected FN311R"},
        {"FN31p1", "Rejected FN31P1"},
        // A blank is a character like any other.
        {"FN 1", "Rejected FN 1"},
        {"FN31 r", "Rejected FN31 R"},
        {" FN31", "Rejected  FN31"},
        {"FN31 ", "Rejected FN31 "},
        {std::string("FN3\0", 4), std::string("Rejected FN3\0", 13)},
        // Only 4 and 6 characters are locators.
        {"FN31p", "Rejected FN31P"},
        {"FN31pr1", "Rejected FN31PR1"},
        {"FN31prxx", "Rejected FN31PRXX"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Describe(LocateStation(c.typed)), c.outcome) << '"' << c.typed << '"';
    }
}

TEST(StationLocationTest, LengthCountsCharactersNotBytes) {
    // Counting bytes would give other answers: FN and a degree sign are four bytes but three
    // characters, hence TooShort. With fn3 the sign makes five bytes but four characters, a length
    // that passes with a last character that fails.
    const KindCase cases[] = {
        {"FN" + Deg, "TooShort FN" + Deg},
        {Deg + Deg, "TooShort " + Deg + Deg},
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "TooShort \xF0\x9F\x98\x80\xF0\x9F\x98\x80"},
        {Deg + Deg + Deg, "TooShort " + Deg + Deg + Deg},
        {"fn3" + Deg, "Rejected FN3" + Deg},
        {"fn31p" + Deg, "Rejected FN31P" + Deg},
        // Upper-casing leaves accented letters alone: e with acute stays lower case.
        {"fn3\xC3\xA9", "Rejected FN3\xC3\xA9"},
        {"FN31\xE2\x82\xAC", "Rejected FN31\xE2\x82\xAC"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Describe(LocateStation(c.typed)), c.outcome) << '"' << c.typed << '"';
    }
}

TEST(StationLocationTest, EachInvalidByteIsOneCharacterCarriedAsReplacement) {
    // Bad bytes count towards the length: two letters and a two-byte fragment make four, so the
    // answer is Rejected, while three bad bytes alone are still TooShort. In the last case \xC3
    // counts alone and the byte after it is read afresh, since swallowing that byte would break
    // the degree sign it begins.
    const KindCase cases[] = {
        {"fn3\xFF", "Rejected FN3" + Fffd},
        {"\xFF\xFE\xFD", "TooShort " + Fffd + Fffd + Fffd},
        {"ab\xC3", "TooShort AB" + Fffd},
        // A sequence cut short: each of its bytes counts.
        {"fn\xE2\x82", "Rejected FN" + Fffd + Fffd},
        {"f\xE2\x82", "TooShort F" + Fffd + Fffd},
        // A lone continuation byte, an overlong slash, a surrogate, a value past U+10FFFF.
        {"fn31\x80", "Rejected FN31" + Fffd},
        {"fn\xC0\xAF", "Rejected FN" + Fffd + Fffd},
        {"f\xED\xA0\x80", "Rejected F" + Fffd + Fffd + Fffd},
        {"\xF4\x90\x80\x80", "Rejected " + Fffd + Fffd + Fffd + Fffd},
        // A well-formed sequence right after a broken one is still read as one character.
        {"\xC3" + Deg + "x", "TooShort " + Fffd + Deg + "X"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Describe(LocateStation(c.typed)), c.outcome) << '"' << c.typed << '"';
    }
}

struct PictureCase {
    double value;
    std::string text;
};

TEST(StationLocationTest, DecimalPictureRoundsTheExactValueToFiveDecimals) {
    // At most five decimals are shown, and trailing zeros go until one decimal is left. The
    // rounding looks at the exact binary value, not at the number as written: 1.000005 is stored
    // slightly above the half and gives 1.00001, 2.000005 slightly below and gives 2.0.
    const PictureCase cases[] = {
        {42.5, "42.5"},
        {43.75, "43.75"},
        {0.0, "0.0"},
        {-0.0, "0.0"},
        {1.5, "1.5"},
        {42.499999999999716, "42.5"},
        {43.74999999999986, "43.75"},
        // Exact halves in binary (1/64 and 5/64) go away from zero, where half-to-even would not.
        {0.015625, "0.01563"},
        {0.078125, "0.07813"},
        {1.015625, "1.01563"},
        {-0.015625, "-0.01563"},
        // One step either side of that half.
        {std::nextafter(0.015625, 0.0), "0.01562"},
        {std::nextafter(0.015625, 1.0), "0.01563"},
        // Decimal halves are not exact: the double lies above (1.000005, 5e-6) or below them.
        {1.000005, "1.00001"},
        {0.000005, "0.00001"},
        {2.000005, "2.0"},
        {12.345675, "12.34567"},
        {12.34567, "12.34567"},
        {12.345674, "12.34567"},
        {12.345676, "12.34568"},
        {123456.7, "123456.7"},
        // Rounding up carries across the point and into a new digit.
        {9.9999951, "10.0"},
        {0.9999951, "1.0"},
        {-9.9999951, "-10.0"},
        // Values that round to zero carry no sign.
        {0.0000049, "0.0"},
        {-0.0000049, "0.0"},
        {DBL_TRUE_MIN, "0.0"},
        {1e20, "100000000000000000000.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecimalPictureText(c.value), c.text) << c.value;
    }
    // DBL_MAX has 309 whole digits, and .0 makes 311 characters. The 20 digits compared go past
    // the 17 that are enough to identify a double, so a picture filled up with zeros after those
    // would fail.
    const std::string largest = DecimalPictureText(DBL_MAX);
    EXPECT_EQ(largest.substr(0, 20), "17976931348623157081");
    EXPECT_EQ(largest.size(), 311u);
    EXPECT_EQ(largest.substr(309), ".0");
}

// The picture as it was first written: the value in all its exact decimals, rounded on those
// digits. The binary rounding must agree with it everywhere.
std::string ReferencePicture(double value) {
    int exponent = 0;
    std::frexp(value, &exponent);
    // The lowest bit of the value is worth no less than 2^(exponent - 53), so 53 - exponent
    // decimals write it out in full and to_chars has nothing to round. For 42.5 the exponent is 6,
    // giving 47 decimals. The minimum of 6 keeps the deciding sixth decimal present for large
    // values.
    const int decimals = std::max(6, std::numeric_limits<double>::digits - exponent);
    // Room for 309 whole digits, the point and the longest fraction: the smallest double has
    // exponent -1073 and asks for 53 + 1073 decimals.
    std::vector<char> buffer(309 + 1 + 53 + 1074);
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                       std::fabs(value), std::chars_format::fixed, decimals);
    // to_chars writes no closing NUL, so the end of the text has to come from written.ptr.
    const std::string exact(buffer.data(), written.ptr);
    const std::size_t point = exact.find('.');
    // Whole digits and the first five decimals form one run without the point, so a carry can pass
    // straight from the decimals into the whole part.
    std::string digits = exact.substr(0, point) + exact.substr(point + 1, 5);
    // The sixth decimal alone settles it, because the digits are exact: 5 or more means half or
    // above. They are the digits of the absolute value, so halves go away from zero.
    if (exact[point + 6] >= '5') {
        auto digit = digits.rbegin();
        for (; digit != digits.rend() && *digit == '9'; ++digit) {
            *digit = '0';
        }
        // The digits were all nines: 9.9999951 leaves 999999, which turns to 000000 and gets a 1
        // in front, and with five decimals split off again it reads 10.00000.
        if (digit == digits.rend()) {
            digits.insert(digits.begin(), '1');
        } else {
            ++*digit;
        }
    }
    // Measured after the carry, which may have added a digit to the whole part.
    const std::size_t wholeLength = digits.size() - 5;
    std::size_t end = digits.size();
    // Stops one digit after the point, so a whole number still ends in .0.
    while (end > wholeLength + 1 && digits[end - 1] == '0') {
        --end;
    }
    // Tests the rounded digits, so a negative value that came to zero loses its sign; -0.0 is not
    // below zero and gets none either.
    const bool negative = value < 0 && digits.find_first_not_of('0') != std::string::npos;
    std::string text(negative ? "-" : "");
    text.append(digits, 0, wholeLength).append(".").append(digits, wholeLength, end - wholeLength);
    return text;
}

// Random values over a wide range of magnitudes, binary halves of a hundred-thousandth, values a
// few units in the last place from a decimal half and from the quarter minutes the station texts
// meet, and the edges of the 64-bit whole numbers.
TEST(StationLocationTest, DecimalPictureAgreesWithTheExactDecimalsEverywhere) {
    std::mt19937_64 random(100'000);
    std::uniform_real_distribution<double> unit(0.5, 1);
    std::uniform_int_distribution<int> exponent(-80, 80);
    std::uniform_int_distribution<int> ulps(-3, 3);
    // Divided by 100'000 these run from 0 to 60, the span that minutes cover.
    std::uniform_int_distribution<long long> hundredThousandths(0, 6'000'000);
    std::uniform_int_distribution<int> power(1, 30);
    std::bernoulli_distribution negative;
    // Moves a value by up to three neighbouring doubles up or down. The count steps towards zero
    // from either side, and a draw of 0 leaves the value as it is.
    const auto nudged = [&](double value) {
        for (int steps = ulps(random); steps != 0; steps += steps > 0 ? -1 : 1) {
            value = std::nextafter(value, steps > 0 ? HUGE_VAL : -HUGE_VAL);
        }
        return value;
    };
    // From 2^52 on a double has no fraction left, and 2^64 is the first value past the unsigned
    // 64-bit range, so its neighbours on both sides are tried as well.
    std::vector<double> values = {
        0x1p52,  0x1p53, 0x1p64, std::nextafter(0x1p64, 0.0), std::nextafter(0x1p64, HUGE_VAL),
        DBL_MAX, DBL_MIN};
    for (int i = 0; i < 100'000; ++i) {
        const double whole = static_cast<double>(hundredThousandths(random));
        switch (i % 4) {
        case 0:
            values.push_back(std::ldexp(unit(random), exponent(random)));
            break;
        case 1:
            // An odd number over a power of two. With power 6 it is an exact tie: 1/64 is 1562.5
            // hundred-thousandths. Smaller powers end within five decimals, and larger ones miss
            // the ties.
            values.push_back(std::ldexp(2 * whole + 1, -power(random)));
            break;
        case 2:
            // Decimal halves seldom have an exact double, so the nudges try the doubles on both
            // sides of one.
            values.push_back(nudged((whole + 0.5) / 100'000));
            break;
        default:
            values.push_back(nudged(whole / 100'000 * 0.25));
            break;
        }
    }
    for (double value : values) {
        value = negative(random) ? -value : value;
        ASSERT_EQ(DecimalPictureText(value), ReferencePicture(value)) << value;
    }
}

// The texts as they were first put together, from the reference picture.
StationTexts ReferenceTexts(Position position) {
    // Puts a blank before the number, which is why the map texts show two blanks after the degree
    // sign and the minute mark. It does not call NumberText, so the reference does not depend on
    // that helper.
    const auto number = [](int value) { return std::string(" ").append(std::to_string(value)); };
    const auto coordinate = [&](double x) {
        const double a = std::fabs(x);
        // The cast cuts towards zero and is undefined from 32768 on, so callers must keep both
        // coordinates below that in size.
        const auto degrees = static_cast<std::int16_t>(a);
        // 72.70833333333333 leaves minutes just under 42.5. The Gps text rounds them to 42.5,
        // while the map text cuts them to 42 and the rest to 29 seconds. Nothing is carried back:
        // minutes of 59.999996 would show as 60.0 with the degrees unchanged.
        const double minutes = (a - degrees) * 60;
        const auto wholeMinutes = static_cast<std::int16_t>(minutes);
        const auto seconds = static_cast<std::int16_t>((minutes - wholeMinutes) * 60);
        const std::string lead = number(degrees) + Deg + " ";
        return std::pair{lead + ReferencePicture(minutes) + "'",
                         lead + number(wholeMinutes) + "' " + number(seconds) + "\""};
    };
    const auto [longitudeGps, longitudeMap] = coordinate(position.longitude);
    const auto [latitudeGps, latitudeMap] = coordinate(position.latitude);
    return {longitudeGps,
            latitudeGps,
            longitudeMap,
            latitudeMap,
            position.longitude < 0 ? "W" : "E",
            position.latitude < 0 ? "S" : "N"};
}

TEST(StationLocationTest, DescribedPositionsAgreeWithTheReferenceTexts) {
    std::mt19937_64 random(32'768);
    std::uniform_real_distribution<double> grid(-200, 200);
    // Ends short of 32768 because the degrees go through int16_t in ReferenceTexts.
    std::uniform_real_distribution<double> wide(-32767.99, 32767.99);
    for (int i = 0; i < 50'000; ++i) {
        // Even rounds stay around the range of the locator grid, odd ones go far beyond it. Braces
        // evaluate from left to right, so longitude is drawn before latitude and the sequence
        // stays fixed.
        const Position position = i % 2 == 0 ? Position{grid(random), grid(random)}
                                             : Position{wide(random), wide(random)};
        ASSERT_EQ(DescribePosition(position), ReferenceTexts(position))
            << position.longitude << ", " << position.latitude;
    }
}

// A to S, one letter more than the 18 that cover 360 degrees in steps of 20 and 180 in steps of
// 10.
constexpr int FieldLetters = 19;
// A to X, which cuts a square into steps of 5 minutes of longitude and 2.5 minutes of latitude.
constexpr int SubsquareLetters = 24;

TEST(StationLocationTest, EveryFourCharacterLocatorIsTheCornerOfItsSquare) {
    for (int lonField = 0; lonField < FieldLetters; ++lonField) {
        for (int latField = 0; latField < FieldLetters; ++latField) {
            for (int lonSquare = 0; lonSquare < 10; ++lonSquare) {
                for (int latSquare = 0; latSquare < 10; ++latSquare) {
                    const std::string locator{
                        static_cast<char>('A' + lonField), static_cast<char>('A' + latField),
                        static_cast<char>('0' + lonSquare), static_cast<char>('0' + latSquare)};
                    SCOPED_TRACE(locator);
                    const LocatorOutcome outcome = LocateStation(locator);
                    const auto* located = std::get_if<Located>(&outcome);
                    ASSERT_NE(located, nullptr);
                    // FN31 gives -180 + 20 * 5 + 2 * 3 = -74 and, below, -90 + 10 * 13 + 1 = 41.
                    // Whole degrees of this size are exact as doubles, so the position can be
                    // compared for equality.
                    const int longitude = -180 + 20 * lonField + 2 * lonSquare;
                    const int latitude = -90 + 10 * latField + latSquare;
                    EXPECT_EQ(located->position, (Position{longitude * 1.0, latitude * 1.0}));
                    // A corner has no minutes or seconds, and a coordinate of 0 counts as E or N.
                    // The leading blank comes from NumberText.
                    const StationTexts expected{
                        NumberText(std::abs(longitude)) + Deg + " 0.0'",
                        NumberText(std::abs(latitude)) + Deg + " 0.0'",
                        NumberText(std::abs(longitude)) + Deg + "  0'  0\"",
                        NumberText(std::abs(latitude)) + Deg + "  0'  0\"",
                        longitude < 0 ? "W" : "E",
                        latitude < 0 ? "S" : "N",
                    };
                    ASSERT_EQ(located->texts, expected);
                }
            }
        }
    }
}

// One coordinate of a subsquare centre, worked out exactly in whole units: `units` are 2.5
// minutes (longitude) or 1.25 minutes (latitude), `perDegree` of them to a degree.
struct ExactCentre {
    // Signed, negative for west and south. The methods work on its absolute value, and the test
    // reads the sign itself for the direction letter.
    long long units;
    int perDegree;
    int hundredthsPerUnit; // hundredths of a minute in one unit

    long long Degrees() const { return std::llabs(units) / perDegree; }
    // For FN31pr the longitude is -1745 units: 1745 / 24 is 72 with 17 left over, and 17 * 250 =
    // 4250 hundredths, or 42.5 minutes.
    long long Hundredths() const { return std::llabs(units) % perDegree * hundredthsPerUnit; }
    // With 4250 hundredths this is 2550 seconds, of which 2550 % 60 = 30 lie past the whole
    // minute.
    long long Seconds() const { return Hundredths() * 60 / 100 % 60; }

    std::string Gps() const {
        const long long h = Hundredths();
        // Adding 100 and dropping the leading 1 pads to two digits, so 5 would read 05. A closing
        // zero is then left out but one decimal stays: 4250 gives 42.5 and 4375 gives 43.75.
        const std::string cents = std::to_string(100 + h % 100).substr(1);
        return NumberText(Degrees()) + Deg + " " + std::to_string(h / 100) + "." +
               (cents[1] == '0' ? cents.substr(0, 1) : cents) + "'";
    }
    // The seconds are passed in so that the test can also ask for the text with one second less
    // than the exact count.
    std::string Map(long long seconds) const {
        return NumberText(Degrees()) + Deg + " " + NumberText(Hundredths() / 100) + "' " +
               NumberText(seconds) + "\"";
    }
};

// Longitude and latitude are computed apart, from characters 1, 3, 5 and 2, 4, 6; walking all
// 19 * 10 * 24 longitude triples against a permutation of the latitude triples puts every
// longitude and every latitude of a 6-character locator through the texts once.
TEST(StationLocationTest, EverySubsquareCentreShowsItsExactMinutesAndCutOffSeconds) {
    constexpr int Triples = FieldLetters * 10 * SubsquareLetters;
    // Does two things: it writes three characters of the locator, from offset 0 for longitude or 1
    // for latitude, and returns the coordinate in units. Field, square and subsquare are taken
    // from k with the subsquare running fastest. One formula serves both because 360 degrees in
    // 24ths and 180 degrees in 48ths are the same 8640 units. The last 1 is the half step from the
    // subsquare's corner to its centre.
    const auto tripleOf = [](int k, std::string& locator, int offset) {
        locator[offset] = static_cast<char>('A' + k / (10 * SubsquareLetters));
        locator[offset + 2] = static_cast<char>('0' + k / SubsquareLetters % 10);
        locator[offset + 4] = static_cast<char>('a' + k % SubsquareLetters);
        // In 1/24 degree of longitude or 1/48 degree of latitude both come to this odd number.
        return -4320LL + 480 * (k / (10 * SubsquareLetters)) + 48 * (k / SubsquareLetters % 10) +
               2 * (k % SubsquareLetters) + 1;
    };
    for (int k = 0; k < Triples; ++k) {
        std::string locator(6, ' ');
        const ExactCentre longitude{tripleOf(k, locator, 0), 24, 250};
        // 7 shares no factor with Triples, which is 4560, so (7 * k + 3) % Triples meets each
        // latitude triple once. The call also fills in characters 2, 4 and 6, so it has to come
        // before the locator is used.
        const ExactCentre latitude{tripleOf((7 * k + 3) % Triples, locator, 1), 48, 125};
        SCOPED_TRACE(locator);
        const LocatorOutcome outcome = LocateStation(locator);
        const auto* located = std::get_if<Located>(&outcome);
        ASSERT_NE(located, nullptr);
        // Near and not equal, since 24ths and 48ths of a degree in general have no exact double
        // and the computed position carries its own rounding.
        EXPECT_NEAR(located->position.longitude, longitude.units / 24.0, 1e-9);
        EXPECT_NEAR(located->position.latitude, latitude.units / 48.0, 1e-9);

        const StationTexts& texts = located->texts;
        EXPECT_EQ(texts.longitudeGps, longitude.Gps());
        EXPECT_EQ(texts.latitudeGps, latitude.Gps());
        // The exact seconds (30, or 15 or 45), or one less where the floating-point minutes fell
        // just short of them; never a carry into the next minute.
        for (const auto& [text, centre] :
             {std::pair{texts.longitudeMap, longitude}, std::pair{texts.latitudeMap, latitude}}) {
            // One second less than 15, 30 or 45 stays within the same minute. FN31pr takes the
            // second form twice, with 29 for 30 and 44 for 45.
            EXPECT_TRUE(text == centre.Map(centre.Seconds()) ||
                        text == centre.Map(centre.Seconds() - 1))
                << text;
        }
        // units is odd and so not zero, which leaves the letter to the sign alone.
        EXPECT_EQ(texts.longitudeDirection, longitude.units < 0 ? "W" : "E");
        EXPECT_EQ(texts.latitudeDirection, latitude.units < 0 ? "S" : "N");
    }
}

} // namespace
} // namespace tessera
