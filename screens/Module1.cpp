/*
 * Builds a window title around a variable gap; zero blanks puts the two fixed texts directly
 * together.
 */
#include "screens/Module1.hpp"

#include <QString>
#include <QWidget>

namespace tessera {

void SetWindowTitle(QWidget& form, std::int16_t blanks) {
    form.setWindowTitle(QString(" Tessera - Version 1.0") + QString(blanks, QChar(' ')) +
                        QString("KESTROW, 2003"));
}

} // namespace tessera
