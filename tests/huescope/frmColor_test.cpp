/*
 * Drives the colour window as a user would, with keys, clicks and drags on its four scroll bars,
 * and compares the labels and swatches with what the bar values should give. The tests share a
 * fixture that shows a form and finds controls by object name. Keys go to the window and reach
 * whichever control has the focus, while clicks are aimed at parts of a bar located through the
 * style. Expected values are often running totals, so the order of steps inside a test matters.
 */
#include "huescope/frmColor.hpp"
#include "shared/controls.hpp"
#include "shared/twips.hpp"
#include "tests/shared/gui_test_support.hpp"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tessera::huescope {
namespace {

using guitest::Find;
using ui::TwipsRect;

std::string Shown(const QLabel& label) {
    return label.text().toStdString();
}

// The colour a swatch shows, read from its middle as drawn.
QColor SwatchColor(QWidget& swatch) {
    // The grabbed image is measured in device pixels, so its middle is taken from its own size and
    // not from the widget's, which differs on a scaled screen.
    const QImage image = swatch.grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Where a part of a scroll bar (an arrow, the trough above or below the thumb, the thumb) is
// drawn, for the bar as it stands.
QPoint Middle(const QScrollBar& bar, QStyle::SubControl part) {
    // QScrollBar keeps its own initStyleOption protected, so the option is filled by hand. Range,
    // steps and position all matter: the style works out the thumb's length and place from them,
    // and the troughs are what is left on either side. The point returned is in the bar's own
    // coordinates, which is what QTest's mouse functions take.
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar).center();
}

// GoogleTest builds a new fixture for each test, so every test begins with a newly built form and
// sees nothing of the mix another test left behind.
class ColorWindow : public ::testing::Test {
protected:
    void SetUp() override { guitest::ShowActive(form); }

    QScrollBar& Bar(const char* name) { return Find<QScrollBar>(form, name); }
    // The three mix bars carry their index inside the object name: 0 is red, 1 green, 2 blue.
    QScrollBar& Red() { return Bar("vsbRGBColor(0)"); }
    QScrollBar& Green() { return Bar("vsbRGBColor(1)"); }
    QScrollBar& Blue() { return Bar("vsbRGBColor(2)"); }
    QScrollBar& Palette() { return Bar("vsbQBColor"); }
    std::string Label(const char* name) { return Shown(Find<QLabel>(form, name)); }
    // What the five labels of the mix show: red, green, blue, hexadecimal, decimal.
    std::vector<std::string> MixTexts() {
        return {Label("lblRedValue"), Label("lblGreenValue"), Label("lblBlueValue"),
                Label("lblRGBHex"), Label("lblRGBLong")};
    }

    // The key is sent to the window and not to the bar, so it takes the same route as a real key
    // press. The focus must therefore be set first, or the key would move whichever control had it
    // before.
    void Key(QScrollBar& bar, Qt::Key key) {
        bar.setFocus(Qt::TabFocusReason);
        QTest::keyClick(form.windowHandle(), key);
    }
    // Moves a colour bar to `value` by keys, as a user would: Home, then Page Down and Down.
    void KeyTo(QScrollBar& bar, int value) {
        // Home makes the result independent of where the bar stood. For 255 there follow 25 Page
        // Downs to 250 and 5 Downs to 255. This relies on a page step of 10, so it does not suit
        // the palette bar, whose page step is 1: asking that for 15 would end at 1 + 5 = 6.
        Key(bar, Qt::Key_Home);
        for (int i = 0; i < value / 10; ++i) {
            Key(bar, Qt::Key_PageDown);
        }
        for (int i = 0; i < value % 10; ++i) {
            Key(bar, Qt::Key_Down);
        }
        // A failed ASSERT leaves only this helper; the calling test records the failure and
        // carries on.
        ASSERT_EQ(bar.value(), value) << bar.objectName().toStdString();
    }
    // The point is worked out anew for each click, because the thumb moves after a step and the
    // troughs change with it.
    void Click(QScrollBar& bar, QStyle::SubControl part) {
        QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, Middle(bar, part));
    }

    frmColor form;
};

