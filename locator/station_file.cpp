#include "locator/station_file.hpp"

#include "locator/utf8.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <memory>
#include <new>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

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

// Dropped from the start of a station file.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The length of the plain ASCII run at the start of `s`, found a block of 32 bytes at a time and
// then byte by byte.
std::size_t AsciiPrefix(std::string_view s) {
    constexpr std::uint64_t HighBits = 0x8080808080808080U;
    std::size_t i = 0;
    for (; s.size() - i >= 32; i += 32) {
        std::uint64_t words[4];
        std::memcpy(words, s.data() + i, sizeof words);
        if (((words[0] | words[1] | words[2] | words[3]) & HighBits) != 0) {
            break;
        }
    }
    while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) {
        ++i;
    }
    return i;
}

bool IsValidUtf8(std::string_view s) {
    // Plain ASCII is the bulk of a station file.
    for (std::size_t i = AsciiPrefix(s); i < s.size(); i += AsciiPrefix(s.substr(i))) {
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

// Calls `take` with each line of `text` from `start` on whose end marker lies within it in full,
// and returns where the line after them begins. A CR as the very last byte may be the first half
// of a CR LF, so that line waits for more text unless `complete`; with `complete`, a last line
// without an end marker is taken too. No end marker lies between `start` and `from`, which a
// line longer than one piece of the file need not be searched for again.
template <class Take>
std::size_t TakeLines(std::string_view text, std::size_t start, std::size_t from, bool complete,
                      Take&& take) {
    // The next CR and LF are each looked for again only once passed, so a file with one kind of
    // end marker is not searched twice per line.
    std::size_t nextCr = text.find('\r', from);
    std::size_t nextLf = text.find('\n', from);
    while (start < text.size()) {
        if (nextCr < start) {
            nextCr = text.find('\r', start);
        }
        if (nextLf < start) {
            nextLf = text.find('\n', start);
        }
        const std::size_t end = std::min({nextCr, nextLf, text.size()});
        const bool markerKnown = end < text.size() && (end == nextLf || end + 1 < text.size());
        if (!complete && !markerKnown) {
            break;
        }
        take(text.substr(start, end - start));
        start = end + 1;
        if (end == nextCr && nextLf == end + 1) {
            ++start;
        }
    }
    return std::min(start, text.size());
}

// The lines of a station file as they are read: taken as UTF-8 while all of the file so far is
// valid UTF-8, and all of them turned into Windows-1252 text from the first piece that is not.
class StationLineCollector {
public:
    void Add(std::string_view line) {
        if (utf8_) {
            lines_.emplace_back(line);
        } else {
            lines_.push_back(DecodeWindows1252(line));
        }
    }

    // The bytes of the lines added since the last check, end markers included. End markers are
    // ASCII, so these bytes are valid UTF-8 exactly when each of their lines is.
    void Check(std::string_view bytes) {
        if (utf8_ && !IsValidUtf8(bytes)) {
            utf8_ = false;
            // The lines were kept byte for byte, so they can still be read the other way.
            for (std::string& line : lines_) {
                line = DecodeWindows1252(line);
            }
        }
    }

    // Once, as soon as lines have come: room for as many as the whole file would hold at the rate
    // seen so far, so that the list is not copied as it grows. A guess that asks too much is
    // dropped, and one that falls short only lets the list grow as usual.
    void Expect(std::size_t bytesSeen, std::size_t fileSize) {
        if (expected_ || lines_.empty()) {
            return;
        }
        expected_ = true;
        if (fileSize <= bytesSeen) {
            return;
        }
        const double rate = static_cast<double>(lines_.size()) / static_cast<double>(bytesSeen);
        try {
            lines_.reserve(static_cast<std::size_t>(rate * static_cast<double>(fileSize)) + 1);
        } catch (const std::exception&) {
        }
    }

    std::vector<std::string> Take() { return std::move(lines_); }

private:
    std::vector<std::string> lines_;
    bool utf8_ = true;
    bool expected_ = false;
};

// How much of a station file is read at a time: little enough to stay in the processor's caches,
// much enough that a long line is looked through only a few times.
constexpr std::size_t ReadPiece = std::size_t{1} << 20;

// Reads an open file to its end and cuts it into lines as it goes, a piece at a time, so that no
// more than a piece of the file is held beside its lines. Its size when opened is only a first
// guess: files under /proc say 0, and a file may grow while it is read.
bool ReadLines(int fd, std::size_t expectedSize, StationLineCollector& lines) {
    // Room for the whole file, of which only a piece and the line being read are ever used: every
    // byte of the file ends up in its lines, so a file too large for the memory (a sparse file can
    // claim terabytes of zeros) fails here, before anything is read.
    std::size_t capacity = std::max(expectedSize + 1, ReadPiece);
    auto buffer = std::make_unique_for_overwrite<char[]>(capacity);
    std::size_t filled = 0;
    std::size_t lineStart = 0;
    // No end marker lies between lineStart and this.
    std::size_t searched = 0;
    std::size_t bytesRead = 0;
    bool first = true;
    for (;;) {
        // What is left is at most the start of one line; it moves to the front.
        if (lineStart > 0) {
            std::memmove(buffer.get(), buffer.get() + lineStart, filled - lineStart);
            filled -= lineStart;
            searched -= lineStart;
            lineStart = 0;
        }
        if (filled == capacity) {
            // A line longer than the file was when opened: it has grown meanwhile.
            auto larger = std::make_unique_for_overwrite<char[]>(capacity * 2);
            std::memcpy(larger.get(), buffer.get(), filled);
            buffer = std::move(larger);
            capacity *= 2;
        }
        const ssize_t got =
            ::read(fd, buffer.get() + filled, std::min(capacity - filled, ReadPiece));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        filled += static_cast<std::size_t>(got);
        bytesRead += static_cast<std::size_t>(got);
        const bool end = got == 0;
        const std::string_view text(buffer.get(), filled);
        if (first) {
            // A byte-order mark can only be told once three bytes are there.
            if (!end && filled < ByteOrderMark.size()) {
                continue;
            }
            if (text.starts_with(ByteOrderMark)) {
                lineStart = ByteOrderMark.size();
            }
            first = false;
        }
        const std::size_t taken = lineStart;
        lineStart = TakeLines(text, lineStart, searched, end,
                              [&](std::string_view line) { lines.Add(line); });
        lines.Check(text.substr(taken, lineStart - taken));
        // What is left holds no end marker, but for a CR as its last byte.
        searched = std::max(lineStart, filled - 1);
        if (end) {
            return true;
        }
        lines.Expect(bytesRead - (filled - lineStart), expectedSize);
    }
}

// Turns the bytes of a station file into its UTF-8 text where they lie.
void DecodeInPlace(std::string& bytes) {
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
        StationLineCollector lines;
        if (!ReadLines(file.get(), static_cast<std::size_t>(info.st_size), lines)) {
            return FileUnreadable{};
        }
        return StationFileLines{lines.Take()};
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
    TakeLines(text, 0, 0, true, [&](std::string_view line) { lines.emplace_back(line); });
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
