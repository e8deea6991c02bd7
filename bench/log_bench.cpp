#include "bench/bench_report.hpp"
#include "cli/io.hpp"
#include "cli/run.hpp"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

// tessera-cli grids and log on a synthetic log of 10^6 contacts (some 250 MB), each against
// reading the same file and finding its <EOR>s with memchr; the peak memory of each run beside
// its time.
namespace tessera::bench {
namespace {

namespace fs = std::filesystem;

constexpr long Contacts = 1'000'000;
constexpr std::size_t ReadPiece = 64 * 1024;

std::string Field(std::string_view name, const std::string& value) {
    // Appended piece by piece: GCC 12 warns wrongly about the joins of "<" and a string.
    std::string field(1, '<');
    field += name;
    field += ':';
    field += std::to_string(value.size());
    field += '>';
    field += value;
    field += ' ';
    return field;
}

// A VHF log as loggers write it: every record on two lines, grids of 6 characters all over
// North America and Europe, three bands and the satellites, a third confirmed, a comment.
std::string Record(long i) {
    const auto u = static_cast<unsigned>(i) * 2654435761u;
    const char grid[] = {static_cast<char>('C' + u % 12),
                         static_cast<char>('J' + (u >> 4) % 7),
                         static_cast<char>('0' + (u >> 8) % 10),
                         static_cast<char>('0' + (u >> 12) % 10),
                         static_cast<char>('a' + (u >> 16) % 24),
                         static_cast<char>('a' + (u >> 21) % 24),
                         '\0'};
    static const char* const bands[] = {"6m", "2m", "70cm", "2m"};
    static const char* const frequencies[] = {"50.313", "144.174", "432.100", "145.900"};
    char date[16];
    std::snprintf(date, sizeof date, "20%02u%02u%02u", 10 + (u >> 3) % 14, 1 + (u >> 7) % 12,
                  1 + (u >> 11) % 28);
    char time[8];
    std::snprintf(time, sizeof time, "%02u%02u%02u", (u >> 2) % 24, (u >> 9) % 60, (u >> 15) % 60);
    const unsigned band = (u >> 24) % 4;
    std::string record = Field("CALL", "KX" + std::to_string(i % 10) + "AB" +
                                           static_cast<char>('A' + (u >> 5) % 26));
    record += Field("QSO_DATE", date) + Field("TIME_ON", time) + Field("BAND", bands[band]);
    record += Field("FREQ", frequencies[band]) + Field("MODE", "FT8") + Field("RST_SENT", "-10");
    record += Field("RST_RCVD", "-14") + "\n" + Field("GRIDSQUARE", grid);
    record += Field("MY_GRIDSQUARE", "FN31pr") + Field("STATION_CALLSIGN", "KX1ZZZ");
    if (band == 3) {
        record += Field("PROP_MODE", "SAT") + Field("SAT_NAME", "RS-44");
    }
    if (u % 3 == 0) {
        record += Field("LOTW_QSL_RCVD", "Y");
    }
    record += Field("COMMENT", "tnx fer the contact, 73");
    record += "\n<EOR>\n";
    return record;
}

// The log, written once on first use and removed when the program ends.
class SyntheticLog {
public:
    const std::string& Path() {
        if (path_.empty()) {
            path_ = (folder_.Path() / "contacts.adi").string();
            std::FILE* out = std::fopen(path_.c_str(), "wb");
            const std::string header = "A synthetic log\n<ADIF_VER:5>3.1.4 <EOH>\n";
            std::fwrite(header.data(), 1, header.size(), out);
            for (long i = 0; i < Contacts; ++i) {
                const std::string record = Record(i);
                std::fwrite(record.data(), 1, record.size(), out);
            }
            std::fclose(out);
        }
        return path_;
    }

    double Bytes() { return static_cast<double>(fs::file_size(Path())); }
    std::string Out() { return (folder_.Path() / "written.adi").string(); }

private:
    TemporaryFolder folder_;
    std::string path_;
};

SyntheticLog log;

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
