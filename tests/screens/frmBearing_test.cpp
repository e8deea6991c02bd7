// The bearing and distance screen, driven as a user drives it: boxes typed into, station lines
// picked from the lists with the mouse and the arrow keys, message boxes answered. Each test runs
// in a working folder of its own, where it writes the station files it needs.
#include "screens/StationList.hpp"
#include "screens/frmBearing.hpp"
#include "shared/controls.hpp"
#include "shared/twips.hpp"
#include "tests/screens/the_windows.hpp"
#include "tests/screens/working_folder.hpp"
#include "tests/shared/gui_test_support.hpp"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <filesystem>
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

// The order is that of a station's entry, local before distant and latitude before longitude. Type
// and BoxTexts go by these names, so a box missing here would be neither emptied between cases nor
// compared.
const char* const kBoxes[] = {"txtLocalLat", "txtLocalLong", "txtDistantLat", "txtDistantLong"};
// This order fixes the meaning of every expected triple in the tests: bearing first, then
// kilometres, then miles.
const char* const kOutputs[] = {"lblBearingOut", "lblKiloOut", "lblMilesOut"};

// A station line in the columns of the files: the name in 1-30, the longitude right-aligned in
// 33-40, its letter in 42, the latitude right-aligned in 45-52, its letter last, in 54.
std::string StationLine(std::string name, const std::string& lon, char lonLetter,
                        const std::string& lat, char latLetter) {
    // Padding has to count characters, not bytes, or an accented name would pull the following
    // columns to the left. "Zürich Séchelon" is 17 bytes in UTF-8 but 15 characters, so it gets 15
    // blanks and still ends in column 30.
    const auto characters = std::count_if(name.begin(), name.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; // UTF-8 continuations join
    });
    // The name may have at most 30 characters and each number at most 8. Beyond that the
    // subtraction goes below zero, which as an unsigned size becomes a huge count of blanks that
    // no string can hold.
    name.append(static_cast<std::size_t>(30 - characters), ' ');
    return name + "  " + std::string(8 - lon.size(), ' ') + lon + " " + lonLetter + "  " +
           std::string(8 - lat.size(), ' ') + lat + " " + latLetter;
}

// The four stations cover both hemispheres each way. In the finished line the numbers carry
// leading blanks, so a picked "112.0" arrives in its box as "   112.0", eight characters wide.
const std::string kHome = StationLine("Home", "112.0", 'W', "33.5", 'N');
const std::string kField = StationLine("Field day site", "8.5", 'E', "47.25", 'N');
const std::string kGreenwich = StationLine("Greenwich club", "0.1", 'W', "51.5", 'N');
const std::string kSydney = StationLine("Sydney harbour", "151.2", 'E', "33.9", 'S');

// Box texts by box name; boxes not named are left empty.
using Texts = std::map<std::string, std::string>;

