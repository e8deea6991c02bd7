/*
 * Sizes the parts of a map page in one unit, a hundredth of the shorter side (8 on a page of 1200
 * by 800), and draws the title, the credit and the world's lines with it. TitleHeight and
 * CreditHeight reserve the strips that DrawTitle and DrawCredit write in, so they must change
 * together.
 */
#include "maps/map_page.hpp"

#include <algorithm>
#include <vector>

namespace tessera::maps {

namespace {

constexpr Colour TitleColour = Rgb(0x1A1A1A);
constexpr Colour SubtitleColour = Rgb(0x4D4D4D);
constexpr Colour CreditColour = Rgb(0x6B6B6B);
constexpr Colour ShoreColour = Rgb(0x3C6E91);
constexpr Colour BorderColour = Rgb(0x9A8C98);

} // namespace

double PageUnit(double width, double height) {
    return std::min(width, height) / 100;
}

double TitleHeight(double unit) {
    return 7.5 * unit;
}

double CreditHeight(double unit) {
    return 2.5 * unit;
}

// The subtitle starts at 5.2 units and, at size 1.5, ends near 6.7, within the 7.5 of TitleHeight.
void DrawTitle(Canvas& canvas, double unit, std::string_view title, std::string_view subtitle) {
    canvas.Title(title);
    canvas.Text({2 * unit, 2 * unit}, title,
                TextStyle(2.6 * unit, TitleColour).Bold().Aligned(Align::Start, Align::Start));
    canvas.Text({2 * unit, 5.2 * unit}, subtitle,
                TextStyle(1.5 * unit, SubtitleColour).Aligned(Align::Start, Align::Start));
}

void DrawCredit(Canvas& canvas, double unit) {
    canvas.Text({canvas.width() - 2 * unit, canvas.height() - 1 * unit},
                "Shores and borders: GSHHG 2.3.7 (LGPL 3 or later)",
                TextStyle(1.1 * unit, CreditColour).Aligned(Align::End, Align::End));
}

void DrawWorldLines(const MapView& view, const WorldLines& world, Canvas& canvas, double unit) {
    std::vector<PagePiece> shores;
    std::vector<PagePiece> borders;
    for (const WorldLines::Line& line : world.lines()) {
        if (view.MayShow(line.box)) {
            view.AddLine(world.Points(line), line.kind == LineKind::Border ? borders : shores);
        }
    }
    // Borders are stroked first, so that shores lie over them where they meet.
    canvas.StrokePieces(borders, Stroke(BorderColour, 0.09 * unit));
    canvas.StrokePieces(shores, Stroke(ShoreColour, 0.12 * unit));
}

} // namespace tessera::maps
