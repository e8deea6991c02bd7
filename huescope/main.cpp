#include "huescope/frmColor.hpp"

#include <QApplication>

// The program has no start procedure of its own: it shows its one window, whose Exit button (or
// close box) ends it.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    tessera::huescope::frmColor form;
    form.Show();
    return QApplication::exec();
}
