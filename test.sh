#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test; fails when a test fails or
# when no test ran. After that normal run the whole suite runs again built with the address and
# undefined-behaviour sanitizers (build-asan/), and then every fuzz target runs for a bounded time
# (build-fuzz/). `./test.sh --quick` stops after the normal run.
set -u
cd "$(dirname "$0")" || exit 1
source scripts/setup.sh

quick=false
case "${1:-}" in
    "") ;;
    --quick) quick=true ;;
    *)
        echo "usage: ./test.sh [--quick]" >&2
        exit 2
        ;;
esac

# took STAGE: says how long the stage that just ended took.
stage_start="$SECONDS"
took() {
    echo "== $1: $((SECONDS - stage_start)) s"
    stage_start="$SECONDS"
}

tessera_install_packages
took "set-up"
tessera_configure
tessera_build
took "build"
(cd build && ctest --output-on-failure --no-tests=error -j "$(nproc)") || exit 1
took "tests"
$quick && exit 0

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSERA_SANITIZE=ON || exit 1
cmake --build build-asan || exit 1
took "sanitizer build"
ctest --test-dir build-asan --output-on-failure --no-tests=error -j "$(nproc)" || exit 1
took "sanitizer tests"

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTESSERA_BUILD_GUI=OFF -DTESSERA_BUILD_TESTS=OFF -DTESSERA_BUILD_FUZZERS=ON || exit 1
cmake --build build-fuzz || exit 1
took "fuzz build"
scripts/fuzz.sh build-fuzz || exit 1
took "fuzzing"
