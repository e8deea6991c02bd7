#pragma once

#include "locator/position.hpp"
#include "maps/projection.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The world's shores and national borders, as the maps draw them under everything else: read from
// the file world.lines that is installed with the program (made from GSHHG by
// maps/data/make_world_lines.py, which describes its layout).
namespace tessera::maps {

enum class LineKind : std::uint8_t {
    Shore = 1,
    LakeShore = 2,
    Border = 3,
};

// The lines of one tier of detail. Move-only: the points of a tier are a few megabytes.
class WorldLines {
public:
    struct Line {
        LineKind kind = LineKind::Shore;
        std::size_t first = 0; // where its points begin among all the points
        std::size_t count = 0;
        GeoBox box; // around its points, within -180 to 180 and -90 to 90
    };

    WorldLines() = default;
    WorldLines(WorldLines&&) noexcept = default;
    WorldLines& operator=(WorldLines&&) noexcept = default;
    WorldLines(const WorldLines&) = delete;
    WorldLines& operator=(const WorldLines&) = delete;

    std::span<const Line> lines() const { return lines_; }
    std::span<const Position> Points(const Line& line) const {
        return std::span(points_).subspan(line.first, line.count);
    }
    // The simplification of this tier, in kilometres: no point of a line lies further than this
    // from the shore or border it stands for.
    double toleranceKilometres() const { return toleranceKilometres_; }

private:
    friend class WorldLinesReader;
    std::vector<Line> lines_;
    std::vector<Position> points_;
    double toleranceKilometres_ = 0;
};

// The file could not be opened or read.
struct WorldLinesUnreadable {
    std::string reason;
};

// The file is not what make_world_lines.py writes: where, and what is wrong.
struct WorldLinesDamaged {
    std::size_t offset = 0;
    std::string what;
};

using WorldLinesResult = std::variant<WorldLines, WorldLinesUnreadable, WorldLinesDamaged>;

// The tier of the file's contents that suits a map on which one unit of the page stands for
// `kilometresPerUnit`: the coarsest whose simplification stays within two units, else the finest.
// Only that tier is decoded. Every count, offset, varint and coordinate is checked: damaged bytes
// give WorldLinesDamaged, never a read past the end.
WorldLinesResult ParseWorldLines(std::string_view bytes, double kilometresPerUnit);

// ParseWorldLines on the bytes of a file.
WorldLinesResult LoadWorldLines(const std::filesystem::path& file, double kilometresPerUnit);

} // namespace tessera::maps
