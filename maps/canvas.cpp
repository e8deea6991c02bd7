/*
 * Draws shapes and text through cairo and returns the finished page as the bytes of a PNG, SVG or
 * PDF. Make opens the surface for the format and the one context that the drawing methods share.
 * Each of them sets the colour, line style or font it needs before it draws, so none depends on
 * what the last one left; the clip is what carries over, until Unclip. Drawing calls report no
 * errors: cairo keeps the failure in the context, and Finish returns it. Finish destroys the
 * context, so nothing may be drawn or measured after it.
 */
#include "maps/canvas.hpp"

#include <algorithm>
#include <bit>
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <cctype>
#include <cmath>
#include <csetjmp>
#include <cstddef>
#include <png.h>
#include <utility>

namespace tessera::maps {

namespace {

// Liberation Sans: the family the windows are laid out with, installed with the program.
constexpr const char* FontFamily = "Liberation Sans";

// Lowers the letters of `name` but not those of `ending`, which must therefore be given in lower
// case: "Map.PNG" ends with ".png". The length check comes first because the subtraction below
// would wrap round for a shorter name.
bool EndsWith(std::string_view name, std::string_view ending) {
    if (name.size() < ending.size()) {
        return false;
    }
    const std::string_view tail = name.substr(name.size() - ending.size());
    return std::equal(tail.begin(), tail.end(), ending.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

// The stream callback of the SVG and PDF surfaces: `closure` is the string that gathers the
// output, and cairo may call this many times for one document.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

CanvasFailure Failure(std::string_view what, cairo_status_t status) {
    return {std::string(what) + ": " + cairo_status_to_string(status)};
}

void AppendPng(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), length);
}

// The string needs no flushing, but libpng must be given a function: with none it falls back on
// its own, which takes the write pointer for a FILE*.
void FlushPng(png_structp) {}

// The image as an 8-bit RGB PNG. A map is mostly flat colour, which compresses best unfiltered,
// and zlib's level 3 makes it smaller than cairo's own writer does in a third of the time.
bool WritePng(cairo_surface_t* image, std::string& out) {
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    unsigned char* const data = cairo_image_surface_get_data(image);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // A null `png` leaves `info` null too, so one test covers both. On an error libpng jumps back
    // to setjmp, which then returns non-zero, and the structures are freed here. The jump runs no
    // destructors, so no object that needs one should be created between here and the end of the
    // writing.
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, AppendPng, FlushPng);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 3);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    // cairo keeps a pixel as the 32-bit number 0x00RRGGBB, in memory blue, green, red and a byte
    // to skip where the low byte comes first.
    if constexpr (std::endian::native == std::endian::little) {
        // The rows have four bytes a pixel and the PNG three: the filler setting makes libpng drop
        // the spare one. It must follow png_write_info, since libpng checks it against the colour
        // type that call has written.
        png_set_filler(png, 0, PNG_FILLER_AFTER);
        png_set_bgr(png);
    } else {
        png_set_filler(png, 0, PNG_FILLER_BEFORE);
    }
    for (int y = 0; y < height; ++y) {
        // Rows are `stride` bytes apart, which may be more than the pixels take. The product is
        // computed wide because it can pass the range of int: row 20000 at 120000 bytes a row
        // starts at byte 2400000000.
        png_write_row(png, data + static_cast<std::ptrdiff_t>(y) * stride);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

std::optional<ImageFormat> ImageFormatOf(std::string_view fileName) {
    if (EndsWith(fileName, ".svg")) {
        return ImageFormat::Svg;
    }
    if (EndsWith(fileName, ".png")) {
        return ImageFormat::Png;
    }
    if (EndsWith(fileName, ".pdf")) {
        return ImageFormat::Pdf;
    }
    return std::nullopt;
}

// Held by pointer so that its address stays put when a Canvas is moved: the SVG and PDF surfaces
// keep a pointer to `bytes` for as long as they live.
struct Canvas::State {
    ImageFormat format = ImageFormat::Png;
    // What the SVG and PDF surfaces write as they go; the PNG's bytes at the end.
    std::string bytes;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    // The context goes before the surface it draws on. Destroying an unfinished SVG or PDF surface
    // may still write to `bytes`, which is there to take it because members outlive the
    // destructor's body.
    ~State() {
        if (cr != nullptr) {
            cairo_destroy(cr);
        }
        if (surface != nullptr) {
            cairo_surface_destroy(surface);
        }
    }
};

Canvas::Canvas(std::unique_ptr<State> state, double width, double height)
    : state_(std::move(state)), width_(width), height_(height) {}
// The moves and the destructor are defined here, where State is complete, as unique_ptr needs in
// order to delete it.
Canvas::Canvas(Canvas&&) noexcept = default;
Canvas& Canvas::operator=(Canvas&&) noexcept = default;
Canvas::~Canvas() = default;

std::variant<Canvas, CanvasFailure> Canvas::Make(ImageFormat format, double width, double height) {
    auto state = std::make_unique<State>();
    state->format = format;
    switch (format) {
    case ImageFormat::Png:
        // A PNG has whole pixels, so a fraction is cut off: a width of 800.5 gives 800 pixels,
        // while width() still reports what was asked for.
        state->surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(width),
                                                    static_cast<int>(height));
        break;
    case ImageFormat::Svg:
        state->surface = cairo_svg_surface_create_for_stream(Append, &state->bytes, width, height);
        cairo_svg_surface_set_document_unit(state->surface, CAIRO_SVG_UNIT_PX);
        break;
    case ImageFormat::Pdf: {
        state->surface = cairo_pdf_surface_create_for_stream(Append, &state->bytes, width, height);
        cairo_pdf_surface_set_metadata(state->surface, CAIRO_PDF_METADATA_CREATOR, "tessera-cli");
        break;
    }
    }
    // cairo returns a surface in an error state rather than null, so one check after the switch
    // serves all three formats.
    if (const cairo_status_t status = cairo_surface_status(state->surface);
        status != CAIRO_STATUS_SUCCESS) {
        return Failure("the drawing could not be started", status);
    }
    state->cr = cairo_create(state->surface);
    // Bevelled joins look as round ones at the widths of a map's lines and stroke in half the time.
    cairo_set_line_cap(state->cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(state->cr, CAIRO_LINE_JOIN_BEVEL);
    // A new image surface is all zeros, which is black, and a new SVG or PDF page is empty:
    // painting makes the background white in each format.
    cairo_set_source_rgb(state->cr, 1, 1, 1);
    cairo_paint(state->cr);
    return Canvas(std::move(state), width, height);
}

namespace {

void Source(cairo_t* cr, Colour colour) {
    cairo_set_source_rgba(cr, colour.red, colour.green, colour.blue, colour.alpha);
}

void Apply(cairo_t* cr, const Stroke& stroke) {
    Source(cr, stroke.colour);
    cairo_set_line_width(cr, stroke.width);
    // An empty list of dashes turns dashing off, so a solid stroke also clears the pattern of the
    // one before it.
    cairo_set_dash(cr, stroke.dashes.data(), static_cast<int>(stroke.dashes.size()), 0);
}

void Font(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, FontFamily, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

// The height of the capitals at a font size: the same for every text, so that labels of one
// style line up whatever letters they have.
double CapitalHeight(double size) {
    return 0.72 * size;
}

} // namespace

void Canvas::FillRectangle(const PageBox& box, Colour colour) {
    cairo_t* cr = state_->cr;
    Source(cr, colour);
    cairo_rectangle(cr, box.left, box.top, box.width, box.height);
    cairo_fill(cr);
}

void Canvas::FillCircle(PagePoint centre, double radius, Colour colour) {
    cairo_t* cr = state_->cr;
    Source(cr, colour);
    // Without a fresh path, cairo_arc would draw a line from any current point to the start of the
    // circle.
    cairo_new_path(cr);
    cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * Pi);
    cairo_fill(cr);
}

void Canvas::StrokeCircle(PagePoint centre, double radius, const Stroke& stroke) {
    cairo_t* cr = state_->cr;
    Apply(cr, stroke);
    cairo_new_path(cr);
    cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * Pi);
    cairo_stroke(cr);
}

void Canvas::StrokePieces(const std::vector<PagePiece>& pieces, const Stroke& stroke) {
    // Stroked some hundred points at a time: cairo fills one stroke's outline as one polygon,
    // and the world's shores as one would take it twice as long.
    constexpr std::size_t Batch = 512;
    cairo_t* cr = state_->cr;
    Apply(cr, stroke);
    cairo_new_path(cr);
    std::size_t points = 0;
    for (const PagePiece& piece : pieces) {
        // One point makes no line, and an empty piece has no first point to move to.
        if (piece.size() < 2) {
            continue;
        }
        cairo_move_to(cr, piece[0].x, piece[0].y);
        for (std::size_t i = 1; i < piece.size(); ++i) {
            cairo_line_to(cr, piece[i].x, piece[i].y);
        }
        points += piece.size();
        // Tested only after a whole piece, so no line is split between two strokes, which would
        // break its joins and restart its dashes. Pieces of 300 and 300 points are stroked
        // together at 600; one of 2000 goes in a single stroke.
        if (points >= Batch) {
            cairo_stroke(cr);
            points = 0;
        }
    }
    // Strokes what is left since the last full batch; with an empty path it draws nothing.
    cairo_stroke(cr);
}

void Canvas::StrokeLine(PagePoint from, PagePoint to, const Stroke& stroke) {
    StrokePieces({{from, to}}, stroke);
}

TextBox Canvas::Measure(std::string_view text, double size, bool bold) {
    cairo_t* cr = state_->cr;
    Font(cr, size, bold);
    // cairo wants a terminated string, which a string_view need not be.
    const std::string owned(text);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, owned.c_str(), &extents);
    // The width is the advance, which counts the spaces at the ends of the text as well, not just
    // the inked part.
    return {extents.x_advance, CapitalHeight(size)};
}

