#include "screens/Navigation.hpp"

#include <algorithm>

namespace tessera {
namespace {

using enum Window;
using enum Move;

// Where each button and item leads. Switching screens hides the screen and shows the chosen one;
// help and information windows open over the screen that called them, and their OK hides them
// again, bringing back the screen the table names.
constexpr Way kNavigation[] = {
    // The opening screen: its row of buttons, then its "&Information" menu.
    {frmGridOpen, "cmdGPS", SwitchTo, frmGPSCoord},
    {frmGridOpen, "cmdMAP", SwitchTo, frmMAPCoord},
    {frmGridOpen, "cmdBearing", SwitchTo, frmBearing},
    {frmGridOpen, "cmdLocation", SwitchTo, frmStationLocation},
    {frmGridOpen, "cmdProgramExit", EndProgram},
    {frmGridOpen, "mnuAcknowledge", OpenOver, frmAcknowledge},
    {frmGridOpen, "mnuProgInfo", OpenOver, frmProgramInfo},
    {frmGridOpen, "mnuOtherProgs", SwitchTo, frmAvailGrid},
    {frmGridOpen, "mnuAbout", OpenOver, frmAboutGrid},
    {frmGridOpen, "mnuExit", EndProgram},

    // The calculators: the items of "&Screen" in menu order, its "&Exit", "&Help" on the menu
    // bar, and the "&Exit Program" button.
    {frmGPSCoord, "mnuMap", SwitchTo, frmMAPCoord},
    {frmGPSCoord, "mnuBearing", SwitchTo, frmBearing},
    {frmGPSCoord, "mnuStation", SwitchTo, frmStationLocation},
    {frmGPSCoord, "mnuOpenScreen", SwitchTo, frmGridOpen},
    {frmGPSCoord, "mnuExit", EndProgram},
    {frmGPSCoord, "mnuHelp", OpenOver, frmGPSHelp},
    {frmGPSCoord, "cmdProgramExit", EndProgram},

    {frmMAPCoord, "mnuGPS", SwitchTo, frmGPSCoord},
    {frmMAPCoord, "mnuBearing", SwitchTo, frmBearing},
    {frmMAPCoord, "mnuStation", SwitchTo, frmStationLocation},
    {frmMAPCoord, "mnuOpenScreen", SwitchTo, frmGridOpen},
    {frmMAPCoord, "mnuExit", EndProgram},
    {frmMAPCoord, "mnuHelp", OpenOver, frmMAPHelp},
    {frmMAPCoord, "cmdProgramExit", EndProgram},

    {frmBearing, "mnuOpenScreen", SwitchTo, frmGridOpen},
    {frmBearing, "mnuGPSCoord", SwitchTo, frmGPSCoord},
    {frmBearing, "mnuMAPCoord", SwitchTo, frmMAPCoord},
    {frmBearing, "mnuStation", SwitchTo, frmStationLocation},
    {frmBearing, "mnuExit", EndProgram},
    {frmBearing, "mnuHelp", OpenOver, frmBearingHelp},
    {frmBearing, "cmdProgramExit", EndProgram},

    {frmStationLocation, "mnuOpenScreen", SwitchTo, frmGridOpen},
    {frmStationLocation, "mnuGPSCoord", SwitchTo, frmGPSCoord},
    {frmStationLocation, "mnuMAPCoord", SwitchTo, frmMAPCoord},
    {frmStationLocation, "mnuBearing", SwitchTo, frmBearing},
    {frmStationLocation, "mnuExit", EndProgram},
    {frmStationLocation, "mnuHelp", OpenOver, frmStationLocHelp},
    {frmStationLocation, "cmdProgramExit", EndProgram},

    // The help windows: OK goes back to the calculator.
    {frmGPSHelp, "cmdOK", SwitchTo, frmGPSCoord},
    {frmMAPHelp, "cmdOK", SwitchTo, frmMAPCoord},
    {frmBearingHelp, "cmdOK", SwitchTo, frmBearing},
    {frmStationLocHelp, "cmdOK", SwitchTo, frmStationLocation},

    // The information windows. Program Information and Acknowledgements open over the opening
    // screen and leave it as it is; About opens over it too, and its OK brings the opening screen
    // to the front again; Other Programs Available stands in for it until its OK brings it back.
    {frmProgramInfo, "cmdOK", Close},
    {frmAcknowledge, "cmdOK", Close},
    {frmAboutGrid, "cmdOK", SwitchTo, frmGridOpen},
    {frmAvailGrid, "cmdOK", SwitchTo, frmGridOpen},
    {frmAvailGrid, "cmdProgramExit", EndProgram},
};

// A move that shows a window names it, and one that shows none names none; no control has two
// rows.
consteval bool WellFormed() {
    for (const Way& way : kNavigation) {
        if (way.to.has_value() != (way.move == SwitchTo || way.move == OpenOver)) {
            return false;
        }
        if (std::count_if(std::begin(kNavigation), std::end(kNavigation), [&way](const Way& other) {
                return other.from == way.from && other.control == way.control;
            }) != 1) {
            return false;
        }
    }
    return true;
}
static_assert(WellFormed());

} // namespace

std::span<const Way> NavigationTable() {
    return kNavigation;
}

const Way* FindWay(Window from, std::string_view control) {
    const auto* way =
        std::find_if(std::begin(kNavigation), std::end(kNavigation),
                     [&](const Way& row) { return row.from == from && row.control == control; });
    return way == std::end(kNavigation) ? nullptr : way;
}

} // namespace tessera
