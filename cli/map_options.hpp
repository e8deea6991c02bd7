#pragma once

#include "cli/options.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tessera::cli {

// The page of a map in the units of its format: pixels of a PNG or an SVG, points of a PDF.
struct PageSize {
    int width = 0;
    int height = 0;
};

// What `tessera-cli map` is asked to draw.
struct MapOptions {
    // The centre of the map, as one argument (FN31pr, or 72.5,W,41.75,N).
    std::string from;
    // The stations a path is drawn to: each --to and each argument after the options.
    std::vector<std::string_view> to;
    // A station file whose every station gets a path.
    std::optional<std::string> stations;
    // How far the map reaches from its centre; the whole world when not given.
    std::optional<double> rangeKilometres;
    std::optional<PageSize> size;
    std::string output;
};

using MapInvocation = std::variant<MapOptions, ShowHelp, UsageError>;

// Reads the arguments after "map".
MapInvocation ParseMapArguments(std::span<const std::string_view> args);

std::string_view MapHelpText();

} // namespace tessera::cli
