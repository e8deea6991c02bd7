/*
 * Builds a form with labels, a text box and a framed pair of options, and checks what the Add
 * functions make of the twips, colours and captions given to them. The fixture gives each test a
 * new form, already shown and active, so nothing typed, selected or added in one test reaches the
 * next. Results are read back from widget properties, from the accessible interface, from grabbed
 * pixels and from check functions that return a list of problems, empty when all fits. Controls
 * added to the visible form are shown explicitly before a test grabs or drags over them.
 */
#include "shared/controls.hpp"
#include "shared/font.hpp"
#include "shared/form.hpp"
#include "tests/shared/gui_test_support.hpp"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace tessera::ui {
namespace {

using guitest::Find;

// A form with one control of each kind the screens build from.
class Sampler : public Form {
public:
    // Positions and sizes are in twips, 15 to a pixel at 96 DPI, so the inside of 6000 x 3000 is
    // 400 x 200 pixels. The tests that look at single pixels count on these numbers: moving a
    // control here means working out their coordinates again.
    Sampler() {
        SetInnerSizeTwips(6000, 3000);
        SetBackColor(0x00FFEBC8);
        SetFormFont(ScreenFont(8.25, true));
        // Given no background, so that the tests can tell a label that lets the form's colour
        // through from one that paints its own.
        AddLabel(Client(), {.name = "lblHeading",
                            .caption = "Latitude && Longitude",
                            .rect = {120, 120, 3000, 300},
                            .font = ScreenFont(9.75, true)});
        AddLabel(Client(), {.name = "lblGrid",
                            .caption = "DM33px",
                            .rect = {120, 480, 1200, 375},
                            .font = ScreenFont(12, true),
                            .align = Align::Center,
                            .backColor = 0x00D0FFFF,
                            .border = true,
                            .shows = "Station Grid Location"});
        AddTextBox(Client(), {.name = "txtLongDeg",
                              .holds = "Longitude degrees",
                              .rect = {120, 960, 800, 420},
                              .maxLength = 3,
                              .font = ScreenFont(12, true),
                              .backColor = 0x00D0FFFF,
                              .accepts = "Mandatory: whole degrees"});
        // The frame comes before its options because they are made inside it: their positions
        // count from its corner, and Qt makes radio buttons with the same parent exclude each
        // other.
        QFrame& frame = AddFrame(Client(), {.name = "fraLong",
                                            .holds = "Longitude hemisphere",
                                            .rect = {120, 1500, 1700, 400},
                                            .backColor = 0x00FFEBC8});
        AddOption(frame, {"optWest", "&West", {60, 90, 800, 255}, ScreenFont(8.25, false)});
        AddOption(frame, {"optEast", "E&ast", {840, 90, 800, 255}, ScreenFont(8.25, false)});
    }

protected:
    // The constructor has made all the controls, so nothing is left to do on loading.
    void Form_Load() override {}
};

class Controls : public ::testing::Test {
protected:
    // The form is shown before the test body runs because the keys are sent to windowHandle(),
    // which is null until the window has been created.
    void SetUp() override { guitest::ShowActive(form); }
    Sampler form;
};

// The text a screen reader would be given for the control. The interface is used without a null
// check, so this is for widgets that have one, as the standard Qt controls do.
QString Accessible(QWidget& control, QAccessible::Text text) {
    return QAccessible::queryAccessibleInterface(&control)->text(text);
}

// The name a screen reader hears is the caption as shown, with the doubled ampersand made one.
// What .shows says goes into the description, so "DM33px" stays the name and its meaning comes
// after it.
TEST_F(Controls, LabelsShowTheirCaptionAndSayWhatTheyShow) {
    auto& heading = Find<QLabel>(form, "lblHeading");
    auto& grid = Find<QLabel>(form, "lblGrid");
    EXPECT_EQ(heading.text(), "Latitude & Longitude");
    EXPECT_EQ(Accessible(heading, QAccessible::Name), "Latitude & Longitude");
    EXPECT_EQ(Accessible(grid, QAccessible::Name), "DM33px");
    EXPECT_EQ(Accessible(grid, QAccessible::Description), "Station Grid Location");

    // Without a background of its own a label lets the window's colour through.
    EXPECT_FALSE(heading.autoFillBackground());
    EXPECT_TRUE(grid.autoFillBackground());
    // Colour numbers hold blue in the high byte and red in the low one: 0x00D0FFFF is red FF,
    // green FF, blue D0.
    EXPECT_EQ(grid.palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xD0));
    EXPECT_EQ(grid.frameShape(), QFrame::Box);
    EXPECT_EQ(grid.lineWidth(), 1);
    EXPECT_TRUE(grid.alignment() & Qt::AlignHCenter);
    // The round trip is exact because each number is a multiple of 15: 120, 480, 1200 and 375
    // twips are 8, 32, 80 and 25 pixels. Other values could come back changed by the rounding to
    // whole pixels.
    EXPECT_EQ(TwipsGeometry(grid), (TwipsRect{120, 480, 1200, 375}));
}

