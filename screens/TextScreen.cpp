/*
 * Builds a window of fixed text from a design in two stages. The constructor creates the heading,
 * an empty text label and OK, and sets size, colour and font; loading then centres the controls,
 * sets the title and writes the text. The design is kept as a member because loading still needs
 * its title blanks and lines.
 */
#include "screens/TextScreen.hpp"

#include "screens/FixedText.hpp"
#include "screens/Module1.hpp"
#include "shared/caption.hpp"
#include "shared/center_form.hpp"
#include "shared/font.hpp"

#include <QLabel>

namespace tessera {

TextScreen::TextScreen(Navigation& windows, Window window, const TextScreenDesign& design)
    : Screen(windows, window), design_(design),
      lblTitle(ui::AddLabel(Client(), {.name = "lblTitle",
                                       .caption = design.title,
                                       .rect = design.titleRect,
                                       .font = ui::ScreenFont(12, true),
                                       .align = ui::Align::Center})),
      lblText(ui::AddLabel(Client(), {.name = "lblText",
                                      .caption = "",
                                      .rect = design.textRect,
                                      .font = ui::ScreenFont(12, true)})),
      cmdOK(AddOKButton("&OK", design.okRect)) {
    SetInnerSizeTwips(design.innerWidth, design.innerHeight);
    SetBackColor(design.backColor);
    SetFormFont(ui::ScreenFont(8.25, true));
    SetTabOrder({&cmdOK});
}

void TextScreen::Form_Load() {
    ui::CenterForm(*this);
    SetWindowTitle(*this, design_.titleBlanks);
    CenterControl(lblTitle);
    CenterControl(lblText);
    CenterControl(cmdOK);
    // The design holds only views of its lines, so the text behind them must still exist when the
    // window loads.
    ui::SetLabelCaption(lblText, FixedText(design_.lines));
}

} // namespace tessera
