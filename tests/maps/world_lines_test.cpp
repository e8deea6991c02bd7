#include "maps/world_lines.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace tessera::maps {
namespace {

// Writes the file format of make_world_lines.py, for files made to measure.
class FileWriter {
public:
    struct Line {
        std::uint8_t kind;
        std::vector<std::pair<std::int64_t, std::int64_t>> points; // in 1/10000 degree
    };

    static std::string Make(const std::vector<std::pair<std::uint32_t, std::vector<Line>>>& tiers) {
        std::string header = "TSWL";
        Word(header, 1);
        Word(header, static_cast<std::uint32_t>(tiers.size()));
        std::vector<std::string> bodies;
        for (const auto& [tolerance, lines] : tiers) {
            std::string body;
            for (const Line& line : lines) {
                body += static_cast<char>(line.kind);
                Varint(body, line.points.size());
                std::int64_t x = 0;
                std::int64_t y = 0;
                for (const auto& [px, py] : line.points) {
                    Zigzag(body, px - x);
                    Zigzag(body, py - y);
                    x = px;
                    y = py;
                }
            }
            bodies.push_back(body);
        }
        std::uint32_t offset = static_cast<std::uint32_t>(header.size() + 16 * tiers.size());
        std::string table;
        for (std::size_t i = 0; i < tiers.size(); ++i) {
            Word(table, tiers[i].first);
            Word(table, offset);
            Word(table, static_cast<std::uint32_t>(bodies[i].size()));
            Word(table, static_cast<std::uint32_t>(tiers[i].second.size()));
            offset += static_cast<std::uint32_t>(bodies[i].size());
        }
        std::string file = header + table;
        for (const std::string& body : bodies) {
            file += body;
        }
        return file;
    }

private:
    static void Word(std::string& out, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            out += static_cast<char>((value >> (8 * i)) & 0xFF);
        }
    }
    static void Varint(std::string& out, std::uint64_t value) {
        do {
            const auto byte = static_cast<unsigned char>(value & 0x7F);
            value >>= 7;
            out += static_cast<char>(value != 0 ? byte | 0x80 : byte);
        } while (value != 0);
    }
    static void Zigzag(std::string& out, std::int64_t value) {
        Varint(out, static_cast<std::uint64_t>((value << 1) ^ (value >> 63)));
    }
};

// Two tiers: a coarse one of 5 km (450 units) with one shore, a fine one of 1 km with a shore and
// a border that reaches the corners of the grid.
std::string SmallFile() {
    return FileWriter::Make({
        {450, {{1, {{0, 0}, {10000, 5000}}}}},
        {90,
         {{1, {{0, 0}, {5000, 2500}, {10000, 5000}}},
          {3, {{-1800000, -900000}, {1800000, 900000}}}}},
    });
}

const WorldLines& Lines(const WorldLinesResult& result) {
    if (const auto* damaged = std::get_if<WorldLinesDamaged>(&result)) {
        ADD_FAILURE() << "damaged at " << damaged->offset << ": " << damaged->what;
    }
    return std::get<WorldLines>(result);
}

TEST(WorldLinesTest, TheScaleChoosesTheTier) {
    const std::string file = SmallFile();
    // Coarse where 5 km is within two units of the page, fine below that.
    const WorldLinesResult coarse = ParseWorldLines(file, 3);
    ASSERT_EQ(Lines(coarse).lines().size(), 1u);
    EXPECT_NEAR(Lines(coarse).toleranceKilometres(), 4.99, 0.01);
    const WorldLinesResult fine = ParseWorldLines(file, 2);
    const WorldLines& lines = Lines(fine);
    ASSERT_EQ(lines.lines().size(), 2u);
    EXPECT_EQ(lines.lines()[0].kind, LineKind::Shore);
    EXPECT_EQ(lines.Points(lines.lines()[0]).size(), 3u);
    EXPECT_EQ(lines.Points(lines.lines()[0])[1], (Position{0.5, 0.25}));
    const WorldLines::Line& border = lines.lines()[1];
    EXPECT_EQ(border.kind, LineKind::Border);
    EXPECT_EQ(border.box.west, -180);
    EXPECT_EQ(border.box.north, 90);
    // Finer than the finest: the finest.
    EXPECT_EQ(Lines(ParseWorldLines(file, 0.01)).lines().size(), 2u);
}