// A fresh bearing screen, shown, in a working folder of its own.
class BearingScreen : public ::testing::Test {
protected:
    // The position is read only after the window is shown, because the screen centres itself on
    // showing. Tests that move the window measure from this point and expect it back when the
    // screen starts afresh.
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        guitest::ShowActive(form);
        centre_ = form.frameGeometry().topLeft();
    }

    // Opening for writing empties an existing file, so a second call with the same name replaces
    // the first content. No text mode is set, so the bytes reach the disk unchanged, line ends
    // included. A failed assertion leaves only this helper; the calling test runs on.
    void WriteFile(const char* name, const std::string& bytes) {
        QFile file(QDir(folder_.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    // Every line gets a carriage return and line feed, the last one too. The lists are expected to
    // show neither these bytes nor an extra empty line after the last one, while an empty string
    // in the middle does become a line of its own.
    void WriteLines(const char* name, const std::vector<std::string>& lines) {
        std::string bytes;
        for (const std::string& line : lines) {
            bytes += line + "\r\n";
        }
        WriteFile(name, bytes);
    }

    // These lookups search the fixture's own form. Tests about the program's shared bearing window
    // have to search that window themselves.
    QLineEdit& Box(const char* name) const { return Find<QLineEdit>(form, name); }
    QLabel& Label(const char* name) const { return Find<QLabel>(form, name); }
    QRadioButton& Option(const char* name) const { return Find<QRadioButton>(form, name); }
    StationList& List(const char* name) const { return Find<StationList>(form, name); }
    static QWidget* Focus() { return QApplication::focusWidget(); }
    // Returns a name rather than a pointer so that a failed comparison prints something readable,
    // and so that an application without any focus gives a text instead of a crash.
    QString FocusName() const { return Focus() != nullptr ? Focus()->objectName() : "nothing"; }

    void Click(const char* button) const {
        QTest::mouseClick(&Find<CommandButton>(form, button), Qt::LeftButton);
    }

    // Types the texts into their boxes and empties the others.
    void Type(const Texts& texts) const {
        // Going through all four names, not through the given texts, is what empties the boxes
        // left out. The texts are set, not keyed in, so the focus stays where it was; a text
        // longer than the box's maximum length would be cut.
        for (const char* name : kBoxes) {
            const auto text = texts.find(name);
            Box(name).setText(text == texts.end() ? "" : QString::fromStdString(text->second));
        }
    }

    // A snapshot of all four boxes by name. Taken before an action, it can be compared as a whole
    // afterwards, or edited first into the expected state as the entry error test does.
    std::map<std::string, QString> BoxTexts() const {
        std::map<std::string, QString> texts;
        for (const char* name : kBoxes) {
            texts[name] = Box(name).text();
        }
        return texts;
    }

    // Texts come back exactly as shown, including the blank in front of each number. A cleared
    // output is "", which differs from a result of zero, " 0".
    std::vector<QString> Outputs() const {
        std::vector<QString> shown;
        for (const char* name : kOutputs) {
            shown.push_back(Label(name).text());
        }
        return shown;
    }

    // The chosen option of each of the four frames.
    std::vector<QString> Choices() const {
        // The result runs local latitude, local longitude, distant latitude, distant longitude. A
        // frame with no checked option adds nothing, so a comparison with four texts also fails
        // when a frame has lost its choice.
        std::vector<QString> chosen;
        for (const char* frame :
             {"fraLocalLat", "fraLocalLong", "fraDistantLat", "fraDistantLong"}) {
            for (const QRadioButton* option :
                 Find<QFrame>(form, frame).findChildren<QRadioButton*>()) {
                if (option->isChecked()) {
                    chosen.push_back(option->text());
                }
            }
        }
        return chosen;
    }

    // Reads the lines from the model rather than from the painted rows, so lines scrolled out of
    // sight count too and a line cut at the edge comes back whole.
    static std::vector<std::string> Items(const StationList& list) {
        std::vector<std::string> items;
        for (int row = 0; row < list.Lines().rowCount(); ++row) {
            items.push_back(list.Lines().index(row).data().toString().toStdString());
        }
        return items;
    }

    // Clicks a line of a list, as the user picks it.
    void ClickLine(const char* list, int row) const {
        StationList& view = List(list);
        // Row positions are given in the coordinates of the viewport, so the click below goes to
        // the viewport and not to the list around it.
        const QRect line = view.visualRect(view.Lines().index(row));
        // A row past the last line has no rectangle and is reported here with its list and number.
        // The assertion leaves only this helper, so the checks after the call still run and may
        // fail as well.
        ASSERT_TRUE(line.isValid()) << list << " row " << row;
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, line.center());
    }

    // An open list stands centred under its heading, 5200 twips wide, and as high as the whole
    // rows that fit into 1000 twips: no row shows cut.
    static void ExpectListPlaced(const StationList& list) {
        // The height is replaced by 1000 in this comparison because the real one depends on the
        // font's row height and is checked separately below. The left edge comes from centring:
        // (10125 - 5200) / 2 = 2462.5, cut to 2462.
        const TwipsRect placed = ui::TwipsGeometry(list);
        EXPECT_EQ((TwipsRect{placed.left, placed.top, placed.width, 1000}),
                  (TwipsRect{2462, 5800, 5200, 1000}))
            << list.objectName().toStdString();
        // This is used as a divisor, and the helper is also called on a list without lines, so the
        // list must know its row height even when it is empty.
        const int row = list.RowHeight();
        const int shown = list.viewport()->height();
        EXPECT_EQ(shown % row, 0) << "rows of " << row << " in " << shown << " pixels";
        const double dpi = list.screen()->logicalDotsPerInch();
        EXPECT_LE(placed.height, 1000);
        // Together with the limit above, this pins the height from both sides: the list may not
        // exceed 1000 twips, yet one row more would. Without it, a list showing a single row would
        // pass.
        EXPECT_GT(ui::PixelsToTwips(list.height() + row, dpi), 1000) << "a whole row more fits";
    }

    // The height of the whole window, frame and menu bar included, in the twips of its pixels.
    int OuterHeightTwips() const {
        // At the 96 dots per inch of the test screen a pixel is 15 twips, so only multiples of 15
        // can come out. The closed window is 393 pixels or 5895 twips, the one with an open list
        // 513 pixels or 7695 twips.
        return static_cast<int>(
            ui::PixelsToTwips(form.frameGeometry().height(), form.screen()->logicalDotsPerInch()));
    }

    // Each test gets its own instance, apart from the shared window that TheWindow gives for the
    // same screen. It is declared before the folder, so it is built first and destroyed last, at
    // both of which times the folder does not exist.
    frmBearing form{TheWindows()};
    // The frame's top left corner as SetUp found it, so it can be handed straight to move, which
    // also places the frame.
    QPoint centre_;

private:
    guitest::WorkingFolder folder_;
};

// All positions are compared in twips, the unit the layout is given in, so the expected numbers do
// not depend on the pixel size of the screen.
TEST_F(BearingScreen, ControlsStandWhereLoadPutsThem) {
    EXPECT_EQ(form.windowTitle().toStdString(),
              " Tessera - Version 1.0" + std::string(75, ' ') + "KESTROW, 2003");
    // The centred and spread positions below all follow from this width. The title stands at
    // (10125 - 5000) / 2 = 2562; the buttons take 1900 + 2500 + 1900 = 6300, leaving 3825 for four
    // gaps, 956 each. The second button is then at 956 + 1900 + 956 = 3812 and the third at 3812 +
    // 2500 + 956 = 7268.
    EXPECT_EQ(form.InnerWidthTwips(), 10125);
    // The lefts set at load: the title and the list heading centred, the buttons spread with four
    // gaps of 956 twips.
    const struct {
        const char* name;
        TwipsRect rect;
    } cases[] = {
        {"lblTitle", {2562, 200, 5000, 300}},          {"lblLocSelect", {2812, 5300, 4500, 300}},
        {"cmdComputeBearing", {956, 4500, 1900, 495}}, {"cmdAnother", {3812, 4500, 2500, 495}},
        {"cmdProgramExit", {7268, 4500, 1900, 495}},   {"lblLocalStation", {1110, 800, 2800, 300}},
        {"cmdLocalData", {1410, 1130, 2200, 300}},     {"fraLocalLat", {1660, 1475, 1700, 400}},
        {"txtLocalLat", {3560, 1540, 1100, 360}},      {"fraLocalLong", {1425, 2040, 1935, 525}},
        {"txtLocalLong", {3560, 2100, 1100, 360}},     {"lblOtherStation", {6150, 800, 3000, 300}},
        {"cmdDistantData", {6550, 1130, 2200, 300}},   {"fraDistantLat", {6800, 1475, 1700, 400}},
        {"txtDistantLat", {8700, 1540, 1100, 360}},    {"fraDistantLong", {6840, 2035, 1700, 400}},
        {"txtDistantLong", {8700, 2100, 1100, 360}},   {"lblBearing", {840, 2895, 3405, 630}},
        {"lblKilometers", {5862, 2900, 1575, 625}},    {"lblMiles", {8050, 2900, 1200, 625}},
        {"lblBearingOut", {1910, 3825, 1200, 360}},    {"lblLocal", {3740, 3825, 1700, 360}},
        {"lblKiloOut", {6050, 3825, 1200, 360}},       {"lblMilesOut", {8050, 3825, 1200, 360}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::TwipsGeometry(Find<QWidget>(form, c.name)), c.rect) << c.name;
    }
    // For these labels only the corner is checked, not the size. The expected value is chosen from
    // the name: the ending gives the row, the beginning gives the group.
    for (const char* name : {"lblLocalLat", "lblLocalLong", "lblDistantLat", "lblDistantLong"}) {
        const TwipsRect label = ui::TwipsGeometry(Find<QWidget>(form, name));
        EXPECT_EQ(label.top, std::string(name).ends_with("Lat") ? 1570 : 2130) << name;
        EXPECT_EQ(label.left, std::string(name).starts_with("lblLocal") ? 360 : 5500) << name;
    }

    // Each group is framed by four lines drawing its rectangle.
    const struct {
        const char* group;
        ui::TwipsPoint from;
        ui::TwipsPoint to;
    } groups[] = {{"Local", {210, 690}, {4810, 2610}}, {"Distant", {5350, 690}, {9950, 2610}}};
    // The control names are put together from the group and the side, as in "linLocalTop". The
    // order of the sides here must match the order of the expected pairs.
    for (const auto& g : groups) {
        std::vector<std::pair<ui::TwipsPoint, ui::TwipsPoint>> ends;
        for (const char* side : {"Top", "Right", "Bottom", "Left"}) {
            const auto& line =
                Find<ui::LineControl>(form, (std::string("lin") + g.group + side).c_str());
            ends.emplace_back(line.From(), line.To());
        }
        // Direction counts as well as position: horizontal lines run left to right and vertical
        // ones top to bottom. For the local group the right side is (4810, 690) to (4810, 2610),
        // and swapped ends would fail.
        const std::vector<std::pair<ui::TwipsPoint, ui::TwipsPoint>> expected = {
            {g.from, {g.to.x, g.from.y}},
            {{g.to.x, g.from.y}, g.to},
            {{g.from.x, g.to.y}, g.to},
            {g.from, {g.from.x, g.to.y}}};
        EXPECT_EQ(ends, expected) << g.group;
    }
}

// This is the state that Compute Another Bearing and a computation with four empty boxes are later
// expected to bring back, apart from the results and list lines they may keep.
TEST_F(BearingScreen, FirstShowing) {
    EXPECT_EQ(Focus(), &Box("txtLocalLat"));
    EXPECT_EQ(Choices(), (std::vector<QString>{"North", "West", "North", "West"}));
    // The hidden controls exist from the start and can be found by name, so they are asked for
    // visibility and not for existence.
    for (const char* hidden : {"lblLocSelect", "lstDataLocal", "lstDataDistant", "lblLocal"}) {
        EXPECT_FALSE(Find<QWidget>(form, hidden).isVisible()) << hidden;
    }
    EXPECT_EQ(Label("lblLocSelect").text(), "");
    EXPECT_EQ(Outputs(), (std::vector<QString>{"", "", ""}));
    EXPECT_EQ(OuterHeightTwips(), 5895) << "5900 twips, in whole pixels";
    // Centred: the offscreen screen is 800 x 800 pixels, 12000 twips each way; the window is
    // 679 x 393 pixels outside, 10185 x 5895 twips. Left (12000 - 10185) / 2 = 907.5, made 908
    // twips, 61 pixels; top (12000 - 5895) / 2 = 3052.5, made 3052 twips, 203 pixels.
    ASSERT_EQ(form.screen()->geometry(), QRect(0, 0, 800, 800));
    EXPECT_EQ(form.frameGeometry(), QRect(61, 203, 679, 393));
}

TEST_F(BearingScreen, Looks) {
    const QColor paleBlue(0xC8, 0xEB, 0xFF);
    const QColor paleYellow(0xFF, 0xFF, 0xD0);
    EXPECT_EQ(form.Client().palette().color(QPalette::Window), paleBlue);
    const struct {
        const char* name;
        const char* shown;
        double points;
    } labels[] = {
        {"lblTitle", "Bearing and Distance To Distant Station", 12},
        {"lblLocalStation", "Local Station Coordinates", 9.75},
        {"lblOtherStation", "Distant Station Coordinates", 9.75},
        {"lblLocalLat", "Latitude", 9.75},
        {"lblLocalLong", "Longitude", 9.75},
        {"lblDistantLat", "Latitude", 9.75},
        {"lblDistantLong", "Longitude", 9.75},
        {"lblBearing", "Bearing To Distant Station (Degrees)", 12},
        {"lblKilometers", "Distance (Kilometers)", 12},
        {"lblMiles", "Distance (Miles)", 12},
        {"lblLocSelect", "", 9.75},
    };
    for (const auto& l : labels) {
        const QLabel& label = Label(l.name);
        EXPECT_EQ(label.text(), l.shown) << l.name;
        // Comparing floating point sizes for equality works here because 9.75, 8.25 and 12 are all
        // exact in binary.
        EXPECT_EQ(label.font().pointSizeF(), l.points) << l.name;
        EXPECT_TRUE(label.font().bold()) << l.name;
        EXPECT_FALSE(label.autoFillBackground()) << l.name << ": the window's colour shows through";
    }
    for (const char* name : kOutputs) {
        const QLabel& output = Label(name);
        EXPECT_EQ(output.palette().color(QPalette::Window), paleYellow) << name;
        EXPECT_EQ(output.frameShape(), QFrame::Box) << name;
        EXPECT_EQ(output.font().pointSizeF(), 12) << name;
        EXPECT_TRUE(output.alignment() & Qt::AlignHCenter) << name;
    }
    // This label has three colours to keep apart: its text red, its background green, and a border
    // that another test compares with those of the output boxes.
    const QLabel& local = Label("lblLocal");
    EXPECT_EQ(local.text(), "Local Station");
    EXPECT_EQ(local.palette().color(local.foregroundRole()), QColor(0xFF, 0, 0));
    EXPECT_EQ(local.palette().color(QPalette::Window), QColor(0x7F, 0xFF, 0x7F));
    EXPECT_EQ(local.frameShape(), QFrame::Box);
    for (const char* name : kBoxes) {
        const QLineEdit& box = Box(name);
        // Eight is also the width of the coordinate columns in the station files, so a picked
        // number fits its box with its leading blanks and nothing is cut off.
        EXPECT_EQ(box.maxLength(), 8) << name;
        EXPECT_EQ(box.font().pointSizeF(), 9.75) << name;
        EXPECT_TRUE(box.font().bold()) << name;
        EXPECT_TRUE(box.alignment() & Qt::AlignHCenter) << name;
        EXPECT_EQ(box.palette().color(QPalette::Base), paleYellow) << name;
    }
    for (const char* name : {"lstDataLocal", "lstDataDistant"}) {
        EXPECT_EQ(List(name).palette().color(QPalette::Base), paleYellow) << name;
        // With uniform sizes the view measures one row and takes its size for all. That makes a
        // short or empty first line a special case, which the test of the list area covers.
        EXPECT_TRUE(List(name).uniformItemSizes()) << name;
    }
    for (const QRadioButton* option : form.findChildren<QRadioButton*>()) {
        EXPECT_EQ(option->font().pointSizeF(), 8.25) << option->objectName().toStdString();
        EXPECT_FALSE(option->font().bold()) << option->objectName().toStdString();
    }
    const struct {
        const char* name;
        const char* caption;
    } buttons[] = {{"cmdLocalData", "Coordinate &Data Base"},
                   {"cmdDistantData", "Coordinate Data &Base"},
                   {"cmdComputeBearing", "&Compute Bearing"},
                   {"cmdAnother", "Compute &Another Bearing"},
                   {"cmdProgramExit", "&Exit Program"}};
    // The captions are compared with their ampersands because these set the access keys. The two
    // data base buttons read the same on screen and differ only there: Alt+D opens the local list,
    // Alt+B the distant one.
    for (const auto& b : buttons) {
        const auto& button = Find<CommandButton>(form, b.name);
        EXPECT_EQ(button.text(), b.caption);
        EXPECT_EQ(button.font().pointSizeF(), 8.25) << b.name;
        EXPECT_TRUE(button.font().bold()) << b.name;
        EXPECT_FALSE(button.isDefault()) << b.name << ": no button is the default button";
    }
}

TEST_F(BearingScreen, TabGoesThroughBoxesButtonsChoicesAndListArea) {
    // Of each frame only the chosen option is a Tab stop; hidden lists are passed over.
    const std::vector<QString> closed = {
        "txtLocalLong",   "txtDistantLat",  "txtDistantLong", "cmdComputeBearing", "cmdAnother",
        "cmdProgramExit", "optLocalNorth",  "optLocalWest",   "optDistNorth",      "optDistWest",
        "cmdLocalData",   "cmdDistantData", "txtLocalLat"};
    // There are thirteen stops, and the last is the box that had the focus at the start, so the
    // comparison also proves that the round closes without skipping or repeating a control.
    std::vector<QString> visited;
    for (std::size_t i = 0; i < closed.size(); ++i) {
        QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
        visited.push_back(FocusName());
    }
    EXPECT_EQ(visited, closed);

    // With the local list open, Tab reaches it before its button.
    guitest::MessageBoxScript missing({MessageAnswer::Ok});
    Click("cmdLocalData");
    // The focus is put on the last stop before the list area, so a single Tab has to enter the
    // list instead of passing on to the button.
    Find<QRadioButton>(form, "optDistWest").setFocus();
    QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(FocusName(), "lstDataLocal");
    QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(FocusName(), "cmdLocalData");
}

// The rows cover due south as 180, due north as 360, the date line, both hemispheres, and two
// stations exactly opposite each other: 10 north, 20 west and 10 south, 160 east. Distances lose
// their fraction: a hundredth of a degree of latitude is about 1.1 kilometres or 0.69 miles and is
// expected as " 1" and " 0".
TEST_F(BearingScreen, WorkedExamplesTypedIn) {
    const struct {
        const char* localLat;
        bool localNorth;
        const char* localLong;
        bool localWest;
        const char* distantLat;
        bool distantNorth;
        const char* distantLong;
        bool distantWest;
        std::vector<QString> shown;
    } cases[] = {
        {"33.5", true, "112.0", true, "51.5", true, "0.1", true, {" 36", " 8455", " 5253"}},
        {"40", true, "100", true, "40", true, "90", true, {" 87", " 849", " 527"}},
        {"40", true, "100", true, "10", true, "100", true, {" 180", " 3328", " 2067"}},
        {"40", true, "100", true, "60", true, "100", true, {" 360", " 2219", " 1378"}},
        {"35", true, "139", false, "33.5", true, "112", true, {" 52", " 9385", " 5831"}},
        {"33.9", false, "151.2", false, "40.7", true, "74", true, {" 66", " 15955", " 9913"}},
        {"10", true, "20", true, "10", false, "160", false, {" 90", " 19970", " 12408"}},
        {"40", true, "100", true, "40.01", true, "100", true, {" 336", " 1", " 0"}},
        {"40", true, "100", true, "40", true, "99.99", true, {" 90", " 0", " 0"}},
        // Texts reach the check as typed: leading blanks, a second decimal point, a lone one,
        // blanks only.
        {"  45", true, "1.2.3", true, ".", true, "    ", true, {" 178", " 4994", " 3103"}},
    };
    // The last row shows how unusual texts are read. Its results are those of 45 north and about
    // 1.2 west to latitude 0 and longitude 0, so the lone point and the blanks count as zero. A
    // box of blanks is thus a filled box, unlike an empty one.
    for (const auto& c : cases) {
        Type({{"txtLocalLat", c.localLat},
              {"txtLocalLong", c.localLong},
              {"txtDistantLat", c.distantLat},
              {"txtDistantLong", c.distantLong}});
        // All four choices are set in every round, since pressing Compute leaves them alone and
        // the previous row's would otherwise carry over.
        Option(c.localNorth ? "optLocalNorth" : "optLocalSouth").setChecked(true);
        Option(c.localWest ? "optLocalWest" : "optLocalEast").setChecked(true);
        Option(c.distantNorth ? "optDistNorth" : "optDistSouth").setChecked(true);
        Option(c.distantWest ? "optDistWest" : "optDistEast").setChecked(true);
        guitest::MessageBoxScript noMessage;
        Click("cmdComputeBearing");
        EXPECT_EQ(Outputs(), c.shown)
            << c.localLat << " " << c.localLong << " to " << c.distantLat << " " << c.distantLong;
        // The row with stations 0.01 degree of longitude apart shows distances of " 0" but must
        // not bring up the label. The label therefore cannot depend on the distance as displayed.
        EXPECT_FALSE(Label("lblLocal").isVisible()) << c.distantLat << " " << c.distantLong;
    }
}

// The label has to outlast a later result that does not call for it, and go only on a fresh start.
// That is why the test computes twice before pressing Compute Another Bearing.
TEST_F(BearingScreen, TheLocalStationLabelStaysUntilTheScreenStartsAfresh) {
    const Texts same = {{"txtLocalLat", "40"},
                        {"txtLocalLong", "100"},
                        {"txtDistantLat", "40"},
                        {"txtDistantLong", "100"}};
    Type(same);
    Click("cmdComputeBearing");
    EXPECT_EQ(Outputs(), (std::vector<QString>{" 0", " 0", " 0"}));
    EXPECT_TRUE(Label("lblLocal").isVisible());
    // Its border is drawn as the output boxes' borders beside it are, its text in red.
    const QImage local = Label("lblLocal").grab().toImage();
    const QImage bearing = Label("lblBearingOut").grab().toImage();
    EXPECT_EQ(local.pixelColor(0, local.height() / 2), bearing.pixelColor(0, bearing.height() / 2));
    EXPECT_NE(local.pixelColor(0, local.height() / 2), QColor(Qt::red));

    // Only the distant longitude changes, from 100 to 90. The stations are now 849 kilometres
    // apart, so nothing in this result would show the label by itself.
    Type({{"txtLocalLat", "40"},
          {"txtLocalLong", "100"},
          {"txtDistantLat", "40"},
          {"txtDistantLong", "90"}});
    Click("cmdComputeBearing");
    EXPECT_EQ(Outputs(), (std::vector<QString>{" 87", " 849", " 527"}));
    EXPECT_TRUE(Label("lblLocal").isVisible()) << "a later result of other stations keeps it";

    // Compute Another Bearing starts afresh: the label goes, the boxes and results are emptied,
    // the choices go back to North and West and the window to the centre; the lists keep their
    // lines but close.
    WriteLines("local.txt", {kHome, kField});
    Click("cmdLocalData");
    // Before the button is pressed, two choices, the position and the list area are all moved away
    // from their starting state, so each check below can only pass if the button really restored
    // it.
    Option("optLocalSouth").setChecked(true);
    Option("optDistEast").setChecked(true);
    form.move(centre_ + QPoint(-30, 20));
    Click("cmdAnother");
    EXPECT_FALSE(Label("lblLocal").isVisible());
    EXPECT_EQ(Outputs(), (std::vector<QString>{"", "", ""}));
    for (const auto& [name, text] : BoxTexts()) {
        EXPECT_EQ(text, "") << name;
    }
    EXPECT_EQ(Focus(), &Box("txtLocalLat"));
    EXPECT_EQ(Choices(), (std::vector<QString>{"North", "West", "North", "West"}));
    EXPECT_EQ(form.frameGeometry().topLeft(), centre_);
    EXPECT_EQ(OuterHeightTwips(), 5895);
    EXPECT_FALSE(List("lstDataLocal").isVisible());
    EXPECT_FALSE(Label("lblLocSelect").isVisible());
    // The list is closed here but not emptied. A pick, in contrast, removes the lines, so after
    // Compute Another Bearing the next press of the data base button would add the file to what is
    // still there.
    EXPECT_EQ(Items(List("lstDataLocal")), (std::vector<std::string>{kHome, kField}));
}

// An empty box stops the computation before anything changes: only the focus moves. Results,
// choices, texts and window position are each given a recognisable value first, so a partial reset
// would show.
TEST_F(BearingScreen, AMissingBoxTakesTheFocusWithoutAMessage) {
    const struct {
        Texts texts;
        const char* focused;
    } cases[] = {
        {{{"txtLocalLat", "40"}, {"txtLocalLong", "100"}, {"txtDistantLat", "40"}},
         "txtDistantLong"},
        {{{"txtLocalLat", "40"}, {"txtLocalLong", "x"}, {"txtDistantLong", "100"}},
         "txtDistantLat"},
        {{{"txtLocalLong", "100"}, {"txtDistantLat", "40"}, {"txtDistantLong", "100"}},
         "txtLocalLat"},
    };
    for (const auto& c : cases) {
        Type({{"txtLocalLat", "40"},
              {"txtLocalLong", "100"},
              {"txtDistantLat", "40"},
              {"txtDistantLong", "90"}});
        // A real computation first puts 87, 849 and 527 into the outputs. Empty outputs would
        // prove nothing about the results being left alone.
        Click("cmdComputeBearing");
        Type(c.texts);
        Option("optLocalSouth").setChecked(true);
        // Taken after the texts are set, so the comparison below shows that none of the filled
        // boxes was cleared or rewritten.
        const auto typed = BoxTexts();
        form.move(centre_ + QPoint(10, 10));

        guitest::MessageBoxScript noMessage;
        Click("cmdComputeBearing");
        EXPECT_EQ(Focus(), &Box(c.focused)) << c.focused;
        EXPECT_EQ(BoxTexts(), typed) << c.focused;
        EXPECT_EQ(Outputs(), (std::vector<QString>{" 87", " 849", " 527"})) << c.focused;
        EXPECT_TRUE(Option("optLocalSouth").isChecked()) << c.focused;
        EXPECT_EQ(form.frameGeometry().topLeft(), centre_ + QPoint(10, 10)) << c.focused;
        // Each round begins with a computation that expects north, so the choice has to be put
        // back. The window position needs no such step because every move starts from centre_.
        Option("optLocalNorth").setChecked(true);
    }
}

// Four empty boxes are treated differently from one or some: the press acts as a fresh start, with
// the window centred, choices reset and list closed. The results are the exception, which sets it
// apart from Compute Another Bearing.
TEST_F(BearingScreen, AllBoxesEmptyStartsAfreshButKeepsTheResults) {
    Type({{"txtLocalLat", "40"},
          {"txtLocalLong", "100"},
          {"txtDistantLat", "40"},
          {"txtDistantLong", "100"}});
    // Identical stations are used on purpose: they bring up the label, which the fresh start must
    // hide, and give results of " 0", which must stay and can be told from cleared outputs.
    Click("cmdComputeBearing");
    WriteLines("distant.txt", {kGreenwich});
    Click("cmdDistantData");
    ASSERT_TRUE(List("lstDataDistant").isVisible());
    // An empty map clears all four boxes, since Type empties every box that is not named.
    Type({});
    for (const char* option : {"optLocalSouth", "optLocalEast", "optDistSouth", "optDistEast"}) {
        Option(option).setChecked(true);
    }
    form.move(centre_ + QPoint(25, -15));

    guitest::MessageBoxScript noMessage;
    Click("cmdComputeBearing");
    EXPECT_EQ(Focus(), &Box("txtLocalLat"));
    EXPECT_EQ(form.frameGeometry().topLeft(), centre_);
    EXPECT_EQ(OuterHeightTwips(), 5895);
    EXPECT_EQ(Choices(), (std::vector<QString>{"North", "West", "North", "West"}));
    EXPECT_FALSE(Label("lblLocal").isVisible());
    EXPECT_FALSE(List("lstDataDistant").isVisible());
    EXPECT_FALSE(Label("lblLocSelect").isVisible());
    EXPECT_EQ(Outputs(), (std::vector<QString>{" 0", " 0", " 0"})) << "the results stay";
    EXPECT_EQ(Items(List("lstDataDistant")), std::vector<std::string>{kGreenwich});
}

// The boxes are checked in the order local latitude, local longitude, distant latitude, distant
// longitude, and only the first error is reported. In the first row "-1" is wrong too, and in the
// third "a", yet one message about the earlier box is expected.
TEST_F(BearingScreen, EntryErrorsWithBothAnswers) {
    const struct {
        Texts texts;
        const char* failing;
        const char* message;
    } cases[] = {
        {{{"txtLocalLat", "90.00001"},
          {"txtLocalLong", "-1"},
          {"txtDistantLat", "1"},
          {"txtDistantLong", "1"}},
         "txtLocalLat",
         "Illegal Input Value - Out of Valid Range."},
        {{{"txtLocalLat", "90"},
          {"txtLocalLong", "180.0001"},
          {"txtDistantLat", "1"},
          {"txtDistantLong", "1"}},
         "txtLocalLong",
         "Illegal Input Value - Out of Valid Range."},
        {{{"txtLocalLat", "45"},
          {"txtLocalLong", "180"},
          {"txtDistantLat", "45 "},
          {"txtDistantLong", "a"}},
         "txtDistantLat",
         "Illegal Input Character - Must be a digit."},
        {{{"txtLocalLat", "45"},
          {"txtLocalLong", "100"},
          {"txtDistantLat", "4"},
          {"txtDistantLong", "1,5"}},
         "txtDistantLong",
         "Illegal Input Character - Must be a digit."},
    };
    for (const auto& c : cases) {
        for (const MessageAnswer answer : {MessageAnswer::Retry, MessageAnswer::Cancel}) {
            const bool retry = answer == MessageAnswer::Retry;
            const std::string what = std::string(c.failing) + (retry ? " Retry" : " Cancel");
            Type({{"txtLocalLat", "40"},
                  {"txtLocalLong", "100"},
                  {"txtDistantLat", "40"},
                  {"txtDistantLong", "90"}});
            // Every round starts from known results, so that Retry can be seen to keep them and
            // Cancel to clear them.
            Click("cmdComputeBearing");
            ASSERT_EQ(Outputs(), (std::vector<QString>{" 87", " 849", " 527"}));

            Type(c.texts);
            Option("optDistEast").setChecked(true);
            // The expected state is built from the boxes as filled: Retry clears just the failing
            // box so that it can be entered again, Cancel clears all four.
            auto expected = BoxTexts();
            for (auto& [name, text] : expected) {
                if (!retry || name == c.failing) {
                    text.clear();
                }
            }
            // The script has to exist before the press, because the message box comes up during
            // the click and waits there for its answer.
            guitest::MessageBoxScript script({answer});
            Click("cmdComputeBearing");

            const ui::MessageBoxRequest report{c.message, " Input Error", ui::MessageIcon::Critical,
                                               ui::MessageButtons::RetryCancel};
            // Comparing the whole list of requests checks the text, title, icon and buttons, and
            // also that exactly one box appeared.
            EXPECT_EQ(script.Shown(), std::vector<ui::MessageBoxRequest>{report}) << what;
            EXPECT_EQ(BoxTexts(), expected) << what;
            EXPECT_EQ(Focus(), &Box(retry ? c.failing : "txtLocalLat")) << what;
            EXPECT_EQ(Outputs(), retry ? (std::vector<QString>{" 87", " 849", " 527"})
                                       : (std::vector<QString>{"", "", ""}))
                << what << ": Cancel also empties the results";
            EXPECT_TRUE(Option("optDistEast").isChecked()) << what << ": the choices stay";
            // Undoes the marker choice, since the next round computes its 87, 849 and 527 with the
            // distant station west.
            Option("optDistWest").setChecked(true);
        }
    }
}

TEST_F(BearingScreen, AFileThatCannotBeReadOpensAnEmptyListWithItsMessage) {
    // A regular file whose very first read fails: nothing is at address 0 of the reader's memory.
    std::filesystem::create_symlink(
        "/proc/self/mem", std::filesystem::path(QDir::currentPath().toStdString()) / "local.txt");
    const struct {
        const char* button;
        const char* list;
        const char* other;
        const char* message;
        const char* heading;
    } cases[] = {
        {"cmdDistantData", "lstDataDistant", "lstDataLocal",
         "Could not find the data file \"distant.txt\".",
         "Select Distant Station From Following List"},
        {"cmdLocalData", "lstDataLocal", "lstDataDistant",
         "Could not read the data file \"local.txt\".", "Select Local Station From Following List"},
    };
    // The second round starts with the first list still open, so it also checks that opening one
    // closes the other and that the window does not grow a second time.
    for (const auto& c : cases) {
        guitest::MessageBoxScript script({MessageAnswer::Ok});
        auto& button = Find<CommandButton>(form, c.button);
        // The button is pressed with the space bar while it has the focus. The focus must still be
        // there once the message is answered and the list is open.
        button.setFocus();
        QTest::keyClick(&button, Qt::Key_Space);
        const ui::MessageBoxRequest message{c.message, "tessera", ui::MessageIcon::None,
                                            ui::MessageButtons::Ok};
        EXPECT_EQ(script.Shown(), std::vector<ui::MessageBoxRequest>{message}) << c.button;
        // This is 1800 twips, or 120 pixels, more than the closed height. The window grows even
        // though no line could be read.
        EXPECT_EQ(OuterHeightTwips(), 7695) << c.button;
        EXPECT_EQ(form.frameGeometry().topLeft(), centre_) << c.button << ": the window grows down";
        EXPECT_EQ(Label("lblLocSelect").text(), c.heading);
        EXPECT_TRUE(Label("lblLocSelect").isVisible());
        EXPECT_EQ(ui::TwipsGeometry(Label("lblLocSelect")), (TwipsRect{2812, 5300, 4500, 300}));
        EXPECT_TRUE(List(c.list).isVisible()) << c.list;
        ExpectListPlaced(List(c.list));
        EXPECT_EQ(List(c.list).Lines().rowCount(), 0) << c.list;
        EXPECT_FALSE(List(c.other).isVisible()) << c.other;
        EXPECT_EQ(Focus(), &button) << c.button << ": the focus stays on the button";
    }
}

// Pressing the same button again adds the file's lines to those already in the list, and opening
// the other list hides this one without emptying it. Empty lines are kept, in their place.
TEST_F(BearingScreen, EachPressAppendsTheFileAndOnlyOneListShows) {
    WriteLines("local.txt", {kHome, "", kField});
    WriteLines("distant.txt", {kGreenwich});
    guitest::MessageBoxScript noMessage;
    Click("cmdLocalData");
    Click("cmdLocalData");
    EXPECT_EQ(Items(List("lstDataLocal")),
              (std::vector<std::string>{kHome, "", kField, kHome, "", kField}));

    Click("cmdDistantData");
    EXPECT_FALSE(List("lstDataLocal").isVisible());
    EXPECT_TRUE(List("lstDataDistant").isVisible());
    EXPECT_EQ(OuterHeightTwips(), 7695);
    EXPECT_EQ(Label("lblLocSelect").text(), "Select Distant Station From Following List");

    // The file now holds a single line. The list must end with that line after the six old ones,
    // which shows both that the file is read again and that earlier lines are not replaced.
    WriteLines("local.txt", {kField}); // read afresh at every press
    Click("cmdLocalData");
    EXPECT_TRUE(List("lstDataLocal").isVisible());
    EXPECT_FALSE(List("lstDataDistant").isVisible());
    EXPECT_EQ(Items(List("lstDataLocal")),
              (std::vector<std::string>{kHome, "", kField, kHome, "", kField, kField}));
    EXPECT_EQ(Items(List("lstDataDistant")), std::vector<std::string>{kGreenwich});
}

// The boxes receive columns 33 to 40 and 45 to 52 as they stand, leading blanks included. The
// letters select North or West in either case, as the "w" of the third row shows.
TEST_F(BearingScreen, APickFillsTheStationAndClosesTheList) {
    const struct {
        std::string line;
        const char* lon;
        const char* lat;
        std::vector<QString> choices; // after the pick, from South and East before it
    } cases[] = {
        {"Club station on the hill        112.0740 W   33.4480 N",
         "112.0740",
         " 33.4480",
         {"North", "West"}},
        {StationLine("Field day site", "8.5", 'e', "47.25", 's'),
         "     8.5",
         "   47.25",
         {"South", "East"}},
        {StationLine("Hut", "1", 'w', "2", 'N') + " ", "       1", "       2", {"South", "West"}},
        {"Short line of forty characters  12.34567", "12.34567", "", {"South", "East"}},
        {"   ", "", "", {"South", "East"}}, // blanks count as a pick
    };
    for (const auto& c : cases) {
        WriteLines("local.txt", {c.line, kField});
        guitest::MessageBoxScript noMessage;
        Click("cmdLocalData");
        // With South and East chosen beforehand, a North or West among the expected choices can
        // only come from the pick.
        Option("optLocalSouth").setChecked(true);
        Option("optLocalEast").setChecked(true);
        // Any old text will do here. It must disappear also for the lines that have no latitude.
        Box("txtLocalLat").setText("1");
        ClickLine("lstDataLocal", 0);
        EXPECT_EQ(Box("txtLocalLong").text(), c.lon) << c.line;
        EXPECT_EQ(Box("txtLocalLat").text(), c.lat) << c.line;
        std::vector<QString> choices = c.choices;
        // The last two entries are the distant station's choices, which a pick from the local list
        // must not touch.
        choices.insert(choices.end(), {"North", "West"});
        EXPECT_EQ(Choices(), choices) << c.line;
        EXPECT_FALSE(List("lstDataLocal").isVisible()) << c.line;
        EXPECT_FALSE(Label("lblLocSelect").isVisible()) << c.line;
        // A pick takes the lines out of the list as well as closing it. This is also what lets the
        // next row of the table find its own line at row 0.
        EXPECT_EQ(List("lstDataLocal").Lines().rowCount(), 0) << c.line;
        EXPECT_EQ(OuterHeightTwips(), 5895) << c.line;
    }
}

// The second line is picked from both lists, so a pick that took the first line regardless would
// fail. Home to Greenwich must give the same figures as the typed "33.5", "112.0", "51.5" and
// "0.1", although the boxes now hold leading blanks.
TEST_F(BearingScreen, PickedStationsCompute) {
    WriteLines("local.txt", {kField, kHome});
    WriteLines("distant.txt", {kSydney, kGreenwich});
    guitest::MessageBoxScript noMessage;
    Click("cmdLocalData");
    ClickLine("lstDataLocal", 1);
    Click("cmdDistantData");
    ClickLine("lstDataDistant", 1);
    // With both local boxes filled the focus is on Compute Bearing, so Enter computes at once.
    ASSERT_EQ(FocusName(), "cmdComputeBearing");
    QTest::keyClick(form.windowHandle(), Qt::Key_Return);
    EXPECT_EQ(Outputs(), (std::vector<QString>{" 36", " 8455", " 5253"}));
}

TEST_F(BearingScreen, TheWholeScreenWorksByKeyboard) {
    WriteLines("local.txt", {kHome});
    WriteLines("distant.txt", {kSydney, kGreenwich});
    QWindow* window = form.windowHandle();
    // Keys go to the window, not to a particular control, so Qt passes them to whatever has the
    // focus. A focus in the wrong place therefore makes the later steps fail too.
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window, key, modifiers);
    };
    guitest::MessageBoxScript noMessage;

    // An access key opens a list with the focus on its button; the list is one Tab stop away.
    press(Qt::Key_D, Qt::AltModifier);
    // An access key presses the button visibly and the click follows a moment later, so the test
    // waits for the list instead of looking at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return List("lstDataLocal").isVisible(); }));
    EXPECT_EQ(FocusName(), "cmdLocalData");
    // The local list comes before its button in the Tab order, so it is reached backwards. The
    // distant list comes after its button and is reached with a plain Tab.
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(FocusName(), "lstDataLocal");
    press(Qt::Key_Down);
    EXPECT_EQ(Box("txtLocalLong").text(), "   112.0");
    // Both distant boxes are still empty, so the focus goes on to the first of them, ready for
    // typing.
    EXPECT_EQ(FocusName(), "txtDistantLat");

    press(Qt::Key_B, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return List("lstDataDistant").isVisible(); }));
    EXPECT_EQ(FocusName(), "cmdDistantData");
    press(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), "lstDataDistant");
    press(Qt::Key_Down); // the Sydney line, marked on coming in
    EXPECT_EQ(Box("txtDistantLat").text(), "    33.9");
    EXPECT_EQ(FocusName(), "cmdComputeBearing");

    // Enter computes at once; Compute Another Bearing empties the screen again.
    press(Qt::Key_Return);
    EXPECT_EQ(Outputs(), (std::vector<QString>{" 244", " 12531", " 7786"}));
    press(Qt::Key_A, Qt::AltModifier);
    // Alt+A is delayed like the other access keys. The first output is watched because it holds "
    // 244" until the screen is emptied.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Outputs()[0].isEmpty(); }));
    EXPECT_EQ(FocusName(), "txtLocalLat");
}

