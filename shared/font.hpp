#pragma once

#include <QFont>

namespace tessera::ui {

// The screens' font, MS Sans Serif, at the given point size (8.25, 9.75, 12, 18...). Where it is
// not installed the nearest of Microsoft Sans Serif, Liberation Sans, Arial and Helvetica stands
// in; Liberation Sans is the font the screens are laid out and tested with.
QFont ScreenFont(double pointSize, bool bold, bool italic = false);

} // namespace tessera::ui