void Canvas::Text(PagePoint anchor, std::string_view text, const TextStyle& style) {
    cairo_t* cr = state_->cr;
    // Measure also selects the font on the context, which cairo_text_path below relies on.
    const TextBox box = Measure(text, style.size, style.bold);
    double x = anchor.x;
    if (style.horizontal == Align::Middle) {
        x -= box.width / 2;
    } else if (style.horizontal == Align::End) {
        x -= box.width;
    }
    double y = anchor.y;
    // cairo places text by its baseline. At size 10 the capitals are 7.2 high, so for an anchor at
    // y = 100 the baseline is 107.2 for Start, 103.6 for Middle and 100 for End.
    if (style.vertical == Align::Start) {
        y += box.height;
    } else if (style.vertical == Align::Middle) {
        y += box.height / 2;
    }
    const std::string owned(text);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, owned.c_str());
    if (style.halo > 0) {
        Source(cr, style.haloColour);
        // The line is centred on the outline and the fill then covers its inner half, so twice the
        // width leaves a halo of `halo` outside the letters.
        cairo_set_line_width(cr, 2 * style.halo);
        cairo_set_dash(cr, nullptr, 0, 0);
        cairo_stroke_preserve(cr);
    }
    Source(cr, style.colour);
    cairo_fill(cr);
}

