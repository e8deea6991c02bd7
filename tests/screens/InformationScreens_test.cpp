// The information windows of the opening screen: Program Information, Acknowledgements, About and
// Other Programs Available.
#include "screens/frmAboutGrid.hpp"
#include "screens/frmAcknowledge.hpp"
#include "screens/frmAvailGrid.hpp"
#include "screens/frmProgramInfo.hpp"
#include "shared/controls.hpp"
#include "shared/twips.hpp"
#include "tests/screens/the_windows.hpp"
#include "tests/shared/gui_test_support.hpp"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tessera {
namespace {

using guitest::Find;
using guitest::TheWindow;
using guitest::TheWindows;
using ui::CommandButton;
using ui::LineControl;
using ui::TwipsPoint;
using ui::TwipsRect;

// The window background is also the reference for finding text: the dummy button test counts a
// pixel as text when it differs from this colour.
const QColor kLightGreen(0x7F, 0xFF, 0x7F);
const QColor kLightGrey(0xC0, 0xC0, 0xC0);
const QColor kLighterGrey(0xE0, 0xE0, 0xE0);

// The run of blanks pushes the maker and year to the right of the title bar. Titles are compared
// exactly, so one blank more or less fails. About puts " About" in front, and UsualTitle's own
// leading blank then separates it from the name.
std::string UsualTitle(int blanks) {
    return " Tessera - Version 1.0" + std::string(blanks, ' ') + "KESTROW, 2003";
}

// Splits at CR LF pairs and keeps the empty parts, so an index in the list is a line number
// counted from 0 and blank lines count too. A lone LF does not split and stays inside its entry.
QStringList Lines(const QWidget& form, const char* label) {
    return Find<QLabel>(form, label).text().split("\r\n");
}

// The pixel of a window's inner area at a point given in twips.
QColor PixelAt(ui::Form& form, const TwipsPoint& point) {
    // A twip is 1/1440 of an inch, so the same point lands on different pixels at different
    // resolutions. At 96 dpi, 1470 twips is pixel 98.
    const double dpi = ui::LogicalDpi(form);
    // Grabbing the inner area paints it with its child widgets in stacking order, so the pixel is
    // the one a user sees on top: the line where it lies over a label, the label where it does
    // not.
    return form.Client().grab().toImage().pixelColor(ui::TwipsToPixels(point.x, dpi),
                                                     ui::TwipsToPixels(point.y, dpi));
}

// Fresh information windows, each loaded by its first showing.
class InformationScreens : public ::testing::Test {
protected:
    // Showing one window after another leaves Other Programs, the last in Forms(), as the active
    // one. A test that depends on focus in another window has to activate that window again first.
    void SetUp() override {
        for (ui::Form* form : Forms()) {
            guitest::ShowActive(*form);
        }
    }
    void TearDown() override {
        for (ui::Form* form : Forms()) {
            form->Hide();
        }
    }
    // The pointers refer to members of the fixture, so they hold only while the running test's
    // fixture lives. The order is the order of showing and hiding.
    std::vector<ui::Form*> Forms() { return {&info, &acknowledge, &about, &avail}; }

