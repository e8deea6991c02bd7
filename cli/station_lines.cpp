/*
 * Reads a station file named by a path and turns single lines of it into stations. What goes wrong
 * comes back as a Refusal holding the text to show.
 */
#include "cli/station_lines.hpp"

#include "cli/text.hpp"
#include "locator/station_file_messages.hpp"

#include <filesystem>
#include <utility>

namespace tessera::cli {

Answer<StationFileLines> ReadStationFile(std::string_view path) {
    const std::filesystem::path file{std::string(path)};
    // A bare name such as "list.txt" has no parent path, so it is looked for in ".", the current
    // directory.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    StationFileResult loaded = LoadStationFile(folder, file.filename().native());
    if (auto* lines = std::get_if<StationFileLines>(&loaded)) {
        return std::move(*lines);
    }
    std::string shown;
    AppendPrintable(shown, path);
    return Refusal{std::holds_alternative<FileMissing>(loaded) ? MissingFileMessage(shown)
                                                               : UnreadableFileMessage(shown)};
}

std::string_view NameOf(const StationLine& station) {
    const std::string_view name = station.Name;
    // "AB  " keeps 1 + 1 = 2 characters. For a name of blanks alone, npos + 1 wraps to 0 and the
    // result is empty.
    return name.substr(0, name.find_last_not_of(' ') + 1);
}

Answer<StationOfLine> StationOf(const StationLine& station) {
    if (station.Name.empty()) {
        return Refusal{"an empty line names no station"};
    }
    if (station.LongitudeLetter != "W" && station.LongitudeLetter != "E") {
        return Refusal{"no longitude hemisphere W or E in column 42"};
    }
    if (station.LatitudeLetter != "N" && station.LatitudeLetter != "S") {
        return Refusal{"the line does not end in a latitude hemisphere N or S"};
    }
    return StationOfLine{NameOf(station), ApplyStationLine(station, true, true)};
}

} // namespace tessera::cli