TEST_F(ColorWindow, WindowAndControlsStandAsLaidOut) {
    EXPECT_EQ(form.windowTitle(), "Huescope");
    // A twip is 1/1440 inch, so at 96 DPI 15 twips make a pixel: 4830 / 15 = 322 and 3645 / 15 =
    // 243. The figures in pixels hold at that resolution only.
    EXPECT_EQ(form.Client().size(), QSize(322, 243)); // 4830 x 3645 twips
    // Equal smallest and largest sizes mean the user cannot resize the window.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.menuWidget(), nullptr) << "no menu";

    const struct {
        const char* name;
        TwipsRect rect;
        const char* caption; // fixed captions only
    } controls[] = {
        {"lblRGBPix", {120, 0, 1095, 260}, "RGB()"},
        {"picRGBColor", {120, 360, 1095, 1100}, nullptr},
        {"lblRedValue", {120, 1560, 1095, 260}, nullptr},
        {"lblGreenValue", {120, 2040, 1095, 260}, nullptr},
        {"lblBlueValue", {120, 2520, 1095, 260}, nullptr},
        {"lblRGBScroll", {1440, 0, 1335, 260}, "  R      G      B"},
        {"vsbRGBColor(0)", {1440, 360, 375, 2780}, nullptr},
        {"vsbRGBColor(1)", {1920, 360, 375, 2780}, nullptr},
        {"vsbRGBColor(2)", {2400, 360, 375, 2780}, nullptr},
        {"lblQBPix", {3000, 0, 1695, 260}, "QBColor()"},
        {"picQBColor", {3000, 360, 1095, 1100}, nullptr},
        {"lblQBColor", {3000, 1560, 1095, 260}, nullptr},
        {"cmdExitBtn", {3000, 2760, 1095, 380}, "&Exit"},
        {"vsbQBColor", {4320, 360, 375, 2780}, nullptr},
        {"lblColorValues", {120, 3300, 1100, 195}, "Color Values"},
        {"lblRGBHex", {1565, 3300, 1275, 260}, nullptr},
        {"lblRGBLong", {3260, 3300, 1245, 260}, nullptr},
    };
    // Position and font are checked for every row; a null caption skips the text check, since
    // those controls either have no caption or show a text that follows the bars.
    for (const auto& c : controls) {
        const auto& control = Find<QWidget>(form, c.name);
        EXPECT_EQ(ui::TwipsGeometry(control), c.rect) << c.name;
        EXPECT_EQ(control.font().pointSizeF(), 8.25) << c.name;
        EXPECT_TRUE(control.font().bold()) << c.name;
        if (c.caption != nullptr) {
            // QWidget has no text of its own, so the control is read as a label if it is one and
            // otherwise looked up again as a button. The ampersand in "&Exit" is part of the
            // expected text, as it marks the access key.
            const auto* label = qobject_cast<const QLabel*>(&control);
            const QString text =
                label != nullptr ? label->text() : Find<ui::CommandButton>(form, c.name).text();
            EXPECT_EQ(text, c.caption) << c.name;
        }
    }
    // Fixed captions stand without a frame, while the labels that show values, checked next, are
    // boxed and centred.
    for (const char* name : {"lblRGBPix", "lblRGBScroll", "lblQBPix", "lblColorValues"}) {
        EXPECT_EQ(Find<QLabel>(form, name).frameShape(), QFrame::NoFrame) << name;
    }
    for (const char* name : {"lblRedValue", "lblGreenValue", "lblBlueValue", "lblQBColor",
                             "lblRGBHex", "lblRGBLong"}) {
        const auto& label = Find<QLabel>(form, name);
        EXPECT_EQ(label.frameShape(), QFrame::Box) << name;
        EXPECT_TRUE(label.alignment() & Qt::AlignHCenter) << name;
    }
    // The blanks in this caption spread the three letters over the three bars; centring would
    // shift them.
    EXPECT_FALSE(Find<QLabel>(form, "lblRGBScroll").alignment() & Qt::AlignHCenter);

    // The key and click tests below count on these ranges and steps for their expected values.
    const struct {
        const char* name;
        int max;
        int large;
    } bars[] = {{"vsbRGBColor(0)", 255, 10},
                {"vsbRGBColor(1)", 255, 10},
                {"vsbRGBColor(2)", 255, 10},
                {"vsbQBColor", 15, 1}};
    for (const auto& b : bars) {
        const QScrollBar& bar = Bar(b.name);
        EXPECT_EQ(bar.orientation(), Qt::Vertical) << b.name;
        EXPECT_EQ(bar.minimum(), 0) << b.name;
        EXPECT_EQ(bar.maximum(), b.max) << b.name;
        EXPECT_EQ(bar.singleStep(), 1) << b.name;
        EXPECT_EQ(bar.pageStep(), b.large) << b.name;
    }
}

