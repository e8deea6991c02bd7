/*
 * Reads the command line of the commands other than map, and holds the argument helpers that the
 * map command's parser uses too. The parser goes through the arguments once, setting options as it
 * meets them and collecting the rest, of which the first is the command and the others its
 * entries. Only then are the options checked against the command, since options may stand before
 * its name. A result is either complete options, a request for help or the version, or one usage
 * message, the first fault met. Stations and file names are stored as typed; whether they can be
 * read is not tested here.
 */
#include "cli/options.hpp"

#include "cli/text.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstddef>

namespace tessera::cli {

// A minus followed by a digit or a point starts a number, so "-72.5" and "-.5" are entries, and so
// is a lone "-", which is too short. "--" does count as an option, and the parsers test for it
// themselves.
bool IsOption(std::string_view arg) {
    return arg.size() >= 2 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9') && arg[1] != '.';
}

// Expects i at the option and equals as the position of "=" in it, or npos. For "--from=FN31pr"
// equals is 6 and the value starts at 7; "--from=" gives an empty value, not a missing one. The
// result is a view into the arguments.
std::optional<std::string_view> OptionValue(std::span<const std::string_view> args, std::size_t& i,
                                            std::size_t equals) {
    if (equals != std::string_view::npos) {
        return args[i].substr(equals + 1);
    }
    if (i + 1 < args.size()) {
        // The next argument is taken whatever it looks like, even if it reads as an option. Moving
        // i here keeps the caller's loop from reading the value again as an argument of its own.
        return args[++i];
    }
    return std::nullopt;
}

namespace {

// Names are matched exactly, capitals included. "map" is left out because ParseArguments answers
// it before asking here.
std::optional<Command> CommandNamed(std::string_view name) {
    if (name == "locator") {
        return Command::Locator;
    }
    if (name == "position") {
        return Command::Position;
    }
    if (name == "bearing") {
        return Command::Bearing;
    }
    if (name == "log") {
        return Command::Log;
    }
    if (name == "grids") {
        return Command::Grids;
    }
    if (name == "watch") {
        return Command::Watch;
    }
    return std::nullopt;
}

// What an option that takes a value is missing without it.
std::string_view ValueNeeded(std::string_view name) {
    // The texts start with a blank because Usage sets them straight after the quoted option name.
    if (name == "--from" || name == "--home") {
        return " needs a station";
    }
    if (name == "--gpsd") {
        return " needs HOST or HOST:PORT";
    }
    if (name == "--timeout") {
        return " needs seconds";
    }
    // Whatever is not named above is taken to need a file, which holds for --stations and
    // --write-adif. A new option with another kind of value needs a branch of its own.
    return name == "--precision" ? " needs a length: 2, 4, 6, 8 or 10" : " needs a file";
}

// Joins lead, quoted argument and tail as they are, so the blanks between them belong to the
// caller's texts.
UsageError Usage(std::string_view lead, std::string_view arg, std::string_view tail = {}) {
    std::string message(lead);
    message += Quoted(arg);
    message += tail;
    return {message};
}

// Shown when the command is missing or unknown. It is kept by hand beside CommandNamed and
// includes map, which that function does not know.
constexpr std::string_view Commands = "locator, position, bearing, log, grids, watch or map";

// One day, 86400 seconds. The message in TakeWatchValue and the help text write the number out, so
// all three change together.
constexpr int MaxTimeout = 24 * 60 * 60;

// A locator length as a user writes it: its digits alone.
std::optional<LocatorPrecision> PrecisionNamed(std::string_view value) {
    // The lower bound of 0 keeps a negative number from turning into a huge length in the cast.
    // Which lengths exist is left to PrecisionOfLength; text that is no number gives the same
    // empty result, so the caller has one message for both.
    const std::optional<int> characters = WholeNumber(value, 0, INT_MAX);
    return characters ? PrecisionOfLength(static_cast<std::size_t>(*characters)) : std::nullopt;
}

// Takes the value of watch's --gpsd or --timeout; the message when it is wrong.
std::optional<UsageError> TakeWatchValue(Options& options, std::string_view name,
                                         std::string_view value) {
    // Any name other than --gpsd is treated as --timeout, so the caller must pass only these two.
    if (name == "--gpsd") {
        const auto address = ParseGpsdAddress(value);
        if (!address) {
            return Usage("--gpsd takes HOST or HOST:PORT, with a port from 1 to 65535: ", value);
        }
        options.gpsd = *address;
        return std::nullopt;
    }
    // The result is stored before it is tested; a refused value leaves the option empty, but the
    // caller then returns the message and drops the options.
    options.timeout = WholeNumber(value, 1, MaxTimeout);
    if (!options.timeout) {
        return Usage("--timeout takes whole seconds from 1 to 86400: ", value);
    }
    return std::nullopt;
}

// The options of the log commands, which read one log and take no entries.
std::optional<UsageError> LogConflict(const Options& options) {
    // Called for log and grids alone, so "not log" means grids in the tests below.
    const bool log = options.command == Command::Log;
    // No entry at all is fine and means standard input; a lone "-" has been turned into that by
    // ParseArguments.
    if (options.entries.size() > 1) {
        return UsageError{"give one log file, or \"-\" for standard input"};
    }
    if (options.stations) {
        return UsageError{"--stations gives stations for locator and bearing, not a log"};
    }
    // Log needs --from for contacts without a square of their own station, while grids has no use
    // for it. The next tests split the other options between the two commands in the same way.
    if (options.from && !log) {
        return UsageError{"--from gives the local station of bearing and log, not grids"};
    }
    if (options.home && log) {
        return UsageError{"--home draws the award's circle of grids, not log"};
    }
    if (options.list && log) {
        return UsageError{"--list adds the grids to grids, not log"};
    }
    if (options.writeAdif && !log) {
        return UsageError{"--write-adif writes the log of log, not grids"};
    }
    // An option that was not given compares unequal to "-", so this needs no test for presence.
    if (options.writeAdif == "-") {
        return UsageError{"--write-adif needs a file: standard output takes the rows"};
    }
    return std::nullopt;
}

// Whether the options fit the command and the entries; the message when they do not.
// `watchOnly` is the first option given that only watch takes.
std::optional<UsageError> Conflict(const Options& options, std::string_view watchOnly) {
    // The first watch option is remembered by name during parsing, so that the message can say
    // which one was misplaced.
    if (options.command != Command::Watch && !watchOnly.empty()) {
        return UsageError{std::string(watchOnly) + " goes with watch only"};
    }
    // The log commands get their own checks first, whose messages name the right command; for the
    // others it is enough that none of the three log options was given.
    if (options.command == Command::Log || options.command == Command::Grids) {
        if (auto conflict = LogConflict(options)) {
            return conflict;
        }
    } else if (options.home || options.writeAdif || options.list) {
        return UsageError{"--home, --list and --write-adif belong to log and grids"};
    }
    if (options.command == Command::Watch) {
        if (options.stations) {
            return UsageError{"watch reads gpsd, not --stations"};
        }
        // Without --once the watch has no end to wait for, so a time limit is refused instead of
        // being ignored.
        if (options.timeout && !options.once) {
            return UsageError{"--timeout is the longest wait of watch --once"};
        }
    }
    // True for a lone "-" as well as for no entry, since the parser clears the list for "-".
    const bool fromStandardInput = options.entries.empty();
    // Log, grids and watch have already returned if --stations was given, so only locator,
    // position and bearing get this far with it.
    if (options.stations) {
        if (options.command == Command::Position) {
            return UsageError{"--stations gives stations for locator and bearing, not locators"};
        }
        if (!fromStandardInput) {
            return UsageError{"give entries or --stations, not both"};
        }
        // A line of the station file gives just the distant end of a bearing, so the local end has
        // to come from --from.
        if (options.command == Command::Bearing && !options.from) {
            return UsageError{"bearing --stations needs the local station with --from"};
        }
    }
    // Grids with --from was answered by LogConflict, in words of its own; this catches locator,
    // position and watch.
    if (options.from && options.command != Command::Bearing && options.command != Command::Log) {
        return UsageError{"--from gives the local station of bearing and log only"};
    }
    if (options.precision && options.command != Command::Locator &&
        options.command != Command::Watch) {
        return UsageError{"--precision gives the length of the locators of locator and watch only"};
    }
    if (options.centre && options.command != Command::Position) {
        return UsageError{"--centre gives the centre of position's squares only"};
    }
    return std::nullopt;
}

} // namespace

// Reads the whole text as decimal digits, with both bounds included: with 1 and 86400, "86400"
// passes and "0" does not. Trailing characters ("12a"), a leading plus or blank, and numbers too
// large for an int are refused.
std::optional<int> WholeNumber(std::string_view text, int low, int high) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The test for empty text must come before front(), which needs a character. The minus is
    // tested by itself because from_chars reads "-0" as 0, which would pass a lower bound of 0.
    if (text.empty() || text.front() == '-' || error != std::errc{} ||
        end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// Takes the arguments in any order up to "--", then names the command, settles what the entries
// are and checks the combination. These last steps depend on that sequence. An option given twice
// keeps its last value.
Invocation ParseArguments(std::span<const std::string_view> args) {
    Options options;
    // The command's name and the entries together, in the order typed; they are told apart after
    // the loop.
    std::vector<std::string_view> positional;
    bool optionsEnded = false;
    // The first option met that only watch takes, or empty. It is a view into the arguments, used
    // by Conflict for its message.
    std::string_view watchOnly;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // After "--" even "-h" is an entry. A lone "-" comes this way too and is given its meaning
        // after the loop.
        if (optionsEnded || !IsOption(arg)) {
            positional.push_back(arg);
            continue;
        }
        // Short options are never split, so npos stands for them as it does for a long option
        // without "=".
        const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
        const std::string_view name = arg.substr(0, equals);
        const bool watchValue = name == "--gpsd" || name == "--timeout";
        // An option that takes a value must be listed here to be recognised at all: this decides
        // whether "=" is allowed and whether the branch that fetches the value is reached.
        const bool takesValue = name == "--stations" || name == "--from" || name == "--home" ||
                                name == "--write-adif" || name == "--precision" || watchValue;
        // Has to come before the comparisons below, which look at the whole argument: "--json=1"
        // equals none of them and would be called unknown instead of being told that it takes no
        // value.
        if (equals != std::string_view::npos && !takesValue) {
            return Usage("option ", name, " takes no value");
        }
        if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "-h" || arg == "--help") {
            // Ends the parsing at once, so nothing after it is checked and no command is needed.
            // The version is answered the same way.
            return ShowHelp{};
        } else if (arg == "-v" || arg == "--version") {
            return ShowVersion{};
        } else if (arg == "--json") {
            options.format = Format::Json;
        } else if (arg == "--list") {
            options.list = true;
        } else if (arg == "--no-header") {
            options.header = false;
        } else if (arg == "--centre") {
            options.centre = true;
        } else if (arg == "--once") {
            options.once = true;
            // Keeps the first name only: for "--once --timeout 5" it stays "--once".
            watchOnly = watchOnly.empty() ? arg : watchOnly;
        } else if (takesValue) {
            // With "--from FN31pr" this moves i to the value; with "--from=FN31pr" i stays.
            const std::optional<std::string_view> value = OptionValue(args, i, equals);
            if (!value) {
                return Usage("option ", name, ValueNeeded(name));
            }
            if (watchValue) {
                if (auto wrong = TakeWatchValue(options, name, *value)) {
                    return *wrong;
                }
                // Remembers the name and not the argument, which may carry "=" and a value.
                watchOnly = watchOnly.empty() ? name : watchOnly;
            } else if (name == "--precision") {
                options.precision = PrecisionNamed(*value);
                if (!options.precision) {
                    return Usage("--precision ", *value,
                                 ": a grid locator has 2, 4, 6, 8 or 10 characters");
                }
            } else {
                // Binds to the member itself, not a copy, so the assignment below fills the
                // options. The last branch is taken for any name left over, now only --write-adif;
                // a new option with a text value needs its own branch, or its value would land
                // there.
                std::optional<std::string>& option = name == "--from"       ? options.from
                                                     : name == "--home"     ? options.home
                                                     : name == "--stations" ? options.stations
                                                                            : options.writeAdif;
                option = std::string(*value);
            }
        } else {
            return Usage("unknown option ", arg);
        }
    }
    if (positional.empty()) {
        return UsageError{"no command given: " + std::string(Commands)};
    }
    // A map is read by options of its own, which only the command's name standing first leads to.
    if (positional.front() == "map") {
        return UsageError{"map comes first, before its options: tessera-cli map [OPTION...]"};
    }
    const auto command = CommandNamed(positional.front());
    if (!command) {
        return Usage("unknown command ", positional.front(), ": " + std::string(Commands));
    }
    options.command = *command;
    // Stands before "-" is interpreted, so "watch -" is refused as well: gpsd is the only source
    // of watch.
    if (options.command == Command::Watch && positional.size() > 1) {
        return Usage("watch takes no entries: ", positional[1]);
    }
    // Drops the command's name. Here positional holds at least that name, so begin() + 1 is valid
    // even when there are no entries.
    options.entries.assign(positional.begin() + 1, positional.end());
    // A lone "-" and no entry both mean standard input, and from here on both are an empty list,
    // so later checks have one case to test.
    if (options.entries.size() == 1 && options.entries.front() == "-") {
        options.entries.clear();
    } else if (std::find(options.entries.begin(), options.entries.end(), "-") !=
               options.entries.end()) {
        return UsageError{"\"-\" (standard input) comes alone, without other entries"};
    }
    // Needs the command set and "-" already cleared, as it tests both.
    if (auto conflict = Conflict(options, watchOnly)) {
        return *conflict;
    }
    return options;
}

