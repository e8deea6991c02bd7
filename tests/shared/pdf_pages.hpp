#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

namespace tessera::guitest {

// The pages of a PDF file as pictures at `dotsPerInch`, read back with poppler's pdftoppm; none
// when the file is not a PDF file that can be read.
std::vector<QImage> PdfPages(const QString& path, int dotsPerInch);

// The smallest rectangle holding every pixel of a picture that is not white: where a printed
// page carries something.
QRect InkedArea(const QImage& page);

// Whether every pixel of the rectangle is near the colour (within `tolerance` on each of red,
// green and blue), and how much of the rectangle is dark (grey below 100): text, in a picture.
bool AllNear(const QImage& picture, const QRect& rect, const QColor& color, int tolerance);
double DarkShare(const QImage& picture, const QRect& rect);

} // namespace tessera::guitest
