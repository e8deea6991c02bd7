#include "locator/station_line.hpp"

#include "locator/utf8.hpp"

#include <array>
#include <cstddef>

namespace tessera {
namespace {

// Station file columns, counted in characters from 1.
constexpr std::size_t NameFirst = 1;
constexpr std::size_t NameWidth = 30;
constexpr std::size_t LongitudeFirst = 33;
constexpr std::size_t NumberWidth = 8;
constexpr std::size_t LongitudeLetterColumn = 42;
constexpr std::size_t LatitudeFirst = 45;
constexpr std::size_t LastReadColumn = LatitudeFirst + NumberWidth - 1;

// Byte offsets where the characters 1 to LastReadColumn + 1 of `line` start, or the line's length
// for those it does not reach. A character is a lead byte with the continuation bytes after it,
// so a stray byte in a text that is not UTF-8 still counts as one character.
std::array<std::size_t, LastReadColumn + 1> ColumnOffsets(std::string_view line) {
    std::array<std::size_t, LastReadColumn + 1> offsets{};
    std::size_t at = 0;
    for (auto& offset : offsets) {
        offset = at;
        if (at < line.size()) {
            ++at;
            while (at < line.size() && IsUtf8Continuation(static_cast<unsigned char>(line[at]))) {
                ++at;
            }
        }
    }
    return offsets;
}

std::string LastCharacter(std::string_view line) {
    if (line.empty()) {
        return {};
    }
    std::size_t start = line.size() - 1;
    while (start > 0 && IsUtf8Continuation(static_cast<unsigned char>(line[start]))) {
        --start;
    }
    return std::string(line.substr(start));
}

// Upper case of one hemisphere-letter character, for the letters of the 8-bit character set the
// files are written in; anything else stays as it is.
std::string UpperCase(std::string letter) {
    if (letter.size() == 1) {
        if (letter[0] >= 'a' && letter[0] <= 'z') {
            letter[0] = static_cast<char>(letter[0] - 'a' + 'A');
        }
        return letter;
    }
    if (letter.size() != 2 || Utf8SequenceLength(letter) != 2) {
        return letter;
    }
    const char32_t c = (static_cast<char32_t>(letter[0] & 0x1F) << 6) | (letter[1] & 0x3F);
    char32_t upper = c;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) {
        upper = c - 0x20;
    } else if (c == 0xFF) {
        upper = 0x178;
    } else if (c == 0x153 || c == 0x161 || c == 0x17E) {
        upper = c - 1;
    }
    std::string out;
    AppendUtf8(out, upper);
    return out;
}

} // namespace

StationLine ParseStationLine(std::string_view line) {
    const auto offsets = ColumnOffsets(line);
    const auto columns = [&](std::size_t first, std::size_t width) {
        const std::size_t begin = offsets[first - 1];
        return std::string(line.substr(begin, offsets[first - 1 + width] - begin));
    };
    StationLine parsed;
    parsed.Name = columns(NameFirst, NameWidth);
    parsed.LongitudeText = columns(LongitudeFirst, NumberWidth);
    parsed.LongitudeLetter = UpperCase(columns(LongitudeLetterColumn, 1));
    parsed.LatitudeText = columns(LatitudeFirst, NumberWidth);
    parsed.LatitudeLetter = UpperCase(LastCharacter(line));
    return parsed;
}

} // namespace tessera
