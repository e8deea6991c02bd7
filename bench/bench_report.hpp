#pragma once

#include <string>
#include <vector>

namespace tessera::bench {

// A comparison printed after the run: the real time of one benchmark divided by another's, both
// measured in the same run. `limit`, when above 0, is the ratio the numerator is meant to stay
// within.
struct Ratio {
    std::string numerator;
    std::string denominator;
    std::string what;
    double limit = 0;
};

// Runs the benchmarks selected on the command line (Google Benchmark's own flags apply), then
// prints each ratio whose two benchmarks both ran. With repetitions, each side is its median.
int RunWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios);

} // namespace tessera::bench