TEST_F(ColorWindow, WindowIsCentredOnTheScreen) {
    // The distance is the sum of the horizontal and vertical offsets, so 2 leaves a pixel on each
    // axis for the rounding of centres to whole pixels. The whole screen is the measure, not the
    // area left free by panels.
    const QPoint offset = form.frameGeometry().center() - form.screen()->geometry().center();
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << ", " << offset.y();
}

TEST_F(ColorWindow, OpensWithEveryBarAtZero) {
    for (QScrollBar* bar : {&Red(), &Green(), &Blue(), &Palette()}) {
        EXPECT_EQ(bar->value(), 0) << bar->objectName().toStdString();
    }
    EXPECT_EQ(SwatchColor(Find<PictureBox>(form, "picRGBColor")), QColor(Qt::black));
    EXPECT_EQ(SwatchColor(Find<PictureBox>(form, "picQBColor")), QColor(Qt::black));
    EXPECT_EQ(MixTexts(),
              (std::vector<std::string>{"R =  0", "G =  0", "B =  0", "&H00000000&", " 0&"}));
    EXPECT_EQ(Label("lblQBColor"), " 0");
}

// Red is the lowest byte, green the next and blue the third, so the hexadecimal digits read blue,
// green, red. For 255, 128, 0 the number is 255 + 128 * 256 = 33023, or 80FF. The cases with a
// single small red or blue value show up a swapped byte order, which white and black would not.
TEST_F(ColorWindow, ShowsTheColourNumberOfAMix) {
    const struct {
        int red, green, blue;
        const char* hex;
        const char* decimal;
    } cases[] = {
        {255, 255, 255, "&H00FFFFFF&", " 16777215&"}, {10, 0, 0, "&H0000000A&", " 10&"},
        {0, 0, 1, "&H00010000&", " 65536&"},          {5, 255, 255, "&H00FFFF05&", " 16776965&"},
        {255, 128, 0, "&H000080FF&", " 33023&"},      {0, 0, 0, "&H00000000&", " 0&"},
    };
    for (const auto& c : cases) {
        KeyTo(Red(), c.red);
        KeyTo(Green(), c.green);
        KeyTo(Blue(), c.blue);
        const std::string mix =
            std::to_string(c.red) + "/" + std::to_string(c.green) + "/" + std::to_string(c.blue);
        EXPECT_EQ(MixTexts(),
                  (std::vector<std::string>{"R =  " + std::to_string(c.red),
                                            "G =  " + std::to_string(c.green),
                                            "B =  " + std::to_string(c.blue), c.hex, c.decimal}))
            << mix;
        EXPECT_EQ(SwatchColor(Find<PictureBox>(form, "picRGBColor")),
                  QColor(c.red, c.green, c.blue))
            << mix;
    }
}

