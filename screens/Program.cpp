/*
 * Pairs each window name with the function that makes its form, and starts the program from that
 * table. The table is checked while compiling, so a missing or misplaced row stops the build and
 * does not surface later as a button that opens nothing. Main hands the table to the owner of the
 * windows and has it show the opening screen, which is made at that moment.
 */
#include "screens/Program.hpp"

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

namespace tessera {
namespace {

constexpr WindowMaker kProgramWindows[] = {
    {Window::frmGridOpen, MakeWindow<frmGridOpen>},
    {Window::frmGPSCoord, MakeWindow<frmGPSCoord>},
    {Window::frmMAPCoord, MakeWindow<frmMAPCoord>},
    {Window::frmBearing, MakeWindow<frmBearing>},
    {Window::frmStationLocation, MakeWindow<frmStationLocation>},
    {Window::frmStationLocHelp, MakeWindow<frmStationLocHelp>},
    {Window::frmGPSHelp, MakeWindow<frmGPSHelp>},
    {Window::frmMAPHelp, MakeWindow<frmMAPHelp>},
    {Window::frmBearingHelp, MakeWindow<frmBearingHelp>},
    {Window::frmProgramInfo, MakeWindow<frmProgramInfo>},
    {Window::frmAcknowledge, MakeWindow<frmAcknowledge>},
    {Window::frmAboutGrid, MakeWindow<frmAboutGrid>},
    {Window::frmAvailGrid, MakeWindow<frmAvailGrid>},
};
// Each window has its maker, and one only: they stand in the order of the window names.
consteval bool EveryWindowOnce() {
    if (std::size(kProgramWindows) != kWindowCount) {
        return false;
    }
    for (std::size_t i = 0; i < kWindowCount; ++i) {
        // Length and position together prove the table complete: with kWindowCount rows and row i
        // holding name i, no name can be absent or stand twice. Swapping two rows is enough to
        // fail here.
        if (kProgramWindows[i].window != static_cast<Window>(i)) {
            return false;
        }
    }
    return true;
}
static_assert(EveryWindowOnce());

} // namespace

std::span<const WindowMaker> ProgramWindows() {
    return kProgramWindows;
}

std::unique_ptr<Windows> Main() {
    auto windows = std::make_unique<Windows>(ProgramWindows());
    windows->Show(Window::frmGridOpen);
    return windows;
}

} // namespace tessera