// A line with nothing in it is not a pick: the boxes are emptied, but the choices, the list and
// its lines stay. A line of blanks, by contrast, closes the list.
TEST_F(BearingScreen, AnEmptyLineEmptiesTheBoxesAndKeepsTheListOpen) {
    WriteLines("distant.txt", {"", kGreenwich});
    guitest::MessageBoxScript noMessage;
    Click("cmdDistantData");
    // The boxes are filled after the list is opened, so it is the click on the line that has to
    // empty them.
    Type({{"txtDistantLat", "12"}, {"txtDistantLong", "34"}});
    Option("optDistSouth").setChecked(true);
    ClickLine("lstDataDistant", 0);
    EXPECT_EQ(Box("txtDistantLat").text(), "");
    EXPECT_EQ(Box("txtDistantLong").text(), "");
    EXPECT_TRUE(Option("optDistSouth").isChecked());
    EXPECT_TRUE(List("lstDataDistant").isVisible());
    EXPECT_EQ(Items(List("lstDataDistant")), (std::vector<std::string>{"", kGreenwich}));
    EXPECT_EQ(OuterHeightTwips(), 7695);
    EXPECT_EQ(Focus(), &Box("txtLocalLat")) << "the focus rule runs also without a pick";

    // The list must still work after the empty line, so a real station is picked from it next.
    ClickLine("lstDataDistant", 1);
    EXPECT_EQ(Box("txtDistantLat").text(), "    51.5");
    EXPECT_FALSE(List("lstDataDistant").isVisible());
}

