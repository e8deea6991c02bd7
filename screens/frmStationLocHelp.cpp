#include "screens/frmStationLocHelp.hpp"

#include "screens/FixedText.hpp"
#include "screens/Module1.hpp"
#include "shared/caption.hpp"
#include "shared/center_form.hpp"
#include "shared/color.hpp"
#include "shared/font.hpp"
#include "shared/print_window.hpp"

#include <QLabel>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace tessera {
namespace {

constexpr std::string_view kAccepts =
    "   The station location calculator accepts input in either 4 or 6 digit grid location format "
    "and determines, as near as possible, the longitude and latitude of the given station.  The "
    "location can only be determined to the nearest 2.5 seconds of latitude and 5 seconds of "
    "longitude which is an area approximately 4 miles wide by 3 miles high.  This program will "
    "compute the coordinates of the center of this area.";
constexpr std::string_view kInput =
    "   The grid location can be input in either uppercase or lowercase letters.  Error checking "
    "will be performed to determine if the grid input is valid.  Valid squares and their "
    "corresponding longitudes and latitudes are given below.";
constexpr std::string_view kReference =
    "   For reference, 0° longitude is the Greenwich Meridian and 180° is the International";
constexpr std::string_view kReferenceEnd =
    "Date Line.  The Equator is 0° latitude, 90°N is the North Pole, and 90°S is the South Pole.";

// One line of the reference table, a cell for each of its five columns.
struct TableRow {
    std::string_view longitude;
    std::string_view longDir;
    std::string_view latitude;
    std::string_view latDir;
    std::string_view gridSquare;
};

constexpr TableRow kHeading = {"Longitude", "Direction", "Latitude", "Direction", "Grid Square"};
// Fixed text, not computed: the squares of 0° S are those of 0° N.
constexpr TableRow kRows[] = {
    {"180°", "W", "0°", "N", "AJ00aa"},
    {"180°", "W", "0°", "S", "AJ00aa"},
    {"180°", "W", "90°", "N", "AS00aa"},
    {"180°", "W", "90°", "S", "AA00aa"},
    {"180°", "E", "0°", "N", "SJ00aa"},
    {"180°", "E", "0°", "S", "SJ00aa"},
    {"180°", "E", "90°", "N", "SS00aa"},
    {"180°", "E", "90°", "S", "SA00aa"},
    {"0°", "W", "0°", "N", "JJ00aa"},
    {"0°", "W", "0°", "S", "JJ00aa"},
    {"0°", "W", "90°", "N", "JS00aa"},
    {"0°", "W", "90°", "S", "JA00aa"},
    {"0°", "E", "0°", "N", "JJ00aa"},
    {"0°", "E", "0°", "S", "JJ00aa"},
    {"0°", "E", "90°", "N", "JS00aa"},
    {"0°", "E", "90°", "S", "JA00aa"},
    {"179° 59.9833\"", "W", "89° 59.9833\"", "N", "AR09ax"},
    {"179° 59.9833\"", "W", "89° 59.9833\"", "S", "AA00aa"},
    {"179° 59.9833\"", "E", "89° 59.9833\"", "N", "RR99xx"},
    {"179° 59.9833\"", "E", "89° 59.9833\"", "S", "RA90xa"},
};

// The help text leaves an empty line for each row of the table, which stands over them.
constexpr std::size_t kTableRoom = std::size(kRows);

std::string HelpText() {
    std::vector<std::string_view> lines = {kAccepts, "", kInput};
    lines.insert(lines.end(), kTableRoom, "");
    lines.insert(lines.end(), {kReference, kReferenceEnd});
    return FixedText(lines);
}

// A column of the table: its heading, then a cell for each row.
std::string Column(std::string_view TableRow::*cell) {
    std::vector<std::string_view> lines = {kHeading.*cell};
    for (const TableRow& row : kRows) {
        lines.push_back(row.*cell);
    }
    return FixedText(lines);
}

// The help text's lines stand this far apart. With the reference font's own spacing (15 pixels
// on a 96 DPI screen) the stretch of empty lines would end before the table does, and its last
// row would run into the text below; at 16 pixels the table stands clear of the text, with a
// like gap above and below it.
constexpr int kTextLineTwips = 240;

// The table's rows stand 13 pixels apart on a 96 DPI screen, the reference font's own spacing
// there, and as many twips apart at any other resolution: in the font's own spacing, rounded to
// whole pixels, the heading and twenty rows would need more than the columns' height at 120 and
// 144 DPI, and the last row would be cut off.
constexpr int kTableLineTwips = 195;

QLabel& AddColumn(QWidget& parent, const char* name, int left, int width) {
    return ui::AddLabel(parent, {.name = name,
                                 .caption = "",
                                 .rect = {left, 3300, width, 4150},
                                 .align = ui::Align::Center});
}

} // namespace

