// The station location screen, driven as a user drives it: a locator typed, buttons clicked,
// keys pressed, message boxes answered, menus chosen.
#include "screens/frmStationLocation.hpp"
#include "shared/controls.hpp"
#include "shared/twips.hpp"
#include "tests/screens/the_windows.hpp"
#include "tests/shared/gui_test_support.hpp"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tessera {
namespace {

using guitest::Find;
using guitest::TheWindow;
using guitest::TheWindows;
using ui::CommandButton;
using ui::TwipsRect;

// The eight output boxes in the order the texts of a located station are listed below.
constexpr std::array<const char*, 8> kOutputs = {"lblLongOutGPS", "lblLongDirGPS", "lblLongOutMAP",
                                                 "lblLongDirMAP", "lblLatOutGPS",  "lblLatDirGPS",
                                                 "lblLatOutMAP",  "lblLatDirMAP"};
using Outputs = std::array<std::string, 8>;

// Eight empty strings, which is what Shown() returns before a result and after "Compute Another
// Location".
const Outputs kNothing = {};
// The result for FN31PR. Longitude: F is 5, 5 * 20 - 180 = -80; the 3 adds 6 degrees, P (15) adds
// 75', and half a subsquare 2.5', giving 72° 42.5' west. Latitude: N is 13, 13 * 10 - 90 = 40; the
// 1 adds a degree, R (17) adds 42.5', and the half 1.25', giving 41° 43.75' north. The leading
// blanks and the double blanks of the MAP texts are part of what is compared.
const Outputs kFn31pr = {" 72° 42.5'",  "W", " 72°  42'  29\"", "W",
                         " 41° 43.75'", "N", " 41°  43'  44\"", "N"};

// Builds a screen of its own for each test, so the boxes start empty and nothing carries over. The
// navigation tests further down use the program's own windows instead, because they need screens
// that lead to one another.
class StationLocation : public ::testing::Test {
protected:
    void SetUp() override { guitest::ShowActive(form); }

    QLineEdit& Grid() { return Find<QLineEdit>(form, "txtGrid"); }
    CommandButton& Button(const char* name) { return Find<CommandButton>(form, name); }
    static QWidget* Focus() { return QApplication::focusWidget(); }

    // Reads the labels in the order of kOutputs, so that a whole result can be compared with a
    // single ==.
    Outputs Shown() {
        Outputs shown;
        for (std::size_t i = 0; i < kOutputs.size(); ++i) {
            shown[i] = Find<QLabel>(form, kOutputs[i]).text().toStdString();
        }
        return shown;
    }

    // Types a locator into an empty box, as a user does, and presses the compute button.
    void Compute(const QString& typed) {
        // keyClicks adds to what is in the box, so an earlier locator has to go first.
        Grid().clear();
        Grid().setFocus();
        QTest::keyClicks(&Grid(), typed);
        // The click itself moves the focus to the button. Where the focus is afterwards therefore
        // tells whether the screen accepted the entry or sent the user back to the box.
        QTest::mouseClick(&Button("cmdCompLoc"), Qt::LeftButton);
    }

    frmStationLocation form{TheWindows()};
};

TEST_F(StationLocation, WindowTitleAndInnerArea) {
    EXPECT_EQ(form.windowTitle().toStdString(),
              " Tessera - Version 1.0" + std::string(51, ' ') + "KESTROW, 2003");
    EXPECT_EQ(form.InnerWidthTwips(), 8685);
    EXPECT_EQ(ui::TwipsGeometry(form.Client()).height, 4080);
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.Client().palette().color(QPalette::Window), QColor(0xC8, 0xEB, 0xFF));
}

