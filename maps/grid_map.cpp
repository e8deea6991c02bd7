/*
 * Draws a map of worked grid squares in two steps: LayOutGridMap works out each position, size and
 * text, then DrawGridMap paints them in order from background to legend. The layout and
 * GridKilometresPerUnit both start from GridMapRegion and FrameOf, so the scale that chooses the
 * detail of the world lines matches the one drawn. Longitudes run on past 180 degrees where a map
 * crosses that line, and are folded back into columns 0 to 179 for the locators. The layout uses
 * the canvas for its size and for measuring text, so drawing needs a canvas of the same size.
 */
#include "maps/grid_map.hpp"

#include "locator/grid_locator.hpp"

#include <algorithm>
#include <cmath>
#include <set>

namespace tessera::maps {

namespace {

constexpr Colour BackgroundColour = Rgb(0xEEF3F8);
constexpr Colour FrameColour = Rgb(0x333333);
constexpr Colour FieldLineColour = Rgb(0x4D5866);
constexpr Colour SquareLineColour = Rgb(0xA9B4BF);
constexpr Colour FieldLabelColour = Rgb(0x1A1A1A);
constexpr Colour SquareLabelColour = Rgb(0x3A4450);
constexpr Colour HomeColour = Rgb(0x000000);
constexpr Colour LegendText = Rgb(0x1A1A1A);

constexpr int Columns = 180;
constexpr int Rows = 180;

// Room round the map's frame.
double Margin(double unit) {
    return 2 * unit;
}

// A 100 by 100 page has a unit of 1 and a frame of 96 by 89 at (2, 7.5), with 3.5 left below for
// the credit and half a margin. Region, scale and layout all depend on this one frame.
PageBox FrameOf(double width, double height) {
    const double unit = PageUnit(width, height);
    const double top = TitleHeight(unit);
    return {Margin(unit), top, width - 2 * Margin(unit),
            height - top - CreditHeight(unit) - Margin(unit) / 2};
}

// The longitudes of the worked squares as one stretch eastward: it begins after the widest
// stretch of columns with nothing worked, which may be the one across 180 degrees.
std::pair<double, double> WorkedLongitudes(const std::vector<GridCell>& worked) {
    std::set<int> columns;
    for (const GridCell& cell : worked) {
        columns.insert(cell.column);
    }
    const std::vector<int> sorted(columns.begin(), columns.end());
    // Needs at least one square, as front() and back() are read. The search starts with the gap
    // across 180 degrees, and only a strictly wider one replaces it. Columns 1, 178 and 179 start
    // with 1 + 180 - 179 = 2; the step from 1 to 178 is 177, so the stretch begins at 178.
    int first = sorted.front();
    int widestGap = sorted.front() + Columns - sorted.back();
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        if (sorted[i] - sorted[i - 1] > widestGap) {
            widestGap = sorted[i] - sorted[i - 1];
            first = sorted[i];
        }
    }
    // A gap is a step between worked columns, one more than the empty columns in it. The same
    // example gives 180 - 177 + 1 = 4 columns (178, 179, 0, 1), from 176 to 184: east passes 180
    // so that it stays greater than west. A single column has a gap of 180 and a count of 1.
    const int count = Columns - widestGap + 1;
    const double west = -180 + 2.0 * first;
    return {west, west + 2.0 * count};
}

GeoBox Widened(GeoBox box, double lon, double lat) {
    return {box.west - lon, box.south - lat, box.east + lon, box.north + lat};
}

} // namespace

// Column 53 and row 131 give FN31: 5 is F, 13 is N, and the remainders are 3 and 1. Both must be 0
// to 179, so running longitudes are folded before the call.
std::string LocatorOfCell(GridCell cell) {
    return {static_cast<char>('A' + cell.column / 10), static_cast<char>('A' + cell.row / 10),
            static_cast<char>('0' + cell.column % 10), static_cast<char>('0' + cell.row % 10)};
}

