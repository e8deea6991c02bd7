#include "bench/bench_report.hpp"
#include "bench/synthetic_log.hpp"
#include "cli/io.hpp"
#include "cli/run.hpp"

#include <benchmark/benchmark.h>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

// tessera-cli grids and log on a synthetic log of 10^6 contacts (some 250 MB), each against
// reading the same file and finding its <EOR>s with memchr; the peak memory of each run beside
// its time.
namespace tessera::bench {
namespace {

constexpr long Contacts = 1'000'000;
constexpr std::size_t ReadPiece = 64 * 1024;

SyntheticLog log(Contacts);

void Describe(benchmark::State& state, double peakBytes) {
    state.counters["peak_MiB"] = peakBytes / (1 << 20);
    state.counters["file_MB"] = log.Bytes() / 1e6;
    state.SetItemsProcessed(state.iterations() * Contacts);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(log.Bytes()));
}

// The floor: the file read in the pieces tessera-cli reads it in, every "<" found with memchr
// and the <EOR>s among them counted.
long CountRecordEnds(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    std::vector<char> piece(ReadPiece + 4);
    std::size_t kept = 0;
    long ends = 0;
    for (;;) {
        const ssize_t got = ::read(fd, piece.data() + kept, ReadPiece);
        if (got <= 0) {
            break;
        }
        const char* const end = piece.data() + kept + got;
        const char* at = piece.data();
        while ((at = static_cast<const char*>(std::memchr(at, '<', end - at))) != nullptr) {
            if (end - at < 5) {
                break;
            }
            ends += (at[1] | 0x20) == 'e' && (at[2] | 0x20) == 'o' && (at[3] | 0x20) == 'r' &&
                    at[4] == '>';
            ++at;
        }
        // A marker cut by the end of the piece is found with the next one.
        kept = at != nullptr ? static_cast<std::size_t>(end - at) : 0;
        std::memmove(piece.data(), end - kept, kept);
    }
    ::close(fd);
    return ends;
}

void BM_FindRecordEnds(benchmark::State& state) {
    const std::string& path = log.Path();
    double peak = 0;
    for (auto _ : state) {
        peak = PeakBytes([&] {
            if (CountRecordEnds(path) != Contacts) {
                state.SkipWithError("not every <EOR> was found");
            }
        });
    }
    Describe(state, peak);
}

// The command as the program runs it on the file; its results go to a sink that only counts
// them.
void BM_Command(benchmark::State& state, std::vector<std::string> args) {
    const std::string& path = log.Path();
    std::vector<std::string_view> views(args.begin(), args.end());
    views.push_back(path);
    double peak = 0;
    for (auto _ : state) {
        peak = PeakBytes([&] {
            cli::TextSource in("");
            cli::TextSink out(false);
            cli::TextSink err;
            const int status = cli::Run(views, {in, out, err});
            if (status != cli::AllComputed || !err.text().empty()) {
                state.SkipWithError(("the command failed: " + err.text()).c_str());
            }
            benchmark::DoNotOptimize(out.size());
        });
    }
    Describe(state, peak);
}

BENCHMARK(BM_FindRecordEnds)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Command, grids, {"grids"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Command, log, {"log"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Command, grids_json_list, {"grids", "--json", "--home", "FN31pr"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Command, log_json, {"log", "--json"})->Unit(benchmark::kMillisecond);

// The log written again with every distance filled in, beside the file it reads.
void BM_WriteAdif(benchmark::State& state) {
    const std::string out = log.Out();
    BM_Command(state, {"log", "--write-adif", out});
}
BENCHMARK(BM_WriteAdif)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessera::bench

int main(int argc, char** argv) {
    using tessera::bench::Ratio;
    return tessera::bench::RunWithRatios(
        argc, argv,
        {
            Ratio{"BM_Command/grids", "BM_FindRecordEnds", "grids / finding the <EOR>s"},
            Ratio{"BM_Command/log", "BM_FindRecordEnds", "log / finding the <EOR>s"},
            Ratio{"BM_Command/grids_json_list", "BM_FindRecordEnds",
                  "grids --json --home / finding the <EOR>s"},
            Ratio{"BM_Command/log_json", "BM_FindRecordEnds", "log --json / finding the <EOR>s"},
            Ratio{"BM_WriteAdif", "BM_FindRecordEnds", "log --write-adif / finding the <EOR>s"},
        });
}
