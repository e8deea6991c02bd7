// Renders the colour tester's window, as it opens, into <folder>/frmColor.png, so a person can
// look at it without a desktop: huescope_snapshots <folder>.
#include "huescope/frmColor.hpp"
#include "shared/snapshot.hpp"

#include <QString>

int main(int argc, char* argv[]) {
    return tessera::ui::SnapshotMain(argc, argv, "huescope_snapshots",
                                     [](const tessera::ui::SnapshotWriter& write) {
                                         tessera::huescope::frmColor form;
                                         form.Show();
                                         write(form, "frmColor");
                                     });
}
