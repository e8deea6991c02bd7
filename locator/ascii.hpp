#pragma once

#include <algorithm>
#include <string_view>

namespace tessera {

// Locators, hemisphere letters and ADIF's names are ASCII, in any case; these look at ASCII
// letters alone and leave every other byte as it is.

constexpr char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The same text but for the case of its letters.
constexpr bool SameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiUpper(x) == AsciiUpper(y);
           });
}

} // namespace tessera
