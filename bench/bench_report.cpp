/*
 * Runs the selected benchmarks through a console reporter that also keeps their times, then
 * divides those times pair by pair once every run is over. A missed target shows only in the
 * printed text, not in the exit status. Beside this stand a scratch folder made on demand and a
 * reader of the kernel's figures for this process.
 */
#include "bench/bench_report.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <system_error>

namespace tessera::bench {
namespace {

// The console report as usual, keeping each benchmark's real time per iteration in seconds:
// every repetition's, and the median of them where the run reports only aggregates.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations <= 0) {
                continue;
            }
            // The accumulated time covers all iterations: 0.5 s over 1000 of them gives 0.0005 s,
            // whatever unit the console shows.
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            if (run.run_type == Run::RT_Iteration) {
                seconds_[run.run_name.str()].push_back(seconds);
            } else if (run.aggregate_name == "median") {
                medians_[run.run_name.str()] = seconds;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The median of the repetitions, or nothing when the benchmark did not run.
    bool Seconds(const std::string& name, double& seconds) const {
        if (const auto median = medians_.find(name); median != medians_.end()) {
            seconds = median->second;
            return true;
        }
        const auto found = seconds_.find(name);
        if (found == seconds_.end()) {
            return false;
        }
        // Copied because nth_element reorders its range and this method is const. The list is
        // never empty, since an entry is made only to receive a time. Of four times, index 2 is
        // taken, the upper of the middle two.
        std::vector<double> times = found->second;
        std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
        seconds = times[times.size() / 2];
        return true;
    }

private:
    std::map<std::string, std::vector<double>> seconds_;
    std::map<std::string, double> medians_;
};

} // namespace

int RunWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows, so whatever remains ends the program before
    // anything runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bool heading = false;
    for (const Ratio& ratio : ratios) {
        double numerator = 0;
        double denominator = 0;
        // A benchmark left out by a filter or failed has no time, so its ratio is skipped.
        if (!reporter.Seconds(ratio.numerator, numerator) ||
            !reporter.Seconds(ratio.denominator, denominator) || denominator <= 0) {
            continue;
        }
        if (!heading) {
            std::printf("\nRatios of real time, measured in this run:\n");
            heading = true;
        }
        const double value = numerator / denominator;
        std::printf("  %-58s %8.3f", ratio.what.c_str(), value);
        if (ratio.limit > 0) {
            std::printf("   (target at most %g: %s)", ratio.limit,
                        value <= ratio.limit ? "met" : "MISSED");
        }
        std::printf("\n");
    }
    return 0;
}

TemporaryFolder::~TemporaryFolder() {
    // The error_code overload reports a failed removal here instead of throwing out of the
    // destructor.
    std::error_code ignored;
    if (!path_.empty()) {
        std::filesystem::remove_all(path_, ignored);
    }
}

const std::filesystem::path& TemporaryFolder::Path() {
    if (path_.empty()) {
        std::string name =
            (std::filesystem::temp_directory_path() / "tessera-bench-XXXXXX").string();
        // mkdtemp replaces the X's within name itself, so path_ is set only afterwards.
        if (::mkdtemp(name.data()) == nullptr) {
            std::abort();
        }
        path_ = name;
    }
    return path_;
}

long StatusKiB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon must follow directly, so "Vm" does not match "VmRSS:". stol then skips the
        // blanks and stops at the unit.
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            return std::stol(line.substr(field.size() + 1));
        }
    }
    return 0;
}

} // namespace tessera::bench
