/*
 * Works out the bearing and the distance between two stations whose coordinates are typed in or
 * picked from a station file. Both stations are handled by one class, StationGroup, told apart by
 * a constant design record, and OpenList and TakeLine are given the group to fill together with
 * the other one. A press of the compute button reads both groups, checks them and then shows
 * either a problem or the results. For a pick, the file is read on a worker thread, its lines go
 * into the list, and the selected line fills the boxes. The window grows to make room for the list
 * and shrinks after a pick.
 */
#include "screens/frmBearing.hpp"

#include "locator/station_file.hpp"
#include "locator/station_file_messages.hpp"
#include "locator/station_pick.hpp"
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
// The 7700 - 5900 = 1800 gained uncovers the heading and the list. These are outer heights, while
// kListRect is measured inside the window, so the numbers cannot be compared directly.
constexpr int kOpenHeight = 7700;
// Both lists use this one rectangle, so only one of them may be visible at a time. The left edge
// of 0 is provisional, as OpenList centres the list.
constexpr ui::TwipsRect kListRect{0, 5800, 5200, 1000};

// The title of the station-file messages: the program's name.
constexpr const char* kProgramTitle = "tessera";

constexpr std::uint32_t kLocalRed = 0x000000FF;
constexpr std::uint32_t kLocalGreen = 0x007FFF7F;
constexpr std::uint32_t kFrameLineColor = 0x00000000;

// What the latitude and the longitude boxes accept, for screen readers.
constexpr const char* kLatitudeDegrees = "Mandatory: decimal degrees from 0 to 90";
// These texts only describe the range. The entries are checked by ValidateBearingEntry when the
// compute button is pressed, so a changed range has to be changed there too.
constexpr const char* kLongitudeDegrees = "Mandatory: decimal degrees from 0 to 180";

// Eight characters have room for a value such as 179.9999. No sign is needed, because the
// hemisphere is chosen with the option buttons.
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
    // `which` is 0 for the left option and 1 for the right one, and the pair is reckoned as 1700
    // wide. By the design sizes, a frame of 1700 gets its options at 110 and 900. The local
    // longitude frame of 1935 adds (1935 - 1700) / 2 = 117, which gives 227 and 1017.
    const int left = 110 + (room.width - 1700) / 2 + which * 790;
    // The frame is the parent of its options, and Qt makes radio buttons of one parent exclusive.
    // That is why choosing North releases South but leaves West and East alone.
    return ui::AddOption(frame, {.name = name,
                                 .caption = caption,
                                 .rect = {left, (room.height - 300) / 2, 760, 300},
                                 .font = ui::ScreenFont(8.25, false)});
}

// Four lines drawing the rectangle from one corner to the other round a station group.
void AddGroupFrame(QWidget& parent, std::string_view group, ui::TwipsPoint from,
                   ui::TwipsPoint to) {
    // `from` has to be the upper left corner and `to` the lower right one for the side names to be
    // true. For the local group, {210, 690} and {4810, 2610} make linLocalTop run from {210, 690}
    // to {4810, 690}.
    const std::string prefix = "lin" + std::string(group);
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
        // A named string, because the design passed to AddLine carries only a pointer to its
        // characters.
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
    // Qt keeps override cursors on a stack, so each one set must be restored exactly once. The
    // destructor sees to that however the reading ends.
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    // A copy would restore a second time and take away a cursor set elsewhere.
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
    // The worker writes `loaded` through a reference and reads the characters behind `fileName`,
    // so both must last until the thread has ended, which wait() below ensures. `loaded` is not
    // touched here before then, so it needs no lock.
    const std::unique_ptr<QThread> reader(
        QThread::create([&loaded, fileName] { loaded = LoadStationFile(".", fileName); }));
    // Connected before the thread starts, so the end of a very quick read is not missed. The
    // signal is emitted in the worker thread and therefore queued for this one, so even then quit
    // takes effect only once the loop is running.
    QObject::connect(reader.get(), &QThread::finished, &reading, &QEventLoop::quit);
    reader->start();
    reading.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop also ends when the program does.
    reader->wait();
    return loaded;
}

} // namespace