    // These four are the fixture's own objects, separate from the program's windows that the
    // InformationNavigation tests reach through TheWindow. Changes made to them here end with the
    // test.
    frmProgramInfo info{TheWindows()};
    frmAcknowledge acknowledge{TheWindows()};
    frmAboutGrid about{TheWindows()};
    frmAvailGrid avail{TheWindows()};
};

TEST_F(InformationScreens, SizesTitlesAndPlaces) {
    const struct {
        const char* what;
        ui::Form& form;
        // Sizes are in twips and cover the area inside the window frame, so title bar and borders
        // do not count.
        int innerWidth;
        int innerHeight;
        std::string title;
    } windows[] = {
        {"Program Information", info, 10920, 7995, UsualTitle(97)},
        {"Acknowledgements", acknowledge, 9945, 6615, UsualTitle(81)},
        {"About", about, 7575, 4065, " About" + UsualTitle(32)},
        {"Other Programs", avail, 10530, 10320, UsualTitle(91)},
    };
    for (const auto& w : windows) {
        EXPECT_EQ(w.form.InnerWidthTwips(), w.innerWidth) << w.what;
        EXPECT_EQ(ui::TwipsGeometry(w.form.Client()).height, w.innerHeight) << w.what;
        EXPECT_EQ(w.form.windowTitle().toStdString(), w.title) << w.what;
        EXPECT_EQ(w.form.Client().palette().color(QPalette::Window), kLightGreen) << w.what;
        EXPECT_EQ(w.form.menuBar()->actions().size(), 0) << w.what << ": no menu";
    }

    // Centred: (inner width - width) made whole and halved; Other Programs' buttons: three equal
    // gaps of 2310 twips.
    const struct {
        ui::Form& form;
        const char* name;
        // Left, top, width and height in twips. Halves are dropped: lblTitle of Program
        // Information has (10920 - 2595) / 2 = 4162.5, giving 4162. The second button of Other
        // Programs starts at 2310 + 1800 + 2310 = 6420. Two entries have a left edge of their own
        // instead of the centred one: lblAboutNum at 260 and lblFormTitle at 3060.
        TwipsRect rect;
    } controls[] = {
        {info, "lblTitle", {4162, 240, 2595, 300}},
        {info, "lblText", {352, 840, 10215, 6125}},
        {info, "cmdOK", {4852, 7265, 1215, 495}},
        {acknowledge, "lblTitle", {3720, 240, 2505, 300}},
        {acknowledge, "lblText", {585, 800, 8775, 4800}},
        {acknowledge, "cmdOK", {4365, 5900, 1215, 495}},
        {about, "lblAboutNum", {260, 360, 7095, 2655}},
        {about, "cmdOK", {3180, 3240, 1215, 495}},
        {avail, "lblFormTitle", {3060, 0, 4455, 300}},
        {avail, "lblProgsAvail1", {262, 600, 10005, 3870}},
        {avail, "lblProgsAvail2", {262, 4470, 10005, 2425}},
        {avail, "lblAuthorInfo", {1462, 6960, 7605, 2175}},
        {avail, "cmdOK", {2310, 9525, 1800, 495}},
        {avail, "cmdProgramExit", {6420, 9525, 1800, 495}},
    };
    for (const auto& c : controls) {
        EXPECT_EQ(ui::TwipsGeometry(Find<QWidget>(c.form, c.name)), c.rect) << c.name;
    }
    const TwipsRect exit = ui::TwipsGeometry(Find<QWidget>(avail, "cmdProgramExit"));
    // With the table's numbers the buttons end at 9525 + 495 = 10020, which leaves 300 twips above
    // the bottom edge at 10320.
    EXPECT_LT(exit.top + exit.height, ui::TwipsGeometry(avail.Client()).height)
        << "the buttons show whole";
}

TEST_F(InformationScreens, CaptionsFontsAndButtons) {
    const struct {
        ui::Form& form;
        const char* name;
        // A null caption marks a label whose long text is built by the window;
        // TextsAsTheWindowsBuildThem looks at those texts instead.
        const char* caption;
        double points;
        bool centred;
    } labels[] = {
        {info, "lblTitle", "Program Information", 12, true},
        {info, "lblText", nullptr, 12, false},
        {acknowledge, "lblTitle", "Acknowledgements", 12, true},
        {acknowledge, "lblText", nullptr, 12, false},
        {about, "lblAboutNum", nullptr, 9.75, false},
        {avail, "lblFormTitle", "OTHER PROGRAMS AVAILABLE", 12, true},
        {avail, "lblProgsAvail1", nullptr, 9.75, false},
        {avail, "lblProgsAvail2", nullptr, 9.75, false},
        {avail, "lblAuthorInfo", nullptr, 9.75, false},
    };
    for (const auto& c : labels) {
        const auto& label = Find<QLabel>(c.form, c.name);
        if (c.caption != nullptr) {
            EXPECT_EQ(label.text(), c.caption);
        }
        // Exact comparison of doubles works here because 12, 9.75 and 8.25 have exact binary
        // forms. A size such as 9.6 would need a tolerance.
        EXPECT_EQ(label.font().pointSizeF(), c.points) << c.name;
        EXPECT_TRUE(label.font().bold()) << c.name;
        // Masking with AlignHCenter ignores the vertical alignment bits, so a label may sit at the
        // top or in the middle without affecting this check.
        EXPECT_EQ((label.alignment() & Qt::AlignHCenter) != 0, c.centred) << c.name;
    }

    const struct {
        ui::Form& form;
        const char* name;
        // The button text includes the ampersand that marks the access key, so the comparison
        // covers the key as well. The OK of About is the one without an access key.
        const char* caption;
    } buttons[] = {
        {info, "cmdOK", "&OK"},
        {acknowledge, "cmdOK", "&OK"},
        {about, "cmdOK", "OK"},
        {avail, "cmdOK", "&OK"},
        {avail, "cmdProgramExit", "&Exit Program"},
    };
    for (const auto& c : buttons) {
        const auto& button = Find<CommandButton>(c.form, c.name);
        EXPECT_EQ(button.text(), c.caption) << c.name;
        EXPECT_EQ(button.font().pointSizeF(), 8.25) << c.name;
        EXPECT_TRUE(button.font().bold()) << c.name;
    }
    for (ui::Form* form : Forms()) {
        // The focus widget is a single value for the whole application and belongs to the active
        // window, so each window has to be brought forward before its OK button can be checked.
        guitest::ShowActive(*form);
        EXPECT_EQ(QApplication::focusWidget(), &Find<CommandButton>(*form, "cmdOK"))
            << form->windowTitle().toStdString() << ": OK has the focus";
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // the problems found.
        EXPECT_EQ(guitest::CaptionFitProblems(*form), std::vector<std::string>{})
            << form->windowTitle().toStdString();
    }
}

TEST_F(InformationScreens, GreyBoxesWithTheirRulesAndFrameDrawnOverThem) {
    const struct {
        ui::Form& form;
        const char* name;
        QColor back;
        bool border;
    } boxes[] = {
        {about, "lblAboutNum", kLightGrey, true},
        {avail, "lblProgsAvail1", kLightGrey, false},
        {avail, "lblProgsAvail2", kLightGrey, false},
        {avail, "lblAuthorInfo", QColor(0xFF, 0xFF, 0x00), true},
    };
    for (const auto& c : boxes) {
        const auto& box = Find<QLabel>(c.form, c.name);
        // A label paints its Window colour only when it fills its own background. Without this
        // flag the palette check below could pass while the green of the window still showed
        // through.
        EXPECT_TRUE(box.autoFillBackground()) << c.name;
        EXPECT_EQ(box.palette().color(QPalette::Window), c.back) << c.name;
        EXPECT_EQ(box.frameShape() == QFrame::Box, c.border) << c.name;
    }

    // The frame runs exactly along the outer edges of the two grey boxes, one under the other;
    // the rule is inset by 120 at each end, 1460 below the upper box's top.
    const TwipsRect upper = ui::TwipsGeometry(Find<QLabel>(avail, "lblProgsAvail1"));
    const TwipsRect lower = ui::TwipsGeometry(Find<QLabel>(avail, "lblProgsAvail2"));
    // The frame is worked out from both boxes as if they were one, which holds only if they meet
    // without gap or overlap: 600 + 3870 = 4470, the top of the lower box.
    ASSERT_EQ(upper.top + upper.height, lower.top) << "the lower box continues the upper one";
    const int left = upper.left;
    const int right = upper.left + upper.width;
    const int top = upper.top;
    const int bottom = lower.top + lower.height;
    EXPECT_EQ(left, lower.left);
    EXPECT_EQ(right, lower.left + lower.width);
    // The bottom follows from 4470 + 2425. The fixed number catches both boxes shifting together,
    // which the relative checks would let pass.
    EXPECT_EQ(bottom, 6895);
    // The four frame lines are expected in the application's default text colour, read at run time
    // so that the test follows the palette in use.
    const QColor text = QApplication::palette().color(QPalette::WindowText);
    const struct {
        ui::Form& form;
        const char* name;
        // End points are in twips within the window's inner area. For linSeparator, 262 + 120 =
        // 382 and 10267 - 120 = 10147, at height 600 + 1460 = 2060. Line1 of About is inset by 100
        // from its box: 260 + 100 = 360 and 7355 - 100 = 7255.
        TwipsPoint from;
        TwipsPoint to;
        QColor color;
    } lines[] = {
        {about, "Line1", {360, 1470}, {7255, 1470}, kLighterGrey},
        {avail, "linTop", {left, top}, {right, top}, text},
        {avail, "linLeft", {left, top}, {left, bottom}, text},
        {avail, "linBottom", {left, bottom}, {right, bottom}, text},
        {avail, "linRight", {right, top}, {right, bottom}, text},
        {avail, "linSeparator", {382, 2060}, {10147, 2060}, kLighterGrey},
    };
    for (const auto& c : lines) {
        const auto& line = Find<LineControl>(c.form, c.name);
        EXPECT_EQ(line.From(), c.from) << c.name;
        EXPECT_EQ(line.To(), c.to) << c.name;
        // The middle stays clear of the corners, where two frame lines meet. Whole-number halving
        // drops the half: linSeparator gives (382 + 10147) / 2 = 5264.
        const TwipsPoint middle{(c.from.x + c.to.x) / 2, (c.from.y + c.to.y) / 2};
        // The end points alone would also be right for a line hidden behind its label. The painted
        // colour shows which is on top, for example the lighter grey of the rule against the grey
        // of the box.
        EXPECT_EQ(PixelAt(c.form, middle), c.color) << c.name << ": drawn over the box";
    }
    // The two addresses have different pointer types, and a braced list in a range-based for needs
    // one common type, hence the casts.
    for (ui::Form* form : {static_cast<ui::Form*>(&about), static_cast<ui::Form*>(&avail)}) {
        EXPECT_EQ(guitest::LineProblems(*form), std::vector<std::string>{});
    }
}

TEST_F(InformationScreens, TextsAsTheWindowsBuildThem) {
    // Program Information, line by line: the function lines begin with six blanks, each with
    // two empty lines under it for its button but the last.
    const QStringList infoLines = Lines(info, "lblText");
    ASSERT_EQ(infoLines.size(), 14);
    EXPECT_TRUE(infoLines[0].startsWith("   This program performs a variety of functions"));
    EXPECT_TRUE(infoLines[0].endsWith("to know their station locations very precisely."));
    EXPECT_EQ(infoLines[2], "   The functions performed by this program are summarized below:");
    // Function lines stand at 4, 7, 10 and 13, three apart, which leaves the pairs 5-6, 8-9 and
    // 11-12 free for buttons. DummyButtonsStandUnderTheirFunctionLinesAndDoNothing checks that the
    // buttons lie in such gaps.
    const std::set<qsizetype> empty = {1, 3, 5, 6, 8, 9, 11, 12};
    for (qsizetype i = 0; i < infoLines.size(); ++i) {
        // Works both ways: a listed line with text fails, and so does an unlisted line that is
        // empty.
        EXPECT_EQ(infoLines[i].isEmpty(), empty.contains(i)) << "line " << i;
    }
    EXPECT_EQ(infoLines[4],
              "      Compute a 4 or 6 digit grid locator using GPS-format coordinates");
    EXPECT_EQ(infoLines[7],
              "      Compute a 4 or 6 digit grid locator using MAP-format coordinates");
    EXPECT_EQ(infoLines[10],
              "      Compute the bearing and distance to another station using GPS-format coords.");
    EXPECT_EQ(infoLines[13], "      Compute a station location from the 4 or 6 digit grid locator");

    // Acknowledgements: three paragraphs of one line, with its two sentences as they stand.
    const QStringList thanks = Lines(acknowledge, "lblText");
    ASSERT_EQ(thanks.size(), 5);
    EXPECT_TRUE(thanks[1].isEmpty() && thanks[3].isEmpty());
    const struct {
        qsizetype line;
        const char* work;
    } works[] = {{0, "three-part magazine series of early 2003"},
                 {2, "1989 magazine article on the conversion between geodetic coordinates and "
                     "grid square locators"},
                 {4, "1983 magazine article that introduced the VHF/UHF Century Club award"}};
    for (const auto& w : works) {
        // The second half makes the indent exactly three blanks, as a fourth blank would still
        // satisfy startsWith.
        EXPECT_TRUE(thanks[w.line].startsWith("   ") && thanks[w.line][3] != ' ') << w.work;
        EXPECT_TRUE(thanks[w.line].contains(w.work)) << w.work;
    }
    EXPECT_TRUE(thanks[0].contains(
        "I have modified some of them to accept input in other formats.  I have also added "
        "extensive error-checking routines in an attempt to \"bullet-proof\" the program."));

    // About: an empty line, then four paragraphs between empty lines, every line indented.
    const QStringList aboutLines = Lines(about, "lblAboutNum");
    EXPECT_TRUE(aboutLines[0].isEmpty());
    int paragraphs = 0;
    for (qsizetype i = 1; i < aboutLines.size(); ++i) {
        if (!aboutLines[i].isEmpty()) {
            EXPECT_TRUE(aboutLines[i].startsWith("   ")) << aboutLines[i].toStdString();
            paragraphs += aboutLines[i - 1].isEmpty() ? 1 : 0;
        }
    }
    EXPECT_EQ(paragraphs, 4);
    // qVersion() names the Qt library loaded at run time, which can be newer than the one compiled
    // against. A window text fixed at compile time would then fail.
    EXPECT_EQ(aboutLines[1], QString("   Written in C++ with Qt ") + qVersion() + ".")
        << "the Qt it runs with";
    const QString aboutText = Find<QLabel>(about, "lblAboutNum").text();
    EXPECT_TRUE(aboutText.contains("KESTROW") && aboutText.contains("issue tracker"));

    // Other Programs Available: the invitation, then the two programs in both boxes.
    const QStringList invitation = Lines(avail, "lblProgsAvail1");
    ASSERT_GE(invitation.size(), 7);
    // Compares only the first seven lines, the invitation with the empty lines around it. What
    // follows is checked just for the program names.
    EXPECT_EQ(invitation.mid(0, 7),
              QStringList({"",
                           "   From time-to-time, the author will be releasing, as \"freeware,\" "
                           "other programs for either DOS or",
                           "   Windows that, hopefully, will be useful to other amateur radio "
                           "operators.  If you have an idea",
                           "   for a program, please let me know and I'll see what I can do.  Like "
                           "ham radio, computer",
                           "   programming is also a hobby so it may take a while.", "", ""}));
    for (const char* program : {"tessera", "huescope"}) {
        EXPECT_TRUE(Find<QLabel>(avail, "lblProgsAvail1").text().contains(program)) << program;
        EXPECT_TRUE(Find<QLabel>(avail, "lblProgsAvail2").text().contains(program)) << program;
    }
    const QString author = Find<QLabel>(avail, "lblAuthorInfo").text();
    EXPECT_TRUE(author.contains("issue tracker") && author.contains("KESTROW, "));

    for (ui::Form* form : Forms()) {
        for (const QLabel* label : form->findChildren<QLabel*>()) {
            // A trailing line break would add an empty line at the end of the label.
            EXPECT_FALSE(label->text().endsWith("\n")) << label->objectName().toStdString();
        }
    }
}

// The maker's year stands in the titles; the texts give this edition, of a Qt 6 program, with
// the version of the titles and the day it was built, and claim no release or making in 2003.
TEST_F(InformationScreens, TheTextsGiveThisEditionAndItsBuildDate) {
    const QString aboutText = Find<QLabel>(about, "lblAboutNum").text();
    const QRegularExpression built("This is version 1\\.0, built on (\\d{4}-\\d{2}-\\d{2})\\.");
    const QRegularExpressionMatch match = built.match(aboutText);
    // Everything below uses the captured date, so the test stops here when the sentence is not
    // found, and prints the whole text.
    ASSERT_TRUE(match.hasMatch()) << aboutText.toStdString();
    // Comparing the complete line shows that the sentence is not wrapped or joined with others,
    // which the search in the whole text above would let pass.
    EXPECT_EQ(Lines(about, "lblAboutNum")[3],
              "   Made by KESTROW. This is version 1.0, built on " + match.captured(1) + ".")
        << "one line, above the rule";
    const QDate day = QDate::fromString(match.captured(1), Qt::ISODate);
    // The pattern checks digits only, so something like month 13 matches it; such a date is turned
    // down here.
    EXPECT_TRUE(day.isValid());
    EXPECT_GE(day, QDate(2020, 12, 8)) << "no earlier than Qt 6";
    // The upper limit is today's date in UTC, not in the local zone. Near midnight the two can be
    // a day apart.
    EXPECT_LE(day, QDateTime::currentDateTimeUtc().date()) << "the day of the build, not later";

    const QStringList edition = Lines(avail, "lblProgsAvail2");
    for (const char* program : {"tessera", "huescope"}) {
        const QString line =
            QString("      ") + program + "  -  Version 1.0, built on " + day.toString(Qt::ISODate);
        // On a list of strings, contains() looks for an entry equal to the whole line, so extra
        // blanks or words in the line make it fail.
        EXPECT_TRUE(edition.contains(line)) << line.toStdString();
    }
    // The year comes from the build date found in About, not from today, so the test still holds
    // when it runs in a later year than the build.
    EXPECT_TRUE(Find<QLabel>(avail, "lblAuthorInfo")
                    .text()
                    .endsWith("KESTROW, " + QString::number(day.year())))
        << "signed in the year of the build";

    for (const auto& [form, label] : {std::pair<ui::Form*, const char*>{&about, "lblAboutNum"},
                                      {&avail, "lblProgsAvail1"},
                                      {&avail, "lblProgsAvail2"},
                                      {&avail, "lblAuthorInfo"}}) {
        EXPECT_FALSE(Find<QLabel>(*form, label).text().contains("2003")) << label;
    }
}

TEST_F(InformationScreens, DummyButtonsStandUnderTheirFunctionLinesAndDoNothing) {
    const struct {
        const char* name;
        const char* caption;
        // The letter after the ampersand in the caption, pressed with Alt further down.
        Qt::Key key;
    } dummies[] = {
        {"cmdDummy1", "&GPS Coordinates", Qt::Key_G},
        {"cmdDummy2", "&MAP Coordinates", Qt::Key_M},
        {"cmdDummy3", "&Bearing Calculator", Qt::Key_B},
        {"cmdDummy4", "&Station Location", Qt::Key_S},
    };
    // The keys below are sent to this window and the focus is read from the application, so it has
    // to be the active window first.
    guitest::ShowActive(info);
    auto& ok = Find<CommandButton>(info, "cmdOK");
    auto& text = Find<QLabel>(info, "lblText");
    const QString built = text.text();
    // The picture holds the label alone. The dummy buttons are placed beside it in the same
    // parent, not inside it, so they do not appear and cannot be taken for text.
    const QImage page = text.grab().toImage();
    const int lineSpacing = QFontMetrics(text.font()).lineSpacing();
    // Tells whether some pixel in the rows from "from" up to but not including "to" differs from
    // the background, which also catches the blended edges of letters. Rows outside the picture
    // are cut off, and an empty range gives false.
    auto textInRows = [&](int from, int to) {
        for (int y = std::max(from, 0); y < std::min(to, page.height()); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                if (page.pixelColor(x, y) != kLightGreen) {
                    return true;
                }
            }
        }
        return false;
    };
    // The visible top-level windows before the first press. This set is compared after each dummy
    // button, so a window opened or closed by any of them shows up as a difference.
    std::set<const QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            shown.insert(window);
        }
    }

    int previousTop = 0;
    for (const auto& d : dummies) {
        auto& dummy = Find<CommandButton>(info, d.name);
        EXPECT_EQ(dummy.text(), d.caption);
        const TwipsRect rect = ui::TwipsGeometry(dummy);
        EXPECT_EQ(rect.left, 1000) << d.name;
        EXPECT_EQ(rect.width, 1900) << d.name;
        EXPECT_EQ(rect.height, 495) << d.name;
        // Each button must start lower than the one before, which keeps the table order as the
        // order down the page.
        EXPECT_GT(rect.top, previousTop) << d.name;
        previousTop = rect.top;
        // In the empty lines under a function line: no text behind it, a line of text above it.
        const QRect behind = dummy.geometry().translated(-text.pos());
        // Button and label positions share one parent, so subtracting the label's position gives
        // rows of its picture. QRect::bottom() is the last row inside, hence the + 1: a button 33
        // pixels high with top 100 has bottom 132, and rows 100 to 132 are searched.
        EXPECT_FALSE(textInRows(behind.top(), behind.bottom() + 1)) << d.name;
        // Looks at a band one line high directly above the button. With the check before it, this
        // places the button right below its function line and not further down the gap.
        EXPECT_TRUE(textInRows(behind.top() - lineSpacing, behind.top())) << d.name;

        QTest::mouseClick(&dummy, Qt::LeftButton);
        // Sent to the window rather than to the button, so the key takes the usual route through
        // the access keys.
        QTest::keyClick(info.windowHandle(), d.key, Qt::AltModifier);
        // There is no change to wait for when nothing is meant to happen, so the event loop simply
        // runs for a fixed time in which an effect could appear.
        QTest::qWait(50);
        // Neither the click nor the access key may move the focus to a dummy button.
        EXPECT_EQ(QApplication::focusWidget(), &ok) << d.name;
        EXPECT_TRUE(info.isVisible()) << d.name;
        std::set<const QWidget*> nowShown;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible()) {
                nowShown.insert(window);
            }
        }
        EXPECT_EQ(nowShown, shown) << d.name << ": no window opened or closed";
    }
    EXPECT_EQ(text.text(), built);
    QTest::keyClick(&ok, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &ok) << "OK is the only stop of the tab order";
}

