/*
 * Shows two colours in one window: one mixed from red, green and blue bars, the other picked from
 * a fixed palette by a fourth bar. The constructor builds and places the controls, then ties the
 * bars' valueChanged signals to two handlers. No colour is stored beside the controls: the
 * handlers read the bars' positions and rewrite the swatches and labels from them. Form_Load runs
 * both handlers once, since the bars take their starting values before they are connected. A
 * dragged thumb changes nothing until it is let go.
 */
#include "huescope/frmColor.hpp"

#include "huescope/palette.hpp"
#include "locator/number_text.hpp"
#include "shared/caption.hpp"
#include "shared/center_form.hpp"
#include "shared/font.hpp"
#include "shared/program_end.hpp"

#include <QLabel>
#include <string>
#include <string_view>

namespace tessera::huescope {
namespace {

// The three colour bars stand side by side, 480 twips apart.
VScrollBar& AddColorBar(QWidget& parent, const char* name, std::string_view holds, int left) {
    // The range is that of one byte, which the packing into a colour number and the two-digit
    // HexByte both rely on.
    return AddVScrollBar(parent, {.name = name,
                                  .holds = holds,
                                  .rect = {left, 360, 375, 2780},
                                  .min = 0,
                                  .max = 255,
                                  .smallChange = 1,
                                  .largeChange = 10});
}

// A bordered label, its text centred, that shows a value.
QLabel& AddValueLabel(QWidget& parent, const char* name, std::string_view shows,
                      const ui::TwipsRect& rect) {
    // The caption stays empty until a change handler first writes the value.
    return ui::AddLabel(parent, {.name = name,
                                 .caption = "",
                                 .rect = rect,
                                 .align = ui::Align::Center,
                                 .border = true,
                                 .shows = shows});
}

// An intensity or colour byte as two upper-case hexadecimal digits: 0 gives 00, 10 gives 0A.
std::string HexByte(int value) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    // The high four bits pick the first digit and the low four the second: 200 is 12 and 8, giving
    // C8. The masks keep both indexes inside the table, so a value past 255 would lose its upper
    // bits. The braces make a string of two characters; parentheses would mean a count and a
    // character.
    return {digits[(value >> 4) & 0xF], digits[value & 0xF]};
}

} // namespace

