#pragma once

#include "maps/canvas.hpp"
#include "maps/map_page.hpp"
#include "maps/projection.hpp"
#include "maps/world_lines.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// The grid squares worked: a plate carree map, on which the Maidenhead grid's fields and squares
// are rectangles, with the squares worked and confirmed filled in.
namespace tessera::maps {

// Orange for a square worked but not confirmed, blue for a confirmed one: the pair that every
// kind of colour vision tells apart, and apart in lightness too, so that they differ in grey.
inline constexpr Colour WorkedColour = Rgb(0xECB740);
inline constexpr Colour ConfirmedColour = Rgb(0x4095C5);

// A square of the grid: its column counted eastward from 180 degrees West (0 to 179, two degrees
// each), its row northward from 90 degrees South (0 to 179, one degree each).
struct GridCell {
    int column = 0;
    int row = 0;

    friend auto operator<=>(const GridCell&, const GridCell&) = default;
};

// The square's 4-character locator: FN31.
std::string LocatorOfCell(GridCell cell);

// The area of the square or field a locator of 2 or 4 characters names, a field letter A to R and
// a digit each; nullopt for anything else.
std::optional<GeoBox> AreaOfLocator(std::string_view locator);

struct GridMap {
    // Every square worked, and those of them confirmed.
    std::vector<GridCell> worked;
    std::vector<GridCell> confirmed;
    // Where the log's station stands, marked with its name.
    std::optional<MapStation> home;
    // What the map shows: a field or square given, or, when none is, the worked squares and the
    // home station's with a square's margin round them.
    std::optional<GeoBox> region;
    // The band the squares were worked on ("2m"), empty for all bands, and the squares the award
    // asks for on it (0 where there is none).
    std::string band;
    int need = 0;
    // Where the contacts come from (a log's name), for the subtitle.
    std::string source;
};

// One square filled in, on the page.
struct FilledSquare {
    bool confirmed = false;
    PageBox box;
};

// A line of the grid on the page, and whether it bounds fields or only squares.
struct GridLine {
    PagePoint from;
    PagePoint to;
    bool field = false;
};

// A square's locator, or a field's letters.
struct GridLabel {
    PagePoint at; // the middle of the text
    std::string text;
    double size = 0;
    bool field = false;
};

// Everything the map draws, placed on its page.
struct GridLayout {
    explicit GridLayout(PlateCarreeView view) : view(std::move(view)) {}

    PlateCarreeView view;
    PageBox frame;
    std::vector<FilledSquare> squares;
    std::vector<GridLine> lines;
    std::vector<GridLabel> labels;
    std::optional<MapStation> home;
    std::optional<PagePoint> homeAt;
    double unit = 0;
    std::string title;
    std::string subtitle;
    // The legend's lines, each with the colour of its swatch where it has one.
    std::vector<std::pair<std::optional<Colour>, std::string>> legend;
};

// The part of the world the map shows on a page of this size: the region asked for, or the worked
// squares and home with a margin, widened to the shape of the map's frame and kept within the
// poles.
GeoBox GridMapRegion(const GridMap& map, double width, double height);

// The kilometres one page unit stands for on a page of this size (at the equator): the scale that
// chooses the detail of the world lines.
double GridKilometresPerUnit(const GridMap& map, double width, double height);

std::variant<GridLayout, ProjectionFailure> LayOutGridMap(const GridMap& map, Canvas& canvas);

void DrawGridMap(const GridLayout& layout, const WorldLines& world, Canvas& canvas);

} // namespace tessera::maps
