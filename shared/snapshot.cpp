#include "shared/snapshot.hpp"

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace tessera::ui {

bool SaveSnapshot(QWidget& window, const QString& path) {
    return window.grab().save(path, "PNG");
}

} // namespace tessera::ui
