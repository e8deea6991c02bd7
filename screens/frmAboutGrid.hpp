#pragma once

#include "shared/controls.hpp"
#include "shared/form.hpp"

class QLabel;

namespace tessera {

// About: what the program was written with, by whom, where to report errors and how its source
// code may be used, in a grey box with a lighter rule across it.
class frmAboutGrid : public ui::Form {
    Q_OBJECT

public:
    frmAboutGrid();

protected:
    void Form_Load() override;
    // The close box leaves the window as OK does.
    void FrameClosed() override;

private:
    void cmdOK_Click();

    QLabel& lblAboutNum;
    ui::LineControl& Line1;
    ui::CommandButton& cmdOK;
};

} // namespace tessera
