#pragma once

#include "screens/Program.hpp"
#include "screens/Windows.hpp"
#include "shared/form.hpp"

namespace tessera::guitest {

// The owner of the windows the tests drive, one for the whole test program as tessera has one:
// each window made on its first use and kept to the end. A window that a test makes for itself
// reaches the others through it.
inline Windows& TheWindows() {
    // Never destroyed: the application goes first, and a window must not be torn down after it.
    static auto* const windows = new Windows(ProgramWindows());
    return *windows;
}

// One of its windows.
inline ui::Form& TheWindow(Window window) {
    return *TheWindows().Form(window);
}

} // namespace tessera::guitest
