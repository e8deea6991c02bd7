#pragma once

#include "locator/long_path.hpp"
#include "locator/position.hpp"
#include "maps/canvas.hpp"
#include "maps/map_page.hpp"
#include "maps/projection.hpp"
#include "maps/world_lines.hpp"

#include <string>
#include <utility>
#include <variant>
#include <vector>

// The world as seen from a station: an azimuthal equidistant map centred on it, on which every
// great-circle path from the station is a straight line whose length and direction read off the
// range rings and the bearing marks.
namespace tessera::maps {

// Vermillion for the paths and their marks, told apart from the blue shores by every kind of
// colour vision; black for the station at the centre.
inline constexpr Colour PathColour = Rgb(0xD55E00);
inline constexpr Colour CentreColour = Rgb(0x000000);

struct AzimuthalMap {
    MapStation centre;
    // The stations a path is drawn to, each labelled with its bearing and distance.
    std::vector<MapStation> targets;
    // How far the map reaches; the whole world (out to the antipode's circle) when 0 or beyond.
    double rangeKilometres = 0;
};

// One range ring: its distance, its radius on the page, and its label, empty where the ring goes
// without one (where the rings stand too close for each to have one, or a station's label has
// the place).
struct RangeRing {
    double kilometres = 0;
    double radius = 0;
    std::string label;
};

// The path to one target as the map draws it.
struct MapPath {
    MapStation target;
    // The short path as `tessera-cli bearing` computes it.
    BearingPaths bearing;
    // The great circle on the page, cut at the map's edge.
    std::vector<PagePiece> pieces;
    // Where the target's mark stands: its own place, or on the edge where the path leaves the
    // map (at the antipode, whose place is the whole outer circle, the edge at its bearing).
    PagePoint end;
    bool beyondEdge = false;
    std::string label;
    // Where the label goes, with its box; no label when it found no free place.
    bool labelled = false;
    PageBox labelBox;
};

// Everything the map draws, placed on its page.
struct AzimuthalLayout {
    explicit AzimuthalLayout(AzimuthalView view) : view(std::move(view)) {}

    AzimuthalView view;
    std::vector<RangeRing> rings;
    double ringStep = 0;
    std::vector<MapPath> paths;
    // 1 % of the page's shorter side: the measure of every line width and letter size.
    double unit = 0;
    std::string title;
    std::string subtitle;
};

// Lays out the map on a page of `width` by `height` units; `canvas` measures the labels.
std::variant<AzimuthalLayout, ProjectionFailure> LayOutAzimuthalMap(const AzimuthalMap& map,
                                                                    Canvas& canvas);

// The kilometres one page unit will stand for on a page of this size, known before the map is
// laid out: the scale that chooses the detail of the world lines.
double AzimuthalKilometresPerUnit(const AzimuthalMap& map, double width, double height);

// Draws the laid-out map on the world's lines.
void DrawAzimuthalMap(const AzimuthalLayout& layout, const WorldLines& world, Canvas& canvas);

} // namespace tessera::maps