TEST_F(StationLocation, ControlsStandWhereLoadPutThem) {
    // The title centred: (8685 - 2100) / 2; the buttons spread with four gaps of 533.
    const struct {
        const char* name;
        TwipsRect rect;
    } cases[] = {
        {"lblTitle", {3292, 240, 2100, 300}},       {"lblGridInput", {2160, 795, 1995, 270}},
        {"txtGrid", {4640, 725, 1300, 420}},        {"lblGPSCoord", {3092, 1510, 2000, 270}},
        {"lblMAPCoord", {6042, 1510, 2000, 270}},   {"lblLongitude", {442, 2040, 2000, 270}},
        {"lblLongOutGPS", {2842, 2000, 1900, 350}}, {"lblLongDirGPS", {4942, 2000, 400, 350}},
        {"lblLongOutMAP", {5842, 2000, 1800, 350}}, {"lblLongDirMAP", {7842, 2000, 400, 350}},
        {"lblLatitude", {442, 2755, 2000, 270}},    {"lblLatOutGPS", {2842, 2715, 1900, 350}},
        {"lblLatDirGPS", {4942, 2715, 400, 350}},   {"lblLatOutMAP", {5842, 2715, 1800, 350}},
        {"lblLatDirMAP", {7842, 2715, 400, 350}},   {"cmdCompLoc", {533, 3315, 2500, 495}},
        {"cmdAnother", {3566, 3315, 2600, 495}},    {"cmdProgramExit", {6699, 3315, 1450, 495}},
    };
    // In the two result rows a caption of height 270 is centred on boxes of height 350, so it
    // stands (350 - 270) / 2 = 40 lower: 2040 beside 2000, and 2755 beside 2715. Change one and
    // the other has to follow.
    for (const auto& c : cases) {
        EXPECT_EQ(ui::TwipsGeometry(Find<QWidget>(form, c.name)), c.rect) << c.name;
    }
}

TEST_F(StationLocation, CaptionsAndLooks) {
    const struct {
        const char* name;
        const char* shown;
        double points;
        bool centred;
    } captions[] = {
        {"lblTitle", "Station Location", 12, true},
        {"lblGridInput", "Enter Grid Locator:", 9.75, false},
        {"lblGPSCoord", "GPS Coordinates", 9.75, true},
        {"lblMAPCoord", "MAP Coordinates", 9.75, true},
        {"lblLongitude", "Station Longitude:", 9.75, false},
        {"lblLatitude", "Station Latitude:", 9.75, false},
    };
    // The labels have to follow the system's text colour rather than a fixed one.
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    for (const auto& c : captions) {
        const auto& label = Find<QLabel>(form, c.name);
        EXPECT_EQ(label.text(), c.shown) << c.name;
        EXPECT_EQ(label.font().pointSizeF(), c.points) << c.name;
        EXPECT_TRUE(label.font().bold()) << c.name;
        EXPECT_FALSE(label.autoFillBackground()) << c.name << ": the window's colour shows through";
        EXPECT_EQ(label.frameShape(), QFrame::NoFrame) << c.name;
        EXPECT_EQ(label.palette().color(QPalette::WindowText), windowText) << c.name;
        // Masks out the vertical flags, so that only the horizontal alignment is compared.
        EXPECT_EQ((label.alignment() & Qt::AlignHCenter) != 0, c.centred) << c.name;
    }

    const QColor paleYellow(0xFF, 0xFF, 0xD0);
    for (const char* name : kOutputs) {
        const auto& box = Find<QLabel>(form, name);
        EXPECT_EQ(box.text(), "") << name << ": empty at start";
        // Unlike the captions, these labels must fill their background, or the yellow set in their
        // palette would not show.
        EXPECT_TRUE(box.autoFillBackground()) << name;
        EXPECT_EQ(box.palette().color(QPalette::Window), paleYellow) << name;
        EXPECT_EQ(box.frameShape(), QFrame::Box) << name;
        EXPECT_EQ(box.lineWidth(), 1) << name;
        EXPECT_EQ(box.font().pointSizeF(), 12) << name;
        EXPECT_TRUE(box.font().bold()) << name;
        EXPECT_TRUE(box.alignment() & Qt::AlignHCenter) << name;
        EXPECT_FALSE(box.accessibleDescription().isEmpty()) << name << ": says what it shows";
    }
    EXPECT_EQ(Grid().font().pointSizeF(), 12);
    EXPECT_TRUE(Grid().font().bold());
    EXPECT_TRUE(Grid().alignment() & Qt::AlignHCenter);
    // A line edit paints its background with the Base role, where the labels above use Window, so
    // the same yellow is looked up under another role.
    EXPECT_EQ(Grid().palette().color(QPalette::Base), paleYellow);
    // Asks for the name as a screen reader would get it, since the box has no text of its own that
    // says what to enter.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&Grid())->text(QAccessible::Name),
              "Grid locator");

    // The ampersands give Alt+C, Alt+A and Alt+E; the keyboard test below relies on the first two.
    const struct {
        const char* name;
        const char* caption;
    } buttons[] = {{"cmdCompLoc", "&Compute Station Location"},
                   {"cmdAnother", "Compute &Another Location"},
                   {"cmdProgramExit", "&Exit Program"}};
    for (const auto& b : buttons) {
        const auto& button = Button(b.name);
        EXPECT_EQ(button.text(), b.caption);
        EXPECT_EQ(button.font().pointSizeF(), 8.25) << b.name;
        EXPECT_TRUE(button.font().bold()) << b.name;
        // With a default button, Enter in the text box could start a computation, which the
        // keyboard test rules out.
        EXPECT_FALSE(button.isDefault()) << b.name << ": no button is the default button";
    }
}

