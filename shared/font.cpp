#include "shared/font.hpp"

#include <QFontDatabase>
#include <QStringList>

namespace tessera::ui {
namespace {

// The names the screens' font goes by, in the order of preference: those that are installed, or
// all of them where none is. Qt takes the first installed family of a list all the same, but for
// each name before it that it does not know it first asks the system for a whole list of stand-in
// fonts, a costly search at the program's start whose result goes unused.
const QStringList& Families() {
    static const QStringList families = [] {
        const QStringList wanted = {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans",
                                    "Arial", "Helvetica"};
        const QStringList installed = QFontDatabase::families();
        QStringList found;
        for (const QString& family : wanted) {
            if (installed.contains(family, Qt::CaseInsensitive)) {
                found << family;
            }
        }
        return found.isEmpty() ? wanted : found;
    }();
    return families;
}

} // namespace

QFont ScreenFont(double pointSize, bool bold, bool italic) {
    QFont font;
    font.setFamilies(Families());
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace tessera::ui
