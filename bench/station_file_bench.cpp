#include "locator/station_file.hpp"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

// One folder per line count, each holding a local.txt of lines laid out like a real station list.
// The files are written once, on first use, and the folders removed when the program ends.
class StationFiles {
public:
    ~StationFiles() {
        std::error_code ignored;
        if (!root_.empty()) {
            fs::remove_all(root_, ignored);
        }
    }

    const fs::path& FolderFor(long lines) {
        auto found = folders_.find(lines);
        if (found != folders_.end()) {
            return found->second;
        }
        if (root_.empty()) {
            std::string name = (fs::temp_directory_path() / "tessera-bench-XXXXXX").string();
            if (::mkdtemp(name.data()) == nullptr) {
                std::abort();
            }
            root_ = name;
        }
        const fs::path folder = root_ / std::to_string(lines);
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
    fs::path root_;
    std::map<long, fs::path> folders_;
};

StationFiles files;

void BM_LoadStationFile(benchmark::State& state) {
    const fs::path& folder = files.FolderFor(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(tessera::LoadStationFile(folder, tessera::LocalStationFileName));
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0) * 56);
}
BENCHMARK(BM_LoadStationFile)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
