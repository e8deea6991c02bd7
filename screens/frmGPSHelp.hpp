#pragma once

#include "screens/TextScreen.hpp"

namespace tessera {

// The GPS coordinate screen's help: what its boxes take and where their limits lie.
class frmGPSHelp : public TextScreen {
    Q_OBJECT

public:
    explicit frmGPSHelp(Navigation& windows);
};

} // namespace tessera
