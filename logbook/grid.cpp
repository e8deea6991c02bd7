/*
 * Turns grid texts into checked squares, or into a fault whose words can be shown to the user.
 * ReadLogGrid adds the log's own limits around the locator library's reader, and ReadVuccGrids
 * runs each part of its list through ReadLogGrid before testing how the squares lie together. That
 * test works on the column and row numbers which Grid4 packs into a single index and unpacks
 * again.
 */
#include "logbook/grid.hpp"

#include "locator/grid_locator.hpp"
#include "logbook/ascii.hpp"
#include "logbook/fields.hpp"

#include <algorithm>
#include <span>
#include <string>

namespace tessera::logbook {

namespace {

// The locator library keeps the S fields for the grid's eastern and northern edges; a log's grids
// stop at R.
constexpr std::string_view FieldRule = "the field is a letter A-R";

// The two digits of a 12-character locator, which GRIDSQUARE_EXT can carry.
constexpr std::size_t LocatorCharacters = 10;
constexpr std::size_t ExtendedCharacters = 12;

// Characters, not bytes, as a message counts them: a byte that continues a UTF-8 sequence is
// part of the character before it.
std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// `byte` counts from 0 and in bytes, while the message counts characters from 1.
GridFault Fault(std::string_view text, std::size_t byte, std::string_view rule) {
    std::string reason = "character " + std::to_string(CharacterCount(text.substr(0, byte)) + 1);
    reason += " of ";
    reason += Quoted(text);
    reason += ": ";
    reason += rule;
    return {reason};
}

} // namespace

Grid4 Grid4::At(int column, int row) {
    const int longitudeField = column / 10;
    const int latitudeField = row / 10;
    // For FN31, column 53 and row 131 give fields 5 and 13, so (5 * 18 + 13) * 10 + 3 = 1033, then
    // 1033 * 10 + 1 = 10331. The highest index, 32399 for RR99, fits in 16 bits.
    return Grid4(static_cast<std::uint16_t>(
        ((longitudeField * 18 + latitudeField) * 10 + column % 10) * 10 + row % 10));
}

int Grid4::column() const {
    // Undoes At: 10331 / 1800 is field 5 and 10331 / 10 % 10 is digit 3, so column 53.
    return index_ / 1800 * 10 + index_ / 10 % 10;
}

int Grid4::row() const {
    // 10331 / 100 is 103, and 103 % 18 is field 13; with the last digit 1 that makes row 131.
    return index_ / 100 % 18 * 10 + index_ % 10;
}

std::string Grid4::Text() const {
    const int c = column();
    const int r = row();
    return {static_cast<char>('A' + c / 10), static_cast<char>('A' + r / 10),
            static_cast<char>('0' + c % 10), static_cast<char>('0' + r % 10)};
}

GridReading ReadLogGrid(std::string_view text) {
    // Only the first two characters are field letters; an S further on can be a valid subsquare.
    // This has to come before ReadLocator, which accepts S fields.
    for (std::size_t i = 0; i < 2 && i < text.size(); ++i) {
        if (AsciiUpper(text[i]) == 'S') {
            return Fault(text, i, FieldRule);
        }
    }
    std::string_view locator = text;
    // The locator reader gets ten characters at most, so the last two are checked here and put
    // back on the text below.
    if (text.size() == ExtendedCharacters) {
        for (std::size_t i = LocatorCharacters; i < ExtendedCharacters; ++i) {
            if (text[i] < '0' || text[i] > '9') {
                return Fault(text, i, "the last pair is a digit 0-9");
            }
        }
        locator = text.substr(0, LocatorCharacters);
    }
    const LocatorReading reading = ReadLocator(locator);
    if (const auto* fault = std::get_if<LocatorFault>(&reading)) {
        // A fault at character 0 points at no character; it is reported as a wrong length instead.
        if (fault->character > 0) {
            // Up to the first fault every character is ASCII: characters are bytes.
            return Fault(text, fault->character - 1,
                         PairOf(fault->character) == LocatorPrecision::Field ? FieldRule
                                                                             : FaultRule(*fault));
        }
        const std::size_t length = CharacterCount(text);
        return GridFault{Quoted(text) + " has " + std::to_string(length) +
                         (length == 1 ? " character" : " characters") +
                         ": a grid locator has 2, 4, 6, 8 or 10 (12 with GRIDSQUARE_EXT)"};
    }
    const GridSquare& square = std::get<GridSquare>(reading);
    // The part after the locator is empty except for a 12-character grid, where it is the last two
    // digits.
    LogGrid grid{square.text + std::string(text.substr(locator.size())), std::nullopt,
                 square.centre};
    // The text has been accepted by now, so these four characters are known to be two letters and
    // two digits.
    if (text.size() >= 4) {
        grid.square = Grid4::At((AsciiUpper(text[0]) - 'A') * 10 + (text[2] - '0'),
                                (AsciiUpper(text[1]) - 'A') * 10 + (text[3] - '0'));
    }
    return grid;
}

VuccReading ReadVuccGrids(std::string_view text) {
    VuccGrids vucc;
    std::size_t start = 0;
    for (;;) {
        // After the last comma find gives npos, which min turns into the end of the text; that
        // ends the loop below.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        std::string_view part = text.substr(start, comma - start);
        // A part of blanks alone is emptied here, and find_last_not_of then gives npos, whose + 1
        // wraps to 0. The length check rejects the empty part.
        part.remove_prefix(std::min(part.find_first_not_of(' '), part.size()));
        part = part.substr(0, part.find_last_not_of(' ') + 1);
        // Checked before storing, as a fifth grid would be written past the end of the array.
        if (vucc.count == vucc.squares.size()) {
            return GridFault{"more than 4 grids"};
        }
        if (part.size() != 4 && part.size() != 6) {
            return GridFault{Quoted(part) + " is not a grid of 4 or 6 characters"};
        }
        GridReading grid = ReadLogGrid(part);
        if (auto* fault = std::get_if<GridFault>(&grid)) {
            return std::move(*fault);
        }
        // With 4 or 6 characters the grid always has a square, so the dereference holds. Two
        // 6-character grids within one square become duplicates here.
        vucc.squares[vucc.count++] = *std::get<LogGrid>(grid).square;
        if (comma == text.size()) {
            break;
        }
        start = comma + 1;
    }
    const auto squares = std::span(vucc.squares).first(vucc.count);
    // Sorting brings equal squares side by side for adjacent_find and sets the order of the text
    // built at the end.
    std::sort(squares.begin(), squares.end());
    if (vucc.count != 2 && vucc.count != 4) {
        return GridFault{"a station on a line or corner has 2 or 4 grids, not " +
                         std::to_string(vucc.count)};
    }
    if (std::adjacent_find(squares.begin(), squares.end()) != squares.end()) {
        return GridFault{"a grid is given twice"};
    }
    // The columns and rows the squares stand in: two squares take one or two of each, four take
    // two of each, and two columns are neighbours also across 180 degrees.
    struct Span {
        int kinds;
        int low;
        int high;
    };
    // Counts the distinct values of a coordinate, with 3 standing for three or more; `low` and
    // `high` mean nothing then.
    const auto spanOf = [squares](auto coordinate) {
        Span span{1, coordinate(squares[0]), coordinate(squares[0])};
        for (const Grid4 square : squares) {
            const int value = coordinate(square);
            if (value != span.low && value != span.high) {
                if (span.kinds == 2) {
                    return Span{3, 0, 0};
                }
                span.kinds = 2;
                span.low = std::min(span.low, value);
                span.high = std::max(span.high, value);
            }
        }
        return span;
    };
    const Span columns = spanOf([](Grid4 s) { return s.column(); });
    const Span rows = spanOf([](Grid4 s) { return s.row(); });
    const bool acrossDateLine = columns.high - columns.low == 179;
    // The product tells a full block from loose squares. EM97,EM98,FM07,FM08 stand in columns 49
    // and 50 and rows 127 and 128: 2 * 2 = 4 squares. Two squares touching only at a corner also
    // give 4, but are 2, and are refused.
    const bool meet = columns.kinds <= 2 && rows.kinds <= 2 &&
                      (columns.kinds == 1 || columns.high - columns.low == 1 || acrossDateLine) &&
                      (rows.kinds == 1 || rows.high - rows.low == 1) &&
                      columns.kinds * rows.kinds == static_cast<int>(vucc.count);
    if (!meet) {
        return GridFault{"the grids do not meet at a line or a corner"};
    }
    // A pair across 180 degrees begins in the easternmost column and ends past the edge.
    const int west = columns.kinds == 2 && acrossDateLine ? columns.high : columns.low;
    // A square is 2 degrees wide, so adding `kinds` reaches the middle of one column or the line
    // between two. For the block above: -180 + 98 + 2 = -80.
    double longitude = -180 + 2.0 * west + columns.kinds;
    // Only a pair across 180 degrees gets here: -180 + 358 + 2 = 180, which becomes -180.
    if (longitude >= 180) {
        longitude -= 360;
    }
    // Rows are 1 degree high, so half of `kinds` does the same: -90 + 127 + 1 = 38.
    vucc.centre = {longitude, -90 + rows.low + rows.kinds / 2.0};
    for (const Grid4 square : squares) {
        if (!vucc.text.empty()) {
            vucc.text += ',';
        }
        vucc.text += square.Text();
    }
    return vucc;
}

} // namespace tessera::logbook
