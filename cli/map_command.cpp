/*
 * Draws a map, of paths from one station or of grid squares worked, and writes it to an image
 * file. RunMap parses the arguments and hands them to MapRun, which opens the output, gathers what
 * to show in RunAzimuthal or RunGrid and leaves loading, layout, drawing and writing to the shared
 * Draw. A log is read through ReadLog, which creates session_; HomeVote picks the station from its
 * contacts when --from is not given. The run's status passes through MapRun::Finish, where the
 * log's faults and the refused station lines are added.
 */
#include "cli/map_command.hpp"

#include "cli/entries.hpp"
#include "cli/file_output.hpp"
#include "cli/log_session.hpp"
#include "cli/map_options.hpp"
#include "cli/station_lines.hpp"
#include "cli/text.hpp"
#include "locator/grid_locator.hpp"
#include "logbook/grid_tally.hpp"
#include "maps/azimuthal_map.hpp"
#include "maps/canvas.hpp"
#include "maps/grid_map.hpp"
#include "maps/world_lines.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace tessera::cli {

namespace {

// The default pages: a square for the disc and a landscape page for the grid, and for a PDF pages
// that fit A4 and Letter alike (7.5 inches square, 10.5 by 7 inches).
PageSize DefaultPage(MapKind kind, maps::ImageFormat format) {
    // PDF sizes are in points, 72 to the inch: 540 / 72 is 7.5, and 756 by 504 is 10.5 by 7. The
    // other formats count pixels.
    const bool print = format == maps::ImageFormat::Pdf;
    if (kind == MapKind::Azimuthal) {
        return print ? PageSize{540, 540} : PageSize{1200, 1200};
    }
    return print ? PageSize{756, 504} : PageSize{1500, 1000};
}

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
        // ReadLocator is run again for its text alone. FixStation took the same locator before, so
        // std::get finds a GridSquare here and not a refusal.
        return maps::MapStation{station.position,
                                std::get<GridSquare>(ReadLocator(locator->text)).text};
    }
    return maps::MapStation{station.position, LocatorOf(station.position).six};
}

// The station of a station file's line, named as the line names it, where `tessera-cli bearing`
// takes it to stand.
Answer<maps::MapStation> MapStationOfLine(const StationLine& line) {
    const Answer<StationOfLine> named = StationOf(line);
    if (const auto* refusal = std::get_if<Refusal>(&named)) {
        return *refusal;
    }
    const StationOfLine& station = std::get<StationOfLine>(named);
    // A line can be refused for its naming, above, or for its position, here; either refusal goes
    // back to the caller, which adds the line number.
    Answer<FixedStation> fixed = FixStation(station.EntryFields(), Side::Distant);
    if (auto* refusal = std::get_if<Refusal>(&fixed)) {
        return std::move(*refusal);
    }
    return maps::MapStation{std::get<FixedStation>(fixed).position, std::string(station.name)};
}

// The station a log's contacts were made from most often, by its grid as the log gives it.
class HomeVote {
public:
    void Add(const logbook::StationGrids& own) {
        // A contact that gives no position of its own has no vote.
        if (const std::optional<Position> where = own.Where()) {
            // try_emplace leaves an existing entry alone, so the position stays that of the first
            // contact with this text and only the count grows.
            auto [entry, added] = votes_.try_emplace(std::string(own.Text()), 0, *where);
            ++entry->second.first;
            if (added) {
                order_.push_back(entry->first);
            }
        }
    }

    // The most frequent, the first seen of those as frequent.
    std::optional<maps::MapStation> Winner() const {
        std::optional<maps::MapStation> winner;
        long best = 0;
        for (const std::string& grid : order_) {
            const auto& [count, where] = votes_.at(grid);
            // Strictly greater, so a tie stays with the grid seen first: counts of 3, 5 and 5 give
            // the second. order_ is walked because votes_ would come sorted by text, not by first
            // sight.
            if (count > best) {
                best = count;
                winner = maps::MapStation{where, grid};
            }
        }
        return winner;
    }

private:
    std::map<std::string, std::pair<long, Position>> votes_;
    std::vector<std::string> order_;
};

