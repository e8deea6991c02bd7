// The station location help window: its texts and table, the ways back to its screen, and
// printing, onto PDF printers in a temporary folder or, with no printer, into a PDF file.
#include "shared/controls.hpp"
#include "shared/print_window.hpp"
#include "shared/save_file_dialog.hpp"
#include "shared/twips.hpp"
#include "tests/screens/the_windows.hpp"
#include "tests/shared/gui_test_support.hpp"
#include "tests/shared/pdf_pages.hpp"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace tessera {
namespace {

using guitest::Find;
using guitest::TheWindow;
using ui::CommandButton;
using ui::TwipsRect;

// Drives the help window with clicks, keys and menu actions, and compares what it shows, prints or
// saves with fixed expectations. The base fixture opens the help from its screen's menu, so a test
// body starts with the help active over that screen. The derived fixture makes printing go to a
// PDF file in a temporary folder and notes the page layout used; its tests then render the PDF and
// look for the controls at places scaled up from the window. The scoped printer choices, save
// dialog answers and message box scripts have to be alive when the print button is pressed.
const QColor kPaleBlue(0xC8, 0xEB, 0xFF);
// The table's columns from left to right, in the same order as the column texts that are compared
// with them by index.
const char* const kColumns[] = {"lblLongitude", "lblLongDir", "lblLatitude", "lblLatDir",
                                "lblGridSquare"};

// The help window as its screen opens it, over the station location screen.
class StationLocationHelp : public ::testing::Test {
protected:
    // Goes through the menu item rather than showing the help directly, so the path from the
    // screen is exercised before every test here. The ASSERT keeps a test body from running when
    // the help never became active, as its keys would then go to another window.
    void SetUp() override {
        guitest::ShowActive(screen);
        Find<QAction>(screen, "mnuHelp").trigger();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    }

    // Runs even when SetUp failed, so neither window is left showing for the next test.
    void TearDown() override {
        help.Hide();
        screen.Hide();
    }

    CommandButton& Button(const char* name) { return Find<CommandButton>(help, name); }
    QLabel& Label(const char* name) { return Find<QLabel>(help, name); }
    // The focus widget of the whole application, null when none has the focus. Comparing it with a
    // control therefore also tells which window is active.
    static QWidget* Focus() { return QApplication::focusWidget(); }

