#pragma once

#include "maps/canvas.hpp"

#include <cstdint>
#include <memory>
#include <string_view>

namespace tessera::maps {

// A PNG file's pixels, read back to look at what a map drew.
class PngPixels {
public:
    // Reads the bytes of a PNG; valid() is false when they are not one.
    explicit PngPixels(std::string_view bytes);

    bool valid() const { return image_ != nullptr; }
    int width() const;
    int height() const;
    // The pixel's colour as 0xRRGGBB.
    std::uint32_t At(int x, int y) const;

private:
    std::shared_ptr<void> image_;
};

// A colour as 0xRRGGBB, as PngPixels gives it.
std::uint32_t RgbOf(Colour colour);

} // namespace tessera::maps