// One run of the map command. Run is meant to be called once: the session, the flags and the
// message buffer hold the state of that run, and nothing sets them back.
class MapRun {
public:
    MapRun(const MapOptions& options, const Streams& streams)
        : options_(options), streams_(streams), err_(streams.err) {
        // A log given as "-" leaves the entries empty, which LogSession takes as standard input.
        if (options.log && *options.log != "-") {
            logOptions_.entries = {*options.log};
        }
    }

    int Run();

private:
    int RunAzimuthal(FileReplacement& output);
    int RunGrid(FileReplacement& output);
    // Opens and reads the log, giving every contact of the band asked for to `take`; false when
    // it could not be read (said already).
    bool ReadLog(const std::function<void(const logbook::Contact&)>& take);
    std::optional<maps::MapStation> Home(std::optional<maps::MapStation> fromLog);
    bool TakeStationFile(std::vector<maps::MapStation>& targets);
    // Lays out the map on a page, draws it on the world's lines of its scale and writes it; then
    // gives the layout to `drawn`.
    template <typename Map, typename Layout>
    int Draw(FileReplacement& output, const Map& map,
             double (*kilometresPerUnit)(const Map&, double, double),
             std::variant<Layout, maps::ProjectionFailure> (*layOut)(const Map&, maps::Canvas&),
             void (*draw)(const Layout&, const maps::WorldLines&, maps::Canvas&),
             const std::type_identity_t<std::function<void(const Layout&)>>& drawn = {});
    // Says that the map cannot be written to its file, and why.
    void CannotWrite(int error);
    void Message(std::string_view message);
    // Ends the run: the exit status, at least `status`; 1 where something given was left out or
    // the log had a fault, 2 where the log's messages could not be written.
    int Finish(int status);

    const MapOptions& options_;
    const Streams& streams_;
    Output err_;
    // Declared before session_, which keeps a reference to it: members are destroyed in reverse
    // order, so the session goes first.
    Options logOptions_;
    // Empty until ReadLog runs, which is how RunAzimuthal and Finish tell whether there is a log
    // to account for.
    std::optional<LogSession> session_;
    // A station line was left out: the map is still drawn, but the exit status rises from 0 to 1.
    bool refused_ = false;
    // Tells a refused --from apart from a station that is merely not known, since Home returns
    // nothing for both.
    bool homeRefused_ = false;
};

int MapRun::Run() {
    // The output is opened before the log is read and the map drawn, so that one that cannot be
    // written costs nothing.
    auto replacement = FileReplacement::Begin(options_.output);
    if (const auto* error = std::get_if<int>(&replacement)) {
        CannotWrite(*error);
        return Finish(WrongUsage);
    }
    FileReplacement& output = std::get<FileReplacement>(replacement);
    return options_.kind == MapKind::Grid ? RunGrid(output) : RunAzimuthal(output);
}

std::optional<maps::MapStation> MapRun::Home(std::optional<maps::MapStation> fromLog) {
    // A --from station outranks the log's vote, which is used only when the option is empty.
    if (options_.from.empty()) {
        return fromLog;
    }
    Answer<maps::MapStation> home = MapStationOf(options_.from, Side::Local);
    if (const auto* refusal = std::get_if<Refusal>(&home)) {
        Message("--from: " + refusal->message);
        homeRefused_ = true;
        return std::nullopt;
    }
    return std::get<maps::MapStation>(std::move(home));
}

bool MapRun::ReadLog(const std::function<void(const logbook::Contact&)>& take) {
    session_.emplace(logOptions_, streams_);
    // With no station to read, only opening the log can fail here. Start returns a status just in
    // that case, so having one at all means failure.
    if (session_->Start(std::nullopt, "--log")) {
        return false;
    }
    return session_->Read(
        [&](const logbook::ContactRead& read) {
            // Without a band asked for, every contact passes. The filter sits here so that votes,
            // paths and tallies all see the same contacts.
            if (!options_.band || read.contact.CountedBand() == *options_.band) {
                take(read.contact);
            }
        },
        [](std::string_view) {});
}

