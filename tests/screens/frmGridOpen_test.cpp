/*
 * Checks the opening screen as a user meets it: its caption, place and size, look, controls, menu,
 * keyboard handling and accessible name. Each test gets its own freshly built and shown form,
 * looks controls up by object name and compares them with literal expected values. Layout is
 * stated in twips and converted at 96 DPI where pixels matter. The last button tests drive the
 * window with real key events, so they depend on the form being active and holding the focus.
 */
#include "screens/frmGridOpen.hpp"
#include "shared/controls.hpp"
#include "shared/layout.hpp"
#include "shared/twips.hpp"
#include "tests/screens/the_windows.hpp"
#include "tests/shared/gui_test_support.hpp"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace tessera {
namespace {

using guitest::Find;
using guitest::TheWindow;
using guitest::TheWindows;
using ui::CommandButton;
using ui::TwipsRect;

// GoogleTest builds a new fixture for each test, so a form hidden or refocused by one test does
// not carry over to the next.
class OpeningScreen : public ::testing::Test {
protected:
    // Must come before the test bodies: frame geometry, the focus widget and key delivery mean
    // something only once the window is shown and active.
    void SetUp() override { guitest::ShowActive(form); }

    frmGridOpen form{TheWindows()};
};

TEST_F(OpeningScreen, TitleHas111Blanks) {
    EXPECT_EQ(form.windowTitle().toStdString(),
              " Tessera - Version 1.0" + std::string(111, ' ') + "KESTROW, 2003");
}

TEST_F(OpeningScreen, WindowIsCentredOnTheScreen) {
    // Offscreen: 800 x 800 pixels at 96 DPI, 12000 twips each way. The window: 651 pixels wide
    // inside, with a 2-pixel frame 655 outside, 9825 twips.
    ASSERT_EQ(form.screen()->geometry(), QRect(0, 0, 800, 800));
    // At 96 DPI a pixel is 1440 / 96 = 15 twips, the factor behind the numbers here. ASSERT stops
    // the test on another screen, where the later figures would not hold.
    ASSERT_EQ(form.screen()->logicalDotsPerInch(), 96);
    const QRect outer = form.frameGeometry();
    ASSERT_EQ(outer.width(), 655);
    // Left (12000 - 9825) / 2 = 1087.5, made 1088 twips, 73 pixels (pixel halving gives 72).
    EXPECT_EQ(outer.left(), 73);
    // The height holds the menu bar in the desktop's own font, so it differs between machines
    // (296 pixels here, 4440 twips, top 3780 twips or 252 pixels): half the rest in whole twips.
    const int top = ui::RoundHalfEven((12000 - ui::PixelsToTwips(outer.height(), 96)) / 2);
    EXPECT_EQ(outer.top(), ui::TwipsToPixels(top, 96));
}

TEST_F(OpeningScreen, InnerAreaAndLook) {
    EXPECT_EQ(form.InnerWidthTwips(), 9765);
    EXPECT_EQ(form.Client().size(), QSize(651, 273)); // 9765 x 4095 twips
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.Client().palette().color(QPalette::Window), QColor(0xC8, 0xEB, 0xFF));

    const auto& title = Find<QLabel>(form, "lblTitle");
    EXPECT_FALSE(title.autoFillBackground()) << "the window's colour shows through";
    EXPECT_TRUE(title.alignment() & Qt::AlignHCenter);
    EXPECT_EQ(title.font().pointSizeF(), 18);
    EXPECT_TRUE(title.font().bold());
    EXPECT_EQ(title.palette().color(QPalette::WindowText),
              QApplication::palette().color(QPalette::WindowText));
    const auto& exit = Find<CommandButton>(form, "cmdProgramExit");
    EXPECT_EQ(exit.font().pointSizeF(), 8.25);
    EXPECT_TRUE(exit.font().bold());
}

