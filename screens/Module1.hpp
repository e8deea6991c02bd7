#pragma once

#include <cstdint>

class QWidget;

namespace tessera {

class frmGridOpen;
class frmGPSCoord;
class frmMAPCoord;
class frmGPSHelp;
class frmMAPHelp;
class frmBearingHelp;
class frmProgramInfo;
class frmAcknowledge;
class frmAboutGrid;
class frmAvailGrid;
class frmStationLocation;
class frmStationLocHelp;
class frmBearing;

// The program's start: shows the opening screen and returns; the event loop then runs until a
// screen ends the program.
void Main();

// The title of every window: " Tessera - Version 1.0", `blanks` blanks, "KESTROW, 2003".
void SetWindowTitle(QWidget& form, std::int16_t blanks);

// The one instance of each form, created on first use and kept until the program ends.
frmGridOpen& GridOpen();
frmGPSCoord& GPSCoord();
frmMAPCoord& MAPCoord();
frmGPSHelp& GPSHelp();
frmMAPHelp& MAPHelp();
frmBearingHelp& BearingHelp();
frmProgramInfo& ProgramInfo();
frmAcknowledge& Acknowledge();
frmAboutGrid& AboutGrid();
frmAvailGrid& AvailGrid();
frmStationLocation& StationLocation();
frmStationLocHelp& StationLocHelp();
frmBearing& Bearing();

} // namespace tessera
