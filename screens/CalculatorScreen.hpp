#pragma once

#include "shared/form.hpp"

class QMenu;

namespace tessera {

// One of the four calculator screens. Each has a "&Screen" menu whose items hide it and show
// another screen, which comes back as it was left; that menu ends with "&Exit", which like the
// "&Exit Program" button ends the program; and "&Help" on the menu bar opens the screen's help
// window over it. The item procedures are named after the items, as each screen names them.
class CalculatorScreen : public ui::Form {
    Q_OBJECT

protected:
    // `help` gives the screen's help window.
    explicit CalculatorScreen(ui::Form& (*help)());

    // The "&Screen" menu, empty; the screen adds its items to it in its own order, then calls
    // EndMenus.
    QMenu& AddScreenMenu();
    // The separator and "&Exit" below the screen items, and "&Help" on the menu bar.
    void EndMenus(QMenu& mnuScreen);

    void SwitchTo(ui::Form& screen);

    void mnuOpenScreen_Click();
    void mnuGPSCoord_Click();
    void mnuMAPCoord_Click();
    void mnuBearing_Click();
    void mnuStation_Click();
    void mnuExit_Click();
    void mnuHelp_Click();
    void cmdProgramExit_Click();

private:
    ui::Form& (*help_)();
};

} // namespace tessera
