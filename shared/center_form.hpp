#pragma once

class QWidget;

namespace tessera::ui {

// Centres a window on the screen it is on: its outer rectangle (frame included) moves to half the
// difference between the screen's and the window's width and height, in whole twips (halves to
// the even one); its size does not change.
void CenterForm(QWidget& window);

} // namespace tessera::ui
