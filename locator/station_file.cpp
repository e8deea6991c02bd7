#include "locator/station_file.hpp"

#include "locator/utf8.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The UTF-8 form of every byte read as Windows-1252.
class Windows1252 {
public:
    static const Windows1252& Table() {
        static const Windows1252 table;
        return table;
    }

    std::size_t DecodedSize(std::string_view bytes) const {
        std::size_t size = 0;
        for (const char ch : bytes) {
            size += forms_[static_cast<unsigned char>(ch)].size();
        }
        return size;
    }

    // Writes the UTF-8 text of `bytes` at `out`, DecodedSize(bytes) bytes.
    void Decode(std::string_view bytes, char* out) const {
        for (const char ch : bytes) {
            const std::string& form = forms_[static_cast<unsigned char>(ch)];
            out = std::copy(form.begin(), form.end(), out);
        }
    }

private:
    Windows1252() {
        for (char32_t b = 0; b < forms_.size(); ++b) {
            AppendUtf8(forms_[b], Windows1252Character(static_cast<unsigned char>(b)));
        }
    }

    std::array<std::string, 256> forms_;
};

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

#if defined(__SSE2__)
// A bit for each of the 64 bytes at `at` that is a CR or an LF; ORs the bytes into `seen`, whose
// top bits then tell whether any byte was past ASCII.
std::uint64_t EndMarkerBits(const char* at, __m128i& seen) {
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    std::uint64_t bits = 0;
    for (int part = 0; part < 4; ++part) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * part));
        seen = _mm_or_si128(seen, bytes);
        const __m128i markers = _mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf));
        bits |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(markers)))
                << (16 * part);
    }
    return bits;
}
#endif

// Cuts a text into lines as it comes in, a piece at a time: notes where each line starts and, at
// the end, where the last one ends.
class LineCutter {
public:
    using Starts = StationFileLines::Starts;

    // The text starts at `first`; room for `lines` lines is made at once.
    explicit LineCutter(std::size_t first = 0, std::size_t lines = 0) : scanned_(first) {
        starts_.reserve(lines + 1);
        starts_.push_back(first);
    }

    // Where the line not yet ended starts.
    std::size_t LineStart() const { return starts_.back(); }
    std::size_t Lines() const { return starts_.size() - 1; }
    // Whether any byte cut so far was past ASCII.
    bool SawNonAscii() const { return nonAscii_; }

    // Finds the line ends in what `text` holds past the part already cut. A CR as its very last
    // byte may be the first half of a CR LF and waits for more text, unless `complete`.
    void Cut(std::string_view text, bool complete) {
        const char* const data = text.data();
        std::size_t limit = text.size();
        if (!complete && limit > scanned_ && data[limit - 1] == '\r') {
            --limit;
        }
        const auto end = [&](std::size_t at) {
            if (at < starts_.back()) {
                return; // the LF of a CR LF
            }
            const bool pair = data[at] == '\r' && at + 1 < text.size() && data[at + 1] == '\n';
            starts_.push_back(at + (pair ? 2 : 1));
        };
        std::size_t at = scanned_;
#if defined(__SSE2__)
        __m128i seen = _mm_setzero_si128();
        for (; limit - at >= 64; at += 64) {
            for (std::uint64_t bits = EndMarkerBits(data + at, seen); bits != 0; bits &= bits - 1) {
                end(at + static_cast<std::size_t>(std::countr_zero(bits)));
            }
        }
        nonAscii_ = nonAscii_ || _mm_movemask_epi8(seen) != 0;
#endif
        for (; at < limit; ++at) {
            nonAscii_ = nonAscii_ || static_cast<unsigned char>(data[at]) >= 0x80;
            if (data[at] == '\n' || data[at] == '\r') {
                end(at);
            }
        }
        scanned_ = limit;
    }

    // Room for the lines of a text of `size` bytes, at the rate seen in the first `seen` bytes,
    // with a little to spare, so that the starts are not copied as they grow. A guess that asks
    // too much is dropped, and one that falls short only lets them grow as usual.
    void Expect(std::size_t seen, std::size_t size) {
        if (seen == 0 || size <= seen || Lines() == 0) {
            return;
        }
        const double lines =
            static_cast<double>(Lines()) * static_cast<double>(size) / static_cast<double>(seen);
        const auto room = static_cast<std::size_t>(lines * 1.0625) + 64;
        try {
            starts_.reserve(room);
        } catch (const std::exception&) {
        }
    }

    // The starts of the lines of a text of `size` bytes, cut to its end, and where it ends.
    Starts Finish(std::size_t size) {
        if (starts_.back() != size) {
            starts_.push_back(size); // the last line, without an end marker
        }
        // A guess far too large is given back.
        if (starts_.capacity() > 2 * starts_.size()) {
            starts_.shrink_to_fit();
        }
        return std::move(starts_);
    }

private:
    Starts starts_;
    // Everything before this has been looked at.
    std::size_t scanned_;
    bool nonAscii_ = false;
};

// How much of a station file is read at a time: little enough that its lines are cut while it is
// still in the processor's caches.
constexpr std::size_t ReadPiece = std::size_t{1} << 18;

// The least room a file is read into; files under /proc claim to be empty.
constexpr std::size_t LeastRoom = std::size_t{1} << 12;