// The focus depends on the other station's boxes alone. An empty latitude with an empty longitude
// leads to the latitude, a filled latitude with an empty longitude to the longitude, and both
// filled to the compute button. With only the longitude filled, nothing moves it.
TEST_F(BearingScreen, AfterALineTheFocusGoesToWhatTheOtherStationNeeds) {
    const struct {
        const char* button;
        const char* list;
        const char* otherLat;
        const char* otherLong;
        Texts other;
        const char* focused;
    } cases[] = {
        {"cmdLocalData", "lstDataLocal", "txtDistantLat", "txtDistantLong", {}, "txtDistantLat"},
        {"cmdLocalData",
         "lstDataLocal",
         "txtDistantLat",
         "txtDistantLong",
         {{"txtDistantLat", "5"}},
         "txtDistantLong"},
        {"cmdLocalData",
         "lstDataLocal",
         "txtDistantLat",
         "txtDistantLong",
         {{"txtDistantLat", "5"}, {"txtDistantLong", "6"}},
         "cmdComputeBearing"},
        // Not moved: it stays where the list leaves it when it closes, on the list's button.
        {"cmdLocalData",
         "lstDataLocal",
         "txtDistantLat",
         "txtDistantLong",
         {{"txtDistantLong", "6"}},
         "cmdLocalData"},
        {"cmdDistantData",
         "lstDataDistant",
         "txtLocalLat",
         "txtLocalLong",
         {{"txtLocalLat", "5"}},
         "txtLocalLong"},
        {"cmdDistantData",
         "lstDataDistant",
         "txtLocalLat",
         "txtLocalLong",
         {{"txtLocalLat", "5"}, {"txtLocalLong", "6"}},
         "cmdComputeBearing"},
    };
    // Writing the files once is enough: each pick empties its list, so every press brings back
    // exactly one line at row 0.
    WriteLines("local.txt", {kHome});
    WriteLines("distant.txt", {kGreenwich});
    for (const auto& c : cases) {
        // This also clears the boxes filled by the previous row's pick, which would otherwise
        // count as entries of the other station.
        Type(c.other);
        guitest::MessageBoxScript noMessage;
        Click(c.button);
        ClickLine(c.list, 0);
        EXPECT_EQ(FocusName(), c.focused) << c.list << " with " << c.other.size() << " filled";
    }
}

