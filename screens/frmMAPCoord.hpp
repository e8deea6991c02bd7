#pragma once

#include "screens/CoordinateScreen.hpp"

class QLineEdit;

namespace tessera {

// The MAP coordinate screen: a station's position typed as whole degrees, minutes and seconds,
// as read off a map, and its grid locator.
class frmMAPCoord : public CoordinateScreen {
    Q_OBJECT

public:
    explicit frmMAPCoord(Navigation& windows);

protected:
    EntryCheckResult CheckEntries() const override;
    LocatorChoice ChooseLocator(const Passed& entry) const override;

private:
    void mnuGPS_Click();

    QLineEdit& txtLongDeg;
    QLineEdit& txtLongMin;
    QLineEdit& txtLongSec;
    QLineEdit& txtLatDeg;
    QLineEdit& txtLatMin;
    QLineEdit& txtLatSec;
};

} // namespace tessera
