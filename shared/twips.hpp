#pragma once

class QWidget;

namespace tessera::ui {

// Sizes and positions of windows and controls are given in twips, 1/1440 inch. On the screen they
// become device-independent pixels at the screen's logical resolution: 15 twips a pixel at 96 DPI.
inline constexpr double kTwipsPerInch = 1440.0;

int TwipsToPixels(double twips, double dotsPerInch);
double PixelsToTwips(int pixels, double dotsPerInch);

// The logical resolution of the screen a widget is shown on, the one figure every conversion
// between twips and pixels uses.
double LogicalDpi(const QWidget& widget);

// A control's rectangle in twips, relative to its container (the window's inner area, or the
// frame holding it).
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

// Places a control by twips. Its twips are remembered, so that reading them back gives what was
// set and not the pixel grid's approximation of it.
void PlaceTwips(QWidget& control, const TwipsRect& rect);
void SetLeftTwips(QWidget& control, int left);

// The control's rectangle in twips: as placed while the control stays where it was put, else
// its pixel rectangle in whole twips.
TwipsRect TwipsGeometry(const QWidget& control);

} // namespace tessera::ui