// The program's own windows, as the opening screen's Information menu leads to them.
class InformationNavigation : public ::testing::Test {
protected:
    // These are the program's shared windows, which outlive the test, so they are hidden and not
    // destroyed. The list covers the opening screen and its four information windows; a test that
    // shows another window has to hide it itself.
    void TearDown() override {
        for (ui::Form* form : std::initializer_list<ui::Form*>{
                 &TheWindow(Window::frmGridOpen), &TheWindow(Window::frmProgramInfo),
                 &TheWindow(Window::frmAcknowledge), &TheWindow(Window::frmAboutGrid),
                 &TheWindow(Window::frmAvailGrid)}) {
            form->Hide();
        }
    }
};

struct Opening {
    // Object name of the menu action, used to find it on the opening screen.
    const char* item;
    // A function rather than a reference, because the table below is set up before main() runs,
    // when no window can exist yet. The window is looked up when a test calls it.
    std::function<ui::Form&()> window;
    bool openingStays; // whether the opening screen stays visible while the window is open
};

const Opening kInformation[] = {
    {"mnuProgInfo", []() -> ui::Form& { return TheWindow(Window::frmProgramInfo); }, true},
    {"mnuAcknowledge", []() -> ui::Form& { return TheWindow(Window::frmAcknowledge); }, true},
    {"mnuAbout", []() -> ui::Form& { return TheWindow(Window::frmAboutGrid); }, true},
    {"mnuOtherProgs", []() -> ui::Form& { return TheWindow(Window::frmAvailGrid); }, false},
};

