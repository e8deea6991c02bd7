// tessera with its opening screen alone: the same start (command line, style, window icon) and
// the same opening screen, but none of the other windows is part of the program. startup_bench
// compares it with tessera, which has all thirteen, to show what the other windows cost the
// start: they are built on their first showing, so their code does not run before.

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

// The title as every window has it.
void SetWindowTitle(QWidget& form, std::int16_t blanks) {
    form.setWindowTitle(QString(" Tessera - Version 1.0") + QString(blanks, QChar(' ')) +
                        QString("KESTROW, 2003"));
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
        [] {
            // As tessera's start shows it, and kept as its windows are.
            static auto* const opening = new tessera::frmGridOpen;
            opening->Show();
        });
}
