#pragma once

#include "cli/io.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessera::cli {

// No entry comes near this; a longer line is refused without being kept.
inline constexpr std::size_t MaxLineBytes = 64 * 1024;

// One line of input without its end marker. A line longer than MaxLineBytes has `tooLong` set
// and no text.
struct InputLine {
    std::string_view text;
    bool tooLong = false;
};

// Cuts a byte stream into lines as the station files are cut: a line ends at a carriage return,
// a line feed, or both in that order; a last line without an end marker still counts. Memory
// stays within a read buffer and one line of at most MaxLineBytes, however long the input's
// lines are.
class LineReader {
public:
    // `beforeRead` runs before every read of the source, which may wait for more input.
    LineReader(ByteSource& source, std::function<void()> beforeRead);

    // The next line, valid until the next call; nullopt at the end of the input or after a
    // failed read.
    std::optional<InputLine> Next();
    // The error number of the read that failed, 0 when none did.
    int error() const { return error_; }

private:
    bool Fill();
    // Where the line that starts at `from` ends in the buffer: at its end marker, or at the end
    // of what was read.
    std::size_t EndMarker(std::size_t from) const;
    void Keep(std::string_view piece);

    ByteSource& source_;
    std::function<void()> beforeRead_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
    int error_ = 0;
    // A carriage return ended the last line; a line feed right after it belongs to it.
    bool afterCarriageReturn_ = false;
    // The start of a line that runs past the end of the buffer.
    std::string pending_;
    bool tooLong_ = false;
};

} // namespace tessera::cli
