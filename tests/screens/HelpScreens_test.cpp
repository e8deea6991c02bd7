// The calculators' help windows: their look, their texts and the way back to the calculator.
#include "screens/frmBearingHelp.hpp"
#include "screens/frmGPSHelp.hpp"
#include "screens/frmMAPHelp.hpp"
#include "shared/controls.hpp"
#include "shared/twips.hpp"
#include "tests/screens/the_windows.hpp"
#include "tests/shared/gui_test_support.hpp"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <algorithm>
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

// Checks three help windows in two ways: on instances the tests build themselves, for geometry,
// fonts, focus and wording, and on the program's shared windows, for opening from a calculator and
// going back to it. Most checks are table-driven, with a row giving a window and the values
// expected of it. The first fixture gets new windows for each test, so nothing carries over
// between its tests. The second works on windows that outlive a test, so it hides them afterwards,
// and a test that alters a text puts it back. Windows are shown and active before focus is
// checked, because Qt reports a focus widget only in the active window.
QStringList Lines(const QString& text) {
    return text.split("\r\n");
}

// Fresh help windows, each loaded by its first showing.
class HelpScreens : public ::testing::Test {
protected:
    frmGPSHelp gps{TheWindows()};
    frmMAPHelp map{TheWindows()};
    frmBearingHelp bearing{TheWindows()};
};

// The lefts in the table are worked out by hand from the inner widths. For the GPS title that is
// 9030 - 2805 = 6225, halved to 3112.5 and cut to 3112; for the bearing text it is 8805 - 8580 =
// 225, which gives 112.
TEST_F(HelpScreens, SizesTitlesAndControlsCentredAtLoad) {
    // Lefts: (inner width - control width) made whole and halved, the remainder dropped.
    const struct {
        const char* what;
        // A reference to the fixture's own window, so the row must not outlive the test body.
        ui::Form& form;
        int innerWidth;
        int innerHeight;
        // The number of spaces between the version and the closing words of the window title; it
        // differs by window, 66 or 62.
        int blanks;
        const char* title;
        TwipsRect lblTitle;
        TwipsRect lblText;
        TwipsRect cmdOK;
    } cases[] = {
        {"GPS",
         gps,
         9030,
         5850,
         66,
         "GPS Coordinate Help",
         {3112, 240, 2805, 300},
         {390, 800, 8250, 4000},
         {3907, 5100, 1215, 495}},
        {"MAP",
         map,
         9075,
         6150,
         66,
         "MAP Coordinate Help",
         {3135, 240, 2805, 300},
         {270, 795, 8535, 4300},
         {3930, 5400, 1215, 495}},
        {"bearing",
         bearing,
         8805,
         5745,
         62,
         "Bearing and Distance Help",
         {2655, 240, 3495, 300},
         {112, 720, 8580, 3950},
         {3795, 5000, 1215, 495}},
    };
    const QColor paleBlue(0xC8, 0xEB, 0xFF);
    for (const auto& c : cases) {
        guitest::ShowActive(c.form);
        EXPECT_EQ(c.form.InnerWidthTwips(), c.innerWidth) << c.what;
        // The height is read from the client area, so the window's frame and title bar do not
        // count.
        EXPECT_EQ(ui::TwipsGeometry(c.form.Client()).height, c.innerHeight) << c.what;
        EXPECT_EQ(c.form.windowTitle().toStdString(),
                  " Tessera - Version 1.0" + std::string(c.blanks, ' ') + "KESTROW, 2003")
            << c.what;
        EXPECT_EQ(c.form.menuBar()->actions().size(), 0) << c.what << ": no menu";
        EXPECT_EQ(c.form.Client().palette().color(QPalette::Window), paleBlue) << c.what;
        const QPoint screenCentre = c.form.screen()->geometry().center();
        const QPoint centre = c.form.frameGeometry().center();
        // The distance is the horizontal plus the vertical offset in pixels. Up to 2 in total is
        // accepted, because the centre of a rectangle is rounded to whole pixels and the frame may
        // be an odd number of pixels wide or high.
        EXPECT_LE((centre - screenCentre).manhattanLength(), 2) << c.what << ": centred";

        const auto& title = Find<QLabel>(c.form, "lblTitle");
        const auto& text = Find<QLabel>(c.form, "lblText");
        const auto& ok = Find<CommandButton>(c.form, "cmdOK");
        EXPECT_EQ(ui::TwipsGeometry(title), c.lblTitle) << c.what;
        EXPECT_EQ(ui::TwipsGeometry(text), c.lblText) << c.what;
        EXPECT_EQ(ui::TwipsGeometry(ok), c.cmdOK) << c.what;
        EXPECT_EQ(title.text(), c.title) << c.what;
        // Alignment is a set of flags, so only the horizontal bit is tested and any vertical
        // setting passes.
        EXPECT_TRUE(title.alignment() & Qt::AlignHCenter) << c.what;
        EXPECT_TRUE(text.alignment() & Qt::AlignLeft) << c.what;
        for (const QLabel* label : {&title, &text}) {
            EXPECT_EQ(label->font().pointSizeF(), 12) << c.what;
            EXPECT_TRUE(label->font().bold()) << c.what;
            // A label that filled its own background would cover the client colour checked above.
            EXPECT_FALSE(label->autoFillBackground()) << c.what << ": the window's colour shows";
        }
        // The ampersand makes O the button's shortcut key, which the Alt+O way out in the
        // navigation test depends on.
        EXPECT_EQ(ok.text(), "&OK") << c.what;
        // 8.25 can be held exactly in binary, so comparing for equality is sound here.
        EXPECT_EQ(ok.font().pointSizeF(), 8.25) << c.what;
        EXPECT_TRUE(ok.font().bold()) << c.what;
        EXPECT_EQ(QApplication::focusWidget(), &ok) << c.what << ": OK has the focus";
        c.form.Hide();
    }
}