TEST_F(StationLocation, CaptionsAndResultsFitInTheReferenceFont) {
    EXPECT_EQ(guitest::CaptionFitProblems(form), std::vector<std::string>{});
    // The widest texts: three-figure degrees with the largest minutes and seconds, above 180.
    for (const char* locator : {"AA00aa", "SS99xx"}) {
        // AA00aa gives 179° 57.5' W and 89° 58.75' S. SS99xx gives 199° 57.5' E and 99° 58.75' N,
        // as S is still accepted as a field letter.
        Compute(locator);
        EXPECT_EQ(guitest::CaptionFitProblems(form), std::vector<std::string>{}) << locator;
    }
}

TEST_F(StationLocation, FocusStartsInTheBoxAndTabRunsToTheButtons) {
    EXPECT_EQ(Focus(), &Grid());
    const char* order[] = {"cmdCompLoc", "cmdAnother", "cmdProgramExit", "txtGrid"};
    // The last step returns to the text box, so the loop also shows that the tab order is closed.
    for (const char* next : order) {
        QTest::keyClick(Focus(), Qt::Key_Tab);
        // Stops at the first wrong step, because later ones start from the widget that has the
        // focus and would fail as well.
        ASSERT_EQ(Focus()->objectName().toStdString(), next);
    }
}

TEST_F(StationLocation, TheWorkedExample) {
    Compute("fn31pr");
    EXPECT_EQ(Grid().text(), "FN31PR");
    EXPECT_EQ(Shown(), kFn31pr);
    // After a successful computation the focus stays on the button that was clicked.
    EXPECT_EQ(Focus(), &Button("cmdCompLoc"));
}

// A locator of four characters gives the south-west corner of its square, so fn31 is exactly 74°
// W, 41° N. With six characters half a subsquare is added to reach its centre. II99xx lies just
// south-west of zero: the degrees are 0, yet the directions must be W and S. Exactly zero, as for
// JJ00, counts as E and N.
TEST_F(StationLocation, LocatedEntriesFillTheEightBoxes) {
    const struct {
        const char* typed;
        const char* upper;
        Outputs shown;
    } cases[] = {
        {"Fn31Pr", "FN31PR", kFn31pr},
        {"fn31",
         "FN31",
         {" 74° 0.0'", "W", " 74°  0'  0\"", "W", " 41° 0.0'", "N", " 41°  0'  0\"", "N"}},
        {"II99xx",
         "II99XX",
         {" 0° 2.5'", "W", " 0°  2'  30\"", "W", " 0° 1.25'", "S", " 0°  1'  15\"", "S"}},
        {"JJ00",
         "JJ00",
         {" 0° 0.0'", "E", " 0°  0'  0\"", "E", " 0° 0.0'", "N", " 0°  0'  0\"", "N"}},
        {"ss99xx",
         "SS99XX",
         {" 199° 57.5'", "E", " 199°  57'  30\"", "E", " 99° 58.75'", "N", " 99°  58'  45\"", "N"}},
    };
    for (const auto& c : cases) {
        // Without answers, since an accepted locator must not bring up a message box.
        guitest::MessageBoxScript noMessage;
        Compute(c.typed);
        EXPECT_EQ(Grid().text(), c.upper) << c.typed;
        EXPECT_EQ(Shown(), c.shown) << c.typed;
        EXPECT_EQ(Focus(), &Button("cmdCompLoc")) << c.typed;
    }
}

