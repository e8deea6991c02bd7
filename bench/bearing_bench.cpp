#include "locator/bearing.hpp"

#include <array>
#include <benchmark/benchmark.h>
#include <cstddef>
#include <variant>

namespace tessera {
namespace {

struct Stations {
    BearingNumbers numbers;
    bool localNorth;
    bool localWest;
    bool distantNorth;
    bool distantWest;
};

// A spread of station pairs: near and far, both hemispheres, the due-south branch and a pole.
constexpr std::array<Stations, 8> Pairs = {{
    {{33.5, 112.0, 51.5, 0.1}, true, true, true, true},
    {{40, 100, 40, 90}, true, true, true, true},
    {{40, 100, 10, 100}, true, true, true, true},
    {{35, 139, 33.5, 112}, true, false, true, true},
    {{33.9, 151.2, 40.7, 74}, false, false, true, true},
    {{10, 20, 10, 160}, true, true, false, false},
    {{40, 100, 40.01, 100}, true, true, true, true},
    {{90, 10, 40, 20}, true, true, true, false},
}};

void BM_ComputeBearing(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        const Stations& s = Pairs[i++ % Pairs.size()];
        benchmark::DoNotOptimize(
            ComputeBearing(s.numbers, s.localNorth, s.localWest, s.distantNorth, s.distantWest));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComputeBearing);

void BM_ValidateAndComputeBearing(benchmark::State& state) {
    const BearingEntry entry{"33.5", "112.0", "51.5", "0.1", true, true, true, true};
    for (auto _ : state) {
        const BearingCheckResult checked = ValidateBearingEntry(entry);
        const auto& passed = std::get<bearing::Passed>(checked);
        benchmark::DoNotOptimize(ComputeBearing(passed.Numbers, entry.LocalNorth, entry.LocalWest,
                                                entry.DistantNorth, entry.DistantWest));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ValidateAndComputeBearing);

} // namespace
} // namespace tessera
