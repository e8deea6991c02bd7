#include "locator/locator_position.hpp"
#include "locator/station_location.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <variant>

namespace tessera {
namespace {

// Every four-character text from an alphabet that reaches past each place's range in both
// directions and both cases, alone and with tails that make 5, 6 or 7 characters: located exactly
// when LocateStation locates, at LocateStation's position.
TEST(LocatorPositionTest, LocatesWhatLocateStationLocates) {
    const std::string alphabet = "@ASTXY`asxy/09: \xC3";
    const std::string tails[] = {"", "aa", "xX", "Yx", "@a", "a`", "a", "aaa", "\xC3\xA9"};
    int located = 0;
    for (const char a : alphabet) {
        for (const char b : alphabet) {
            for (const char c : alphabet) {
                for (const char d : alphabet) {
                    for (const std::string& tail : tails) {
                        const std::string text = std::string{a, b, c, d} + tail;
                        const LocatorOutcome outcome = LocateStation(text);
                        const auto* expected = std::get_if<Located>(&outcome);
                        const std::optional<Position> position = LocatorPosition(text);
                        ASSERT_EQ(position.has_value(), expected != nullptr) << text;
                        if (expected != nullptr) {
                            ASSERT_EQ(*position, expected->position) << text;
                            ++located;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(located, 0);
}

} // namespace
} // namespace tessera