TEST_F(StationLocation, ARejectedLocatorIsReportedAndEmptiedTheResultsStay) {
    // One report serves all the cases: the message does not tell which character was wrong or that
    // the length was.
    const ui::MessageBoxRequest report{"Illegal Grid Locator Input - Out of Valid Range",
                                       " Input Error", ui::MessageIcon::Critical,
                                       ui::MessageButtons::Ok};
    const char* cases[] = {
        "tn31pr",  // T is past the last field letter
        "fn31py",  // Y is past the last subsquare letter
        "f131",    // a digit where a field letter belongs
        "fna1",    // a letter where a square digit belongs
        "fn3 ",    // a blank counts as a character
        "fn31 r",  // a blank where a subsquare letter belongs
        "fn31p",   // 5 characters
        "fn31prx", // 7 characters
        "fn31pr fn31pr fn31pr fn31pr fn31pr fn31pr fn31pr",
    };
    for (const char* typed : cases) {
        guitest::MessageBoxScript noMessage;
        // Puts a known result in the boxes first. Otherwise "the results stay" could not be told
        // from boxes that were empty all along.
        Compute("fn31pr");
        ASSERT_EQ(Shown(), kFn31pr);

        // Created after the valid locator has been computed, so that the one box it records
        // belongs to the rejected entry.
        guitest::MessageBoxScript script({ui::MessageAnswer::Ok});
        Compute(typed);
        EXPECT_EQ(script.Shown(), std::vector<ui::MessageBoxRequest>{report}) << typed;
        EXPECT_EQ(Grid().text(), "") << typed;
        EXPECT_EQ(Focus(), &Grid()) << typed;
        EXPECT_EQ(Shown(), kFn31pr) << typed << ": the results stay";
    }
    // Before any result, the boxes stay empty.
    Button("cmdAnother").click();
    guitest::MessageBoxScript script({ui::MessageAnswer::Ok});
    // Has four characters, enough to be checked and reported, but Z is not a field letter.
    Compute("zz99");
    EXPECT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(Shown(), kNothing);
}

// Fewer than four characters are not treated as an error: the entry stays, in upper case, and the
// user is put back in the box. Length alone decides, so "a b" is let off here while "fn3 ", with
// its blank as a fourth character, is reported in the test above.
TEST_F(StationLocation, TooShortAnEntryTakesTheFocusWithoutAMessage) {
    for (const char* typed : {"", "f", "fn3", "a b"}) {
        Compute("fn31pr");
        guitest::MessageBoxScript noMessage;
        Compute(typed);
        EXPECT_EQ(Grid().text(), QString(typed).toUpper()) << typed;
        EXPECT_EQ(Focus(), &Grid()) << typed;
        EXPECT_EQ(Shown(), kFn31pr) << typed;
    }
}

TEST_F(StationLocation, TheBoxTakesAnyLength) {
    const QString typed(300, 'x');
    Grid().setFocus();
    QTest::keyClicks(&Grid(), typed);
    // Typing alone leaves the letters as they are; they turn to upper case when the compute button
    // is pressed.
    EXPECT_EQ(Grid().text(), typed);
    const QString pasted(40000, 'x'); // past the 32767 characters a box takes by default
    Grid().setText(pasted);
    EXPECT_EQ(Grid().text(), pasted);
}

