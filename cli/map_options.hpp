#pragma once

#include "cli/options.hpp"
#include "logbook/band.hpp"
#include "maps/projection.hpp"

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

enum class MapKind {
    // The grid squares worked from a log, on a plate carree.
    Grid,
    // The world as seen from a station.
    Azimuthal,
};

// What `tessera-cli map` is asked to draw.
struct MapOptions {
    MapKind kind = MapKind::Azimuthal;
    // An ADIF log, or "-" for standard input: its squares for the grid map, its contacts' paths
    // on the azimuthal map.
    std::optional<std::string> log;
    // The band whose contacts count, by its name in the ADIF band table or "SAT".
    std::optional<logbook::CountBand> band;
    // The field or square the grid map shows; none to fit it to the squares worked.
    std::optional<maps::GeoBox> region;
    // The centre of the azimuthal map, or the home the grid map marks, as one argument (FN31pr,
    // or 72.5,W,41.75,N); empty when the log's own station is taken.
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
