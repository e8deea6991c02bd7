#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace tessera::cli {

// A file written whole or not at all: the bytes go into a new file beside it, which replaces it
// only once every byte is written and on the disk, so that a failure, or a crash of the system,
// leaves whatever stood there before. The new file takes the mode of the one it replaces, or what
// the user's mask leaves of rw-rw-rw-. Opened first, before the work whose result it takes, so
// that an output that cannot be written is refused at once. Move-only; the new file is removed
// unless Commit succeeded.
class FileReplacement {
public:
    // The new file beside `path`, or the error number why none could be made there: EISDIR for
    // a folder, EINVAL for anything else but a regular file (a device or a pipe, which the new
    // file would take the place of).
    static std::variant<FileReplacement, int> Begin(const std::string& path);

    FileReplacement(FileReplacement&& other) noexcept;
    FileReplacement& operator=(FileReplacement&&) = delete;
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement();

    // Adds bytes to the new file, gathered into large writes; a failure waits for Commit.
    void Write(std::string_view bytes);
    // Writes what is left and puts the file in place: 0, or the error number of the first
    // failure, the file asked for then left as it was.
    int Commit();

private:
    FileReplacement(std::string path, std::string temporary, int fd)
        : path_(std::move(path)), temporary_(std::move(temporary)), fd_(fd) {}
    void Flush();

    std::string path_;
    std::string temporary_;
    int fd_ = -1;
    std::string pending_;
    int error_ = 0;
};

} // namespace tessera::cli