// What differs between the local and the distant station's group.
struct StationGroupDesign {
    // Put between a prefix and a suffix to make object names: Distant gives txtDistantLat,
    // fraDistantLong and lstDataDistant, while optionSide gives optDistNorth.
    std::string_view side;       // Local or Distant: names the boxes, frames, labels, lines, list
    std::string_view optionSide; // Local or Dist: names the option buttons
    const char* headingName;
    std::string_view heading;
    ui::TwipsRect headingRect;
    std::string_view buttonCaption;
    ui::TwipsRect buttonRect;
    int labelLeft; // of the row labels, which stand left of their frames
    ui::TwipsRect latFrame;
    ui::TwipsRect lonFrame;
    // Only the left edge varies between the groups; the tops, 1540 for latitude and 2100 for
    // longitude, are fixed in the StationGroup constructor.
    int boxLeft;
    ui::TwipsPoint frameFrom; // the corners of the rectangle of lines round the group
    ui::TwipsPoint frameTo;
    std::string_view fileName;
    // StationGroup keeps this pointer and the view in fileName without copying the characters, so
    // both must refer to text that lasts as long as the form.
    const char* listHeading;
    std::string_view listDoes; // what picking from the list does, for screen readers
};

namespace {

const StationGroupDesign kLocalGroup{
    .side = "Local",
    .optionSide = "Local",
    .headingName = "lblLocalStation",
    .heading = "Local Station Coordinates",
    .headingRect = {1110, 800, 2800, 300},
    .buttonCaption = "Coordinate &Data Base",
    .buttonRect = {1410, 1130, 2200, 300},
    .labelLeft = 360,
    .latFrame = {1660, 1475, 1700, 400},
    .lonFrame = {1425, 2040, 1935, 525},
    .boxLeft = 3560,
    .frameFrom = {210, 690},
    .frameTo = {4810, 2610},
    .fileName = LocalStationFileName,
    .listHeading = "Select Local Station From Following List",
    .listDoes = "Picking a line fills in the local station",
};

// The group is as large as the local one, 9950 - 5350 = 4600 by 2610 - 690 = 1920. The ampersand
// stands before Base here and before Data in the local caption, which gives the two buttons
// different access keys.
const StationGroupDesign kDistantGroup{
    .side = "Distant",
    .optionSide = "Dist",
    .headingName = "lblOtherStation",
    .heading = "Distant Station Coordinates",
    .headingRect = {6150, 800, 3000, 300},
    .buttonCaption = "Coordinate Data &Base",
    .buttonRect = {6550, 1130, 2200, 300},
    .labelLeft = 5500,
    .latFrame = {6800, 1475, 1700, 400},
    .lonFrame = {6840, 2035, 1700, 400},
    .boxLeft = 8700,
    .frameFrom = {5350, 690},
    .frameTo = {9950, 2610},
    .fileName = DistantStationFileName,
    .listHeading = "Select Distant Station From Following List",
    .listDoes = "Picking a line fills in the distant station",
};

// Callers often pass c_str() of the result straight on. The temporary lives until the end of the
// full expression, which is long enough for the call itself but not for a pointer kept after it.
std::string Joined(std::string_view a, std::string_view b, std::string_view c = {}) {
    std::string text(a);
    text += b;
    text += c;
    return text;
}

} // namespace

