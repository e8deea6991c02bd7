#pragma once

#include "screens/TextScreen.hpp"

#include <array>

namespace tessera {

// Program Information: what the program is for and its four functions, each shown with a copy of
// the opening screen's button that starts it. The copies are pictures of those buttons and do
// nothing; OK alone takes the focus.
class frmProgramInfo : public TextScreen {
    Q_OBJECT

public:
    explicit frmProgramInfo(Navigation& windows);

protected:
    void Form_Load() override;

private:
    std::array<ui::CommandButton*, 4> dummies_{};
};

} // namespace tessera
