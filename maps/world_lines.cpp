/*
 * Reads shores and borders from a binary file that holds the same kind of lines at several levels
 * of detail, called tiers. LoadWorldLines takes in the whole file, and ParseWorldLines checks the
 * header and the whole tier table, picks one tier to suit the map's scale and has WorldLinesReader
 * decode just that one. Damage is returned as a value with the byte position and a message, and
 * nothing half decoded is handed out.
 */
#include "maps/world_lines.hpp"

#include "locator/constants.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>

namespace tessera::maps {

namespace {

constexpr std::string_view Magic = "TSWL";
constexpr std::uint32_t Version = 1;
constexpr std::uint32_t MaxTiers = 16;
constexpr double UnitsPerDegree = 10000;
// The header is the magic and two words, the version and the number of tiers; a tier's entry is
// four words.
constexpr std::size_t HeaderBytes = 12;
constexpr std::size_t TierBytes = 16;

struct Tier {
    std::uint32_t tolerance = 0; // in units of 1/10000 degree
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    std::uint32_t lines = 0;
};

double Kilometres(std::uint32_t units) {
    return units / UnitsPerDegree * RadiansPerDegree * EarthRadiusKilometers;
}

// The lowest byte comes first, whatever the machine's own order: 01 02 00 00 is 513. The caller
// makes sure that four bytes are there.
std::uint32_t Word(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

} // namespace

// Decodes one tier, checking each byte before it is used.
class WorldLinesReader {
public:
    // The bytes are only viewed, so they must outlive the reader.
    WorldLinesReader(std::string_view bytes, std::size_t offset) : bytes_(bytes), at_(offset) {}

    std::variant<WorldLines, WorldLinesDamaged> Read(const Tier& tier) {
        const std::size_t end = static_cast<std::size_t>(tier.offset) + tier.length;
        WorldLines world;
        world.toleranceKilometres_ = Kilometres(tier.tolerance);
        // Every point takes at least two bytes, every line at least six.
        world.lines_.reserve(std::min<std::size_t>(tier.lines, tier.length / 6));
        // Tying the reserve to the tier's length keeps a wrong count of lines from asking for far
        // more memory than the file could fill.
        world.points_.reserve(tier.length / 2);
        for (std::uint32_t n = 0; n < tier.lines; ++n) {
            if (at_ >= end) {
                return Damaged("the tier ends before its line " + std::to_string(n + 1));
            }
            const auto kind = static_cast<unsigned char>(bytes_[at_]);
            if (kind < 1 || kind > 3) {
                return Damaged("a line of unknown kind " + std::to_string(kind));
            }
            ++at_;
            const std::optional<std::uint64_t> count = Varint(end);
            // Tested before any point is read: two bytes per point must still fit in what is left
            // of the tier.
            if (!count || *count < 2 || *count > (end - at_) / 2) {
                return Damaged("a line's number of points does not fit the tier");
            }
            // The points of all lines share one vector, and a line records where its own begin and
            // how many there are. The box starts inside out so that the first point sets all four
            // sides.
            WorldLines::Line line{static_cast<LineKind>(kind), world.points_.size(),
                                  static_cast<std::size_t>(*count), GeoBox{180, 90, -180, -90}};
            // Each line starts again from (0, 0), so its first pair is the position itself and the
            // later ones are steps: dx of 100000 and then -5000 means longitudes 10 and 9.5.
            std::int64_t x = 0;
            std::int64_t y = 0;
            for (std::uint64_t i = 0; i < *count; ++i) {
                const std::optional<std::int64_t> dx = Zigzag(end);
                const std::optional<std::int64_t> dy = dx ? Zigzag(end) : std::nullopt;
                if (!dy) {
                    return Damaged("a point runs past the end of its tier");
                }
                x += *dx;
                y += *dy;
                // Checked after every step, which also keeps the sums far from overflowing, since
                // a single step fits in 33 bits.
                if (x < -180 * UnitsPerDegree || x > 180 * UnitsPerDegree ||
                    y < -90 * UnitsPerDegree || y > 90 * UnitsPerDegree) {
                    return Damaged(
                        "a point lies beyond 180 degrees of longitude or 90 of latitude");
                }
                const Position point{x / UnitsPerDegree, y / UnitsPerDegree};
                line.box.west = std::min(line.box.west, point.longitude);
                line.box.east = std::max(line.box.east, point.longitude);
                line.box.south = std::min(line.box.south, point.latitude);
                line.box.north = std::max(line.box.north, point.latitude);
                world.points_.push_back(point);
            }
            world.lines_.push_back(line);
        }
        if (at_ != end) {
            return Damaged("the tier holds more than its lines");
        }
        return world;
    }

private:
    WorldLinesDamaged Damaged(std::string what) const { return {at_, std::move(what)}; }

