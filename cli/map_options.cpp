/*
 * Turns the arguments of the map command into filled options, a request for help or a usage
 * message. One loop walks the arguments: a table pairs each option that takes a value with a
 * function that checks the value and stores it, while the flags for the kind of map and the bare
 * stations are handled apart. Which map to draw is settled after the loop, because it depends on
 * the options given together, in whatever order. The first fault found ends the reading. Stations
 * for paths are kept as views, so the argument text must outlive the options returned.
 */
#include "cli/map_options.hpp"

#include "cli/text.hpp"
#include "locator/ascii.hpp"
#include "maps/canvas.hpp"
#include "maps/grid_map.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <functional>

namespace tessera::cli {

namespace {

// The sides of a page: large enough for the labels to stay legible, small enough that a PNG's
// pixels fit in memory (8000 by 8000 take 256 MB) and a PDF's page is within its format's limit.
constexpr int SmallestSide = 200;
// Both limits are themselves allowed. The help text spells out 200 and 8000, so a change here has
// to be made there too.
constexpr int LargestSide = 8000;

// Splits at the first x of either case, so "1200x800" gives 1200 and 800. A missing side ("x800")
// or a second x ("12x34x5", whose height would be "34x5") is refused by WholeNumber. The limits of
// a page are not applied here: "0x0" passes, and the --size entry of the table then answers with
// the range instead of the form.
std::optional<PageSize> SizeOf(std::string_view text) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) {
        return std::nullopt;
    }
    const auto width = WholeNumber(text.substr(0, x), 0, INT_MAX);
    const auto height = WholeNumber(text.substr(x + 1), 0, INT_MAX);
    if (!width || !height) {
        return std::nullopt;
    }
    return PageSize{*width, *height};
}