// TESSERA_VERSION must be a string literal, since it is joined with its neighbours during
// compilation; the view returned therefore stays valid for the whole run.
std::string_view VersionText() {
    return "tessera-cli " TESSERA_VERSION "\n";
}

// One literal, returned as a view that stays valid. Its limits, option names and command list are
// written by hand, so a change to the parser above has to be repeated in it.
std::string_view HelpText() {
    return R"(Usage: tessera-cli COMMAND [OPTION...] [ENTRY... | -]
       tessera-cli log|grids [OPTION...] FILE|-
       tessera-cli watch [--gpsd HOST[:PORT]] [--precision N] [--json]
                         [--once [--timeout SECONDS]]

Grid locators, station locations, bearings and distances, computed as the
windows of tessera compute them, the grids of an ADIF log, and the locator
of the GPS receiver.

Commands:
  locator    the grid locator of a position, as the GPS and MAP screens show
             it, or of any length with --precision
  position   the longitude and latitude a locator stands for, as the station
             location screen shows them: GPS and MAP forms and directions
  bearing    bearing and distance from the local to the distant station, in
             kilometres and miles, the short path and the long path round
  log        every contact of an ADIF log (ADI or ADX) with the bearing and
             distance between the centres of its squares
  grids      the grid squares worked and confirmed on each band of an ADIF
             log, as the VUCC award counts them, with the farthest contact
  watch      the locator of the GPS receiver, read through gpsd, and a new line
             each time it changes
  map        a map, as SVG, PNG or PDF: the grid squares of a log worked and
             confirmed, or the world centred on a station with the great-circle
             paths to others ('tessera-cli map --help')

Entries:
  A position (locator) is one of
    LONG LAT                          signed decimal degrees, West and South
                                      negative
    LONG W|E LAT N|S                  decimal degrees with hemispheres
    DEG MIN W|E DEG MIN N|S           GPS form: degrees and decimal minutes
    DEG MIN SEC W|E DEG MIN SEC N|S   MAP form: degrees, minutes and seconds
  With hemisphere letters the latitude may come first. An empty minute or
  second field counts as an empty box, as on the screens: the GPS form shows
  6 characters when both minutes are given, the MAP form when all its minutes
  and seconds are; the decimal forms show 6. --precision sets the length of
  every form.
  A locator (position) has 2, 4, 6, 8 or 10 characters, in any case: FN,
  FN31, fn31pr, FN31pr45, FN31pr45ab. As on the station location screen, a
  2- or 4-character locator stands for the south-west corner of its square and
  a longer one for the centre; with --centre every locator stands for the
  centre of its square.
  A station (bearing) is a locator of any length, standing for the centre of
  its square, or LONG W|E LAT N|S in decimal degrees. Give the local station
  and then the distant one, or the distant one alone with --from.
  Each argument is one field, or several separated by commas; "" is an empty
  field.

Output:
  A header line names the columns, and every entry has one result line, its
  columns separated by tabs. The names are those of the JSON members:
    locator   locator
    position  locator, longitude_gps, latitude_gps, longitude_map,
              latitude_map, longitude_direction, latitude_direction
    bearing   bearing, kilometers, miles, long_path_bearing,
              long_path_kilometers, long_path_miles, same_station
    log       record, call, date, time, band, grid, my_grid, then the
              bearing columns without same_station
    grids     band, contacts, worked, confirmed, need, (with --list
              worked_grids, confirmed_grids,) farthest_call, farthest_grid,
              farthest_kilometers
    watch     locator, longitude, latitude, mode, time
  with name first for --stations. Numbers stand without the screens' leading
  blank (36 where the bearing screen shows " 36"), and so do the texts of
  position, whose layout is the screen's after it (72° 42.5', 72°  42'  29").
  same_station reads "same" or "different". A refused entry gets its message
  on standard error and an empty result line.

Batch:
  With "-" or no entry, every line of standard input is one entry, its fields
  separated by tabs or commas, and gets its result line, in order. A refused
  line's message starts with its line number; the run goes on.

Watch:
  One line at the first fix and one each time the locator changes: the
  locator, longitude and latitude in decimal degrees, the fix mode (2D or 3D)
  and the fix time (ISO 8601, UTC). While there is no fix, from the start or
  after a fix is lost, the line "no fix" once. When gpsd cannot be reached or
  goes away, a message says so once, the line "no fix" follows, and the watch
  tries again, at first after a second and then less often, at least every
  30 seconds. Ctrl+C ends it.

Options:
  --json            write one JSON object per result line instead, without a
                    header (a refused line gives an object with its "error";
                    no fix gives {"mode":"no fix"})
  --no-header       leave out the header line of the columns
  --stations FILE   take the entries from the lines of a station file in the
                    format of local.txt: their locators, or with --from their
                    bearings; every result starts with the station's name
  --from STATION    the local station of every bearing, as one argument
                    (FN31pr, or 72.5,W,41.75,N); for log, of every contact
                    whose record has no MY_GRIDSQUARE of its own
  --precision N     give every locator N characters: 2, 4, 6, 8 or 10
                    (locator, and watch, which takes 6 without it)
  --centre          the centre of every square, a 2- or 4-character one's too
                    (position)
  --write-adif OUT  (log) write the log again to OUT, another file, with
                    DISTANCE filled in where it is missing
  --home STATION    (grids) count only contacts made within 200 km of home;
                    those made farther away are listed apart
  --list            (grids) add the grids themselves to each band
  --gpsd HOST[:PORT]
                    (watch) where gpsd listens (localhost, port 2947); an
                    IPv6 address with a port in brackets: [::1]:2947
  --once            (watch) write the first fix and stop: its locator alone,
                    or with --json the whole object
  --timeout SECONDS (watch) how long --once waits for a fix, connecting
                    included, 1 to 86400 (30)
  -h, --help        show this help and exit
  -v, --version     show the version and exit

Logs:
  Only contacts from 1983-01-01 on count; PROP_MODE SAT counts under SAT;
  QSL_RCVD or LOTW_QSL_RCVD of Y or V confirms. Bad input in a log gets a
  message with the record's number and byte offset, and the reading goes on.

Exit status:
  0 every entry computed, 1 some entry refused (or bad input in a log, or a
  log of no record), 2 wrong usage, or a file or stream that could not be
  read or written.
  watch: 0 when Ctrl+C or SIGTERM ends it, or --once has its fix; 1 no fix
  came in time; 2 wrong usage, or with --once gpsd could not be reached or
  went away first.

Examples:
  tessera-cli locator 112 44.5833 W 33 58 N        # GPS form: DM33px
  tessera-cli locator 112 44 35 W 33 58 0 N        # MAP form: DM33px
  tessera-cli locator 112 "" W 33 "" N             # degrees only: DM43
  tessera-cli locator -112.743 33.967              # DM33px
  tessera-cli locator --precision 10 112 44 35 W 33 58 0 N   # DM33px02ua
  tessera-cli position FN31pr
  tessera-cli position --centre FN31               # 73 W, 41.5 N
  tessera-cli bearing 112.0 W 33.5 N 0.1 W 51.5 N  # 36, 8455 km, 5253 mi
  tessera-cli bearing FN31pr IO91wm
  tessera-cli bearing --from FN31pr - < contacts.txt
  tessera-cli locator --stations local.txt
  printf '151,12.5,E,33,52,S\n20,0.5,W,10,0.5,S\n' | tessera-cli locator --json
  tessera-cli grids --list --home FN31pr contacts.adi
  tessera-cli log --write-adif with-distances.adi contacts.adi
  tessera-cli watch --once                         # FN31pr
  tessera-cli watch --json --gpsd rover.local:2947
)";
}

} // namespace tessera::cli
