#pragma once

#include "screens/Screen.hpp"
#include "shared/controls.hpp"

class QLabel;

namespace tessera {

// The help window of the station location screen: what the calculator accepts, a reference
// table of the squares at the corners and centre lines of the grid, and a button that prints the
// window.
class frmStationLocHelp : public Screen {
    Q_OBJECT

public:
    explicit frmStationLocHelp(Navigation& windows);

protected:
    void Form_Load() override;

private:
    void cmdPrint_Click();

    QLabel& lblTitle;
    QLabel& lblText;
    QLabel& lblLongitude;
    QLabel& lblLongDir;
    QLabel& lblLatitude;
    QLabel& lblLatDir;
    QLabel& lblGridSquare;
    ui::CommandButton& cmdOK;
    ui::CommandButton& cmdPrint;
};

} // namespace tessera
