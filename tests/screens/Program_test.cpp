#include "screens/Program.hpp"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <set>

namespace tessera {
namespace {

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
    const std::unique_ptr<Windows> windows = Main();
    ui::Form& opening = *windows->Form(Window::frmGridOpen);
    // The start builds no other window: each is built on its first showing, so the program does
    // not start slower for the windows it has.
    for (const QWidget* form : Forms()) {
        EXPECT_TRUE(form == &opening || before.contains(form)) << form->metaObject()->className();
    }
    EXPECT_TRUE(opening.isVisible());
    EXPECT_EQ(&opening, windows->Form(Window::frmGridOpen));
    EXPECT_TRUE(opening.windowTitle().startsWith(" Tessera - Version 1.0"));
    opening.Hide();
}

} // namespace
} // namespace tessera
