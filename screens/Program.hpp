#pragma once

#include "screens/Windows.hpp"

#include <memory>
#include <span>

namespace tessera {

// How each of tessera's thirteen windows is made, for their owner.
std::span<const WindowMaker> ProgramWindows();

// The program's start: makes the owner of the windows, shows the opening screen and returns the
// owner, which the program keeps until it ends; the event loop then runs until a screen ends the
// program. No other window is made before its first showing.
std::unique_ptr<Windows> Main();

} // namespace tessera
