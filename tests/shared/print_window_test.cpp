/*
 * Printing is checked by its result: a picture is drawn into a real PDF, the PDF is turned back
 * into pixels, and the inked rectangle is compared with one worked out from the page margins.
 * Pictures of a window are checked by comparing them with each other, and by looking at what the
 * call leaves behind in the controls' visibility and in the keyboard focus. The small form serves
 * only this second part and must be on screen first.
 */
#include "shared/controls.hpp"
#include "shared/form.hpp"
#include "shared/print_window.hpp"
#include "tests/shared/gui_test_support.hpp"
#include "tests/shared/pdf_pages.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tessera::ui {
namespace {

// A page picture goes on the page as large as the printable area allows, in its proportions,
// centred across the top: a wide picture fills the width, a tall one the height.
TEST(DrawPage, FitsThePictureToThePrintableAreaCentredAtTheTop) {
    const struct {
        const char* what;
        QSize picture;
    } cases[] = {{"wide", {600, 300}}, {"tall", {100, 900}}};
    QTemporaryDir folder;
    for (const auto& c : cases) {
        QImage picture(c.picture, QImage::Format_RGB32);
        // Solid black makes the inked area the whole picture, so its edges can be measured.
        picture.fill(Qt::black);
        const QString path = folder.filePath(QString(c.what) + ".pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        // Four different margins, so that a side ignored or swapped moves the result.
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(20, 30, 40, 50), QPageLayout::Millimeter));
        ASSERT_TRUE(DrawPage(printer, picture)) << c.what;

        // At 72 dots per inch one pixel is one point, so the two rectangles compare directly.
        const std::vector<QImage> pages = guitest::PdfPages(path, 72);
        ASSERT_EQ(pages.size(), 1u) << c.what;
        // In points: the page 595 x 842, the printable area from 56.7, 85.0 to 481.9, 700.2.
        const QRectF room(20 / 25.4 * 72, 30 / 25.4 * 72, 150 / 25.4 * 72, 217 / 25.4 * 72);
        // The room is 425.2 x 615.1 points. 600 x 300 becomes 425.2 x 212.6 and starts at the left
        // margin; 100 x 900 becomes 68.3 x 615.1 and starts 178.4 further in, at 235.1.
        const QSizeF size = QSizeF(c.picture).scaled(room.size(), Qt::KeepAspectRatio);
        const QRectF expected(room.left() + (room.width() - size.width()) / 2, room.top(),
                              size.width(), size.height());
        const QRect inked = guitest::InkedArea(pages[0]);
        EXPECT_NEAR(inked.left(), expected.left(), 1.5) << c.what;
        EXPECT_NEAR(inked.top(), expected.top(), 1.5) << c.what;
        // QRect's right and bottom name the last pixel inside, one short of the edge.
        EXPECT_NEAR(inked.right() + 1, expected.right(), 1.5) << c.what;
        EXPECT_NEAR(inked.bottom() + 1, expected.bottom(), 1.5) << c.what;
    }
}

// A window of a text box and two buttons, the second of them hidden.
class Sheet : public Form {
public:
    Sheet()
        : box(AddTextBox(
              Client(),
              {.name = "txtBox", .holds = "Box", .rect = {120, 120, 1200, 420}, .maxLength = 8})),
          shown(AddButton(Client(), {"cmdShown", "&Shown", {120, 1200, 1200, 495}})),
          hidden(AddButton(Client(), {"cmdHidden", "&Hidden", {1500, 1200, 1200, 495}})) {
        SetInnerSizeTwips(3000, 2000);
        // Hidden explicitly, so showing the form does not bring it up.
        hidden.hide();
    }

    QLineEdit& box;
    CommandButton& shown;
    CommandButton& hidden;

protected:
    void Form_Load() override {}
};

TEST(PageImage, LeavesOutControlsOnlyWhileTheWindowIsDrawn) {
    Sheet sheet;
    guitest::ShowActive(sheet);
    const QImage everything = PageImage(sheet.Client());
    // Qt takes the focus from a widget that is hidden, so the button must hold it beforehand for
    // its return to be tested.
    sheet.shown.setFocus();

    const QImage page = PageImage(sheet.Client(), {&sheet.shown, &sheet.hidden});
    EXPECT_EQ(page.deviceIndependentSize(), QSizeF(sheet.Client().size()));
    EXPECT_GT(page.devicePixelRatio(), 1) << "finer than the screen, for print";
    EXPECT_NE(page, everything) << "the button is left out";
    EXPECT_TRUE(sheet.shown.isVisible()) << "and back";
    EXPECT_FALSE(sheet.hidden.isVisible()) << "a control hidden before stays hidden";
    EXPECT_EQ(QApplication::focusWidget(), &sheet.shown) << "the focus back where it was";

    sheet.shown.hide();
    EXPECT_EQ(PageImage(sheet.Client()), page) << "the same as the window without the button";
}

} // namespace
} // namespace tessera::ui
