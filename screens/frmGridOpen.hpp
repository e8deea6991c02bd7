#pragma once

#include "screens/Screen.hpp"
#include "shared/controls.hpp"

class QLabel;

namespace tessera {

// The opening screen: the program's title and a row of buttons leading to the calculator screens,
// with the information windows in its menu.
class frmGridOpen : public Screen {
    Q_OBJECT

public:
    explicit frmGridOpen(Navigation& windows);

protected:
    void Form_Load() override;

private:
    void cmdGPS_Click();
    void cmdMAP_Click();
    void cmdLocation_Click();
    void cmdBearing_Click();
    void mnuAcknowledge_Click();
    void mnuProgInfo_Click();
    void mnuOtherProgs_Click();
    void mnuAbout_Click();
    void mnuExit_Click();

    QLabel& lblTitle;
    ui::CommandButton& cmdGPS;
    ui::CommandButton& cmdMAP;
    ui::CommandButton& cmdBearing;
    ui::CommandButton& cmdLocation;
    ui::CommandButton& cmdProgramExit;
};

} // namespace tessera
