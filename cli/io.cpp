/*
 * Implements byte sources and sinks over file descriptors and over texts in memory, and the Output
 * buffer that writes to a sink in large pieces. Failures travel as errno values, with 0 for
 * success.
 */
#include "cli/io.hpp"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace tessera::cli {

namespace {

constexpr std::size_t OutputPiece = 64 * 1024;

} // namespace

ReadResult FileSource::Read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, size);
        if (got >= 0) {
            return {static_cast<std::size_t>(got), 0};
        }
        if (errno != EINTR) {
            return {0, errno};
        }
    }
}

int FileSink::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd_, bytes.data(), bytes.size());
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        // A write may take only part of the bytes, so the loop goes on with the rest.
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return 0;
}

ReadResult TextSource::Read(char* buffer, std::size_t size) {
    // With 10 bytes of text and pieces of 4, reads give 4, 4, 2 and then 0, the end of input.
    const std::size_t count = std::min({size, piece_, text_.size()});
    std::copy_n(text_.data(), count, buffer);
    text_.remove_prefix(count);
    return {count, 0};
}

int TextSink::Write(std::string_view bytes) {
    if (keep_) {
        text_.append(bytes);
    }
    size_ += bytes.size();
    return 0;
}

void Output::FlushWhenFull() {
    if (buffer_.size() >= OutputPiece) {
        Flush();
    }
}

void Output::Flush() {
    if (error_ == 0 && !buffer_.empty()) {
        error_ = sink_.Write(buffer_);
    }
    // Emptied even after a failure, so that the buffer does not keep growing while the caller goes
    // on appending.
    buffer_.clear();
}

} // namespace tessera::cli