std::optional<GeoBox> AreaOfLocator(std::string_view locator) {
    const LocatorReading reading = ReadLocator(locator);
    const auto* square = std::get_if<GridSquare>(&reading);
    // A field or a square of the grid: the S fields lie past its edges.
    if (square == nullptr || square->precision > LocatorPrecision::Square ||
        square->southWest.longitude >= 180 || square->southWest.latitude >= 90) {
        return std::nullopt;
    }
    const bool field = square->precision == LocatorPrecision::Field;
    const Position corner = square->southWest;
    // FN31 has its corner at -74, 41 and reaches to -72, 42; the field FN runs from -80, 40 to
    // -60, 50.
    return GeoBox{corner.longitude, corner.latitude, corner.longitude + (field ? 20 : 2),
                  corner.latitude + (field ? 10 : 1)};
}

GeoBox GridMapRegion(const GridMap& map, double width, double height) {
    GeoBox box;
    if (map.region) {
        // A square of margin round the field or square, so that its edges show.
        box = Widened(*map.region, 2, 1);
    } else if (!map.worked.empty()) {
        // The squares worked, and the home station's, so that it shows among them.
        std::vector<GridCell> cells = map.worked;
        // Longitude 180 or latitude 90 would give index 180, one past the grid, so the clamp makes
        // it 179. Home joins a copy of the list and does not count as worked.
        if (map.home) {
            const Position home = map.home->position;
            cells.push_back(
                {std::clamp(static_cast<int>(std::floor((home.longitude + 180) / 2)), 0,
                            Columns - 1),
                 std::clamp(static_cast<int>(std::floor(home.latitude + 90)), 0, Rows - 1)});
        }
        const auto [west, east] = WorkedLongitudes(cells);
        const auto [low, high] =
            std::minmax_element(cells.begin(), cells.end(),
                                [](const GridCell& a, const GridCell& b) { return a.row < b.row; });
        // A row stands for its southern edge, so the highest needs one degree more: rows 131 to
        // 133 span 41 to 44 before the margin.
        box = Widened({west, -90.0 + low->row, east, -90.0 + high->row + 1}, 2, 1);
    }
    // Three squares each way at the least.
    double middleLon = (box.west + box.east) / 2;
    const double middleLat = (box.south + box.north) / 2;
    double lonSpan = std::max(box.east - box.west, 6.0);
    double latSpan = std::max(box.north - box.south, 3.0);
    // The frame's shape, within the whole globe.
    const PageBox frame = FrameOf(width, height);
    const double shape = frame.width / frame.height;
    // The span too short for the frame grows and the other stays, so nothing asked for is cut off.
    // In a 96 by 89 frame, FN31 with its margin is 4 by 3 degrees; it becomes 6 by 6 * 89 / 96,
    // about 5.56.
    if (lonSpan / latSpan < shape) {
        lonSpan = latSpan * shape;
    } else {
        latSpan = lonSpan / shape;
    }
    if (lonSpan >= 300) {
        // Most of the round is the whole round: home in the middle, or Greenwich.
        lonSpan = 360;
        middleLon = map.home ? map.home->position.longitude : 0;
    }
    // The cap must come before the clamp, whose upper bound would otherwise fall below -90. A box
    // past a pole slides back at full height: 80 to 100 becomes 70 to 90. The longitudes stay as
    // they are, so the region can be flatter than the frame.
    latSpan = std::min(latSpan, 180.0);
    const double south = std::clamp(middleLat - latSpan / 2, -90.0, 90 - latSpan);
    return {middleLon - lonSpan / 2, south, middleLon + lonSpan / 2, south + latSpan};
}

double GridKilometresPerUnit(const GridMap& map, double width, double height) {
    const GeoBox region = GridMapRegion(map, width, height);
    const PageBox frame = FrameOf(width, height);
    // The larger ratio is the inverse of the smaller fit in LayOutGridMap, which keeps the two
    // scales equal. The way to the antipode spans 180 degrees, so a 180th of it is one degree's
    // length.
    const double degreesPerUnit = std::max((region.east - region.west) / frame.width,
                                           (region.north - region.south) / frame.height);
    return degreesPerUnit * AzimuthalView::AntipodeKilometers() / 180;
}