// A window has one row for each line worth checking, so its line count, empty lines and degree
// count are repeated from row to row and must be changed together.
TEST_F(HelpScreens, TextsStandAsStoredWithOneAmpersandAndDegreeSigns) {
    // Built from its code point, so the count does not depend on how this source file is encoded.
    // The expected lines below do: they are compared as UTF-8.
    const QString degree(QChar(0x00B0));
    const struct {
        const char* what;
        ui::Form& form;
        qsizetype lines;
        std::vector<int> empty; // the empty lines, counted from 0
        int degrees;
        int line; // a line with a trap in it, counted from 0, and its whole text
        const char* shown;
    } cases[] = {
        {"GPS",
         gps,
         5,
         {1, 3},
         2,
         0,
         "   This form accepts input in the format that most GPS units output location data (that "
         "is Longitude Degrees, Minutes, and direction & Latitude Degrees, Minutes, and "
         "direction).  The minute data is a decimal representation of the combined value of "
         "minutes and seconds (e.g. 112° 44.5833\" W equates to 112° 44' 35\" W)."},
        {"GPS",
         gps,
         5,
         {1, 3},
         2,
         4,
         "   To input data in map format, click OK and then select \"Map Coordinates\" from the "
         "\"Screen\" menu item."},
        {"MAP",
         map,
         14,
         {6, 11},
         2,
         1,
         "a map (that is Longitude Degrees, Minutes, Seconds, and direction &"},
        {"MAP",
         map,
         14,
         {6, 11},
         2,
         3,
         "this data, for example, could be 112° 44' 35\" W (in GPS format this"},
        {"MAP",
         map,
         14,
         {6, 11},
         2,
         12,
         "   To input data in GPS format, click OK and then select \"GPS Coordi-"},
        {"bearing",
         bearing,
         13,
         {9},
         3,
         2,
         "Minutes, and direction & Latitude Degrees, Minutes, and direction)."},
        {"bearing",
         bearing,
         13,
         {9},
         3,
         4,
         "minutes and seconds (e.g.112° 44.5833\" W which equates to 112°"},
        {"bearing",
         bearing,
         13,
         {9},
         3,
         7,
         "this number to the number of degrees (e.g. (35/60 = 0.5833) + 44\" = "},
        {"bearing", bearing, 13, {9}, 3, 12, "characters."},
    };
    for (const auto& c : cases) {
        guitest::ShowActive(c.form);
        const QString text = Find<QLabel>(c.form, "lblText").text();
        const QStringList lines = Lines(text);
        EXPECT_EQ(lines.size(), c.lines) << c.what;
        // Splitting at CR LF yields one more line than there are breaks, so 5 lines need 4 of each
        // character. A lone LF or CR would not split a line but would raise its count and fail
        // here or on the next check.
        EXPECT_EQ(text.count('\n'), c.lines - 1) << c.what << ": every break is CR LF";
        EXPECT_EQ(text.count('\r'), c.lines - 1) << c.what;
        EXPECT_EQ(text.count(degree), c.degrees) << c.what;
        EXPECT_FALSE(text.contains("&&")) << c.what;
        // The first paragraph is indented by exactly three spaces; the fourth character is read
        // only once the first three have matched.
        EXPECT_TRUE(lines[0].startsWith("   ") && lines[0][3] != ' ') << c.what;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Taken from the table and not from the text, so the next check fails both for an
            // empty line that is not listed and for a listed one that has words in it.
            const bool empty = std::find(c.empty.begin(), c.empty.end(), i) != c.empty.end();
            EXPECT_EQ(lines[i].isEmpty(), empty) << c.what << " line " << i;
            if (empty) {
                EXPECT_TRUE(lines[i + 1].startsWith("   ")) << c.what << ": a paragraph follows";
            }
        }
        // An assertion and not an expectation, because the next check would index past the end of
        // a text that is too short.
        ASSERT_LT(c.line, lines.size()) << c.what;
        EXPECT_EQ(lines[c.line].toStdString(), c.shown) << c.what << " line " << c.line;
        c.form.Hide();
    }
}

