#pragma once

#include "screens/TextScreen.hpp"

namespace tessera {

// The bearing screen's help: the GPS format its boxes take and how to turn map coordinates into it.
class frmBearingHelp : public TextScreen {
    Q_OBJECT

public:
    explicit frmBearingHelp(Navigation& windows);
};

} // namespace tessera