int MapRun::RunAzimuthal(FileReplacement& output) {
    maps::AzimuthalMap map;
    map.rangeKilometres = options_.rangeKilometres.value_or(0);
    // The log's contacts, one path to each grid worked, from the station they were made from.
    HomeVote vote;
    std::vector<maps::MapStation> worked;
    long withoutGrid = 0;
    if (options_.log) {
        // Keyed by the grid's text: ten contacts with JO65 give one path, and texts that differ
        // give a path each.
        std::set<std::string> seen;
        const bool read = ReadLog([&](const logbook::Contact& contact) {
            // The vote comes before the worked grid is looked at, so a contact that lacks one
            // still helps to find the centre.
            vote.Add(contact.own);
            const std::optional<Position> where = contact.worked.Where();
            if (!where) {
                ++withoutGrid;
            } else if (seen.insert(std::string(contact.worked.Text())).second) {
                worked.push_back({*where, std::string(contact.worked.Text())});
            }
        });
        if (!read) {
            return Finish(WrongUsage);
        }
    }
    std::optional<maps::MapStation> centre = Home(vote.Winner());
    // Asked before the test for a missing centre, because Home returns nothing here too and the
    // message below would blame the log.
    if (homeRefused_) {
        return Finish(SomeRefused);
    }
    if (!centre) {
        Message("--log: no contact of the log says where it was made from (MY_GRIDSQUARE): give "
                "the station at the centre of the map with --from STATION");
        return Finish(SomeRefused);
    }
    map.centre = *centre;
    // A wrong --to ends the run at once, while a wrong line of the station file is only left out.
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
    // The log's paths are still apart from map.targets here, so both lists must be empty to
    // refuse. Without a log the test does not apply.
    if (session_ && worked.empty() && map.targets.empty()) {
        Message("--log: no contact" +
                (options_.band ? " on " + std::string(logbook::BandLabel(*options_.band)) : "") +
                " has a grid square to draw the path to");
        return Finish(SomeRefused);
    }
    // Stations given by option or file come first in the targets, those of the log after them.
    map.targets.insert(map.targets.end(), worked.begin(), worked.end());
    if (withoutGrid > 0) {
        Message(Contacts(withoutGrid) + " of the log without a grid square: no path drawn");
    }

    std::size_t unlabelled = 0;
    std::size_t paths = 0;
    // The callback runs only once the file is committed, so after a failure both counts stay 0 and
    // the status alone tells what happened.
    const int status = Draw(output, map, maps::AzimuthalKilometresPerUnit, maps::LayOutAzimuthalMap,
                            maps::DrawAzimuthalMap, [&](const maps::AzimuthalLayout& layout) {
                                paths = layout.paths.size();
                                unlabelled = static_cast<std::size_t>(std::count_if(
                                    layout.paths.begin(), layout.paths.end(),
                                    [](const maps::MapPath& path) { return !path.labelled; }));
                            });
    // A note only: the map is written and the status stays as it is.
    if (status == AllComputed && unlabelled > 0) {
        Message(std::to_string(unlabelled) + " of " + std::to_string(paths) +
                " paths are drawn without their label, which found no free place beside its "
                "mark; --range KM, a map of less reach, spreads out the stations near the centre");
    }
    return Finish(status);
}