TEST_F(HelpScreens, TextsBreakWithinTheirLabelsWithNoLineCutOff) {
    // The list's type is spelled out because the three addresses have different pointer types,
    // from which no common one could be deduced.
    for (ui::Form* form : std::initializer_list<ui::Form*>{&gps, &map, &bearing}) {
        guitest::ShowActive(*form);
        // Comparing with an empty list, instead of testing for emptiness, makes a failure print
        // the problems found.
        EXPECT_EQ(guitest::CaptionFitProblems(*form), std::vector<std::string>{});
        form->Hide();
    }
    // The MAP and bearing texts are broken into lines, and words hyphenated, by the text itself;
    // the label must not break them again, which would leave a stray word on a line of its own.
    for (ui::Form* form : std::initializer_list<ui::Form*>{&map, &bearing}) {
        const auto& label = Find<QLabel>(*form, "lblText");
        // Measured in the label's own font, since bold 12 point text is wider than the default.
        const QFontMetrics metrics(label.font());
        for (const QString& line : Lines(label.text())) {
            EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), label.contentsRect().width())
                << line.toStdString();
        }
    }
}

// The program's own windows, as the calculators' Help menus lead to them.
class HelpNavigation : public ::testing::Test {
protected:
    // Runs even when a failed assertion has left a test early, so a window still open does not
    // stay on screen for the next test that uses the shared windows.
    void TearDown() override {
        for (ui::Form* form : std::initializer_list<ui::Form*>{
                 &TheWindow(Window::frmGPSCoord), &TheWindow(Window::frmMAPCoord),
                 &TheWindow(Window::frmBearing), &TheWindow(Window::frmGPSHelp),
                 &TheWindow(Window::frmMAPHelp), &TheWindow(Window::frmBearingHelp)}) {
            form->Hide();
        }
    }
};

// The windows are reached through functions because the table is built before main starts, while
// widgets need a running QApplication. The lookup happens only when a test calls them.
struct HelpOf {
    const char* what;
    std::function<ui::Form&()> calculator;
    std::function<ui::Form&()> help;
    const char* typedBox;   // a box the test types into before the help opens
    const char* focusedBox; // and the box it leaves the focus in
};

// The lambdas name their return type because a deduced one would drop the reference and ask for a
// copy of the window.
const HelpOf kCalculatorHelps[] = {
    {"GPS", []() -> ui::Form& { return TheWindow(Window::frmGPSCoord); },
     []() -> ui::Form& { return TheWindow(Window::frmGPSHelp); }, "txtLongDeg", "txtLatDeg"},
    {"MAP", []() -> ui::Form& { return TheWindow(Window::frmMAPCoord); },
     []() -> ui::Form& { return TheWindow(Window::frmMAPHelp); }, "txtLongDeg", "txtLatDeg"},
    {"bearing", []() -> ui::Form& { return TheWindow(Window::frmBearing); },
     []() -> ui::Form& { return TheWindow(Window::frmBearingHelp); }, "txtLocalLat",
     "txtLocalLong"},
};

