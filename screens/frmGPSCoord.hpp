#pragma once

#include "screens/CoordinateScreen.hpp"

class QLineEdit;

namespace tessera {

// The GPS coordinate screen: a station's position typed as degrees and decimal minutes, as GPS
// receivers show it, and its grid locator.
class frmGPSCoord : public CoordinateScreen {
    Q_OBJECT

public:
    explicit frmGPSCoord(Navigation& windows);

protected:
    EntryCheckResult CheckEntries() const override;
    LocatorChoice ChooseLocator(const Passed& entry) const override;

private:
    void mnuMap_Click();

    QLineEdit& txtLongDeg;
    QLineEdit& txtLongMin;
    QLineEdit& txtLatDeg;
    QLineEdit& txtLatMin;
};

} // namespace tessera