// With the arrow keys, selecting a line already picks it; no Enter is needed. Merely entering the
// list must therefore select nothing, or passing through it with Tab would overwrite the boxes.
TEST_F(BearingScreen, ArrowKeysPickLines) {
    WriteLines("local.txt", {"", kHome, kField});
    guitest::MessageBoxScript noMessage;
    Click("cmdLocalData");
    StationList& list = List("lstDataLocal");
    // A value to lose: it has to survive the focus coming into the list and disappear when the
    // empty line is selected.
    Box("txtLocalLat").setText("9");
    list.setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(list.SelectedLine()) << "coming into the list picks nothing";
    EXPECT_EQ(Box("txtLocalLat").text(), "9");

    // Down selects the marked first line, an empty one: the boxes are emptied, the list stays.
    // The focus rule sends the focus on to the distant latitude; coming back, Down goes on.
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(Box("txtLocalLat").text(), "");
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(FocusName(), "txtDistantLat");
    list.setFocus(Qt::TabFocusReason);
    // The list remembers its place at the empty line, so Down now takes the second line. Starting
    // over at the first would empty the boxes again and leave the list open.
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(Box("txtLocalLat").text(), "    33.5");
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(list.Lines().rowCount(), 0);

    // A one-line list can be picked from by keyboard alone.
    WriteLines("local.txt", {kField});
    Click("cmdLocalData");
    list.setFocus(Qt::TabFocusReason);
    // With one line there is nothing above it to move to, so Up has to select the marked line
    // itself. The same list object is used again after the pick emptied it.
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(Box("txtLocalLong").text(), "     8.5");
    EXPECT_FALSE(list.isVisible());
}

