#pragma once

#include "shared/controls.hpp"
#include "shared/form.hpp"

class QLabel;

namespace tessera {

// Other Programs Available: an invitation to propose programs, the maker's programs in two grey
// boxes framed as one, and how to reach the maker in a yellow box. The opening screen hides
// itself while this window is open, so every way out but Exit Program brings it back.
class frmAvailGrid : public ui::Form {
    Q_OBJECT

public:
    frmAvailGrid();

protected:
    void Form_Load() override;
    // The close box leaves the window as OK does.
    void FrameClosed() override;

private:
    void cmdOK_Click();
    void cmdProgramExit_Click();

    QLabel& lblFormTitle;
    QLabel& lblProgsAvail1;
    QLabel& lblProgsAvail2;
    QLabel& lblAuthorInfo;
    ui::LineControl& linTop;
    ui::LineControl& linLeft;
    ui::LineControl& linRight;
    ui::LineControl& linBottom;
    ui::LineControl& linSeparator;
    ui::CommandButton& cmdOK;
    ui::CommandButton& cmdProgramExit;
};

} // namespace tessera
