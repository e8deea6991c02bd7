#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessera::cli {

// What one read gave: the bytes read (0 at the end of the input), or the error number of a
// failed read.
struct ReadResult {
    std::size_t size = 0;
    int error = 0;
};

// Where batch input comes from: standard input in the program, a text in tests and benchmarks.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual ReadResult Read(char* buffer, std::size_t size) = 0;
};

// Where results and messages go. Write returns the error number of a failed write, 0 when every
// byte was written.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual int Write(std::string_view bytes) = 0;
};

// An open file descriptor, read or written as it is; interrupted calls are resumed.
class FileSource : public ByteSource {
public:
    explicit FileSource(int fd) : fd_(fd) {}
    ReadResult Read(char* buffer, std::size_t size) override;

private:
    int fd_;
};

class FileSink : public ByteSink {
public:
    explicit FileSink(int fd) : fd_(fd) {}
    int Write(std::string_view bytes) override;

private:
    int fd_;
};

// A text handed out in pieces of at most `piece` bytes, as a pipe hands out what has arrived.
class TextSource : public ByteSource {
public:
    explicit TextSource(std::string_view text, std::size_t piece = 65536)
        : text_(text), piece_(piece) {}
    ReadResult Read(char* buffer, std::size_t size) override;

private:
    std::string_view text_;
    std::size_t piece_;
};

// Collects what is written; with `keep` false it only counts the bytes, a sink that writes
// nothing.
class TextSink : public ByteSink {
public:
    explicit TextSink(bool keep = true) : keep_(keep) {}
    int Write(std::string_view bytes) override;
    const std::string& text() const { return text_; }
    std::size_t size() const { return size_; }

private:
    bool keep_;
    std::string text_;
    std::size_t size_ = 0;
};

// Text gathered for a sink and written in large pieces. A failed write is remembered and nothing
// more is written after it.
class Output {
public:
    explicit Output(ByteSink& sink) : sink_(sink) {}
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Where the caller appends; Flush when it has grown past a piece.
    std::string& buffer() { return buffer_; }
    void FlushWhenFull();
    void Flush();
    int error() const { return error_; }

private:
    ByteSink& sink_;
    std::string buffer_;
    int error_ = 0;
};

} // namespace tessera::cli