TEST_F(BearingScreen, AccentedNamesShowAndKeepTheirColumns) {
    // The same station once in UTF-8 and once in Windows-1252.
    const std::string utf8 = StationLine("Z\xC3\xBCrich S\xC3\xA9"
                                         "chelon",
                                         "8.5", 'E', "47.4", 'N');
    std::string cp1252 = StationLine("Zurich Sechelon", "8.5", 'E', "47.4", 'N');
    // These two bytes are "ü" and "é" in Windows-1252, put in place of the plain letters so the
    // length stays the same. Neither is valid UTF-8 where it stands, so a reader that knew only
    // UTF-8 could not show the name.
    cp1252[1] = '\xFC';
    cp1252[8] = '\xE9';
    WriteLines("local.txt", {utf8, kHome});
    WriteLines("distant.txt", {cp1252});
    guitest::MessageBoxScript noMessage;
    Click("cmdLocalData");
    Click("cmdDistantData");
    // The literal is split because a hexadecimal escape takes in all hexadecimal digits that
    // follow, and the "c" of "chelon" would be read as part of it.
    const QString shown = QString::fromUtf8("Z\xC3\xBCrich S\xC3\xA9"
                                            "chelon");
    for (const char* name : {"lstDataLocal", "lstDataDistant"}) {
        const QString line = List(name).Lines().index(0).data().toString();
        EXPECT_TRUE(line.startsWith(shown)) << name << ": " << line.toStdString();
        // Once decoded, each accented letter counts as one, so both lines have 54 characters
        // although the UTF-8 one is two bytes longer in the file. Cutting the columns before
        // decoding would shift its coordinates.
        EXPECT_EQ(line.size(), 54) << name;
    }
    // In the list's fixed-pitch font the longitude starts at the same place as in a plain line.
    const QFontMetrics metrics(List("lstDataLocal").font());
    EXPECT_EQ(
        metrics.horizontalAdvance(List("lstDataLocal").Lines().index(0).data().toString().left(32)),
        metrics.horizontalAdvance(QString::fromStdString(kHome).left(32)));
    EXPECT_EQ(guitest::CaptionFitProblems(form), std::vector<std::string>{});

    // The pick is made from the Windows-1252 line, to show that its columns are found as well as
    // its name.
    ClickLine("lstDataDistant", 0);
    EXPECT_EQ(Box("txtDistantLong").text(), "     8.5");
    EXPECT_EQ(Box("txtDistantLat").text(), "    47.4");
    EXPECT_TRUE(Option("optDistEast").isChecked());
}

