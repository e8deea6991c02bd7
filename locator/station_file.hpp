#pragma once

#include "locator/block_allocator.hpp"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tessera {

// The two station lists, looked up by these bare names in the folder the program runs in.
inline constexpr std::string_view LocalStationFileName = "local.txt";
inline constexpr std::string_view DistantStationFileName = "distant.txt";

// No regular file of that name (nothing there, or a directory, a FIFO, a device).
struct FileMissing {
    friend bool operator==(const FileMissing&, const FileMissing&) = default;
};

// A regular file of that name that could not be opened or read to its end.
struct FileUnreadable {
    friend bool operator==(const FileUnreadable&, const FileUnreadable&) = default;
};

class StationFileLines;
using StationFileResult = std::variant<StationFileLines, FileMissing, FileUnreadable>;

// Every line of a station file in file order, empty lines included, as UTF-8 texts. The text is
// kept in one block, with where each line starts in it, so that a file of a million lines takes
// two allocations and little more memory than its own size. A line is handed out as a view into
// the block: it stays valid while the StationFileLines that gave it lives, moves included.
// Move-only, so that a large file is never copied by accident.
class StationFileLines {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        Iterator() = default;
        std::string_view operator*() const { return (*lines_)[line_]; }
        Iterator& operator++() {
            ++line_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++line_;
            return before;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        friend class StationFileLines;
        Iterator(const StationFileLines& lines, std::size_t line) : lines_(&lines), line_(line) {}

        const StationFileLines* lines_ = nullptr;
        std::size_t line_ = 0;
    };

    // The block of text, and where its lines start.
    using Text = std::vector<char, BlockAllocator<char>>;
    using Starts = std::vector<std::size_t, BlockAllocator<std::size_t>>;

    StationFileLines() = default;
    StationFileLines(StationFileLines&&) noexcept = default;
    StationFileLines& operator=(StationFileLines&&) noexcept = default;
    StationFileLines(const StationFileLines&) = delete;
    StationFileLines& operator=(const StationFileLines&) = delete;

    std::size_t size() const { return starts_.empty() ? 0 : starts_.size() - 1; }
    bool empty() const { return size() == 0; }
    // The line without its end marker; `line` must be less than size().
    std::string_view operator[](std::size_t line) const;
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, size()}; }

    // The same lines, whatever their blocks.
    friend bool operator==(const StationFileLines& a, const StationFileLines& b);

private:
    friend StationFileLines SplitStationLines(std::string_view text);
    friend StationFileResult LoadStationFile(const std::filesystem::path& directory,
                                             std::string_view fileName);
    StationFileLines(Text text, Starts starts)
        : text_(std::move(text)), starts_(std::move(starts)) {}

    Text text_;
    // Where each line starts in text_, then where the last one ends, its end marker included: a
    // line runs to the next start, less the end marker before it.
    Starts starts_;
};

// Reads the station file `fileName` in `directory`. Opening never waits: only a regular file (or
// a symbolic link to one) is opened at all, and a FIFO swapped in meanwhile counts as missing.
// A file larger than the memory can hold is unreadable. The file's bytes are read once, into the
// block the lines keep (a file that is not UTF-8 is decoded into a second block that replaces it).
StationFileResult LoadStationFile(const std::filesystem::path& directory,
                                  std::string_view fileName);

// Runs `hook` with the file's path in every LoadStationFile while it lives, between the look-up
// of the file and its opening: the moment at which another program may replace or remove it.
// Tests put it there; otherwise the loader goes on at once.
class ScopedStationFileHook {
public:
    using Hook = std::function<void(const std::filesystem::path&)>;
    explicit ScopedStationFileHook(Hook hook);
    ~ScopedStationFileHook();
    ScopedStationFileHook(const ScopedStationFileHook&) = delete;
    ScopedStationFileHook& operator=(const ScopedStationFileHook&) = delete;

private:
    Hook previous_;
};

// The text of a station file's bytes as UTF-8: taken as UTF-8 when all of it is valid UTF-8,
// otherwise as Windows-1252. A UTF-8 byte-order mark at the start is dropped.
std::string DecodeStationText(std::string_view bytes);

// The lines of a decoded station file. A line ends at CR, CRLF or LF; a last line without an end
// marker still counts, and an end marker at the very end adds no empty line. The text is copied
// into the lines' own block.
StationFileLines SplitStationLines(std::string_view text);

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
