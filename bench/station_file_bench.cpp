#include "bench/bench_report.hpp"
#include "locator/station_file.hpp"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <variant>
#include <vector>

namespace tessera::bench {
namespace {

namespace fs = std::filesystem;

// Each line is laid out like a real station list: 54 characters and CR LF.
constexpr long LineBytes = 56;

// One folder per line count, each holding a local.txt of lines laid out like a real station list.
// The files are written once, on first use, and the folders removed when the program ends.
class StationFiles {
public:
    const fs::path& FolderFor(long lines) {
        auto found = folders_.find(lines);
        if (found != folders_.end()) {
            return found->second;
        }
        const fs::path folder = root_.Path() / std::to_string(lines);
        fs::create_directory(folder);
        std::ofstream out(folder / "local.txt", std::ios::binary);
        for (long i = 0; i < lines; ++i) {
            std::string name = "Station " + std::to_string(i);
            name.resize(32, ' ');
            out << name << "112.0740 W   33.4480 N\r\n";
        }
        return folders_.emplace(lines, folder).first->second;
    }

private:
    TemporaryFolder root_;
    std::map<long, fs::path> folders_;
};

StationFiles files;

void Describe(benchmark::State& state, double peakBytes) {
    const double fileBytes = static_cast<double>(state.range(0) * LineBytes);
    state.counters["peak_MiB"] = peakBytes / (1 << 20);
    state.counters["peak_per_file"] = peakBytes / fileBytes;
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0) * LineBytes);
}

// LoadStationFile itself; the lines it returns are released outside the timing.
void BM_LoadStationFile(benchmark::State& state) {
    const fs::path& folder = files.FolderFor(state.range(0));
    const double peak = PeakBytes([&] { LoadStationFile(folder, LocalStationFileName); });
    for (auto _ : state) {
        StationFileResult result = LoadStationFile(folder, LocalStationFileName);
        benchmark::DoNotOptimize(result);
        state.PauseTiming();
        { const StationFileResult released = std::move(result); }
        // Each load starts as the first press of a data-base button does, on memory the process
        // has not used yet, rather than on the lines the last load left to the allocator.
        ::malloc_trim(0);
        state.ResumeTiming();
    }
    Describe(state, peak);
}

// The same with the release of the lines, as a caller that drops them pays it too.
void BM_LoadAndReleaseStationFile(benchmark::State& state) {
    const fs::path& folder = files.FolderFor(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(LoadStationFile(folder, LocalStationFileName));
    }
    Describe(state, 0);
}

// What the hardware allows: the same file read through one buffer and its lines counted with
// memchr, nothing kept.
long ReadAndCountLines(const fs::path& file) {
    constexpr std::size_t Piece = 1 << 20;
    const auto buffer = std::make_unique_for_overwrite<char[]>(Piece);
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    long lines = 0;
    ssize_t got = 0;
    while ((got = ::read(fd, buffer.get(), Piece)) > 0) {
        const char* at = buffer.get();
        const char* const end = at + got;
        while ((at = static_cast<const char*>(std::memchr(at, '\n', end - at))) != nullptr) {
            ++lines;
            ++at;
        }
    }
    ::close(fd);
    return lines;
}

void BM_ReadAndCountLines(benchmark::State& state) {
    const fs::path file = files.FolderFor(state.range(0)) / LocalStationFileName;
    const double peak = PeakBytes([&] { ReadAndCountLines(file); });
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadAndCountLines(file));
    }
    Describe(state, peak);
}

// What the result alone costs: the same text, already in memory, copied into a block of its own
// and cut into the lines that LoadStationFile returns, on memory the process has not used yet.
void BM_StationLinesAlone(benchmark::State& state) {
    std::ifstream file(files.FolderFor(state.range(0)) / LocalStationFileName, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    const double peak = PeakBytes([&] { SplitStationLines(text); });
    for (auto _ : state) {
        StationFileLines lines = SplitStationLines(text);
        benchmark::DoNotOptimize(lines);
        state.PauseTiming();
        { const StationFileLines released = std::move(lines); }
        ::malloc_trim(0);
        state.ResumeTiming();
    }
    Describe(state, peak);
}

void LineCounts(benchmark::internal::Benchmark* b) {
    b->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_LoadStationFile)->Apply(LineCounts);
BENCHMARK(BM_LoadAndReleaseStationFile)->Apply(LineCounts);
BENCHMARK(BM_ReadAndCountLines)->Apply(LineCounts);
BENCHMARK(BM_StationLinesAlone)->Apply(LineCounts);

} // namespace
} // namespace tessera::bench

int main(int argc, char** argv) {
    std::vector<tessera::bench::Ratio> ratios;
    for (const char* lines : {"10000", "100000", "1000000"}) {
        const std::string n(lines);
        ratios.push_back({"BM_LoadStationFile/" + n, "BM_ReadAndCountLines/" + n,
                          "LoadStationFile / read and count lines, " + n + " lines", 3});
        ratios.push_back({"BM_LoadAndReleaseStationFile/" + n, "BM_ReadAndCountLines/" + n,
                          "LoadStationFile and release / read and count, " + n + " lines"});
        ratios.push_back({"BM_StationLinesAlone/" + n, "BM_ReadAndCountLines/" + n,
                          "the returned lines alone / read and count, " + n + " lines"});
        ratios.push_back({"BM_LoadStationFile/" + n, "BM_StationLinesAlone/" + n,
                          "LoadStationFile / the returned lines alone, " + n + " lines"});
    }
    return tessera::bench::RunWithRatios(argc, argv, ratios);
}