// The members are built in the order they are declared, and the frames must stay declared before
// the options placed in them. The form itself is still under construction at this point, so only
// what it inherits, such as Client and AddCaption, may be used here. The two callbacks are merely
// stored for later.
frmBearing::StationGroup::StationGroup(frmBearing& form, const StationGroupDesign& design,
                                       std::function<void()> pressed, std::function<void()> picked)
    : heading(form.AddCaption(design.headingName, design.heading, design.headingRect,
                              ui::Align::Center)),
      button(ui::AddButton(form.Client(),
                           {Joined("cmd", design.side, "Data").c_str(), design.buttonCaption,
                            design.buttonRect, std::move(pressed),
                            Joined("Lists the stations of ", design.fileName, " to pick from")})),
      latFrame(AddHemisphereFrame(form.Client(), Joined("fra", design.side, "Lat").c_str(),
                                  Joined(design.side, " latitude hemisphere"), design.latFrame)),
      north(AddHemisphere(latFrame, Joined("opt", design.optionSide, "North").c_str(), "North", 0)),
      south(AddHemisphere(latFrame, Joined("opt", design.optionSide, "South").c_str(), "South", 1)),
      lat(AddEntryBox(form.Client(), Joined("txt", design.side, "Lat").c_str(),
                      Joined(design.side, " latitude"), kLatitudeDegrees, design.boxLeft, 1540)),
      lonFrame(AddHemisphereFrame(form.Client(), Joined("fra", design.side, "Long").c_str(),
                                  Joined(design.side, " longitude hemisphere"), design.lonFrame)),
      west(AddHemisphere(lonFrame, Joined("opt", design.optionSide, "West").c_str(), "West", 0)),
      east(AddHemisphere(lonFrame, Joined("opt", design.optionSide, "East").c_str(), "East", 1)),
      lon(AddEntryBox(form.Client(), Joined("txt", design.side, "Long").c_str(),
                      Joined(design.side, " longitude"), kLongitudeDegrees, design.boxLeft, 2100)),
      list(AddStationList(form.Client(), {.name = Joined("lstData", design.side).c_str(),
                                          .holds = Joined(design.side, " stations"),
                                          .rect = kListRect,
                                          .backColor = ui::PaleYellow})),
      fileName(design.fileName), listHeading(design.listHeading) {
    form.AddCaption(Joined("lbl", design.side, "Lat").c_str(), "Latitude",
                    {design.labelLeft, 1570, 1050, 300});
    form.AddCaption(Joined("lbl", design.side, "Long").c_str(), "Longitude",
                    {design.labelLeft, 2130, 1050, 300});
    AddGroupFrame(form.Client(), design.side, design.frameFrom, design.frameTo);
    // The length is passed along because a string_view need not end in a zero byte.
    list.setAccessibleDescription(
        QString::fromUtf8(design.listDoes.data(), static_cast<qsizetype>(design.listDoes.size())));
    // With the form as the context object, Qt drops the connection when the form goes, so `picked`
    // is not called for a form that no longer exists.
    QObject::connect(&list, &StationList::SelectedLineChanged, &form, std::move(picked));
}

// Only North and West are read: each pair is exclusive and Form_Load checks one option of each, so
// a false stands for South or East.
frmBearing::StationGroup::Typed frmBearing::StationGroup::Read() const {
    return {TextOf(lat), TextOf(lon), north.isChecked(), west.isChecked()};
}

bool frmBearing::StationGroup::Take(std::string_view line) {
    // The current choices go in with the parsed line. West comes before north here, the reverse of
    // the order in Typed, and as both are bool a swap would still compile.
    const StationPick pick =
        ApplyStationLine(ParseStationLine(line), west.isChecked(), north.isChecked());
    // The boxes and the choices are set whether or not the line counts as a pick; the caller uses
    // the returned value to decide if the list may close.
    SetText(lon, pick.longitudeText);
    SetText(lat, pick.latitudeText);
    (pick.north ? north : south).setChecked(true);
    (pick.west ? west : east).setChecked(true);
    return pick.countsAsPick;
}

void frmBearing::StationGroup::ChooseNorthAndWest() {
    north.setChecked(true);
    west.setChecked(true);
}

// The hemisphere choices stay as they are; Form_Load resets them.
void frmBearing::StationGroup::ClearBoxes() {
    lat.clear();
    lon.clear();
}

