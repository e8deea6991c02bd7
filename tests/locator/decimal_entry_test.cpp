#include "locator/decimal_entry.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <variant>

namespace tessera {
namespace {

constexpr auto Illegal = EntryErrorCode::IllegalCharacter;
constexpr auto Range = EntryErrorCode::OutOfRange;

struct PassCase {
    DecimalEntry entry;
    Position position;
};

TEST(DecimalEntryTest, NumbersAreWholeAnglesSignedByTheirHemispheres) {
    const PassCase cases[] = {
        {{"33.5", "112.0", true, true}, {-112, 33.5}},
        {{"33.9", "151.2", false, false}, {151.2, -33.9}},
        // Leading blanks are skipped, as a right-aligned station file field has them.
        {{" 33.4480", "112.0740", true, true}, {-112.074, 33.448}},
        // The longest leading number counts; a lone point and blanks alone read as 0.
        {{"1.2.3", ".", true, false}, {0, 1.2}},
        {{"   ", "7", true, false}, {7, 0}},
        // The limits pass, and the 64-bit number keeps what the 32-bit range check rounds off.
        {{"90", "180", false, true}, {-180, -90}},
        {{"89.99999999", "0.000000001", true, false}, {0.000000001, 89.99999999}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.entry.latitude) + " / " + std::string(c.entry.longitude));
        const EntryCheckResult result = ValidateDecimalEntry(c.entry);
        const auto* passed = std::get_if<Passed>(&result);
        ASSERT_NE(passed, nullptr);
        EXPECT_EQ(passed->position, c.position);
        EXPECT_FALSE(passed->longMinutesEmpty || passed->latMinutesEmpty);
    }
}

TEST(DecimalEntryTest, ZeroKeepsTheHemisphereChosen) {
    const auto result = ValidateDecimalEntry({"0", "0", false, true});
    const auto& position = std::get<Passed>(result).position;
    EXPECT_TRUE(std::signbit(position.longitude));
    EXPECT_TRUE(std::signbit(position.latitude));
}

struct FailCase {
    DecimalEntry entry;
    EntryCheckResult result;
};

TEST(DecimalEntryTest, RefusalsNameTheFirstBoxAtFault) {
    const std::string tooLarge(400, '9');
    const FailCase cases[] = {
        {{"", "", true, true}, MissingDegrees{1, true}},
        {{"", "x", true, true}, MissingDegrees{1, false}},
        {{"x", "", true, true}, MissingDegrees{2, false}},
        {{"45 ", "1", true, true}, EntryError{Illegal, 1}},
        {{"-45", "1", true, true}, EntryError{Illegal, 1}},
        {{"45", "1,5", true, true}, EntryError{Illegal, 2}},
        {{"90.00001", "181", true, true}, EntryError{Range, 1}},
        {{"90", "180.0001", true, true}, EntryError{Range, 2}},
        // A number too large for any float fails the range check instead of passing as 0.
        {{"45", tooLarge, true, true}, EntryError{Range, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.entry.latitude) + " / " +
                     std::string(c.entry.longitude.substr(0, 20)));
        EXPECT_EQ(ValidateDecimalEntry(c.entry), c.result);
    }
}

} // namespace
} // namespace tessera
