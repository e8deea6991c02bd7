#include "bench/bench_report.hpp"
#include "bench/synthetic_log.hpp"
#include "cli/io.hpp"
#include "cli/map_command.hpp"
#include "cli/run.hpp"
#include "maps/azimuthal_map.hpp"
#include "maps/canvas.hpp"
#include "maps/grid_map.hpp"
#include "maps/map_page.hpp"
#include "maps/world_lines.hpp"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <variant>
#include <vector>

// The maps of tessera-cli, each against the drawing of the world's shores and borders alone on
// the same page: reading them, projecting them, stroking them and writing the file. The grid map
// reads a synthetic log of 10^5 contacts too. The ratios are printed after the table.
namespace tessera::cli {
namespace {

std::string Output(const std::string& ending) {
    return (std::filesystem::temp_directory_path() /
            ("tessera-map-bench-" + std::to_string(::getpid()) + "." + ending))
        .string();
}

// tessera-cli as the program runs it, writing its map.
void RunMapCommand(benchmark::State& state, const std::vector<std::string_view>& args) {
    for (auto _ : state) {
        TextSource in("");
        TextSink out;
        TextSink err;
        if (Run(args, {in, out, err}) != AllComputed) {
            state.SkipWithError(err.text().c_str());
            break;
        }
    }
}

// The README's azimuthal map: from Phoenix to every station of the example file, and to three
// far away, on the default page.
void BM_AzimuthalWorldMap(benchmark::State& state, const std::string& ending) {
    const std::string output = Output(ending);
    const std::vector<std::string_view> args = {"map",
                                                "--from",
                                                "112.0740,W,33.4480,N",
                                                "--stations",
                                                TESSERA_DISTANT_STATIONS,
                                                "--to",
                                                "JO62qm",
                                                "--to",
                                                "PM95uq",
                                                "--to",
                                                "GF05te",
                                                "-o",
                                                output};
    RunMapCommand(state, args);
    std::filesystem::remove(output);
}

// The shores and borders of the same map alone, through the same steps: the same tier of them, on
// the disc the map's own layout places on the default page.
void BM_ShoresAlone(benchmark::State& state, const std::string& ending) {
    const std::string output = Output(ending);
    const maps::ImageFormat format = *maps::ImageFormatOf(output);
    const double size = format == maps::ImageFormat::Pdf ? 540 : 1200;
    const maps::AzimuthalMap phoenix{{{-112.074, 33.448}, "DM33"}, {}, 0};
    for (auto _ : state) {
        const maps::WorldLinesResult world = maps::LoadWorldLines(
            WorldLinesFile(), maps::AzimuthalKilometresPerUnit(phoenix, size, size));
        auto canvas = std::get<maps::Canvas>(maps::Canvas::Make(format, size, size));
        auto layout = maps::LayOutAzimuthalMap(phoenix, canvas);
        maps::DrawWorldLines(std::get<maps::AzimuthalLayout>(layout).view,
                             std::get<maps::WorldLines>(world), canvas, maps::PageUnit(size, size));
        const std::string bytes = std::get<std::string>(canvas.Finish());
        std::ofstream(output, std::ios::binary) << bytes;
    }
    std::filesystem::remove(output);
}

// The grid map of a log of 10^5 contacts, from FN31pr all over North America and Europe, every
// band, on the default page.
bench::SyntheticLog log(100'000);

void BM_GridMap(benchmark::State& state, const std::string& ending) {
    const std::string output = Output(ending);
    const std::string& path = log.Path();
    const std::vector<std::string_view> args = {"map", "--log", path, "-o", output};
    RunMapCommand(state, args);
    state.counters["contacts"] = 100'000;
    std::filesystem::remove(output);
}

// The shores and borders of the region the grid map of that log shows, alone, in the frame the
// map's own layout gives it.
void BM_GridShoresAlone(benchmark::State& state, const std::string& ending) {
    const std::string output = Output(ending);
    const maps::ImageFormat format = *maps::ImageFormatOf(output);
    const double width = format == maps::ImageFormat::Pdf ? 756 : 1500;
    const double height = format == maps::ImageFormat::Pdf ? 504 : 1000;
    // The log's grids run from field CJ to NP.
    maps::GridMap corners;
    corners.worked = {{20, 90}, {139, 159}};
    for (auto _ : state) {
        const maps::WorldLinesResult world = maps::LoadWorldLines(
            WorldLinesFile(), maps::GridKilometresPerUnit(corners, width, height));
        auto canvas = std::get<maps::Canvas>(maps::Canvas::Make(format, width, height));
        auto layout = maps::LayOutGridMap(corners, canvas);
        maps::DrawWorldLines(std::get<maps::GridLayout>(layout).view,
                             std::get<maps::WorldLines>(world), canvas,
                             maps::PageUnit(width, height));
        const std::string bytes = std::get<std::string>(canvas.Finish());
        std::ofstream(output, std::ios::binary) << bytes;
    }
    std::filesystem::remove(output);
}

BENCHMARK_CAPTURE(BM_GridShoresAlone, png, "png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GridMap, png, "png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GridShoresAlone, pdf, "pdf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GridMap, pdf, "pdf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShoresAlone, png, "png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AzimuthalWorldMap, png, "png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShoresAlone, svg, "svg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AzimuthalWorldMap, svg, "svg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShoresAlone, pdf, "pdf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AzimuthalWorldMap, pdf, "pdf")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessera::cli

int main(int argc, char** argv) {
    std::vector<tessera::bench::Ratio> ratios;
    for (const std::string format : {"png", "svg", "pdf"}) {
        ratios.push_back({"BM_AzimuthalWorldMap/" + format, "BM_ShoresAlone/" + format,
                          "azimuthal world map / its shores alone, " + format});
    }
    for (const std::string format : {"png", "pdf"}) {
        ratios.push_back({"BM_GridMap/" + format, "BM_GridShoresAlone/" + format,
                          "grid map of 10^5 contacts / its shores alone, " + format});
    }
    return tessera::bench::RunWithRatios(argc, argv, ratios);
}