TEST_F(ColorWindow, PaletteBarStepsThroughTheSixteenColours) {
    // Entries 1 to 6 follow the bits of the index at intensity 128: 1 is blue, 2 green, 4 red, so
    // 5 = 4 + 1 gives red with blue. Entries 9 to 15 repeat the pattern of 1 to 7 at 255. The
    // greys 7 and 8 stand outside it, with 192 and 128 in all three parts.
    const QColor palette[] = {
        {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
        {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
        {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
    };
    auto& swatch = Find<PictureBox>(form, "picQBColor");
    const std::string mixBefore = Label("lblRGBHex");
    for (int index = 0; index < 16; ++index) {
        // Index 0 is checked as the window opens, before any key is pressed.
        if (index > 0) {
            Key(Palette(), Qt::Key_Down);
        }
        EXPECT_EQ(Palette().value(), index);
        EXPECT_EQ(SwatchColor(swatch), palette[index]) << "index " << index;
        EXPECT_EQ(Label("lblQBColor"), std::string(" ").append(std::to_string(index)));
    }
    Key(Palette(), Qt::Key_Down);
    EXPECT_EQ(Palette().value(), 15) << "the last entry is 15";
    EXPECT_EQ(Label("lblRGBHex"), mixBefore) << "the palette bar leaves the mix alone";
    EXPECT_EQ(SwatchColor(Find<PictureBox>(form, "picRGBColor")), QColor(Qt::black));
}

TEST_F(ColorWindow, KeysMoveABar) {
    // Each row starts from the value the row before left, so rows cannot be reordered or dropped
    // alone. Down from 1 by a page gives 11; Down at 255 and Page Up at 0 leave the bar at its
    // end.
    const struct {
        Qt::Key key;
        int value;
    } steps[] = {
        {Qt::Key_Up, 0},       {Qt::Key_Down, 1},   {Qt::Key_PageDown, 11},
        {Qt::Key_End, 255},    {Qt::Key_Down, 255}, {Qt::Key_Up, 254},
        {Qt::Key_PageUp, 244}, {Qt::Key_Home, 0},   {Qt::Key_PageUp, 0},
    };
    for (const auto& step : steps) {
        Key(Blue(), step.key);
        EXPECT_EQ(Blue().value(), step.value) << QTest::toString(step.key);
        EXPECT_EQ(Label("lblBlueValue"), "B =  " + std::to_string(step.value));
    }
}

TEST_F(ColorWindow, ArrowAndTroughClicksStepAndStopAtTheEnds) {
    // Values run on from row to row for each bar. On the red bar 10 + 24 * 10 = 250, and the next
    // page would reach 260 but stops at 255. Going back, 255 - 10 - 1 = 244, then 24 pages leave
    // 4, and one more stops at 0. The palette bar pages by 1, so 14 pages from 2 would make 16 and
    // stop at 15.
    const struct {
        const char* bar;
        QStyle::SubControl part;
        int clicks;
        int value;
    } steps[] = {
        {"vsbRGBColor(0)", QStyle::SC_ScrollBarAddLine, 1, 1},
        {"vsbRGBColor(0)", QStyle::SC_ScrollBarSubLine, 2, 0},
        {"vsbRGBColor(0)", QStyle::SC_ScrollBarAddPage, 1, 10},
        {"vsbRGBColor(0)", QStyle::SC_ScrollBarAddPage, 24, 250},
        {"vsbRGBColor(0)", QStyle::SC_ScrollBarAddPage, 1, 255},
        {"vsbRGBColor(0)", QStyle::SC_ScrollBarAddPage, 1, 255},
        {"vsbRGBColor(0)", QStyle::SC_ScrollBarAddLine, 1, 255},
        {"vsbRGBColor(0)", QStyle::SC_ScrollBarSubPage, 1, 245},
        {"vsbRGBColor(0)", QStyle::SC_ScrollBarSubLine, 1, 244},
        {"vsbRGBColor(0)", QStyle::SC_ScrollBarSubPage, 24, 4},
        {"vsbRGBColor(0)", QStyle::SC_ScrollBarSubPage, 1, 0},
        {"vsbQBColor", QStyle::SC_ScrollBarAddPage, 1, 1},
        {"vsbQBColor", QStyle::SC_ScrollBarAddLine, 1, 2},
        {"vsbQBColor", QStyle::SC_ScrollBarAddPage, 14, 15},
        {"vsbQBColor", QStyle::SC_ScrollBarAddLine, 1, 15},
        {"vsbQBColor", QStyle::SC_ScrollBarSubPage, 1, 14},
        {"vsbQBColor", QStyle::SC_ScrollBarSubLine, 15, 0},
    };
    for (const auto& step : steps) {
        QScrollBar& bar = Bar(step.bar);
        for (int i = 0; i < step.clicks; ++i) {
            Click(bar, step.part);
        }
        EXPECT_EQ(bar.value(), step.value) << step.bar << " part " << step.part;
    }
    // Both bars have come back to 0, and their labels must have followed them.
    EXPECT_EQ(Label("lblRedValue"), "R =  0");
    EXPECT_EQ(Label("lblQBColor"), " 0");
}

TEST_F(ColorWindow, GreenAloneRewritesAllThreeIntensities) {
    KeyTo(Red(), 7);
    KeyTo(Blue(), 200);
    // Spoil the red and blue texts: moving green must write them afresh from their bars.
    Find<QLabel>(form, "lblRedValue").setText("stale");
    Find<QLabel>(form, "lblBlueValue").setText("stale");
    // One click in the trough takes green from 0 to 10. With red 7 and blue 200 the number is 7 +
    // 10 * 256 + 200 * 65536 = 13109767, or C80A07.
    Click(Green(), QStyle::SC_ScrollBarAddPage);
    EXPECT_EQ(MixTexts(), (std::vector<std::string>{"R =  7", "G =  10", "B =  200", "&H00C80A07&",
                                                    " 13109767&"}));
}

TEST_F(ColorWindow, DraggingTheThumbRefreshesOnlyWhenItIsLetGo) {
    QScrollBar& green = Green();
    // The spy is attached before the press so that it also catches a change made too early, by the
    // press itself.
    QSignalSpy changes(&green, &QScrollBar::valueChanged);
    const QPoint thumb = Middle(green, QStyle::SC_ScrollBarSlider);
    QTest::mousePress(&green, Qt::LeftButton, Qt::NoModifier, thumb);
    // While the thumb is held, only sliderPosition moves; value, and with it the labels and the
    // swatch, must stay at 0 until the release.
    for (int down = 20; down <= 100; down += 20) {
        QTest::mouseMove(&green, thumb + QPoint(0, down));
        EXPECT_GT(green.sliderPosition(), 0) << "the thumb follows the mouse";
        EXPECT_EQ(changes.count(), 0) << "no change while dragging";
        EXPECT_EQ(Label("lblGreenValue"), "G =  0");
        EXPECT_EQ(Label("lblRGBHex"), "&H00000000&");
        EXPECT_EQ(SwatchColor(Find<PictureBox>(form, "picRGBColor")), QColor(Qt::black));
    }
    // Where the thumb lands depends on the style's sizes, so the test reads the position instead
    // of naming a number. It is read before the release, and the release comes at the point of the
    // last move, so the value must equal it.
    const int dropped = green.sliderPosition();
    QTest::mouseRelease(&green, Qt::LeftButton, Qt::NoModifier, thumb + QPoint(0, 100));
    ASSERT_EQ(changes.count(), 1) << "one change when the thumb is let go";
    EXPECT_EQ(green.value(), dropped);
    EXPECT_EQ(Label("lblGreenValue"), "G =  " + std::to_string(dropped));
    EXPECT_EQ(SwatchColor(Find<PictureBox>(form, "picRGBColor")), QColor(0, dropped, 0));
}

TEST_F(ColorWindow, TabOrderRunsFromTheSwatchesToTheBars) {
    const char* order[] = {"picRGBColor",    "picQBColor",     "cmdExitBtn", "vsbRGBColor(0)",
                           "vsbRGBColor(1)", "vsbRGBColor(2)", "vsbQBColor"};
    EXPECT_EQ(QApplication::focusWidget()->objectName(), order[0]);
    // The loop runs one step past the last control: with seven controls, i = 7 gives index 0, so
    // the last Tab must wrap round to the first swatch.
    for (std::size_t i = 1; i <= std::size(order); ++i) {
        QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), order[i % std::size(order)]);
    }
}

TEST_F(ColorWindow, EnterOnAnyControlEndsTheProgram) {
    for (const char* name : {"picRGBColor", "picQBColor", "cmdExitBtn", "vsbRGBColor(0)",
                             "vsbRGBColor(1)", "vsbRGBColor(2)", "vsbQBColor"}) {
        // Ending the program leaves no window visible, so each round shows the form again before
        // it sets the focus.
        guitest::ShowActive(form);
        Find<QWidget>(form, name).setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(guitest::ProgramEndsOn([&] {
            // Key_Return is the main Enter key; the one on the keypad is Key_Enter, which the next
            // test sends.
            QTest::keyClick(form.windowHandle(), Qt::Key_Return);
        })) << name;
        EXPECT_FALSE(guitest::AnyWindowVisible()) << name;
    }
}

TEST_F(ColorWindow, ExitButtonAccessKeyAndCloseBoxEndTheProgram) {
    // The actions are stored as functions so that each runs inside ProgramEndsOn, after the form
    // has been shown again. They use the form by reference and so always act on the fixture's own
    // window.
    const struct {
        const char* way;
        std::function<void()> act;
    } ways[] = {
        {"click Exit",
         [&] { QTest::mouseClick(&Find<ui::CommandButton>(form, "cmdExitBtn"), Qt::LeftButton); }},
        {"Enter on the keypad", [&] { QTest::keyClick(form.windowHandle(), Qt::Key_Enter); }},
        {"Alt+E", [&] { QTest::keyClick(form.windowHandle(), Qt::Key_E, Qt::AltModifier); }},
        {"the close box", [&] { form.windowHandle()->close(); }},
    };
    for (const auto& way : ways) {
        guitest::ShowActive(form);
        EXPECT_TRUE(guitest::ProgramEndsOn(way.act)) << way.way;
        EXPECT_FALSE(guitest::AnyWindowVisible()) << way.way;
    }
}

TEST_F(ColorWindow, CaptionsFitInTheReferenceFont) {
    EXPECT_EQ(guitest::CaptionFitProblems(form), std::vector<std::string>{});
    // The widest texts the labels can show.
    KeyTo(Red(), 255);
    KeyTo(Green(), 255);
    KeyTo(Blue(), 255);
    // End takes the palette bar to 15, whose label then has two digits. The mix now stands at
    // FFFFFF, which is 16777215, the longest decimal number it can reach.
    Key(Palette(), Qt::Key_End);
    EXPECT_EQ(guitest::CaptionFitProblems(form), std::vector<std::string>{});
}

} // namespace
} // namespace tessera::huescope