std::variant<GridLayout, ProjectionFailure> LayOutGridMap(const GridMap& map, Canvas& canvas) {
    const double width = canvas.width();
    const double height = canvas.height();
    // The frame shrunk to the region where the poles or the whole round of longitude stop it
    // short of the page's shape.
    const GeoBox region = GridMapRegion(map, width, height);
    const PageBox room = FrameOf(width, height);
    // One scale for both axes draws a square twice as wide as high. For the whole world in a 96 by
    // 89 room, 96 / 360 is the smaller fit, and the frame becomes 96 by 48, centred in the room.
    const double fit = std::min(room.width / (region.east - region.west),
                                room.height / (region.north - region.south));
    const double frameWidth = fit * (region.east - region.west);
    const double frameHeight = fit * (region.north - region.south);
    const PageBox frame{room.left + (room.width - frameWidth) / 2,
                        room.top + (room.height - frameHeight) / 2, frameWidth, frameHeight};
    auto made = PlateCarreeView::Make(region, frame);
    if (auto* failure = std::get_if<ProjectionFailure>(&made)) {
        return std::move(*failure);
    }
    GridLayout layout(std::move(std::get<PlateCarreeView>(made)));
    const PlateCarreeView& view = layout.view;
    layout.frame = frame;
    layout.unit = PageUnit(width, height);
    const double unit = layout.unit;
    const double scale = view.scale();

    // What the frame shows, in the map's own longitudes (which may run past 180).
    const double middle = view.Unwrapped((view.region().west + view.region().east) / 2);
    const double west = middle - frame.width / 2 / scale;
    const double east = middle + frame.width / 2 / scale;
    const double north = std::min(
        90.0, view.region().north +
                  (frame.height / scale - (view.region().north - view.region().south)) / 2);
    const double south = std::max(-90.0, north - frame.height / scale);
    const auto xOf = [&](double longitude) { return view.Place({longitude, 0}).x; };
    const auto yOf = [&](double latitude) { return view.Place({middle, latitude}).y; };

    // The squares worked, each at the longitude the map draws it.
    std::set<GridCell> confirmed(map.confirmed.begin(), map.confirmed.end());
    // The sets drop repeated squares, so each is filled once and counted once in the legend.
    std::set<GridCell> worked(map.worked.begin(), map.worked.end());
    for (const GridCell& cell : worked) {
        // The centre is unwrapped, then the west edge taken one degree back, because an edge
        // exactly on the map's seam could belong to either end. Column 0 has its centre at -179,
        // which is 181 on a map around 180 degrees, so it starts at 180.
        const double lon = view.Unwrapped(-180 + 2.0 * cell.column + 1) - 1;
        const double lat = -90.0 + cell.row;
        const PageBox box{xOf(lon), yOf(lat + 1), 2 * scale, scale};
        // Squares wholly outside are skipped, though the legend still counts them. Those cut by
        // the edge stay whole here and are trimmed by the clip in DrawGridMap.
        if (box.left + box.width < frame.left || box.left > frame.left + frame.width ||
            box.top + box.height < frame.top || box.top > frame.top + frame.height) {
            continue;
        }
        layout.squares.push_back({confirmed.contains(cell), box});
    }

    // The lines of the squares where they are far enough apart to be told apart, and of the
    // fields always.
    const bool squareLines = 2 * scale >= 0.8 * unit;
    const double top = yOf(north);
    const double bottom = yOf(south);
    // Rounding up finds the first even longitude inside the frame. Testing the remainder for 0
    // also works west of -180, where other remainders are negative.
    for (int lon = static_cast<int>(std::ceil(west / 2)) * 2; lon <= east; lon += 2) {
        const bool field = (lon + 180) % 20 == 0;
        if (field || squareLines) {
            layout.lines.push_back({{xOf(lon), top}, {xOf(lon), bottom}, field});
        }
    }
    for (int lat = static_cast<int>(std::ceil(south)); lat <= north; ++lat) {
        const bool field = (lat + 90) % 10 == 0;
        if (field || squareLines) {
            layout.lines.push_back(
                {{frame.left, yOf(lat)}, {frame.left + frame.width, yOf(lat)}, field});
        }
    }

    // Each square's locator at its own top left, in letters as large as the square leaves room
    // for, down to the smallest still legible; where they are smaller still, each field's letters
    // stand in the middle of what the frame shows of it.
    const double squareSize = std::min(1.2 * unit, 0.55 * scale);
    const double squarePad = 0.3 * squareSize;
    // One wide sample decides for the whole map, so either all squares are labelled or none.
    // Letters of 0.6 unit need a scale of about 1.09 units a degree, well above what the square
    // lines need, so labels come with lines.
    const bool squareLabels =
        squareSize >= 0.6 * unit &&
        2 * scale >= canvas.Measure("MM00", squareSize, false).width + 2 * squarePad;
    const double fieldSize = 1.7 * unit;
    const double fieldPad = 0.35 * unit;
    // Testing squareLabels in the loop conditions lets just one of the two labelling passes run.
    for (int lonField = static_cast<int>(std::floor((west + 180) / 20));
         !squareLabels && -180 + 20 * lonField < east; ++lonField) {
        for (int latField = std::max(0, static_cast<int>(std::floor((south + 90) / 10)));
             latField < 18 && -90 + 10 * latField < north; ++latField) {
            // Adding 18 keeps the result from being negative: lonField -1 becomes 17, the field R,
            // and 18 becomes 0, the field A.
            const int column = ((lonField % 18) + 18) % 18 * 10;
            const std::string letters = LocatorOfCell({column, latField * 10}).substr(0, 2);
            const double left = std::max(xOf(-180 + 20.0 * lonField), frame.left);
            const double right =
                std::min(xOf(-180 + 20.0 * lonField + 20), frame.left + frame.width);
            const double upper = std::max(yOf(-90 + 10.0 * latField + 10), frame.top);
            const double lower = std::min(yOf(-90 + 10.0 * latField), frame.top + frame.height);
            const TextBox box = canvas.Measure(letters, fieldSize, true);
            if (right - left >= box.width + 2 * fieldPad &&
                lower - upper >= box.height + 2 * fieldPad) {
                layout.labels.push_back(
                    {{(left + right) / 2, (upper + lower) / 2}, letters, fieldSize, true});
            }
        }
    }
    for (int lon = static_cast<int>(std::floor(west / 2)) * 2; squareLabels && lon < east;
         lon += 2) {
        for (int lat = std::max(-90, static_cast<int>(std::floor(south))); lat < north && lat < 90;
             ++lat) {
            // The longitude is even, so halving is exact: 182 gives 181, then column 1; -182 gives
            // -1, then 179.
            const int column = (((lon + 180) / 2) % Columns + Columns) % Columns;
            const std::string text = LocatorOfCell({column, lat + 90});
            const TextBox box = canvas.Measure(text, squareSize, false);
            layout.labels.push_back(
                {{xOf(lon) + squarePad + box.width / 2, yOf(lat + 1) + squarePad + box.height / 2},
                 text,
                 squareSize,
                 false});
        }
    }

    // The home and its place are set together, as DrawGridMap checks only homeAt before it reads
    // the name.
    if (map.home) {
        layout.home = map.home;
        const Position at{view.Unwrapped(map.home->position.longitude),
                          map.home->position.latitude};
        layout.homeAt = view.Place(at);
    }

    const std::string on = map.band.empty() ? "all bands" : map.band;
    layout.title = "Grid squares worked on " + on;
    layout.subtitle = (map.source.empty() ? "" : map.source + " \u00B7 ") +
                      "Maidenhead fields and squares on a plate carr\u00E9e";
    std::string total =
        std::to_string(worked.size()) + (worked.size() == 1 ? " square" : " squares") + " worked";
    if (map.need > 0) {
        total += ", " + std::to_string(map.need) + " for the award";
    }
    // The confirmed squares must all be among the worked ones, since the difference is unsigned
    // and would wrap below zero. With 5 worked and 2 confirmed the lines say 2, 3 and 5.
    layout.legend = {{ConfirmedColour, "confirmed: " + std::to_string(confirmed.size())},
                     {WorkedColour,
                      "worked, not confirmed: " + std::to_string(worked.size() - confirmed.size())},
                     {std::nullopt, total}};
    return layout;
}

