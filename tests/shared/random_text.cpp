#include "tests/shared/random_text.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string_view>

namespace tessera::guitest {
namespace {

using namespace std::string_view_literals;

constexpr std::uint32_t kDefaultSeed = 1;

// A whole number from the environment, or `fallback` where the variable is not set.
unsigned long FromEnvironment(const char* name, unsigned long fallback) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return fallback;
    }
    char* end = nullptr;
    const unsigned long number = std::strtoul(value, &end, 10);
    if (*end != '\0') {
        ADD_FAILURE() << name << "=" << value << " is not a whole number";
        return fallback;
    }
    return number;
}

// Characters by kind, each kind drawn as often as its weight says.
struct Kind {
    int weight;
    std::u16string_view characters;
};

constexpr char16_t kHighSurrogate = 0xD83D;
constexpr char16_t kLowSurrogate = 0xDE00;

// Characters outside the Basic Multilingual Plane: a face, a mathematical bold digit zero, a
// Gothic letter.
constexpr char32_t kAstral[] = {0x1F600, 0x1D7CE, 0x10348};

constexpr Kind kKinds[] = {
    {40, u"0123456789"},
    {12, u"."},
    {8, u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"},
    {8, u" -+,;:/'\"eE"},
    // Fullwidth and Arabic-Indic digits, superscript two, one half, a fullwidth full stop, the
    // Arabic decimal separator, a one-dot leader, the degree sign, a no-break space, the minus
    // sign.
    {8, u"\uFF10\uFF15\uFF19\u0660\u0665\u00B2\u00BD\uFF0E\u066B\u2024\u00B0\u00A0\u2212"},
    {5, u"\u00E9\u00DF\u03A9\u0416\u4E2D\uFFFD"},
    // Zero-width space and joiner, right-to-left override, byte-order mark, combining acute.
    {4, u"\u200B\u200D\u202E\uFEFF\u0301"},
    // NUL, start of heading, bell, backspace, tab, line feed, carriage return, escape, delete,
    // next line, line separator.
    {6, u"\0\x01\x07\b\t\n\r\x1B\x7F\x85\u2028"sv},
};

} // namespace

std::string RandomRun::Describe() const {
    return "random entries from seed " + std::to_string(seed) + " (run again with " +
           "TESSERA_RANDOM_SEED=" + std::to_string(seed) +
           " TESSERA_RANDOM_ENTRIES=" + std::to_string(entries) + ")";
}

RandomRun RandomRunOf(int defaultEntries) {
    return {
        .seed = static_cast<std::uint32_t>(FromEnvironment("TESSERA_RANDOM_SEED", kDefaultSeed)),
        .entries = static_cast<int>(
            FromEnvironment("TESSERA_RANDOM_ENTRIES", static_cast<unsigned long>(defaultEntries)))};
}

QString RandomText::Character() {
    if (Chance(3)) {
        return QString::fromUcs4(&kAstral[Pick(std::size(kAstral))], 1);
    }
    if (Chance(1)) {
        return QString(QChar(Chance(50) ? kHighSurrogate : kLowSurrogate));
    }
    int total = 0;
    for (const Kind& kind : kKinds) {
        total += kind.weight;
    }
    int drawn = Pick(total);
    for (const Kind& kind : kKinds) {
        if (drawn < kind.weight) {
            const auto at =
                static_cast<std::size_t>(Pick(static_cast<int>(kind.characters.size())));
            return QString(QChar(kind.characters[at]));
        }
        drawn -= kind.weight;
    }
    return {};
}

QString RandomText::Text(int length) {
    QString text;
    for (int i = 0; i < length; ++i) {
        text += Character();
    }
    return text;
}

QString RandomText::Number(int limit, int maxLength, bool point) {
    QString text = QString::number(Pick(limit + 1));
    if (point && Chance(70)) {
        text += '.';
        while (text.size() < maxLength && Chance(80)) {
            text += QChar('0' + Pick(10));
        }
    }
    return text.left(maxLength);
}

std::string Escaped(const QString& text) {
    constexpr qsizetype kShown = 60;
    std::string out;
    for (const QChar c : text.first(std::min(text.size(), kShown))) {
        const char16_t unit = c.unicode();
        if (unit >= 0x20 && unit < 0x7F) {
            out += static_cast<char>(unit);
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04X", static_cast<unsigned>(unit));
            out += code;
        }
    }
    if (text.size() > kShown) {
        out += "... (" + std::to_string(text.size()) + " units)";
    }
    return out;
}

} // namespace tessera::guitest
