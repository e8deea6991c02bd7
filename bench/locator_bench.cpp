#include "locator/coordinate_entry.hpp"
#include "locator/grid_locator.hpp"

#include <array>
#include <benchmark/benchmark.h>
#include <variant>

namespace tessera {
namespace {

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

} // namespace
} // namespace tessera
