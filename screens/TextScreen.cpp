#include "screens/TextScreen.hpp"

#include "screens/FixedText.hpp"
#include "screens/Module1.hpp"
#include "shared/caption.hpp"
#include "shared/center_form.hpp"
#include "shared/font.hpp"

#include <QApplication>
#include <QLabel>
#include <QShowEvent>

namespace tessera {

TextScreen::TextScreen(const TextScreenDesign& design)
    : design_(design), lblTitle(ui::AddLabel(Client(), {.name = "lblTitle",
                                                        .caption = design.title,
                                                        .rect = design.titleRect,
                                                        .font = ui::ScreenFont(12, true),
                                                        .align = ui::Align::Center})),
      lblText(ui::AddLabel(Client(), {.name = "lblText",
                                      .caption = "",
                                      .rect = design.textRect,
                                      .font = ui::ScreenFont(12, true)})),
      cmdOK(ui::AddButton(Client(), {"cmdOK", "&OK", design.okRect, [this] { cmdOK_Click(); },
                                     design.shownByOK != nullptr
                                         ? "Closes this help and goes back to its screen"
                                         : "Closes this window"})) {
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
    ui::SetLabelCaption(lblText, FixedText(design_.lines));
}

void TextScreen::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        // Not active yet: the active window is the one it opens over.
        if (auto* active = qobject_cast<ui::Form*>(QApplication::activeWindow()); active != this) {
            openedOver_ = active;
        }
    }
    ui::Form::showEvent(event);
}

void TextScreen::FrameClosed() {
    cmdOK_Click();
}

void TextScreen::cmdOK_Click() {
    Hide();
    if (design_.shownByOK != nullptr) {
        design_.shownByOK().Show();
    } else if (openedOver_ != nullptr && openedOver_->isVisible()) {
        // Uncovered, it has the front and the focus again, as the desktop gives them back.
        openedOver_->Show();
    }
}

} // namespace tessera
