#include "shared/font.hpp"

#include <QStringList>

namespace tessera::ui {

QFont ScreenFont(double pointSize, bool bold, bool italic) {
    QFont font;
    font.setFamilies(
        {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial", "Helvetica"});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace tessera::ui
