#pragma once

#include "cli/gpsd_report.hpp"
#include "locator/grid_locator.hpp"

#include <optional>
#include <string>
#include <variant>

namespace tessera::cli {

// A fix as the watch shows it: its locator at the chosen precision, and the fix.
struct FixLine {
    std::string locator;
    Fix fix;
};

// One line of the watch: a fix, or the word that there is none.
using WatchLine = std::variant<NoFix, FixLine>;

// Decides which reports the watch shows: the first fix and every fix whose locator differs from
// the one shown last, and "no fix" once whenever the fix is lost (or there is none from the
// start), not again until a fix has come.
class FixFollower {
public:
    explicit FixFollower(LocatorPrecision precision) : precision_(precision) {}

    // The line `report` brings, if it changes what the watch shows. NoFix also stands for gpsd
    // out of reach, since then no fix is known either.
    std::optional<WatchLine> Follow(const GpsdReport& report);

private:
    LocatorPrecision precision_;
    // What the last line showed: nothing yet, no fix, or a locator.
    std::variant<std::monostate, NoFix, std::string> shown_;
};

} // namespace tessera::cli
