#include "cli/entries.hpp"
#include "cli/io.hpp"
#include "cli/line_reader.hpp"
#include "cli/run.hpp"
#include "locator/bearing.hpp"
#include "locator/coordinate_entry.hpp"
#include "locator/grid_locator.hpp"
#include "locator/long_path.hpp"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// tessera-cli batches of 10^6 lines, each against reading the same input through the same line
// reader and writing nothing, and against the library's own work for as many entries (what the
// screens call for one press of their compute button); the ratios are printed after the table.
namespace tessera::cli {
namespace {

constexpr int BatchLines = 1'000'000;

std::string Decimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

// GPS entries spread over the whole grid, both hemispheres, one in sixteen with no longitude
// minutes.
std::string GpsLines() {
    std::string text;
    for (int i = 0; i < BatchLines; ++i) {
        const unsigned u = static_cast<unsigned>(i) * 2654435761u;
        text += std::to_string(u % 180) + ',';
        text += (u & 0xF0) == 0 ? "" : Decimal((u >> 8) % 600000 / 1e4);
        text += (u & 1) ? ",W," : ",E,";
        text += std::to_string((u >> 4) % 90) + ',' + Decimal((u >> 12) % 600000 / 1e4);
        text += (u & 2) ? ",N\n" : ",S\n";
    }
    return text;
}

// The bearing screen's four boxes and choices, local station first.
std::string BearingLines() {
    std::string text;
    char line[96];
    for (int i = 0; i < BatchLines; ++i) {
        const unsigned u = static_cast<unsigned>(i) * 2654435761u;
        const unsigned v = u * 40503u + 1;
        std::snprintf(line, sizeof line, "%.4f,%c,%.4f,%c,%.4f,%c,%.4f,%c\n", u % 900000 / 1e4,
                      (u & 1) ? 'N' : 'S', (u >> 3) % 1800000 / 1e4, (u & 2) ? 'W' : 'E',
                      v % 900000 / 1e4, (v & 1) ? 'N' : 'S', (v >> 3) % 1800000 / 1e4,
                      (v & 2) ? 'W' : 'E');
        text += line;
    }
    return text;
}

// A contest log: the locators worked, for bearings from one station.
std::string LocatorLines() {
    std::string text;
    for (int i = 0; i < BatchLines; ++i) {
        const unsigned u = static_cast<unsigned>(i) * 2654435761u;
        text += static_cast<char>('A' + u % 18);
        text += static_cast<char>('A' + (u >> 5) % 18);
        text += static_cast<char>('0' + (u >> 10) % 10);
        text += static_cast<char>('0' + (u >> 14) % 10);
        text += static_cast<char>('a' + (u >> 18) % 24);
        text += static_cast<char>('a' + (u >> 23) % 24);
        text += '\n';
    }
    return text;
}

const std::string& Input(const std::string& name) {
    static const std::map<std::string, std::string> inputs = {
        {"gps", GpsLines()}, {"bearing", BearingLines()}, {"locators", LocatorLines()}};
    return inputs.at(name);
}

// The baseline: every line of the input read, nothing computed or written.
void BM_ReadOnly(benchmark::State& state, const std::string& name) {
    const std::string& input = Input(name);
    for (auto _ : state) {
        TextSource in(input);
        LineReader reader(in, [] {});
        long lines = 0;
        while (const auto line = reader.Next()) {
            benchmark::DoNotOptimize(line->text.data());
            ++lines;
        }
        if (lines != BatchLines) {
            state.SkipWithError("not every line was read");
        }
    }
    state.SetItemsProcessed(state.iterations() * BatchLines);
}

// The first lines of an input cut into their fields, as the entries of a screen.
std::vector<std::vector<std::string>> SampleFields(const std::string& name) {
    constexpr std::size_t Samples = 65536;
    TextSource in(Input(name));
    LineReader reader(in, [] {});
    std::vector<std::vector<std::string>> samples;
    std::vector<std::string_view> fields;
    while (samples.size() < Samples) {
        SplitFields(reader.Next()->text, fields);
        samples.emplace_back(fields.begin(), fields.end());
    }
    return samples;
}

// The GPS screen's work for 10^6 entries: check, both locators, the choice between them.
void BM_Library_gps(benchmark::State& state) {
    std::vector<GpsEntry> entries;
    for (const auto& f : SampleFields("gps")) {
        entries.push_back({f[0], f[1], f[3], f[4], f[2] == "W", f[5] == "N"});
    }
    for (auto _ : state) {
        for (int i = 0; i < BatchLines; ++i) {
            const EntryCheckResult result = ValidateGpsEntry(entries[i % entries.size()]);
            const auto& passed = std::get<Passed>(result);
            const LocatorPair pair = LocatorOf(passed.position);
            benchmark::DoNotOptimize(
                GpsLocatorChoice(passed.longMinutesEmpty, passed.latMinutesEmpty) ==
                        LocatorChoice::Show6
                    ? pair.six.data()
                    : pair.four.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * BatchLines);
}

// The bearing screen's work for 10^6 entries, with the long path beside it.
void BM_Library_bearing(benchmark::State& state) {
    std::vector<BearingEntry> entries;
    for (const auto& f : SampleFields("bearing")) {
        entries.push_back(
            {f[0], f[2], f[4], f[6], f[1] == "N", f[3] == "W", f[5] == "N", f[7] == "W"});
    }
    for (auto _ : state) {
        for (int i = 0; i < BatchLines; ++i) {
            const BearingEntry& e = entries[i % entries.size()];
            const BearingCheckResult result = ValidateBearingEntry(e);
            const auto& passed = std::get<bearing::Passed>(result);
            benchmark::DoNotOptimize(ComputeBearingPaths(passed.Local, passed.Distant));
        }
    }
    state.SetItemsProcessed(state.iterations() * BatchLines);
}

// The whole batch as the program runs it; the results are formatted and handed to a sink that
// only counts them.
void BM_Batch(benchmark::State& state, const std::string& name,
              std::vector<std::string_view> args) {
    const std::string& input = Input(name);
    for (auto _ : state) {
        TextSource in(input);
        TextSink out(false);
        TextSink err(false);
        const int status = Run(args, {in, out, err});
        if (status != AllComputed || err.size() != 0) {
            state.SkipWithError("an entry was refused");
        }
        benchmark::DoNotOptimize(out.size());
    }
    state.SetItemsProcessed(state.iterations() * BatchLines);
}

BENCHMARK_CAPTURE(BM_ReadOnly, gps, "gps")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Library_gps)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Batch, gps_to_locators, "gps", {"locator"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadOnly, bearing, "bearing")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Library_bearing)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Batch, bearings, "bearing", {"bearing"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadOnly, locators, "locators")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Batch, bearings_from_locators, "locators", {"bearing", "--from", "FN31pr"})
    ->Unit(benchmark::kMillisecond);

// Notes each run's time, then prints every batch against the reading of its input.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // With repetitions, the median stands for the benchmark.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                times_[run.run_name.str()] = run.GetAdjustedRealTime();
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const struct {
            const char* batch;
            const char* peer;
            const char* what;
        } pairs[] = {
            {"BM_Batch/gps_to_locators", "BM_ReadOnly/gps", "the reading of its input"},
            {"BM_Batch/gps_to_locators", "BM_Library_gps", "the library's work"},
            {"BM_Batch/bearings", "BM_ReadOnly/bearing", "the reading of its input"},
            {"BM_Batch/bearings", "BM_Library_bearing", "the library's work"},
            {"BM_Batch/bearings_from_locators", "BM_ReadOnly/locators", "the reading of its input"},
        };
        for (const auto& pair : pairs) {
            const auto b = times_.find(pair.batch);
            const auto p = times_.find(pair.peer);
            if (b != times_.end() && p != times_.end() && p->second > 0) {
                std::printf("%-32s %6.1f times %s\n", pair.batch, b->second / p->second, pair.what);
            }
        }
    }

private:
    std::map<std::string, double> times_;
};

} // namespace
} // namespace tessera::cli

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    tessera::cli::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
