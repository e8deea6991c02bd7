#include "bench/bench_report.hpp"
#include "cli/io.hpp"
#include "cli/map_command.hpp"
#include "cli/run.hpp"
#include "maps/canvas.hpp"
#include "maps/map_page.hpp"
#include "maps/projection.hpp"
#include "maps/world_lines.hpp"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <variant>
#include <vector>

// The maps of tessera-cli, each against the drawing of the world's shores and borders alone on
// the same page: reading them, projecting them, stroking them and writing the file. The ratios
// are printed after the table.
namespace tessera::cli {
namespace {

std::string Output(const std::string& ending) {
    return (std::filesystem::temp_directory_path() /
            ("tessera-map-bench-" + std::to_string(::getpid()) + "." + ending))
        .string();
}

// The README's azimuthal map: from Phoenix to every station of the example file, and to three
// far away, on the default page.
void BM_AzimuthalWorldMap(benchmark::State& state, const std::string& ending) {
    const std::string output = Output(ending);
    const std::vector<std::string_view> args = {
        "map",      "--from",    "112.0740,W,33.4480,N", "--stations", TESSERA_DISTANT_STATIONS,
        "--to",     "JO62qm",    "--to",                 "PM95uq",     "--to",
        "GF05te",   "-o",        output};
    for (auto _ : state) {
        TextSource in("");
        TextSink out;
        TextSink err;
        if (Run(args, {in, out, err}) != AllComputed) {
            state.SkipWithError(err.text().c_str());
            break;
        }
    }
    std::filesystem::remove(output);
}

// The shores and borders of the same map alone, through the same steps.
void BM_ShoresAlone(benchmark::State& state, const std::string& ending) {
    const std::string output = Output(ending);
    const maps::ImageFormat format = *maps::ImageFormatOf(output);
    const double size = format == maps::ImageFormat::Pdf ? 540 : 1200;
    for (auto _ : state) {
        // The disc's radius on the default page, at which the map chooses the same tier.
        const double radius = size / 2 - 8.5 * size / 100;
        const maps::WorldLinesResult world = maps::LoadWorldLines(
            WorldLinesFile(), maps::AzimuthalView::AntipodeKilometers() / radius);
        auto canvas = std::get<maps::Canvas>(maps::Canvas::Make(format, size, size, "shores"));
        const auto view = std::get<maps::AzimuthalView>(maps::AzimuthalView::Make(
            {-112.074, 33.448}, maps::AzimuthalView::AntipodeKilometers(), {size / 2, size / 2},
            radius));
        maps::DrawWorldLines(view, std::get<maps::WorldLines>(world), canvas,
                             maps::PageUnit(size, size));
        const std::string bytes = std::get<std::string>(canvas.Finish());
        std::ofstream(output, std::ios::binary) << bytes;
    }
    std::filesystem::remove(output);
}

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
    return tessera::bench::RunWithRatios(argc, argv, ratios);
}
