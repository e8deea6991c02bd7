/*
 * Checks that SetWindowTitle gives a plain widget one fixed text, the requested run of blanks and
 * a second fixed text.
 */
#include "screens/Module1.hpp"

#include <QWidget>
#include <gtest/gtest.h>
#include <string>

namespace tessera {
namespace {

TEST(SetWindowTitle, PutsTheBlanksBetweenVersionAndMaker) {
    const struct {
        std::int16_t blanks;
        // The fixed texts take 22 + 13 = 35 characters, so 111 blanks give 146.
        std::size_t length;
    } cases[] = {{111, 146}, {29, 64}, {66, 101}, {0, 35}};
    for (const auto& c : cases) {
        QWidget form;
        SetWindowTitle(form, c.blanks);
        const std::string title = form.windowTitle().toStdString();
        EXPECT_EQ(title, " Tessera - Version 1.0" + std::string(c.blanks, ' ') + "KESTROW, 2003");
        EXPECT_EQ(title.size(), c.length);
    }
}

} // namespace
} // namespace tessera
