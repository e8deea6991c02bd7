#pragma once

#include <QMargins>
#include <functional>

class QWidget;

namespace tessera::ui {

// Centres a window on the screen it is on: its outer rectangle (frame included) moves to half the
// difference between the screen's and the window's width and height, in whole twips (halves to
// the even one); its size does not change. Before the window system has framed the window the
// frame is estimated (WindowFrame); should the real one differ, the window is centred again with
// it as soon as it is known, unless it has been moved meanwhile.
void CenterForm(QWidget& window);

// The frame the window system draws round a window, title bar and borders, in pixels. Once it has
// framed the window, what it reports. Before, as on X11 until the window is first shown, the frame
// of the last window it framed in this run, or failing that an estimate: the style's title bar
// over borders of a pixel.
QMargins WindowFrame(const QWidget& window);

// Whether WindowFrame gives the window system's own figures rather than an estimate.
bool FrameKnown(const QWidget& window);

// Runs `reframed` once, straight after the window system has made the window's frame known, when
// that frame is not `assumed`. A later call for the same window and `purpose` replaces the
// earlier one.
void WhenFrameDiffers(QWidget& window, const char* purpose, const QMargins& assumed,
                      std::function<void()> reframed);

} // namespace tessera::ui