// Fills a tally from the log, then joins its bands into two sets of squares for the map. The log
// must be given, as its name is taken for the map's source without a test.
int MapRun::RunGrid(FileReplacement& output) {
    logbook::GridTally tally;
    HomeVote vote;
    long undated = 0;
    long early = 0;
    const bool read = ReadLog([&](const logbook::Contact& contact) {
        vote.Add(contact.own);
        // The outcome holds one alternative at a time, so a contact can add to one of the two sums
        // but not to both.
        const logbook::TallyOutcome outcome = tally.Add(contact);
        undated += std::holds_alternative<logbook::NoDate>(outcome) ? 1 : 0;
        early += std::holds_alternative<logbook::BeforeAwardStart>(outcome) ? 1 : 0;
    });
    if (!read) {
        return Finish(WrongUsage);
    }
    // With 2 undated and 3 early contacts the message counts 5 and names both reasons; when one
    // sum is 0, only the other reason is named.
    if (undated + early > 0) {
        Message(Contacts(undated + early) + " not counted, as the award counts none " +
                (early == 0     ? "without a date"
                 : undated == 0 ? "from before 1983-01-01"
                                : "without a date or from before 1983-01-01"));
    }

    maps::GridMap map;
    map.region = options_.region;
    // Only the file's own name is kept, without its folders: logs/2020.adi gives 2020.adi.
    map.source = options_.log == "-" ? "standard input"
                                     : std::filesystem::path(*options_.log).filename().string();
    // The squares of the band asked for, or of every band the award counts.
    std::set<maps::GridCell> worked;
    std::set<maps::GridCell> confirmed;
    for (const logbook::BandCount* count : tally.Bands()) {
        // Squares tallied under an unknown band stay out of the map, even when no band was asked
        // for.
        if (count->band == logbook::UnknownBand) {
            continue;
        }
        for (const logbook::Grid4 grid : count->worked.Sorted()) {
            worked.insert({grid.column(), grid.row()});
        }
        for (const logbook::Grid4 grid : count->confirmed.Sorted()) {
            confirmed.insert({grid.column(), grid.row()});
        }
    }
    map.worked.assign(worked.begin(), worked.end());
    map.confirmed.assign(confirmed.begin(), confirmed.end());
    // Set for a single band only; with all bands together, band and need keep their defaults. The
    // message below reads map.band, so this has to come before it.
    if (options_.band) {
        map.band = std::string(logbook::BandLabel(*options_.band));
        map.need = logbook::VuccNeed(*options_.band);
    }
    if (map.worked.empty()) {
        Message("--log: no contact" + (options_.band ? " on " + map.band : "") +
                " that the award counts has a grid square to fill in");
        return Finish(SomeRefused);
    }
    // A grid map can do without a home, so a log that names no station is no obstacle; only a
    // refused --from stops the run.
    map.home = Home(vote.Winner());
    if (homeRefused_) {
        return Finish(SomeRefused);
    }
    const int status =
        Draw(output, map, maps::GridKilometresPerUnit, maps::LayOutGridMap, maps::DrawGridMap);
    return Finish(status);
}

// Layout is deduced from the functions layOut and draw. type_identity_t keeps `drawn` out of the
// deduction, so a plain lambda can be passed and is converted to std::function.
template <typename Map, typename Layout>
int MapRun::Draw(FileReplacement& output, const Map& map,
                 double (*kilometresPerUnit)(const Map&, double, double),
                 std::variant<Layout, maps::ProjectionFailure> (*layOut)(const Map&, maps::Canvas&),
                 void (*draw)(const Layout&, const maps::WorldLines&, maps::Canvas&),
                 const std::type_identity_t<std::function<void(const Layout&)>>& drawn) {
    // The output's format must be a known one by now, as the optional is dereferenced directly.
    const maps::ImageFormat format = *maps::ImageFormatOf(options_.output);
    const PageSize size = options_.size.value_or(DefaultPage(options_.kind, format));
    const std::filesystem::path worldFile = WorldLinesFile();
    // The scale is worked out from the map and the page size, so both must be settled before the
    // lines are loaded.
    maps::WorldLinesResult world =
        maps::LoadWorldLines(worldFile, kilometresPerUnit(map, size.width, size.height));
    if (!std::holds_alternative<maps::WorldLines>(world)) {
        std::string message = "cannot read the world's shores and borders from ";
        AppendPrintable(message, worldFile.native());
        if (const auto* unreadable = std::get_if<maps::WorldLinesUnreadable>(&world)) {
            message += ": " + unreadable->reason;
        } else {
            // What is neither lines nor unreadable has to be damaged; std::get would throw if the
            // result gained a fourth kind.
            const auto& damaged = std::get<maps::WorldLinesDamaged>(world);
            message += ": at byte " + std::to_string(damaged.offset) + ", " + damaged.what;
        }
        Message(message);
        return WrongUsage;
    }
    auto canvas = maps::Canvas::Make(format, size.width, size.height);
    if (const auto* failure = std::get_if<maps::CanvasFailure>(&canvas)) {
        Message(failure->message);
        return WrongUsage;
    }
    maps::Canvas& page = std::get<maps::Canvas>(canvas);
    auto layout = layOut(map, page);
    if (const auto* failure = std::get_if<maps::ProjectionFailure>(&layout)) {
        Message(failure->message);
        return WrongUsage;
    }
    draw(std::get<Layout>(layout), std::get<maps::WorldLines>(world), page);
    auto bytes = page.Finish();
    if (const auto* failure = std::get_if<maps::CanvasFailure>(&bytes)) {
        Message(failure->message);
        return WrongUsage;
    }
    // The whole picture is in memory before its first byte goes to the output, so each failure
    // above returns with nothing written and no Commit.
    output.Write(std::get<std::string>(bytes));
    if (const int error = output.Commit(); error != 0) {
        CannotWrite(error);
        return WrongUsage;
    }
    // RunGrid passes no callback, and calling an empty std::function would throw.
    if (drawn) {
        drawn(std::get<Layout>(layout));
    }
    return AllComputed;
}