    // References to windows the fixture does not own. TearDown only hides them, so a text or a
    // position that a test changes is not put back by it.
    ui::Form& screen = TheWindow(Window::frmStationLocation);
    ui::Form& help = TheWindow(Window::frmStationLocHelp);
};

TEST_F(StationLocationHelp, OpensOverItsScreenWithTheFocusOnOK) {
    EXPECT_TRUE(screen.isVisible()) << "the screen stays";
    EXPECT_EQ(Focus(), &Button("cmdOK"));
    EXPECT_EQ(help.windowTitle().toStdString(),
              " Tessera - Version 1.0" + std::string(66, ' ') + "KESTROW, 2003");
    EXPECT_EQ(help.menuWidget(), nullptr) << "no menu";
    // Two Tabs go to Print Help and round to OK again, which shows that the labels take no part in
    // the tab order.
    QTest::keyClick(Focus(), Qt::Key_Tab);
    EXPECT_EQ(Focus(), &Button("cmdPrint"));
    QTest::keyClick(Focus(), Qt::Key_Tab);
    EXPECT_EQ(Focus(), &Button("cmdOK"));
}

TEST_F(StationLocationHelp, LayoutAndLooks) {
    EXPECT_EQ(help.InnerWidthTwips(), 9030);
    const TwipsRect inner = ui::TwipsGeometry(help.Client());
    // 9245 is the lower edge of the buttons, 8750 + 495. The help text ends above them, at 795 +
    // 7740 = 8535.
    EXPECT_GE(inner.height, 9245) << "the text and both buttons show whole";
    EXPECT_EQ(help.Client().palette().color(QPalette::Window), kPaleBlue);

    // The places follow from the inner width of 9030. The title is centred, (9030 - 2805) / 2 =
    // 3112 rounded down; the buttons leave three equal gaps, (9030 - 2 * 1215) / 3 = 2200. The
    // table's columns stand 250 apart, for example 1230 + 1300 + 250 = 2780, and lie inside the
    // rectangle of lblText.
    const struct {
        const char* name;
        TwipsRect rect;
        double points;
        bool centred;
    } cases[] = {
        {"lblTitle", {3112, 240, 2805, 300}, 12, true},
        {"lblText", {215, 795, 8600, 7740}, 9.75, false},
        {"lblLongitude", {1230, 3300, 1300, 4150}, 8.25, true},
        {"lblLongDir", {2780, 3300, 850, 4150}, 8.25, true},
        {"lblLatitude", {3880, 3300, 1300, 4150}, 8.25, true},
        {"lblLatDir", {5430, 3300, 850, 4150}, 8.25, true},
        {"lblGridSquare", {6530, 3300, 1200, 4150}, 8.25, true},
        {"cmdOK", {2200, 8750, 1215, 495}, 8.25, true},
        {"cmdPrint", {5615, 8750, 1215, 495}, 8.25, true},
    };
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    for (const auto& c : cases) {
        const auto& control = Find<QWidget>(help, c.name);
        EXPECT_EQ(ui::TwipsGeometry(control), c.rect) << c.name;
        EXPECT_EQ(control.font().pointSizeF(), c.points) << c.name;
        EXPECT_TRUE(control.font().bold()) << c.name;
        // The cast gives null for the two buttons, so background, text colour and alignment are
        // checked on labels alone. The labels must not paint a background, because the columns lie
        // over lblText and would cover it.
        if (const auto* label = qobject_cast<const QLabel*>(&control)) {
            EXPECT_FALSE(label->autoFillBackground()) << c.name;
            EXPECT_EQ(label->palette().color(QPalette::WindowText), windowText) << c.name;
            EXPECT_EQ((label->alignment() & Qt::AlignHCenter) != 0, c.centred) << c.name;
        }
    }
    EXPECT_EQ(Label("lblTitle").text(), "Station Location Help");
    // The ampersands set the access keys, Alt+O and Alt+P, which the keyboard tests below press.
    EXPECT_EQ(Button("cmdOK").text(), "&OK");
    EXPECT_EQ(Button("cmdPrint").text(), "&Print Help");
}

// The expected texts are joined with CR LF, and the comparison is exact, so a bare line feed or a
// trailing break in a label fails here.
TEST_F(StationLocationHelp, TextsAreTheFixedPiecesLineByLine) {
    const std::string crlf = "\r\n";
    std::string text =
        "   The station location calculator accepts input in either 4 or 6 digit grid location "
        "format and determines, as near as possible, the longitude and latitude of the given "
        "station.  The location can only be determined to the nearest 2.5 seconds of latitude "
        "and 5 seconds of longitude which is an area approximately 4 miles wide by 3 miles high.  "
        "This program will compute the coordinates of the center of this area." +
        crlf + crlf +
        "   The grid location can be input in either uppercase or lowercase letters.  Error "
        "checking will be performed to determine if the grid input is valid.  Valid squares and "
        "their corresponding longitudes and latitudes are given below.";
    // Adds 21 line breaks. The first ends the paragraph above and the other 20 leave the empty
    // lines over which the table is laid, so changing their number moves the text below against
    // the table.
    for (int line = 4; line <= 24; ++line) {
        text += crlf;
    }
    text += "   For reference, 0\u00B0 longitude is the Greenwich Meridian and 180\u00B0 is the "
            "International" +
            crlf +
            "Date Line.  The Equator is 0\u00B0 latitude, 90\u00B0N is the North Pole, and "
            "90\u00B0S is the South Pole.";
    EXPECT_EQ(Label("lblText").text().toStdString(), text);

    const std::string tail = "179\u00B0 59.9833\"";
    const std::string lat = "89\u00B0 59.9833\"";
    // One list for each label, a heading followed by twenty cells. The lists are read across by
    // index: the first row is 180° W, 0° N, AJ00aa, and the last ends in S and RA90xa. A cell
    // added to or dropped from one list would shift that column against the others.
    const std::vector<std::vector<std::string>> columns = {
        {"Longitude", "180°", "180°", "180°", "180°", "180°", "180°", "180°", "180°", "0°", "0°",
         "0°",        "0°",   "0°",   "0°",   "0°",   "0°",   tail,   tail,   tail,   tail},
        {"Direction", "W", "W", "W", "W", "E", "E", "E", "E", "W", "W",
         "W",         "W", "E", "E", "E", "E", "W", "W", "E", "E"},
        {"Latitude", "0°",  "0°", "90°", "90°", "0°",  "0°", "90°", "90°", "0°", "0°",
         "90°",      "90°", "0°", "0°",  "90°", "90°", lat,  lat,   lat,   lat},
        {"Direction", "N", "S", "N", "S", "N", "S", "N", "S", "N", "S",
         "N",         "S", "N", "S", "N", "S", "N", "S", "N", "S"},
        {"Grid Square", "AJ00aa", "AJ00aa", "AS00aa", "AA00aa", "SJ00aa", "SJ00aa",
         "SS00aa",      "SA00aa", "JJ00aa", "JJ00aa", "JS00aa", "JA00aa", "JJ00aa",
         "JJ00aa",      "JS00aa", "JA00aa", "AR09ax", "AA00aa", "RR99xx", "RA90xa"},
    };
    for (std::size_t i = 0; i < columns.size(); ++i) {
        std::string expected;
        for (const std::string& cell : columns[i]) {
            // The break goes before a cell, except when nothing has been added yet. This works
            // because the heading is not empty, and it leaves no break at the end.
            expected += (expected.empty() ? "" : crlf) + cell;
        }
        EXPECT_EQ(Label(kColumns[i]).text().toStdString(), expected) << kColumns[i];
    }
}

// The rows in which a label draws ink (anything but the window's colour behind it), by pixel row
// of the inner area.
std::vector<int> InkRows(QLabel& label) {
    const QImage image = label.grab().toImage();
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A single inked pixel is enough for a row. The break then adds that row once, so the
            // result is in rising order without duplicates, and callers can take front() and
            // back() as the top and bottom of the ink.
            if (!guitest::AllNear(image, QRect(x, y, 1, 1), kPaleBlue, 8)) {
                // Adding the label's own position puts rows from different labels on one scale.
                // Without it the table and the text could not be compared.
                rows.push_back(label.y() + y);
                break;
            }
        }
    }
    return rows;
}

