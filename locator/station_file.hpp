#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tessera {

// The two station lists, looked up by these bare names in the folder the program runs in.
inline constexpr std::string_view LocalStationFileName = "local.txt";
inline constexpr std::string_view DistantStationFileName = "distant.txt";

// Every line of a station file in file order, empty lines included, as UTF-8 texts.
struct StationFileLines {
    std::vector<std::string> lines;

    friend bool operator==(const StationFileLines&, const StationFileLines&) = default;
};

// No regular file of that name (nothing there, or a directory, a FIFO, a device).
struct FileMissing {
    friend bool operator==(const FileMissing&, const FileMissing&) = default;
};

// A regular file of that name that could not be opened or read to its end.
struct FileUnreadable {
    friend bool operator==(const FileUnreadable&, const FileUnreadable&) = default;
};

using StationFileResult = std::variant<StationFileLines, FileMissing, FileUnreadable>;

// Reads the station file `fileName` in `directory`. Opening never waits: only a regular file (or
// a symbolic link to one) is opened at all, and a FIFO swapped in meanwhile counts as missing.
StationFileResult LoadStationFile(const std::filesystem::path& directory,
                                  std::string_view fileName);

// The text of a station file's bytes as UTF-8: taken as UTF-8 when all of it is valid UTF-8,
// otherwise as Windows-1252. A UTF-8 byte-order mark at the start is dropped.
std::string DecodeStationText(std::string_view bytes);

// The lines of a decoded station file. A line ends at CR, CRLF or LF; a last line without an end
// marker still counts, and an end marker at the very end adds no empty line.
std::vector<std::string> SplitStationLines(std::string_view text);

// A line taken apart by its columns, counted in characters from 1: the name in 1-30, the
// longitude in 33-40, its hemisphere letter in 42, the latitude in 45-52 and the latitude's
// hemisphere letter as the last character of the line. Each field holds what the line reaches
// of its columns, untrimmed; the letters are upper case.
struct StationLine {
    std::string Name;
    std::string LongitudeText;
    std::string LongitudeLetter;
    std::string LatitudeText;
    std::string LatitudeLetter;

    friend bool operator==(const StationLine&, const StationLine&) = default;
};

StationLine ParseStationLine(std::string_view line);

// What a picked line makes of a station's two boxes and hemisphere choices.
struct StationPick {
    std::string longitudeText;
    std::string latitudeText;
    bool west = true;
    bool north = true;
    // A line with no characters at all fills nothing in and keeps the list open.
    bool countsAsPick = false;

    friend bool operator==(const StationPick&, const StationPick&) = default;
};

// The boxes always take the line's two number texts, even empty ones, so their current texts
// play no part; a hemisphere letter other than W, E, N or S leaves its choice as it was.
StationPick ApplyStationLine(const StationLine& line, bool currentWest, bool currentNorth);

// The texts the bearing screen shows when a station file is missing or cannot be read.
std::string MissingFileMessage(std::string_view fileName);
std::string UnreadableFileMessage(std::string_view fileName);

} // namespace tessera
