#pragma once

#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>
#include <string_view>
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

// A folder of the benchmark's own under the system's temporary folder, made on first use and
// removed with all it holds when the program ends.
class TemporaryFolder {
public:
    TemporaryFolder() = default;
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();
    const std::filesystem::path& Path();

private:
    std::filesystem::path path_;
};

// The kernel's figures for this process, in kibibytes: "VmRSS" now, "VmHWM" the peak since the
// last reset.
long StatusKiB(std::string_view field);

// How far one call raises the resident memory above where it stood, in bytes: memory freed
// earlier goes back to the system first, and the peak mark is reset to the present.
template <class F>
double PeakBytes(F&& call) {
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = StatusKiB("VmRSS");
    call();
    return static_cast<double>(StatusKiB("VmHWM") - before) * 1024;
}

} // namespace tessera::bench
