#pragma once

#include "shared/scoped_hook.hpp"

#include <QImage>
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace tessera::ui {

// The picture of a window's inner area as the screen draws it, at four times the screen's pixels
// so that the print is sharp. The controls left out (the buttons that print the window, say) are
// hidden only while it is drawn and come back at once, the focus where it was.
QImage PageImage(QWidget& area, std::initializer_list<QWidget*> leftOut = {});

// Draws a page picture on one page of `device`: as large as the printable area allows, in its
// proportions, centred across the top of the area. False when the device takes no page.
bool DrawPage(QPagedPaintDevice& device, const QImage& page);

// Prints a page picture on the default printer. Where no printer is set up it says so and offers
// to save the page as a PDF file instead; nothing is written unless a file is chosen. A print or
// a file that fails is reported with what went wrong. The messages and the save dialog go
// through their seams; `documentName` names the print job and the file offered.
void PrintPage(QWidget& owner, const QImage& page, const QString& documentName);

// The printer PrintPage prints on: by default the default printer, or none when no printer is
// set up. The tests print into PDF printers with it, or pretend there is no printer.
using PrinterChoice = std::function<std::unique_ptr<QPrinter>()>;

class ScopedPrinterChoice : public ScopedHook<PrinterChoice> {
public:
    explicit ScopedPrinterChoice(PrinterChoice choice);
};

} // namespace tessera::ui
