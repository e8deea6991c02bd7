#include "locator/station_file.hpp"

#include "locator/utf8.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tessera {
namespace {

// Station file columns, counted in characters from 1.
constexpr std::size_t NameFirst = 1;
constexpr std::size_t NameWidth = 30;
constexpr std::size_t LongitudeFirst = 33;
constexpr std::size_t NumberWidth = 8;
constexpr std::size_t LongitudeLetterColumn = 42;
constexpr std::size_t LatitudeFirst = 45;
constexpr std::size_t LastReadColumn = LatitudeFirst + NumberWidth - 1;

bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        // Plain ASCII is the bulk of a station file; pass it eight bytes at a time.
        std::uint64_t eight = 0;
        if (s.size() - i >= sizeof eight) {
            std::memcpy(&eight, s.data() + i, sizeof eight);
            if ((eight & 0x8080808080808080U) == 0) {
                i += sizeof eight;
                continue;
            }
        }
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(s.substr(i));
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

// Windows-1252 bytes 0x80-0x9F; the five it leaves undefined stand for the C1 controls of the
// same value. Bytes 0xA0-0xFF are the Latin-1 code points of the same value.
constexpr std::array<char32_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::string DecodeWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b <= 0x9F) {
            AppendUtf8(out, Windows1252High[b - 0x80]);
        } else {
            AppendUtf8(out, b);
        }
    }
    return out;
}

// Byte offsets where the characters 1 to LastReadColumn + 1 of `line` start, or the line's length
// for those it does not reach. A character is a lead byte with the continuation bytes after it,
// so a stray byte in a text that is not UTF-8 still counts as one character.
std::array<std::size_t, LastReadColumn + 1> ColumnOffsets(std::string_view line) {
    std::array<std::size_t, LastReadColumn + 1> offsets{};
    std::size_t at = 0;
    for (auto& offset : offsets) {
        offset = at;
        if (at < line.size()) {
            ++at;
            while (at < line.size() && IsUtf8Continuation(static_cast<unsigned char>(line[at]))) {
                ++at;
            }
        }
    }
    return offsets;
}

std::string LastCharacter(std::string_view line) {
    if (line.empty()) {
        return {};
    }
    std::size_t start = line.size() - 1;
    while (start > 0 && IsUtf8Continuation(static_cast<unsigned char>(line[start]))) {
        --start;
    }
    return std::string(line.substr(start));
}

// Upper case of one hemisphere-letter character, for the letters of the 8-bit character set the
// files are written in; anything else stays as it is.
std::string UpperCase(std::string letter) {
    if (letter.size() == 1) {
        if (letter[0] >= 'a' && letter[0] <= 'z') {
            letter[0] = static_cast<char>(letter[0] - 'a' + 'A');
        }
        return letter;
    }
    if (letter.size() != 2 || Utf8SequenceLength(letter) != 2) {
        return letter;
    }
    const char32_t c = (static_cast<char32_t>(letter[0] & 0x1F) << 6) | (letter[1] & 0x3F);
    char32_t upper = c;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) {
        upper = c - 0x20;
    } else if (c == 0xFF) {
        upper = 0x178;
    } else if (c == 0x153 || c == 0x161 || c == 0x17E) {
        upper = c - 1;
    }
    std::string out;
    AppendUtf8(out, upper);
    return out;
}

// A message about a station file: its name in double quotes, then a full stop.
std::string FileMessage(std::string_view lead, std::string_view fileName) {
    std::string text(lead);
    text += '"';
    text += fileName;
    text += "\".";
    return text;
}

// Reads an open file to its end, straight into `bytes`. The size the file had when opened is only
// a first guess: files under /proc say 0, and a file may grow while it is read.
bool ReadAll(int fd, std::size_t expectedSize, std::string& bytes) {
    bytes.resize(expectedSize + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            bytes.resize(bytes.size() * 2);
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got == 0) {
            bytes.resize(filled);
            return true;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        filled += static_cast<std::size_t>(got);
    }
}

