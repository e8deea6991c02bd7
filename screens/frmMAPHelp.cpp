/*
 * Supplies the wording, colour and measurements of the MAP coordinate help window and leaves its
 * behaviour to TextScreen.
 */
#include "screens/frmMAPHelp.hpp"

#include "shared/color.hpp"

#include <string_view>

namespace tessera {
namespace {

// Broken into lines, and words hyphenated, where the text itself breaks them.
constexpr std::string_view kText[] = {
    "   This form accepts input in the format that can be read directly from",
    "a map (that is Longitude Degrees, Minutes, Seconds, and direction &&",
    "Latitude Degrees, Minutes, Seconds, and direction).  In MAP format,",
    "this data, for example, could be 112° 44' 35\" W (in GPS format this",
    "would be 112° 44.5833\" where the decimal value of minutes repre-",
    "sents the combined value of minutes and seconds).",
    "",
    "   The input is limited to 3 digits for longitude degrees and to 2 digits",
    "for all other inputs.  All input values must be (0 thru 9 only).  If an error",
    "is made, a message will be displayed and the cursor will be moved to",
    "the box where the error occurred.",
    "",
    "   To input data in GPS format, click OK and then select \"GPS Coordi-",
    "nates\" from the \"Screen\" menu item.",
};

} // namespace

// The fourteen lines of kText are broken by hand to suit a textRect 8535 twips wide; in a narrower
// one they could wrap a second time and leave ragged short lines. Down the window, the text runs
// from 795 to 5095, OK from 5400 to 5895, and the inner height is 6150, so extra lines need room
// made in these numbers too.
frmMAPHelp::frmMAPHelp(Navigation& windows)
    : TextScreen(windows, Window::frmMAPHelp,
                 {
                     .innerWidth = 9075,
                     .innerHeight = 6150,
                     .backColor = ui::PaleBlue,
                     .titleBlanks = 66,
                     .title = "MAP Coordinate Help",
                     .titleRect = {0, 240, 2805, 300},
                     .textRect = {0, 795, 8535, 4300},
                     .okRect = {0, 5400, 1215, 495},
                     .lines = kText,
                 }) {}

} // namespace tessera
