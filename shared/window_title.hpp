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

// Fits a window's title to its title bar where that centres the title and cuts it at both ends
// where it is too long, as Qt draws title bars itself on Wayland, so that the title reads whole;
// elsewhere (X11 window managers start the title at the left edge, as its blanks expect) leaves
// the title as it is.
void FitTitleToTitleBar(QWidget& window);

} // namespace tessera::ui
