#include "locator/station_file.hpp"

#include "locator/station_text.hpp"
#include "locator/utf8.hpp"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <exception>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace tessera {
namespace {

// How much of a station file is read at a time: little enough that its lines are cut while it is
// still in the processor's caches.
constexpr std::size_t ReadPiece = std::size_t{1} << 18;

// The least room a file is read into; files under /proc claim to be empty.
constexpr std::size_t LeastRoom = std::size_t{1} << 12;

// Reads an open file to its end into one block and cuts its lines piece by piece as they come in,
// checking them for UTF-8 on the way; nothing when a read fails. Its size when opened is only a
// first guess: files under /proc say 0, and a file may grow while it is read.
std::optional<StationFileLines> ReadStationText(int fd, std::size_t expectedSize) {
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
            return std::nullopt;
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
        return lines.Finish(std::move(block));
    }
    // Not UTF-8: the whole file is Windows-1252, decoded into a block of its own and cut again.
    const std::string_view bytes(block.data() + body, filled - body);
    StationFileLines::Text decoded;
    decoded.resize(Windows1252Size(bytes));
    DecodeWindows1252(bytes, decoded.data());
    StationFileLines::Text().swap(block);
    // Bytes past ASCII never decode to an end marker, so the lines are the same ones.
    const std::size_t count = lines.Lines() + 1;
    lines = LineCutter();
    LineCutter decodedLines(0, count);
    decodedLines.Cut({decoded.data(), decoded.size()}, true);
    return decodedLines.Finish(std::move(decoded));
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
        std::optional<StationFileLines> lines =
            ReadStationText(file.get(), static_cast<std::size_t>(info.st_size));
        if (!lines) {
            return FileUnreadable{};
        }
        return std::move(*lines);
    } catch (const std::exception&) {
        // A file larger than the memory can hold, or than a block can count (a sparse file can
        // claim exabytes), is reported, not a crash of the program.
        return FileUnreadable{};
    }
}

} // namespace tessera
