/*
 * Gives the calculator screens their shared menu ends, labels and refused-entry message, and turns
 * menu clicks into navigation. A screen calls AddScreenMenu, fills the menu it gets back and
 * passes it to EndMenus; the item procedures here then do nothing but hand a control name to
 * Follow. That name must match the control's row for the window in the navigation table, so
 * renaming an item means changing both places.
 */
#include "screens/CalculatorScreen.hpp"

#include "shared/color.hpp"
#include "shared/font.hpp"
#include "shared/message_box.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <string>

namespace tessera {

CalculatorScreen::CalculatorScreen(Navigation& windows, Window window) : Screen(windows, window) {}

QMenu& CalculatorScreen::AddScreenMenu() {
    return ui::AddMenu(*menuBar(), "mnuScreen", "&Screen");
}

void CalculatorScreen::EndMenus(QMenu& mnuScreen) {
    ui::AddMenuSeparator(mnuScreen, "mnuNULL");
    ui::AddMenuItem(mnuScreen, "mnuExit", "&Exit", [this] { mnuExit_Click(); });
    ui::AddMenuBarItem(*menuBar(), "mnuHelp", "&Help", [this] { mnuHelp_Click(); });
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

// Retry empties just the refused box and leaves the other entries as typed; an answer other than
// Retry takes the Cancel path. The callback runs before this returns, so it may refer to objects
// that live only as long as the call.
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
    Follow("mnuOpenScreen");
}

// This name and mnuMAPCoord have rows only for the bearing and station screens; the two coordinate
// screens reach each other through mnuMap and mnuGPS.
void CalculatorScreen::mnuGPSCoord_Click() {
    Follow("mnuGPSCoord");
}

void CalculatorScreen::mnuMAPCoord_Click() {
    Follow("mnuMAPCoord");
}

void CalculatorScreen::mnuBearing_Click() {
    Follow("mnuBearing");
}

void CalculatorScreen::mnuStation_Click() {
    Follow("mnuStation");
}

void CalculatorScreen::mnuExit_Click() {
    Follow("mnuExit");
}

// The help window opens over the screen, which stays as it is.
void CalculatorScreen::mnuHelp_Click() {
    Follow("mnuHelp");
}

} // namespace tessera
