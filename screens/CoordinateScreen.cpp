/*
 * Builds the controls the coordinate screens share and runs the path from typed text to displayed
 * locator. A derived screen makes its entry boxes, registers them with SetEntryBoxes and supplies
 * CheckEntries and ChooseLocator; registration must come before a compute or reset, because both
 * reach the boxes by number. A compute click ends in one of three ways: the focus goes to a box
 * with missing degrees, an error is reported, or the locator is shown. Form_Load also serves as
 * the reset after loading, but leaves the entry boxes to ClearEntries.
 */
#include "screens/CoordinateScreen.hpp"

#include "screens/Module1.hpp"
#include "shared/center_form.hpp"
#include "shared/color.hpp"
#include "shared/font.hpp"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <utility>
#include <variant>

namespace tessera {
namespace {

// The options stand side by side in their frame, the first one left.
constexpr ui::TwipsRect kFirstOption{110, 50, 760, 300};
// Both options fit the 1700 by 400 frame: the first ends at 110 + 760 = 870, the second runs from
// 900 to 1660, and their bottoms lie at 350.
constexpr ui::TwipsRect kSecondOption{900, 50, 760, 300};

QFrame& AddHemisphereFrame(QWidget& parent, const char* name, std::string_view holds, int left,
                           int top) {
    return ui::AddFrame(
        parent,
        {.name = name, .holds = holds, .rect = {left, top, 1700, 400}, .backColor = ui::PaleBlue});
}

// Qt makes radio buttons exclusive among those with the same parent, so each pair needs its own
// frame; in one shared frame, choosing North would uncheck West.
QRadioButton& AddHemisphere(QFrame& frame, const char* name, std::string_view caption,
                            const ui::TwipsRect& rect) {
    return ui::AddOption(
        frame,
        {.name = name, .caption = caption, .rect = rect, .font = ui::ScreenFont(8.25, false)});
}

} // namespace

// Members are initialised in the order the header declares them, so each frame must be declared
// before the options built inside it. The left positions of 0 are provisional: Form_Load centres
// the labels and spreads the buttons.
CoordinateScreen::CoordinateScreen(Navigation& windows, Window window,
                                   const CoordinateScreenLayout& layout)
    : CalculatorScreen(windows, window), titleBlanks_(layout.titleBlanks),
      lblTitle(AddCaption("lblTitle", "Grid Location Calculator", {0, 240, 4200, 375},
                          ui::Align::Center, 12)),
      lblPrompt(AddCaption("lblPrompt", layout.prompt, {0, 600, 5400, 300}, ui::Align::Center)),
      fraLong(AddHemisphereFrame(Client(), "fraLong", "Longitude hemisphere", layout.frameLeft,
                                 layout.longFrameTop)),
      optWest(AddHemisphere(fraLong, "optWest", "West", kFirstOption)),
      optEast(AddHemisphere(fraLong, "optEast", "East", kSecondOption)),
      fraLat(AddHemisphereFrame(Client(), "fraLat", "Latitude hemisphere", layout.frameLeft,
                                layout.latFrameTop)),
      optNorth(AddHemisphere(fraLat, "optNorth", "North", kFirstOption)),
      optSouth(AddHemisphere(fraLat, "optSouth", "South", kSecondOption)),
      lblLocation(AddCaption("lblLocation", "Station Grid Location",
                             {0, layout.locationTop, 2400, 285}, ui::Align::Center)),
      lblGrid(AddOutputBox("lblGrid", {0, layout.gridTop, 1200, 375}, "Station Grid Location")),
      cmdComputeLoc(
          ui::AddButton(Client(), {"cmdComputeLoc",
                                   "&Compute Location",
                                   {0, layout.buttonTop, 1800, 495},
                                   [this] { cmdComputeLoc_Click(); },
                                   "Shows the grid locator of the station's coordinates"})),
      cmdAnother(
          ui::AddButton(Client(), {"cmdAnother",
                                   "Compute &Another Location",
                                   {0, layout.buttonTop, 2500, 495},
                                   [this] { cmdAnother_Click(); },
                                   "Empties the boxes and the locator for another station"})),
      cmdProgramExit(AddExitProgramButton({0, layout.buttonTop, 1800, 495})) {
    SetInnerSizeTwips(layout.innerWidth, layout.innerHeight);
    SetBackColor(ui::PaleBlue);
    SetFormFont(ui::ScreenFont(8.25, true));
}

// The place in the list fixes a box's number, which the entry check uses to name a box, so the
// order must agree with CheckEntries. Only pointers are kept, and a second call replaces the first
// list.
void CoordinateScreen::SetEntryBoxes(std::initializer_list<QLineEdit*> boxes) {
    boxes_.assign(boxes);
    std::vector<QWidget*> order(boxes_.begin(), boxes_.end());
    order.insert(order.end(), {&optWest, &optEast, &optNorth, &optSouth, &cmdComputeLoc,
                               &cmdAnother, &cmdProgramExit});
    SetTabOrder(order);
}

// This overload hides the base class's AddScreenMenu, hence the qualified call below.
void CoordinateScreen::AddScreenMenu(const char* otherName, std::string_view otherCaption,
                                     std::function<void()> otherClicked) {
    QMenu& mnuScreen = CalculatorScreen::AddScreenMenu();
    ui::AddMenuItem(mnuScreen, otherName, otherCaption, std::move(otherClicked));
    ui::AddMenuItem(mnuScreen, "mnuBearing", "&Bearing Calculator", [this] { mnuBearing_Click(); });
    ui::AddMenuItem(mnuScreen, "mnuStation", "&Station Location", [this] { mnuStation_Click(); });
    ui::AddMenuItem(mnuScreen, "mnuOpenScreen", "&Opening Screen",
                    [this] { mnuOpenScreen_Click(); });
    EndMenus(mnuScreen);
}

// Runs again on a reset, so the window is centred anew, the hemispheres return to West and North,
// and the old locator goes.
void CoordinateScreen::Form_Load() {
    ui::CenterForm(*this);
    SetWindowTitle(*this, titleBlanks_);
    for (QLabel* label : {&lblTitle, &lblPrompt, &lblLocation, &lblGrid}) {
        CenterControl(*label);
    }
    SpreadControls({&cmdComputeLoc, &cmdAnother, &cmdProgramExit});
    optWest.setChecked(true);
    optNorth.setChecked(true);
    lblGrid.clear();
}

QLineEdit& CoordinateScreen::AddEntryBox(const char* name, std::string_view holds,
                                         std::string_view accepts, const ui::TwipsRect& rect,
                                         int maxLength) {
    return ui::AddTextBox(Client(), {.name = name,
                                     .holds = holds,
                                     .rect = rect,
                                     .maxLength = maxLength,
                                     .font = ui::ScreenFont(12, true),
                                     .backColor = ui::PaleYellow,
                                     .accepts = accepts});
}

void CoordinateScreen::AddNote(const char* name, Need need, const ui::TwipsRect& rect,
                               ui::Align align) {
    // One test picks both wording and colour, so the two cannot disagree.
    const bool mandatory = need == Need::Mandatory;
    ui::AddLabel(Client(), {.name = name,
                            .caption = mandatory ? "(Mandatory)" : "(Optional)",
                            .rect = rect,
                            .font = ui::ScreenFont(9.75, true, true),
                            .align = align,
                            .foreColor = mandatory ? ui::Red : ui::Green});
}

// The result is UTF-8: a typed degree sign counts as two bytes, not one.
std::string CoordinateScreen::TextOf(const QLineEdit& box) {
    return box.text().toStdString();
}

// Box 1 is element 0. Number 0 becomes a huge index after the cast, and at() then throws
// std::out_of_range, as it does for a number beyond the list.
QLineEdit& CoordinateScreen::Box(int box) const {
    return *boxes_.at(static_cast<std::size_t>(box - 1));
}

void CoordinateScreen::cmdComputeLoc_Click() {
    const EntryCheckResult result = CheckEntries();
    if (const auto* missing = std::get_if<MissingDegrees>(&result)) {
        Box(missing->box).setFocus();
        if (missing->bothEmpty) {
            Form_Load(); // nothing typed: the screen starts afresh
        }
    } else if (const auto* error = std::get_if<EntryError>(&result)) {
        ReportEntryError(error->code, error->box);
    } else {
        // Only a passed entry gets here; std::get would throw on another alternative.
        const auto& passed = std::get<Passed>(result);
        const LocatorPair locator = LocatorOf(passed.position);
        // Both texts are computed first, and a choice other than Show6 gives the four-character
        // member. The reference stays valid because locator lives to the end of this block.
        const std::string& shown =
            ChooseLocator(passed) == LocatorChoice::Show6 ? locator.six : locator.four;
        lblGrid.setText(QString::fromStdString(shown));
        cmdAnother.setFocus();
    }
}

// ClearEntries empties only the typed boxes; the locator is emptied by Form_Load, which is
// virtual, so a derived screen's own version runs here too.
void CoordinateScreen::cmdAnother_Click() {
    ClearEntries();
    Box(1).setFocus();
    optWest.setChecked(true);
    optNorth.setChecked(true);
    Form_Load();
}

// For an error in box 3, Retry empties box 3 alone, while Cancel moves to box 1 and empties them
// all.
void CoordinateScreen::ReportEntryError(EntryErrorCode code, int box) {
    ReportRefusedBox(code, Box(box), Box(1), [this] { ClearEntries(); });
}

void CoordinateScreen::ClearEntries() {
    for (QLineEdit* box : boxes_) {
        box->clear();
    }
}

} // namespace tessera
