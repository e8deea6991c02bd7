#pragma once

// What the fuzz targets check their results with, written apart from the library's own UTF-8
// code so that a fault there cannot hide itself.

#include <cstddef>
#include <cstdlib>
#include <string_view>

namespace tessera::fuzz {

// Fails the input: libFuzzer keeps it as a crash.
inline void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Well-formed UTF-8 by the table of the Unicode standard: no overlong forms, no surrogates,
// nothing past U+10FFFF.
inline bool IsWellFormedUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
        const unsigned lead = at(i);
        std::size_t length = 1;
        unsigned low = 0x80;
        unsigned high = 0xBF;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead == 0xE0) {
            length = 3;
            low = 0xA0;
        } else if (lead == 0xED) {
            length = 3;
            high = 0x9F;
        } else if (lead >= 0xE1 && lead <= 0xEF) {
            length = 3;
        } else if (lead == 0xF0) {
            length = 4;
            low = 0x90;
        } else if (lead == 0xF4) {
            length = 4;
            high = 0x8F;
        } else if (lead >= 0xF1 && lead <= 0xF3) {
            length = 4;
        } else {
            return false;
        }
        if (text.size() - i < length || at(i + 1) < low || at(i + 1) > high) {
            return false;
        }
        for (std::size_t k = 2; k < length; ++k) {
            if (at(i + k) < 0x80 || at(i + k) > 0xBF) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

// Characters of a well-formed UTF-8 text: the bytes that do not continue a sequence.
inline std::size_t CharacterCount(std::string_view wellFormed) {
    std::size_t count = 0;
    for (const char c : wellFormed) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return count;
}

} // namespace tessera::fuzz
