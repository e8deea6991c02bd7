/*
 * Finds a contact's band by name or frequency with a linear scan of the fixed Bands table, and
 * turns the resulting index back into a label or an award need.
 */
#include "logbook/band.hpp"

#include "logbook/ascii.hpp"

namespace tessera::logbook {

std::optional<CountBand> BandNamed(std::string_view name) {
    for (std::size_t i = 0; i < Bands.size(); ++i) {
        if (SameNoCase(Bands[i].name, name)) {
            return CountBand{i};
        }
    }
    return std::nullopt;
}

std::optional<CountBand> BandOfFrequency(double megahertz) {
    for (std::size_t i = 0; i < Bands.size(); ++i) {
        // Both edges count: 54.0 is 6m, since 5m begins at 54.000001.
        if (megahertz >= Bands[i].lowerMHz && megahertz <= Bands[i].upperMHz) {
            return CountBand{i};
        }
    }
    return std::nullopt;
}

std::string_view BandLabel(CountBand band) {
    if (band == SatelliteBand) {
        return "SAT";
    }
    // UnknownBand's index lies past the table, so it must not be used to read it.
    if (band.index < Bands.size()) {
        return Bands[band.index].name;
    }
    return "unknown band";
}

int VuccNeed(CountBand band) {
    if (band == SatelliteBand) {
        return 100;
    }
    return band.index < Bands.size() ? Bands[band.index].vuccNeed : 0;
}

} // namespace tessera::logbook