// A label in a colour of its own draws its text in it and its border as every other bordered
// label draws it, in the window-text colour.
TEST_F(Controls, AColouredLabelKeepsTheBorderOfTheOthers) {
    QLabel& local = AddLabel(form.Client(), {.name = "lblLocal",
                                             .caption = "Local Station",
                                             .rect = {3300, 120, 1700, 360},
                                             .font = ScreenFont(12, true),
                                             .align = Align::Center,
                                             .foreColor = 0x000000FF,
                                             .backColor = 0x007FFF7F,
                                             .border = true});
    local.show();
    // Only the label is grabbed, so (0, 0) is its own corner and the outermost pixels are its
    // border.
    const QImage image = local.grab().toImage();
    const QColor windowText = form.palette().color(QPalette::WindowText);
    const int middle = image.height() / 2;
    for (const QPoint edge :
         {QPoint(0, middle), QPoint(image.width() - 1, middle), QPoint(image.width() / 2, 0),
          QPoint(image.width() / 2, image.height() - 1)}) {
        // The middle of each side is sampled. A border drawn in the label's text colour would be
        // red here and fail on all four.
        EXPECT_EQ(image.pixelColor(edge), windowText) << edge.x() << "," << edge.y();
    }
    // Only pure red pixels count, as the smoothed edges of the letters blend with the green behind
    // them. The bound of 20 is a low one, so that the test does not hang on the exact shape of the
    // letters.
    int red = 0;
    // The loops leave out the outermost pixel on each side, so the border cannot add to the count.
    for (int y = 1; y < image.height() - 1; ++y) {
        for (int x = 1; x < image.width() - 1; ++x) {
            red += image.pixelColor(x, y) == QColor(Qt::red) ? 1 : 0;
        }
    }
    EXPECT_GT(red, 20) << "the text is red";
}

