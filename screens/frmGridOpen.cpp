#include "screens/frmGridOpen.hpp"

#include "screens/Module1.hpp"
#include "screens/frmBearing.hpp"
#include "screens/frmGPSCoord.hpp"
#include "screens/frmMAPCoord.hpp"
#include "shared/center_form.hpp"
#include "shared/color.hpp"
#include "shared/font.hpp"
#include "shared/program_end.hpp"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace tessera {

frmGridOpen::frmGridOpen()
    : lblTitle(ui::AddLabel(Client(), {.name = "lblTitle",
                                       .caption = "Grid Locator && Bearing Calculator",
                                       .rect = {0, 1200, 6375, 600},
                                       .font = ui::ScreenFont(18, true),
                                       .align = ui::Align::Center})),
      cmdGPS(ui::AddButton(
          Client(),
          {"cmdGPS", "&GPS Coordinates", {0, 2600, 1185, 495}, [this] { cmdGPS_Click(); }})),
      cmdMAP(ui::AddButton(
          Client(),
          {"cmdMAP", "&MAP Coordinates", {0, 2640, 1305, 495}, [this] { cmdMAP_Click(); }})),
      cmdBearing(ui::AddButton(Client(), {"cmdBearing",
                                          "&Bearing Calculator",
                                          {0, 2600, 1425, 495},
                                          [this] { cmdBearing_Click(); }})),
      cmdLocation(
          ui::AddButton(Client(), {"cmdLocation", "&Station Location", {0, 2600, 1185, 495}})),
      cmdProgramExit(
          ui::AddButton(Client(), {"cmdProgramExit", "&Exit Program", {0, 2600, 1185, 495}, [this] {
                                       cmdProgramExit_Click();
                                   }})) {
    SetInnerSizeTwips(9765, 4095);
    SetBackColor(ui::PaleBlue);
    SetFormFont(ui::ScreenFont(8.25, true));
    SetTabOrder({&cmdGPS, &cmdMAP, &cmdBearing, &cmdLocation, &cmdProgramExit});

    QMenu& mnuInformation = ui::AddMenu(*menuBar(), "mnuInformation", "&Information");
    ui::AddMenuItem(mnuInformation, "mnuAcknowledge", "&Acknowledgements").setEnabled(false);
    ui::AddMenuItem(mnuInformation, "mnuProgInfo", "&Program Information").setEnabled(false);
    ui::AddMenuItem(mnuInformation, "mnuOtherProgs", "&Other Programs Available").setEnabled(false);
    ui::AddMenuItem(mnuInformation, "mnuAbout", "A&bout").setEnabled(false);
    ui::AddMenuSeparator(mnuInformation, "mnuNULL");
    ui::AddMenuItem(mnuInformation, "mnuExit", "&Exit", [this] { mnuExit_Click(); });

    // The screen this leads to is not part of the program yet.
    cmdLocation.setEnabled(false);
}

void frmGridOpen::Form_Load() {
    ui::CenterForm(*this);
    SetWindowTitle(*this, 111);
    CenterControl(lblTitle);
    SpreadControls({&cmdGPS, &cmdMAP, &cmdBearing, &cmdLocation, &cmdProgramExit});
}

void frmGridOpen::cmdGPS_Click() {
    Hide();
    GPSCoord().Show();
}

void frmGridOpen::cmdMAP_Click() {
    Hide();
    MAPCoord().Show();
}

void frmGridOpen::cmdBearing_Click() {
    Hide();
    Bearing().Show();
}

void frmGridOpen::cmdProgramExit_Click() {
    ui::EndProgram();
}

void frmGridOpen::mnuExit_Click() {
    ui::EndProgram();
}

} // namespace tessera
