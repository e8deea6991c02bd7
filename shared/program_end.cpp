#include "shared/program_end.hpp"

#include <QApplication>
#include <QWidget>

namespace tessera::ui {

void EndProgram() {
    // Hidden rather than closed: a window's close leads back here (see Form::closeEvent).
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    QCoreApplication::exit(0);
}

} // namespace tessera::ui
