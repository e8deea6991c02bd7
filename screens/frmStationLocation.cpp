/*
 * Turns a typed grid locator into the longitude and latitude it stands for, shown in GPS and in
 * MAP format. A press of the compute button sends the text to LocateStation, whose outcome decides
 * between returning to the box, an error message and filling the eight result boxes. Those boxes
 * are built from two small tables, one for rows and one for columns, joined by AddResultBox. The
 * other button empties the screen and runs Form_Load again, so Form_Load must stay fit for
 * repeated calls.
 */
#include "screens/frmStationLocation.hpp"

#include "locator/entry_error.hpp"
#include "locator/station_location.hpp"
#include "screens/Module1.hpp"
#include "shared/center_form.hpp"
#include "shared/color.hpp"
#include "shared/font.hpp"
#include "shared/message_box.hpp"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <limits>
#include <string>
#include <variant>

namespace tessera {
namespace {

// The entry box takes a text of any length; the check of the locator says what is too long.
constexpr int kAnyLength = std::numeric_limits<int>::max();

// Where the result boxes of a row stand, and what they show, by row and by column.
const struct {
    // The entries are found by the number of their ResultRow, and those of the next table by their
    // ResultColumn. The order here must therefore follow the enumerators, or boxes get the names
    // and places of others.
    const char* name;
    const char* shows;
    int top;
} kResultRows[] = {
    {"Long", "Station longitude", 2000},
    {"Lat", "Station latitude", 2715},
};
const struct {
    const char* name;
    const char* shows;
    // Each direction box starts 200 twips after its value box ends: 2842 + 1900 = 4742, then 4942,
    // and 5842 + 1800 = 7642, then 7842.
    int left;
    int width;
} kResultColumns[] = {
    {"OutGPS", ", GPS coordinates", 2842, 1900},
    {"DirGPS", " direction, GPS coordinates", 4942, 400},
    {"OutMAP", ", MAP coordinates", 5842, 1800},
    {"DirMAP", " direction, MAP coordinates", 7842, 400},
};

void SetResult(QLabel& box, const std::string& text) {
    box.setText(QString::fromStdString(text));
}

} // namespace

// AddResultBox is called while members are still being bound. That works because it uses just the
// finished base class and the constant tables; it must not touch a member that is initialised
// later.
frmStationLocation::frmStationLocation(Navigation& windows)
    : CalculatorScreen(windows, Window::frmStationLocation),
      lblTitle(
          AddCaption("lblTitle", "Station Location", {0, 240, 2100, 300}, ui::Align::Center, 12)),
      txtGrid(ui::AddTextBox(Client(), {.name = "txtGrid",
                                        .holds = "Grid locator",
                                        .rect = {4640, 725, 1300, 420},
                                        .maxLength = kAnyLength,
                                        .font = ui::ScreenFont(12, true),
                                        .backColor = ui::PaleYellow,
                                        .accepts = "4 or 6 characters, such as FN31 or FN31pr"})),
      lblLongOutGPS(AddResultBox(ResultRow::Long, ResultColumn::OutGPS)),
      lblLongDirGPS(AddResultBox(ResultRow::Long, ResultColumn::DirGPS)),
      lblLongOutMAP(AddResultBox(ResultRow::Long, ResultColumn::OutMAP)),
      lblLongDirMAP(AddResultBox(ResultRow::Long, ResultColumn::DirMAP)),
      lblLatOutGPS(AddResultBox(ResultRow::Lat, ResultColumn::OutGPS)),
      lblLatDirGPS(AddResultBox(ResultRow::Lat, ResultColumn::DirGPS)),
      lblLatOutMAP(AddResultBox(ResultRow::Lat, ResultColumn::OutMAP)),
      lblLatDirMAP(AddResultBox(ResultRow::Lat, ResultColumn::DirMAP)),
      cmdCompLoc(ui::AddButton(Client(), {"cmdCompLoc",
                                          "&Compute Station Location",
                                          {0, 3315, 2500, 495},
                                          [this] { cmdCompLoc_Click(); },
                                          "Shows the longitude and latitude the grid locator "
                                          "stands for"})),
      cmdAnother(ui::AddButton(Client(), {"cmdAnother",
                                          "Compute &Another Location",
                                          {0, 3315, 2600, 495},
                                          [this] { cmdAnother_Click(); },
                                          "Empties the locator and the results for another "
                                          "station"})),
      cmdProgramExit(AddExitProgramButton({0, 3315, 1450, 495})) {
    SetInnerSizeTwips(8685, 4080);
    SetBackColor(ui::PaleBlue);
    SetFormFont(ui::ScreenFont(8.25, true));

    AddCaption("lblGridInput", "Enter Grid Locator:", {2160, 795, 1995, 270});
    // Each format's heading is centred over its value and direction boxes together: the GPS pair
    // spans 2842 to 5342 with its middle at 4092, which is also 3092 + 1000. The MAP pair and its
    // heading share the middle 7042.
    AddCaption("lblGPSCoord", "GPS Coordinates", {3092, 1510, 2000, 270}, ui::Align::Center);
    AddCaption("lblMAPCoord", "MAP Coordinates", {6042, 1510, 2000, 270}, ui::Align::Center);
    AddCaption("lblLongitude", "Station Longitude:", {442, 2040, 2000, 270});
    AddCaption("lblLatitude", "Station Latitude:", {442, 2755, 2000, 270});
    SetTabOrder({&txtGrid, &cmdCompLoc, &cmdAnother, &cmdProgramExit});

    QMenu& mnuScreen = AddScreenMenu();
    ui::AddMenuItem(mnuScreen, "mnuOpenScreen", "&Opening Screen",
                    [this] { mnuOpenScreen_Click(); });
    ui::AddMenuItem(mnuScreen, "mnuGPSCoord", "&GPS Coordinates", [this] { mnuGPSCoord_Click(); });
    ui::AddMenuItem(mnuScreen, "mnuMAPCoord", "&MAP Coordinates", [this] { mnuMAPCoord_Click(); });
    ui::AddMenuItem(mnuScreen, "mnuBearing", "&Bearing Calculator", [this] { mnuBearing_Click(); });
    EndMenus(mnuScreen);
}

// Joins one row with one column. Long and OutGPS give the name lblLongOutGPS, the description
// "Station longitude, GPS coordinates" and a box at left 2842, top 2000, 1900 wide. The indexes
// are not checked, so a new enumerator needs its table entry first.
QLabel& frmStationLocation::AddResultBox(ResultRow row, ResultColumn column) {
    const auto& place = kResultRows[static_cast<std::size_t>(row)];
    const auto& kind = kResultColumns[static_cast<std::size_t>(column)];
    const std::string name = std::string("lbl") + place.name + kind.name;
    return AddOutputBox(name.c_str(), {kind.left, place.top, kind.width, 350},
                        std::string(place.shows) + kind.shows);
}

void frmStationLocation::Form_Load() {
    ui::CenterForm(*this);
    SetWindowTitle(*this, 51);
    CenterControl(lblTitle);
    // The three buttons are created at left 0 and get their places across the window here. They
    // take 6550 of the 8685 twips, leaving 2135 for the gaps.
    SpreadControls({&cmdCompLoc, &cmdAnother, &cmdProgramExit});
}

void frmStationLocation::cmdCompLoc_Click() {
    const LocatorOutcome outcome = LocateStation(txtGrid.text().toStdString());
    // The text that comes back with the outcome replaces the typed one before the cases part, so
    // it is in the box whichever way the check went. The generic lambda compiles only while every
    // alternative of LocatorOutcome has a text member.
    std::visit([this](const auto& result) { txtGrid.setText(QString::fromStdString(result.text)); },
               outcome);
    // A locator that is too short brings no message: the text stays and the focus returns to it,
    // so that typing can go on. Neither this case nor a rejected locator touches the result boxes,
    // which keep what they showed before.
    if (std::holds_alternative<TooShort>(outcome)) {
        txtGrid.setFocus();
    } else if (std::holds_alternative<Rejected>(outcome)) {
        GridInputError();
    } else {
        // Only Located is left at this point. A further alternative in LocatorOutcome needs its
        // own branch above, since std::get would throw std::bad_variant_access for it.
        const StationTexts& texts = std::get<Located>(outcome).texts;
        SetResult(lblLongOutGPS, texts.longitudeGps);
        SetResult(lblLatOutGPS, texts.latitudeGps);
        SetResult(lblLongOutMAP, texts.longitudeMap);
        SetResult(lblLatOutMAP, texts.latitudeMap);
        // The direction does not depend on the format, so one text serves both the GPS and the MAP
        // box of a row.
        SetResult(lblLongDirGPS, texts.longitudeDirection);
        SetResult(lblLongDirMAP, texts.longitudeDirection);
        SetResult(lblLatDirGPS, texts.latitudeDirection);
        SetResult(lblLatDirMAP, texts.latitudeDirection);
        // Pressed by its access key, the button has not taken the focus by itself.
        cmdCompLoc.setFocus();
    }
}

void frmStationLocation::cmdAnother_Click() {
    txtGrid.clear();
    // The boxes are listed one by one; a result box added to the screen has to be added here as
    // well, or it keeps the last station's value.
    for (QLabel* box : {&lblLongOutGPS, &lblLongDirGPS, &lblLongOutMAP, &lblLongDirMAP,
                        &lblLatOutGPS, &lblLatDirGPS, &lblLatOutMAP, &lblLatDirMAP}) {
        box->clear();
    }
    txtGrid.setFocus();
    Form_Load(); // back in the centre of the screen
}

// The rejected text is still in the box when the message is requested and is removed only after
// that call returns. The focus then goes to the empty box for a new attempt.
void frmStationLocation::GridInputError() {
    ui::ShowMessageBox(*this, {.text = std::string(LocatorErrorMessage),
                               .title = std::string(InputErrorTitle),
                               .icon = ui::MessageIcon::Critical,
                               .buttons = ui::MessageButtons::Ok});
    txtGrid.clear();
    txtGrid.setFocus();
}

} // namespace tessera
