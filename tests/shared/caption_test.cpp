/*
 * Runs captions through LabelText and compares the text shown: a lone ampersand vanishes and a
 * doubled one shows as one, so "&&&E" gives "&E", while an empty caption stays empty.
 */
#include "shared/caption.hpp"

#include <gtest/gtest.h>

namespace tessera::ui {
namespace {

TEST(LabelText, ShowsWhatACaptionShows) {
    const struct {
        const char* caption;
        const char* shown;
    } cases[] = {
        {"Grid Locator && Bearing Calculator", "Grid Locator & Bearing Calculator"},
        {"&Exit", "Exit"},
        {"A&bout", "About"},
        {"&&H00FF8000&&", "&H00FF8000&"},
        {"&&&E", "&E"},
        {"Station Grid Location", "Station Grid Location"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LabelText(c.caption), c.shown) << c.caption;
    }
}

} // namespace
} // namespace tessera::ui