// Takes the whole text or nothing: "3000" and "3e3" are read, "3000km" is refused because the
// reading stops before the end. The finite test matters because from_chars also reads "inf" and
// "nan", and a NaN would slip past the caller's "less than 10" test, which is false for it.
// Negative numbers pass here and fail that test.
std::optional<double> KilometresOf(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Builds the message without its "map: " lead, which ParseMapArguments puts in front of whatever a
// table entry returns.
UsageError Wrong(std::string_view option, std::string_view value, std::string_view why) {
    return {std::string(option) + " " + Quoted(value) + ": " + std::string(why)};
}

// Each band leaves a separator behind it, and "SAT" standing last closes the list, so there is no
// comma to trim.
std::string BandNames() {
    std::string names;
    for (const logbook::Band& band : logbook::Bands) {
        names += std::string(band.name) + ", ";
    }
    return names + "SAT";
}

// What an option does with its value; a message when the value will not do.
using Takes = std::function<std::optional<UsageError>(MapOptions&, std::string_view)>;

// One row of the table. ParseMapArguments finds it by either name, uses the value's description if
// nothing follows the option, and otherwise hands the value to the function.
struct MapOption {
    std::string_view name;
    // Empty when the option has a long name only.
    std::string_view shortName;
    std::string_view value; // what the value is, in the message when it is missing
    Takes take;
};

// The kind of map an option asks for, where it asks for one.
struct KindFlag {
    std::string_view name;
    MapKind kind;
};
// These take no value and are compared with the whole argument, so "--grid=x" does not match here
// and ends up as an unknown option.
constexpr std::array<KindFlag, 2> KindFlags = {
    {{"--grid", MapKind::Grid}, {"--azimuthal", MapKind::Azimuthal}}};

// The count has to equal the rows written: with a larger one the array would end in rows with
// empty names and no function to call. The rows hold std::function objects, which may be built at
// program start, so other static initialisers must not depend on them.
const std::array<MapOption, 9> Table = {{
    {"--log", "", "a log file, or - for standard input",
     [](MapOptions& o, std::string_view v) -> std::optional<UsageError> {
         o.log = std::string(v);
         return std::nullopt;
     }},
    {"--band", "", "a band",
     [](MapOptions& o, std::string_view v) -> std::optional<UsageError> {
         // SAT is tried first, in any case of letters, and stands for the satellite band; other
         // names are looked up by BandNamed.
         o.band =
             SameNoCase(v, "SAT") ? std::optional(logbook::SatelliteBand) : logbook::BandNamed(v);
         if (!o.band) {
             return Wrong("--band", v, "no such band; the bands are " + BandNames());
         }
         return std::nullopt;
     }},
    {"--region", "", "a field, a square or auto",
     [](MapOptions& o, std::string_view v) -> std::optional<UsageError> {
         // "auto" stores nothing, since an empty region already means a map fitted to its squares.
         // That the option was given at all still counts, and reaches Choose through regionGiven.
         if (v != "auto") {
             o.region = maps::AreaOfLocator(v);
             if (!o.region) {
                 return Wrong("--region", v, "give a field (FN), a square (FN31) or auto");
             }
         }
         return std::nullopt;
     }},
    {"--from", "", "a station",
     [](MapOptions& o, std::string_view v) -> std::optional<UsageError> {
         o.from = std::string(v);
         return std::nullopt;
     }},
    {"--to", "", "a station",
     [](MapOptions& o, std::string_view v) -> std::optional<UsageError> {
         // Adds to the list, so --to can be repeated and mixes with the bare arguments in the
         // order typed. The view points into the caller's arguments.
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
         // Exactly 10 is accepted; there is no upper limit here.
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
         // Both sides must be within the limits: "100x1200" has the right form but fails on its
         // width of 100, and the message then gives the range.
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
         // The name is checked while the arguments are read, so an ending that names no format is
         // refused before any map is drawn.
         if (!maps::ImageFormatOf(v)) {
             return Wrong("--output", v, "the name must end in .svg, .png or .pdf");
         }
         o.output = std::string(v);
         return std::nullopt;
     }},
}};

// The result points into the static table and stays valid. The test for an empty short name keeps
// rows without one from matching an empty name.
const MapOption* OptionNamed(std::string_view name) {
    for (const MapOption& option : Table) {
        if (name == option.name || (!option.shortName.empty() && name == option.shortName)) {
            return &option;
        }
    }
    return nullptr;
}

// Chooses the kind of map: what --grid or --azimuthal says, else what the options ask for (a
// region the grid map, paths or a reach the azimuthal one), else the grid map of a log given
// alone and the azimuthal map of a station. The message when the options do not fit the kind.
std::optional<UsageError> Choose(MapOptions& options, std::optional<KindFlag> asked,
                                 bool regionGiven) {
    // Each of these two views holds the words of whatever asks for that kind of map, and is empty
    // when nothing does. They serve both as the condition and as the text of the message.
    std::string_view forGrid = asked && asked->kind == MapKind::Grid ? "--grid" : "";
    if (regionGiven) {
        forGrid = "--region";
    }
    std::string_view forAzimuthal = asked && asked->kind == MapKind::Azimuthal ? "--azimuthal" : "";
    // Only one reason is kept, stations for paths before --stations before --range, and any of
    // them replaces the flag's own name. With --grid and --to the message thus says that --grid
    // takes no stations to draw paths to.
    if (!options.to.empty()) {
        forAzimuthal = "stations to draw paths to";
    } else if (options.stations) {
        forAzimuthal = "--stations";
    } else if (options.rangeKilometres) {
        forAzimuthal = "--range";
    }
    // --from is in neither reason because both maps use it: as the home on one, as the centre on
    // the other.
    if (!forGrid.empty() && !forAzimuthal.empty()) {
        return UsageError{"map: " + std::string(forGrid) + " makes the grid map, which takes no " +
                          std::string(forAzimuthal)};
    }
    if (!forGrid.empty()) {
        options.kind = MapKind::Grid;
    } else if (!forAzimuthal.empty()) {
        options.kind = MapKind::Azimuthal;
    } else {
        // Nothing asked for a kind, so a log alone gives the grid map, and a log with --from the
        // azimuthal one. With neither, the azimuthal kind is set and the test for a centre below
        // asks for --from. An empty --from counts as not given.
        options.kind = options.log && options.from.empty() ? MapKind::Grid : MapKind::Azimuthal;
    }
    if (options.kind == MapKind::Grid && !options.log) {
        return UsageError{"map: the grid map is drawn from a log: give it with --log FILE"};
    }
    // A log can stand in for --from, since its own station then gives the centre.
    if (options.kind == MapKind::Azimuthal && options.from.empty() && !options.log) {
        return UsageError{"map: give the station at the centre of the map with --from STATION"};
    }
    // A grid map without a log has already been refused, so this catches the azimuthal map of a
    // station given with --from.
    if (options.band && !options.log) {
        return UsageError{
            "map: --band chooses among the contacts of a log: give it with --log FILE"};
    }
    return std::nullopt;
}

} // namespace