void Canvas::ClipRectangle(const PageBox& box) {
    cairo_t* cr = state_->cr;
    cairo_new_path(cr);
    cairo_rectangle(cr, box.left, box.top, box.width, box.height);
    // A clip narrows the one already set, so a second rectangle leaves only the overlap of the
    // two, and Unclip removes both.
    cairo_clip(cr);
}

void Canvas::Title(std::string_view title) {
    // Only the PDF carries the title, as document metadata; for the other formats this does
    // nothing.
    if (state_->format == ImageFormat::Pdf) {
        const std::string text(title);
        cairo_pdf_surface_set_metadata(state_->surface, CAIRO_PDF_METADATA_TITLE, text.c_str());
    }
}

void Canvas::Unclip() {
    cairo_reset_clip(state_->cr);
}

std::variant<std::string, CanvasFailure> Canvas::Finish() {
    State& state = *state_;
    if (const cairo_status_t status = cairo_status(state.cr); status != CAIRO_STATUS_SUCCESS) {
        return Failure("the drawing failed", status);
    }
    cairo_destroy(state.cr);
    state.cr = nullptr;
    if (state.format == ImageFormat::Png) {
        // Pending drawing must reach the pixels before WritePng reads them directly.
        cairo_surface_flush(state.surface);
        if (!WritePng(state.surface, state.bytes)) {
            return CanvasFailure{"the PNG could not be written"};
        }
    } else {
        // Finishing makes cairo write the rest of the document through Append, so `bytes` is
        // complete only after this, and an error in that writing shows only in the status read
        // next.
        cairo_surface_finish(state.surface);
        if (const cairo_status_t status = cairo_surface_status(state.surface);
            status != CAIRO_STATUS_SUCCESS) {
            return Failure("the drawing could not be finished", status);
        }
    }
    // `state` is a reference, so without the move the whole image would be copied.
    return std::move(state.bytes);
}

} // namespace tessera::maps
