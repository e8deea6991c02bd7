// The GPS and MAP coordinate screens, driven as a user drives them: boxes typed into, buttons
// clicked, keys pressed, message boxes answered.
#include "screens/frmGPSCoord.hpp"
#include "screens/frmMAPCoord.hpp"
#include "shared/controls.hpp"
#include "shared/twips.hpp"
#include "tests/screens/the_windows.hpp"
#include "tests/shared/gui_test_support.hpp"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace tessera {
namespace {

using guitest::Find;
using guitest::TheWindow;
using guitest::TheWindows;
using ui::CommandButton;
using ui::MessageAnswer;
using ui::TwipsRect;

// Fills in the two coordinate entry screens and checks what comes back: layout, looks, locators,
// error messages, focus and the way from one screen to another. A Screen value picks the form, its
// box names and its sample texts, so one test body can run the same steps on both. The usual path
// is Open, then Enter to fill the boxes, then Click on a button, then a look at lblGrid, the
// boxes, the options and the focus. Open has to come before keys, clicks or focus checks.
// CoordinateScreens owns its pair of forms, while Navigation works on the windows TheWindow hands
// out and has to hide them afterwards.
const std::vector<const char*> kGpsBoxes = {"txtLongDeg", "txtLongMin", "txtLatDeg", "txtLatMin"};
// The order of names in both lists matters: the Tab test takes it as the expected focus order,
// longitude before latitude and degrees before smaller units. The MAP list has second boxes, which
// the GPS screen lacks because its minutes may carry a decimal fraction.
const std::vector<const char*> kMapBoxes = {"txtLongDeg", "txtLongMin", "txtLongSec",
                                            "txtLatDeg",  "txtLatMin",  "txtLatSec"};

// Chooses between the forms throughout. The helpers test for Gps and treat anything else as Map,
// so a third value would silently be handled as the MAP screen.
enum class Screen { Gps, Map };

// Used in failure messages only, to tell which pass of a loop over both screens went wrong.
const char* NameOf(Screen screen) {
    return screen == Screen::Gps ? "GPS" : "MAP";
}

// Box texts by box name; boxes not named are left empty.
using Texts = std::map<std::string, std::string>;

// Both screens, freshly made and shown one at a time, with what a test does on them.
class CoordinateScreens : public ::testing::Test {
protected:
    // Returns a reference to the fixture's own form without showing it. Tests that only read
    // fonts, colours or names use it directly; tests that need focus or input go through Open.
    ui::Form& Form(Screen screen) {
        if (screen == Screen::Gps) {
            return gps;
        }
        return map;
    }

    // Gives the box names in Tab order. Enter and BoxTexts both walk this list, so a box missing
    // from it would be neither filled, emptied nor compared.
    const std::vector<const char*>& Boxes(Screen screen) const {
        return screen == Screen::Gps ? kGpsBoxes : kMapBoxes;
    }

    // Shows the screen and hides the other one; a screen shown already stays as it is.
    ui::Form& Open(Screen screen) {
        ui::Form& form = Form(screen);
        guitest::ShowActive(form);
        // The inner choice names the opposite screen: opening Gps hides Map and the other way
        // round, which leaves one of the fixture's two forms on view.
        Form(screen == Screen::Gps ? Screen::Map : Screen::Gps).Hide();
        return form;
    }

    // Hands out a changeable box even from a const form, so callers can both type into it and read
    // it.
    static QLineEdit& Box(const ui::Form& form, const char* name) {
        return Find<QLineEdit>(form, name);
    }

    // Reads the result label. It is empty until a computation succeeds and again after a fresh
    // start, and the tests use that to tell whether a button did anything.
    static QString Grid(const ui::Form& form) { return Find<QLabel>(form, "lblGrid").text(); }

    static QRadioButton& Option(const ui::Form& form, const char* name) {
        return Find<QRadioButton>(form, name);
    }

    // Null when no widget of the program has the keyboard focus, so tests that send keys to it
    // open a screen first.
    static QWidget* Focus() { return QApplication::focusWidget(); }

    // Types the texts into their boxes, empties the others and chooses the hemispheres.
    void Enter(Screen screen, const Texts& texts, bool west = true, bool north = true) {
        // Nothing is pressed here and no focus is moved; the texts go straight into the boxes. Box
        // lengths still apply, so a text longer than its box allows arrives shortened, and tests
        // that compare afterwards read the boxes back instead of using their own table.
        ui::Form& form = Form(screen);
        for (const char* name : Boxes(screen)) {
            // A name missing from the map empties its box, so texts of the previous case can't
            // leak into this one. An absent minute and an empty minute are therefore the same
            // input.
            const auto text = texts.find(name);
            Box(form, name)
                .setText(text == texts.end() ? "" : QString::fromStdString(text->second));
        }
        // Checking one option is enough: radio buttons in the same frame exclude each other, so
        // its partner is cleared. Longitude and latitude sit in separate frames and are set one by
        // one.
        Option(form, west ? "optWest" : "optEast").setChecked(true);
        Option(form, north ? "optNorth" : "optSouth").setChecked(true);
    }

    // A real mouse click in the middle of the button, not a call of its handler, so the button
    // must be on a shown screen. The click may itself move the focus, which the button's action
    // then moves on.
    static void Click(const ui::Form& form, const char* button) {
        QTest::mouseClick(&Find<CommandButton>(form, button), Qt::LeftButton);
    }

    // A snapshot of the boxes by name. Taken before and after a click, two snapshots compare as
    // whole maps, so a change in any box of the screen shows up.
    std::map<std::string, QString> BoxTexts(Screen screen) {
        std::map<std::string, QString> texts;
        for (const char* name : Boxes(screen)) {
            texts[name] = Box(Form(screen), name).text();
        }
        return texts;
    }