// A station file as read: its text in one block, and where its lines start.
struct ReadText {
    StationFileLines::Text text;
    StationFileLines::Starts starts;
};

// Reads an open file to its end into one block and cuts its lines piece by piece as they come in,
// checking them for UTF-8 on the way. Its size when opened is only a first guess: files under
// /proc say 0, and a file may grow while it is read.
bool ReadStationText(int fd, std::size_t expectedSize, ReadText& read) {
    // Room for the whole file and a byte more, where its end shows. A file too large for the
    // memory (a sparse file can claim terabytes of zeros) fails here, before anything is read.
    StationFileLines::Text block;
    block.resize(std::max(expectedSize + 1, LeastRoom));
    std::size_t filled = 0;
    // Where the text starts, after a byte-order mark.
    std::size_t body = 0;
    LineCutter lines;
    // Up to here the text has been checked to be UTF-8.
    std::size_t checked = 0;
    bool utf8 = true;
    bool first = true;
    for (;;) {
        if (filled == block.size()) {
            block.resize(2 * filled); // the file has grown since it was opened
        }
        const ssize_t got =
            ::read(fd, block.data() + filled, std::min(block.size() - filled, ReadPiece));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        filled += static_cast<std::size_t>(got);
        const bool end = got == 0;
        const std::string_view text(block.data(), filled);
        if (first) {
            // A byte-order mark can only be told once three bytes are there.
            if (!end && filled < ByteOrderMark.size()) {
                continue;
            }
            body = text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
            lines = LineCutter(body);
            checked = body;
        }
        lines.Cut(text, end);
        // End markers are ASCII, so whole lines are UTF-8 exactly when each of them is; as long
        // as nothing past ASCII has come, they are.
        const std::size_t whole = end ? filled : lines.LineStart();
        utf8 = utf8 && (!lines.SawNonAscii() || IsValidUtf8(text.substr(checked, whole - checked)));
        checked = whole;
        if (end) {
            break;
        }
        if (first) {
            lines.Expect(lines.LineStart() - body, expectedSize - std::min(body, expectedSize));
            first = false;
        }
    }
    if (utf8) {
        block.resize(filled);
        read.starts = lines.Finish(filled);
        read.text = std::move(block);
        return true;
    }
    // Not UTF-8: the whole file is Windows-1252, decoded into a block of its own and cut again.
    const std::string_view bytes(block.data() + body, filled - body);
    const Windows1252& table = Windows1252::Table();
    StationFileLines::Text decoded;
    decoded.resize(table.DecodedSize(bytes));
    table.Decode(bytes, decoded.data());
    StationFileLines::Text().swap(block);
    // Bytes past ASCII never decode to an end marker, so the lines are the same ones.
    const std::size_t count = lines.Lines() + 1;
    lines = LineCutter();
    LineCutter decodedLines(0, count);
    decodedLines.Cut({decoded.data(), decoded.size()}, true);
    read.starts = decodedLines.Finish(decoded.size());
    read.text = std::move(decoded);
    return true;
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

ScopedStationFileHook::Hook& StationFileHook() {
    static ScopedStationFileHook::Hook hook;
    return hook;
}

} // namespace

std::string_view StationFileLines::operator[](std::size_t line) const {
    const std::size_t start = starts_[line];
    std::size_t end = starts_[line + 1];
    // A line holds no CR or LF of its own, so what ends it is what is taken off.
    if (end > start && text_[end - 1] == '\n') {
        --end;
    }
    if (end > start && text_[end - 1] == '\r') {
        --end;
    }
    return {text_.data() + start, end - start};
}

bool operator==(const StationFileLines& a, const StationFileLines& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

ScopedStationFileHook::ScopedStationFileHook(Hook hook)
    : previous_(std::exchange(StationFileHook(), std::move(hook))) {}

ScopedStationFileHook::~ScopedStationFileHook() {
    StationFileHook() = std::move(previous_);
}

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
    if (const auto& hook = StationFileHook()) {
        hook(path);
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
        ReadText read;
        if (!ReadStationText(file.get(), static_cast<std::size_t>(info.st_size), read)) {
            return FileUnreadable{};
        }
        return StationFileLines(std::move(read.text), std::move(read.starts));
    } catch (const std::exception&) {
        // A file larger than the memory can hold, or than a block can count (a sparse file can
        // claim exabytes), is reported, not a crash of the program.
        return FileUnreadable{};
    }
}

std::string DecodeStationText(std::string_view bytes) {
    if (bytes.starts_with(ByteOrderMark)) {
        bytes.remove_prefix(ByteOrderMark.size());
    }
    if (IsValidUtf8(bytes)) {
        return std::string(bytes);
    }
    const Windows1252& table = Windows1252::Table();
    std::string text(table.DecodedSize(bytes), '\0');
    table.Decode(bytes, text.data());
    return text;
}

StationFileLines SplitStationLines(std::string_view text) {
    StationFileLines::Text block(text.begin(), text.end());
    LineCutter lines;
    lines.Cut({block.data(), block.size()}, true);
    LineCutter::Starts starts = lines.Finish(block.size());
    return StationFileLines(std::move(block), std::move(starts));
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
