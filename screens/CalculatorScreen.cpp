#include "screens/CalculatorScreen.hpp"

#include "screens/Module1.hpp"
#include "screens/frmBearing.hpp"
#include "screens/frmGPSCoord.hpp"
#include "screens/frmGridOpen.hpp"
#include "screens/frmMAPCoord.hpp"
#include "screens/frmStationLocation.hpp"
#include "shared/controls.hpp"
#include "shared/program_end.hpp"

#include <QMenu>
#include <QMenuBar>

namespace tessera {

CalculatorScreen::CalculatorScreen(ui::Form& (*help)()) : help_(help) {}

QMenu& CalculatorScreen::AddScreenMenu() {
    return ui::AddMenu(*menuBar(), "mnuScreen", "&Screen");
}

void CalculatorScreen::EndMenus(QMenu& mnuScreen) {
    ui::AddMenuSeparator(mnuScreen, "mnuNULL");
    ui::AddMenuItem(mnuScreen, "mnuExit", "&Exit", [this] { mnuExit_Click(); });
    ui::AddMenuBarItem(*menuBar(), "mnuHelp", "&Help", [this] { mnuHelp_Click(); });
}

void CalculatorScreen::SwitchTo(ui::Form& screen) {
    Hide();
    screen.Show();
}

void CalculatorScreen::mnuOpenScreen_Click() {
    SwitchTo(GridOpen());
}

void CalculatorScreen::mnuGPSCoord_Click() {
    SwitchTo(GPSCoord());
}

void CalculatorScreen::mnuMAPCoord_Click() {
    SwitchTo(MAPCoord());
}

void CalculatorScreen::mnuBearing_Click() {
    SwitchTo(Bearing());
}

void CalculatorScreen::mnuStation_Click() {
    SwitchTo(StationLocation());
}

void CalculatorScreen::mnuExit_Click() {
    ui::EndProgram();
}

// The help window opens over the screen, which stays as it is.
void CalculatorScreen::mnuHelp_Click() {
    help_().Show();
}

void CalculatorScreen::cmdProgramExit_Click() {
    ui::EndProgram();
}

} // namespace tessera