    // GoogleTest makes a new fixture object for each test, so both forms start fresh every time.
    // Within one test they live on: a later case in a table finds the texts, options and result
    // the earlier case left.
    frmGPSCoord gps{TheWindows()};
    frmMAPCoord map{TheWindows()};
};

// 112 degrees 44.5833 minutes West, 33 degrees 58 minutes North. Counted from 180 West that is
// 67.2569 degrees: 3 fields of 20 give D, 3 squares of 2 give 3, and the remaining 1.2569 times 12
// is 15.08, letter p. Counted from the South Pole it is 123.9667: 12 fields of 10 give M, then 3,
// and 0.9667 times 24 is 23.2, letter x. Together: DM33px.
const Texts kDm33pxGps = {
    {"txtLongDeg", "112"}, {"txtLongMin", "44.5833"}, {"txtLatDeg", "33"}, {"txtLatMin", "58"}};
// The same place as the GPS sample, since 35 seconds are 0.5833 of a minute. The zero seconds of
// latitude must be present: with that box empty the MAP screen gives only four characters.
const Texts kDm33pxMap = {{"txtLongDeg", "112"}, {"txtLongMin", "44"}, {"txtLongSec", "35"},
                          {"txtLatDeg", "33"},   {"txtLatMin", "58"},  {"txtLatSec", "0"}};

// Gives either screen the texts that lead to DM33px, so tests can expect one result on both and
// use it as a known earlier result that must stay or vanish.
const Texts& Dm33px(Screen screen) {
    return screen == Screen::Gps ? kDm33pxGps : kDm33pxMap;
}

// The number of blanks differs between the screens and is part of the title, so the whole string
// is compared. It is compared again after cmdAnother because a fresh start resets much of the
// screen and must not lose or shorten the title.
TEST_F(CoordinateScreens, TitlesCarryTheirBlanksAlsoAfterAFreshStart) {
    const struct {
        Screen screen;
        int blanks;
    } cases[] = {{Screen::Gps, 29}, {Screen::Map, 32}};
    for (const auto& c : cases) {
        ui::Form& form = Open(c.screen);
        const std::string title =
            " Tessera - Version 1.0" + std::string(c.blanks, ' ') + "KESTROW, 2003";
        EXPECT_EQ(form.windowTitle().toStdString(), title) << NameOf(c.screen);
        Click(form, "cmdAnother");
        EXPECT_EQ(form.windowTitle().toStdString(), title) << NameOf(c.screen);
    }
}

// Worked for the GPS screen: lblTitle is 4200 wide, 7365 - 4200 = 3165, halved and cut to 1582.
// The buttons take 1800 + 2500 + 1800 = 6100, leaving 1265, a quarter of which is 316; the second
// button then starts at 316 + 1800 + 316 = 2432 and the third at 2432 + 2500 + 316 = 5248.
// Changing a width or the inner size moves all of these.
TEST_F(CoordinateScreens, ControlsStandWhereTheirRulesPutThem) {
    // Centred: (inner width - width) made whole and halved; buttons: four equal gaps, 316 twips
    // on the GPS screen (7365 inner), 350 on the MAP screen (7500 inner).
    const struct {
        Screen screen;
        const char* name;
        TwipsRect rect;
    } cases[] = {
        {Screen::Gps, "lblTitle", {1582, 240, 4200, 375}},
        {Screen::Gps, "lblPrompt", {982, 600, 5400, 300}},
        {Screen::Gps, "lblLocation", {2482, 3000, 2400, 285}},
        {Screen::Gps, "lblGrid", {3082, 3400, 1200, 375}},
        {Screen::Gps, "cmdComputeLoc", {316, 4000, 1800, 495}},
        {Screen::Gps, "cmdAnother", {2432, 4000, 2500, 495}},
        {Screen::Gps, "cmdProgramExit", {5248, 4000, 1800, 495}},
        {Screen::Gps, "txtLongDeg", {2040, 1550, 800, 420}},
        {Screen::Gps, "txtLongMin", {3480, 1550, 1200, 420}},
        {Screen::Gps, "txtLatDeg", {2040, 2270, 800, 420}},
        {Screen::Gps, "txtLatMin", {3480, 2270, 1200, 420}},
        {Screen::Gps, "fraLong", {5280, 1550, 1700, 400}},
        {Screen::Gps, "fraLat", {5280, 2270, 1700, 400}},
        {Screen::Gps, "lblDegrees", {1840, 970, 1200, 270}},
        {Screen::Gps, "lblMinutes", {3480, 970, 1200, 270}},
        {Screen::Gps, "lblOptional", {3480, 1250, 1200, 270}},
        {Screen::Map, "lblTitle", {1650, 240, 4200, 375}},
        {Screen::Map, "lblPrompt", {1050, 600, 5400, 300}},
        {Screen::Map, "lblLocation", {2550, 5700, 2400, 285}},
        {Screen::Map, "lblGrid", {3150, 6170, 1200, 375}},
        {Screen::Map, "cmdComputeLoc", {350, 6850, 1800, 495}},
        {Screen::Map, "cmdAnother", {2500, 6850, 2500, 495}},
        {Screen::Map, "cmdProgramExit", {5350, 6850, 1800, 495}},
        {Screen::Map, "txtLongDeg", {3800, 1252, 1200, 420}},
        {Screen::Map, "txtLongMin", {5820, 1977, 1200, 420}},
        {Screen::Map, "txtLongSec", {5820, 2702, 1200, 420}},
        {Screen::Map, "txtLatDeg", {3800, 3427, 1200, 420}},
        {Screen::Map, "txtLatMin", {5820, 4152, 1200, 420}},
        {Screen::Map, "txtLatSec", {5820, 4972, 1200, 420}},
        {Screen::Map, "fraLong", {5600, 1252, 1700, 400}},
        {Screen::Map, "fraLat", {5600, 3427, 1700, 400}},
        {Screen::Map, "lblLongitudeDegs", {480, 1200, 2700, 270}},
        {Screen::Map, "lblLongMand", {480, 1470, 1500, 270}},
        {Screen::Map, "lblLatitudeSecs", {720, 4920, 2700, 270}},
        {Screen::Map, "lblLatSecOpt", {720, 5190, 1500, 270}},
    };
    // Screens form the outer loop so that each is opened once and its rectangles are read while it
    // is shown. The inner size is checked first because the centred positions derive from it; a
    // wrong width would explain a whole row of failures below.
    for (const Screen screen : {Screen::Gps, Screen::Map}) {
        ui::Form& form = Open(screen);
        EXPECT_EQ(form.InnerWidthTwips(), screen == Screen::Gps ? 7365 : 7500);
        EXPECT_EQ(ui::TwipsGeometry(form.Client()).height, screen == Screen::Gps ? 4710 : 7545);
        for (const auto& c : cases) {
            if (c.screen == screen) {
                EXPECT_EQ(ui::TwipsGeometry(Find<QWidget>(form, c.name)), c.rect)
                    << NameOf(screen) << " " << c.name;
            }
        }
    }
}

// Neither screen is opened here, so fonts, colours and captions must already be in place when a
// form has been built, not only once it is shown.
TEST_F(CoordinateScreens, CaptionsAndLooks) {
    const std::uint32_t none = 1; // no colour of its own: the window text colour
    const struct {
        Screen screen;
        const char* name;
        const char* shown;
        double points;
        bool italic;
        std::uint32_t color;
        bool centred;
    } cases[] = {
        {Screen::Gps, "lblTitle", "Grid Location Calculator", 12, false, none, true},
        {Screen::Gps, "lblPrompt", "Enter Station Coordinates Below  (GPS Format)", 9.75, false,
         none, true},
        {Screen::Gps, "lblDegrees", "Degrees", 9.75, false, none, true},
        {Screen::Gps, "lblMinutes", "Minutes", 9.75, false, none, true},
        {Screen::Gps, "lblMandatory", "(Mandatory)", 9.75, true, 0x000000FF, false},
        {Screen::Gps, "lblOptional", "(Optional)", 9.75, true, 0x00008000, true},
        {Screen::Gps, "lblLongitude", "Longitude", 9.75, false, none, false},
        {Screen::Gps, "lblLatitude", "Latitude", 9.75, false, none, false},
        {Screen::Gps, "lblLocation", "Station Grid Location", 9.75, false, none, true},
        {Screen::Map, "lblPrompt", "Enter Station Coordinates Below  (Map Format)", 9.75, false,
         none, true},
        {Screen::Map, "lblLongitudeDegs", " Longitude (Degrees)", 9.75, false, none, false},
        {Screen::Map, "lblLongMand", "(Mandatory)", 9.75, true, 0x000000FF, false},
        {Screen::Map, "lblLongitudeMin", " Longitude (Minutes)", 9.75, false, none, false},
        {Screen::Map, "lblLongMinOpt", "(Optional)", 9.75, true, 0x00008000, false},
        {Screen::Map, "lblLongitudeSec", " Longitude (Seconds)", 9.75, false, none, false},
        {Screen::Map, "lblLongSecOpt", "(Optional)", 9.75, true, 0x00008000, false},
        {Screen::Map, "lblLatitudeDegs", " Latitude (Degrees)", 9.75, false, none, false},
        {Screen::Map, "lblLatMand", "(Mandatory)", 9.75, true, 0x000000FF, false},
        {Screen::Map, "lblLatitudeMins", " Latitude (Minutes)", 9.75, false, none, false},
        {Screen::Map, "lblLatMinOpt", "(Optional)", 9.75, true, 0x00008000, false},
        {Screen::Map, "lblLatitudeSecs", " Latitude (Seconds)", 9.75, false, none, false},
        {Screen::Map, "lblLatSecOpt", "(Optional)", 9.75, true, 0x00008000, false},
    };
    // The sizes can be compared exactly because 9.75, 8.25 and 12 have exact binary values.
    // Captions are compared with their leading blanks, which the MAP screen's labels carry.
    for (const auto& c : cases) {
        const auto& label = Find<QLabel>(Form(c.screen), c.name);
        EXPECT_EQ(label.text(), c.shown) << c.name;
        EXPECT_EQ(label.font().pointSizeF(), c.points) << c.name;
        EXPECT_TRUE(label.font().bold()) << c.name;
        EXPECT_EQ(label.font().italic(), c.italic) << c.name;
        EXPECT_FALSE(label.autoFillBackground()) << c.name << ": the window's colour shows through";
        // The table's colours hold red in the lowest byte, then green, then blue: 0x000000FF is
        // pure red and 0x00008000 is green at 128. Reading them in the usual web order would turn
        // the red into blue. The marker value 1 stands for the palette's colour and can't be used
        // as a colour of its own here.
        const QColor expected =
            c.color == none ? QApplication::palette().color(QPalette::WindowText)
                            : QColor(c.color & 0xFF, (c.color >> 8) & 0xFF, (c.color >> 16) & 0xFF);
        // Asks for the role the label really draws its text with. Checking a fixed role could pass
        // while the text on screen has another colour.
        EXPECT_EQ(label.palette().color(label.foregroundRole()), expected)
            << c.name << ": the colour the text is drawn in";
        // Only the horizontal centring bit is looked at, so a label may have any vertical
        // alignment, and one that is not centred may be left or right aligned.
        EXPECT_EQ((label.alignment() & Qt::AlignHCenter) != 0, c.centred) << c.name;
    }

    const QColor paleBlue(0xC8, 0xEB, 0xFF);
    const QColor paleYellow(0xFF, 0xFF, 0xD0);
    for (const Screen screen : {Screen::Gps, Screen::Map}) {
        ui::Form& form = Form(screen);
        EXPECT_EQ(form.Client().palette().color(QPalette::Window), paleBlue);
        const auto& grid = Find<QLabel>(form, "lblGrid");
        EXPECT_EQ(grid.palette().color(QPalette::Window), paleYellow);
        EXPECT_EQ(grid.frameShape(), QFrame::Box);
        EXPECT_EQ(grid.font().pointSizeF(), 12);
        EXPECT_TRUE(grid.alignment() & Qt::AlignHCenter);
        for (const char* name : Boxes(screen)) {
            const QLineEdit& box = Box(form, name);
            EXPECT_EQ(box.font().pointSizeF(), 12) << name;
            EXPECT_TRUE(box.font().bold()) << name;
            EXPECT_TRUE(box.alignment() & Qt::AlignHCenter) << name;
            EXPECT_EQ(box.palette().color(QPalette::Base), paleYellow) << name;
        }
        for (const char* name : {"fraLong", "fraLat"}) {
            EXPECT_EQ(Find<QFrame>(form, name).palette().color(QPalette::Window), paleBlue);
        }
        const struct {
            const char* name;
            const char* caption;
        } options[] = {
            {"optWest", "West"}, {"optEast", "East"}, {"optNorth", "North"}, {"optSouth", "South"}};
        for (const auto& option : options) {
            const QRadioButton& button = Option(form, option.name);
            EXPECT_EQ(button.text(), option.caption);
            EXPECT_EQ(button.font().pointSizeF(), 8.25) << option.name;
            EXPECT_FALSE(button.font().bold()) << option.name;
        }
        const struct {
            const char* name;
            const char* caption;
        } buttons[] = {{"cmdComputeLoc", "&Compute Location"},
                       {"cmdAnother", "Compute &Another Location"},
                       {"cmdProgramExit", "&Exit Program"}};
        for (const auto& button : buttons) {
            const auto& control = Find<CommandButton>(form, button.name);
            EXPECT_EQ(control.text(), button.caption);
            EXPECT_EQ(control.font().pointSizeF(), 8.25);
            EXPECT_TRUE(control.font().bold());
            // The keyboard test relies on this: with a default button, Enter pressed in a box
            // would start a computation.
            EXPECT_FALSE(control.isDefault()) << "no button is the default button";
        }
    }
}

// Checked twice because the result label is empty at first; only after a computation does it hold
// a six-character locator that has to fit as well. An empty list of problems is the pass, and on
// failure the comparison prints the entries found.
TEST_F(CoordinateScreens, CaptionsFitInTheReferenceFont) {
    for (const Screen screen : {Screen::Gps, Screen::Map}) {
        ui::Form& form = Open(screen);
        EXPECT_EQ(guitest::CaptionFitProblems(form), std::vector<std::string>{}) << NameOf(screen);
        Enter(screen, Dm33px(screen));
        Click(form, "cmdComputeLoc");
        EXPECT_EQ(guitest::CaptionFitProblems(form), std::vector<std::string>{}) << NameOf(screen);
    }
}

// The boxes have no caption of their own, so each must carry a spoken name. The result label
// differs: its name for a screen reader is its text, the locator, so what that text means goes
// into the description.
TEST_F(CoordinateScreens, ScreenReadersHearWhatEachBoxHolds) {
    const std::map<std::string, QString> holds = {
        {"txtLongDeg", "Longitude degrees"}, {"txtLongMin", "Longitude minutes"},
        {"txtLongSec", "Longitude seconds"}, {"txtLatDeg", "Latitude degrees"},
        {"txtLatMin", "Latitude minutes"},   {"txtLatSec", "Latitude seconds"}};
    for (const Screen screen : {Screen::Gps, Screen::Map}) {
        ui::Form& form = Form(screen);
        for (const char* name : Boxes(screen)) {
            EXPECT_EQ(
                QAccessible::queryAccessibleInterface(&Box(form, name))->text(QAccessible::Name),
                holds.at(name))
                << NameOf(screen) << " " << name;
        }
        EXPECT_EQ(Find<QLabel>(form, "lblGrid").accessibleDescription(), "Station Grid Location");
    }
}

// Typed key by key, so the characters past the limit are dropped as they come. The limits differ
// by screen: GPS degrees take three characters for both axes and minutes seven, as in 44.5833,
// while MAP latitude degrees, minutes and seconds take two.
TEST_F(CoordinateScreens, BoxesRefuseCharactersPastTheirMaximumLength) {
    const struct {
        Screen screen;
        const char* box;
        const char* typed;
        const char* kept;
    } cases[] = {
        {Screen::Gps, "txtLongDeg", "1801", "180"},
        {Screen::Gps, "txtLongMin", "44.58333", "44.5833"},
        {Screen::Gps, "txtLatDeg", "0901", "090"},
        {Screen::Gps, "txtLatMin", "12.345678", "12.3456"},
        {Screen::Map, "txtLongDeg", "1801", "180"},
        {Screen::Map, "txtLongMin", "445", "44"},
        {Screen::Map, "txtLongSec", "355", "35"},
        {Screen::Map, "txtLatDeg", "901", "90"},
        {Screen::Map, "txtLatMin", "581", "58"},
        {Screen::Map, "txtLatSec", "300", "30"},
    };
    // The box is emptied first, since the limit counts the characters already in it, and focused
    // so that it takes the keys as it would from a user.
    for (const auto& c : cases) {
        ui::Form& form = Open(c.screen);
        QLineEdit& box = Box(form, c.box);
        box.clear();
        box.setFocus();
        QTest::keyClicks(&box, c.typed);
        EXPECT_EQ(box.text(), c.kept) << NameOf(c.screen) << " " << c.box;
    }
}

// Each option frame counts as one stop, at its chosen option, which on a new form is West and
// North. That makes 4 + 5 = 9 stops on the GPS screen and 6 + 5 = 11 on the MAP screen.
TEST_F(CoordinateScreens, TabRunsThroughBoxesOptionGroupsAndButtons) {
    for (const Screen screen : {Screen::Gps, Screen::Map}) {
        ui::Form& form = Open(screen);
        std::vector<std::string> order(Boxes(screen).begin(), Boxes(screen).end());
        order.insert(order.end(),
                     {"optWest", "optNorth", "cmdComputeLoc", "cmdAnother", "cmdProgramExit"});
        EXPECT_EQ(Focus(), &Box(form, "txtLongDeg")) << NameOf(screen) << ": first focus";
        for (std::size_t i = 1; i <= order.size(); ++i) {
            QTest::keyClick(Focus(), Qt::Key_Tab);
            // The remainder closes the circle: on the GPS screen the ninth Tab gives 9 % 9 = 0, so
            // the focus must return to txtLongDeg. A wrong stop ends the test, because later steps
            // would start from the wrong place.
            const std::string& next = order[i % order.size()];
            ASSERT_EQ(Focus()->objectName().toStdString(), next) << NameOf(screen);
        }
    }
}

// The steps build on each other: each key goes to the widget the previous one focused, so their
// order can't be changed. Tab and Backtab move between frames, arrows stay within one and choose
// as they move.
TEST_F(CoordinateScreens, ArrowKeysChooseWithinAFrameWhoseChoiceIsItsTabStop) {
    ui::Form& form = Open(Screen::Gps);
    Option(form, "optWest").setFocus();
    QTest::keyClick(Focus(), Qt::Key_Right);
    EXPECT_TRUE(Option(form, "optEast").isChecked());
    EXPECT_EQ(Focus(), &Option(form, "optEast"));
    QTest::keyClick(Focus(), Qt::Key_Tab);
    EXPECT_EQ(Focus(), &Option(form, "optNorth"));
    QTest::keyClick(Focus(), Qt::Key_Down);
    EXPECT_TRUE(Option(form, "optSouth").isChecked());
    QTest::keyClick(Focus(), Qt::Key_Backtab);
    EXPECT_EQ(Focus(), &Option(form, "optEast")) << "back to the chosen option";
    QTest::keyClick(Focus(), Qt::Key_Left);
    EXPECT_TRUE(Option(form, "optWest").isChecked());
    QTest::keyClick(Focus(), Qt::Key_Up);
    EXPECT_TRUE(Option(form, "optEast").isChecked()) << "round from the first to the last";
    EXPECT_FALSE(Option(form, "optWest").isChecked());
    EXPECT_TRUE(Option(form, "optSouth").isChecked()) << "the other frame keeps its choice";

    // A fresh start chooses West and North again; Tab then finds those.
    Option(form, "optSouth").setChecked(true);
    // East and South are chosen at this point, so finding West and North by Tab below proves that
    // the fresh start moved both the choice and the tab stop. The walk starts at txtLatMin because
    // it is the last box before the options.
    Click(form, "cmdAnother");
    Box(form, "txtLatMin").setFocus();
    QTest::keyClick(Focus(), Qt::Key_Tab);
    EXPECT_EQ(Focus(), &Option(form, "optWest"));
    QTest::keyClick(Focus(), Qt::Key_Tab);
    EXPECT_EQ(Focus(), &Option(form, "optNorth"));
}

// Six characters appear only when every minute box, and on the MAP screen every second box, is
// filled; one empty box gives four. Positions on a border belong to the square east or north of
// it: 112 West is 68 degrees from 180 West, the remainder 8 halved is 4, hence DM43. The far edges
// still count, so 180 East is 360 / 20 = 18, letter S, and 90 North gives S too.
TEST_F(CoordinateScreens, ComputeShowsTheLocatorAndMovesOnToAnotherLocation) {
    const struct {
        Screen screen;
        Texts texts;
        bool west;
        bool north;
        const char* shown;
    } cases[] = {
        {Screen::Gps, kDm33pxGps, true, true, "DM33px"},
        // 112 West lies on the western edge of square 4.
        {Screen::Gps, {{"txtLongDeg", "112"}, {"txtLatDeg", "33"}}, true, true, "DM43"},
        {Screen::Gps,
         {{"txtLongDeg", "112"}, {"txtLongMin", "44.5833"}, {"txtLatDeg", "33"}},
         true,
         true,
         "DM33"},
        {Screen::Gps,
         {{"txtLongDeg", "151"}, {"txtLongMin", "12.5"}, {"txtLatDeg", "33"}, {"txtLatMin", "52"}},
         false,
         false,
         "QF56od"},
        {Screen::Gps,
         {{"txtLongDeg", "71"}, {"txtLongMin", "3.2"}, {"txtLatDeg", "42"}, {"txtLatMin", "21.6"}},
         true,
         true,
         "FN42li"},
        {Screen::Gps,
         {{"txtLongDeg", "20"}, {"txtLongMin", "0.5"}, {"txtLatDeg", "10"}, {"txtLatMin", "0.5"}},
         true,
         false,
         "HH99xx"},
        {Screen::Gps,
         {{"txtLongDeg", "0"}, {"txtLongMin", "31"}, {"txtLatDeg", "0"}, {"txtLatMin", "31"}},
         true,
         false,
         "II99rl"},
        {Screen::Gps, {{"txtLongDeg", "0"}, {"txtLatDeg", "0"}}, false, true, "JJ00"},
        {Screen::Gps, {{"txtLongDeg", "180"}, {"txtLatDeg", "90"}}, true, false, "AA00"},
        {Screen::Gps, {{"txtLongDeg", "180"}, {"txtLatDeg", "0"}}, false, true, "SJ00"},
        {Screen::Gps, {{"txtLongDeg", "180"}, {"txtLatDeg", "90"}}, false, true, "SS00"},
        {Screen::Gps,
         {{"txtLongDeg", "179"},
          {"txtLongMin", "59.9833"},
          {"txtLatDeg", "89"},
          {"txtLatMin", "59.9833"}},
         false,
         false,
         "RA90xa"},
        // A minute box holding only a decimal point is filled.
        {Screen::Gps,
         {{"txtLongDeg", "0"}, {"txtLongMin", "."}, {"txtLatDeg", "0"}, {"txtLatMin", "."}},
         false,
         true,
         "JJ00aa"},
        {Screen::Map, kDm33pxMap, true, true, "DM33px"},
        {Screen::Map,
         {{"txtLongDeg", "112"},
          {"txtLongMin", "44"},
          {"txtLongSec", "35"},
          {"txtLatDeg", "33"},
          {"txtLatMin", "58"}},
         true,
         true,
         "DM33"},
        {Screen::Map,
         {{"txtLongDeg", "112"},
          {"txtLongSec", "35"},
          {"txtLatDeg", "33"},
          {"txtLatMin", "58"},
          {"txtLatSec", "0"}},
         true,
         true,
         "DM33"},
        {Screen::Map, {{"txtLongDeg", "112"}, {"txtLatDeg", "33"}}, true, true, "DM43"},
        {Screen::Map,
         {{"txtLongDeg", "0"},
          {"txtLongMin", "0"},
          {"txtLongSec", "30"},
          {"txtLatDeg", "0"},
          {"txtLatMin", "0"},
          {"txtLatSec", "30"}},
         true,
         false,
         "II99xx"},
    };
    for (const auto& c : cases) {
        ui::Form& form = Open(c.screen);
        Enter(c.screen, c.texts, c.west, c.north);
        // Read back from the boxes after filling, so the later comparison is with what they really
        // held.
        const auto typed = BoxTexts(c.screen);
        Click(form, "cmdComputeLoc");
        EXPECT_EQ(Grid(form), c.shown) << NameOf(c.screen);
        // The focus moves on, so a second Enter or space starts the next location instead of
        // computing the same one again.
        EXPECT_EQ(Focus(), &Find<CommandButton>(form, "cmdAnother")) << c.shown;
        EXPECT_EQ(BoxTexts(c.screen), typed) << c.shown << ": the boxes keep their texts";
        EXPECT_EQ(Option(form, "optWest").isChecked(), c.west) << c.shown;
        EXPECT_EQ(Option(form, "optNorth").isChecked(), c.north) << c.shown;
    }
}

// Two rules decide which box is reported. Boxes are checked in order and the first wrong one wins,
// so "-4" in the longitude minutes hides the latitude of 95. Within a box, characters come before
// range, so "-4" is an illegal character and not a value out of range. A decimal point passes in
// GPS minutes but not in degrees or on the MAP screen, and 60 seconds pass while 61 do not.
TEST_F(CoordinateScreens, EntryErrorsAreReportedAndRetriedOrCancelled) {
    const struct {
        Screen screen;
        Texts texts;
        const char* failing;
        const char* message;
    } cases[] = {
        {Screen::Gps,
         {{"txtLongDeg", "112"}, {"txtLongMin", "44"}, {"txtLatDeg", "33"}, {"txtLatMin", "5x"}},
         "txtLatMin",
         "Illegal Input Character - Must be a digit."},
        {Screen::Gps,
         {{"txtLongDeg", "181"}, {"txtLatDeg", "33"}},
         "txtLongDeg",
         "Illegal Input Value - Out of Valid Range."},
        {Screen::Gps,
         {{"txtLongDeg", "12"}, {"txtLongMin", "60.0001"}, {"txtLatDeg", "33"}},
         "txtLongMin",
         "Illegal Input Value - Out of Valid Range."},
        {Screen::Gps,
         {{"txtLongDeg", "1.5"}, {"txtLatDeg", "3 "}},
         "txtLongDeg",
         "Illegal Input Character - Must be a digit."},
        // Off the grid's eastern edge: reported on the box that pushed it over.
        {Screen::Gps,
         {{"txtLongDeg", "180"}, {"txtLongMin", "31"}, {"txtLatDeg", "33"}},
         "txtLongMin",
         "Illegal Input Value - Out of Valid Range."},
        // Only the first wrong box is reported.
        {Screen::Gps,
         {{"txtLongDeg", "112"}, {"txtLongMin", "-4"}, {"txtLatDeg", "95"}, {"txtLatMin", "a"}},
         "txtLongMin",
         "Illegal Input Character - Must be a digit."},
        {Screen::Map,
         {{"txtLongDeg", "112"}, {"txtLongMin", "4."}, {"txtLatDeg", "33"}},
         "txtLongMin",
         "Illegal Input Character - Must be a digit."},
        {Screen::Map,
         {{"txtLongDeg", "112"}, {"txtLatDeg", "33"}, {"txtLatMin", "58"}, {"txtLatSec", "61"}},
         "txtLatSec",
         "Illegal Input Value - Out of Valid Range."},
        {Screen::Map,
         {{"txtLongDeg", "112"}, {"txtLongSec", "60"}, {"txtLatDeg", "91"}},
         "txtLatDeg",
         "Illegal Input Value - Out of Valid Range."},
        {Screen::Map,
         {{"txtLongDeg", "112"}, {"txtLatDeg", "90"}, {"txtLatMin", "1"}},
         "txtLatMin",
         "Illegal Input Value - Out of Valid Range."},
    };
    for (const auto& c : cases) {
        // Each faulty entry runs twice, once for each answer, because the answers differ in what
        // they clear and where they put the focus.
        for (const MessageAnswer answer : {MessageAnswer::Retry, MessageAnswer::Cancel}) {
            const bool retry = answer == MessageAnswer::Retry;
            const std::string what =
                std::string(NameOf(c.screen)) + " " + c.failing + (retry ? " Retry" : " Cancel");
            ui::Form& form = Open(c.screen);
            // A good computation first, so that a result is on show. Without it, the later check
            // that the failed attempt leaves the result alone would prove nothing.
            Enter(c.screen, Dm33px(c.screen));
            Click(form, "cmdComputeLoc");
            ASSERT_EQ(Grid(form), "DM33px");

            // East and South are the opposite of what a fresh start chooses, so finding them still
            // checked shows that neither answer resets the options. They also matter to the range:
            // 180 degrees 31 minutes East and 90 degrees 1 minute South both lie past the grid's
            // edge.
            Enter(c.screen, c.texts, false, false);
            auto expected = BoxTexts(c.screen);
            for (auto& [name, text] : expected) {
                // Retry empties only the box at fault, Cancel empties them all. For the entry 112,
                // 44, 33, "5x", Retry leaves 112, 44, 33 and an empty minute box; Cancel leaves
                // four empty boxes.
                if (!retry || name == c.failing) {
                    text.clear();
                }
            }
            // The answer must be scripted before the click, because the message box opens and is
            // answered while the click is being handled.
            guitest::MessageBoxScript script({answer});
            Click(form, "cmdComputeLoc");

            const ui::MessageBoxRequest report{c.message, " Input Error", ui::MessageIcon::Critical,
                                               ui::MessageButtons::RetryCancel};
            // Compares the full list, so a second message for the same click fails the test just
            // as a wrong text, title, icon or set of buttons does.
            EXPECT_EQ(script.Shown(), std::vector<ui::MessageBoxRequest>{report}) << what;
            EXPECT_EQ(BoxTexts(c.screen), expected) << what;
            // Retry puts the user back in the box to correct, Cancel at the first box of the now
            // empty screen.
            EXPECT_EQ(Focus(), &Box(form, retry ? c.failing : "txtLongDeg")) << what;
            EXPECT_EQ(Grid(form), "DM33px") << what << ": the result stays";
            EXPECT_TRUE(Option(form, "optEast").isChecked()) << what << ": the choices stay";
            EXPECT_TRUE(Option(form, "optSouth").isChecked()) << what;
        }
    }
}

// With one of the two degrees missing, nothing else is looked at: the "x" and the "999" in the
// minute boxes would be errors, yet no message appears. This is not a fresh start either, so
// texts, options, result and position stay. With both degrees missing the same button does start
// afresh, as the next test shows.
TEST_F(CoordinateScreens, AMissingDegreeBoxTakesTheFocusWithoutAMessage) {
    const struct {
        Texts texts;
        const char* focused;
    } cases[] = {
        {{{"txtLongDeg", "112"}, {"txtLongMin", "x"}, {"txtLatMin", "58"}}, "txtLatDeg"},
        {{{"txtLatDeg", "33"}, {"txtLatMin", "999"}}, "txtLongDeg"},
    };
    for (const Screen screen : {Screen::Gps, Screen::Map}) {
        for (const auto& c : cases) {
            ui::Form& form = Open(screen);
            Enter(screen, Dm33px(screen));
            Click(form, "cmdComputeLoc");
            Enter(screen, c.texts, false, false);
            // Read from the boxes because the MAP minute box keeps only two characters, so the
            // "999" of the table stands there as "99".
            const auto typed = BoxTexts(screen);
            form.move(5, 7);
            // The position is asked for after the move instead of being taken as 5, 7, since the
            // window system may place the frame elsewhere.
            const QPoint moved = form.frameGeometry().topLeft();

            // Has no answers to give, as no message is expected. It must exist before the click to
            // stand in for the message box.
            guitest::MessageBoxScript noMessage;
            Click(form, "cmdComputeLoc");
            EXPECT_EQ(Focus(), &Box(form, c.focused)) << NameOf(screen);
            EXPECT_EQ(BoxTexts(screen), typed) << NameOf(screen);
            EXPECT_EQ(Grid(form), "DM33px") << NameOf(screen);
            EXPECT_TRUE(Option(form, "optEast").isChecked()) << NameOf(screen);
            EXPECT_TRUE(Option(form, "optSouth").isChecked()) << NameOf(screen);
            EXPECT_EQ(form.frameGeometry().topLeft(), moved) << NameOf(screen);
        }
    }
}

// Both starts afresh, "Compute Location" with no degrees typed and "Compute Another Location",
// bring back the screen as it first opened, in the centre, whatever was chosen and shown.
TEST_F(CoordinateScreens, StartingAfreshCentresAndResetsTheScreen) {
    const struct {
        const char* button;
        bool boxesEmptied;
    } starts[] = {{"cmdComputeLoc", false}, {"cmdAnother", true}};
    // Both starts run on the same form, one after the other, so the second begins on a screen the
    // first has already reset. Open leaves a shown screen as it is and does not undo that.
    for (const Screen screen : {Screen::Gps, Screen::Map}) {
        for (const auto& start : starts) {
            const std::string what = std::string(NameOf(screen)) + " " + start.button;
            ui::Form& form = Open(screen);
            // Taken before anything moves the window, as the place to come back to. On the second
            // pass it is the place where the first start put the screen.
            const QPoint centre = form.frameGeometry().topLeft();
            Enter(screen, Dm33px(screen));
            Click(form, "cmdComputeLoc");
            ASSERT_EQ(Grid(form), "DM33px");

            // No degrees typed; a minute box may still hold text, which stays.
            Texts texts = Dm33px(screen);
            // Turned into a string because comparing two plain character pointers would compare
            // addresses and not the text. Only cmdComputeLoc needs the degrees gone: with them it
            // would compute, while cmdAnother starts afresh whatever is typed.
            if (std::string(start.button) == "cmdComputeLoc") {
                texts.erase("txtLongDeg");
                texts.erase("txtLatDeg");
            }
            // East and South, a shown result and a moved window: each differs from the opening
            // state, so each check after the click can fail if that part is not reset.
            Enter(screen, texts, false, false);
            const auto before = BoxTexts(screen);
            form.move(centre + QPoint(-40, 30));

            guitest::MessageBoxScript noMessage;
            Click(form, start.button);
            EXPECT_EQ(Focus(), &Box(form, "txtLongDeg")) << what;
            EXPECT_EQ(Grid(form), "") << what;
            EXPECT_TRUE(Option(form, "optWest").isChecked()) << what;
            EXPECT_TRUE(Option(form, "optNorth").isChecked()) << what;
            EXPECT_EQ(form.frameGeometry().topLeft(), centre) << what;
            for (const auto& [name, text] : BoxTexts(screen)) {
                // The two starts differ only here. cmdAnother empties the boxes, while
                // cmdComputeLoc leaves them, so minutes typed before the degrees are not lost.
                EXPECT_EQ(text, start.boxesEmptied ? "" : before.at(name)) << what << " " << name;
            }
        }
    }
}

TEST_F(CoordinateScreens, TheWholeScreenWorksByKeyboard) {
    for (const Screen screen : {Screen::Gps, Screen::Map}) {
        ui::Form& form = Open(screen);
        // Asked for after Open, since a form has no window handle before its native window exists.
        // Keys sent to the window take the route of real ones, through the access keys and then to
        // the focused widget; keys sent to a box would not test that.
        QWindow* window = form.windowHandle();
        Enter(screen, Dm33px(screen));

        // Enter in a box presses nothing: no button is the default.
        Box(form, "txtLatDeg").setFocus();
        QTest::keyClick(window, Qt::Key_Return);
        EXPECT_EQ(Grid(form), "") << NameOf(screen);

        QTest::keyClick(window, Qt::Key_C, Qt::AltModifier);
        // Waits instead of checking at once because an access key may press its button with a
        // short delay, finished only when events are processed. The focus check in the next step
        // relies on this wait.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Grid(form) == "DM33px"; })) << NameOf(screen);
        EXPECT_EQ(Focus(), &Find<CommandButton>(form, "cmdAnother"));

        QTest::keyClick(window, Qt::Key_A, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Grid(form).isEmpty(); })) << NameOf(screen);
        EXPECT_EQ(Box(form, "txtLongDeg").text(), "");

