/*
 * Lays out six boxes for whole degrees, minutes and seconds on a CoordinateScreen and answers the
 * questions that base class leaves to its formats. Captions and notes come from a table, placed by
 * LabelAt and NoteUnder, while the boxes have their own coordinates in the constructor.
 * CheckEntries hands the six texts and both directions to ValidateMapEntry, and ChooseLocator goes
 * by which minutes and seconds were empty in an entry that passed.
 */
#include "screens/frmMAPCoord.hpp"

#include <QLineEdit>

namespace tessera {
namespace {

// The rows of a block, by their label's top; each label has its note right under it.
constexpr int kNoteBelow = 270;
// Minutes and seconds are indented by 240 twips against the degrees they belong to. Even so their
// labels end at 720 + 2700 = 3420, left of the nearest box at 3800.
constexpr int kDegreeLabelLeft = 480;
constexpr int kLabelLeft = 720; // minutes and seconds
constexpr int kLabelWidth = 2700;
constexpr int kNoteWidth = 1500;
constexpr int kLabelHeight = 270;

constexpr const char* kWholeMinutes = "Optional: whole minutes from 0 to 60";
constexpr const char* kWholeSeconds = "Optional: whole seconds from 0 to 60";

ui::TwipsRect LabelAt(int left, int top) {
    return {left, top, kLabelWidth, kLabelHeight};
}

// The offset equals the label height, so the note begins where its label ends: for a label top of
// 1925 the label covers 1925 to 2195 and the note 2195 to 2465.
ui::TwipsRect NoteUnder(int left, int labelTop) {
    return {left, labelTop + kNoteBelow, kNoteWidth, kLabelHeight};
}

} // namespace

// The frame tops 1252 and 3427 are those of the two degree boxes. Minute and second boxes are
// limited to 2 characters, enough for the 60 their hints allow; longitude degrees need 3, as in
// 112, and latitude degrees 2.
frmMAPCoord::frmMAPCoord(Navigation& windows)
    : CoordinateScreen(windows, Window::frmMAPCoord,
                       {.innerWidth = 7500,
                        .innerHeight = 7545,
                        .titleBlanks = 32,
                        .prompt = "Enter Station Coordinates Below  (Map Format)",
                        .frameLeft = 5600,
                        .longFrameTop = 1252,
                        .latFrameTop = 3427,
                        .locationTop = 5700,
                        .gridTop = 6170,
                        .buttonTop = 6850}),
      txtLongDeg(AddEntryBox("txtLongDeg", "Longitude degrees", kLongitudeDegrees,
                             {3800, 1252, 1200, 420}, 3)),
      txtLongMin(AddEntryBox("txtLongMin", "Longitude minutes", kWholeMinutes,
                             {5820, 1977, 1200, 420}, 2)),
      txtLongSec(AddEntryBox("txtLongSec", "Longitude seconds", kWholeSeconds,
                             {5820, 2702, 1200, 420}, 2)),
      txtLatDeg(AddEntryBox("txtLatDeg", "Latitude degrees", kLatitudeDegrees,
                            {3800, 3427, 1200, 420}, 2)),
      txtLatMin(
          AddEntryBox("txtLatMin", "Latitude minutes", kWholeMinutes, {5820, 4152, 1200, 420}, 2)),
      txtLatSec(
          AddEntryBox("txtLatSec", "Latitude seconds", kWholeSeconds, {5820, 4972, 1200, 420}, 2)) {
    // The tops here and those of the boxes above are kept by hand: each box stands 52 twips below
    // the top of its label, as with 1977 and 1925 for the longitude minutes. Moving a row means
    // changing both numbers.
    const struct {
        const char* label;
        const char* caption;
        const char* note;
        Need need;
        int left;
        int top;
    } rows[] = {
        {"lblLongitudeDegs", " Longitude (Degrees)", "lblLongMand", Need::Mandatory,
         kDegreeLabelLeft, 1200},
        {"lblLongitudeMin", " Longitude (Minutes)", "lblLongMinOpt", Need::Optional, kLabelLeft,
         1925},
        {"lblLongitudeSec", " Longitude (Seconds)", "lblLongSecOpt", Need::Optional, kLabelLeft,
         2650},
        {"lblLatitudeDegs", " Latitude (Degrees)", "lblLatMand", Need::Mandatory, kDegreeLabelLeft,
         3375},
        {"lblLatitudeMins", " Latitude (Minutes)", "lblLatMinOpt", Need::Optional, kLabelLeft,
         4100},
        {"lblLatitudeSecs", " Latitude (Seconds)", "lblLatSecOpt", Need::Optional, kLabelLeft,
         4920},
    };
    for (const auto& row : rows) {
        AddCaption(row.label, row.caption, LabelAt(row.left, row.top));
        AddNote(row.note, row.need, NoteUnder(row.left, row.top));
    }

    // The list can be made only here, after the initialisers have bound the six references. It
    // runs in reading order, longitude before latitude and larger units before smaller.
    SetEntryBoxes({&txtLongDeg, &txtLongMin, &txtLongSec, &txtLatDeg, &txtLatMin, &txtLatSec});
    AddScreenMenu("mnuGPS", "&GPS Coordinates", [this] { mnuGPS_Click(); });
}

EntryCheckResult frmMAPCoord::CheckEntries() const {
    return ValidateMapEntry({.longDegrees = TextOf(txtLongDeg),
                             .longMinutes = TextOf(txtLongMin),
                             .longSeconds = TextOf(txtLongSec),
                             .latDegrees = TextOf(txtLatDeg),
                             .latMinutes = TextOf(txtLatMin),
                             .latSeconds = TextOf(txtLatSec),
                             .west = West(),
                             .north = North()});
}

// Minutes and seconds are passed separately, so 112° 44' without seconds differs from 112° alone.
// The longitude pair comes first, then the latitude pair.
LocatorChoice frmMAPCoord::ChooseLocator(const Passed& entry) const {
    return MapLocatorChoice(entry.longMinutesEmpty, entry.longSecondsEmpty, entry.latMinutesEmpty,
                            entry.latSecondsEmpty);
}

void frmMAPCoord::mnuGPS_Click() {
    Follow("mnuGPS");
}

} // namespace tessera
