#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace tessera {

// tessera's windows, by the names of their forms.
enum class Window {
    frmGridOpen,
    frmGPSCoord,
    frmMAPCoord,
    frmBearing,
    frmStationLocation,
    frmStationLocHelp,
    frmGPSHelp,
    frmMAPHelp,
    frmBearingHelp,
    frmProgramInfo,
    frmAcknowledge,
    frmAboutGrid,
    frmAvailGrid,
};
inline constexpr std::size_t kWindowCount = 13;

// What a button or menu item that leads away does with the window it is on.
enum class Move {
    SwitchTo,   // hides it and shows the other window, which comes back as it was left
    OpenOver,   // shows the other window over it; it stays as it is, visible and usable
    Close,      // hides it; the window it was opened over, if still shown, has the front again
    EndProgram, // ends the program: every window goes at once, visible or hidden
};

// A row of the navigation table: the control named `control` on the window `from` does `move`,
// with the window `to` for the moves that show one.
struct Way {
    Window from;
    std::string_view control;
    Move move;
    std::optional<Window> to = {};
};

// The navigation table, whole: each button and menu item of every window that leads to another
// window or ends the program, window by window (Navigation.cpp).
std::span<const Way> NavigationTable();

// The row of a window's control; none for a control that leads nowhere.
const Way* FindWay(Window from, std::string_view control);

// All a window knows of the others: it can have one shown by its name. The windows' owner makes
// each on its first showing.
class Navigation {
public:
    // Shows the window modelessly in front, with the focus; already shown, it only comes to the
    // front.
    virtual void Show(Window window) = 0;

protected:
    ~Navigation() = default;
};

} // namespace tessera