TEST_F(InformationNavigation, EachWindowOpensFromTheMenuAndEveryWayOutLeadsBack) {
    const struct {
        const char* way;
        // Receives the window to leave, so the same three ways serve all four windows.
        std::function<void(ui::Form& window)> leave;
    } ways[] = {
        {"click OK",
         [](ui::Form& window) {
             QTest::mouseClick(&Find<CommandButton>(window, "cmdOK"), Qt::LeftButton);
         }},
        {"Enter", [](ui::Form& window) { QTest::keyClick(window.windowHandle(), Qt::Key_Return); }},
        {"the close box", [](ui::Form& window) { window.windowHandle()->close(); }},
    };
    // Four windows by three ways gives twelve rounds, and each begins by showing the opening
    // screen again, so no round relies on how the previous one ended.
    for (const auto& c : kInformation) {
        for (const auto& way : ways) {
            const std::string what = std::string(c.item) + ", " + way.way;
            ui::Form& opening = TheWindow(Window::frmGridOpen);
            guitest::ShowActive(opening);
            // Triggering the action runs what the menu entry runs, without opening the menu
            // itself.
            Find<QAction>(opening, c.item).trigger();
            ui::Form& window = c.window();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << what;
            EXPECT_EQ(opening.isVisible(), c.openingStays) << what;
            EXPECT_EQ(QApplication::focusWidget(), &Find<CommandButton>(window, "cmdOK")) << what;

            way.leave(window);
            // Waits instead of checking at once, since closing may need a turn of the event loop.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); })) << what;
            // For three of the windows the opening screen was visible throughout; for Other
            // Programs it was hidden and must have been shown again on leaving.
            EXPECT_TRUE(opening.isVisible()) << what;
            EXPECT_TRUE(QTest::qWaitForWindowActive(&opening)) << what;
        }
    }
}

