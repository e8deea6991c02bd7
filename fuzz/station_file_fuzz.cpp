// Any bytes as a whole station file: decoded, cut into lines, and every line taken apart and
// applied as the bearing screen does when it is picked. Each step is checked against a plain
// model of what it must give: the decoded text keeps every byte's character, the lines are the
// text between its end markers, and the fields are the characters of their columns.

#include "fuzz/fuzz_checks.hpp"
#include "locator/station_file_lines.hpp"
#include "locator/station_pick.hpp"
#include "locator/station_text.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using tessera::fuzz::CharacterCount;
using tessera::fuzz::IsWellFormedUtf8;
using tessera::fuzz::Require;

// The characters of a well-formed UTF-8 text, each as its bytes.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= text.size(); ++i) {
        if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            characters.push_back(text.substr(start, i - start));
            start = i;
        }
    }
    return characters;
}

char32_t CodePoint(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) {
        return lead;
    }
    char32_t value = lead & (0x7F >> character.size());
    for (std::size_t i = 1; i < character.size(); ++i) {
        value = (value << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
    }
    return value;
}

// A text of well-formed UTF-8 stays as it is, less a leading byte-order mark; any other is read
// as Windows-1252, one character for each byte: ASCII and 0xA0-0xFF keep their value, and 0x80-0x9F
// become a character past Latin-1 or, for the five bytes without one, the C1 control of that value.
void CheckDecoded(std::string_view bytes, const std::string& text) {
    Require(IsWellFormedUtf8(text));
    std::string_view body = bytes;
    if (body.starts_with("\xEF\xBB\xBF")) {
        body.remove_prefix(3);
    }
    if (IsWellFormedUtf8(body)) {
        Require(text == body);
        return;
    }
    const std::vector<std::string_view> characters = Characters(text);
    Require(characters.size() == body.size());
    for (std::size_t i = 0; i < body.size(); ++i) {
        const auto byte = static_cast<unsigned char>(body[i]);
        const char32_t c = CodePoint(characters[i]);
        if (byte < 0x80 || byte >= 0xA0) {
            Require(c == byte);
        } else {
            Require(c == byte || c > 0xFF);
        }
    }
}

// The lines are the text with each CR, CRLF and LF taken as one end marker (unified here to LF),
// a last end marker adding no empty line after it.
void CheckSplit(std::string_view text, const tessera::StationFileLines& lines) {
    std::string unified;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            unified += '\n';
            i += i + 1 < text.size() && text[i + 1] == '\n';
        } else {
            unified += text[i];
        }
    }
    if (unified.ends_with('\n')) {
        unified.pop_back();
    }
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Require(lines[i].find_first_of("\r\n") == std::string::npos);
        joined += i == 0 ? "" : "\n";
        joined += lines[i];
    }
    Require(joined == unified);
    std::size_t breaks = 0;
    for (const char c : unified) {
        breaks += c == '\n';
    }
    Require(lines.size() == (text.empty() ? 0 : breaks + 1));
}

// The characters `first` to `first + width - 1` (counted from 1) that the line reaches.
std::string Columns(const std::vector<std::string_view>& characters, std::size_t first,
                    std::size_t width) {
    std::string field;
    for (std::size_t i = first - 1; i < first - 1 + width && i < characters.size(); ++i) {
        field += characters[i];
    }
    return field;
}

// A hemisphere letter is its column's character in upper case: an ASCII letter as ASCII, any
// other character as one character that is not ASCII either, so only w, e, n and s in either
// case can make a choice.
void CheckLetter(const std::string& letter, std::string_view character) {
    if (character.empty()) {
        Require(letter.empty());
        return;
    }
    Require(CharacterCount(letter) == 1);
    const char c = character[0];
    if (character.size() == 1) {
        Require(letter.size() == 1);
        Require(letter[0] == (c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c));
    } else {
        Require(static_cast<unsigned char>(letter[0]) >= 0x80);
    }
}

bool Is(std::string_view character, char letter) {
    return character.size() == 1 && (character[0] == letter || character[0] == letter + 'a' - 'A');
}

// The choice a hemisphere character makes, or the current one when it makes none.
bool Choice(std::string_view character, char yes, char no, bool current) {
    return Is(character, yes) ? true : Is(character, no) ? false : current;
}

void CheckLine(std::string_view line) {
    const std::vector<std::string_view> characters = Characters(line);
    const std::string_view longitudeLetter = characters.size() >= 42 ? characters[41] : "";
    const std::string_view latitudeLetter = characters.empty() ? "" : characters.back();

    const tessera::StationLine parsed = tessera::ParseStationLine(line);
    Require(parsed.Name == Columns(characters, 1, 30));
    Require(parsed.LongitudeText == Columns(characters, 33, 8));
    Require(parsed.LatitudeText == Columns(characters, 45, 8));
    CheckLetter(parsed.LongitudeLetter, longitudeLetter);
    CheckLetter(parsed.LatitudeLetter, latitudeLetter);

    for (const bool current : {true, false}) {
        const tessera::StationPick pick = tessera::ApplyStationLine(parsed, current, !current);
        Require(pick.longitudeText == parsed.LongitudeText);
        Require(pick.latitudeText == parsed.LatitudeText);
        Require(pick.west == Choice(longitudeLetter, 'W', 'E', current));
        Require(pick.north == Choice(latitudeLetter, 'N', 'S', !current));
        Require(pick.countsAsPick == !line.empty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = tessera::DecodeStationText(bytes);
    CheckDecoded(bytes, text);
    const tessera::StationFileLines lines = tessera::SplitStationLines(text);
    CheckSplit(text, lines);
    for (const std::string_view line : lines) {
        CheckLine(line);
    }
    return 0;
}
