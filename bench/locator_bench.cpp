#include "bench/bench_report.hpp"
#include "bench/random_inputs.hpp"
#include "locator/coordinate_entry.hpp"
#include "locator/grid_locator.hpp"
#include "locator/station_location.hpp"

#include <array>
#include <benchmark/benchmark.h>
#include <string>
#include <string_view>
#include <variant>

#ifdef TESSERA_HAVE_HAMLIB
#include "bench/hamlib_peer.hpp"
#endif

namespace tessera::bench {
namespace {

void BM_LocatorOf(benchmark::State& state) {
    Cycle positions(RandomPositions());
    for (auto _ : state) {
        benchmark::DoNotOptimize(LocatorOf(positions.Next()));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LocatorOf);

// The floor of LocatorOf: the subsquares counted from the grid's corner on each axis, and the six
// characters taken from the two counts, with no boundary care, no edge checks and no texts. On
// the grid a count is never negative, so dropping its fraction is taking its floor.
std::array<char, 6> BareLocator(const Position& p) {
    const int east = static_cast<int>((p.longitude + 180) * 12);
    const int north = static_cast<int>((p.latitude + 90) * 24);
    return {
        static_cast<char>('A' + east / 240),      static_cast<char>('A' + north / 240),
        static_cast<char>('0' + east % 240 / 24), static_cast<char>('0' + north % 240 / 24),
        static_cast<char>('a' + east % 24),       static_cast<char>('a' + north % 24),
    };
}

void BM_LocatorOfFloor(benchmark::State& state) {
    // The floor is only a floor if it gives the same locators on these inputs.
    int differing = 0;
    for (const Position& p : RandomPositions()) {
        const std::array<char, 6> bare = BareLocator(p);
        differing += LocatorOf(p).six != std::string_view(bare.data(), bare.size());
    }
    if (differing != 0) {
        state.SetLabel(std::to_string(differing) + " locators differ from LocatorOf");
    }
    Cycle positions(RandomPositions());
    for (auto _ : state) {
        std::array<char, 6> locator = BareLocator(positions.Next());
        benchmark::DoNotOptimize(locator);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LocatorOfFloor);

// One press of "Compute Location" on the GPS screen: check and read the boxes, then both
// locator texts.
void BM_GpsEntryToLocator(benchmark::State& state) {
    const std::array<GpsEntry, 4> entries{{
        {"112", "44.5833", "33", "58", true, true},
        {"151", "12.5", "33", "52", false, false},
        {"2", "", "1", "", false, true},
        {"179", "59.9833", "89", "59.9833", false, false},
    }};
    std::size_t next = 0;
    for (auto _ : state) {
        const EntryCheckResult result = ValidateGpsEntry(entries[next]);
        next = (next + 1) % entries.size();
        if (const auto* passed = std::get_if<Passed>(&result)) {
            benchmark::DoNotOptimize(LocatorOf(passed->position));
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GpsEntryToLocator);

// A typed locator checked, located and written out in both forms.
void BM_LocateStation(benchmark::State& state) {
    Cycle locators(RandomLocators());
    for (auto _ : state) {
        benchmark::DoNotOptimize(LocateStation(locators.Next()));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LocateStation);

// The position alone, for a locator already checked.
void BM_PositionOfLocator(benchmark::State& state) {
    Cycle locators(RandomLocators());
    for (auto _ : state) {
        benchmark::DoNotOptimize(PositionOfLocator(locators.Next()));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PositionOfLocator);

#ifdef TESSERA_HAVE_HAMLIB
void BM_HamlibLongLat2Locator(benchmark::State& state) {
    Cycle positions(RandomPositions());
    for (auto _ : state) {
        const Position& p = positions.Next();
        std::array<char, 7> locator{};
        benchmark::DoNotOptimize(longlat2locator(p.longitude, p.latitude, locator.data(), 3));
        benchmark::DoNotOptimize(locator);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HamlibLongLat2Locator);

void BM_HamlibLocator2LongLat(benchmark::State& state) {
    Cycle locators(RandomLocators());
    for (auto _ : state) {
        double longitude = 0;
        double latitude = 0;
        benchmark::DoNotOptimize(locator2longlat(&longitude, &latitude, locators.Next().c_str()));
        benchmark::DoNotOptimize(longitude);
        benchmark::DoNotOptimize(latitude);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HamlibLocator2LongLat);
#endif

} // namespace
} // namespace tessera::bench

int main(int argc, char** argv) {
    return tessera::bench::RunWithRatios(
        argc, argv,
        {
            {"BM_LocatorOf", "BM_LocatorOfFloor", "LocatorOf / its floor", 3},
            {"BM_LocatorOf", "BM_HamlibLongLat2Locator", "LocatorOf / Hamlib longlat2locator", 0.1},
            {"BM_LocateStation", "BM_HamlibLocator2LongLat",
             "LocateStation with its texts / Hamlib locator2longlat"},
            {"BM_PositionOfLocator", "BM_HamlibLocator2LongLat",
             "PositionOfLocator / Hamlib locator2longlat"},
        });
}