// The text of an output label is selected with the mouse and copied with Ctrl+C or its context
// menu, and the focus stays where it was: the label is no stop of the tab order either.
TEST_F(Controls, OutputLabelsAreCopiedWithoutTakingTheFocus) {
    QLabel& grid = Find<QLabel>(form, "lblGrid");
    QLabel& other = AddLabel(form.Client(), {.name = "lblOther",
                                             .caption = "FN31pr",
                                             .rect = {3300, 480, 1200, 375},
                                             .font = ScreenFont(12, true),
                                             .align = Align::Center,
                                             .backColor = 0x00D0FFFF,
                                             .border = true,
                                             .shows = "Another locator"});
    other.show();
    auto& box = Find<QLineEdit>(form, "txtLongDeg");
    // The box starts with the focus and a selection of its own, so that the drag over the label
    // has both to leave alone or to take away.
    box.setFocus();
    box.setText("112");
    box.selectAll();
    // Drags across the middle of the label from 2 pixels inside the left edge to 2 pixels inside
    // the right. The text is centred between those points, so the whole of it is selected.
    const auto drag = [](QLabel& label) {
        const int y = label.height() / 2;
        QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(2, y));
        QTest::mouseMove(&label, QPoint(label.width() / 2, y));
        QTest::mouseMove(&label, QPoint(label.width() - 2, y));
        QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(label.width() - 2, y));
    };
    drag(grid);
    EXPECT_EQ(grid.selectedText(), "DM33px");
    EXPECT_EQ(QApplication::focusWidget(), &box) << "the focus stays in the box";
    EXPECT_EQ(grid.focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(box.hasSelectedText()) << "the newer selection replaces the box's";

    // Ctrl+C copies the selection, from the box that has the focus and from any other control.
    for (QWidget* focus : {static_cast<QWidget*>(&box),
                           static_cast<QWidget*>(&Find<QRadioButton>(form, "optWest"))}) {
        // Emptied on each round, or the text copied in the first would let the second pass without
        // copying anything.
        QGuiApplication::clipboard()->clear();
        focus->setFocus();
        // The key goes to the window and not to a widget, so it takes the path of a real key press
        // to whatever has the focus.
        QTest::keyClick(form.windowHandle(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "DM33px")
            << focus->objectName().toStdString();
    }
    // A box with a selection of its own copies that.
    box.setFocus();
    // The box now holds the newer selection, so Ctrl+C must give its "112" and no longer the
    // label's "DM33px".
    box.selectAll();
    QTest::keyClick(form.windowHandle(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "112");
    // Moves the focus off the box, which gives the last check of this test a known control to find
    // unchanged.
    Find<QRadioButton>(form, "optWest").setFocus();

    // A selection in another output label ends the first; its context menu copies it.
    drag(other);
    EXPECT_FALSE(grid.hasSelectedText());
    QGuiApplication::clipboard()->clear();
    // Queued before the menu is asked for: a menu can run an event loop of its own and hold up
    // sendEvent until it closes, and then only a queued call can reach it.
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // A failed ASSERT leaves only this lambda and not the test. The test then goes on to wait
        // for the clipboard text below.
        ASSERT_NE(menu, nullptr) << "no context menu";
        const QList<QAction*> items = menu->actions();
        // The separator counts as an action too: Copy, the separator and Select All make three.
        ASSERT_EQ(items.size(), 3);
        EXPECT_EQ(items[0]->text(), "&Copy");
        EXPECT_TRUE(items[0]->isEnabled());
        EXPECT_TRUE(items[1]->isSeparator());
        EXPECT_EQ(items[2]->text(), "Select All");
        items[0]->trigger();
        menu->close();
    });
    // The event takes the same point twice, within the label and on the screen.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                            other.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&other, &click);
    EXPECT_TRUE(QTest::qWaitFor([] { return QGuiApplication::clipboard()->text() == "FN31pr"; }));
    // Asks the form and not the application: a window remembers its focus control even while a
    // popup or another window is the active one.
    EXPECT_EQ(form.focusWidget(), &Find<QRadioButton>(form, "optWest"))
        << "the window's focus stays where it was";
}

TEST_F(Controls, TextBoxesRefuseCharactersPastTheirMaximumLength) {
    auto& box = Find<QLineEdit>(form, "txtLongDeg");
    box.setFocus();
    // The limit is 3, so of the five digits the last two are dropped and "112" stays.
    QTest::keyClicks(&box, "11245");
    EXPECT_EQ(box.text(), "112");
    EXPECT_TRUE(box.alignment() & Qt::AlignHCenter);
    EXPECT_EQ(Accessible(box, QAccessible::Name), "Longitude degrees");
    // A text box paints its background from the Base colour of the palette, where a label uses
    // Window.
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xD0));
}

TEST_F(Controls, OptionButtonsInAFrameFormOneChoiceWithAccessKeys) {
    auto& west = Find<QRadioButton>(form, "optWest");
    auto& east = Find<QRadioButton>(form, "optEast");
    // West is chosen first so that Alt+A has something to undo: it must check East and clear West
    // in one step.
    west.setChecked(true);
    QTest::keyClick(form.windowHandle(), Qt::Key_A, Qt::AltModifier);
    // Waited for because an access key can hold the button down for a moment before the click
    // takes effect.
    EXPECT_TRUE(QTest::qWaitFor([&] { return east.isChecked(); }));
    EXPECT_FALSE(west.isChecked());
    QTest::keyClick(form.windowHandle(), Qt::Key_W, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return west.isChecked(); }));
    EXPECT_FALSE(east.isChecked());
}

