#include "locator/number_text.hpp"

#include <charconv>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <string_view>

namespace tessera {
namespace {

struct ReadCase {
    std::string text;
    std::string leading;
    double value;
};

TEST(NumberTextTest, ReadsTheLongestLeadingDecimalNumber) {
    const ReadCase cases[] = {
        {"", "", 0.0},
        {".", ".", 0.0},
        {"1.2.3", "1.2", 1.2},
        {"12.", "12.", 12.0},
        {".5", ".5", 0.5},
        {"007", "007", 7.0},
        {"45 ", "45", 45.0},
        {" 45", "", 0.0},
        {"4x5", "4", 4.0},
        {"..5", ".", 0.0},
        {"112.0740", "112.0740", 112.074},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LeadingDecimalNumber(c.text), c.leading) << '"' << c.text << '"';
        EXPECT_EQ(ReadNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(NumberTextTest, ThirtyTwoBitReadingIsTheNearestFloatOfTheText) {
    EXPECT_EQ(ReadNumber32("44.5833"), 44.5833f);
    EXPECT_EQ(static_cast<double>(ReadNumber32("44.5833")), 44.58330154418945);
    // Reading through a double first would round twice; this text sits where that shows.
    EXPECT_EQ(ReadNumber32("1.00000005960464477539062500000001"), 1.00000011920928955078125f);
}

// The reading as from_chars gives it on the leading number, for texts within the type's range.
template <typename Float>
Float FromChars(std::string_view text) {
    const std::string_view number = LeadingDecimalNumber(text);
    Float value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

// Short texts are read without from_chars; whatever way a text is read, it must give the same
// float. Halfway cases and the ends of the whole numbers each type holds exactly come first.
TEST(NumberTextTest, EveryTextReadsAsFromCharsReadsIt) {
    const std::string_view texts[] = {
        "16777216",
        "16777217",
        "16777219",
        "1677721.7",
        "0.16777217",
        "9007199254740992",
        "9007199254740993",
        "9007199254740995",
        "900719925474099.3",
        "0.1",
        "0.3",
        "4.35",
        "0.0000000001",
        "0.00000000001",
        "0.0000000000000000000001",
        "0.00000000000000000000001",
        "1234567890.12345678901",
        "00000000000000000000000012.5",
        "12.000000000000000000000000000000",
    };
    for (const std::string_view text : texts) {
        EXPECT_EQ(ReadNumber(text), FromChars<double>(text)) << text;
        EXPECT_EQ(ReadNumber32(text), FromChars<float>(text)) << text;
    }
    std::mt19937_64 random(4435);
    for (int i = 0; i < 500'000; ++i) {
        // Up to 25 digits, mostly few, with the point anywhere or nowhere.
        const std::size_t length = 1 + random() % (random() % 4 == 0 ? 25 : 9);
        std::string text;
        for (std::size_t d = 0; d < length; ++d) {
            text += static_cast<char>('0' + random() % 10);
        }
        if (random() % 5 != 0) {
            text.insert(random() % (length + 1), 1, '.');
        }
        ASSERT_EQ(ReadNumber(text), FromChars<double>(text)) << text;
        ASSERT_EQ(ReadNumber32(text), FromChars<float>(text)) << text;
    }
}

TEST(NumberTextTest, NumbersBeyondTheTypeAreInfiniteAndTinyOnesZero) {
    const std::string fortyDigits(40, '9');
    const std::string tiny = "0." + std::string(400, '0') + "1";
    EXPECT_EQ(ReadNumber32(fortyDigits), std::numeric_limits<float>::infinity());
    EXPECT_EQ(ReadNumber32("00" + fortyDigits + ".5"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(ReadNumber32(tiny), 0.0f);
    EXPECT_EQ(ReadNumber(fortyDigits), 1e40);
    EXPECT_EQ(ReadNumber(std::string(400, '9')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ReadNumber(tiny), 0.0);
}

TEST(NumberTextTest, NonNegativeNumbersTakeABlankForTheirSign) {
    EXPECT_EQ(NumberText(36), " 36");
    EXPECT_EQ(NumberText(0), " 0");
    EXPECT_EQ(NumberText(19970), " 19970");
    EXPECT_EQ(NumberText(-5), "-5");
    std::mt19937_64 random(36);
    for (int i = 0; i < 10'000; ++i) {
        // Numbers of every length, from one digit to nineteen.
        const auto value = static_cast<long long>(random()) >> (i % 63);
        std::string expected(value < 0 ? "" : " ");
        expected += std::to_string(value);
        EXPECT_EQ(NumberText(value), expected);
    }
    EXPECT_EQ(NumberText(std::numeric_limits<long long>::min()), "-9223372036854775808");
    EXPECT_EQ(NumberText(std::numeric_limits<long long>::max()), " 9223372036854775807");
}

} // namespace
} // namespace tessera
