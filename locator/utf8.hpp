#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessera {

// A byte that continues a UTF-8 sequence rather than starting a character.
constexpr bool IsUtf8Continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Bytes of the well-formed UTF-8 sequence at the start of `bytes`, 0 when none starts there (a
// stray or truncated byte, an overlong form, a surrogate, anything past U+10FFFF, or no bytes).
std::size_t Utf8SequenceLength(std::string_view bytes);

// Whether all of `text` is well-formed UTF-8. Plain ASCII, the bulk of a station file or a log, is
// passed over a block of bytes at a time.
bool IsValidUtf8(std::string_view text);

// Appends the UTF-8 form of one code point (at most U+10FFFF).
void AppendUtf8(std::string& out, char32_t codePoint);

// The character a byte stands for in Windows-1252, the 8-bit character set of older files: bytes
// 0x80-0x9F hold characters past Latin-1 (the five Windows-1252 leaves undefined stand for the C1
// controls of the same value), every other byte the Latin-1 code point of its value.
char32_t Windows1252Character(unsigned char byte);

} // namespace tessera
