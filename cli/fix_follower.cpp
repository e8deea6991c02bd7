/*
 * Compares each report with shown_, the state the last line left behind, and returns a line only
 * when the two differ.
 */
#include "cli/fix_follower.hpp"

namespace tessera::cli {

std::optional<WatchLine> FixFollower::Follow(const GpsdReport& report) {
    if (std::holds_alternative<NoFix>(report)) {
        if (std::holds_alternative<NoFix>(shown_)) {
            return std::nullopt;
        }
        shown_ = NoFix{};
        return NoFix{};
    }
    const auto* fix = std::get_if<Fix>(&report);
    // NoNews and Greeting leave shown_ untouched, so the same locator is not shown again after
    // them.
    if (fix == nullptr) {
        return std::nullopt;
    }
    std::string locator = LocatorOf(fix->position, precision_);
    if (const auto* shown = std::get_if<std::string>(&shown_);
        shown != nullptr && *shown == locator) {
        return std::nullopt;
    }
    shown_ = locator;
    return FixLine{std::move(locator), *fix};
}

} // namespace tessera::cli
