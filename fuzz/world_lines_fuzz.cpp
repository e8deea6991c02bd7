#include "fuzz/fuzz_checks.hpp"
#include "maps/world_lines.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

// The reader of the world's lines on any bytes: it gives the lines of one tier, every point on
// the globe and every line's box around its points, or says the file is damaged; it never reads
// past the end.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessera::maps;
    using tessera::fuzz::Require;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const double scale : {30.0, 0.5}) {
        const WorldLinesResult result = ParseWorldLines(bytes, scale);
        if (const auto* damaged = std::get_if<WorldLinesDamaged>(&result)) {
            Require(damaged->offset <= size && !damaged->what.empty());
            continue;
        }
        const auto& world = std::get<WorldLines>(result);
        std::size_t points = 0;
        for (const WorldLines::Line& line : world.lines()) {
            Require(line.count >= 2 && line.first == points);
            Require(line.kind == LineKind::Shore || line.kind == LineKind::LakeShore ||
                    line.kind == LineKind::Border);
            for (const tessera::Position& p : world.Points(line)) {
                Require(p.longitude >= line.box.west && p.longitude <= line.box.east);
                Require(p.latitude >= line.box.south && p.latitude <= line.box.north);
                Require(p.longitude >= -180 && p.longitude <= 180);
                Require(p.latitude >= -90 && p.latitude <= 90);
            }
            points += line.count;
            // Every point takes two bytes at least.
            Require(2 * points <= size);
        }
    }
    return 0;
}
