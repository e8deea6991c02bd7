#pragma once

#include "locator/position.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tessera::logbook {

// A 4-character grid square, field and square, the unit the award counts. Numbered so that
// their order is the order of their texts: AA00, AA01, ..., AA09, AA10, ..., RR99.
class Grid4 {
public:
    static constexpr std::size_t Count = 18 * 18 * 10 * 10;

    // AA00.
    Grid4() = default;

    // `column` counts the squares eastward from 180 degrees West (0 to 179), `row` northward
    // from 90 degrees South (0 to 179).
    static Grid4 At(int column, int row);
    static Grid4 FromIndex(std::size_t index) { return Grid4(static_cast<std::uint16_t>(index)); }

    std::size_t index() const { return index_; }
    int column() const;
    int row() const;
    // "FN31".
    std::string Text() const;

    friend auto operator<=>(const Grid4&, const Grid4&) = default;

private:
    explicit Grid4(std::uint16_t index) : index_(index) {}
    std::uint16_t index_ = 0;
};

// A grid locator as a log holds it, checked: 2 to 10 characters (12 with GRIDSQUARE_EXT, whose
// last two digits narrow the place further than any bearing needs and are passed over).
struct LogGrid {
    // As the convention writes it, with upper-case field and lower-case subsquares: FN31pr45ab.
    std::string text;
    // The square it credits: its first four characters; none for a 2-character field.
    std::optional<Grid4> square;
    // The middle of the smallest unit it names.
    Position centre;
};

// Why a text is not a grid locator, in words that name the character at fault.
struct GridFault {
    std::string reason;
};

using GridReading = std::variant<LogGrid, GridFault>;

// Reads a grid as GRIDSQUARE holds it, with GRIDSQUARE_EXT appended when there is one (the
// characters after the 8th: 2, or 4 for a 12-character locator), letters in any case. Field
// letters run A to R: the S fields that the locator library keeps for the grid's eastern and
// northern edges are no place a station stands.
GridReading ReadLogGrid(std::string_view text);

// VUCC_GRIDS: the 2 or 4 grid squares of a station on a line or a corner between squares,
// separated by commas, each of 4 or 6 characters.
struct VuccGrids {
    std::array<Grid4, 4> squares{};
    std::size_t count = 0;
    // The middle of the line the two squares share, or the corner the four meet at.
    Position centre;
    // The squares in order, separated by commas: "EM97,EM98,FM07,FM08".
    std::string text;
};

using VuccReading = std::variant<VuccGrids, GridFault>;

// Two squares that share a side, or four that make a block of two by two (side by side across
// 180 degrees too); blanks around each grid are passed over.
VuccReading ReadVuccGrids(std::string_view text);

} // namespace tessera::logbook