        // Enter on the focused button presses it.
        Enter(screen, Dm33px(screen));
        Find<CommandButton>(form, "cmdComputeLoc").setFocus();
        QTest::keyClick(window, Qt::Key_Return);
        EXPECT_EQ(Grid(form), "DM33px") << NameOf(screen);
        // No focus is set in between: the first Enter computed and moved the focus to cmdAnother,
        // so the same key now clears the screen and ends at the first box.
        QTest::keyClick(window, Qt::Key_Return); // now on Compute Another Location
        EXPECT_EQ(Grid(form), "") << NameOf(screen);
        EXPECT_EQ(Focus(), &Box(form, "txtLongDeg"));
    }
}

// The menus differ only in their first item, which leads to the other coordinate screen; the rest
// of the list and its order are shared. A new item common to both belongs in gpsItems, after the
// first.
TEST_F(CoordinateScreens, ScreenMenuAndHelp) {
    const std::vector<guitest::MenuItem> gpsItems = {{"mnuMap", "&Map Coordinates", true},
                                                     {"mnuBearing", "&Bearing Calculator", true},
                                                     {"mnuStation", "&Station Location", true},
                                                     {"mnuOpenScreen", "&Opening Screen", true},
                                                     {"mnuNULL", "", true},
                                                     {"mnuExit", "&Exit", true}};
    for (const Screen screen : {Screen::Gps, Screen::Map}) {
        SCOPED_TRACE(NameOf(screen));
        const ui::Form& form = Form(screen);
        std::vector<guitest::MenuItem> items = gpsItems;
        if (screen == Screen::Map) {
            items.front() = {"mnuGPS", "&GPS Coordinates", true};
        }
        guitest::ExpectCalculatorMenus(form, items);
    }
}

