#pragma once

#include "huescope/controls.hpp"
#include "shared/controls.hpp"
#include "shared/form.hpp"

#include <array>
#include <cstdint>

class QLabel;

namespace tessera::huescope {

// The colour tester's one window: three bars mix red, green and blue, a fourth picks an entry of
// the 16-colour palette; swatches show both colours, labels the intensities, the palette index
// and the colour number of the mix in hexadecimal and decimal notation.
class frmColor : public ui::Form {
    Q_OBJECT

public:
    frmColor();

protected:
    void Form_Load() override;

private:
    void vsbRGBColor_Change(std::int16_t Index);
    void vsbQBColor_Change();
    void cmdExitBtn_Click();

    QLabel& lblRGBPix;
    PictureBox& picRGBColor;
    QLabel& lblRedValue;
    QLabel& lblGreenValue;
    QLabel& lblBlueValue;
    QLabel& lblRGBScroll;
    std::array<VScrollBar*, 3> vsbRGBColor; // red, green, blue
    QLabel& lblQBPix;
    PictureBox& picQBColor;
    QLabel& lblQBColor;
    ui::CommandButton& cmdExitBtn;
    VScrollBar& vsbQBColor;
    QLabel& lblColorValues;
    QLabel& lblRGBHex;
    QLabel& lblRGBLong;
};

} // namespace tessera::huescope
