/*
 * Supplies the wording, colour and measurements of the bearing help window and leaves its
 * behaviour to TextScreen.
 */
#include "screens/frmBearingHelp.hpp"

#include "shared/color.hpp"

#include <string_view>

namespace tessera {
namespace {

// Broken into lines where the text itself breaks them.
constexpr std::string_view kText[] = {
    "   The bearing and distance calculator accepts input in the format",
    "that most GPS units output location data (that is Longitude Degrees,",
    "Minutes, and direction && Latitude Degrees, Minutes, and direction).",
    "The minute data is a decimal representation of the combined value of",
    "minutes and seconds (e.g.112° 44.5833\" W which equates to 112°",
    "44' 35\" W).  To convert map coordinates to GPS coordinates, divide",
    "seconds by 60, add this result to the number of minutes, and then add",
    "this number to the number of degrees (e.g. (35/60 = 0.5833) + 44\" = ",
    "112° 44.5833\").",
    "",
    "   The input is limited to digits and a decimal point only; all other char-",
    "acters will result in an error.  In addition, each input will accept only 8",
    "characters.",
};

} // namespace

// Measurements are in twips, 15 to a pixel at 96 DPI, and depend on one another: the text runs
// from 720 to 4670, OK from 5000 to 5495, and the window ends at 5745. The thirteen lines of kText
// must fit into the 3950 twips of textRect, so added lines call for moving all that lies below.
// kText has static storage and outlives the window, however the base class keeps it.
frmBearingHelp::frmBearingHelp(Navigation& windows)
    : TextScreen(windows, Window::frmBearingHelp,
                 {
                     .innerWidth = 8805,
                     .innerHeight = 5745,
                     .backColor = ui::PaleBlue,
                     .titleBlanks = 62,
                     .title = "Bearing and Distance Help",
                     .titleRect = {0, 240, 3495, 300},
                     .textRect = {0, 720, 8580, 3950},
                     .okRect = {0, 5000, 1215, 495},
                     .lines = kText,
                 }) {}

} // namespace tessera
