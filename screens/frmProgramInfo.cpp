#include "screens/frmProgramInfo.hpp"

#include "screens/FixedText.hpp"
#include "shared/color.hpp"
#include "shared/layout.hpp"
#include "shared/twips.hpp"

#include <QFontMetrics>
#include <QLabel>
#include <span>
#include <string_view>

namespace tessera {
namespace {

// The two empty lines under each of the first three function lines, and the room under the
// last, hold the copies of the buttons.
constexpr std::string_view kText[] = {
    "   This program performs a variety of functions to assist the HAM radio operator with the "
    "very popular VHF/UHF Century Club (VUCC) Award program commonly referred to as the grid "
    "square award program.  The VUCC program is administered by the ARRL.  With the ready "
    "availability of Global Positioning System equipment (GPS), it is quite common for amateurs "
    "to know their station locations very precisely.",
    "",
    "   The functions performed by this program are summarized below:",
    "",
    "      Compute a 4 or 6 digit grid locator using GPS-format coordinates",
    "",
    "",
    "      Compute a 4 or 6 digit grid locator using MAP-format coordinates",
    "",
    "",
    "      Compute the bearing and distance to another station using GPS-format coords.",
    "",
    "",
    "      Compute a station location from the 4 or 6 digit grid locator",
};

const struct {
    const char* name;
    const char* caption;
    int top;
    std::size_t line; // of the text, the function line the button stands under
} kDummies[] = {
    {"cmdDummy1", "&GPS Coordinates", 3600, 4},
    {"cmdDummy2", "&MAP Coordinates", 4530, 7},
    {"cmdDummy3", "&Bearing Calculator", 5420, 10},
    {"cmdDummy4", "&Station Location", 6330, 13},
};

} // namespace

frmProgramInfo::frmProgramInfo(Navigation& windows)
    : TextScreen(windows, Window::frmProgramInfo,
                 {.innerWidth = 10920,
                  .innerHeight = 7995,
                  .backColor = ui::LightGreen,
                  .titleBlanks = 97,
                  .title = "Program Information",
                  .titleRect = {0, 240, 2595, 300},
                  .textRect = {0, 840, 10215, 6125},
                  .okRect = {0, 7265, 1215, 495},
                  .lines = kText}) {
    for (std::size_t i = 0; i < dummies_.size(); ++i) {
        const auto& dummy = kDummies[i];
        ui::CommandButton& button =
            ui::AddButton(Client(), {dummy.name,
                                     dummy.caption,
                                     {1000, dummy.top, 1900, 495},
                                     {},
                                     "A picture of the opening screen's button for this function"});
        // Pressed by a click or its access key it does nothing, and it never takes the focus
        // from OK, not even by Tab.
        button.setFocusPolicy(Qt::NoFocus);
        dummies_[i] = &button;
    }
}

void frmProgramInfo::Form_Load() {
    TextScreen::Form_Load();
    // The stored tops fit lines of the screen font's own height; where another font stands in,
    // its lines are higher or lower, so each button is centred again in the two lines of room
    // under its function line, as the label breaks the text.
    const QLabel& text = TextLabel();
    const QFontMetrics metrics(text.font());
    const double dpi = ui::LogicalDpi(text);
    for (std::size_t i = 0; i < dummies_.size(); ++i) {
        ui::CommandButton& button = *dummies_[i];
        const std::string above = FixedText(std::span(kText).first(kDummies[i].line + 1));
        const int bottom = metrics
                               .boundingRect(text.contentsRect(), Qt::AlignLeft | Qt::TextWordWrap,
                                             QString::fromStdString(above))
                               .height();
        const int top = bottom + (2 * metrics.lineSpacing() - button.height()) / 2;
        ui::TwipsRect rect = ui::TwipsGeometry(button);
        rect.top = ui::TwipsGeometry(text).top + ui::RoundHalfEven(ui::PixelsToTwips(top, dpi));
        ui::PlaceTwips(button, rect);
    }
}

} // namespace tessera
