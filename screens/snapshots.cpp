// Renders each of tessera's windows into <folder>/<scene>.png, so a person can look at the screens
// without a desktop: tessera_snapshots <folder>. The calculators show a worked example computed.
#include "screens/Program.hpp"
#include "screens/Scenes.hpp"
#include "shared/snapshot.hpp"

#include <QString>
#include <QTemporaryDir>

int main(int argc, char* argv[]) {
    return tessera::ui::SnapshotMain(
        argc, argv, "tessera_snapshots", [](const tessera::ui::SnapshotWriter& write) {
            const QTemporaryDir stations;
            tessera::Windows windows(tessera::ProgramWindows());
            for (const tessera::Scene& scene : tessera::Scenes(windows, stations.path())) {
                tessera::ui::Form& window = tessera::ShowScene(scene);
                write(window, scene.name);
                window.Hide();
            }
        });
}
