#pragma once

#include <cstdint>

class QWidget;

namespace tessera {

// The title of every window: " Tessera - Version 1.0", `blanks` blanks, "KESTROW, 2003".
void SetWindowTitle(QWidget& form, std::int16_t blanks);

} // namespace tessera
