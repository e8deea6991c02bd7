#include "shared/window_title.hpp"

#include <gtest/gtest.h>

namespace tessera::ui {
namespace {

// A text one pixel a character wide.
int Characters(const QString& text) {
    return static_cast<int>(text.size());
}

TEST(TitleThatFits, ShortensTheLongestRunOfBlanksUntilTheTitleFits) {
    const QString title = " Tessera - Version 1.0" + QString(29, ' ') + "KESTROW, 2003";
    const qsizetype bare = title.size() - 29; // 35 characters besides the run
    const struct {
        int room;
        QString fitted;
    } cases[] = {
        {1000, title},                           // fits as it is
        {static_cast<int>(title.size()), title}, // just fits
        {60, " Tessera - Version 1.0" + QString(25, ' ') + "KESTROW, 2003"},
        {static_cast<int>(bare) + 3, " Tessera - Version 1.0   KESTROW, 2003"},
        {10, " Tessera - Version 1.0   KESTROW, 2003"}, // never fewer than three blanks
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TitleThatFits(title, c.room, Characters), c.fitted) << c.room;
    }
    // The single blanks of the names and the leading one stay as they are.
    EXPECT_EQ(TitleThatFits(" About Tessera - Version 1.0", 5, Characters),
              " About Tessera - Version 1.0");
    EXPECT_EQ(TitleThatFits(" A     B  C", 8, Characters), " A   B  C");
    EXPECT_EQ(TitleThatFits("", 0, Characters), "");
}

} // namespace
} // namespace tessera::ui
