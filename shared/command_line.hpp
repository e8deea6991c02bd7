#pragma once

#include <functional>
#include <memory>

namespace tessera::ui {

// Who a program is, on its command line and to the desktop.
struct ProgramIdentity {
    const char* name;      // the command, also the application's name: "tessera"
    const char* desktopId; // its menu entry's and icon's name: "org.kestrow.tessera"
    const char* summary;   // what --help says the program does
};

// A desktop program's main. --help and --version are answered on standard output with status 0,
// before any display is needed, so that they work in any terminal. Otherwise the application is
// created, which takes Qt's own options (-platform, -style, ...); an option still unknown then, or
// an argument, is reported on standard error with status 1. Else `start` shows the program's
// first window and returns what owns the program's windows, and the program runs until it is
// ended; its status is returned. The windows' owner goes when the program ends, before the
// application does.
int RunProgram(int argc, char* argv[], const ProgramIdentity& program,
               const std::function<std::shared_ptr<void>()>& start);

} // namespace tessera::ui
