#include "cli/adif_writer.hpp"

#include "cli/run.hpp"
#include "cli/text.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tessera::cli {

namespace {

Refusal Refused(const std::string& path, std::string_view why) {
    return {"--write-adif " + Quoted(path) + ": " + std::string(why)};
}

} // namespace

Answer<std::unique_ptr<AdifWriter>> AdifWriter::Create(const std::string& path, int inputFd) {
    struct stat input {};
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists && ::fstat(inputFd, &input) == 0 && input.st_dev == existing.st_dev &&
        input.st_ino == existing.st_ino) {
        return Refused(path, "is the log being read; write it to another file");
    }
    if (exists && S_ISDIR(existing.st_mode)) {
        return Refused(path, "is a folder");
    }
    // The new file would take the place of the device or pipe (/dev/stdout, a FIFO).
    if (exists && !S_ISREG(existing.st_mode)) {
        return Refused(path, "is not a regular file");
    }
    const std::filesystem::path target(path);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    // A hidden name beside the file, which mkostemp completes.
    std::string hidden(1, '.');
    hidden += target.filename().string();
    hidden += ".XXXXXX";
    const std::string pattern = (folder / hidden).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        return Refused(path, ErrorText(errno));
    }
    mode_t mode = 0;
    if (exists) {
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    // Should the mode not take, the file keeps the owner-only mode mkostemp made it with.
    static_cast<void>(::fchmod(fd, mode));
    return std::unique_ptr<AdifWriter>(new AdifWriter(path, name.data(), fd));
}

AdifWriter::AdifWriter(std::string path, std::string temporary, int fd)
    : path_(std::move(path)), temporary_(std::move(temporary)), fd_(fd), sink_(fd), output_(sink_) {
}

AdifWriter::~AdifWriter() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
    if (!committed_) {
        ::unlink(temporary_.c_str());
    }
}

void AdifWriter::Write(std::string_view bytes) {
    output_.buffer() += bytes;
    output_.FlushWhenFull();
}

int AdifWriter::Commit() {
    output_.Flush();
    if (output_.error() != 0) {
        return output_.error();
    }
    // On the disk before it takes the old file's place, so that a crash leaves one or the other.
    int error = ::fsync(fd_) == 0 ? 0 : errno;
    if (::close(std::exchange(fd_, -1)) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        return error;
    }
    if (std::rename(temporary_.c_str(), path_.c_str()) != 0) {
        return errno;
    }
    committed_ = true;
    return 0;
}

} // namespace tessera::cli