// Text after column 54 does not disturb the columns. The row is made as wide as the viewport
// instead of as wide as its text, so the end is cut and there is no sideways scrolling; the
// tooltip makes up for the hidden part.
TEST_F(BearingScreen, ALineLongerThanTheListIsCutAtItsEdgeAndShowsWholeAsItsTooltip) {
    const std::string longer = kField + " (club hut, key at the farm)";
    WriteLines("distant.txt", {longer, kGreenwich});
    guitest::MessageBoxScript noMessage;
    Click("cmdDistantData");
    StationList& list = List("lstDataDistant");
    ExpectListPlaced(list);
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
    EXPECT_EQ(list.horizontalScrollBar()->maximum(), 0) << "nothing to scroll to sideways";
    const QModelIndex cut = list.Lines().index(0);
    EXPECT_EQ(list.visualRect(cut).width(), list.viewport()->width());
    // Makes sure that the line really is too long in the font in use, as the tooltip checks would
    // otherwise be meaningless.
    EXPECT_GT(QFontMetrics(list.font()).horizontalAdvance(QString::fromStdString(longer)),
              list.viewport()->width());
    EXPECT_EQ(guitest::CaptionFitProblems(form), std::vector<std::string>{})
        << "the station columns still fit";

    // Resting the mouse on a row that is cut shows it whole; on one that fits, nothing.
    const auto tooltip = [&](int row) {
        // A tooltip may stay up for a moment after being told to hide. Without the wait, the tip
        // of the first row could be taken for one of the second.
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        const QPoint at = list.visualRect(list.Lines().index(row)).center();
        // The event Qt sends when the mouse rests is made by hand, so the test need not wait or
        // move a real pointer. It carries the same point twice, in viewport and in screen
        // coordinates.
        QHelpEvent rest(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
        QApplication::sendEvent(list.viewport(), &rest);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tooltip(0), QString::fromStdString(longer));
    EXPECT_EQ(tooltip(1), QString());

    // The keys go on as before: Right scrolls nothing, Down takes the cut line, whole.
    list.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&list, Qt::Key_Right);
    EXPECT_EQ(list.horizontalScrollBar()->value(), 0);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(Box("txtDistantLong").text(), "     8.5");
    EXPECT_EQ(Box("txtDistantLat").text(), "   47.25");
}

TEST_F(BearingScreen, TheHeightsShowAndHideTheListArea) {
    const QWidget& client = form.Client();
    // True only if the control lies completely inside the inner area. A control cut by the
    // window's lower edge counts as outside.
    const auto within = [&](const char* name) {
        return client.rect().contains(Find<QWidget>(form, name).geometry());
    };
    // Closed: everything down to the buttons shows, the lists start below the inner area.
    EXPECT_TRUE(within("cmdComputeBearing"));
    EXPECT_TRUE(within("lblMilesOut"));
    // The closed window ends above the lists, so they are out of reach by position as well as by
    // being hidden.
    EXPECT_GE(List("lstDataLocal").geometry().top(), client.height());

    // A short line first: the rows, all of one size, must still be wide enough for the others.
    WriteLines("local.txt", {"", kHome, kField, kHome, kField, kHome});
    guitest::MessageBoxScript noMessage;
    Click("cmdLocalData");
    EXPECT_TRUE(within("lblLocSelect"));
    EXPECT_TRUE(within("lstDataLocal"));
    // The width that the rows take from the first line, an empty one, must be enough for the full
    // station lines.
    EXPECT_EQ(guitest::CaptionFitProblems(form), std::vector<std::string>{});
    EXPECT_EQ(List("lstDataLocal").horizontalScrollBar()->maximum(), 0) << "no sideways scrolling";

    // Picking a line has to bring the window back to its closed height, leaving the list below the
    // edge again.
    ClickLine("lstDataLocal", 3);
    EXPECT_GE(List("lstDataLocal").geometry().top(), client.height());
}

