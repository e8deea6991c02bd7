#pragma once

#include "locator/station_file_lines.hpp"

#include <filesystem>
#include <functional>
#include <string_view>
#include <variant>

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

using StationFileResult = std::variant<StationFileLines, FileMissing, FileUnreadable>;

// Reads the station file `fileName` in `directory` and cuts it into lines, decoded as
// DecodeStationText decodes it. Opening never waits: only a regular file (or a symbolic link to
// one) is opened at all, and a FIFO swapped in meanwhile counts as missing. A file larger than
// the memory can hold is unreadable. The file's bytes are read once, into the block the lines
// keep (a file that is not UTF-8 is decoded into a second block that replaces it).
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

} // namespace tessera