// Creates every control, with the three buttons provisionally at left 0 until Form_Load spreads
// them. The lambdas capture `this` before the form is complete, which works because they run only
// on a later press or pick.
frmBearing::frmBearing(Navigation& windows)
    : CalculatorScreen(windows, Window::frmBearing),
      lblTitle(AddCaption("lblTitle", "Bearing and Distance To Distant Station",
                          {2400, 200, 5000, 300}, ui::Align::Center, 12)),
      local_(
          *this, kLocalGroup, [this] { cmdLocalData_Click(); }, [this] { lstDataLocal_Click(); }),
      distant_(
          *this, kDistantGroup, [this] { cmdDistantData_Click(); },
          [this] { lstDataDistant_Click(); }),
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
      lblLocSelect(AddCaption("lblLocSelect", "", {3250, 5300, 4500, 300}, ui::Align::Center)) {
    // This is the full height, with room for the list that ends at 5800 + 1000 = 6800. Form_Load
    // then cuts the window to its closed height.
    SetInnerSizeTwips(10125, 7005);
    SetBackColor(ui::PaleBlue);
    SetFormFont(ui::ScreenFont(8.25, true));

    AddCaption("lblBearing", "Bearing To Distant Station (Degrees)", {840, 2895, 3405, 630},
               ui::Align::Center, 12);
    AddCaption("lblKilometers", "Distance (Kilometers)", {5862, 2900, 1575, 625}, ui::Align::Center,
               12);
    AddCaption("lblMiles", "Distance (Miles)", {8050, 2900, 1200, 625}, ui::Align::Center, 12);

    // The four boxes and the buttons come first, so a calculation can be typed in without passing
    // the options. Each list is next to its own file button, the local one before it and the
    // distant one after it, and OpenList relies on this.
    SetTabOrder({&local_.lat, &local_.lon, &distant_.lat, &distant_.lon, &cmdComputeBearing,
                 &cmdAnother, &cmdProgramExit, &local_.north, &local_.south, &local_.west,
                 &local_.east, &distant_.north, &distant_.south, &distant_.west, &distant_.east,
                 &local_.list, &local_.button, &distant_.button, &distant_.list});

    lblLocSelect.setAccessibleDescription("Which station the list below fills in");

    QMenu& mnuScreen = AddScreenMenu();
    ui::AddMenuItem(mnuScreen, "mnuOpenScreen", "&Opening Screen",
                    [this] { mnuOpenScreen_Click(); });
    ui::AddMenuItem(mnuScreen, "mnuGPSCoord", "&GPS Coordinates", [this] { mnuGPSCoord_Click(); });
    ui::AddMenuItem(mnuScreen, "mnuMAPCoord", "&MAP Coordinates", [this] { mnuMAPCoord_Click(); });
    ui::AddMenuItem(mnuScreen, "mnuStation", "&Station Location", [this] { mnuStation_Click(); });
    EndMenus(mnuScreen);
}

// Serves as a reset too: cmdAnother_Click and a compute press with nothing typed call it again
// while the window is in use. It must therefore undo what a session changes in the layout and the
// choices. Texts and results are left to ClearEntries.
void frmBearing::Form_Load() {
    // The height is set before centring, because the centred position depends on the size.
    SetOuterHeightTwips(kClosedHeight);
    ui::CenterForm(*this);
    SetWindowTitle(*this, 75);
    CenterControl(lblTitle);
    CenterControl(lblLocSelect);
    SpreadControls({&cmdComputeBearing, &cmdAnother, &cmdProgramExit});
    local_.ChooseNorthAndWest();
    distant_.ChooseNorthAndWest();
    for (QWidget* control :
         std::initializer_list<QWidget*>{&lblLocSelect, &local_.list, &distant_.list, &lblLocal}) {
        control->hide();
    }
}

// There is no default case, so a compiler can warn when a new BearingBox has no branch. The local
// latitude leaves by break and shares the final return, which gives the function a result on every
// path.
QLineEdit& frmBearing::Box(BearingBox box) const {
    switch (box) {
    case BearingBox::LocalLongitude:
        return local_.lon;
    case BearingBox::DistantLatitude:
        return distant_.lat;
    case BearingBox::DistantLongitude:
        return distant_.lon;
    case BearingBox::LocalLatitude:
        break;
    }
    return local_.lat;
}

// The check yields an empty mandatory box, a refused entry or the accepted values, and this method
// writes the result boxes only for the last of these.
void frmBearing::cmdComputeBearing_Click() {
    const StationGroup::Typed local = local_.Read();
    const StationGroup::Typed distant = distant_.Read();
    const BearingCheckResult result = ValidateBearingEntry(local.Entry(), distant.Entry());
    if (const auto* missing = std::get_if<bearing::MissingEntry>(&result)) {
        Box(missing->Focus).setFocus();
        if (missing->AllEmpty) {
            Form_Load(); // nothing typed: the screen starts afresh
        }
    } else if (const auto* error = std::get_if<bearing::EntryError>(&result)) {
        ReportEntryError(error->Code, error->Box);
    } else {
        // std::get throws when the variant holds something else, so a further outcome of the check
        // needs a branch of its own above.
        const auto& passed = std::get<bearing::Passed>(result);
        const BearingResult computed = ComputeBearing(passed.Local, passed.Distant);
        // The label spans 3740 to 5440, between the bearing box ending at 3110 and the kilometre
        // box starting at 6050. It covers neither, and the results are written in this case as
        // well.
        if (computed.SameStation) {
            lblLocal.show(); // hidden again only by a fresh start
        }
        lblBearingOut.setText(QString::fromStdString(ResultText(computed.Bearing)));
        lblKiloOut.setText(QString::fromStdString(ResultText(computed.Kilometers)));
        lblMilesOut.setText(QString::fromStdString(ResultText(computed.Miles)));
    }
}

