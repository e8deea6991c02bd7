#include "cli/file_output.hpp"

#include "cli/text.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tessera::cli {

namespace {

std::string Failed(std::string_view what, const std::string& path, int error) {
    std::string message(what);
    message += ' ';
    AppendPrintable(message, path);
    message += ": ";
    message += std::strerror(error);
    return message;
}

// The mode a new file gets: the one it replaces, or what the user's mask leaves of rw-rw-rw-.
mode_t ModeFor(const struct stat* existing) {
    if (existing != nullptr) {
        return existing->st_mode & 07777;
    }
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

std::variant<FileReplacement, std::string> FileReplacement::Begin(const std::string& path) {
    struct stat status {};
    const bool exists = stat(path.c_str(), &status) == 0;
    if (exists && !S_ISREG(status.st_mode)) {
        return Failed("cannot write", path, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
    }
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string temporary = folder + "." + name + ".XXXXXX";
    std::vector<char> pattern(temporary.begin(), temporary.end());
    pattern.push_back('\0');
    const int fd = mkstemp(pattern.data());
    if (fd < 0) {
        return Failed("cannot write", path, errno);
    }
    temporary.assign(pattern.data());
    if (fchmod(fd, ModeFor(exists ? &status : nullptr)) != 0) {
        const int error = errno;
        close(fd);
        unlink(temporary.c_str());
        return Failed("cannot write", path, error);
    }
    return FileReplacement(path, std::move(temporary), fd);
}

FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : path_(std::move(other.path_)), temporary_(std::move(other.temporary_)),
      fd_(std::exchange(other.fd_, -1)) {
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

std::string FileReplacement::Commit(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return Failed("cannot write", path_, written < 0 ? errno : ENOSPC);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // On the disk before it takes the old file's place, so that a crash leaves one or the other.
    int error = fsync(fd_) == 0 ? 0 : errno;
    if (close(std::exchange(fd_, -1)) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        return Failed("cannot write", path_, error);
    }
    if (std::rename(temporary_.c_str(), path_.c_str()) != 0) {
        return Failed("cannot write", path_, errno);
    }
    temporary_.clear();
    return {};
}

} // namespace tessera::cli
