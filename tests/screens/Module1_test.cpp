#include "screens/Module1.hpp"
#include "screens/frmGridOpen.hpp"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace tessera {
namespace {

TEST(SetWindowTitle, PutsTheBlanksBetweenVersionAndMaker) {
    const struct {
        std::int16_t blanks;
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

// The windows there are, by their forms.
std::set<const QWidget*> Forms() {
    std::set<const QWidget*> forms;
    for (const QWidget* widget : QApplication::allWidgets()) {
        if (qobject_cast<const ui::Form*>(widget) != nullptr) {
            forms.insert(widget);
        }
    }
    return forms;
}

TEST(Main, ShowsTheOneOpeningScreenAndReturns) {
    const std::set<const QWidget*> before = Forms();
    Main();
    frmGridOpen& opening = GridOpen();
    // The start builds no other window: each is built on its first showing, so the program does
    // not start slower for the windows it has.
    for (const QWidget* form : Forms()) {
        EXPECT_TRUE(form == &opening || before.contains(form)) << form->metaObject()->className();
    }
    EXPECT_TRUE(opening.isVisible());
    EXPECT_EQ(&opening, &GridOpen());
    EXPECT_TRUE(opening.windowTitle().startsWith(" Tessera - Version 1.0"));
    opening.Hide();
}

} // namespace
} // namespace tessera
