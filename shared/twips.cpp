/*
 * Converts between twips and pixels and places controls by twips. PlaceTwips stores the rectangle
 * as a property of the control beside setting its pixel geometry; TwipsGeometry returns the stored
 * one only while it still converts to the pixels the control has now.
 */
#include "shared/twips.hpp"

#include "shared/layout.hpp"

#include <QRect>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace tessera::ui {
namespace {

constexpr const char* kTwipsProperty = "tesseraTwips";

QRect ToPixels(const TwipsRect& rect, double dpi) {
    return {TwipsToPixels(rect.left, dpi), TwipsToPixels(rect.top, dpi),
            TwipsToPixels(rect.width, dpi), TwipsToPixels(rect.height, dpi)};
}

int WholeTwips(int pixels, double dpi) {
    return RoundHalfEven(PixelsToTwips(pixels, dpi));
}

} // namespace

int TwipsToPixels(double twips, double dotsPerInch) {
    return RoundHalfEven(twips * dotsPerInch / kTwipsPerInch);
}

double PixelsToTwips(int pixels, double dotsPerInch) {
    return pixels * kTwipsPerInch / dotsPerInch;
}

double LogicalDpi(const QWidget& widget) {
    return widget.screen()->logicalDotsPerInch();
}

void PlaceTwips(QWidget& control, const TwipsRect& rect) {
    control.setProperty(kTwipsProperty, QRect(rect.left, rect.top, rect.width, rect.height));
    control.setGeometry(ToPixels(rect, LogicalDpi(control)));
}

void SetLeftTwips(QWidget& control, int left) {
    // Read through TwipsGeometry, so that the other three values keep their exact twips where
    // those still hold.
    TwipsRect rect = TwipsGeometry(control);
    rect.left = left;
    PlaceTwips(control, rect);
}

TwipsRect TwipsGeometry(const QWidget& control) {
    const double dpi = LogicalDpi(control);
    const QRect pixels = control.geometry();
    const QVariant placed = control.property(kTwipsProperty);
    if (placed.isValid()) {
        const QRect twips = placed.toRect();
        const TwipsRect rect{twips.x(), twips.y(), twips.width(), twips.height()};
        // At 96 DPI a left of 100 twips lands on pixel 7, which alone would read back as 105; the
        // stored value gives 100 again.
        if (ToPixels(rect, dpi) == pixels) {
            return rect;
        }
    }
    return {WholeTwips(pixels.x(), dpi), WholeTwips(pixels.y(), dpi),
            WholeTwips(pixels.width(), dpi), WholeTwips(pixels.height(), dpi)};
}

} // namespace tessera::ui
