/*
 * Supplies the wording, sizes and colour of a plain text window and hands them to TextScreen in
 * one design record; the class adds no behaviour of its own. The text is a constant array of
 * string views on literals, so the lines passed on stay valid as long as the program runs.
 */
#include "screens/frmAcknowledge.hpp"

#include "shared/color.hpp"

#include <string_view>

namespace tessera {
namespace {

// Three paragraphs of one line each, the works described rather than their authors named.
constexpr std::string_view kText[] = {
    "   My thanks go first to the author of the three-part magazine series of early 2003 on the "
    "mathematics of grid locators, which supplied most of the mathematical relationships used in "
    "this program.  I have modified some of them to accept input in other formats.  I have also "
    "added extensive error-checking routines in an attempt to \"bullet-proof\" the program.  "
    "Those articles also prompted my move from programming for DOS to Windows programming.",
    "",
    "   Tribute is also due to the author of the 1989 magazine article on the conversion between "
    "geodetic coordinates and grid square locators, on which the locator calculations build.",
    "",
    "   And credit goes to the 1983 magazine article that introduced the VHF/UHF Century Club "
    "award program and, with it, the concept of grid square locators.",
};

} // namespace

// The parts are stacked by hand: the title ends at 240 + 300 = 540, the text runs from 800 to 5600
// and the button from 5900 to 6395, inside the height of 6615. A taller text needs okRect and
// innerHeight moved with it.
frmAcknowledge::frmAcknowledge(Navigation& windows)
    : TextScreen(windows, Window::frmAcknowledge,
                 {.innerWidth = 9945,
                  .innerHeight = 6615,
                  .backColor = ui::LightGreen,
                  .titleBlanks = 81,
                  .title = "Acknowledgements",
                  .titleRect = {0, 240, 2505, 300},
                  .textRect = {0, 800, 8775, 4800},
                  .okRect = {0, 5900, 1215, 495},
                  .lines = kText}) {}

} // namespace tessera
