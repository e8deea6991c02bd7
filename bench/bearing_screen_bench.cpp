// Opening a station list on the bearing screen and picking from it, for station files of 10^4,
// 10^5 and 10^6 lines: the press of "Coordinate Data Base" until the list is shown (the file read,
// its lines put in the list, the list laid out and drawn), and the pick of a line, which empties
// the list. Reading the file alone runs beside them as the peer. Memory is reported for one read
// and one open.
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include "locator/station_file.hpp"
#include "screens/StationList.hpp"
#include "screens/Windows.hpp"
#include "screens/frmBearing.hpp"

#include <QApplication>
#include <QItemSelectionModel>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <map>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The resident set of the program now and at its peak since the last ResetPeak, in bytes.
struct Resident {
    double now = 0;
    double peak = 0;
};

Resident ReadResident() {
    std::ifstream status("/proc/self/status");
    Resident resident;
    for (std::string line; std::getline(status, line);) {
        const auto bytes = [&line] { return std::stod(line.substr(line.find(':') + 1)) * 1024; };
        if (line.starts_with("VmRSS:")) {
            resident.now = bytes();
        } else if (line.starts_with("VmHWM:")) {
            resident.peak = bytes();
        }
    }
    return resident;
}

void ResetPeak() {
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A working folder per line count holding a local.txt of 54-character lines laid out as a club's
// list is, some names with accented letters; written on first use, removed at the end.
class Folders {
public:
    ~Folders() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    const fs::path& For(long lines) {
        if (root_.empty()) {
            root_ =
                fs::temp_directory_path() / ("tessera-screen-bench-" + std::to_string(::getpid()));
            fs::create_directories(root_);
        }
        auto [at, made] = folders_.try_emplace(lines, root_ / std::to_string(lines));
        if (made) {
            fs::create_directory(at->second);
            std::ofstream file(at->second / "local.txt", std::ios::binary);
            std::string line;
            for (long i = 0; i < lines; ++i) {
                line = (i % 7 == 0 ? "Z\xC3\xBCrich club " : "Hill top ") + std::to_string(i);
                line.append(30 - line.size() + (i % 7 == 0 ? 1 : 0), ' ');
                line += "  112.0740 W   33.4480 N\r\n";
                file << line;
            }
        }
        return at->second;
    }

    static double FileBytes(const fs::path& folder) {
        return static_cast<double>(fs::file_size(folder / "local.txt"));
    }

private:
    fs::path root_;
    std::map<long, fs::path> folders_;
};

Folders folders;

// The bearing screen alone, none of the windows it leads to made.
constexpr tessera::WindowMaker kBearingScreenAlone[] = {
    {tessera::Window::frmBearing, tessera::MakeWindow<tessera::frmBearing>}};

// The bearing screen, shown, with the parts the benchmarks press.
struct Screen {
    Screen() {
        form.Show();
        QApplication::processEvents();
    }

    // From the press to the list drawn.
    void Open() {
        button.click();
        QApplication::processEvents();
        benchmark::DoNotOptimize(list.viewport()->grab());
    }

    // A line in the middle of the list, selected as a click selects it; the pick empties the list.
    void Pick() {
        const QModelIndex line = list.Lines().index(list.Lines().rowCount() / 2);
        list.selectionModel()->setCurrentIndex(line, QItemSelectionModel::ClearAndSelect);
        QApplication::processEvents();
    }

    tessera::Windows windows{kBearingScreenAlone};
    tessera::ui::Form& form = *windows.Form(tessera::Window::frmBearing);
    QPushButton& button = *form.findChild<QPushButton*>("cmdLocalData");
    tessera::StationList& list = *form.findChild<tessera::StationList*>("lstDataLocal");
};

Screen& TheScreen() {
    static Screen* const screen = new Screen; // lives until the program ends, as forms do
    return *screen;
}

void CountLines(benchmark::State& state, const fs::path& folder) {
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(Folders::FileBytes(folder)));
}

// Memory of the first `fill` on its own, its lines held until `release`: the peak and the lasting
// growth of the resident set, the peak as a multiple of the file's size, and what stays after the
// release. Measured once per benchmark and size: Google Benchmark runs each several times, and
// later fills find the memory of earlier ones in the allocator's hands.
void MeasureMemory(benchmark::State& state, const char* what, const fs::path& folder,
                   const std::function<void()>& fill, const std::function<void()>& release) {
    static std::map<std::pair<std::string, long>, benchmark::UserCounters> measured;
    auto [counters, first] = measured.try_emplace({what, state.range(0)});
    if (first) {
        ResetPeak();
        const Resident before = ReadResident();
        fill();
        const Resident filled = ReadResident();
        release();
        const Resident released = ReadResident();
        counters->second = {
            {"peak_MB", (filled.peak - before.now) / 1e6},
            {"kept_MB", (filled.now - before.now) / 1e6},
            {"peak_per_file", (filled.peak - before.now) / Folders::FileBytes(folder)},
            {"released_MB", (released.now - before.now) / 1e6},
        };
    }
    state.counters.insert(counters->second.begin(), counters->second.end());
}

void BM_ReadStationFile(benchmark::State& state) {
    const fs::path& folder = folders.For(state.range(0));
    tessera::StationFileResult lines;
    MeasureMemory(
        state, "read", folder,
        [&] { lines = tessera::LoadStationFile(folder, tessera::LocalStationFileName); },
        [&] { lines = tessera::FileMissing{}; });
    for (auto _ : state) {
        benchmark::DoNotOptimize(tessera::LoadStationFile(folder, tessera::LocalStationFileName));
    }
    CountLines(state, folder);
}

void BM_OpenStationList(benchmark::State& state) {
    const fs::path& folder = folders.For(state.range(0));
    fs::current_path(folder);
    Screen& screen = TheScreen();
    MeasureMemory(
        state, "open", folder, [&] { screen.Open(); }, [&] { screen.Pick(); });
    for (auto _ : state) {
        screen.Open();
        state.PauseTiming();
        screen.Pick();
        state.ResumeTiming();
    }
    CountLines(state, folder);
}

void BM_PickEmptiesList(benchmark::State& state) {
    const fs::path& folder = folders.For(state.range(0));
    fs::current_path(folder);
    Screen& screen = TheScreen();
    for (auto _ : state) {
        state.PauseTiming();
        screen.Open();
        state.ResumeTiming();
        screen.Pick();
    }
    if (screen.list.Lines().rowCount() != 0 || screen.list.isVisible()) {
        state.SkipWithError("the pick did not empty and close the list");
    }
    CountLines(state, folder);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(10'000)->Arg(100'000)->Arg(1'000'000);
    benchmark->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

BENCHMARK(BM_ReadStationFile)->Apply(Sizes);
BENCHMARK(BM_OpenStationList)->Apply(Sizes);
BENCHMARK(BM_PickEmptiesList)->Apply(Sizes);

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // It warns of every window sized that it does not draw itself; the figures are the point.
        qputenv("QT_LOGGING_RULES", "default.warning=false");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
