#include "screens/Module1.hpp"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    tessera::Main();
    return QApplication::exec();
}