// Drawn in the reference font, the table's heading and twenty rows stand in the stretch of
// empty lines the help text leaves them, clear of the text above and below.
TEST_F(StationLocationHelp, TheTableStandsClearOfTheTextAboveAndBelow) {
    // Both start at the opposite end of their range, so the first column's ink replaces them.
    int tableTop = help.Client().height();
    int tableBottom = 0;
    for (const char* column : kColumns) {
        const std::vector<int> ink = InkRows(Label(column));
        // Has to stop the test here, since front() and back() are undefined on an empty vector.
        ASSERT_FALSE(ink.empty()) << column;
        tableTop = std::min(tableTop, ink.front());
        tableBottom = std::max(tableBottom, ink.back());
    }
    // -1 means that no such row has been found yet.
    int above = -1;
    int below = -1;
    // The rows come from top to bottom. So `above` is overwritten until it holds the last text row
    // before the table, while `below` keeps the first one after it. Both are taken from the same
    // label, whose text runs on either side of the table.
    for (const int row : InkRows(Label("lblText"))) {
        EXPECT_FALSE(row >= tableTop && row <= tableBottom) << "text in the table's row " << row;
        if (row < tableTop) {
            above = row;
        } else if (below < 0 && row > tableBottom) {
            below = row;
        }
    }
    ASSERT_GE(above, 0) << "the text above the table";
    ASSERT_GE(below, 0) << "the text below the table";
    const int clearance = 4; // pixels, a quarter of a line
    EXPECT_GE(tableTop - above, clearance);
    EXPECT_GE(below - tableBottom, clearance);
    // bottom() is the label's last pixel row, so at least that row must be free of ink. Text cut
    // off by the label's edge would reach it.
    EXPECT_LT(InkRows(Label("lblText")).back(), Label("lblText").geometry().bottom())
        << "the text ends inside its label";
}

TEST_F(StationLocationHelp, CaptionsFitInTheReferenceFont) {
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // problems found.
    EXPECT_EQ(guitest::CaptionFitProblems(help), std::vector<std::string>{});
}

