#include "screens/frmBearing.hpp"

#include "locator/station_file.hpp"
#include "screens/Module1.hpp"
#include "screens/StationList.hpp"
#include "shared/center_form.hpp"
#include "shared/color.hpp"
#include "shared/font.hpp"
#include "shared/message_box.hpp"

#include <QAction>
#include <QEventLoop>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QThread>
#include <memory>
#include <string>
#include <variant>

namespace tessera {
namespace {

// Outer heights of the window: with the list area cut off, and with a station list open.
constexpr int kClosedHeight = 5900;
constexpr int kOpenHeight = 7700;
constexpr ui::TwipsRect kListRect{0, 5800, 5200, 1000};

// The title of the station-file messages: the program's name.
constexpr const char* kProgramTitle = "tessera";

constexpr std::uint32_t kLocalRed = 0x000000FF;
constexpr std::uint32_t kLocalGreen = 0x007FFF7F;
constexpr std::uint32_t kFrameLineColor = 0x00000000;

// What the latitude and the longitude boxes accept, for screen readers.
constexpr const char* kLatitudeDegrees = "Mandatory: decimal degrees from 0 to 90";
constexpr const char* kLongitudeDegrees = "Mandatory: decimal degrees from 0 to 180";

QLineEdit& AddEntryBox(QWidget& parent, const char* name, std::string_view holds,
                       std::string_view accepts, int left, int top) {
    return ui::AddTextBox(parent, {.name = name,
                                   .holds = holds,
                                   .rect = {left, top, 1100, 360},
                                   .maxLength = 8,
                                   .font = ui::ScreenFont(9.75, true),
                                   .backColor = ui::PaleYellow,
                                   .accepts = accepts});
}

QFrame& AddHemisphereFrame(QWidget& parent, const char* name, std::string_view holds,
                           const ui::TwipsRect& rect) {
    return ui::AddFrame(parent,
                        {.name = name, .holds = holds, .rect = rect, .backColor = ui::PaleBlue});
}

// The two options of a frame stand side by side, the pair centred in the frame.
QRadioButton& AddHemisphere(QFrame& frame, const char* name, std::string_view caption, int which) {
    const ui::TwipsRect room = ui::TwipsGeometry(frame);
    const int left = 110 + (room.width - 1700) / 2 + which * 790;
    return ui::AddOption(frame, {.name = name,
                                 .caption = caption,
                                 .rect = {left, (room.height - 300) / 2, 760, 300},
                                 .font = ui::ScreenFont(8.25, false)});
}

// Four lines drawing the rectangle from one corner to the other round a station group.
void AddGroupFrame(QWidget& parent, const char* group, ui::TwipsPoint from, ui::TwipsPoint to) {
    const std::string prefix = std::string("lin") + group;
    const struct {
        const char* side;
        ui::TwipsPoint from;
        ui::TwipsPoint to;
    } sides[] = {
        {"Top", from, {to.x, from.y}},
        {"Right", {to.x, from.y}, to},
        {"Bottom", {from.x, to.y}, to},
        {"Left", from, {from.x, to.y}},
    };
    for (const auto& side : sides) {
        const std::string name = prefix + side.side;
        ui::AddLine(
            parent,
            {.name = name.c_str(), .from = side.from, .to = side.to, .color = kFrameLineColor});
    }
}

std::string TextOf(const QLineEdit& box) {
    return box.text().toStdString();
}

void SetText(QLineEdit& box, const std::string& text) {
    box.setText(QString::fromStdString(text));
}

// Shows the wait cursor while a station file is read.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Reads a station file on a thread of its own, under the wait cursor, while the window goes on
// drawing itself. What the user types or clicks meanwhile waits until the file is read, so the
// press still ends before anything else the user does begins.
StationFileResult ReadStationFile(std::string_view fileName) {
    const BusyCursor busy;
    StationFileResult loaded = FileMissing{};
    QEventLoop reading;
    const std::unique_ptr<QThread> reader(
        QThread::create([&loaded, fileName] { loaded = LoadStationFile(".", fileName); }));
    QObject::connect(reader.get(), &QThread::finished, &reading, &QEventLoop::quit);
    reader->start();
    reading.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop also ends when the program does.
    reader->wait();
    return loaded;
}

} // namespace

frmBearing::frmBearing(Navigation& windows)
    : CalculatorScreen(windows, Window::frmBearing),
      lblTitle(AddCaption("lblTitle", "Bearing and Distance To Distant Station",
                          {2400, 200, 5000, 300}, ui::Align::Center, 12)),
      lblLocalStation(AddCaption("lblLocalStation", "Local Station Coordinates",
                                 {1110, 800, 2800, 300}, ui::Align::Center)),
      cmdLocalData(ui::AddButton(Client(), {"cmdLocalData",
                                            "Coordinate &Data Base",
                                            {1410, 1130, 2200, 300},
                                            [this] { cmdLocalData_Click(); },
                                            "Lists the stations of local.txt to pick from"})),
      fraLocalLat(AddHemisphereFrame(Client(), "fraLocalLat", "Local latitude hemisphere",
                                     {1660, 1475, 1700, 400})),
      optLocalNorth(AddHemisphere(fraLocalLat, "optLocalNorth", "North", 0)),
      optLocalSouth(AddHemisphere(fraLocalLat, "optLocalSouth", "South", 1)),
      txtLocalLat(
          AddEntryBox(Client(), "txtLocalLat", "Local latitude", kLatitudeDegrees, 3560, 1540)),
      fraLocalLong(AddHemisphereFrame(Client(), "fraLocalLong", "Local longitude hemisphere",
                                      {1425, 2040, 1935, 525})),
      optLocalWest(AddHemisphere(fraLocalLong, "optLocalWest", "West", 0)),
      optLocalEast(AddHemisphere(fraLocalLong, "optLocalEast", "East", 1)),
      txtLocalLong(
          AddEntryBox(Client(), "txtLocalLong", "Local longitude", kLongitudeDegrees, 3560, 2100)),
      lblOtherStation(AddCaption("lblOtherStation", "Distant Station Coordinates",
                                 {6150, 800, 3000, 300}, ui::Align::Center)),
      cmdDistantData(ui::AddButton(Client(), {"cmdDistantData",
                                              "Coordinate Data &Base",
                                              {6550, 1130, 2200, 300},
                                              [this] { cmdDistantData_Click(); },
                                              "Lists the stations of distant.txt to pick from"})),
      fraDistantLat(AddHemisphereFrame(Client(), "fraDistantLat", "Distant latitude hemisphere",
                                       {6800, 1475, 1700, 400})),
      optDistNorth(AddHemisphere(fraDistantLat, "optDistNorth", "North", 0)),
      optDistSouth(AddHemisphere(fraDistantLat, "optDistSouth", "South", 1)),
      txtDistantLat(
          AddEntryBox(Client(), "txtDistantLat", "Distant latitude", kLatitudeDegrees, 8700, 1540)),
      fraDistantLong(AddHemisphereFrame(Client(), "fraDistantLong", "Distant longitude hemisphere",
                                        {6840, 2035, 1700, 400})),
      optDistWest(AddHemisphere(fraDistantLong, "optDistWest", "West", 0)),
      optDistEast(AddHemisphere(fraDistantLong, "optDistEast", "East", 1)),
      txtDistantLong(AddEntryBox(Client(), "txtDistantLong", "Distant longitude", kLongitudeDegrees,
                                 8700, 2100)),
      lblBearingOut(AddOutputBox("lblBearingOut", {1910, 3825, 1200, 360},
                                 "Bearing To Distant Station (Degrees)")),
      lblKiloOut(AddOutputBox("lblKiloOut", {6050, 3825, 1200, 360}, "Distance (Kilometers)")),
      lblMilesOut(AddOutputBox("lblMilesOut", {8050, 3825, 1200, 360}, "Distance (Miles)")),
      lblLocal(ui::AddLabel(Client(), {.name = "lblLocal",
                                       .caption = "Local Station",
                                       .rect = {3740, 3825, 1700, 360},
                                       .font = ui::ScreenFont(12, true),
                                       .align = ui::Align::Center,
                                       .foreColor = kLocalRed,
                                       .backColor = kLocalGreen,
                                       .border = true,
                                       .shows = "The two stations are the same"})),
      cmdComputeBearing(ui::AddButton(Client(), {"cmdComputeBearing",
                                                 "&Compute Bearing",
                                                 {0, 4500, 1900, 495},
                                                 [this] { cmdComputeBearing_Click(); },
                                                 "Shows the bearing and the distance from the "
                                                 "local to the distant station"})),
      cmdAnother(ui::AddButton(Client(), {"cmdAnother",
                                          "Compute &Another Bearing",
                                          {0, 4500, 2500, 495},
                                          [this] { cmdAnother_Click(); },
                                          "Empties the boxes and the results for other stations"})),
      cmdProgramExit(AddExitProgramButton({0, 4500, 1900, 495})),
      lblLocSelect(AddCaption("lblLocSelect", "", {3250, 5300, 4500, 300}, ui::Align::Center)),
      lstDataLocal(AddStationList(Client(), {.name = "lstDataLocal",
                                             .holds = "Local stations",
                                             .rect = kListRect,
                                             .backColor = ui::PaleYellow})),
      lstDataDistant(AddStationList(Client(), {.name = "lstDataDistant",
                                               .holds = "Distant stations",
                                               .rect = kListRect,
                                               .backColor = ui::PaleYellow})),
      local_{.lat = txtLocalLat,
             .lon = txtLocalLong,
             .north = optLocalNorth,
             .south = optLocalSouth,
             .west = optLocalWest,
             .east = optLocalEast,
             .list = lstDataLocal,
             .button = cmdLocalData,
             .fileName = LocalStationFileName,
             .heading = "Select Local Station From Following List"},
      distant_{.lat = txtDistantLat,
               .lon = txtDistantLong,
               .north = optDistNorth,
               .south = optDistSouth,
               .west = optDistWest,
               .east = optDistEast,
               .list = lstDataDistant,
               .button = cmdDistantData,
               .fileName = DistantStationFileName,
               .heading = "Select Distant Station From Following List"} {
    SetInnerSizeTwips(10125, 7005);
    SetBackColor(ui::PaleBlue);
    SetFormFont(ui::ScreenFont(8.25, true));

    AddCaption("lblBearing", "Bearing To Distant Station (Degrees)", {840, 2895, 3405, 630},
               ui::Align::Center, 12);
    AddCaption("lblKilometers", "Distance (Kilometers)", {5862, 2900, 1575, 625}, ui::Align::Center,
               12);
    AddCaption("lblMiles", "Distance (Miles)", {8050, 2900, 1200, 625}, ui::Align::Center, 12);
    // The row labels stand left of their frames.
    AddCaption("lblLocalLat", "Latitude", {360, 1570, 1050, 300});
    AddCaption("lblLocalLong", "Longitude", {360, 2130, 1050, 300});
    AddCaption("lblDistantLat", "Latitude", {5500, 1570, 1050, 300});
    AddCaption("lblDistantLong", "Longitude", {5500, 2130, 1050, 300});
    AddGroupFrame(Client(), "Local", {210, 690}, {4810, 2610});
    AddGroupFrame(Client(), "Distant", {5350, 690}, {9950, 2610});

    SetTabOrder({&txtLocalLat, &txtLocalLong, &txtDistantLat, &txtDistantLong, &cmdComputeBearing,
                 &cmdAnother, &cmdProgramExit, &optLocalNorth, &optLocalSouth, &optLocalWest,
                 &optLocalEast, &optDistNorth, &optDistSouth, &optDistWest, &optDistEast,
                 &lstDataLocal, &cmdLocalData, &cmdDistantData, &lstDataDistant});

    lstDataLocal.setAccessibleDescription("Picking a line fills in the local station");
    lstDataDistant.setAccessibleDescription("Picking a line fills in the distant station");
    connect(&lstDataLocal, &StationList::SelectedLineChanged, this,
            [this] { lstDataLocal_Click(); });
    connect(&lstDataDistant, &StationList::SelectedLineChanged, this,
            [this] { lstDataDistant_Click(); });

    QMenu& mnuScreen = AddScreenMenu();
    ui::AddMenuItem(mnuScreen, "mnuOpenScreen", "&Opening Screen",
                    [this] { mnuOpenScreen_Click(); });
    ui::AddMenuItem(mnuScreen, "mnuGPSCoord", "&GPS Coordinates", [this] { mnuGPSCoord_Click(); });
    ui::AddMenuItem(mnuScreen, "mnuMAPCoord", "&MAP Coordinates", [this] { mnuMAPCoord_Click(); });
    ui::AddMenuItem(mnuScreen, "mnuStation", "&Station Location", [this] { mnuStation_Click(); });
    EndMenus(mnuScreen);
}

void frmBearing::Form_Load() {
    SetOuterHeightTwips(kClosedHeight);
    ui::CenterForm(*this);
    SetWindowTitle(*this, 75);
    CenterControl(lblTitle);
    CenterControl(lblLocSelect);
    SpreadControls({&cmdComputeBearing, &cmdAnother, &cmdProgramExit});
    for (QRadioButton* option : {&optLocalNorth, &optLocalWest, &optDistNorth, &optDistWest}) {
        option->setChecked(true);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{&lblLocSelect, &lstDataLocal,
                                                            &lstDataDistant, &lblLocal}) {
        control->hide();
    }
}

QLineEdit& frmBearing::Box(BearingBox box) const {
    switch (box) {
    case BearingBox::LocalLongitude:
        return txtLocalLong;
    case BearingBox::DistantLatitude:
        return txtDistantLat;
    case BearingBox::DistantLongitude:
        return txtDistantLong;
    case BearingBox::LocalLatitude:
        break;
    }
    return txtLocalLat;
}

void frmBearing::cmdComputeBearing_Click() {
    const BearingCheckResult result = ValidateBearingEntry({
        .LocalLatitude = TextOf(txtLocalLat),
        .LocalLongitude = TextOf(txtLocalLong),
        .DistantLatitude = TextOf(txtDistantLat),
        .DistantLongitude = TextOf(txtDistantLong),
        .LocalNorth = optLocalNorth.isChecked(),
        .LocalWest = optLocalWest.isChecked(),
        .DistantNorth = optDistNorth.isChecked(),
        .DistantWest = optDistWest.isChecked(),
    });
    if (const auto* missing = std::get_if<bearing::MissingEntry>(&result)) {
        Box(missing->Focus).setFocus();
        if (missing->AllEmpty) {
            Form_Load(); // nothing typed: the screen starts afresh
        }
    } else if (const auto* error = std::get_if<bearing::EntryError>(&result)) {
        ReportEntryError(error->Code, error->Box);
    } else {
        const auto& passed = std::get<bearing::Passed>(result);
        const BearingResult computed = ComputeBearing(passed.Local, passed.Distant);
        if (computed.SameStation) {
            lblLocal.show(); // hidden again only by a fresh start
        }
        lblBearingOut.setText(QString::fromStdString(ResultText(computed.Bearing)));
        lblKiloOut.setText(QString::fromStdString(ResultText(computed.Kilometers)));
        lblMilesOut.setText(QString::fromStdString(ResultText(computed.Miles)));
    }
}

void frmBearing::ReportEntryError(EntryErrorCode code, BearingBox box) {
    ReportRefusedBox(code, Box(box), txtLocalLat, [this] { ClearEntries(); });
}

void frmBearing::ClearEntries() {
    for (QLineEdit* box : {&txtLocalLat, &txtLocalLong, &txtDistantLat, &txtDistantLong}) {
        box->clear();
    }
    for (QLabel* output : {&lblBearingOut, &lblKiloOut, &lblMilesOut}) {
        output->clear();
    }
    txtLocalLat.setFocus();
}

void frmBearing::cmdAnother_Click() {
    ClearEntries();
    txtLocalLat.setFocus();
    Form_Load();
}

void frmBearing::cmdLocalData_Click() {
    OpenList(local_, distant_);
}

void frmBearing::cmdDistantData_Click() {
    OpenList(distant_, local_);
}

void frmBearing::OpenList(const Station& station, const Station& other) {
    // The focus is on the button that was pressed, also when its access key pressed it, so that
    // the list is the next Tab stop from it (Shift+Tab for the local list).
    station.button.setFocus(Qt::ShortcutFocusReason);
    StationFileResult loaded = ReadStationFile(station.fileName);
    if (auto* file = std::get_if<StationFileLines>(&loaded)) {
        station.list.Lines().Append(std::move(*file));
    } else {
        const bool missing = std::holds_alternative<FileMissing>(loaded);
        ui::ShowMessageBox(*this, {.text = missing ? MissingFileMessage(station.fileName)
                                                   : UnreadableFileMessage(station.fileName),
                                   .title = kProgramTitle,
                                   .icon = ui::MessageIcon::None,
                                   .buttons = ui::MessageButtons::Ok});
    }
    SetOuterHeightTwips(kOpenHeight);
    lblLocSelect.setText(station.heading);
    lblLocSelect.show();
    CenterControl(lblLocSelect);
    station.list.show();
    ui::PlaceTwips(station.list, kListRect);
    CenterControl(station.list);
    other.list.hide();
}

void frmBearing::lstDataLocal_Click() {
    TakeLine(local_, distant_);
}

void frmBearing::lstDataDistant_Click() {
    TakeLine(distant_, local_);
}

void frmBearing::TakeLine(const Station& station, const Station& other) {
    const std::optional<std::string> line = station.list.SelectedLine();
    if (!line) {
        return;
    }
    const StationPick pick = ApplyStationLine(ParseStationLine(*line), station.west.isChecked(),
                                              station.north.isChecked());
    SetText(station.lon, pick.longitudeText);
    SetText(station.lat, pick.latitudeText);
    (pick.north ? station.north : station.south).setChecked(true);
    (pick.west ? station.west : station.east).setChecked(true);
    if (pick.countsAsPick) {
        station.list.hide();
        lblLocSelect.hide();
        SetOuterHeightTwips(kClosedHeight);
        station.list.Lines().Clear();
    }
    // The focus goes on to what the other station still needs, or to the computation.
    const bool latEmpty = other.lat.text().isEmpty();
    const bool lonEmpty = other.lon.text().isEmpty();
    if (latEmpty && lonEmpty) {
        other.lat.setFocus();
    } else if (lonEmpty) {
        other.lon.setFocus();
    } else if (!latEmpty) {
        cmdComputeBearing.setFocus();
    }
}

} // namespace tessera
