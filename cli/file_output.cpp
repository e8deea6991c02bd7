/*
 * Replaces a file by way of a temporary one in the same folder. Write gathers bytes in memory,
 * Flush passes them to the descriptor, and Commit flushes, syncs, closes and renames, in that
 * order. The members fd_ and temporary_ record what the destructor still has to undo: -1 means
 * nothing to close, an empty name nothing to remove. The first write error stays in error_, after
 * which Flush drops bytes unwritten.
 */
#include "cli/file_output.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tessera::cli {

namespace {

// Bytes gathered before they go to the file in one write.
constexpr std::size_t Piece = 1 << 16;

// The mode a new file gets: the one it replaces, or what the user's mask leaves of rw-rw-rw-.
mode_t ModeFor(const struct stat* existing) {
    if (existing != nullptr) {
        return existing->st_mode & 07777;
    }
    // The mask can be read only by setting it, hence the second call that puts it back. A mask of
    // 022 gives a new file 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

std::variant<FileReplacement, int> FileReplacement::Begin(const std::string& path) {
    struct stat status {};
    const bool exists = stat(path.c_str(), &status) == 0;
    if (exists && !S_ISREG(status.st_mode)) {
        return S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    }
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The same folder keeps the rename within one file system; "logs/a.txt" gives
    // "logs/.a.txt.XXXXXX".
    const std::string pattern = folder + "." + name + ".XXXXXX";
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    // mkostemp creates its file readable and writable by the owner alone, so the mode has to be
    // set explicitly.
    if (fchmod(fd, ModeFor(exists ? &status : nullptr)) != 0) {
        const int error = errno;
        close(fd);
        unlink(temporary.data());
        return error;
    }
    return FileReplacement(path, temporary.data(), fd);
}

FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : path_(std::move(other.path_)), temporary_(std::move(other.temporary_)),
      fd_(std::exchange(other.fd_, -1)), pending_(std::move(other.pending_)), error_(other.error_) {
    // A moved-from string may still hold its text, and the other object's destructor would then
    // remove the file this one now owns.
    other.temporary_.clear();
}

FileReplacement::~FileReplacement() {
    if (fd_ >= 0) {
        close(fd_);
    }
    if (!temporary_.empty()) {
        unlink(temporary_.c_str());
    }
}

void FileReplacement::Write(std::string_view bytes) {
    pending_ += bytes;
    if (pending_.size() >= Piece) {
        Flush();
    }
}

void FileReplacement::Flush() {
    std::string_view bytes = pending_;
    while (error_ == 0 && !bytes.empty()) {
        const ssize_t written = write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            // A write of 0 bytes sets no errno, so ENOSPC stands for it and the loop cannot spin.
            error_ = written < 0 ? errno : ENOSPC;
            break;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    pending_.clear();
}

int FileReplacement::Commit() {
    Flush();
    if (error_ != 0) {
        return error_;
    }
    // On the disk before it takes the old file's place, so that a crash leaves one or the other.
    int error = fsync(fd_) == 0 ? 0 : errno;
    // fd_ becomes -1 whether or not close succeeds, so the destructor does not close the number
    // again. An fsync error takes precedence.
    if (close(std::exchange(fd_, -1)) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        return error;
    }
    if (std::rename(temporary_.c_str(), path_.c_str()) != 0) {
        return errno;
    }
    // The temporary name no longer exists, and the destructor must not try to unlink it.
    temporary_.clear();
    return 0;
}

} // namespace tessera::cli
