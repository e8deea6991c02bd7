#include "bench/bench_report.hpp"
#include "bench/random_inputs.hpp"
#include "locator/coordinate_entry.hpp"
#include "locator/grid_locator.hpp"
#include "locator/station_location.hpp"

#include <array>
#include <benchmark/benchmark.h>
#include <cstddef>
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

// The same function at every length; the 6-character locator is the screens' one.
void BM_LocatorOfPrecision(benchmark::State& state) {
    const LocatorPrecision precision = *PrecisionOfLength(static_cast<std::size_t>(state.range(0)));
    Cycle positions(RandomPositions());
    for (auto _ : state) {
        benchmark::DoNotOptimize(LocatorOf(positions.Next(), precision));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LocatorOfPrecision)->Arg(6)->Arg(10);

// The floor of LocatorOf: the units of the last pair counted from the grid's corner on each axis,
// and the characters taken from the two counts, with no boundary care, no edge checks and no
// texts. On the grid a count is never negative, so dropping its fraction is taking its floor.
template <std::size_t Length>
std::array<char, Length> BareLocator(const Position& p) {
    // Subsquares (12 and 24 to the degree) for 6 characters, 240 times finer for 10.
    constexpr int Finer = Length == 6 ? 1 : 240;
    constexpr std::array<int, 5> unitOfPair = {240 * Finer, 24 * Finer, Finer, 24, 1};
    constexpr std::array<int, 5> unitsInPair = {19, 10, 24, 10, 24};
    constexpr std::array<char, 5> firstOfPair = {'A', '0', 'a', '0', 'a'};
    const int counts[] = {static_cast<int>((p.longitude + 180) * (12 * Finer)),
                          static_cast<int>((p.latitude + 90) * (24 * Finer))};
    std::array<char, Length> locator;
    for (std::size_t i = 0; i < Length; ++i) {
        const std::size_t pair = i / 2;
        locator[i] = static_cast<char>(firstOfPair[pair] +
                                       counts[i % 2] / unitOfPair[pair] % unitsInPair[pair]);
    }
    return locator;
}

template <std::size_t Length>
void BM_LocatorOfFloor(benchmark::State& state) {
    // The floor is only a floor if it gives the same locators on these inputs.
    const LocatorPrecision precision = *PrecisionOfLength(Length);
    int differing = 0;
    for (const Position& p : RandomPositions()) {
        const std::array<char, Length> bare = BareLocator<Length>(p);
        differing += LocatorOf(p, precision) != std::string_view(bare.data(), bare.size());
    }
    if (differing != 0) {
        state.SetLabel(std::to_string(differing) + " locators differ from LocatorOf");
    }
    Cycle positions(RandomPositions());
    for (auto _ : state) {
        std::array<char, Length> locator = BareLocator<Length>(positions.Next());
        benchmark::DoNotOptimize(locator);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_TEMPLATE(BM_LocatorOfFloor, 6);
BENCHMARK_TEMPLATE(BM_LocatorOfFloor, 10);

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

// A locator read, as the command line and the log readers read one: checked, its corner and
// centre computed, its text written in the convention's case; 6 and 10 characters.
void BM_ReadLocator(benchmark::State& state) {
    Cycle locators(RandomLocators(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadLocator(locators.Next()));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadLocator)->Arg(6)->Arg(10);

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
    Cycle locators(RandomLocators(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        double longitude = 0;
        double latitude = 0;
        benchmark::DoNotOptimize(locator2longlat(&longitude, &latitude, locators.Next().c_str()));
        benchmark::DoNotOptimize(longitude);
        benchmark::DoNotOptimize(latitude);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HamlibLocator2LongLat)->Arg(6)->Arg(10);
#endif

} // namespace
} // namespace tessera::bench

int main(int argc, char** argv) {
    return tessera::bench::RunWithRatios(
        argc, argv,
        {
            {"BM_LocatorOf", "BM_LocatorOfFloor<6>", "LocatorOf / its floor", 3},
            {"BM_LocatorOfPrecision/10", "BM_LocatorOfPrecision/6",
             "LocatorOf, 10 characters / 6 characters", 1.5},
            {"BM_LocatorOfPrecision/10", "BM_LocatorOfFloor<10>",
             "LocatorOf, 10 characters / its floor", 3},
            {"BM_LocatorOf", "BM_HamlibLongLat2Locator", "LocatorOf / Hamlib longlat2locator", 0.1},
            {"BM_LocateStation", "BM_HamlibLocator2LongLat/6",
             "LocateStation with its texts / Hamlib locator2longlat"},
            {"BM_ReadLocator/6", "BM_HamlibLocator2LongLat/6",
             "ReadLocator, 6 characters / Hamlib locator2longlat"},
            {"BM_ReadLocator/10", "BM_HamlibLocator2LongLat/10",
             "ReadLocator, 10 characters / Hamlib locator2longlat"},
        });
}