// A screen reader hears the frame as a group of its options, each option with the choice it
// makes (two frames may both offer West), a line as a separator, and what a button does.
TEST_F(Controls, ScreenReadersHearGroupsOfOptionsLinesAndButtons) {
    QFrame& frame = Find<QFrame>(form, "fraLong");
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(&frame);
    EXPECT_EQ(group->role(), QAccessible::Grouping);
    EXPECT_EQ(group->text(QAccessible::Name), "Longitude hemisphere");
    // The description is put together from the captions of the two options, without their
    // ampersands: "&West" and "E&ast" give "West or East".
    EXPECT_EQ(group->text(QAccessible::Description), "West or East");
    // The name is passed the other way too: the option is described by what its frame holds.
    EXPECT_EQ(Accessible(Find<QRadioButton>(form, "optEast"), QAccessible::Description),
              "Longitude hemisphere");

    auto& box = Find<QLineEdit>(form, "txtLongDeg");
    EXPECT_EQ(Accessible(box, QAccessible::Description), "Mandatory: whole degrees");
    LineControl& rule =
        AddLine(form.Client(), {.name = "linRule", .from = {0, 0}, .to = {99, 0}, .color = 0});
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&rule)->role(), QAccessible::Separator);
    CommandButton& button = AddButton(
        form.Client(), {"cmdGo", "&Go", {0, 0, 900, 400}, {}, "Goes on to the next station"});
    EXPECT_EQ(Accessible(button, QAccessible::Name), "Go");
    EXPECT_EQ(Accessible(button, QAccessible::Description), "Goes on to the next station");
    // Frames that hold no choice stay plain frames.
    QFrame plain(&form.Client());
    // A bare QFrame keeps the role Qt gives it, so the grouping role above comes from the options
    // and not from the class. Being declared after the form was made, it is destroyed first and
    // takes itself out of its parent.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&plain)->role(), QAccessible::Border);
}

