/*
 * Drives small forms through loading, hiding, sizing, focus, keys, closing, program end and
 * centring. Pad counts its loads and button presses, and the tests compare those counts after
 * sending keys or a close to the window handle, so a form has to be shown before it is driven.
 * Sizes and positions are checked to the pixel, which holds only for a screen of 800 x 800 at 96
 * DPI with a frame of 2 pixels a side. At that density 15 twips make a pixel.
 */
#include "shared/center_form.hpp"
#include "shared/controls.hpp"
#include "shared/form.hpp"
#include "shared/program_end.hpp"
#include "tests/shared/gui_test_support.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace tessera::ui {
namespace {

using guitest::Find;
using guitest::ShowActive;

// A form of two buttons and a text box that counts its loads and clicks.
class Pad : public Form {
public:
    Pad() {
        SetInnerSizeTwips(4800, 2400);
        AddTextBox(
            Client(),
            {.name = "txtEntry", .holds = "Entry", .rect = {120, 120, 1200, 420}, .maxLength = 8});
        AddButton(Client(), {"cmdFirst", "&First", {120, 1200, 1200, 495}, [this] { ++first; }});
        AddButton(Client(),
                  {"cmdSecond", "&Second", {1500, 1200, 1200, 495}, [this] { ++second; }});
    }
    using Form::SetDefaultButton;
    using Form::SetTabOrder;

    int loads = 0;
    // Starts as true so that a Form_Load that never ran cannot pass for one that ran before the
    // window appeared.
    bool shownAtLoad = true;
    int first = 0;
    int second = 0;

protected:
    void Form_Load() override {
        ++loads;
        // The handle is null until the window is created, so it is tested before it is asked
        // anything.
        shownAtLoad = windowHandle() != nullptr && windowHandle()->isExposed();
        CenterForm(*this);
    }
};

// A help window: its close box does what its OK does.
class HelpPad : public Pad {
public:
    int oks = 0;

protected:
    // Replaces what the close box does in a plain Pad, which is to end the program: here the
    // window only hides, and the others stay.
    void FrameClosed() override {
        ++oks;
        Hide();
    }
};

TEST(Form, LoadsOnceOnTheFirstShowingBeforeTheWindowAppears) {
    Pad form;
    // Making the form does not load it; the first showing does.
    EXPECT_EQ(form.loads, 0);
    ShowActive(form);
    form.Hide();
    ShowActive(form);
    EXPECT_EQ(form.loads, 1);
    EXPECT_FALSE(form.shownAtLoad);
}

TEST(Form, HidingKeepsTextsAndPosition) {
    Pad form;
    ShowActive(form);
    Find<QLineEdit>(form, "txtEntry").setText("33");
    form.move(40, 60);
    // Read back and not taken to be (40, 60), so the test compares only where the window was
    // before and after hiding.
    const QPoint where = form.pos();
    form.Hide();
    ShowActive(form);
    EXPECT_EQ(Find<QLineEdit>(form, "txtEntry").text(), "33");
    EXPECT_EQ(form.pos(), where);
}

TEST(Form, InnerAndOuterSizesInTwips) {
    Pad form;
    ShowActive(form);
    EXPECT_EQ(form.InnerWidthTwips(), 4800);
    EXPECT_EQ(form.Client().size(), QSize(320, 160));
    // Equal limits keep the user from resizing the window, so SetOuterHeightTwips has to move them
    // along with the size. That is why it is tried both smaller and larger below.
    EXPECT_FALSE(form.minimumSize() != form.maximumSize()) << "the window has a fixed size";

    form.SetOuterHeightTwips(1800); // 120 pixels at 96 DPI
    EXPECT_EQ(form.frameGeometry().height(), 120);
    form.SetOuterHeightTwips(3000);
    EXPECT_EQ(form.frameGeometry().height(), 200);
    EXPECT_EQ(form.InnerWidthTwips(), 4800);
}

TEST(Form, FocusStartsAtTheFirstControlOfTheTabOrderThatCanTakeIt) {
    const struct {
        bool secondEnabled;
        const char* focused;
    } cases[] = {{true, "cmdSecond"}, {false, "cmdFirst"}};
    for (const auto& c : cases) {
        Pad form;
        auto& second = Find<CommandButton>(form, "cmdSecond");
        // Puts the second button first, against the order in which the controls were made, so the
        // focus can only come from this list.
        form.SetTabOrder(
            {&second, &Find<CommandButton>(form, "cmdFirst"), &Find<QLineEdit>(form, "txtEntry")});
        // Set before the showing, which is when the first focus is chosen. With the second button
        // disabled the focus starts at cmdFirst, and Tab goes on to txtEntry.
        second.setEnabled(c.secondEnabled);
        ShowActive(form);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focused);
        QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(),
                  c.secondEnabled ? "cmdFirst" : "txtEntry");
    }
}

