// The floor of a Qt 6 Widgets program that shows text: one window with one line in it, in the
// font of the programs' windows, so that the start-up also loads the system's fonts and the one
// face the windows' captions are drawn in, as every window with a caption in it must.

#include "shared/font.hpp"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel window("Grid Locator & Bearing Calculator");
    window.setFont(tessera::ui::ScreenFont(8.25, true));
    window.show();
    return QApplication::exec();
}
