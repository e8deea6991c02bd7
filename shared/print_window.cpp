/*
 * Draws a widget as a sharp picture and puts it on one page, on a printer or, where there is none,
 * in a PDF file. PrintPage takes a printer from the function held by Choice, or the default one,
 * and hands it to PrintOn; a null printer leads to OfferPdf and on to SavePdf. Both ways draw with
 * DrawPage. PrintOn and SavePdf return the text of what failed, or an empty optional, and their
 * callers show that text.
 */
#include "shared/print_window.hpp"

#include "shared/message_box.hpp"
#include "shared/save_file_dialog.hpp"

#include <QDir>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWidget>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tessera::ui {
namespace {

// Some 250 to 400 dots an inch once the window is scaled to the width of a page.
constexpr qreal kPrintPixelRatio = 4;
constexpr double kPdfMarginMillimetres = 15;
constexpr const char* kFailureTitle = " Print Error";

// One function for the whole process, handed out by reference so that ScopedPrinterChoice can swap
// it. While it is empty, PrintPage falls back to DefaultPrinter.
PrinterChoice& Choice() {
    static PrinterChoice choice;
    return choice;
}

std::unique_ptr<QPrinter> DefaultPrinter() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        return nullptr;
    }
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

std::string Quoted(const QString& text) {
    // Appended rather than joined with +: GCC 12 misreads "..." + std::string at -O3 as an
    // overlapping copy and warns.
    return std::string("\"").append(text.toStdString()).append("\"");
}

void ReportFailure(QWidget& owner, const std::string& text) {
    ShowMessageBox(owner, {.text = text,
                           .title = kFailureTitle,
                           .icon = MessageIcon::Critical,
                           .buttons = MessageButtons::Ok});
}

// What went wrong on the printer, or nothing when the page went out.
std::optional<std::string> PrintOn(QPrinter& printer, const QImage& page,
                                   const QString& documentName) {
    printer.setDocName(documentName);
    // A printer that prints into a file can have no printer name; the messages then name its
    // output file.
    const QString name =
        printer.printerName().isEmpty() ? printer.outputFileName() : printer.printerName();
    if (!DrawPage(printer, page)) {
        return "The printer " + Quoted(name) + " did not take the page, so nothing was printed.";
    }
    // Asked after DrawPage has ended the painter, since a page can be drawn in full and still
    // leave the printer in its error state.
    if (printer.printerState() == QPrinter::Error) {
        return "The printer " + Quoted(name) + " reported an error while printing the page.";
    }
    return std::nullopt;
}

// Paper as a printer of this country has it: Letter where the user measures in inches, A4
// elsewhere.
QPageLayout PdfLayout() {
    // Only the US system counts as inches: a British locale, which Qt reports as ImperialUKSystem,
    // gets A4.
    const bool inches = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    const QPageSize paper(inches ? QPageSize::Letter : QPageSize::A4);
    const double margin = kPdfMarginMillimetres;
    return {paper, QPageLayout::Portrait, QMarginsF(margin, margin, margin, margin),
            QPageLayout::Millimeter};
}

// What went wrong writing the file, or nothing when it was saved. The file is written aside and
// put in place whole, so a failure leaves any earlier file of that name as it was.
std::optional<std::string> SavePdf(const QString& path, const QImage& page,
                                   const QString& documentName) {
    QSaveFile file(path);
    const std::string failed =
        "The PDF file " + Quoted(QDir::toNativeSeparators(path)) + " could not be saved: ";
    if (!file.open(QIODevice::WriteOnly)) {
        return failed + file.errorString().toStdString() + ".";
    }
    // The writer lives in a block of its own, so that it is gone before the file under it is
    // committed or cancelled.
    bool drawn = false;
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(PdfLayout());
        writer.setTitle(documentName);
        writer.setCreator("Tessera");
        drawn = DrawPage(writer, page);
    }
    if (!drawn) {
        file.cancelWriting();
        return failed + "the page could not be drawn.";
    }
    // An error while the page was being written also surfaces here: commit then fails and drops
    // the temporary file.
    if (!file.commit()) {
        return failed + file.errorString().toStdString() + ".";
    }
    return std::nullopt;
}

void OfferPdf(QWidget& owner, const QImage& page, const QString& documentName) {
    const MessageAnswer answer =
        ShowMessageBox(owner, {.text = "No printer is set up on this computer.\n\n"
                                       "Save the page as a PDF file instead?",
                               .title = " Print",
                               .icon = MessageIcon::Question,
                               .buttons = MessageButtons::YesNo});
    if (answer != MessageAnswer::Yes) {
        return;
    }
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty path needs its own test, because QDir takes it for the current folder, which
    // exists.
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    const std::optional<QString> path =
        AskSaveFileName(owner, {.title = "Save " + documentName + " as PDF",
                                .suggestedPath = QDir(folder).filePath(documentName + ".pdf"),
                                .filter = "PDF files (*.pdf)",
                                .suffix = "pdf"});
    if (!path) {
        return;
    }
    if (const auto failure = SavePdf(*path, page, documentName)) {
        ReportFailure(owner, *failure);
    }
}

} // namespace

QImage PageImage(QWidget& area, std::initializer_list<QWidget*> leftOut) {
    // Noted before anything is hidden, because hiding the control with the focus passes the focus
    // to another.
    QWidget* const focus = area.window()->focusWidget();
    std::vector<std::pair<QWidget*, bool>> shown;
    for (QWidget* control : leftOut) {
        shown.emplace_back(control, control->isVisible());
        control->hide();
    }
    // An area of 400 by 300 becomes 1600 by 1200 pixels. The ratio set on the image lets render
    // keep to the widget's own units; without it the widget would fill just the top left corner.
    QImage image(area.size() * kPrintPixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(kPrintPixelRatio);
    area.render(&image);
    for (const auto& [control, visible] : shown) {
        control->setVisible(visible);
    }
    if (focus != nullptr && focus->isVisible() && area.window()->focusWidget() != focus) {
        focus->setFocus(Qt::OtherFocusReason);
    }
    return image;
}

bool DrawPage(QPagedPaintDevice& device, const QImage& page) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    const QSizeF room(device.width(), device.height());
    // A picture of 600 by 1200 in a room of 3000 by 4000 becomes 2000 by 4000 and starts 500 from
    // the left; one of 800 by 600 becomes 3000 by 2250 and starts at 0.
    const QSizeF size = page.deviceIndependentSize().scaled(room, Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF((room.width() - size.width()) / 2, 0), size), page);
    // Ended by hand and not left to the destructor, which would lose the answer whether the device
    // finished the page.
    return painter.end();
}

void PrintPage(QWidget& owner, const QImage& page, const QString& documentName) {
    const std::unique_ptr<QPrinter> printer = Choice() ? Choice()() : DefaultPrinter();
    if (printer == nullptr) {
        OfferPdf(owner, page, documentName);
    } else if (const auto failure = PrintOn(*printer, page, documentName)) {
        ReportFailure(owner, *failure);
    }
}

ScopedPrinterChoice::ScopedPrinterChoice(PrinterChoice choice)
    : ScopedHook(Choice(), std::move(choice)) {}

} // namespace tessera::ui
