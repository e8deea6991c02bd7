#pragma once

namespace tessera::ui {

// Ends the program at once: every window goes away, visible or hidden, and the event loop is
// left. The event procedure that calls it returns straight after; nothing else runs.
void EndProgram();

// What a button that calls EndProgram tells screen readers it does.
inline constexpr const char* kEndsTheProgram = "Ends the program";

} // namespace tessera::ui
