/*
 * Checks the navigation table against the built windows in both directions: each row must name an
 * action or button of its window, and the controls collected from each window must have a row.
 * Both tests match by object name without clicking anything, so where a row leads is not checked
 * here.
 */
#include "screens/Navigation.hpp"
#include "tests/screens/the_windows.hpp"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace tessera {
namespace {

using guitest::TheWindow;

// The size goes along because a string_view need not end in a null.
QString NameOf(std::string_view control) {
    return QString::fromUtf8(control.data(), static_cast<qsizetype>(control.size()));
}

// The table and the windows know the controls by name only: a name misspelt on either side would
// leave a control leading nowhere, or a row that no control follows.
TEST(NavigationTable, EveryRowNamesAControlOfItsWindow) {
    for (const Way& way : NavigationTable()) {
        const ui::Form& form = TheWindow(way.from);
        const QString name = NameOf(way.control);
        EXPECT_TRUE(form.findChild<QAction*>(name) != nullptr ||
                    form.findChild<QPushButton*>(name) != nullptr)
            << form.metaObject()->className() << " has no " << way.control;
    }
}

TEST(NavigationTable, EveryMenuItemOKAndExitProgramHasARow) {
    // The cast needs the Window values to run from 0 without gaps.
    for (std::size_t i = 0; i < kWindowCount; ++i) {
        const auto window = static_cast<Window>(i);
        const ui::Form& form = TheWindow(window);
        std::vector<QString> controls;
        for (const QAction* item : form.findChildren<QAction*>()) {
            // An item that opens a submenu leads nowhere itself, so it needs no row.
            if (item->objectName().startsWith("mnu") && !item->isSeparator() &&
                item->menu() == nullptr) {
                controls.push_back(item->objectName());
            }
        }
        // A window without one of these buttons is passed over, not failed.
        for (const char* button : {"cmdOK", "cmdProgramExit"}) {
            if (form.findChild<QPushButton*>(button) != nullptr) {
                controls.emplace_back(button);
            }
        }
        for (const QString& control : controls) {
            EXPECT_NE(FindWay(window, control.toStdString()), nullptr)
                << form.metaObject()->className() << "'s " << control.toStdString();
        }
    }
}

} // namespace
} // namespace tessera
