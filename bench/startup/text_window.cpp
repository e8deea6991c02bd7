// The floor of a Qt 6 Widgets program that shows text: one window with one line in it, so that
// the start-up also loads the system's fonts, as every window with a caption in it must.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel window("Grid Locator");
    window.show();
    return QApplication::exec();
}
