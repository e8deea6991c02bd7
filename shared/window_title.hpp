#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace tessera::ui {

// The title as a title bar `room` pixels wide shows it whole, where `width` tells how wide a
// text is drawn there: its longest run of blanks shortened, to no fewer than three, until the
// title fits. A title that fits, or that has no run of more than three blanks, comes back as it
// is.
QString TitleThatFits(const QString& title, int room,
                      const std::function<int(const QString&)>& width);

// Whether the window's title bar centres the title and cuts it at both ends where it is too long,
// as Qt draws title bars itself on Wayland, so that a title spread out with blanks for a title
// bar that starts it at its left edge (as X11 window managers do) loses both its ends.
bool TitleBarCentresTitles();

// Fits a window's title to its title bar where that centres titles (above), so that the title
// reads whole; elsewhere leaves the title as it is.
void FitTitleToTitleBar(QWidget& window);

} // namespace tessera::ui
