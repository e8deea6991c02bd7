#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace tessera::cli {

// A file written whole or not at all: the bytes go into a new file beside it, which replaces it
// only once every byte is written and on the disk, so that a failure, or a crash of the system,
// leaves whatever stood there before. Opened first, before the work whose result it takes, so
// that an output that cannot be written is refused at once. Move-only; the new file is removed
// unless Commit succeeded.
class FileReplacement {
public:
    // The temporary file beside `path`, or the message why none could be made there.
    static std::variant<FileReplacement, std::string> Begin(const std::string& path);

    FileReplacement(FileReplacement&& other) noexcept;
    FileReplacement& operator=(FileReplacement&&) = delete;
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement();

    // Writes the bytes and puts the file in place; the message of what failed, empty when done.
    std::string Commit(std::string_view bytes);

private:
    FileReplacement(std::string path, std::string temporary, int fd)
        : path_(std::move(path)), temporary_(std::move(temporary)), fd_(fd) {}

    std::string path_;
    std::string temporary_;
    int fd_ = -1;
};

} // namespace tessera::cli
