#include "bench/bench_report.hpp"
#include "bench/random_inputs.hpp"
#include "locator/bearing.hpp"
#include "locator/constants.hpp"
#include "locator/sign.hpp"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <string>
#include <variant>

#ifdef TESSERA_HAVE_HAMLIB
#include "bench/hamlib_peer.hpp"
#endif

namespace tessera::bench {
namespace {

void BM_ComputeBearing(benchmark::State& state) {
    Cycle pairs(RandomStationPairs());
    for (auto _ : state) {
        const StationPair& s = pairs.Next();
        benchmark::DoNotOptimize(ComputeBearing(s.local, s.distant));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComputeBearing);

// The bearing formula as it stands, step by step, with none of the library's care: no same-place
// test, no pole, no cosine held within -1 to 1, no division by zero avoided; each sine and
// cosine of a latitude is taken once.
BearingResult BareBearing(const StationPair& s) {
    constexpr double R = DegreesToRadians;
    const double latitudeL = s.local.latitude;
    const double westL = -s.local.longitude;
    const double latitudeD = s.distant.latitude;
    const double westD = -s.distant.longitude;
    const double lambdaL = ((Sgn(westL - 0.0001) + 1) * 180 - westL) * R;
    const double lambdaD = ((Sgn(westD - 0.0001) + 1) * 180 - westD) * R;
    const double phiL = R * latitudeL;
    const double phiD = R * latitudeD;
    double delta = lambdaL - lambdaD + 0.0001;
    delta = delta + (1 - Sgn(delta)) * Pi;
    const double sinPhiL = std::sin(phiL);
    const double sinPhiD = std::sin(phiD);
    const double cosPhiL = std::cos(phiL);
    const double x = std::cos(phiD) * cosPhiL * std::cos(delta) + sinPhiD * sinPhiL;
    const double c = std::atan(std::sqrt(1 - x * x) / x) + (1 - Sgn(x)) * Pi / 2;
    const double y = (sinPhiD - sinPhiL * x) / std::sin(c) / cosPhiL;
    double theta =
        y < -0.9999999 ? Pi : std::atan(std::sqrt(1 - y * y) / y) + (1 - Sgn(y)) * Pi / 2;
    theta = Sgn(delta - Pi) * theta * Sgn(Pi - c);
    theta = theta + (1 - Sgn(theta)) * Pi;
    const double kilometers = std::floor(c * EarthRadiusKilometers + 0.5);
    return {std::floor(theta / R + 0.5), kilometers,
            static_cast<std::int16_t>(std::floor(kilometers * MilesPerKilometer)), false};
}

void BM_ComputeBearingFloor(benchmark::State& state) {
    // The floor is only a floor if it computes the same results on these inputs.
    int differing = 0;
    for (const StationPair& s : RandomStationPairs()) {
        differing += BareBearing(s) != ComputeBearing(s.local, s.distant);
    }
    if (differing != 0) {
        state.SetLabel(std::to_string(differing) + " results differ from ComputeBearing");
    }
    Cycle pairs(RandomStationPairs());
    for (auto _ : state) {
        benchmark::DoNotOptimize(BareBearing(pairs.Next()));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComputeBearingFloor);

void BM_ValidateAndComputeBearing(benchmark::State& state) {
    const BearingEntry entry{"33.5", "112.0", "51.5", "0.1", true, true, true, true};
    for (auto _ : state) {
        const BearingCheckResult checked = ValidateBearingEntry(entry);
        const auto& passed = std::get<bearing::Passed>(checked);
        benchmark::DoNotOptimize(ComputeBearing(passed.Local, passed.Distant));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ValidateAndComputeBearing);

#ifdef TESSERA_HAVE_HAMLIB
// Hamlib's distance and course between two points (East positive), for scale: its own formula
// with the full circle constant and another Earth radius.
void BM_HamlibQrb(benchmark::State& state) {
    Cycle pairs(RandomStationPairs());
    for (auto _ : state) {
        const StationPair& s = pairs.Next();
        double distance = 0;
        double azimuth = 0;
        benchmark::DoNotOptimize(qrb(s.local.longitude, s.local.latitude, s.distant.longitude,
                                     s.distant.latitude, &distance, &azimuth));
        benchmark::DoNotOptimize(distance);
        benchmark::DoNotOptimize(azimuth);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HamlibQrb);
#endif

} // namespace
} // namespace tessera::bench

int main(int argc, char** argv) {
    return tessera::bench::RunWithRatios(
        argc, argv,
        {
            {"BM_ComputeBearing", "BM_ComputeBearingFloor", "ComputeBearing / its floor", 1.3},
            {"BM_ComputeBearing", "BM_HamlibQrb", "ComputeBearing / Hamlib qrb"},
        });
}
