#pragma once

#include "screens/TextScreen.hpp"

namespace tessera {

// The MAP coordinate screen's help: what its boxes take and where their limits lie.
class frmMAPHelp : public TextScreen {
    Q_OBJECT

public:
    explicit frmMAPHelp(Navigation& windows);
};

} // namespace tessera
