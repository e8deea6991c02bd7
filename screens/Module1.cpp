#include "screens/Module1.hpp"

#include "screens/frmAboutGrid.hpp"
#include "screens/frmAcknowledge.hpp"
#include "screens/frmAvailGrid.hpp"
#include "screens/frmBearing.hpp"
#include "screens/frmBearingHelp.hpp"
#include "screens/frmGPSCoord.hpp"
#include "screens/frmGPSHelp.hpp"
#include "screens/frmGridOpen.hpp"
#include "screens/frmMAPCoord.hpp"
#include "screens/frmMAPHelp.hpp"
#include "screens/frmProgramInfo.hpp"
#include "screens/frmStationLocHelp.hpp"
#include "screens/frmStationLocation.hpp"

#include <QString>
#include <QWidget>

namespace tessera {
namespace {

// Windows live until the program ends and are never destroyed, not even after the event loop:
// a window outliving the application object must not be torn down by it.
template <class F>
F& OneInstance() {
    static F* const form = new F;
    return *form;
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
    return OneInstance<frmGridOpen>();
}

frmGPSCoord& GPSCoord() {
    return OneInstance<frmGPSCoord>();
}

frmMAPCoord& MAPCoord() {
    return OneInstance<frmMAPCoord>();
}

frmGPSHelp& GPSHelp() {
    return OneInstance<frmGPSHelp>();
}

frmMAPHelp& MAPHelp() {
    return OneInstance<frmMAPHelp>();
}

frmBearingHelp& BearingHelp() {
    return OneInstance<frmBearingHelp>();
}

frmProgramInfo& ProgramInfo() {
    return OneInstance<frmProgramInfo>();
}

frmAcknowledge& Acknowledge() {
    return OneInstance<frmAcknowledge>();
}

frmAboutGrid& AboutGrid() {
    return OneInstance<frmAboutGrid>();
}

frmAvailGrid& AvailGrid() {
    return OneInstance<frmAvailGrid>();
}

frmStationLocation& StationLocation() {
    return OneInstance<frmStationLocation>();
}

frmStationLocHelp& StationLocHelp() {
    return OneInstance<frmStationLocHelp>();
}

frmBearing& Bearing() {
    return OneInstance<frmBearing>();
}

} // namespace tessera
