/*
 * Turns a PDF into images with the external program pdftoppm and measures what is on them: where
 * there is ink, whether an area has one colour, and how much of it is dark. The measuring
 * functions take any image, and their rectangles must lie inside it.
 */
#include "tests/shared/pdf_pages.hpp"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>

namespace tessera::guitest {

// An empty result means that the program is missing, failed or took longer than 30 seconds. The
// folder is deleted on return, so the images are loaded into memory before that.
std::vector<QImage> PdfPages(const QString& path, int dotsPerInch) {
    QTemporaryDir folder;
    QProcess pdftoppm;
    pdftoppm.start("pdftoppm",
                   {"-r", QString::number(dotsPerInch), "-png", path, folder.filePath("page")});
    if (!pdftoppm.waitForFinished(30000) || pdftoppm.exitStatus() != QProcess::NormalExit ||
        pdftoppm.exitCode() != 0) {
        return {};
    }
    std::vector<QImage> pages;
    // pdftoppm numbers the pages page-1.png, or page-01.png and so on for more than nine.
    for (const QString& name :
         QDir(folder.path()).entryList({"page-*.png"}, QDir::Files, QDir::Name)) {
        // One common format lets pixels be compared alike, whatever depth the PNG file had.
        pages.push_back(QImage(folder.filePath(name)).convertToFormat(QImage::Format_RGB32));
    }
    return pages;
}

QRect InkedArea(const QImage& page) {
    QRect inked;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            // The mask drops the top byte, which holds no colour; anything but pure white is ink.
            if ((page.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu) {
                // Uniting with an empty rectangle gives the other one, so the first inked pixel
                // starts the area. A blank page returns it empty.
                inked |= QRect(x, y, 1, 1);
            }
        }
    }
    return inked;
}

// The tolerance applies to each colour channel by itself, and a difference equal to it still
// passes. An empty rectangle gives true.
bool AllNear(const QImage& picture, const QRect& rect, const QColor& color, int tolerance) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor here = picture.pixelColor(x, y);
            if (std::abs(here.red() - color.red()) > tolerance ||
                std::abs(here.green() - color.green()) > tolerance ||
                std::abs(here.blue() - color.blue()) > tolerance) {
                return false;
            }
        }
    }
    return true;
}

double DarkShare(const QImage& picture, const QRect& rect) {
    int dark = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            // qGray runs from 0 for black to 255 for white, so a pixel of 99 counts as dark and
            // one of 100 does not.
            dark += qGray(picture.pixel(x, y)) < 100 ? 1 : 0;
        }
    }
    // An empty rectangle has no pixels to divide by and gives 0.
    return rect.isEmpty() ? 0 : static_cast<double>(dark) / (rect.width() * rect.height());
}

} // namespace tessera::guitest
