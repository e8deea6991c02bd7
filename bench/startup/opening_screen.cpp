// tessera with its opening screen alone: the same start and the same opening screen, but none of
// the other windows is part of the program. startup_bench compares it with tessera, which has all
// thirteen, to show that the start does not grow with the windows a program has: they are built
// on their first showing, and their code is not run before.

#include "screens/Module1.hpp"
#include "screens/frmGridOpen.hpp"
#include "shared/command_line.hpp"

#include <QString>
#include <QWidget>
#include <cstdlib>

namespace tessera {
namespace {

// The windows the opening screen leads to are not in this program; its buttons are not pressed.
template <class F>
[[noreturn]] F& Absent() {
    std::abort();
}

} // namespace

void Main() {
    GridOpen().Show();
}

void SetWindowTitle(QWidget& form, std::int16_t blanks) {
    form.setWindowTitle(QString(" Tessera - Version 1.0") + QString(blanks, QChar(' ')) +
                        QString("KESTROW, 2003"));
}

frmGridOpen& GridOpen() {
    static auto* const form = new frmGridOpen;
    return *form;
}

frmGPSCoord& GPSCoord() {
    return Absent<frmGPSCoord>();
}

frmMAPCoord& MAPCoord() {
    return Absent<frmMAPCoord>();
}

frmBearing& Bearing() {
    return Absent<frmBearing>();
}

frmStationLocation& StationLocation() {
    return Absent<frmStationLocation>();
}

frmAcknowledge& Acknowledge() {
    return Absent<frmAcknowledge>();
}

frmProgramInfo& ProgramInfo() {
    return Absent<frmProgramInfo>();
}

frmAvailGrid& AvailGrid() {
    return Absent<frmAvailGrid>();
}

frmAboutGrid& AboutGrid() {
    return Absent<frmAboutGrid>();
}

} // namespace tessera

int main(int argc, char* argv[]) {
    return tessera::ui::RunProgram(
        argc, argv,
        {.name = "tessera", .desktopId = "org.kestrow.tessera", .summary = "The opening screen."},
        tessera::Main);
}
