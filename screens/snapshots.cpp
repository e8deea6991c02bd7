// Renders each of tessera's windows into <folder>/<form>.png, so a person can look at the screens
// without a desktop: tessera_snapshots <folder>.
#include "screens/Module1.hpp"
#include "screens/frmAboutGrid.hpp"
#include "screens/frmAcknowledge.hpp"
#include "screens/frmAvailGrid.hpp"
#include "screens/frmBearing.hpp"
#include "screens/frmBearingHelp.hpp"
#include "screens/frmGPSCoord.hpp"
#include "screens/frmGPSHelp.hpp"
#include "screens/frmGridOpen.hpp"
#include "screens/frmMAPCoord.hpp"
#include "screens/frmMAPHelp.hpp"
#include "screens/frmProgramInfo.hpp"
#include "screens/frmStationLocHelp.hpp"
#include "screens/frmStationLocation.hpp"
#include "shared/message_box.hpp"
#include "shared/program_style.hpp"
#include "shared/snapshot.hpp"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <utility>

namespace {

template <class Control>
Control& Named(const QWidget& window, const char* name) {
    return *window.findChild<Control*>(name);
}

// The station location screen as it shows a located station, its longest texts included.
tessera::ui::Form& StationLocationWithResult() {
    tessera::frmStationLocation& screen = tessera::StationLocation();
    screen.Show();
    Named<QLineEdit>(screen, "txtGrid").setText("aa00aa");
    Named<QPushButton>(screen, "cmdCompLoc").click();
    return screen;
}

// The bearing screen with two stations typed in and their result shown.
tessera::ui::Form& BearingWithResult() {
    tessera::frmBearing& bearing = tessera::Bearing();
    bearing.Show();
    const std::pair<const char*, const char*> typed[] = {{"txtLocalLat", "33.5"},
                                                         {"txtLocalLong", "112.0"},
                                                         {"txtDistantLat", "51.5"},
                                                         {"txtDistantLong", "0.1"}};
    for (const auto& [box, text] : typed) {
        Named<QLineEdit>(bearing, box).setText(text);
    }
    Named<QPushButton>(bearing, "cmdComputeBearing").click();
    return bearing;
}

// The bearing screen with the local list open on a few stations, read from a station file in
// `folder`, one of them with accented letters.
tessera::ui::Form& BearingWithList(const QTemporaryDir& folder) {
    QFile file(QDir(folder.path()).filePath("local.txt"));
    if (file.open(QIODevice::WriteOnly)) {
        file.write("Club station on the hill        112.0740 W   33.4480 N\r\n"
                   "Field day site                       8.5 E     47.25 N\r\n"
                   "Z\xC3\xBCrich S\xC3\xA9"
                   "chelon                      8.5 E      47.4 N\r\n"
                   "Greenwich club                       0.1 W      51.5 N\r\n"
                   "Hill top portable                 1.2345 W   52.0001 N\r\n");
        file.close();
    }
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    tessera::frmBearing& bearing = tessera::Bearing();
    bearing.Show();
    // A missing file would ask for an OK; there is no one to give it.
    const tessera::ui::ScopedMessageBoxAnswerer ok(
        [](const tessera::ui::MessageBoxRequest&) { return tessera::ui::MessageAnswer::Ok; });
    Named<QPushButton>(bearing, "cmdLocalData").click();
    QDir::setCurrent(previous);
    return bearing;
}

} // namespace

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

    QTemporaryDir stations;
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
        {"frmBearing", BearingWithResult},
        {"frmBearing-list",
         [&stations]() -> tessera::ui::Form& { return BearingWithList(stations); }},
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