bool MapRun::TakeStationFile(std::vector<maps::MapStation>& targets) {
    Answer<StationFileLines> file = ReadStationFile(*options_.stations);
    if (const auto* refusal = std::get_if<Refusal>(&file)) {
        Message(refusal->message);
        return false;
    }
    long number = 0;
    for (const std::string_view line : std::get<StationFileLines>(file)) {
        // Counted before the line is judged, so refused lines count too and the number in a
        // message is the line's place among those ReadStationFile returned.
        ++number;
        Answer<maps::MapStation> station = MapStationOfLine(ParseStationLine(line));
        if (auto* taken = std::get_if<maps::MapStation>(&station)) {
            targets.push_back(std::move(*taken));
            continue;
        }
        refused_ = true;
        std::string message;
        AppendPrintable(message, *options_.stations);
        Message(message + ": line " + std::to_string(number) + ": " +
                std::get<Refusal>(station).message + "; the station is left out of the map");
    }
    // True even when lines were refused; only a file that could not be read ends the run.
    return true;
}

void MapRun::CannotWrite(int error) {
    std::string message = "cannot write ";
    AppendPrintable(message, options_.output);
    Message(message + ": " + ErrorText(error));
}

void MapRun::Message(std::string_view message) {
    SayAtOnce(err_, message);
}

int MapRun::Finish(int status) {
    if (session_) {
        // The worse status wins: a map drawn well (0) from a log with a faulty record (1) gives 1.
        status = std::max(status, session_->Finish());
    }
    err_.Flush();
    // A refused station line lifts 0 to 1 and leaves a higher status alone.
    return status == AllComputed && refused_ ? SomeRefused : status;
}

} // namespace

std::filesystem::path WorldLinesFile() {
    std::error_code error;
    // On Linux this link names the running program, so the data is found wherever the installation
    // was put: /opt/tessera/bin/tessera-cli leads to /opt/tessera/share/tessera/world.lines.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path beside =
            program.parent_path().parent_path() / "share" / "tessera" / "world.lines";
        // With an error_code, a failed check gives false instead of throwing, and the built-in
        // folder is tried.
        if (std::filesystem::exists(beside, error)) {
            return beside;
        }
    }
    // Returned without a check that it exists; Draw reports it when it cannot be read.
    return std::filesystem::path(TESSERA_DATA_DIR) / "world.lines";
}

// Help and misuse are answered before a MapRun exists, so neither opens the output file.
int RunMap(std::span<const std::string_view> args, const Streams& streams) {
    const MapInvocation invocation = ParseMapArguments(args);
    if (std::holds_alternative<ShowHelp>(invocation)) {
        return ShowText(streams, MapHelpText());
    }
    if (const auto* usage = std::get_if<UsageError>(&invocation)) {
        return ReportMisuse(streams, usage->message, "tessera-cli map --help");
    }
    // The run keeps a reference to the options inside invocation, which therefore has to outlive
    // it.
    MapRun run(std::get<MapOptions>(invocation), streams);
    return run.Run();
}

} // namespace tessera::cli
