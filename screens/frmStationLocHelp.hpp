#pragma once

#include "shared/controls.hpp"
#include "shared/form.hpp"

class QLabel;

namespace tessera {

// The help window of the station location screen: what the calculator accepts, a reference
// table of the squares at the corners and centre lines of the grid, and a button that prints the
// window.
class frmStationLocHelp : public ui::Form {
    Q_OBJECT

public:
    frmStationLocHelp();

protected:
    void Form_Load() override;
    void FrameClosed() override;

private:
    void cmdOK_Click();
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
