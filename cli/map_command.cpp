#include "cli/map_command.hpp"

#include "cli/entries.hpp"
#include "cli/file_output.hpp"
#include "cli/map_options.hpp"
#include "cli/station_lines.hpp"
#include "cli/text.hpp"
#include "locator/grid_locator.hpp"
#include "maps/azimuthal_map.hpp"
#include "maps/canvas.hpp"
#include "maps/world_lines.hpp"

#include <string>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

namespace tessera::cli {

namespace {

// The default pages: a square for the disc, and for a PDF one that fits A4 and Letter alike
// (7.5 inches).
constexpr PageSize ScreenPage{1200, 1200};
constexpr PageSize PrintPage{540, 540};

// A station as the map draws it, where `tessera-cli bearing` takes it to stand (a locator at
// its square's centre), named by its locator as the convention writes it, or coordinates by their
// 6-character locator.
Answer<maps::MapStation> MapStationOf(std::string_view text, Side side) {
    std::vector<std::string_view> fields;
    SplitFields(text, fields);
    Answer<FixedStation> fixed = FixStation(fields, side);
    if (auto* refusal = std::get_if<Refusal>(&fixed)) {
        return std::move(*refusal);
    }
    const FixedStation& station = std::get<FixedStation>(fixed);
    if (const auto* locator = std::get_if<GivenLocator>(&station.given)) {
        return maps::MapStation{station.position,
                                std::get<GridSquare>(ReadLocator(locator->text)).text};
    }
    return maps::MapStation{station.position, LocatorOf(station.position).six};
}

class MapRun {
public:
    MapRun(const MapOptions& options, const Streams& streams)
        : options_(options), err_(streams.err) {}

    int Run();

private:
    bool TakeStationFile(std::vector<maps::MapStation>& targets);
    void Message(std::string_view message);
    int Finish(int status);