// The key handed over is the access key of the screen menu, the same Alt+S that the navigation
// tests use to open it.
TEST_F(CoordinateScreens, EveryWayOutEndsTheProgram) {
    for (const Screen screen : {Screen::Gps, Screen::Map}) {
        SCOPED_TRACE(NameOf(screen));
        ui::Form& form = Open(screen);
        guitest::ExpectEachWayEndsTheProgram(form, guitest::ExitWays(form, Qt::Key_S));
    }
}

// The program's own screens, the ones the menus and the opening screen lead to.
class Navigation : public ::testing::Test {
protected:
    // Hides the windows but resets nothing, since screens keep their state while hidden. Texts,
    // options and results set by one test can still be there in the next, so a test here must set
    // whatever it relies on.
    void TearDown() override {
        for (ui::Form* form : std::initializer_list<ui::Form*>{&TheWindow(Window::frmGridOpen),
                                                               &TheWindow(Window::frmGPSCoord),
                                                               &TheWindow(Window::frmMAPCoord)}) {
            form->Hide();
        }
    }
};

// Goes there and back for both buttons: the opening screen must vanish as the coordinate screen
// appears, and the menu must reverse that. The screens are given as functions so that each is
// looked up when its case runs, not when the table is built.
TEST_F(Navigation, OpeningScreenButtonsLeadToTheCoordinateScreens) {
    const struct {
        const char* button;
        std::function<ui::Form&()> screen;
    } cases[] = {{"cmdGPS", []() -> ui::Form& { return TheWindow(Window::frmGPSCoord); }},
                 {"cmdMAP", []() -> ui::Form& { return TheWindow(Window::frmMAPCoord); }}};
    for (const auto& c : cases) {
        guitest::ShowActive(TheWindow(Window::frmGridOpen));
        QTest::mouseClick(&Find<CommandButton>(TheWindow(Window::frmGridOpen), c.button),
                          Qt::LeftButton);
        EXPECT_FALSE(TheWindow(Window::frmGridOpen).isVisible()) << c.button;
        ui::Form& screen = c.screen();
        EXPECT_TRUE(screen.isVisible()) << c.button;
        // Waiting comes before the focus check because the program has a focus widget only while
        // one of its windows is active, and activation may arrive some time after the window is
        // visible.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen)) << c.button;
        EXPECT_EQ(QApplication::focusWidget(), &Find<QLineEdit>(screen, "txtLongDeg"));

        Find<QAction>(screen, "mnuOpenScreen").trigger();
        EXPECT_FALSE(screen.isVisible()) << c.button;
        EXPECT_TRUE(TheWindow(Window::frmGridOpen).isVisible()) << c.button;
    }
}

