#pragma once

#include <functional>

class QString;
class QWidget;

namespace tessera::ui {

// Renders a window (its menu bar and inner area) into a PNG file, so a person can look at a
// screen without a desktop. False when the file cannot be written.
bool SaveSnapshot(QWidget& window, const QString& path);

// Hands a shown window to the snapshot program, which writes it as <folder>/<name>.png.
using SnapshotWriter = std::function<void(QWidget& window, const QString& name)>;

// The main of a program that renders windows into PNG files, `program <folder>`, on Qt's
// offscreen platform unless QT_QPA_PLATFORM names another. `render` shows each window and hands
// it to the writer. The status is 0 when every file was written, 1 when one was not, 2 on wrong
// usage.
int SnapshotMain(int argc, char* argv[], const char* program,
                 const std::function<void(const SnapshotWriter& write)>& render);

} // namespace tessera::ui