// Program Information and Acknowledgements stay open while the user goes on from the opening
// screen; their OK then hides them and brings back nothing.
TEST_F(InformationNavigation, OKLeavesAHiddenOpeningScreenHidden) {
    for (const char* item : {"mnuProgInfo", "mnuAcknowledge"}) {
        ui::Form& opening = TheWindow(Window::frmGridOpen);
        guitest::ShowActive(opening);
        Find<QAction>(opening, item).trigger();
        ui::Form& window = TheWindow(std::string(item) == "mnuProgInfo" ? Window::frmProgramInfo
                                                                        : Window::frmAcknowledge);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << item;
        // The click goes to the opening screen while the information window is still open, so this
        // step also needs that window not to block the others.
        QTest::mouseClick(&Find<CommandButton>(opening, "cmdGPS"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&TheWindow(Window::frmGPSCoord))) << item;

        QTest::mouseClick(&Find<CommandButton>(window, "cmdOK"), Qt::LeftButton);
        // Checked without waiting: the click is delivered before mouseClick returns, so OK has to
        // hide the window directly in its handler.
        EXPECT_FALSE(window.isVisible()) << item;
        EXPECT_FALSE(opening.isVisible()) << item;
        EXPECT_TRUE(TheWindow(Window::frmGPSCoord).isVisible()) << item;
        // The shared TearDown does not list this window, and left visible it would carry over into
        // the next round and into later tests.
        TheWindow(Window::frmGPSCoord).Hide();
    }
}