TEST_F(Controls, LinesAreDrawnOverTheLabelsTheyCrossAndTakeNoClicks) {
    // A 2-pixel red rule across the middle of the yellow result label, made after the label:
    // 600 twips is pixel row 40; the label covers columns 8 to 87 and rows 32 to 56.
    LineControl& rule = AddLine(
        form.Client(),
        {.name = "linRule", .from = {0, 600}, .to = {3300, 600}, .color = 0x000000FF, .width = 2});
    rule.show();
    EXPECT_EQ(rule.From(), (TwipsPoint{0, 600}));
    EXPECT_EQ(rule.To(), (TwipsPoint{3300, 600}));
    EXPECT_TRUE(rule.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(rule.focusPolicy(), Qt::NoFocus);

    const QColor yellow(0xFF, 0xFF, 0xD0);
    // Grabbing the client area draws its children in their stacking order, so a rule lying under
    // the label would be hidden by the yellow. Coordinates count from the client's corner.
    const QImage image = form.Client().grab().toImage();
    EXPECT_EQ(image.pixelColor(50, 40), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(50, 44), yellow) << "the rule is 2 pixels wide, not more";
    EXPECT_EQ(image.pixelColor(50, 36), yellow);
    // The rule ends at 3300 twips, column 220, so column 240 shows the form's own pale blue.
    EXPECT_EQ(image.pixelColor(240, 40), QColor(0xC8, 0xEB, 0xFF)) << "it ends where it is set";

    // 600 twips is column 40, and 480 to 855 twips are rows 32 to 57, the height of the label. The
    // check at (50, 40), red before, shows that nothing stays behind at the old place.
    rule.SetEnds({600, 480}, {600, 855}); // moved to run down the label
    const QImage moved = form.Client().grab().toImage();
    EXPECT_EQ(moved.pixelColor(40, 50), QColor(Qt::red));
    EXPECT_EQ(moved.pixelColor(50, 40), yellow);
}

TEST_F(Controls, CaptionsFitTheirControlsInTheReferenceFont) {
    // Compared with an empty list and not just tested for emptiness, so that a failure prints the
    // problems found.
    EXPECT_EQ(guitest::CaptionFitProblems(form), std::vector<std::string>{});
}

TEST_F(Controls, FitCheckReportsCaptionsTooBigForTheirControls) {
    // 1200 twips are 80 pixels, far too narrow for this caption in bold 12 point.
    AddLabel(form.Client(), {.name = "lblCramped",
                             .caption = "Bearing To Distant Station (Degrees)",
                             .rect = {120, 2400, 1200, 300},
                             .font = ScreenFont(12, true)});
    // Three lines of 15 pixels: the last one cut off at the bottom of 37 pixels, whole in 46.
    AddLabel(form.Client(), {.name = "lblCutOff",
                             .caption = "One\r\nTwo\r\nThree",
                             .rect = {4500, 120, 1400, 560},
                             .font = ScreenFont(9.75, true)});
    // Must not be reported: 690 twips are 46 pixels, one more than the 45 that three lines need.
    AddLabel(form.Client(), {.name = "lblThreeLines",
                             .caption = "One\r\nTwo\r\nThree",
                             .rect = {4500, 800, 1400, 690},
                             .font = ScreenFont(9.75, true)});
    // Two lines fit a button 495 twips high, three do not; a word wider than the button never.
    AddButton(form.Client(), {"cmdTwoLines", "&Compute Location", {3300, 120, 1100, 495}});
    AddButton(form.Client(), {"cmdThreeLines", "Compute &Another Location", {3300, 720, 900, 495}});
    AddButton(form.Client(), {"cmdWideWord", "&Acknowledgements", {3300, 1320, 900, 495}});
    // 500 twips are 33 pixels, which the round mark and the caption have to share.
    AddOption(Find<QFrame>(form, "fraLong"), {"optCramped", "&Northern", {60, 90, 500, 255}});
    std::string names;
    for (const std::string& problem : guitest::CaptionFitProblems(form)) {
        // Keeps only the control's name, the part of each problem before its colon, so the test
        // does not depend on the wording.
        names += problem.substr(0, problem.find(':')) + " ";
    }
    // The order counts as well as the names. lblThreeLines and cmdTwoLines are absent because
    // their captions just fit.
    EXPECT_EQ(names, "lblCramped lblCutOff cmdThreeLines cmdWideWord optCramped ");
}

TEST_F(Controls, LineCheckReportsRulesThroughText) {
    // A grey box of three 15-pixel lines, the middle one empty: rows 0-14, 15-29 and 30-44.
    QLabel& box = AddLabel(form.Client(), {.name = "lblBox",
                                           .caption = "   Above the rule\r\n\r\n   Below the rule",
                                           .rect = {3300, 1500, 2400, 900},
                                           .font = ScreenFont(9.75, true),
                                           .backColor = 0x00C0C0C0});
    // 1845 twips is row 123 of the form. The label starts at row 100, so the rule runs at its row
    // 23, inside the empty middle line.
    LineControl& rule = AddLine(form.Client(), {.name = "linRule",
                                                .from = {3420, 1845},
                                                .to = {5580, 1845},
                                                .color = 0x00E0E0E0,
                                                .width = 2});
    box.show();
    rule.show();
    EXPECT_EQ(guitest::LineProblems(form), std::vector<std::string>{}) << "in the empty line";

    // Row 108 of the form, row 8 of the label.
    rule.SetEnds({3420, 1620}, {5580, 1620}); // through the first line
    EXPECT_EQ(guitest::LineProblems(form),
              std::vector<std::string>{"linRule: drawn through the text of lblBox"});
    // Row 139 of the form, row 39 of the label. The empty line between must not shift the count of
    // the lines below it.
    rule.SetEnds({3420, 2085}, {5580, 2085}); // through the last
    EXPECT_EQ(guitest::LineProblems(form).size(), 1);
}

} // namespace
} // namespace tessera::ui