TEST_F(StationLocation, ComputeAnotherEmptiesEverythingAndCentresTheWindowAgain) {
    // Taken before anything has moved, so this is the place the window was given when it opened.
    const QPoint centre = form.frameGeometry().topLeft();
    Compute("fn31pr");
    form.move(centre + QPoint(-50, 35));
    // A changed title shows whether the button sets up the window again or merely clears the
    // boxes.
    form.setWindowTitle("moved");

    QTest::mouseClick(&Button("cmdAnother"), Qt::LeftButton);
    EXPECT_EQ(Grid().text(), "");
    EXPECT_EQ(Shown(), kNothing);
    EXPECT_EQ(Focus(), &Grid());
    EXPECT_EQ(form.frameGeometry().topLeft(), centre);
    EXPECT_EQ(form.windowTitle().toStdString(),
              " Tessera - Version 1.0" + std::string(51, ' ') + "KESTROW, 2003");
    // Setting up a second time must start from the same measures. If the gaps were added to the
    // present places, the buttons would drift.
    EXPECT_EQ(ui::TwipsGeometry(Button("cmdAnother")).left, 3566);
}

TEST_F(StationLocation, TheWholeScreenWorksByKeyboard) {
    QWindow* window = form.windowHandle();
    QTest::keyClicks(&Grid(), "fn31pr");
    // Both Enter keys are tried, the main one and the one on the keypad, as they are different key
    // codes.
    QTest::keyClick(window, Qt::Key_Return);
    QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Shown(), kNothing) << "Enter in the box computes nothing";
    // Still in lower case, a second sign that no computation took place.
    EXPECT_EQ(Grid().text(), "fn31pr");

    QTest::keyClick(window, Qt::Key_C, Qt::AltModifier);
    // The access key goes through the window and may press the button a little later, hence the
    // wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown() == kFn31pr; }));
    EXPECT_EQ(Focus(), &Button("cmdCompLoc"));

    QTest::keyClick(window, Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown() == kNothing; }));
    EXPECT_EQ(Focus(), &Grid());

    // Enter on a focused button presses it.
    QTest::keyClicks(&Grid(), "fn31pr");
    // One Tab leads from the text box to the compute button, so the Enter that follows presses
    // that one.
    QTest::keyClick(Focus(), Qt::Key_Tab);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(Shown(), kFn31pr);
}

TEST_F(StationLocation, Menus) {
    guitest::ExpectCalculatorMenus(form, {{"mnuOpenScreen", "&Opening Screen", true},
                                          {"mnuGPSCoord", "&GPS Coordinates", true},
                                          {"mnuMAPCoord", "&MAP Coordinates", true},
                                          {"mnuBearing", "&Bearing Calculator", true},
                                          {"mnuNULL", "", true},
                                          {"mnuExit", "&Exit", true}});
}

TEST_F(StationLocation, EveryWayOutEndsTheProgram) {
    guitest::ExpectEachWayEndsTheProgram(form, guitest::ExitWays(form, Qt::Key_S));
}

// The program's own screens, as the menus and buttons lead from one to another.
class StationLocationNavigation : public ::testing::Test {
protected:
    // Hides the screens a test here may have opened, even if it stopped halfway; otherwise a
    // visible one could satisfy the next test's checks.
    void TearDown() override {
        for (ui::Form* form : std::initializer_list<ui::Form*>{
                 &TheWindow(Window::frmGridOpen), &TheWindow(Window::frmGPSCoord),
                 &TheWindow(Window::frmMAPCoord), &TheWindow(Window::frmBearing),
                 &TheWindow(Window::frmStationLocation), &TheWindow(Window::frmStationLocHelp)}) {
            form->Hide();
        }
    }
};

