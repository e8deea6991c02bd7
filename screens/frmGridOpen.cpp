/*
 * Builds the program's starting window and turns each button press or menu choice into a call of
 * Follow with the name of the control. The constructor creates the controls with their handlers,
 * and Form_Load gives them their final places. No handler names the window it leads to, so the
 * names are the only link between this screen and what Follow does with them.
 */
#include "screens/frmGridOpen.hpp"

#include "screens/Module1.hpp"
#include "shared/center_form.hpp"
#include "shared/color.hpp"
#include "shared/font.hpp"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace tessera {

// The buttons are created with left 0, and their places across the window come only with
// SpreadControls in Form_Load. The handlers capture this while the object is still being built,
// which works because they run on a later press. The exit button comes from AddExitProgramButton
// and so has no handler here.
frmGridOpen::frmGridOpen(Navigation& windows)
    : Screen(windows, Window::frmGridOpen),
      lblTitle(ui::AddLabel(Client(), {.name = "lblTitle",
                                       .caption = "Grid Locator && Bearing Calculator",
                                       .rect = {0, 1200, 6375, 600},
                                       .font = ui::ScreenFont(18, true),
                                       .align = ui::Align::Center})),
      cmdGPS(ui::AddButton(
          Client(), {"cmdGPS",
                     "&GPS Coordinates",
                     {0, 2600, 1185, 495},
                     [this] { cmdGPS_Click(); },
                     "Grid locator from coordinates in GPS format: degrees and decimal minutes"})),
      cmdMAP(ui::AddButton(
          Client(), {"cmdMAP",
                     "&MAP Coordinates",
                     {0, 2640, 1305, 495},
                     [this] { cmdMAP_Click(); },
                     "Grid locator from coordinates in map format: degrees, minutes and seconds"})),
      cmdBearing(ui::AddButton(Client(), {"cmdBearing",
                                          "&Bearing Calculator",
                                          {0, 2600, 1425, 495},
                                          [this] { cmdBearing_Click(); },
                                          "Bearing and distance from your station to another"})),
      cmdLocation(ui::AddButton(Client(), {"cmdLocation",
                                           "&Station Location",
                                           {0, 2600, 1185, 495},
                                           [this] { cmdLocation_Click(); },
                                           "Longitude and latitude from a grid locator"})),
      cmdProgramExit(AddExitProgramButton({0, 2600, 1185, 495})) {
    SetInnerSizeTwips(9765, 4095);
    SetBackColor(ui::PaleBlue);
    SetFormFont(ui::ScreenFont(8.25, true));
    // Tab visits the buttons in the order in which Form_Load lists them for SpreadControls; a
    // button added or moved belongs in both lists.
    SetTabOrder({&cmdGPS, &cmdMAP, &cmdBearing, &cmdLocation, &cmdProgramExit});

    QMenu& mnuInformation = ui::AddMenu(*menuBar(), "mnuInformation", "&Information");
    ui::AddMenuItem(mnuInformation, "mnuAcknowledge", "&Acknowledgements",
                    [this] { mnuAcknowledge_Click(); });
    ui::AddMenuItem(mnuInformation, "mnuProgInfo", "&Program Information",
                    [this] { mnuProgInfo_Click(); });
    ui::AddMenuItem(mnuInformation, "mnuOtherProgs", "&Other Programs Available",
                    [this] { mnuOtherProgs_Click(); });
    // The access key is B because Acknowledgements already has A in this menu; the five items
    // answer to A, P, O, B and E.
    ui::AddMenuItem(mnuInformation, "mnuAbout", "A&bout", [this] { mnuAbout_Click(); });
    ui::AddMenuSeparator(mnuInformation, "mnuNULL");
    ui::AddMenuItem(mnuInformation, "mnuExit", "&Exit", [this] { mnuExit_Click(); });
}

void frmGridOpen::Form_Load() {
    ui::CenterForm(*this);
    SetWindowTitle(*this, 111);
    CenterControl(lblTitle);
    // The five buttons are 6285 twips wide together, which leaves 3480 of the inner width of 9765
    // for the gaps. Longer captions that need wider buttons eat into that room.
    SpreadControls({&cmdGPS, &cmdMAP, &cmdBearing, &cmdLocation, &cmdProgramExit});
}

// The text passed on is the name the button was created with, and the other handlers keep to the
// same rule. Renaming a control means changing both strings, and the compiler does not notice when
// they differ.
void frmGridOpen::cmdGPS_Click() {
    Follow("cmdGPS");
}

void frmGridOpen::cmdMAP_Click() {
    Follow("cmdMAP");
}

void frmGridOpen::cmdLocation_Click() {
    Follow("cmdLocation");
}

void frmGridOpen::cmdBearing_Click() {
    Follow("cmdBearing");
}

void frmGridOpen::mnuAcknowledge_Click() {
    Follow("mnuAcknowledge");
}

void frmGridOpen::mnuProgInfo_Click() {
    Follow("mnuProgInfo");
}

void frmGridOpen::mnuOtherProgs_Click() {
    Follow("mnuOtherProgs");
}

void frmGridOpen::mnuAbout_Click() {
    Follow("mnuAbout");
}

void frmGridOpen::mnuExit_Click() {
    Follow("mnuExit");
}

} // namespace tessera