// Every way out of a help window hides it and gives the calculator back its focus, texts and
// place; none ends the program.
TEST_F(HelpNavigation, HelpOpensOverItsCalculatorAndEveryWayOutReturnsToIt) {
    // Keys are sent to the native window and not to a widget, so Qt itself decides whether a
    // shortcut or the focused widget receives them. With three calculators and four ways out, the
    // test makes twelve round trips.
    const struct {
        const char* way;
        std::function<void(ui::Form& help)> leave;
    } ways[] = {
        {"click OK",
         [](ui::Form& help) {
             QTest::mouseClick(&Find<CommandButton>(help, "cmdOK"), Qt::LeftButton);
         }},
        {"Enter", [](ui::Form& help) { QTest::keyClick(help.windowHandle(), Qt::Key_Return); }},
        {"Alt+O",
         [](ui::Form& help) { QTest::keyClick(help.windowHandle(), Qt::Key_O, Qt::AltModifier); }},
        {"the close box", [](ui::Form& help) { help.windowHandle()->close(); }},
    };
    for (const auto& c : kCalculatorHelps) {
        for (const auto& way : ways) {
            const std::string what = std::string(c.what) + ", " + way.way;
            ui::Form& calculator = c.calculator();
            guitest::ShowActive(calculator);
            auto& focused = Find<QLineEdit>(calculator, c.focusedBox);
            // Setting the text does not move the focus, which goes to a different box next. A
            // return that put the focus in the typed box would therefore be noticed.
            Find<QLineEdit>(calculator, c.typedBox).setText("112");
            focused.setFocus();
            const QPoint place = calculator.frameGeometry().topLeft();

            // Opens the help by keyboard, through the calculator's Alt+H shortcut; the other
            // navigation test triggers the menu action directly.
            QTest::keyClick(calculator.windowHandle(), Qt::Key_H, Qt::AltModifier);
            ui::Form& help = c.help();
            // Stops here on failure, since the ways out act on an open help window.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&help)) << what;
            EXPECT_TRUE(calculator.isVisible()) << what << ": the calculator stays";
            EXPECT_EQ(QApplication::focusWidget(), &Find<CommandButton>(help, "cmdOK")) << what;

            way.leave(help);
            // Polls instead of checking once, because a window may be hidden only after further
            // events have been handled.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !help.isVisible(); })) << what;
            // Must come before the focus check: until the calculator is active again, Qt does not
            // report its box as the focus widget.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&calculator)) << what;
            EXPECT_EQ(QApplication::focusWidget(), &focused) << what;
            EXPECT_EQ(Find<QLineEdit>(calculator, c.typedBox).text(), "112") << what;
            EXPECT_EQ(calculator.frameGeometry().topLeft(), place) << what;
            calculator.Hide();
        }
    }
}

// Opens each help three times: first normally, then while it is still open behind the calculator,
// and last after OK has closed it. A changed text and a changed place serve as marks that a fresh
// load or a new centring would wipe out.
TEST_F(HelpNavigation, HelpAgainOnlyBringsTheLoadedWindowBackWhereItWasLeft) {
    for (const auto& c : kCalculatorHelps) {
        ui::Form& calculator = c.calculator();
        ui::Form& help = c.help();
        guitest::ShowActive(calculator);
        Find<QAction>(calculator, "mnuHelp").trigger();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&help)) << c.what;
        auto& text = Find<QLabel>(help, "lblText");
        // Kept so that the shared window can be given its real text back at the end.
        const QString built = text.text();
        text.setText("not built again"); // a second load would build the text anew
        help.move(help.pos() + QPoint(-60, 45));
        // Read back after the move, so later checks compare with where the window really went and
        // not with where it was sent.
        const QPoint moved = help.frameGeometry().topLeft();

        // Help while the window is open, then again after OK.
        guitest::ShowActive(calculator);
        Find<QAction>(calculator, "mnuHelp").trigger();
        // From here on the checks are expectations, so a failure still reaches the line that
        // restores the text.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&help)) << c.what;
        EXPECT_EQ(help.frameGeometry().topLeft(), moved) << c.what;
        QTest::mouseClick(&Find<CommandButton>(help, "cmdOK"), Qt::LeftButton);
        Find<QAction>(calculator, "mnuHelp").trigger();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&help)) << c.what;
        EXPECT_EQ(help.frameGeometry().topLeft(), moved) << c.what;
        EXPECT_EQ(text.text(), "not built again") << c.what;
        text.setText(built);
    }
}

} // namespace
} // namespace tessera