// Expects the arguments after "map". A fault is returned as soon as it is met, so of several only
// the first is reported; checks that need all options come after the loop.
MapInvocation ParseMapArguments(std::span<const std::string_view> args) {
    MapOptions options;
    bool optionsEnded = false;
    std::optional<KindFlag> kindAsked;
    bool regionGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // "-72.5,W,..." is a station typed with a sign, not an option.
        if (optionsEnded || !IsOption(arg)) {
            // A lone "-" is no option to IsOption and lands here as well, as does everything after
            // "--".
            options.to.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // Help wins over whatever follows it, but a fault in an earlier argument has already been
        // returned.
        if (arg == "-h" || arg == "--help") {
            return ShowHelp{};
        }
        const auto flag = std::find_if(KindFlags.begin(), KindFlags.end(),
                                       [&](const KindFlag& f) { return f.name == arg; });
        if (flag != KindFlags.end()) {
            // Repeating the same flag is harmless; only two different kinds clash.
            if (kindAsked && kindAsked->kind != flag->kind) {
                return UsageError{"map: --grid or --azimuthal, not both"};
            }
            kindAsked = *flag;
            continue;
        }
        // Only long options are split at "=": "--size=800x600" gives the name "--size", while
        // "-o=a.png" stays whole and is unknown. Without "=" the position is npos, and substr then
        // takes the whole argument.
        const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
        const std::string_view name = arg.substr(0, equals);
        regionGiven = regionGiven || name == "--region";
        const MapOption* option = OptionNamed(name);
        if (option == nullptr) {
            return UsageError{"map: unknown option " + Quoted(arg)};
        }
        // This may move i on to the next argument, which the loop then steps over.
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
    // Must follow the loop: the kind depends on options that may stand anywhere, as in "--grid
    // --log a.adi".
    if (auto conflict = Choose(options, kindAsked, regionGiven)) {
        return *conflict;
    }
    if (options.output.empty()) {
        return UsageError{"map: give the file to write with -o FILE (.svg, .png or .pdf)"};
    }
    return options;
}

// The view is of a string literal and stays valid. The text starts right after the opening bracket
// so that no blank line is printed first, and a closing bracket followed by a double quote inside
// it would end the literal.
std::string_view MapHelpText() {
    return R"(Usage: tessera-cli map --log FILE [--band BAND] [--region LOCATOR|auto] -o FILE
       tessera-cli map --from STATION [--to STATION...] [--log FILE] -o FILE

Draws one of two maps, written as SVG, PNG or PDF as the output's name says.

The grid map: the grid squares of an ADIF log (ADI or ADX) on a plate carree,
where fields and squares are rectangles. The squares worked are filled in
orange, the confirmed ones in blue, as the VUCC award counts them (from
1983-01-01 on, confirmed by QSL_RCVD or LOTW_QSL_RCVD); the fields and squares
are drawn and named where they fit, the home station is marked (--from, else
the log's most frequent MY_GRIDSQUARE), a legend gives the counts, and the
shores and borders lie under it all. The map fits the squares worked and home,
or the field or square given with --region.

The azimuthal map: the world as seen from a station, on which every
great-circle path from it is a straight line. Range rings every 1000 km
(closer on a map of less reach) give the distance, the marks round the edge
the bearing from true north, and every path is labelled with its bearing and
distance as 'tessera-cli bearing' computes them. The whole world fits in the
disc: its edge is the antipode's circle.

A log given alone makes the grid map; a station with --from, --to or
--stations makes the azimuthal map, with a log a path to every grid its
contacts worked. --grid and --azimuthal choose for themselves.

A station is a grid locator of 2 to 10 characters, standing for the centre of
its square, or LONG,W|E,LAT,N|S in decimal degrees, as one argument (FN31pr,
72.5,W,41.75,N).

Options:
  --log FILE         an ADIF log, or - for standard input
  --band BAND        only the contacts of one band: its name in the ADIF band
                     table (2m, 70cm, 23cm...) or SAT for the satellites
  --region LOCATOR   the grid map shows this field (FN) or square (FN31) with
                     its neighbours; auto, the default, fits the squares worked
                     and home
  --from STATION     the centre of the azimuthal map (else the log's own
                     station); the home marked on the grid map
  --to STATION       a station to draw the path to; every further argument
                     is one too
  --stations FILE    a path to every station of a station file in the format
                     of local.txt, labelled with the station's name
  --range KM         how far the azimuthal map reaches, in kilometres (the
                     whole world when not given)
  --grid, --azimuthal
                     the kind of map, whatever the other options say
  --size WxH         the page: pixels of a PNG or SVG, points of a PDF; by
                     default 1500x1000 for the grid map, 1200x1200 for the
                     azimuthal one (756x504 and 540x540 points for a PDF,
                     which fit A4 and Letter); each side 200 to 8000
  -o, --output FILE  the file to write: its name ends in .svg, .png or .pdf,
                     which says the format. It is replaced only once the whole
                     map is written.
  -h, --help         show this help and exit

Exit status:
  0 the map is written; 1 a station was refused, or the log had a fault or no
  grid square to map (a station file's refused lines and a log's bad records
  are left out of the map, which is still written); 2 wrong usage, or a file
  that could not be read or written.

Examples:
  tessera-cli map --log contacts.adi --band 2m -o 2m.png
  tessera-cli map --log contacts.adi --region FN -o fn.pdf
  tessera-cli map --from DM33ll --to IO91wm --to QF56od -o world.png
  tessera-cli map --from 112.074,W,33.448,N --stations distant.txt -o dm33.pdf
  tessera-cli map --from FN31pr --log contacts.adi --range 3000 -o paths.svg
)";
}

} // namespace tessera::cli