// Turns the bytes of a station file into its UTF-8 text where they lie.
void DecodeInPlace(std::string& bytes) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(ByteOrderMark)) {
        bytes.erase(0, ByteOrderMark.size());
    }
    if (!IsValidUtf8(bytes)) {
        bytes = DecodeWindows1252(bytes);
    }
}

// Closes the file however the read ends.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

StationFileResult LoadStationFile(const std::filesystem::path& directory,
                                  std::string_view fileName) {
    const std::filesystem::path path = directory / std::filesystem::path(fileName);
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::none) {
        // The name could not be looked up at all (a folder on the way that may not be searched).
        return FileUnreadable{};
    }
    if (status.type() != std::filesystem::file_type::regular) {
        return FileMissing{};
    }
    // Non-blocking, so a FIFO put in its place since the look-up cannot hold the open.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return FileMissing{};
        }
        return FileUnreadable{};
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        return FileUnreadable{};
    }
    if (!S_ISREG(info.st_mode)) {
        return FileMissing{};
    }
    try {
        std::string bytes;
        if (!ReadAll(file.get(), static_cast<std::size_t>(info.st_size), bytes)) {
            return FileUnreadable{};
        }
        DecodeInPlace(bytes);
        return StationFileLines{SplitStationLines(bytes)};
    } catch (const std::bad_alloc&) {
        // A file larger than the memory can hold is reported, not a crash of the program.
        return FileUnreadable{};
    }
}

std::string DecodeStationText(std::string_view bytes) {
    std::string text(bytes);
    DecodeInPlace(text);
    return text;
}

std::vector<std::string> SplitStationLines(std::string_view text) {
    std::vector<std::string> lines;
    // The next CR and LF are each looked for again only once passed, so a file with one kind of
    // end marker is not searched twice per line.
    std::size_t nextCr = text.find('\r');
    std::size_t nextLf = text.find('\n');
    std::size_t start = 0;
    while (start < text.size()) {
        if (nextCr < start) {
            nextCr = text.find('\r', start);
        }
        if (nextLf < start) {
            nextLf = text.find('\n', start);
        }
        const std::size_t end = std::min({nextCr, nextLf, text.size()});
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
        if (end == nextCr && nextLf == end + 1) {
            ++start;
        }
    }
    return lines;
}

StationLine ParseStationLine(std::string_view line) {
    const auto offsets = ColumnOffsets(line);
    const auto columns = [&](std::size_t first, std::size_t width) {
        const std::size_t begin = offsets[first - 1];
        return std::string(line.substr(begin, offsets[first - 1 + width] - begin));
    };
    StationLine parsed;
    parsed.Name = columns(NameFirst, NameWidth);
    parsed.LongitudeText = columns(LongitudeFirst, NumberWidth);
    parsed.LongitudeLetter = UpperCase(columns(LongitudeLetterColumn, 1));
    parsed.LatitudeText = columns(LatitudeFirst, NumberWidth);
    parsed.LatitudeLetter = UpperCase(LastCharacter(line));
    return parsed;
}

StationPick ApplyStationLine(const StationLine& line, bool currentWest, bool currentNorth) {
    StationPick pick;
    pick.longitudeText = line.LongitudeText;
    pick.latitudeText = line.LatitudeText;
    pick.west = line.LongitudeLetter == "W"   ? true
                : line.LongitudeLetter == "E" ? false
                                              : currentWest;
    pick.north = line.LatitudeLetter == "N"   ? true
                 : line.LatitudeLetter == "S" ? false
                                              : currentNorth;
    pick.countsAsPick = !line.Name.empty();
    return pick;
}

std::string MissingFileMessage(std::string_view fileName) {
    return FileMessage("Could not find the data file ", fileName);
}

std::string UnreadableFileMessage(std::string_view fileName) {
    return FileMessage("Could not read the data file ", fileName);
}

} // namespace tessera