// Chooses a menu item by keyboard: Alt and the menu's access key, then the item's.
void ChooseByKeys(ui::Form& form, Qt::Key menu, Qt::Key item) {
    // The menu key goes to the window with Alt, the item key without Alt to the popup that has
    // opened. If no popup appears, the assertion leaves only this function, not the calling test;
    // callers notice because the screen they expect to leave stays visible.
    QTest::keyClick(form.windowHandle(), menu, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr) << form.windowTitle().toStdString();
    QTest::keyClick(popup, item);
}

// Left by keyboard through its menu and come back to, a screen has the focus where the user left
// it: on "Compute Another Location" after a result, not on "Exit Program", which Enter would press.
TEST_F(Navigation, AScreenComesBackWithTheFocusWhereItWasLeft) {
    const struct {
        const char* what;
        std::function<ui::Form&()> screen;
        std::function<void()> leave;
        std::function<void()> comeBack;
    } cases[] = {
        {"GPS to MAP and back", []() -> ui::Form& { return TheWindow(Window::frmGPSCoord); },
         [] { ChooseByKeys(TheWindow(Window::frmGPSCoord), Qt::Key_S, Qt::Key_M); },
         [] { ChooseByKeys(TheWindow(Window::frmMAPCoord), Qt::Key_S, Qt::Key_G); }},
        {"MAP to GPS and back", []() -> ui::Form& { return TheWindow(Window::frmMAPCoord); },
         [] { ChooseByKeys(TheWindow(Window::frmMAPCoord), Qt::Key_S, Qt::Key_G); },
         [] { ChooseByKeys(TheWindow(Window::frmGPSCoord), Qt::Key_S, Qt::Key_M); }},
        {"GPS to the opening screen and back",
         []() -> ui::Form& { return TheWindow(Window::frmGPSCoord); },
         [] { ChooseByKeys(TheWindow(Window::frmGPSCoord), Qt::Key_S, Qt::Key_O); },
         [] {
             // The opening screen is left by its button's access key, Alt+G in one stroke, and not
             // through a menu, so ChooseByKeys does not fit here.
             QTest::keyClick(TheWindow(Window::frmGridOpen).windowHandle(), Qt::Key_G,
                             Qt::AltModifier);
         }},
    };
    for (const auto& c : cases) {
        ui::Form& screen = c.screen();
        guitest::ShowActive(screen);
        Find<QLineEdit>(screen, "txtLongDeg").setText("112");
        Find<QLineEdit>(screen, "txtLatDeg").setText("33");
        QTest::mouseClick(&Find<CommandButton>(screen, "cmdComputeLoc"), Qt::LeftButton);
        const auto& another = Find<CommandButton>(screen, "cmdAnother");
        ASSERT_EQ(QApplication::focusWidget(), &another) << c.what;

        c.leave();
        // Leaving has to be complete before coming back; otherwise the wait for an active window
        // below could be met by the screen that was never left.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.isVisible(); })) << c.what;
        c.comeBack();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen)) << c.what;
        const QWidget* focus = QApplication::focusWidget();
        // Compares addresses: it has to be the same button of the same form. The message allows
        // for no focus at all, which would otherwise be a null pointer in the text.
        EXPECT_EQ(focus, &another)
            << c.what << ": focus on " << (focus ? focus->objectName().toStdString() : "nothing");
        // Puts the screen away so that the next case, which may start from the other screen, does
        // not begin with this one still on view.
        screen.Hide();
    }
}