    // Seven bits per byte, lowest first, with the top bit set while more follow: AC 02 is 44 + 2 *
    // 128 = 300. Gives nullopt when the tier ends within a number or ten bytes pass without a last
    // one.
    std::optional<std::uint64_t> Varint(std::size_t end) {
        std::uint64_t value = 0;
        for (int shift = 0; shift < 64 && at_ < end; shift += 7) {
            const auto byte = static_cast<unsigned char>(bytes_[at_++]);
            value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0) {
                return value;
            }
        }
        return std::nullopt;
    }

    // The lowest bit carries the sign, so that small steps either way stay short: 0, 1, 2, 3 stand
    // for 0, -1, 1, -2.
    std::optional<std::int64_t> Zigzag(std::size_t end) {
        const std::optional<std::uint64_t> value = Varint(end);
        if (!value || *value > std::numeric_limits<std::uint32_t>::max()) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(*value >> 1) ^ -static_cast<std::int64_t>(*value & 1);
    }

    std::string_view bytes_;
    std::size_t at_;
};

WorldLinesResult ParseWorldLines(std::string_view bytes, double kilometresPerUnit) {
    if (bytes.size() < HeaderBytes || bytes.substr(0, Magic.size()) != Magic) {
        return WorldLinesDamaged{0, "not a file of world lines"};
    }
    if (Word(bytes, 4) != Version) {
        return WorldLinesDamaged{4, "version " + std::to_string(Word(bytes, 4)) +
                                        " of the file, not " + std::to_string(Version)};
    }
    const std::uint32_t count = Word(bytes, 8);
    // The count is limited first, so the table's size stays small and the entries can be read
    // without further checks.
    if (count < 1 || count > MaxTiers || bytes.size() < HeaderBytes + count * TierBytes) {
        return WorldLinesDamaged{8, "a table of " + std::to_string(count) + " tiers"};
    }
    std::vector<Tier> tiers;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t at = HeaderBytes + i * TierBytes;
        const Tier tier{Word(bytes, at), Word(bytes, at + 4), Word(bytes, at + 8),
                        Word(bytes, at + 12)};
        // The length is compared with what remains after the offset, which cannot wrap because the
        // offset has just been tested against the size.
        if (tier.offset < HeaderBytes + count * TierBytes || tier.offset > bytes.size() ||
            tier.length > bytes.size() - tier.offset) {
            return WorldLinesDamaged{at,
                                     "tier " + std::to_string(i + 1) + " lies outside the file"};
        }
        tiers.push_back(tier);
    }
    // The coarsest tier fine enough for the scale, else the finest of all.
    std::sort(tiers.begin(), tiers.end(),
              [](const Tier& a, const Tier& b) { return a.tolerance > b.tolerance; });
    // Coarsest first, so the first match is the coarsest that will do: at 1 kilometre per unit,
    // tolerances of 5, 1.5 and 0.3 kilometres give 1.5. The table has at least one tier, so back()
    // is there when none fits.
    const auto fits = std::find_if(tiers.begin(), tiers.end(), [&](const Tier& tier) {
        return Kilometres(tier.tolerance) <= 2 * kilometresPerUnit;
    });
    const Tier& chosen = fits != tiers.end() ? *fits : tiers.back();
    WorldLinesReader reader(bytes, chosen.offset);
    auto read = reader.Read(chosen);
    if (auto* damaged = std::get_if<WorldLinesDamaged>(&read)) {
        return std::move(*damaged);
    }
    return std::move(std::get<WorldLines>(read));
}

WorldLinesResult LoadWorldLines(const std::filesystem::path& file, double kilometresPerUnit) {
    // Binary mode, because translated line ends would shift the bytes that the tier offsets count.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return WorldLinesUnreadable{std::strerror(errno)};
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return WorldLinesUnreadable{std::strerror(errno)};
    }
    return ParseWorldLines(bytes, kilometresPerUnit);
}

} // namespace tessera::maps
