/*
 * Supplies the wording, colour and measurements of the GPS coordinate help window and leaves its
 * behaviour to TextScreen.
 */
#include "screens/frmGPSHelp.hpp"

#include "shared/color.hpp"

#include <string_view>

namespace tessera {
namespace {

// Three paragraphs of one line each; the label breaks them at its width.
constexpr std::string_view kText[] = {
    "   This form accepts input in the format that most GPS units output location data (that is "
    "Longitude Degrees, Minutes, and direction && Latitude Degrees, Minutes, and direction).  The "
    "minute data is a decimal representation of the combined value of minutes and seconds (e.g. "
    "112° 44.5833\" W equates to 112° 44' 35\" W).",
    "",
    "   The input for degrees is limited to 3 digits (0 thru 9 only).  For minutes, the input will "
    "accept up to 7 characters (0 thru 9 and the decimal point only).  If an error is made, a "
    "message will be displayed and the cursor will be moved to the box where the error occurred.",
    "",
    "   To input data in map format, click OK and then select \"Map Coordinates\" from the "
    "\"Screen\" menu item.",
};

} // namespace

// The width of textRect decides where the paragraphs wrap, so a narrower text also grows taller
// and may no longer fit its 4000 twips. Down the window, the text runs from 800 to 4800, OK from
// 5100 to 5595, and the inner height is 5850; a change to one of these has to keep the others
// clear of it.
frmGPSHelp::frmGPSHelp(Navigation& windows)
    : TextScreen(windows, Window::frmGPSHelp,
                 {
                     .innerWidth = 9030,
                     .innerHeight = 5850,
                     .backColor = ui::PaleBlue,
                     .titleBlanks = 66,
                     .title = "GPS Coordinate Help",
                     .titleRect = {0, 240, 2805, 300},
                     .textRect = {0, 800, 8250, 4000},
                     .okRect = {0, 5100, 1215, 495},
                     .lines = kText,
                 }) {}

} // namespace tessera
