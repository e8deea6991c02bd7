#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessera {

// Dropped from the start of a station file.
inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The bytes of a text that is not UTF-8, read as Windows-1252 and written as UTF-8: the size of
// that text, and the writing of it at `out`, Windows1252Size(bytes) bytes. Bytes past ASCII never
// become a CR or an LF, so the text has the lines the bytes have.
std::size_t Windows1252Size(std::string_view bytes);
void DecodeWindows1252(std::string_view bytes, char* out);

// The text of a station file's bytes as UTF-8: taken as UTF-8 when all of it is valid UTF-8,
// otherwise as Windows-1252. A UTF-8 byte-order mark at the start is dropped.
std::string DecodeStationText(std::string_view bytes);

} // namespace tessera
