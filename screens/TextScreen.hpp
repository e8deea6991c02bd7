#pragma once

#include "shared/controls.hpp"
#include "shared/form.hpp"

#include <QPointer>
#include <cstdint>
#include <span>
#include <string_view>

class QLabel;

namespace tessera {

// What tells one window of fixed text from another. Sizes and places are in twips; the lefts of
// the three controls do not matter, as loading the window centres them.
struct TextScreenDesign {
    int innerWidth;
    int innerHeight;
    std::uint32_t backColor;
    std::int16_t titleBlanks;
    std::string_view title; // the heading over the text
    ui::TwipsRect titleRect;
    ui::TwipsRect textRect;
    ui::TwipsRect okRect;
    std::span<const std::string_view> lines; // the text, line by line
    // The screen that OK brings to the front again once this window is hidden; none when OK
    // only hides it, uncovering the window it was opened over.
    ui::Form& (*shownByOK)() = nullptr;
};

// A window that shows one block of fixed text under a heading, with OK to leave it: the
// calculators' help windows, Program Information and Acknowledgements. Heading and text are 12
// point bold on the window's own colour; the text breaks into further lines at its label's width.
// The text is built when the window is loaded, once; a later showing finds it as it was left.
class TextScreen : public ui::Form {
    Q_OBJECT

protected:
    explicit TextScreen(const TextScreenDesign& design);

    void Form_Load() override;
    // The close box leaves the window as OK does.
    void FrameClosed() override;

    const QLabel& TextLabel() const { return lblText; }

    void showEvent(QShowEvent* event) override;

private:
    void cmdOK_Click();

    TextScreenDesign design_;
    QPointer<ui::Form> openedOver_; // the window that was active when this one opened
    QLabel& lblTitle;
    QLabel& lblText;
    ui::CommandButton& cmdOK;
};

} // namespace tessera
