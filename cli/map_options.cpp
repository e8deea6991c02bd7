#include "cli/map_options.hpp"

#include "cli/text.hpp"
#include "maps/canvas.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <functional>

namespace tessera::cli {

namespace {

// The sides of a page: large enough for the labels to stay legible, small enough that a PNG's
// pixels fit in memory (8000 by 8000 take 256 MB) and a PDF's page is within its format's limit.
constexpr int SmallestSide = 200;
constexpr int LargestSide = 8000;

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<PageSize> SizeOf(std::string_view text) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) {
        return std::nullopt;
    }
    const auto width = WholeNumber(text.substr(0, x));
    const auto height = WholeNumber(text.substr(x + 1));
    if (!width || !height) {
        return std::nullopt;
    }
    return PageSize{*width, *height};
}

std::optional<double> KilometresOf(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

UsageError Wrong(std::string_view option, std::string_view value, std::string_view why) {
    return {std::string(option) + " " + Quoted(value) + ": " + std::string(why)};
}

// What an option does with its value; a message when the value will not do.
using Takes = std::function<std::optional<UsageError>(MapOptions&, std::string_view)>;

struct MapOption {
    std::string_view name;
    std::string_view shortName;
    std::string_view value; // what the value is, in the message when it is missing
    Takes take;
};

const std::array<MapOption, 6> Table = {{
    {"--from", "", "a station",
     [](MapOptions& o, std::string_view v) -> std::optional<UsageError> {
         o.from = std::string(v);
         return std::nullopt;
     }},
    {"--to", "", "a station",
     [](MapOptions& o, std::string_view v) -> std::optional<UsageError> {
         o.to.push_back(v);
         return std::nullopt;
     }},
    {"--stations", "", "a file",
     [](MapOptions& o, std::string_view v) -> std::optional<UsageError> {
         o.stations = std::string(v);
         return std::nullopt;
     }},
    {"--range", "", "a distance in kilometres",
     [](MapOptions& o, std::string_view v) -> std::optional<UsageError> {
         const auto km = KilometresOf(v);
         if (!km || *km < 10) {
             return Wrong("--range", v, "the map's reach is a number of kilometres, 10 or more");
         }
         o.rangeKilometres = *km;
         return std::nullopt;
     }},
    {"--size", "", "a size WIDTHxHEIGHT",
     [](MapOptions& o, std::string_view v) -> std::optional<UsageError> {
         const auto size = SizeOf(v);
         if (!size) {
             return Wrong("--size", v, "give the page as WIDTHxHEIGHT, e.g. 1200x1200");
         }
         for (const int side : {size->width, size->height}) {
             if (side < SmallestSide || side > LargestSide) {
                 return Wrong("--size", v,
                              "each side is " + std::to_string(SmallestSide) + " to " +
                                  std::to_string(LargestSide));
             }
         }
         o.size = size;
         return std::nullopt;
     }},
    {"--output", "-o", "a file",
     [](MapOptions& o, std::string_view v) -> std::optional<UsageError> {
         if (!maps::ImageFormatOf(v)) {
             return Wrong("--output", v, "the name must end in .svg, .png or .pdf");
         }
         o.output = std::string(v);
         return std::nullopt;
     }},
}};

const MapOption* OptionNamed(std::string_view name) {
    for (const MapOption& option : Table) {
        if (name == option.name || (!option.shortName.empty() && name == option.shortName)) {
            return &option;
        }
    }
    return nullptr;
}

} // namespace

MapInvocation ParseMapArguments(std::span<const std::string_view> args) {
    MapOptions options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // "-72.5,W,..." is a station typed with a sign, not an option.
        if (optionsEnded || !IsOption(arg)) {
            options.to.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "-h" || arg == "--help") {
            return ShowHelp{};
        }
        const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
        const std::string_view name = arg.substr(0, equals);
        const MapOption* option = OptionNamed(name);
        if (option == nullptr) {
            return UsageError{"map: unknown option " + Quoted(arg)};
        }
        const std::optional<std::string_view> value = OptionValue(args, i, equals);
        if (!value) {
            return UsageError{"map: option " + std::string(name) + " needs " +
                              std::string(option->value)};
        }
        if (auto wrong = option->take(options, *value)) {
            wrong->message.insert(0, "map: ");
            return *wrong;
        }
    }
    if (options.output.empty()) {
        return UsageError{"map: give the file to write with -o FILE (.svg, .png or .pdf)"};
    }
    if (options.from.empty()) {
        return UsageError{"map: give the station at the centre of the map with --from STATION"};
    }
    return options;
}

std::string_view MapHelpText() {
    return R"(Usage: tessera-cli map --from STATION [--to STATION...] [OPTION...] -o FILE

Draws the world as seen from a station: an azimuthal equidistant map centred
on it, on which every great-circle path from the station is a straight line.
Range rings every 1000 km (closer on a map of less reach) give the distance,
the marks round the edge the bearing from true north, and every path is
labelled with its bearing and distance as 'tessera-cli bearing' computes them.
The whole world fits in the disc: its edge is the antipode's circle.

A station is a grid locator of 2 to 10 characters, standing for the centre of
its square, or LONG,W|E,LAT,N|S in decimal degrees, as one argument (FN31pr,
72.5,W,41.75,N).

Options:
  --from STATION     the station at the centre of the map
  --to STATION       a station to draw the path to; every further argument
                     is one too
  --stations FILE    a path to every station of a station file in the format
                     of local.txt, labelled with the station's name
  --range KM         how far the map reaches, in kilometres (the whole world
                     when not given)
  --size WxH         the page: pixels of a PNG or SVG, points of a PDF
                     (1200x1200 by default, 540x540 for a PDF), each side 200
                     to 8000
  -o, --output FILE  the file to write: its name ends in .svg, .png or .pdf,
                     which says the format. It is replaced only once the whole
                     map is written.
  -h, --help         show this help and exit

Exit status:
  0 the map is written, 1 some station was refused (a station file's refused
  lines are left out of the map, which is still written), 2 wrong usage, or a
  file that could not be read or written.

Examples:
  tessera-cli map --from DM33ll --to IO91wm --to QF56od -o world.png
  tessera-cli map --from 112.074,W,33.448,N --stations distant.txt -o dm33.pdf
  tessera-cli map --from FN31pr --range 3000 --to FN42 --to EN52 -o near.svg
)";
}

} // namespace tessera::cli
