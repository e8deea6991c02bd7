#pragma once

#include "locator/position.hpp"
#include "maps/canvas.hpp"
#include "maps/projection.hpp"
#include "maps/world_lines.hpp"

#include <string>
#include <string_view>

// What both kinds of map have on their page: the measure of its lines and letters, the title,
// the credit of the world's lines, and the shores and borders drawn under everything else.
namespace tessera::maps {

// A station on a map: where it is and what its label calls it.
struct MapStation {
    Position position;
    std::string name;
};

// 1 % of the page's shorter side: every line width and letter size is a multiple of it, so that a
// map looks the same at any size and in any format.
double PageUnit(double width, double height);

// The room the title and subtitle take at the top of the page, and the credit at its foot.
double TitleHeight(double unit);
double CreditHeight(double unit);

// The title and subtitle at the top of the page; the title is the document's too.
void DrawTitle(Canvas& canvas, double unit, std::string_view title, std::string_view subtitle);
// The source of the shores and borders, and its licence, in small letters at the page's foot.
void DrawCredit(Canvas& canvas, double unit);

// The shores, lake shores and borders the view shows.
void DrawWorldLines(const MapView& view, const WorldLines& world, Canvas& canvas, double unit);

} // namespace tessera::maps
