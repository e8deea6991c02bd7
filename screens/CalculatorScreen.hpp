#pragma once

#include "locator/entry_error.hpp"
#include "screens/Screen.hpp"
#include "shared/controls.hpp"

#include <functional>
#include <string_view>

class QLabel;
class QLineEdit;
class QMenu;

namespace tessera {

// One of the four calculator screens. Each has a "&Screen" menu whose items hide it and show
// another screen, which comes back as it was left; that menu ends with "&Exit", which like the
// "&Exit Program" button ends the program; and "&Help" on the menu bar opens the screen's help
// window over it. The item procedures are named after the items, as each screen names them, and
// lead where the navigation table says.
class CalculatorScreen : public Screen {
    Q_OBJECT

protected:
    CalculatorScreen(Navigation& windows, Window window);

    // The "&Screen" menu, empty; the screen adds its items to it in its own order, then calls
    // EndMenus.
    QMenu& AddScreenMenu();
    // The separator and "&Exit" below the screen items, and "&Help" on the menu bar.
    void EndMenus(QMenu& mnuScreen);

    // The look the calculators share: a bold caption (9.75 points unless given), and an output
    // box, pale yellow behind a single border with its text centred in 12 points, empty until a
    // result comes.
    QLabel& AddCaption(const char* name, std::string_view caption, const ui::TwipsRect& rect,
                       ui::Align align = ui::Align::Left, double points = 9.75);
    QLabel& AddOutputBox(const char* name, const ui::TwipsRect& rect, std::string_view shows);

    // The " Input Error" message of a refused entry box, answered with Retry or Cancel. Retry
    // empties that box and gives it the focus; Cancel gives the screen's first box the focus and
    // then runs `clearEntries`.
    void ReportRefusedBox(EntryErrorCode code, QLineEdit& box, QLineEdit& firstBox,
                          const std::function<void()>& clearEntries);

    void mnuOpenScreen_Click();
    void mnuGPSCoord_Click();
    void mnuMAPCoord_Click();
    void mnuBearing_Click();
    void mnuStation_Click();
    void mnuExit_Click();
    void mnuHelp_Click();
};

} // namespace tessera
