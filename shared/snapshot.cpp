/*
 * Sets up an application for rendering windows, makes the folder and gives the caller's function a
 * writer that grabs each window into a PNG file there. A file that fails is counted and the run
 * goes on.
 */
#include "shared/snapshot.hpp"

#include "shared/program_style.hpp"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <cstdio>

namespace tessera::ui {

bool SaveSnapshot(QWidget& window, const QString& path) {
    return window.grab().save(path, "PNG");
}

int SnapshotMain(int argc, char* argv[], const char* program,
                 const std::function<void(const SnapshotWriter& write)>& render) {
    // Set before the QApplication is made, which reads it as it picks its platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    UseProgramStyle();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", program);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "%s: cannot make the folder %s\n", program, argv[1]);
        return 1;
    }
    int failures = 0;
    render([&](QWidget& window, const QString& name) {
        // Lets pending layout and paint events run, so that the grab shows the window settled.
        QApplication::processEvents();
        const QString path = folder.filePath(name + ".png");
        if (SaveSnapshot(window, path)) {
            std::printf("%s\n", qPrintable(path));
        } else {
            std::fprintf(stderr, "%s: cannot write %s\n", program, qPrintable(path));
            ++failures;
        }
    });
    return failures == 0 ? 0 : 1;
}

} // namespace tessera::ui
