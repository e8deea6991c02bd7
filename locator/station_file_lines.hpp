#pragma once

#include "locator/block_allocator.hpp"

#include <cstddef>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace tessera {

class LineCutter;

// Every line of a station file in file order, empty lines included, as UTF-8 texts. The text is
// kept in one block, with where each line starts in it, so that a file of a million lines takes
// two allocations and little more memory than its own size. A line is handed out as a view into
// the block: it stays valid while the StationFileLines that gave it lives, moves included.
// Move-only, so that a large file is never copied by accident.
class StationFileLines {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        Iterator() = default;
        std::string_view operator*() const { return (*lines_)[line_]; }
        Iterator& operator++() {
            ++line_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++line_;
            return before;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        friend class StationFileLines;
        Iterator(const StationFileLines& lines, std::size_t line) : lines_(&lines), line_(line) {}

        const StationFileLines* lines_ = nullptr;
        std::size_t line_ = 0;
    };

    // The block of text, and where its lines start.
    using Text = std::vector<char, BlockAllocator<char>>;
    using Starts = std::vector<std::size_t, BlockAllocator<std::size_t>>;

    StationFileLines() = default;
    StationFileLines(StationFileLines&&) noexcept = default;
    StationFileLines& operator=(StationFileLines&&) noexcept = default;
    StationFileLines(const StationFileLines&) = delete;
    StationFileLines& operator=(const StationFileLines&) = delete;

    std::size_t size() const { return starts_.empty() ? 0 : starts_.size() - 1; }
    bool empty() const { return size() == 0; }
    // The line without its end marker; `line` must be less than size().
    std::string_view operator[](std::size_t line) const;
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, size()}; }

    // The same lines, whatever their blocks.
    friend bool operator==(const StationFileLines& a, const StationFileLines& b);

private:
    friend class LineCutter;
    StationFileLines(Text text, Starts starts)
        : text_(std::move(text)), starts_(std::move(starts)) {}

    Text text_;
    // Where each line starts in text_, then where the last one ends, its end marker included: a
    // line runs to the next start, less the end marker before it.
    Starts starts_;
};

// Cuts a text into lines as it comes in, a piece at a time: notes where each line starts and, at
// the end, where the last one ends. A line ends at CR, CRLF or LF; a last line without an end
// marker still counts, and an end marker at the very end adds no empty line.
class LineCutter {
public:
    using Starts = StationFileLines::Starts;

    // The text starts at `first`; room for `lines` lines is made at once.
    explicit LineCutter(std::size_t first = 0, std::size_t lines = 0);

    // Where the line not yet ended starts.
    std::size_t LineStart() const { return starts_.back(); }
    std::size_t Lines() const { return starts_.size() - 1; }
    // Whether any byte cut so far was past ASCII.
    bool SawNonAscii() const { return nonAscii_; }

    // Finds the line ends in what `text` holds past the part already cut. A CR as its very last
    // byte may be the first half of a CR LF and waits for more text, unless `complete`.
    void Cut(std::string_view text, bool complete);

    // Room for the lines of a text of `size` bytes, at the rate seen in the first `seen` bytes,
    // with a little to spare, so that the starts are not copied as they grow. A guess that asks
    // too much is dropped, and one that falls short only lets them grow as usual.
    void Expect(std::size_t seen, std::size_t size);

    // The lines of `text`, the whole text cut so far, which they keep.
    StationFileLines Finish(StationFileLines::Text text);

private:
    Starts starts_;
    // Everything before this has been looked at.
    std::size_t scanned_;
    bool nonAscii_ = false;
};

// The lines of a decoded station file, cut as LineCutter cuts them. The text is copied into the
// lines' own block.
StationFileLines SplitStationLines(std::string_view text);

} // namespace tessera