TEST_F(StationLocationHelp, OKAndTheCloseBoxReturnToTheScreenAsItWas) {
    // Keys go to the window handle and not to a button, so the window itself has to route them:
    // Enter to the focused button, Alt+O to the access key.
    const struct {
        const char* way;
        std::function<void()> act;
    } ways[] = {
        {"click OK", [&] { QTest::mouseClick(&Button("cmdOK"), Qt::LeftButton); }},
        {"Enter on the focused OK", [&] { QTest::keyClick(help.windowHandle(), Qt::Key_Return); }},
        {"Alt+O", [&] { QTest::keyClick(help.windowHandle(), Qt::Key_O, Qt::AltModifier); }},
        {"the close box", [&] { help.windowHandle()->close(); }},
    };
    auto& grid = Find<QLineEdit>(screen, "txtGrid");
    for (const auto& way : ways) {
        // Each round starts from the screen again, because the round before has closed the help.
        guitest::ShowActive(screen);
        grid.setText("fn31pr");
        QTest::mouseClick(&Find<CommandButton>(screen, "cmdCompLoc"), Qt::LeftButton);
        // Computing left the focus on its button. Moving it to the text box gives the screen a
        // focus of its own, which has to be back after the help closes.
        grid.setFocus();
        Find<QAction>(screen, "mnuHelp").trigger();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&help)) << way.way;
        // The help window is reused from round to round, so the focus is set explicitly; the Enter
        // case depends on it.
        Button("cmdOK").setFocus();

        way.act();
        // Waits instead of checking at once, because input sent through the window handle may be
        // handled later.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !help.isVisible(); })) << way.way;
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen)) << way.way;
        EXPECT_EQ(Focus(), &grid) << way.way;
        // The upper case letters come from the computation made before the help opened. Finding
        // them, and the latitude below, shows that the screen was not loaded afresh.
        EXPECT_EQ(grid.text(), "FN31PR") << way.way;
        EXPECT_EQ(Find<QLabel>(screen, "lblLatOutGPS").text(), " 41° 43.75'") << way.way;
        EXPECT_TRUE(guitest::AnyWindowVisible()) << way.way << ": the program runs on";
    }
}

TEST_F(StationLocationHelp, ASecondHelpBringsBackTheLoadedWindowWhereItWasLeft) {
    help.move(help.pos() + QPoint(30, -20));
    // Read back after the move, so the test compares with where the window really went and not
    // with where it was asked to go.
    const QPoint place = help.pos();
    Label("lblText").setText("left as it was"); // building the window again would undo this

    // Once while it is open behind the screen, once after OK hid it.
    guitest::ShowActive(screen);
    // The help is still visible here, behind the screen, so this call has to bring it to the
    // front. The later one has to show it again after OK hid it.
    Find<QAction>(screen, "mnuHelp").trigger();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&help));
    QTest::mouseClick(&Button("cmdOK"), Qt::LeftButton);
    Find<QAction>(screen, "mnuHelp").trigger();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&help));
    // Checked after both calls, so a change of place or a rebuilt text in either of them is
    // caught.
    EXPECT_EQ(help.pos(), place);
    EXPECT_EQ(Label("lblText").text(), "left as it was");
    EXPECT_TRUE(screen.isVisible());
}

TEST_F(StationLocationHelp, TheScreenStaysUsableWhileHelpIsOpen) {
    // Gives the screen the focus without closing the help. A modal help window would block the
    // typing and the click that follow.
    guitest::ShowActive(screen);
    EXPECT_TRUE(help.isVisible());
    auto& grid = Find<QLineEdit>(screen, "txtGrid");
    grid.setText("jj00");
    QTest::mouseClick(&Find<CommandButton>(screen, "cmdCompLoc"), Qt::LeftButton);
    EXPECT_EQ(Find<QLabel>(screen, "lblLongDirMAP").text(), "E");
}