// The rectangles are compared in twips, not pixels: 580 twips is 38 2/3 pixels, so a position
// converted back from whole pixels would give 570 or 585 and fail. Note that cmdMAP stands 40
// twips lower than the other buttons.
TEST_F(OpeningScreen, ControlsStandWhereLoadPutThem) {
    const struct {
        const char* name;
        const char* shown;
        TwipsRect rect;
        bool enabled;
    } cases[] = {
        {"lblTitle", "Grid Locator & Bearing Calculator", {1695, 1200, 6375, 600}, true},
        {"cmdGPS", "&GPS Coordinates", {580, 2600, 1185, 495}, true},
        {"cmdMAP", "&MAP Coordinates", {2345, 2640, 1305, 495}, true},
        {"cmdBearing", "&Bearing Calculator", {4230, 2600, 1425, 495}, true},
        {"cmdLocation", "&Station Location", {6235, 2600, 1185, 495}, true},
        {"cmdProgramExit", "&Exit Program", {8000, 2600, 1185, 495}, true},
    };
    for (const auto& c : cases) {
        const auto& control = Find<QWidget>(form, c.name);
        EXPECT_EQ(ui::TwipsGeometry(control), c.rect) << c.name;
        EXPECT_EQ(control.isEnabled(), c.enabled) << c.name;
        // The cast gives null for the buttons, which selects the CommandButton lookup for the
        // text.
        const auto* label = qobject_cast<const QLabel*>(&control);
        const QString text =
            label != nullptr ? label->text() : Find<CommandButton>(form, c.name).text();
        EXPECT_EQ(text, c.shown) << c.name;
    }
}

TEST_F(OpeningScreen, InformationMenu) {
    const auto& menu = Find<QMenu>(form, "mnuInformation");
    EXPECT_EQ(menu.title(), "&Information");
    guitest::ExpectMenuItems(menu, {
                                       {"mnuAcknowledge", "&Acknowledgements", true},
                                       {"mnuProgInfo", "&Program Information", true},
                                       {"mnuOtherProgs", "&Other Programs Available", true},
                                       {"mnuAbout", "A&bout", true},
                                       {"mnuNULL", "", true},
                                       {"mnuExit", "&Exit", true},
                                   });
}

TEST_F(OpeningScreen, TabOrderRunsAlongTheRow) {
    const char* order[] = {"cmdGPS", "cmdMAP", "cmdBearing", "cmdLocation", "cmdProgramExit"};
    const QWidget* control = &Find<QWidget>(form, order[0]);
    for (const char* next : order) {
        EXPECT_EQ(control->objectName(), next);
        // Steps at least once, then past widgets that take no focus, such as labels. The focus
        // chain is circular, so after the fifth button the walk should be back at the first.
        do {
            control = control->nextInFocusChain();
        } while (control->focusPolicy() == Qt::NoFocus);
    }
    EXPECT_EQ(control->objectName(), order[0]) << "Tab wraps round to the first button";

    EXPECT_EQ(QApplication::focusWidget(), &Find<CommandButton>(form, "cmdGPS"));
}

TEST_F(OpeningScreen, EveryWayOutEndsTheProgram) {
    // Key_I matches the mnemonic of the &Information menu.
    std::vector<guitest::WayOut> ways = guitest::ExitWays(form, Qt::Key_I);
    // The click leaves the focus on Exit Program, where Enter presses it.
    ways.insert(ways.begin() + 1, {"Enter on the focused Exit Program",
                                   [&] { QTest::keyClick(form.windowHandle(), Qt::Key_Return); }});
    guitest::ExpectEachWayEndsTheProgram(form, ways);
}

// The key goes to the window, not to the button, so Qt's focus handling decides who receives it.
// One click, a hidden form and a visible bearing screen together show that Enter did not reach
// Exit Program.
TEST_F(OpeningScreen, EnterOnAnotherButtonPressesThatButtonNotExit) {
    auto& bearing = Find<CommandButton>(form, "cmdBearing");
    int pressed = 0;
    QObject::connect(&bearing, &QPushButton::clicked, [&] { ++pressed; });
    bearing.setFocus();
    QTest::keyClick(form.windowHandle(), Qt::Key_Return);
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(TheWindow(Window::frmBearing).isVisible())
        << "the program runs on, on the bearing screen";
    // The bearing screen is not a member of the fixture, so it is hidden here rather than left
    // showing for later tests.
    TheWindow(Window::frmBearing).Hide();
}

TEST_F(OpeningScreen, CaptionsFitInTheReferenceFont) {
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // problems found.
    EXPECT_EQ(guitest::CaptionFitProblems(form), std::vector<std::string>{});
}

TEST_F(OpeningScreen, ScreenReadersHearTheTitle) {
    // Not const, because queryAccessibleInterface takes a plain QObject pointer. The ampersand in
    // the title is followed by a space and must reach the accessible name as text, not be dropped
    // as a mnemonic mark.
    auto& title = Find<QLabel>(form, "lblTitle");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&title)->text(QAccessible::Name),
              "Grid Locator & Bearing Calculator");
}

} // namespace
} // namespace tessera