frmStationLocHelp::frmStationLocHelp(Navigation& windows)
    : Screen(windows, Window::frmStationLocHelp),
      lblTitle(ui::AddLabel(Client(), {.name = "lblTitle",
                                       .caption = "Station Location Help",
                                       .rect = {0, 240, 2805, 300},
                                       .font = ui::ScreenFont(12, true),
                                       .align = ui::Align::Center})),
      lblText(ui::AddLabel(Client(), {.name = "lblText",
                                      .caption = "",
                                      .rect = {0, 795, 8600, 7740},
                                      .font = ui::ScreenFont(9.75, true)})),
      lblLongitude(AddColumn(Client(), "lblLongitude", 1230, 1300)),
      lblLongDir(AddColumn(Client(), "lblLongDir", 2780, 850)),
      lblLatitude(AddColumn(Client(), "lblLatitude", 3880, 1300)),
      lblLatDir(AddColumn(Client(), "lblLatDir", 5430, 850)),
      lblGridSquare(AddColumn(Client(), "lblGridSquare", 6530, 1200)),
      cmdOK(AddOKButton("&OK", {0, 8750, 1215, 495})),
      cmdPrint(ui::AddButton(Client(), {"cmdPrint",
                                        "&Print Help",
                                        {0, 8750, 1215, 495},
                                        [this] { cmdPrint_Click(); },
                                        "Prints this help with its table"})) {
    // The help text ends at 8535 twips and the buttons stand from 8750 to 9245: as much room
    // again below them as between the text and them.
    SetInnerSizeTwips(9030, 9460);
    SetBackColor(ui::PaleBlue);
    SetFormFont(ui::ScreenFont(8.25, true));
    SetTabOrder({&cmdOK, &cmdPrint});
    new ui::LinePitch(lblText, kTextLineTwips);
    for (QLabel* column : {&lblLongitude, &lblLongDir, &lblLatitude, &lblLatDir, &lblGridSquare}) {
        new ui::LinePitch(*column, kTableLineTwips);
    }
}

void frmStationLocHelp::Form_Load() {
    ui::CenterForm(*this);
    SetWindowTitle(*this, 66);
    CenterControl(lblTitle);
    CenterControl(lblText);
    SpreadControls({&cmdOK, &cmdPrint});
    ui::SetLabelCaption(lblText, HelpText());
    ui::SetLabelCaption(lblLongitude, Column(&TableRow::longitude));
    ui::SetLabelCaption(lblLongDir, Column(&TableRow::longDir));
    ui::SetLabelCaption(lblLatitude, Column(&TableRow::latitude));
    ui::SetLabelCaption(lblLatDir, Column(&TableRow::latDir));
    ui::SetLabelCaption(lblGridSquare, Column(&TableRow::gridSquare));
}

void frmStationLocHelp::cmdPrint_Click() {
    // The page is the window as it shows, without the two buttons; they are hidden only while it
    // is drawn, so they are back however the print goes.
    const QImage page = ui::PageImage(Client(), {&cmdOK, &cmdPrint});
    ui::PrintPage(*this, page, "Station Location Help");
}

} // namespace tessera