// Turns the box code into its widget and passes ClearEntries along as a callback; ReportRefusedBox
// decides whether the entries are emptied.
void frmBearing::ReportEntryError(EntryErrorCode code, BearingBox box) {
    ReportRefusedBox(code, Box(box), local_.lat, [this] { ClearEntries(); });
}

// Empties texts only. An open list, the hemispheres and lblLocal keep their state until Form_Load
// runs.
void frmBearing::ClearEntries() {
    local_.ClearBoxes();
    distant_.ClearBoxes();
    for (QLabel* output : {&lblBearingOut, &lblKiloOut, &lblMilesOut}) {
        output->clear();
    }
    local_.lat.setFocus();
}

// ClearEntries takes care of the texts and Form_Load of the choices, the height and the hidden
// controls; both are needed for a fresh screen.
void frmBearing::cmdAnother_Click() {
    ClearEntries();
    local_.lat.setFocus();
    Form_Load();
}

void frmBearing::cmdLocalData_Click() {
    OpenList(local_, distant_);
}

void frmBearing::cmdDistantData_Click() {
    OpenList(distant_, local_);
}

// `station` is the group to fill and `other` the one whose list must give way. The window opens
// whether or not the file could be read, after the message if it could not.
void frmBearing::OpenList(StationGroup& station, const StationGroup& other) {
    // The focus is on the button that was pressed, also when its access key pressed it, so that
    // the list is the next Tab stop from it (Shift+Tab for the local list).
    station.button.setFocus(Qt::ShortcutFocusReason);
    StationFileResult loaded = ReadStationFile(station.fileName);
    if (auto* file = std::get_if<StationFileLines>(&loaded)) {
        station.list.Lines().Append(std::move(*file));
    } else {
        // The two failures differ only in wording: whatever is neither a list of lines nor
        // FileMissing is reported as unreadable.
        const bool missing = std::holds_alternative<FileMissing>(loaded);
        ui::ShowMessageBox(*this, {.text = missing ? MissingFileMessage(station.fileName)
                                                   : UnreadableFileMessage(station.fileName),
                                   .title = kProgramTitle,
                                   .icon = ui::MessageIcon::None,
                                   .buttons = ui::MessageButtons::Ok});
    }
    SetOuterHeightTwips(kOpenHeight);
    lblLocSelect.setText(station.listHeading);
    lblLocSelect.show();
    CenterControl(lblLocSelect);
    station.list.show();
    // The rectangle is set afresh at each opening. Centring has to follow, since placing puts the
    // left edge back to 0.
    ui::PlaceTwips(station.list, kListRect);
    CenterControl(station.list);
    // `other` is const, yet its list can be hidden, because the members are references and const
    // does not reach through them.
    other.list.hide();
}

void frmBearing::lstDataLocal_Click() {
    TakeLine(local_, distant_);
}

void frmBearing::lstDataDistant_Click() {
    TakeLine(distant_, local_);
}

// Runs whenever the list reports a changed selection. With no line selected, the boxes, the list
// and the focus are left alone.
void frmBearing::TakeLine(StationGroup& station, const StationGroup& other) {
    const std::optional<std::string> line = station.list.SelectedLine();
    if (!line) {
        return;
    }
    // A line that does not count as a pick has still filled the boxes, but the list stays open for
    // another choice.
    if (station.Take(*line)) {
        station.list.hide();
        lblLocSelect.hide();
        SetOuterHeightTwips(kClosedHeight);
        // OpenList appends to what the list holds, so the lines are removed once a pick is made.
        // `line` is a copy and is not affected.
        station.list.Lines().Clear();
    }
    // The focus goes on to what the other station still needs, or to the computation.
    const bool latEmpty = other.lat.text().isEmpty();
    // After a local pick with both distant boxes empty, the focus goes to the distant latitude. If
    // the distant station is picked next, both local boxes are already filled and the focus lands
    // on the compute button, so a key press is enough to finish.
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
