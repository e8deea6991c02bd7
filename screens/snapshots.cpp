// Renders each of tessera's windows into <folder>/<scene>.png, so a person can look at the screens
// without a desktop: tessera_snapshots <folder>. The calculators show a worked example computed.
#include "screens/Scenes.hpp"
#include "shared/program_style.hpp"
#include "shared/snapshot.hpp"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    tessera::ui::UseProgramStyle();
    if (argc != 2) {
        std::fprintf(stderr, "usage: tessera_snapshots <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "tessera_snapshots: cannot make the folder %s\n", argv[1]);
        return 1;
    }

    const QTemporaryDir stations;
    int failures = 0;
    for (const tessera::Scene& scene : tessera::Scenes(stations.path())) {
        tessera::ui::Form& window = tessera::ShowScene(scene);
        QApplication::processEvents();
        const QString path = folder.filePath(QString(scene.name) + ".png");
        if (tessera::ui::SaveSnapshot(window, path)) {
            std::printf("%s\n", qPrintable(path));
        } else {
            std::fprintf(stderr, "tessera_snapshots: cannot write %s\n", qPrintable(path));
            ++failures;
        }
        window.Hide();
    }
    return failures == 0 ? 0 : 1;
}
