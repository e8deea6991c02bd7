#pragma once

#include <functional>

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
// first window and the program runs until it is ended; its status is returned.
int RunProgram(int argc, char* argv[], const ProgramIdentity& program,
               const std::function<void()>& start);

} // namespace tessera::ui