void DrawGridMap(const GridLayout& layout, const WorldLines& world, Canvas& canvas) {
    const double unit = layout.unit;
    const PageBox& frame = layout.frame;
    canvas.FillRectangle(frame, BackgroundColour);
    canvas.ClipRectangle(frame);
    for (const FilledSquare& square : layout.squares) {
        canvas.FillRectangle(square.box, square.confirmed ? ConfirmedColour : WorkedColour);
    }
    // The shores and borders over the squares' colours, which would hide them, and under the grid
    // and everything written on it.
    DrawWorldLines(layout.view, world, canvas, unit);
    // Square lines go first, so that the darker, wider field lines lie over them at crossings.
    for (const bool field : {false, true}) {
        std::vector<PagePiece> lines;
        for (const GridLine& line : layout.lines) {
            if (line.field == field) {
                lines.push_back({line.from, line.to});
            }
        }
        canvas.StrokePieces(lines, field ? Stroke(FieldLineColour, 0.14 * unit)
                                         : Stroke(SquareLineColour, 0.05 * unit));
    }
    for (const GridLabel& label : layout.labels) {
        // At the size the layout fitted the text to.
        canvas.Text(
            label.at, label.text,
            label.field
                ? TextStyle(label.size, FieldLabelColour)
                      .Bold()
                      .Halo(0.25 * unit)
                      .Aligned(Align::Middle, Align::Middle)
                : TextStyle(label.size, SquareLabelColour).Aligned(Align::Middle, Align::Middle));
    }
    if (layout.homeAt) {
        canvas.FillCircle(*layout.homeAt, 0.95 * unit, White);
        canvas.FillCircle(*layout.homeAt, 0.7 * unit, HomeColour);
        canvas.Text({layout.homeAt->x + 1.2 * unit, layout.homeAt->y}, layout.home->name,
                    TextStyle(1.35 * unit, HomeColour)
                        .Bold()
                        .Halo(0.3 * unit)
                        .Aligned(Align::Start, Align::Middle));
    }
    // The clip ends before the frame is stroked, or the outer half of its line would be cut off.
    // Repeating the first corner closes the outline.
    canvas.Unclip();
    canvas.StrokePieces({{{frame.left, frame.top},
                          {frame.left + frame.width, frame.top},
                          {frame.left + frame.width, frame.top + frame.height},
                          {frame.left, frame.top + frame.height},
                          {frame.left, frame.top}}},
                        Stroke(FrameColour, 0.12 * unit));

    // The legend, in a box at the frame's lower left.
    const double size = 1.35 * unit;
    const double line = 2.1 * unit;
    const double pad = 0.8 * unit;
    double textWidth = 0;
    for (const auto& [colour, text] : layout.legend) {
        textWidth = std::max(textWidth, canvas.Measure(text, size, false).width);
    }
    const double swatch = 1.3 * unit;
    // The box is measured up from one unit above the frame's lower edge: three lines need 2 * 0.8
    // + 3 * 2.1 = 7.9 units. Its width allows for a swatch beside the longest text.
    const PageBox box{frame.left + unit,
                      frame.top + frame.height - unit - pad * 2 -
                          line * static_cast<double>(layout.legend.size()),
                      pad * 2 + swatch + pad + textWidth,
                      pad * 2 + line * static_cast<double>(layout.legend.size())};
    canvas.FillRectangle(box, Rgb(0xFFFFFF, 0.92));
    double y = box.top + pad + line / 2;
    for (const auto& [colour, text] : layout.legend) {
        if (colour) {
            canvas.FillRectangle({box.left + pad, y - swatch / 2, swatch, swatch}, *colour);
        }
        canvas.Text({box.left + pad + (colour ? swatch + pad : 0), y}, text,
                    TextStyle(size, LegendText).Aligned(Align::Start, Align::Middle));
        y += line;
    }
    DrawTitle(canvas, unit, layout.title, layout.subtitle);
    DrawCredit(canvas, unit);
}

} // namespace tessera::maps
