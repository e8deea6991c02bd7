/*
 * Checks and writes UTF-8, and maps Windows-1252 bytes to code points. Validation alternates
 * between two steps: AsciiPrefix skips a plain run quickly, then Utf8SequenceLength judges the one
 * sequence that stopped it. The functions share no state beyond a constant table.
 */
#include "locator/utf8.hpp"

#include <array>
#include <cstdint>
#include <cstring>

namespace tessera {

namespace {

// Windows-1252 bytes 0x80-0x9F.
constexpr std::array<char32_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The length of the plain ASCII run at the start of `s`, found a block of 32 bytes at a time and
// then byte by byte.
std::size_t AsciiPrefix(std::string_view s) {
    constexpr std::uint64_t HighBits = 0x8080808080808080U;
    std::size_t i = 0;
    for (; s.size() - i >= 32; i += 32) {
        std::uint64_t words[4];
        std::memcpy(words, s.data() + i, sizeof words);
        // A byte of 0x80 or more has its top bit set, so one test of the four words joined by OR
        // covers all 32 bytes. The byte loop below then finds the exact place within the block.
        if (((words[0] | words[1] | words[2] | words[3]) & HighBits) != 0) {
            break;
        }
    }
    while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) {
        ++i;
    }
    return i;
}

} // namespace

std::size_t Utf8SequenceLength(std::string_view bytes) {
    if (bytes.empty()) {
        return 0;
    }
    const auto byte = [bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    // The second byte's range also excludes overlong forms, surrogates and values past U+10FFFF.
    std::size_t length = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 80 80 would be an overlong NUL, so after E0 the second byte starts at A0; after ED it
        // stops at 9F, as ED A0 begins the surrogates.
        secondLow = lead == 0xE0 ? 0xA0 : 0x80;
        secondHigh = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondLow = lead == 0xF0 ? 0x90 : 0x80;
        secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The size is tested first, since byte(1) and the loop below read without a bound check.
    if (bytes.size() < length || byte(1) < secondLow || byte(1) > secondHigh) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsUtf8Continuation(byte(i))) {
            return 0;
        }
    }
    return length;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    const auto unit = [&out](char32_t bits) { out += static_cast<char>(bits); };
    if (codePoint < 0x80) {
        unit(codePoint);
    } else if (codePoint < 0x800) {
        // U+00E9 gives C3 A9: its upper bits are 3 and its low six bits 0x29.
        unit(0xC0 | (codePoint >> 6));
        unit(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        unit(0xE0 | (codePoint >> 12));
        unit(0x80 | ((codePoint >> 6) & 0x3F));
        unit(0x80 | (codePoint & 0x3F));
    } else {
        unit(0xF0 | (codePoint >> 18));
        unit(0x80 | ((codePoint >> 12) & 0x3F));
        unit(0x80 | ((codePoint >> 6) & 0x3F));
        unit(0x80 | (codePoint & 0x3F));
    }
}

char32_t Windows1252Character(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? Windows1252High[byte - 0x80] : byte;
}

bool IsValidUtf8(std::string_view s) {
    // The body steps over one sequence and the increment over the ASCII run after it, so `i`
    // stands on a non-ASCII byte or at the end whenever the condition is tested.
    for (std::size_t i = AsciiPrefix(s); i < s.size(); i += AsciiPrefix(s.substr(i))) {
        const std::size_t length = Utf8SequenceLength(s.substr(i));
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

} // namespace tessera
