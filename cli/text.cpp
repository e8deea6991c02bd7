/*
 * Builds escaped text by appending, so what the string already holds stays. Messages are escaped
 * byte by byte, while JSON moves on by whole UTF-8 sequences to keep them intact.
 */
#include "cli/text.hpp"

#include "locator/utf8.hpp"

#include <cstddef>

namespace tessera::cli {

namespace {

constexpr std::size_t QuotedBytes = 40;
constexpr std::string_view HexDigits = "0123456789abcdef";

void AppendHexByte(std::string& out, std::string_view lead, unsigned char byte) {
    out += lead;
    out += HexDigits[byte >> 4];
    out += HexDigits[byte & 0xF];
}

} // namespace

void AppendPrintable(std::string& out, std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            out += c;
        } else {
            AppendHexByte(out, "\\x", byte);
        }
    }
}

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    // The 40 bytes are counted before escaping, so 40 control bytes still show as 160 characters.
    for (const char c : text.substr(0, QuotedBytes)) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        AppendPrintable(out, std::string_view(&c, 1));
    }
    out += '"';
    if (text.size() > QuotedBytes) {
        out += "...";
    }
    return out;
}

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.front());
        if (byte >= 0x80) {
            const std::size_t length = Utf8SequenceLength(text);
            // A length of 0 marks a malformed start: one byte is dropped, so the loop always
            // advances and the next byte is tried as a new start.
            out += length == 0 ? std::string_view("\\ufffd") : text.substr(0, length);
            text.remove_prefix(length == 0 ? 1 : length);
            continue;
        }
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += static_cast<char>(byte);
        } else if (byte < 0x20 || byte == 0x7F) {
            AppendHexByte(out, "\\u00", byte);
        } else {
            out += static_cast<char>(byte);
        }
        text.remove_prefix(1);
    }
    out += '"';
}

} // namespace tessera::cli
