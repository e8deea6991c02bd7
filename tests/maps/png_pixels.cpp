/*
 * Decodes a PNG held in memory through cairo and reads back single pixels, in the same form RgbOf
 * gives a drawing colour, so the two compare directly. The size and pixel calls don't check for a
 * failed decode, so valid() must hold first.
 */
#include "png_pixels.hpp"

#include <cairo.h>
#include <cmath>
#include <cstring>

namespace tessera::maps {

namespace {

struct Reading {
    std::string_view bytes;
};

cairo_status_t Read(void* closure, unsigned char* data, unsigned int length) {
    auto* reading = static_cast<Reading*>(closure);
    // A truncated PNG fails here instead of reading past the end of the bytes.
    if (reading->bytes.size() < length) {
        return CAIRO_STATUS_READ_ERROR;
    }
    std::memcpy(data, reading->bytes.data(), length);
    reading->bytes.remove_prefix(length);
    return CAIRO_STATUS_SUCCESS;
}

cairo_surface_t* Surface(const std::shared_ptr<void>& image) {
    return static_cast<cairo_surface_t*>(image.get());
}

} // namespace

PngPixels::PngPixels(std::string_view bytes) {
    Reading reading{bytes};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(Read, &reading);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        // Cairo returns an error surface, not null, on failure; image_ stays empty, which makes
        // valid() false.
        cairo_surface_destroy(surface);
        return;
    }
    cairo_surface_flush(surface);
    image_ = std::shared_ptr<void>(
        surface, [](void* s) { cairo_surface_destroy(static_cast<cairo_surface_t*>(s)); });
}

int PngPixels::width() const {
    return cairo_image_surface_get_width(Surface(image_));
}

int PngPixels::height() const {
    return cairo_image_surface_get_height(Surface(image_));
}

std::uint32_t PngPixels::At(int x, int y) const {
    cairo_surface_t* surface = Surface(image_);
    // Rows are a stride apart, which may exceed the width's bytes. Nothing checks x and y against
    // the image.
    const unsigned char* row =
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, row + 4 * x, 4);
    // Drops the top byte, which holds alpha or nothing.
    return pixel & 0xFFFFFF;
}

std::uint32_t RgbOf(Colour colour) {
    // Rounds to nearest: components 1, 0.5 and 0 become 255, 128 and 0, so 0xFF8000.
    const auto byte = [](double v) { return static_cast<std::uint32_t>(std::lround(v * 255)); };
    return byte(colour.red) << 16 | byte(colour.green) << 8 | byte(colour.blue);
}

} // namespace tessera::maps
