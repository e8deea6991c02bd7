#include "screens/CalculatorScreen.hpp"

#include "screens/Module1.hpp"
#include "screens/frmBearing.hpp"
#include "screens/frmGPSCoord.hpp"
#include "screens/frmGridOpen.hpp"
#include "screens/frmMAPCoord.hpp"
#include "screens/frmStationLocation.hpp"
#include "shared/color.hpp"
#include "shared/font.hpp"
#include "shared/message_box.hpp"
#include "shared/program_end.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <string>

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

QLabel& CalculatorScreen::AddCaption(const char* name, std::string_view caption,
                                     const ui::TwipsRect& rect, ui::Align align, double points) {
    return ui::AddLabel(Client(), {.name = name,
                                   .caption = caption,
                                   .rect = rect,
                                   .font = ui::ScreenFont(points, true),
                                   .align = align});
}

QLabel& CalculatorScreen::AddOutputBox(const char* name, const ui::TwipsRect& rect,
                                       std::string_view shows) {
    return ui::AddLabel(Client(), {.name = name,
                                   .caption = "",
                                   .rect = rect,
                                   .font = ui::ScreenFont(12, true),
                                   .align = ui::Align::Center,
                                   .backColor = ui::PaleYellow,
                                   .border = true,
                                   .shows = shows});
}

void CalculatorScreen::ReportRefusedBox(EntryErrorCode code, QLineEdit& box, QLineEdit& firstBox,
                                        const std::function<void()>& clearEntries) {
    const ui::MessageAnswer answer =
        ui::ShowMessageBox(*this, {.text = std::string(EntryErrorMessage(code)),
                                   .title = std::string(InputErrorTitle),
                                   .icon = ui::MessageIcon::Critical,
                                   .buttons = ui::MessageButtons::RetryCancel});
    if (answer == ui::MessageAnswer::Retry) {
        box.clear();
        box.setFocus();
    } else {
        firstBox.setFocus();
        clearEntries();
    }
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