// Prints through a PDF printer in a temporary folder and reads the page back.
class PrintingHelp : public StationLocationHelp {
protected:
    // What a PDF printer to `path` sets out on its page, and the pages printed.
    ui::ScopedPrinterChoice PdfPrinterAt(const QString& path) {
        // The factory runs later, when the window asks for a printer, so `path` is captured by
        // value. The caller must keep the returned object in a variable: the choice lasts only as
        // long as that object does.
        return ui::ScopedPrinterChoice([this, path] {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(path);
            // Taken once the format is PDF, so it is the layout that the page is printed with.
            // `printed` therefore has no useful value until a print has taken place.
            printed = printer->pageLayout();
            return printer;
        });
    }

    // Where a control of the inner area lands on a page picture whose window picture fills
    // `onPage`.
    QRect OnPage(const QWidget& control, const QRect& onPage) const {
        // One factor serves both directions, which is right only while the picture keeps the
        // window's proportions; ExpectTheHelpPage checks that before it relies on this.
        const double scale = static_cast<double>(onPage.width()) / help.Client().width();
        const QRectF rect = control.geometry();
        return QRectF(onPage.left() + rect.left() * scale, onPage.top() + rect.top() * scale,
                      rect.width() * scale, rect.height() * scale)
            .toRect();
    }

    // The page holds the window's inner area, the title, text and table drawn and the buttons
    // left out, at the top of `paintRect` (in pixels of the page picture), centred across it,
    // in the window's proportions.
    void ExpectTheHelpPage(const QImage& page, const QRect& paintRect) {
        // The window's pale blue background counts as ink, so the inked area is the outline of the
        // whole window picture and not just of its texts.
        const QRect inked = guitest::InkedArea(page);
        EXPECT_NEAR(inked.top(), paintRect.top(), 2);
        // Centred means that the free space on the left equals that on the right. The 2 pixels
        // allow for rounding.
        EXPECT_NEAR(inked.left() - paintRect.left(), paintRect.right() - inked.right(), 2);
        const QSize window = help.Client().size();
        EXPECT_NEAR(static_cast<double>(inked.height()) / inked.width(),
                    static_cast<double>(window.height()) / window.width(), 0.01);
        // With fixed proportions, just one side need fill the printable area: the width on a
        // relatively tall page, the height on a wide one.
        EXPECT_TRUE(inked.width() >= paintRect.width() - 3 ||
                    inked.height() >= paintRect.height() - 3)
            << "as large as the page allows";
        for (const char* button : {"cmdOK", "cmdPrint"}) {
            // Plain background where a button would be proves that it was hidden in the picture,
            // and not merely drawn without its caption.
            EXPECT_TRUE(guitest::AllNear(page, OnPage(Button(button), inked), kPaleBlue, 8))
                << button << " is on the page";
        }
        // The shares are low floors that tell drawn text from an empty box. They do not judge how
        // it looks.
        EXPECT_GT(guitest::DarkShare(page, OnPage(Label("lblTitle"), inked)), 0.05);
        EXPECT_GT(guitest::DarkShare(page, OnPage(Label("lblText"), inked)), 0.01);
        for (const char* column : kColumns) {
            EXPECT_GT(guitest::DarkShare(page, OnPage(Label(column), inked)), 0.03) << column;
        }
    }

    // Ends by clicking OK, which hides the help. Call it last, or show the help again before going
    // on.
    void ExpectButtonsBackAndUsable(QWidget* focused) {
        EXPECT_TRUE(Button("cmdOK").isVisible());
        EXPECT_TRUE(Button("cmdPrint").isVisible());
        EXPECT_EQ(Focus(), focused) << "the focus where it was";
        QTest::mouseClick(&Button("cmdOK"), Qt::LeftButton);
        EXPECT_FALSE(help.isVisible()) << "OK works";
    }

    // Removed with its files when the fixture is destroyed, so a test cannot find a PDF from an
    // earlier one.
    QTemporaryDir folder;
    QPageLayout printed;
};

constexpr int kDotsPerInch = 144; // two pixels a point

// A point is 1/72 inch, so at 144 dots per inch its measures double: an A4 page of 595 x 842
// points becomes 1190 x 1684 pixels.
QRect PaintRectPixels(const QPageLayout& layout) {
    const QRectF points = layout.paintRect(QPageLayout::Point);
    return QRectF(points.topLeft() * 2, points.size() * 2).toRect();
}

