#pragma once

class QString;
class QWidget;

namespace tessera::ui {

// Renders a window (its menu bar and inner area) into a PNG file, so a person can look at a
// screen without a desktop. False when the file cannot be written.
bool SaveSnapshot(QWidget& window, const QString& path);

} // namespace tessera::ui
