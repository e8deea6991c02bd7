#pragma once

#include "screens/Screen.hpp"
#include "shared/controls.hpp"

class QLabel;

namespace tessera {

// About: what the program was written with, by whom, where to report errors and how its source
// code may be used, in a grey box with a lighter rule across it.
class frmAboutGrid : public Screen {
    Q_OBJECT

public:
    explicit frmAboutGrid(Navigation& windows);

protected:
    void Form_Load() override;

private:
    QLabel& lblAboutNum;
    ui::LineControl& Line1;
    ui::CommandButton& cmdOK;
};

} // namespace tessera
