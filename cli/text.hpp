#pragma once

#include <string>
#include <string_view>

namespace tessera::cli {

// Appends a text for a message: printable ASCII as it is and every other byte as \xNN, so that no
// byte of the input can act on the terminal.
void AppendPrintable(std::string& out, std::string_view text);

// A typed text as messages quote it: printable between double quotes, a double quote or backslash
// inside after a backslash. A long text is cut after 40 bytes, with "..." after the quote.
std::string Quoted(std::string_view text);

// Appends `text` as a JSON string, quotes included. Bytes that are not well-formed UTF-8 become
// U+FFFD.
void AppendJsonString(std::string& out, std::string_view text);

} // namespace tessera::cli
