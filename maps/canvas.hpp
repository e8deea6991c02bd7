#pragma once

#include "maps/projection.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// One drawing, written as SVG, PNG or PDF: cairo, without a display.
namespace tessera::maps {

enum class ImageFormat { Svg, Png, Pdf };

// The format a file name asks for by its ending (.svg, .png, .pdf, in any case).
std::optional<ImageFormat> ImageFormatOf(std::string_view fileName);

// A colour with its opacity, each 0 to 1.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;
};

// A colour from its 0xRRGGBB number.
constexpr Colour Rgb(unsigned rgb, double alpha = 1) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

inline constexpr Colour White = Rgb(0xFFFFFF);

struct Stroke {
    Stroke(Colour colour, double width, std::vector<double> dashes = {})
        : colour(colour), width(width), dashes(std::move(dashes)) {}

    Colour colour;
    double width;
    // Lengths of dash and gap in page units; empty for a solid line.
    std::vector<double> dashes;
};

enum class Align { Start, Middle, End };

struct TextStyle {
    TextStyle(double size, Colour colour) : size(size), colour(colour) {}
    TextStyle& Bold() {
        bold = true;
        return *this;
    }
    TextStyle& Halo(double width) {
        halo = width;
        return *this;
    }
    TextStyle& Aligned(Align across, Align down) {
        horizontal = across;
        vertical = down;
        return *this;
    }

    double size;
    Colour colour;
    bool bold = false;
    // A band of this colour and width round the letters, which keeps them legible over lines;
    // none when its width is 0.
    Colour haloColour = White;
    double halo = 0;
    Align horizontal = Align::Start;
    // Start: the anchor is the text's top; Middle: halfway between the capital letters' top and
    // the baseline; End: the baseline.
    Align vertical = Align::End;
};

// The size a text takes.
struct TextBox {
    double width = 0;
    double height = 0; // from the capitals' top to the baseline
};

// What went wrong in cairo.
struct CanvasFailure {
    std::string message;
};

// A page of `width` by `height` units (pixels of a PNG, CSS pixels of an SVG, points of a PDF)
// with a white background, drawn in the same way whatever the format. Move-only.
class Canvas {
public:
    static std::variant<Canvas, CanvasFailure> Make(ImageFormat format, double width,
                                                    double height);

    Canvas(Canvas&&) noexcept;
    Canvas& operator=(Canvas&&) noexcept;
    ~Canvas();

    double width() const { return width_; }
    double height() const { return height_; }

    void FillRectangle(const PageBox& box, Colour colour);
    void FillCircle(PagePoint centre, double radius, Colour colour);
    void StrokeCircle(PagePoint centre, double radius, const Stroke& stroke);
    // Strokes every piece (of two points or more) at once.
    void StrokePieces(const std::vector<PagePiece>& pieces, const Stroke& stroke);
    void StrokeLine(PagePoint from, PagePoint to, const Stroke& stroke);

    TextBox Measure(std::string_view text, double size, bool bold);
    // Draws UTF-8 text at the anchor as the style aligns it.
    void Text(PagePoint anchor, std::string_view text, const TextStyle& style);

    // Later drawing shows only within the box, until the clip is undone.
    void ClipRectangle(const PageBox& box);
    void Unclip();

    // The drawing's title, where its format keeps one (a PDF's document title).
    void Title(std::string_view title);

    // Ends the drawing and gives the bytes of the file.
    std::variant<std::string, CanvasFailure> Finish();

private:
    struct State;
    explicit Canvas(std::unique_ptr<State> state, double width, double height);
    std::unique_ptr<State> state_;
    double width_ = 0;
    double height_ = 0;
};

} // namespace tessera::maps
