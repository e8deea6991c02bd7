// Renders each of tessera's windows into <folder>/<form>.png, so a person can look at the screens
// without a desktop: tessera_snapshots <folder>.
#include "screens/Module1.hpp"
#include "screens/frmAboutGrid.hpp"
#include "screens/frmAcknowledge.hpp"
#include "screens/frmAvailGrid.hpp"
#include "screens/frmBearingHelp.hpp"
#include "screens/frmGPSCoord.hpp"
#include "screens/frmGPSHelp.hpp"
#include "screens/frmGridOpen.hpp"
#include "screens/frmMAPCoord.hpp"
#include "screens/frmMAPHelp.hpp"
#include "screens/frmProgramInfo.hpp"
#include "screens/frmStationLocHelp.hpp"
#include "screens/frmStationLocation.hpp"
#include "shared/snapshot.hpp"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <functional>
#include <utility>

namespace {

// The station location screen as it shows a located station, its longest texts included.
tessera::ui::Form& StationLocationWithResult() {
    tessera::frmStationLocation& screen = tessera::StationLocation();
    screen.Show();
    screen.findChild<QLineEdit*>("txtGrid")->setText("aa00aa");
    screen.findChild<QPushButton*>("cmdCompLoc")->click();
    return screen;
}

} // namespace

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
        {"frmGPSHelp", []() -> tessera::ui::Form& { return tessera::GPSHelp(); }},
        {"frmMAPHelp", []() -> tessera::ui::Form& { return tessera::MAPHelp(); }},
        {"frmBearingHelp", []() -> tessera::ui::Form& { return tessera::BearingHelp(); }},
        {"frmProgramInfo", []() -> tessera::ui::Form& { return tessera::ProgramInfo(); }},
        {"frmAcknowledge", []() -> tessera::ui::Form& { return tessera::Acknowledge(); }},
        {"frmAboutGrid", []() -> tessera::ui::Form& { return tessera::AboutGrid(); }},
        {"frmAvailGrid", []() -> tessera::ui::Form& { return tessera::AvailGrid(); }},
        {"frmStationLocation", []() -> tessera::ui::Form& { return StationLocationWithResult(); }},
        {"frmStationLocHelp", []() -> tessera::ui::Form& { return tessera::StationLocHelp(); }},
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