TEST_F(PrintingHelp, PrintsTheWindowWithoutItsButtonsOnOnePage) {
    const QString path = folder.filePath("printed.pdf");
    const auto printer = PdfPrinterAt(path);
    // Holds no answers, since a print that succeeds is not expected to ask or report anything.
    guitest::MessageBoxScript noMessage;
    QTest::mouseClick(&Button("cmdPrint"), Qt::LeftButton);

    const std::vector<QImage> pages = guitest::PdfPages(path, kDotsPerInch);
    ASSERT_EQ(pages.size(), 1u);
    // The picture covers the whole paper, margins included, so it is compared with fullRect and
    // not with paintRect.
    EXPECT_EQ(pages[0].size(),
              QRectF(QPointF(), printed.fullRect(QPageLayout::Point).size() * 2).toRect().size());
    ExpectTheHelpPage(pages[0], PaintRectPixels(printed));
    ExpectButtonsBackAndUsable(&Button("cmdPrint"));
}

// By its access key from OK, and by Enter on it: OK is not the default button, so Enter presses
// the button that has the focus.
TEST_F(PrintingHelp, PrintsByKeyboardAndGivesTheFocusBack) {
    const struct {
        const char* how;
        const char* focused;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {{"Alt+P", "cmdOK", Qt::Key_P, Qt::AltModifier},
                 {"Enter on Print Help", "cmdPrint", Qt::Key_Return, Qt::NoModifier}};
    for (const auto& c : cases) {
        // The checks at the end of the previous round closed the help.
        guitest::ShowActive(help);
        // A file of its own for each case, so the wait below cannot be satisfied by the PDF of the
        // other one.
        const QString path = folder.filePath(QString(c.how) + ".pdf");
        const auto printer = PdfPrinterAt(path);
        Button(c.focused).setFocus();
        QTest::keyClick(help.windowHandle(), c.key, c.modifiers);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path); })) << c.how;
        // Only the number of pages matters here, so a coarse 36 dots per inch will do.
        EXPECT_EQ(guitest::PdfPages(path, 36).size(), 1u) << c.how;
        ExpectButtonsBackAndUsable(&Button(c.focused));
    }
}

TEST_F(PrintingHelp, WithoutAPrinterItOffersToSaveThePageAsAPdfFile) {
    const ui::MessageBoxRequest offer{
        "No printer is set up on this computer.\n\nSave the page as a PDF file instead?", " Print",
        ui::MessageIcon::Question, ui::MessageButtons::YesNo};
    const QString chosen = folder.filePath("help.pdf");
    // The "No" case has a file ready as well. If the save dialog were opened by mistake, the page
    // would be written and the test would notice.
    const struct {
        const char* what;
        ui::MessageAnswer answer;
        std::optional<QString> file; // the save dialog's answer
        bool asked;                  // whether the save dialog was shown
    } cases[] = {
        {"No", ui::MessageAnswer::No, chosen, false},
        {"Yes, then Cancel", ui::MessageAnswer::Yes, std::nullopt, true},
        {"Yes, then a file", ui::MessageAnswer::Yes, chosen, true},
    };
    // A factory that returns null is how the absence of a printer is simulated. It stays in force
    // for all three rounds.
    const ui::ScopedPrinterChoice noPrinter([] { return nullptr; });
    for (const auto& c : cases) {
        // Clears what an earlier round may have saved, so that the existence check speaks for this
        // round alone.
        QFile::remove(chosen);
        std::vector<ui::SaveFileRequest> dialogs;
        // Records the request and answers at once, so no real dialog opens. An empty optional
        // stands for Cancel.
        const ui::ScopedSaveFileAnswerer dialog([&](const ui::SaveFileRequest& request) {
            dialogs.push_back(request);
            return c.file;
        });
        guitest::MessageBoxScript script({c.answer});
        QTest::mouseClick(&Button("cmdPrint"), Qt::LeftButton);

        EXPECT_EQ(script.Shown(), std::vector<ui::MessageBoxRequest>{offer}) << c.what;
        // Must stop on a mismatch, as the checks below read dialogs[0].
        ASSERT_EQ(dialogs.size(), c.asked ? 1u : 0u) << c.what;
        if (c.asked) {
            EXPECT_EQ(dialogs[0].title, "Save Station Location Help as PDF");
            // Only the file name is checked, because the suggested folder depends on the computer.
            EXPECT_TRUE(dialogs[0].suggestedPath.endsWith("/Station Location Help.pdf"));
            EXPECT_EQ(dialogs[0].filter, "PDF files (*.pdf)");
            EXPECT_EQ(dialogs[0].suffix, "pdf");
        }
        const bool saved = c.asked && c.file.has_value();
        EXPECT_EQ(QFile::exists(chosen), saved) << c.what << ": written only when chosen";
        EXPECT_TRUE(Button("cmdOK").isVisible()) << c.what;
        EXPECT_TRUE(Button("cmdPrint").isVisible()) << c.what;
        if (saved) {
            const std::vector<QImage> pages = guitest::PdfPages(chosen, kDotsPerInch);
            ASSERT_EQ(pages.size(), 1u);
            // A4 or Letter, with margins of 15 mm.
            const QSize a4(1190, 1684);
            const QSize letter(1224, 1584);
            EXPECT_TRUE(pages[0].size() == a4 || pages[0].size() == letter)
                << c.what << ": " << pages[0].width() << "x" << pages[0].height();
            // 15 mm at 144 dots per inch is 85.04, rounded to 85 pixels. On A4 this leaves a
            // printable area of 1020 x 1514.
            const int margin = qRound(15 / 25.4 * kDotsPerInch);
            ExpectTheHelpPage(pages[0], QRect(QPoint(margin, margin),
                                              pages[0].size() - QSize(2 * margin, 2 * margin)));
        }
    }
}

