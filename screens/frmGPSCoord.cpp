/*
 * Lays out degree and minute boxes on a CoordinateScreen and answers two questions for that base
 * class: whether the typed entry passes, and which locator suits it. The constructor binds the
 * four boxes and hands them to the base in one list. CheckEntries passes their texts and the two
 * directions to ValidateGpsEntry; ChooseLocator then goes by which minutes were left empty in an
 * entry that passed.
 */
#include "screens/frmGPSCoord.hpp"

#include <QLineEdit>

namespace tessera {
namespace {

// The minute boxes are given a limit of 7, which just holds 44.5833: two digits, the point and
// four decimals.
constexpr const char* kDecimalMinutes = "Optional: decimal minutes from 0 to 60";

} // namespace

// The base class is built before the members, so AddEntryBox works on a finished CoordinateScreen.
// The frame tops 1550 and 2270 equal the tops of the two box rows; a row that moves needs its
// frame, boxes and label moved alike.
frmGPSCoord::frmGPSCoord(Navigation& windows)
    : CoordinateScreen(windows, Window::frmGPSCoord,
                       {.innerWidth = 7365,
                        .innerHeight = 4710,
                        .titleBlanks = 29,
                        .prompt = "Enter Station Coordinates Below  (GPS Format)",
                        .frameLeft = 5280,
                        .longFrameTop = 1550,
                        .latFrameTop = 2270,
                        .locationTop = 3000,
                        .gridTop = 3400,
                        .buttonTop = 4000}),
      txtLongDeg(AddEntryBox("txtLongDeg", "Longitude degrees", kLongitudeDegrees,
                             {2040, 1550, 800, 420}, 3)),
      txtLongMin(AddEntryBox("txtLongMin", "Longitude minutes", kDecimalMinutes,
                             {3480, 1550, 1200, 420}, 7)),
      txtLatDeg(AddEntryBox("txtLatDeg", "Latitude degrees", kLatitudeDegrees,
                            {2040, 2270, 800, 420}, 3)),
      txtLatMin(AddEntryBox("txtLatMin", "Latitude minutes", kDecimalMinutes,
                            {3480, 2270, 1200, 420}, 7)) {
    // The column heads centre over their boxes; "(Mandatory)", not centred in its label, is
    // placed so that its text stands under the middle of the degree column all the same.
    AddCaption("lblDegrees", "Degrees", {1840, 970, 1200, 270}, ui::Align::Center);
    AddCaption("lblMinutes", "Minutes", {3480, 970, 1200, 270}, ui::Align::Center);
    AddNote("lblMandatory", Need::Mandatory, {1860, 1250, 1200, 270});
    AddNote("lblOptional", Need::Optional, {3480, 1250, 1200, 270}, ui::Align::Center);
    // The row labels stand level with the middle of their boxes.
    AddCaption("lblLongitude", "Longitude", {480, 1630, 1400, 270});
    AddCaption("lblLatitude", "Latitude", {480, 2350, 1400, 270});

    SetEntryBoxes({&txtLongDeg, &txtLongMin, &txtLatDeg, &txtLatMin});
    AddScreenMenu("mnuMap", "&Map Coordinates", [this] { mnuMap_Click(); });
}

EntryCheckResult frmGPSCoord::CheckEntries() const {
    return ValidateGpsEntry({.longDegrees = TextOf(txtLongDeg),
                             .longMinutes = TextOf(txtLongMin),
                             .latDegrees = TextOf(txtLatDeg),
                             .latMinutes = TextOf(txtLatMin),
                             .west = West(),
                             .north = North()});
}

// Degrees play no part here: they are mandatory, so only the minutes can be empty in an entry that
// passed.
LocatorChoice frmGPSCoord::ChooseLocator(const Passed& entry) const {
    return GpsLocatorChoice(entry.longMinutesEmpty, entry.latMinutesEmpty);
}

void frmGPSCoord::mnuMap_Click() {
    Follow("mnuMap");
}

} // namespace tessera