// Sets different marks on each screen, switches GPS to MAP, back to GPS and to MAP again, and
// looks for the marks after each return. Showing a screen must therefore not run the fresh start,
// which would clear the result, reset the options and centre the window.
TEST_F(Navigation, ScreensKeepTheirStateWhileHidden) {
    ui::Form& gps = TheWindow(Window::frmGPSCoord);
    ui::Form& map = TheWindow(Window::frmMAPCoord);
    guitest::ShowActive(gps);
    for (const auto& [name, text] : kDm33pxGps) {
        Find<QLineEdit>(gps, name.c_str()).setText(QString::fromStdString(text));
    }
    QTest::mouseClick(&Find<CommandButton>(gps, "cmdComputeLoc"), Qt::LeftButton);
    ASSERT_EQ(Find<QLabel>(gps, "lblGrid").text(), "DM33px");
    // South no longer matches the DM33px on show, which was computed for North. That mismatch has
    // to survive: a screen that recomputed or reset itself on return would lose one or the other.
    Find<QRadioButton>(gps, "optSouth").setChecked(true); // chosen after the result
    gps.move(30, 40);
    // Noted as the window system reports it after the move, so the later comparison holds even if
    // the frame did not land exactly at 30, 40.
    const QPoint place = gps.frameGeometry().topLeft();

    Find<QAction>(gps, "mnuMap").trigger();
    EXPECT_FALSE(gps.isVisible());
    EXPECT_TRUE(map.isVisible());
    // Marks the MAP screen with a text and an option of its own, to be found on the second visit.
    // No computation is run, so typed but uncomputed entries must be kept as well.
    Find<QLineEdit>(map, "txtLatSec").setText("17");
    Find<QRadioButton>(map, "optEast").setChecked(true);

    Find<QAction>(map, "mnuGPS").trigger();
    EXPECT_FALSE(map.isVisible());
    EXPECT_TRUE(gps.isVisible());
    for (const auto& [name, text] : kDm33pxGps) {
        EXPECT_EQ(Find<QLineEdit>(gps, name.c_str()).text().toStdString(), text) << name;
    }
    EXPECT_EQ(Find<QLabel>(gps, "lblGrid").text(), "DM33px");
    EXPECT_TRUE(Find<QRadioButton>(gps, "optWest").isChecked());
    EXPECT_TRUE(Find<QRadioButton>(gps, "optSouth").isChecked());
    EXPECT_EQ(gps.frameGeometry().topLeft(), place);

    // The second visit to the MAP screen; the first left 17 and East there, and the stay on the
    // GPS screen in between must not have touched them.
    Find<QAction>(gps, "mnuMap").trigger();
    EXPECT_EQ(Find<QLineEdit>(map, "txtLatSec").text(), "17");
    EXPECT_TRUE(Find<QRadioButton>(map, "optEast").isChecked());
}

} // namespace
} // namespace tessera
