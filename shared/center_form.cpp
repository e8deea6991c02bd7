#include "shared/center_form.hpp"

#include "shared/layout.hpp"
#include "shared/twips.hpp"

#include <QRect>
#include <QScreen>
#include <QWidget>

namespace tessera::ui {

void CenterForm(QWidget& window) {
    const double dpi = LogicalDpi(window);
    const QRect screen = window.screen()->geometry();
    const QRect outer = window.frameGeometry();
    // Whole numbers of 32 bits: on a very wide screen (some 5000 pixels at 96 DPI) half the
    // difference passes 32767 twips, the largest 16-bit whole number.
    const int left =
        RoundHalfEven((PixelsToTwips(screen.width(), dpi) - PixelsToTwips(outer.width(), dpi)) / 2);
    const int top = RoundHalfEven(
        (PixelsToTwips(screen.height(), dpi) - PixelsToTwips(outer.height(), dpi)) / 2);
    window.move(screen.x() + TwipsToPixels(left, dpi), screen.y() + TwipsToPixels(top, dpi));
}

} // namespace tessera::ui
