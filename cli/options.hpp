#pragma once

#include "cli/gpsd_address.hpp"
#include "cli/rows.hpp"
#include "locator/grid_locator.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tessera::cli {

enum class Command { Locator, Position, Bearing, Log, Grids, Watch };

// What the command line asks for.
struct Options {
    Command command = Command::Locator;
    Format format = Format::Text;
    // Text output starts with a line naming its columns (header_line.hpp); --no-header drops it.
    bool header = true;
    // A station file whose lines are the entries.
    std::optional<std::string> stations;
    // The local station of every bearing, as one argument; for log, of every contact whose
    // record has no station of its own.
    std::optional<std::string> from;
    // grids: the home station, around which the award's circle is drawn.
    std::optional<std::string> home;
    // log: where the log is written again with its distances filled in.
    std::optional<std::string> writeAdif;
    // grids: the grids themselves, not only their counts.
    bool list = false;
    // The length of every locator of `locator` and of watch's; without it each entry form takes
    // its own, and watch 6 characters.
    std::optional<LocatorPrecision> precision;
    // `position` gives the centre of every square rather than the station location screen's point.
    bool centre = false;
    // watch: where gpsd listens, and whether to stop at the first fix, waiting at most `timeout`
    // seconds for it.
    GpsdAddress gpsd;
    bool once = false;
    std::optional<int> timeout;
    // The arguments after the command, each one field or several separated by commas or tabs;
    // for log and grids, the log file. Empty when the entries come from standard input (no
    // entry, or "-").
    std::vector<std::string_view> entries;
};

struct ShowHelp {};
struct ShowVersion {};
struct UsageError {
    std::string message;
};

using Invocation = std::variant<Options, ShowHelp, ShowVersion, UsageError>;

// A whole number from `low` to `high`, written in digits alone (no sign, no blank).
std::optional<int> WholeNumber(std::string_view text, int low, int high);

// Whether an argument is an option: "-" and a letter or a second "-". One that starts with "-"
// and a digit or a point is a negative number.
bool IsOption(std::string_view arg);

// The value of the option args[i], which takes one: what follows its "=" (`equals` is where that
// stands in a long option, npos when it has none), else the next argument, which `i` then moves
// on to; nullopt when there is none.
std::optional<std::string_view> OptionValue(std::span<const std::string_view> args, std::size_t& i,
                                            std::size_t equals);

// Reads the arguments after the program name. Options may stand anywhere before "--"; an
// argument that starts with "-" and a digit or a point is a negative number, not an option.
Invocation ParseArguments(std::span<const std::string_view> args);

std::string_view HelpText();
std::string_view VersionText();

} // namespace tessera::cli