TEST_F(PrintingHelp, AFailedPrintIsReportedWithWhatWentWrong) {
    // The folder is not created, so opening the file for writing has to fail.
    const QString missing = folder.filePath("no such folder/help.pdf");
    {
        // The inner block ends this printer choice before the next part puts "no printer" in its
        // place.
        const auto printer = PdfPrinterAt(missing);
        guitest::MessageBoxScript script({ui::MessageAnswer::Ok});
        QTest::mouseClick(&Button("cmdPrint"), Qt::LeftButton);
        ASSERT_EQ(script.Shown().size(), 1u);
        EXPECT_EQ(script.Shown()[0],
                  (ui::MessageBoxRequest{"The printer \"" + missing.toStdString() +
                                             "\" did not take the page, so nothing was printed.",
                                         " Print Error", ui::MessageIcon::Critical,
                                         ui::MessageButtons::Ok}));
    }
    EXPECT_TRUE(Button("cmdOK").isVisible());
    EXPECT_TRUE(Button("cmdPrint").isVisible());

    // Saved instead, into a folder that is not there, or over a folder.
    const ui::ScopedPrinterChoice noPrinter([] { return nullptr; });
    // Two different causes of failure: a folder that does not exist, and a path that is itself a
    // folder.
    for (const QString& path : {missing, folder.path()}) {
        const ui::ScopedSaveFileAnswerer dialog([&](const ui::SaveFileRequest&) { return path; });
        // Answers in the order the boxes appear: Yes to the offer to save, then Ok to the error
        // report, which is therefore Shown()[1].
        guitest::MessageBoxScript script({ui::MessageAnswer::Yes, ui::MessageAnswer::Ok});
        QTest::mouseClick(&Button("cmdPrint"), Qt::LeftButton);
        ASSERT_EQ(script.Shown().size(), 2u) << path.toStdString();
        const ui::MessageBoxRequest& report = script.Shown()[1];
        const std::string start =
            "The PDF file \"" + path.toStdString() + "\" could not be saved: ";
        EXPECT_EQ(report.text.substr(0, start.size()), start);
        // The reason comes after the fixed start, and its wording may vary with the system. So it
        // is only required to be there, more than two characters long.
        EXPECT_GT(report.text.size(), start.size() + 2) << report.text << ": says why";
        EXPECT_EQ(report.title, " Print Error");
        EXPECT_EQ(report.icon, ui::MessageIcon::Critical);
        EXPECT_TRUE(Button("cmdPrint").isVisible());
    }
    // The failed attempts must not have created the missing folder and a file in it.
    EXPECT_FALSE(QFile::exists(missing));
}

} // namespace
} // namespace tessera