// The fit is checked in several states because many captions are not there at first: the local
// station label needs two equal stations, the results need a computation, and the list heading an
// open list.
TEST_F(BearingScreen, CaptionsFitInTheReferenceFont) {
    EXPECT_EQ(guitest::CaptionFitProblems(form), std::vector<std::string>{});
    Type({{"txtLocalLat", "10"},
          {"txtLocalLong", "20"},
          {"txtDistantLat", "10"},
          {"txtDistantLong", "20"}});
    Click("cmdComputeBearing");
    ASSERT_TRUE(Label("lblLocal").isVisible());
    // Opposite points on the globe give the longest distances, five digits in both units, and so
    // the widest texts the outputs have to hold. The label from the first computation is still
    // showing meanwhile.
    Type({{"txtLocalLat", "10"},
          {"txtLocalLong", "20"},
          {"txtDistantLat", "10"},
          {"txtDistantLong", "160"}});
    Option("optDistSouth").setChecked(true);
    Option("optDistEast").setChecked(true);
    Click("cmdComputeBearing");
    ASSERT_EQ(Outputs(), (std::vector<QString>{" 90", " 19970", " 12408"}));
    EXPECT_EQ(guitest::CaptionFitProblems(form), std::vector<std::string>{});
    guitest::MessageBoxScript missing({MessageAnswer::Ok});
    Click("cmdDistantData");
    EXPECT_EQ(guitest::CaptionFitProblems(form), std::vector<std::string>{});
}

TEST_F(BearingScreen, MenusAndWaysOut) {
    // The first four items lead to other screens. The round trip test below triggers each of them
    // and comes back.
    guitest::ExpectCalculatorMenus(form, {{"mnuOpenScreen", "&Opening Screen", true},
                                          {"mnuGPSCoord", "&GPS Coordinates", true},
                                          {"mnuMAPCoord", "&MAP Coordinates", true},
                                          {"mnuStation", "&Station Location", true},
                                          {"mnuNULL", "", true},
                                          {"mnuExit", "&Exit", true}});

    guitest::ExpectEachWayEndsTheProgram(form, guitest::ExitWays(form, Qt::Key_S));
}

// The program's own screens, reached from each other.
class BearingNavigation : public BearingScreen {
protected:
    // The shared windows do not belong to the fixture and are not destroyed with it, so they are
    // hidden here. One left open by a failed test could otherwise be visible or active in the
    // next.
    void TearDown() override {
        for (ui::Form* screen : std::initializer_list<ui::Form*>{
                 &TheWindow(Window::frmGridOpen), &TheWindow(Window::frmGPSCoord),
                 &TheWindow(Window::frmMAPCoord), &TheWindow(Window::frmBearing),
                 &TheWindow(Window::frmStationLocation)}) {
            screen->Hide();
        }
        BearingScreen::TearDown();
    }
};

TEST_F(BearingNavigation, EveryWayInLeadsToTheBearingScreen) {
    // SetUp has shown the fixture's own bearing screen. It is put away so that only the shared one
    // can appear and become active.
    form.Hide();
    // The windows are looked up through functions, so each is fetched when its turn comes and not
    // while the table is built.
    const struct {
        const char* way;
        std::function<ui::Form&()> from;
        std::function<void()> go;
    } ways[] = {
        {"opening screen button", []() -> ui::Form& { return TheWindow(Window::frmGridOpen); },
         [] {
             QTest::mouseClick(&Find<CommandButton>(TheWindow(Window::frmGridOpen), "cmdBearing"),
                               Qt::LeftButton);
         }},
        {"GPS screen menu", []() -> ui::Form& { return TheWindow(Window::frmGPSCoord); },
         [] { Find<QAction>(TheWindow(Window::frmGPSCoord), "mnuBearing").trigger(); }},
        {"MAP screen menu", []() -> ui::Form& { return TheWindow(Window::frmMAPCoord); },
         [] { Find<QAction>(TheWindow(Window::frmMAPCoord), "mnuBearing").trigger(); }},
    };
    for (const auto& way : ways) {
        ui::Form& from = way.from();
        guitest::ShowActive(from);
        way.go();
        EXPECT_FALSE(from.isVisible()) << way.way;
        EXPECT_TRUE(QTest::qWaitForWindowActive(&TheWindow(Window::frmBearing))) << way.way;
        // Hidden again so that the next way in has to show it itself.
        TheWindow(Window::frmBearing).Hide();
    }
}

TEST_F(BearingNavigation, ListsAndResultsSurviveAScreenMenuRoundTrip) {
    // This is the shared window, not the fixture's form. Type, Click and Box would act on the
    // wrong screen, so the test looks its controls up directly; WriteLines can still be used, as
    // it only deals with files.
    ui::Form& bearing = TheWindow(Window::frmBearing);
    guitest::ShowActive(bearing);
    const auto box = [&](const char* name) -> QLineEdit& { return Find<QLineEdit>(bearing, name); };
    // Equal stations bring up the local station label and results of " 0", which gives more state
    // to lose on the way.
    box("txtLocalLat").setText("40");
    box("txtLocalLong").setText("100");
    box("txtDistantLat").setText("40");
    box("txtDistantLong").setText("100");
    QTest::mouseClick(&Find<CommandButton>(bearing, "cmdComputeBearing"), Qt::LeftButton);
    WriteLines("distant.txt", {kGreenwich, kSydney});
    QTest::mouseClick(&Find<CommandButton>(bearing, "cmdDistantData"), Qt::LeftButton);
    Find<QRadioButton>(bearing, "optLocalSouth").setChecked(true);
    // Taken after the list was opened, so it records the tall window. A return that laid the
    // screen out afresh would give the smaller height and fail.
    const QRect place = bearing.frameGeometry();

    // Each trip leaves by a menu item and comes back by the other screen's bearing item. A null
    // way back stands for the opening screen, which is left by its button.
    const struct {
        const char* item;
        std::function<ui::Form&()> screen;
        const char* back;
    } trips[] = {
        {"mnuGPSCoord", []() -> ui::Form& { return TheWindow(Window::frmGPSCoord); }, "mnuBearing"},
        {"mnuMAPCoord", []() -> ui::Form& { return TheWindow(Window::frmMAPCoord); }, "mnuBearing"},
        {"mnuStation", []() -> ui::Form& { return TheWindow(Window::frmStationLocation); },
         "mnuBearing"},
        {"mnuOpenScreen", []() -> ui::Form& { return TheWindow(Window::frmGridOpen); }, nullptr},
    };
    for (const auto& trip : trips) {
        Find<QAction>(bearing, trip.item).trigger();
        EXPECT_FALSE(bearing.isVisible()) << trip.item;
        ui::Form& other = trip.screen();
        EXPECT_TRUE(other.isVisible()) << trip.item;
        if (trip.back != nullptr) {
            Find<QAction>(other, trip.back).trigger();
        } else {
            QTest::mouseClick(&Find<CommandButton>(other, "cmdBearing"), Qt::LeftButton);
        }
        // Stops at the first trip that does not return, since the state of a hidden screen would
        // only add misleading failures.
        ASSERT_TRUE(bearing.isVisible()) << trip.item;
        EXPECT_EQ(bearing.frameGeometry(), place) << trip.item << ": place and height kept";
        EXPECT_EQ(box("txtDistantLong").text(), "100") << trip.item;
        EXPECT_EQ(Find<QLabel>(bearing, "lblMilesOut").text(), " 0") << trip.item;
        EXPECT_TRUE(Find<QLabel>(bearing, "lblLocal").isVisible()) << trip.item;
        EXPECT_TRUE(Find<QRadioButton>(bearing, "optLocalSouth").isChecked()) << trip.item;
        EXPECT_TRUE(Find<StationList>(bearing, "lstDataDistant").isVisible()) << trip.item;
        // The lines must be there exactly once: coming back may neither empty the list nor read
        // the file again, which would append a second copy.
        EXPECT_EQ(Items(Find<StationList>(bearing, "lstDataDistant")),
                  (std::vector<std::string>{kGreenwich, kSydney}))
            << trip.item;
    }
}

} // namespace
} // namespace tessera
