#include "shared/window_title.hpp"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>

namespace tessera::ui {
namespace {

constexpr qsizetype kFewestBlanks = 3;

// Qt's own title bar on Wayland, a frame of 3 pixels round the window: the title is drawn in the
// application's font at 14 pixels and cut short of the three buttons at the right end, which
// with their margins take 77 pixels. It is centred by its width in the application's own size,
// though, so that where that is smaller the title stands right of the middle: its right end at
// the middle plus its width at 14 pixels, less half its width in the application's size.
constexpr int kTitlePixels = 14;
constexpr int kFramePixels = 3;
constexpr int kButtonsPixels = 77;

// Whether the window's title bar centres the title, as Qt's own title bar on Wayland does.
bool TitleBarCentresTitles() {
    return QGuiApplication::platformName().startsWith("wayland");
}

} // namespace

QString TitleThatFits(const QString& title, int room,
                      const std::function<int(const QString&)>& width) {
    qsizetype runStart = 0;
    qsizetype runLength = 0;
    for (qsizetype at = 0; at < title.size();) {
        qsizetype end = at;
        while (end < title.size() && title[end] == ' ') {
            ++end;
        }
        if (end - at > runLength) {
            runStart = at;
            runLength = end - at;
        }
        at = std::max(end, at + 1);
    }
    QString fitted = title;
    while (runLength > kFewestBlanks && width(fitted) > room) {
        fitted.remove(runStart, 1);
        --runLength;
    }
    return fitted;
}

void FitTitleToTitleBar(QWidget& window) {
    if (!TitleBarCentresTitles()) {
        return;
    }
    QFont drawn = QGuiApplication::font();
    drawn.setPixelSize(kTitlePixels);
    const QFontMetrics drawnMetrics(drawn);
    const QFontMetrics centredMetrics(QGuiApplication::font());
    // Twice the reach right of the middle, which must stay within the frame less the buttons.
    const auto reach = [&](const QString& text) {
        const int drawnWidth = drawnMetrics.horizontalAdvance(text);
        return std::max(drawnWidth, 2 * drawnWidth - centredMetrics.horizontalAdvance(text));
    };
    const QString fitted = TitleThatFits(
        window.windowTitle(), window.width() + 2 * kFramePixels - 2 * kButtonsPixels, reach);
    if (fitted != window.windowTitle()) {
        window.setWindowTitle(fitted);
    }
}

} // namespace tessera::ui
