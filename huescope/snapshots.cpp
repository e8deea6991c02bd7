// Renders the colour tester's window, as it opens, into <folder>/frmColor.png, so a person can
// look at it without a desktop: huescope_snapshots <folder>.
#include "huescope/frmColor.hpp"
#include "shared/program_style.hpp"
#include "shared/snapshot.hpp"

#include <QApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    tessera::ui::UseProgramStyle();
    if (argc != 2) {
        std::fprintf(stderr, "usage: huescope_snapshots <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString path = folder.filePath("frmColor.png");
    tessera::huescope::frmColor form;
    form.Show();
    QApplication::processEvents();
    if (!folder.mkpath(".") || !tessera::ui::SaveSnapshot(form, path)) {
        std::fprintf(stderr, "huescope_snapshots: cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("%s\n", qPrintable(path));
    return 0;
}
