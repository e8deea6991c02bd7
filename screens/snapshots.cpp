// Renders each of tessera's windows into <folder>/<form>.png, so a person can look at the screens
// without a desktop: tessera_snapshots <folder>.
#include "screens/Module1.hpp"
#include "screens/frmBearing.hpp"
#include "screens/frmGPSCoord.hpp"
#include "screens/frmGridOpen.hpp"
#include "screens/frmMAPCoord.hpp"
#include "shared/snapshot.hpp"

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <functional>
#include <utility>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tessera_snapshots <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "tessera_snapshots: cannot make the folder %s\n", argv[1]);
        return 1;
    }

    const std::pair<const char*, std::function<tessera::ui::Form&()>> forms[] = {
        {"frmGridOpen", []() -> tessera::ui::Form& { return tessera::GridOpen(); }},
        {"frmGPSCoord", []() -> tessera::ui::Form& { return tessera::GPSCoord(); }},
        {"frmMAPCoord", []() -> tessera::ui::Form& { return tessera::MAPCoord(); }},
        {"frmBearing", []() -> tessera::ui::Form& { return tessera::Bearing(); }},
    };
    int failures = 0;
    for (const auto& [name, form] : forms) {
        tessera::ui::Form& window = form();
        window.Show();
        QApplication::processEvents();
        const QString path = folder.filePath(QString(name) + ".png");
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
