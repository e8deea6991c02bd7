#pragma once

#include "screens/Screen.hpp"
#include "shared/controls.hpp"

class QLabel;

namespace tessera {

// Other Programs Available: an invitation to propose programs, the maker's programs in two grey
// boxes framed as one, and how to reach the maker in a yellow box. The opening screen hides
// itself while this window is open, so every way out but Exit Program brings it back.
class frmAvailGrid : public Screen {
    Q_OBJECT

public:
    explicit frmAvailGrid(Navigation& windows);

protected:
    void Form_Load() override;

private:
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
