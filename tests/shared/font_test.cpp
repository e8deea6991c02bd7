#include "shared/font.hpp"
#include "tests/shared/gui_test_support.hpp"

#include <QFontInfo>
#include <gtest/gtest.h>

namespace tessera::ui {
namespace {

TEST(ScreenFont, ResolvesToTheReferenceFontWithSizeAndStyle) {
    const struct {
        double points;
        bool bold;
        bool italic;
    } cases[] = {
        {8.25, true, false}, {8.25, false, false}, {9.75, true, false},
        {9.75, true, true},  {12, true, false},    {18, true, false},
    };
    for (const auto& c : cases) {
        const QFont font = ScreenFont(c.points, c.bold, c.italic);
        const QFontInfo shown(font);
        EXPECT_EQ(shown.family(), guitest::kReferenceFont) << c.points;
        EXPECT_DOUBLE_EQ(font.pointSizeF(), c.points);
        EXPECT_EQ(shown.bold(), c.bold) << c.points;
        EXPECT_EQ(shown.italic(), c.italic) << c.points;

        // The same face as the whole list of the font's names gives, MS Sans Serif first; the
        // names that are not installed are left out of what is asked for.
        QFont named = font;
        named.setFamilies(
            {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial", "Helvetica"});
        const QFontInfo meant(named);
        EXPECT_EQ(shown.family(), meant.family()) << c.points;
        EXPECT_EQ(shown.styleName(), meant.styleName()) << c.points;
        EXPECT_EQ(shown.pixelSize(), meant.pixelSize()) << c.points;
        EXPECT_EQ(font.families().front(), guitest::kReferenceFont) << c.points;
    }
}

} // namespace
} // namespace tessera::ui