TEST(Form, EnterPressesTheFocusedButtonElseTheDefaultButton) {
    // A null default button means that none is set, and Enter in the text box then presses
    // nothing. Where a button has the focus it wins over the default: with cmdSecond focused and
    // cmdFirst the default, the counts are 0 and 1.
    const struct {
        const char* focus;
        const char* defaultButton;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int first;
        int second;
    } cases[] = {
        {"cmdSecond", nullptr, Qt::Key_Return, Qt::NoModifier, 0, 1},
        {"cmdFirst", nullptr, Qt::Key_Enter, Qt::KeypadModifier, 1, 0},
        {"txtEntry", nullptr, Qt::Key_Return, Qt::NoModifier, 0, 0},
        {"txtEntry", "cmdFirst", Qt::Key_Return, Qt::NoModifier, 1, 0},
        {"txtEntry", "cmdSecond", Qt::Key_Enter, Qt::KeypadModifier, 0, 1},
        {"cmdSecond", "cmdFirst", Qt::Key_Return, Qt::NoModifier, 0, 1},
        {"cmdSecond", "cmdFirst", Qt::Key_Space, Qt::NoModifier, 0, 1},
    };
    for (const auto& c : cases) {
        Pad form;
        if (c.defaultButton != nullptr) {
            form.SetDefaultButton(Find<CommandButton>(form, c.defaultButton));
        }
        ShowActive(form);
        // Set after the showing, which gives the focus to the first control of the tab order.
        Find<QWidget>(form, c.focus).setFocus();
        QTest::keyClick(form.windowHandle(), c.key, c.modifiers);
        EXPECT_EQ(form.first, c.first)
            << c.focus << ", default " << (c.defaultButton != nullptr ? c.defaultButton : "none");
        // Both counts are compared, so a key that pressed the focused button and the default one
        // as well would fail.
        EXPECT_EQ(form.second, c.second)
            << c.focus << ", default " << (c.defaultButton != nullptr ? c.defaultButton : "none");
    }
}

TEST(Form, AccessKeysPressButtons) {
    Pad form;
    ShowActive(form);
    // An access key presses its button the way a click does, with the button shown down a moment.
    QTest::keyClick(form.windowHandle(), Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.second == 1; }));
    QTest::keyClick(form.windowHandle(), Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.first == 1; }));
    // Alt+F must not have pressed the second button again.
    EXPECT_EQ(form.second, 1);
}

TEST(Form, TheCloseBoxEndsTheProgramUnlessTheFormSaysOtherwise) {
    Pad calculator;
    HelpPad help;
    ShowActive(calculator);
    ShowActive(help);

    // Closed through the window handle, the way a click on the close box arrives from the window
    // system.
    help.windowHandle()->close();
    EXPECT_EQ(help.oks, 1);
    EXPECT_FALSE(help.isVisible());
    EXPECT_TRUE(calculator.isVisible());

    help.Hide();
    EXPECT_TRUE(guitest::ProgramEndsOn([&] { calculator.windowHandle()->close(); }));
    EXPECT_FALSE(guitest::AnyWindowVisible());
}

TEST(EndProgram, HidesEveryWindowAndLeavesTheEventLoop) {
    Pad shown;
    Pad hidden;
    ShowActive(hidden);
    // Loaded and then hidden, so that the end of the program meets both a visible window and a
    // hidden one; neither may be loaded again by it.
    hidden.Hide();
    ShowActive(shown);
    EXPECT_TRUE(guitest::ProgramEndsOn([] { EndProgram(); }));
    EXPECT_FALSE(guitest::AnyWindowVisible());
    EXPECT_EQ(shown.loads, 1);
    EXPECT_EQ(hidden.loads, 1);
}

TEST(CenterForm, CentresTheOuterRectangleInWholeTwips) {
    Pad form;
    ShowActive(form);
    // The offscreen screen: 800 x 800 pixels at 96 DPI, 12000 twips each way. The window's frame
    // adds 2 pixels a side to its 320 x 160: 324 x 164 pixels, 4860 x 2460 twips.
    ASSERT_EQ(form.screen()->geometry(), QRect(0, 0, 800, 800));
    ASSERT_EQ(form.screen()->logicalDotsPerInch(), 96);
    ASSERT_EQ(form.frameGeometry().size(), QSize(324, 164));
    // Left (12000 - 4860) / 2 = 3570 twips, 238 pixels; top (12000 - 2460) / 2 = 4770, 318.
    EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(238, 318));

    form.SetOuterHeightTwips(2475); // 165 pixels: the half difference 4762.5 goes to 4762 twips
    // 4762 twips are 317.47 pixels, which gives 317. Had the half gone up to 4763, 317.53 would
    // round to 318.
    CenterForm(form);
    EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(238, 317));
}

TEST(WindowFrame, IsTheWindowSystemsOnceKnownElseTheLastOneSeen) {
    Pad framed;
    // Has to come first: the frame of this window is the one remembered for the unmade widget
    // below.
    ShowActive(framed);
    ASSERT_TRUE(FrameKnown(framed));
    EXPECT_EQ(WindowFrame(framed), QMargins(2, 2, 2, 2)) << "the offscreen platform's frame";

    QWidget unmade; // no window of the window system yet, so no frame it could tell
    EXPECT_FALSE(FrameKnown(unmade));
    EXPECT_EQ(WindowFrame(unmade), QMargins(2, 2, 2, 2));

    QWidget frameless(nullptr, Qt::FramelessWindowHint);
    // A frameless window needs no window system to tell its frame: it is known to be none, and the
    // remembered 2 pixels must not be used for it.
    EXPECT_TRUE(FrameKnown(frameless));
    EXPECT_EQ(WindowFrame(frameless), QMargins());
}

} // namespace
} // namespace tessera::ui