    const MapOptions& options_;
    Output err_;
    bool refused_ = false;
};

int MapRun::Run() {
    Answer<maps::MapStation> centre = MapStationOf(options_.from, Side::Local);
    if (const auto* refusal = std::get_if<Refusal>(&centre)) {
        Message("--from: " + refusal->message);
        return Finish(SomeRefused);
    }
    maps::AzimuthalMap map{
        std::get<maps::MapStation>(std::move(centre)), {}, options_.rangeKilometres.value_or(0)};
    for (const std::string_view to : options_.to) {
        Answer<maps::MapStation> target = MapStationOf(to, Side::Distant);
        if (const auto* refusal = std::get_if<Refusal>(&target)) {
            Message("--to: " + refusal->message);
            return Finish(SomeRefused);
        }
        map.targets.push_back(std::get<maps::MapStation>(std::move(target)));
    }
    if (options_.stations && !TakeStationFile(map.targets)) {
        return Finish(WrongUsage);
    }

    // The output is opened before the drawing, so that one that cannot be written costs nothing.
    auto replacement = FileReplacement::Begin(options_.output);
    if (const auto* failure = std::get_if<std::string>(&replacement)) {
        Message(*failure);
        return Finish(WrongUsage);
    }
    const maps::ImageFormat format = *maps::ImageFormatOf(options_.output);
    const PageSize size =
        options_.size.value_or(format == maps::ImageFormat::Pdf ? PrintPage : ScreenPage);
    const std::filesystem::path worldFile = WorldLinesFile();
    maps::WorldLinesResult world = maps::LoadWorldLines(
        worldFile, maps::AzimuthalKilometresPerUnit(map, size.width, size.height));
    if (!std::holds_alternative<maps::WorldLines>(world)) {
        std::string message = "cannot read the world's shores and borders from ";
        AppendPrintable(message, worldFile.native());
        if (const auto* unreadable = std::get_if<maps::WorldLinesUnreadable>(&world)) {
            message += ": " + unreadable->reason;
        } else {
            const auto& damaged = std::get<maps::WorldLinesDamaged>(world);
            message += ": at byte " + std::to_string(damaged.offset) + ", " + damaged.what;
        }
        Message(message);
        return Finish(WrongUsage);
    }

    auto canvas = maps::Canvas::Make(format, size.width, size.height,
                                     "Azimuthal equidistant map centred on " + map.centre.name);
    if (const auto* failure = std::get_if<maps::CanvasFailure>(&canvas)) {
        Message(failure->message);
        return Finish(WrongUsage);
    }
    maps::Canvas& page = std::get<maps::Canvas>(canvas);
    auto layout = maps::LayOutAzimuthalMap(map, page);
    if (const auto* failure = std::get_if<maps::ProjectionFailure>(&layout)) {
        Message(failure->message);
        return Finish(WrongUsage);
    }
    const maps::AzimuthalLayout& laidOut = std::get<maps::AzimuthalLayout>(layout);
    maps::DrawAzimuthalMap(laidOut, std::get<maps::WorldLines>(world), page);
    auto bytes = page.Finish();
    if (const auto* failure = std::get_if<maps::CanvasFailure>(&bytes)) {
        Message(failure->message);
        return Finish(WrongUsage);
    }
    if (const std::string failure =
            std::get<FileReplacement>(replacement).Commit(std::get<std::string>(bytes));
        !failure.empty()) {
        Message(failure);
        return Finish(WrongUsage);
    }
    std::size_t unlabelled = 0;
    for (const maps::MapPath& path : laidOut.paths) {
        unlabelled += path.labelled ? 0 : 1;
    }
    if (unlabelled > 0) {
        Message(std::to_string(unlabelled) + " of " + std::to_string(laidOut.paths.size()) +
                " paths are drawn without their label, which found no free place; a larger "
                "--size gives them room");
    }
    return Finish(refused_ ? SomeRefused : AllComputed);
}

bool MapRun::TakeStationFile(std::vector<maps::MapStation>& targets) {
    Answer<StationFileLines> file = ReadStationFile(*options_.stations);
    if (const auto* refusal = std::get_if<Refusal>(&file)) {
        Message(refusal->message);
        return false;
    }
    long number = 0;
    for (const std::string_view line : std::get<StationFileLines>(file)) {
        ++number;
        const StationLine parsed = ParseStationLine(line);
        const Answer<StationOfLine> named = StationOf(parsed);
        const auto* station = std::get_if<StationOfLine>(&named);
        std::optional<Refusal> refusal;
        if (station == nullptr) {
            refusal = std::get<Refusal>(named);
        } else {
            const auto fields = station->EntryFields();
            Answer<FixedStation> fixed = FixStation(fields, Side::Distant);
            if (const auto* refused = std::get_if<Refusal>(&fixed)) {
                refusal = *refused;
            } else {
                targets.push_back(
                    {std::get<FixedStation>(fixed).position, std::string(station->name)});
            }
        }
        if (refusal) {
            refused_ = true;
            std::string message;
            AppendPrintable(message, *options_.stations);
            Message(message + ": line " + std::to_string(number) + ": " + refusal->message +
                    "; the station is left out of the map");
        }
    }
    return true;
}

void MapRun::Message(std::string_view message) {
    std::string& err = err_.buffer();
    err += MessagePrefix;
    err += message;
    err += '\n';
}

int MapRun::Finish(int status) {
    err_.Flush();
    return status;
}

} // namespace

std::filesystem::path WorldLinesFile() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path beside =
            program.parent_path().parent_path() / "share" / "tessera" / "world.lines";
        if (std::filesystem::exists(beside, error)) {
            return beside;
        }
    }
    return std::filesystem::path(TESSERA_DATA_DIR) / "world.lines";
}

int RunMap(std::span<const std::string_view> args, const Streams& streams) {
    const MapInvocation invocation = ParseMapArguments(args);
    if (std::holds_alternative<ShowHelp>(invocation)) {
        return ShowText(streams, MapHelpText());
    }
    if (const auto* usage = std::get_if<UsageError>(&invocation)) {
        return ReportMisuse(streams, usage->message, "tessera-cli map --help");
    }
    MapRun run(std::get<MapOptions>(invocation), streams);
    return run.Run();
}

} // namespace tessera::cli
