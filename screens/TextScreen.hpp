#pragma once

#include "screens/Screen.hpp"
#include "shared/controls.hpp"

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
};

// A window that shows one block of fixed text under a heading, with OK to leave it: the
// calculators' help windows, Program Information and Acknowledgements. Heading and text are 12
// point bold on the window's own colour; the text breaks into further lines at its label's width.
// The text is built when the window is loaded, once; a later showing finds it as it was left.
class TextScreen : public Screen {
    Q_OBJECT

protected:
    TextScreen(Navigation& windows, Window window, const TextScreenDesign& design);

    void Form_Load() override;

    const QLabel& TextLabel() const { return lblText; }

private:
    TextScreenDesign design_;
    QLabel& lblTitle;
    QLabel& lblText;
    ui::CommandButton& cmdOK;
};

} // namespace tessera
