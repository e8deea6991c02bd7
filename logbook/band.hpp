#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tessera::logbook {

// One band of the ADIF band table: its name as logs write it (any case on input) and its edges
// in MHz, both inclusive. `vuccNeed` is the number of grids the VUCC award asks for on the band,
// 0 where the award is not given.
struct Band {
    std::string_view name;
    double lowerMHz;
    double upperMHz;
    int vuccNeed;
};

// The ADIF bands from the lowest frequency up, as the ADIF band enumeration of 3.1.7 gives them.
// VUCC counts 50 and 144 MHz to 100 grids, 222 and 432 MHz to 50, 902 and 1296 MHz to 25,
// 2.3 GHz to 10, and 3.4 GHz and up to 5.
inline constexpr std::array<Band, 33> Bands = {{
    {"2190m", 0.1357, 0.1378, 0},
    {"630m", 0.472, 0.479, 0},
    {"560m", 0.501, 0.504, 0},
    {"160m", 1.8, 2.0, 0},
    {"80m", 3.5, 4.0, 0},
    {"60m", 5.06, 5.45, 0},
    {"40m", 7.0, 7.3, 0},
    {"30m", 10.1, 10.15, 0},
    {"20m", 14.0, 14.35, 0},
    {"17m", 18.068, 18.168, 0},
    {"15m", 21.0, 21.45, 0},
    {"12m", 24.89, 24.99, 0},
    {"10m", 28.0, 29.7, 0},
    {"8m", 40.0, 45.0, 0},
    {"6m", 50.0, 54.0, 100},
    {"5m", 54.000001, 69.9, 0},
    {"4m", 70.0, 71.0, 0},
    {"2m", 144.0, 148.0, 100},
    {"1.25m", 222.0, 225.0, 50},
    {"70cm", 420.0, 450.0, 50},
    {"33cm", 902.0, 928.0, 25},
    {"23cm", 1240.0, 1300.0, 25},
    {"13cm", 2300.0, 2450.0, 10},
    {"9cm", 3300.0, 3500.0, 5},
    {"6cm", 5650.0, 5925.0, 5},
    {"3cm", 10000.0, 10500.0, 5},
    {"1.25cm", 24000.0, 24250.0, 5},
    {"6mm", 47000.0, 47200.0, 5},
    {"4mm", 75500.0, 81000.0, 5},
    {"2.5mm", 119980.0, 123000.0, 5},
    {"2mm", 134000.0, 149000.0, 5},
    {"1mm", 241000.0, 250000.0, 5},
    {"submm", 300000.0, 7500000.0, 5},
}};

// Where a contact counts: one of the bands (its index in Bands), the satellites, which count on
// their own whatever band they were worked on, or no band at all. Ordered as the count lists
// them: the bands from the lowest up, then the satellites, then the contacts of no band.
struct CountBand {
    std::size_t index = 0;

    friend auto operator<=>(const CountBand&, const CountBand&) = default;
};

inline constexpr CountBand SatelliteBand{Bands.size()};
inline constexpr CountBand UnknownBand{Bands.size() + 1};
inline constexpr std::size_t CountBandCount = Bands.size() + 2;

// The band of that name, in any case ("2M", "70CM"); nullopt for a name the table does not have.
std::optional<CountBand> BandNamed(std::string_view name);

// The band whose edges hold the frequency; nullopt outside every band.
std::optional<CountBand> BandOfFrequency(double megahertz);

// The band's name as the table writes it, "SAT" for the satellites, "unknown band" for none.
std::string_view BandLabel(CountBand band);

// The grids VUCC asks for: the band's need, 100 for the satellites, 0 where there is no award.
int VuccNeed(CountBand band);

} // namespace tessera::logbook