TEST(WorldLinesTest, DamagedBytesAreReportedNeverRead) {
    const std::string file = SmallFile();
    // Every file cut short is refused.
    for (std::size_t size = 0; size < file.size(); ++size) {
        for (const double scale : {3.0, 0.5}) {
            EXPECT_TRUE(std::holds_alternative<WorldLinesDamaged>(
                ParseWorldLines(file.substr(0, size), scale)))
                << size;
        }
    }
    struct Case {
        std::string bytes;
        std::string what;
    };
    std::string version = file;
    version[4] = 2;
    std::string tiers = file;
    tiers[8] = 0;
    std::string outside = file;
    outside[12 + 4 + 2] = 0x7F; // the first tier's offset, far past the end
    // The first line of the fine tier, which the scale of 0.5 km chooses, begins with its kind.
    std::string longer = file + "x";
    ++longer[12 + 16 + 8]; // the fine tier's length, now one byte past its last line
    std::string kind = file;
    kind[static_cast<unsigned char>(file[12 + 16 + 4])] = 9;
    const std::vector<Case> cases = {
        {"GIF89a" + file, "not a file of world lines"},
        {version, "version 2 of the file, not 1"},
        {tiers, "a table of 0 tiers"},
        {outside, "tier 1 lies outside the file"},
        {kind, "a line of unknown kind 9"},
        {FileWriter::Make({{90, {{1, {{0, 0}}}}}}),
         "a line's number of points does not fit the tier"},
        {FileWriter::Make({{90, {{2, {{0, 0}, {1800001, 0}}}}}}),
         "a point lies beyond 180 degrees of longitude or 90 of latitude"},
        {longer, "the tier holds more than its lines"},
    };
    for (const Case& c : cases) {
        const WorldLinesResult result = ParseWorldLines(c.bytes, 0.5);
        const auto* damaged = std::get_if<WorldLinesDamaged>(&result);
        ASSERT_NE(damaged, nullptr) << c.what;
        EXPECT_EQ(damaged->what, c.what);
    }
    EXPECT_TRUE(std::holds_alternative<WorldLinesUnreadable>(
        LoadWorldLines("/nonexistent/world.lines", 1)));
}

// How far a point lies from the nearest line of a kind, in degrees (of latitude, roughly).
double Nearest(const WorldLines& world, LineKind kind, Position point) {
    const double across = std::cos(point.latitude * 3.14159265 / 180);
    double nearest = 1e9;
    for (const WorldLines::Line& line : world.lines()) {
        if (line.kind != kind) {
            continue;
        }
        const auto points = world.Points(line);
        for (std::size_t i = 1; i < points.size(); ++i) {
            // On a plane around the point, longitudes shrunk to their length there.
            const double x1 = (points[i - 1].longitude - point.longitude) * across;
            const double y1 = points[i - 1].latitude - point.latitude;
            const double x2 = (points[i].longitude - point.longitude) * across;
            const double y2 = points[i].latitude - point.latitude;
            const double dx = x2 - x1;
            const double dy = y2 - y1;
            const double length2 = dx * dx + dy * dy;
            const double t =
                length2 > 0 ? std::clamp(-(x1 * dx + y1 * dy) / length2, 0.0, 1.0) : 0.0;
            nearest = std::min(nearest, std::hypot(x1 + t * dx, y1 + t * dy));
        }
    }
    return nearest;
}

// The file installed with the program: both tiers hold the shores and borders where they are.
TEST(WorldLinesTest, TheInstalledFileHasTheShoresAndBordersInPlace) {
    for (const double scale : {30.0, 0.5}) {
        const WorldLinesResult result = LoadWorldLines(TESSERA_WORLD_LINES, scale);
        const WorldLines& world = Lines(result);
        // Within twice the tier's simplification, and as much again for the point as typed here.
        const double tolerance = 4 * world.toleranceKilometres() / 111;
        // Land's End, the Cape of Good Hope, Cape Froward; the Rhine at Strasbourg between France
        // and Germany, and the 49th parallel between Canada and the United States.
        EXPECT_LT(Nearest(world, LineKind::Shore, {-5.714, 50.066}), tolerance) << scale;
        EXPECT_LT(Nearest(world, LineKind::Shore, {18.474, -34.357}), tolerance) << scale;
        EXPECT_LT(Nearest(world, LineKind::Shore, {-71.30, -53.90}), tolerance) << scale;
        EXPECT_LT(Nearest(world, LineKind::Border, {7.80, 48.58}), tolerance) << scale;
        EXPECT_LT(Nearest(world, LineKind::Border, {-100, 49}), tolerance) << scale;
        // The Great Lakes are lakes, and no border runs through the open sea off Brittany.
        EXPECT_LT(Nearest(world, LineKind::LakeShore, {-87.60, 41.89}), tolerance) << scale;
        EXPECT_GT(Nearest(world, LineKind::Border, {-8, 47}), 1) << scale;
    }
}

} // namespace
} // namespace tessera::maps