// Whichever way the user comes, the screen left behind must hide and the locator box must have the
// focus, ready for typing. The lambdas name ui::Form& as their return type, because without it
// they would return by value.
TEST_F(StationLocationNavigation, OpeningAndCoordinateScreensLeadHere) {
    ui::Form& station = TheWindow(Window::frmStationLocation);
    const struct {
        const char* from;
        std::function<ui::Form&()> screen;
        std::function<void()> choose;
    } cases[] = {
        {"the opening screen's button",
         []() -> ui::Form& { return TheWindow(Window::frmGridOpen); },
         [] {
             QTest::mouseClick(&Find<CommandButton>(TheWindow(Window::frmGridOpen), "cmdLocation"),
                               Qt::LeftButton);
         }},
        {"the opening screen's access key",
         []() -> ui::Form& { return TheWindow(Window::frmGridOpen); },
         [] {
             QTest::keyClick(TheWindow(Window::frmGridOpen).windowHandle(), Qt::Key_S,
                             Qt::AltModifier);
         }},
        {"the GPS screen's menu", []() -> ui::Form& { return TheWindow(Window::frmGPSCoord); },
         [] { Find<QAction>(TheWindow(Window::frmGPSCoord), "mnuStation").trigger(); }},
        {"the MAP screen's menu", []() -> ui::Form& { return TheWindow(Window::frmMAPCoord); },
         [] { Find<QAction>(TheWindow(Window::frmMAPCoord), "mnuStation").trigger(); }},
    };
    for (const auto& c : cases) {
        ui::Form& from = c.screen();
        guitest::ShowActive(from);
        c.choose();
        // Waits because the access key sent through the window may take effect after the call
        // returns.
        EXPECT_TRUE(QTest::qWaitFor([&] { return station.isVisible(); })) << c.from;
        EXPECT_FALSE(from.isVisible()) << c.from;
        EXPECT_TRUE(QTest::qWaitForWindowActive(&station)) << c.from;
        EXPECT_EQ(QApplication::focusWidget(), &Find<QLineEdit>(station, "txtGrid")) << c.from;
        // The next round waits for this screen to appear, which would succeed at once if it were
        // still showing.
        station.Hide();
    }
}

// Leaving through the menu only hides the screen. Its entry, results and place must all be there
// on return, in contrast to "Compute Another Location", which clears and centres it.
TEST_F(StationLocationNavigation, TheScreenMenuLeadsAwayAndTheScreenComesBackAsItWas) {
    ui::Form& station = TheWindow(Window::frmStationLocation);
    const struct {
        const char* item;
        std::function<ui::Form&()> screen;
        const char* back; // the item of that screen that leads here again
    } cases[] = {
        {"mnuOpenScreen", []() -> ui::Form& { return TheWindow(Window::frmGridOpen); }, nullptr},
        {"mnuGPSCoord", []() -> ui::Form& { return TheWindow(Window::frmGPSCoord); }, "mnuStation"},
        {"mnuMAPCoord", []() -> ui::Form& { return TheWindow(Window::frmMAPCoord); }, "mnuStation"},
        {"mnuBearing", []() -> ui::Form& { return TheWindow(Window::frmBearing); }, "mnuStation"},
    };
    for (const auto& c : cases) {
        guitest::ShowActive(station);
        auto& grid = Find<QLineEdit>(station, "txtGrid");
        grid.setText("io91wm");
        QTest::mouseClick(&Find<CommandButton>(station, "cmdCompLoc"), Qt::LeftButton);
        // Now the box no longer matches the results. A return that computed again or reloaded the
        // screen would change one or the other.
        grid.setText("jj"); // typed after the result
        station.move(25, 45);
        // Read back after the move, since the place reached may differ from the one asked for.
        const QPoint place = station.frameGeometry().topLeft();
        const QString longitude = Find<QLabel>(station, "lblLongOutMAP").text();
        ASSERT_EQ(longitude, " 0°  7'  30\"");

        Find<QAction>(station, c.item).trigger();
        ui::Form& other = c.screen();
        EXPECT_FALSE(station.isVisible()) << c.item;
        EXPECT_TRUE(other.isVisible()) << c.item;
        // The opening screen has no menu item named here for the way back; its cmdLocation button
        // is used instead.
        if (c.back != nullptr) {
            Find<QAction>(other, c.back).trigger();
        } else {
            QTest::mouseClick(&Find<CommandButton>(other, "cmdLocation"), Qt::LeftButton);
        }
        EXPECT_FALSE(other.isVisible()) << c.item;
        EXPECT_TRUE(station.isVisible()) << c.item;
        EXPECT_EQ(grid.text(), "jj") << c.item;
        EXPECT_EQ(Find<QLabel>(station, "lblLongOutMAP").text(), longitude) << c.item;
        EXPECT_EQ(Find<QLabel>(station, "lblLatDirGPS").text(), "N") << c.item;
        EXPECT_EQ(station.frameGeometry().topLeft(), place) << c.item;
        // The next round shows the screen anew and moves it again, so the four ways do not depend
        // on one another.
        station.Hide();
    }
}

} // namespace
} // namespace tessera