TEST_F(InformationNavigation, ExitProgramOnOtherProgramsEndsTheProgram) {
    const struct {
        const char* way;
        std::function<void()> act;
    } ways[] = {
        {"click Exit Program",
         [] {
             QTest::mouseClick(
                 &Find<CommandButton>(TheWindow(Window::frmAvailGrid), "cmdProgramExit"),
                 Qt::LeftButton);
         }},
        {"Alt+E",
         [] {
             QTest::keyClick(TheWindow(Window::frmAvailGrid).windowHandle(), Qt::Key_E,
                             Qt::AltModifier);
         }},
    };
    for (const auto& way : ways) {
        // The second way starts over after the first has ended the program, so the ending observed
        // by ProgramEndsOn must leave the test process and its windows usable.
        guitest::ShowActive(TheWindow(Window::frmGridOpen));
        Find<QAction>(TheWindow(Window::frmGridOpen), "mnuOtherProgs").trigger();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&TheWindow(Window::frmAvailGrid))) << way.way;
        // The act is handed over uncalled, so that it runs while the helper is watching for the
        // end.
        EXPECT_TRUE(guitest::ProgramEndsOn(way.act)) << way.way;
        EXPECT_FALSE(guitest::AnyWindowVisible()) << way.way;
    }
}

TEST_F(InformationNavigation, ASecondOpeningNeitherRebuildsNorMovesTheWindow) {
    for (const auto& c : kInformation) {
        ui::Form& opening = TheWindow(Window::frmGridOpen);
        guitest::ShowActive(opening);
        Find<QAction>(opening, c.item).trigger();
        ui::Form& window = c.window();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << c.item;
        // A second load would build the texts anew, and the window title with them.
        std::vector<std::pair<QLabel*, QString>> built;
        // Keeps each text before overwriting it with a marker. A second load would set the label
        // again and wipe the marker out, which is how a rebuild is noticed.
        for (QLabel* label : window.findChildren<QLabel*>()) {
            built.emplace_back(label, label->text());
            label->setText("not built again");
        }
        const QString title = window.windowTitle();
        window.move(window.pos() + QPoint(50, -35));
        // Reads the position back instead of computing it, because a window manager may put the
        // window somewhere other than asked. The second opening is measured against where it
        // really ended up.
        const QPoint moved = window.frameGeometry().topLeft();

        QTest::mouseClick(&Find<CommandButton>(window, "cmdOK"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&opening)) << c.item;
        Find<QAction>(opening, c.item).trigger();
        // A failure here does not stop the test, so the loop below still gets to put the texts
        // back.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window)) << c.item;
        EXPECT_EQ(window.frameGeometry().topLeft(), moved) << c.item;
        EXPECT_EQ(window.windowTitle(), title) << c.item;
        for (const auto& [label, text] : built) {
            EXPECT_EQ(label->text(), "not built again") << c.item;
            // The windows are shared with other tests, so the marker must not stay behind in their
            // labels.
            label->setText(text);
        }
    }
}

} // namespace
} // namespace tessera
