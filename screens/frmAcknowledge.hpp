#pragma once

#include "screens/TextScreen.hpp"

namespace tessera {

// Acknowledgements: credits for the published work the calculations rest on.
class frmAcknowledge : public TextScreen {
    Q_OBJECT

public:
    explicit frmAcknowledge(Navigation& windows);
};

} // namespace tessera