frmColor::frmColor()
    : lblRGBPix(ui::AddLabel(Client(), {.name = "lblRGBPix",
                                        .caption = "RGB()",
                                        .rect = {120, 0, 1095, 260},
                                        .align = ui::Align::Center})),
      picRGBColor(AddPictureBox(Client(), {"picRGBColor",
                                           "Mixed colour",
                                           {120, 360, 1095, 1100},
                                           "Mixed by the red, green and blue bars"})),
      lblRedValue(AddValueLabel(Client(), "lblRedValue", "Red intensity", {120, 1560, 1095, 260})),
      lblGreenValue(
          AddValueLabel(Client(), "lblGreenValue", "Green intensity", {120, 2040, 1095, 260})),
      lblBlueValue(
          AddValueLabel(Client(), "lblBlueValue", "Blue intensity", {120, 2520, 1095, 260})),
      lblRGBScroll(ui::AddLabel(
          Client(),
          {.name = "lblRGBScroll", .caption = "  R      G      B", .rect = {1440, 0, 1335, 260}})),
      vsbRGBColor{&AddColorBar(Client(), "vsbRGBColor(0)", "Red intensity", 1440),
                  &AddColorBar(Client(), "vsbRGBColor(1)", "Green intensity", 1920),
                  &AddColorBar(Client(), "vsbRGBColor(2)", "Blue intensity", 2400)},
      lblQBPix(ui::AddLabel(Client(), {.name = "lblQBPix",
                                       .caption = "QBColor()",
                                       .rect = {3000, 0, 1695, 260},
                                       .align = ui::Align::Center})),
      picQBColor(AddPictureBox(Client(), {"picQBColor",
                                          "Palette colour",
                                          {3000, 360, 1095, 1100},
                                          "Picked from the 16 fixed colours by the palette bar"})),
      lblQBColor(AddValueLabel(Client(), "lblQBColor", "Palette index", {3000, 1560, 1095, 260})),
      cmdExitBtn(ui::AddButton(Client(), {"cmdExitBtn",
                                          "&Exit",
                                          {3000, 2760, 1095, 380},
                                          [this] { cmdExitBtn_Click(); },
                                          ui::kEndsTheProgram})),
      vsbQBColor(AddVScrollBar(Client(), {.name = "vsbQBColor",
                                          .holds = "Palette index",
                                          .rect = {4320, 360, 375, 2780},
                                          .min = 0,
                                          .max = 15,
                                          .smallChange = 1,
                                          .largeChange = 1})),
      lblColorValues(ui::AddLabel(Client(), {.name = "lblColorValues",
                                             .caption = "Color Values",
                                             .rect = {120, 3300, 1100, 195},
                                             .align = ui::Align::Center})),
      lblRGBHex(AddValueLabel(Client(), "lblRGBHex", "Colour number in hexadecimal notation",
                              {1565, 3300, 1275, 260})),
      lblRGBLong(AddValueLabel(Client(), "lblRGBLong", "Colour number in decimal notation",
                               {3260, 3300, 1245, 260})) {
    setWindowTitle("Huescope");
    SetInnerSizeTwips(4830, 3645);
    SetFormFont(ui::ScreenFont(8.25, true));
    SetDefaultButton(cmdExitBtn);
    // Set explicitly because Qt would otherwise follow the order of creation, which puts the
    // colour bars before the palette swatch and the Exit button.
    SetTabOrder({&picRGBColor, &picQBColor, &cmdExitBtn, vsbRGBColor[0], vsbRGBColor[1],
                 vsbRGBColor[2], &vsbQBColor});

    // The index is captured by value because the loop variable is gone by the time a bar moves.
    for (std::int16_t index = 0; index < 3; ++index) {
        connect(vsbRGBColor[index], &QScrollBar::valueChanged, this,
                [this, index] { vsbRGBColor_Change(index); });
    }
    connect(&vsbQBColor, &QScrollBar::valueChanged, this, [this] { vsbQBColor_Change(); });
}

void frmColor::Form_Load() {
    ui::CenterForm(*this);
    // One call is enough for the three colour bars, as the handler reads them all whichever index
    // it gets.
    vsbRGBColor_Change(0);
    vsbQBColor_Change();
}

void frmColor::vsbRGBColor_Change(std::int16_t /*Index*/) {
    const int red = vsbRGBColor[0]->value();
    const int green = vsbRGBColor[1]->value();
    const int blue = vsbRGBColor[2]->value();
    // Red sits in the lowest byte and blue in the highest, the reverse of Qt's QRgb. Red 255,
    // green 128 and blue 0 give 255 + 32768 = 33023; the largest sum, 16777215, fits the 32 bits.
    const std::int32_t colorNumber = red + 256 * green + 65536 * blue;

    picRGBColor.SetBackColor(static_cast<std::uint32_t>(colorNumber));
    ui::SetLabelCaption(lblRedValue, "R = " + NumberText(red));
    ui::SetLabelCaption(lblGreenValue, "G = " + NumberText(green));
    ui::SetLabelCaption(lblBlueValue, "B = " + NumberText(blue));
    // Blue comes first so that the digits read as the same number as colorNumber: 33023 shows
    // 000080FF. The ampersands are doubled because a single one in a caption marks a shortcut key,
    // as in the Exit button's.
    ui::SetLabelCaption(lblRGBHex, "&&H00" + HexByte(blue) + HexByte(green) + HexByte(red) + "&&");
    ui::SetLabelCaption(lblRGBLong, NumberText(colorNumber) + "&&");
}

void frmColor::vsbQBColor_Change() {
    const int index = vsbQBColor.value();
    // Only the bar's range of 0 to 15 bounds this index, so that range and the palette must change
    // together.
    picQBColor.SetBackColor(kPalette[static_cast<std::size_t>(index)]);
    ui::SetLabelCaption(lblQBColor, NumberText(index));
}

void frmColor::cmdExitBtn_Click() {
    ui::EndProgram();
}

} // namespace tessera::huescope
