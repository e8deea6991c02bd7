#!/usr/bin/env bash
# Builds the benchmarks in a Release build and runs them all, one after the other:
#   bench/run_all.sh [build folder, build-release by default]
set -eu
cd "$(dirname "$0")/.."
build="${1:-build-release}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSERA_BUILD_BENCHMARKS=ON
cmake --build "$build" -j 4 --target locator_bench bearing_bench station_file_bench map_bench \
    log_bench
for program in locator_bench bearing_bench station_file_bench map_bench; do
    "$build/bench/$program" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
done
# A log of 10^6 contacts takes seconds a run: three repetitions.
"$build/bench/log_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
# The start-up comparison needs the Qt programs, which a build without the GUI does not make.
if cmake --build "$build" -j 4 --target startup_bench 2>/dev/null; then
    "$build/bench/startup/startup_bench" --runs 25
    # The same starts counted in instructions, which a busy machine does not move.
    if command -v valgrind >/dev/null 2>&1; then
        "$build/bench/startup/startup_bench" --instructions
    fi
else
    echo "startup_bench: this build has no Qt programs (TESSERA_BUILD_GUI is off)."
fi
# The bearing screen's station lists, likewise.
if cmake --build "$build" -j 4 --target bearing_screen_bench 2>/dev/null; then
    "$build/bench/bearing_screen_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
fi
