/*
 * Checks that DecodeStationText turns the bytes of a station file into UTF-8: input that is valid
 * UTF-8 throughout passes unchanged, other input is read byte by byte as Windows-1252, and a
 * leading byte-order mark is dropped in both.
 */
#include "locator/station_text.hpp"

#include <gtest/gtest.h>
#include <string>

namespace tessera {
namespace {

struct DecodeCase {
    std::string what;
    std::string bytes;
    std::string text;
};

TEST(StationFileTest, DecodesUtf8OrElseWindows1252) {
    // In \xC3\xA9\xE9 the last byte breaks the UTF-8, so the valid pair before it is read as two
    // letters as well. One literal is split after its byte-order mark because the C, a and f that
    // follow \xBF would be taken into the hex escape.
    const DecodeCase cases[] = {
        {"ASCII", "Home 1.5 W", "Home 1.5 W"},
        {"UTF-8 two, three and four bytes", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x93\xA1",
         "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x93\xA1"},
        {"Windows-1252 letter", "Caf\xE9", "Caf\xC3\xA9"},
        {"Windows-1252 0x80-0x9F, undefined ones as C1 controls",
         "\x80\x81\x8A\x8D\x8F\x90\x9C\x9D\x9F",
         "\xE2\x82\xAC\xC2\x81\xC5\xA0\xC2\x8D\xC2\x8F\xC2\x90\xC5\x93\xC2\x9D\xC5\xB8"},
        {"Latin-1 range", "\xA0\xFF", "\xC2\xA0\xC3\xBF"},
        {"one bad byte makes the whole file Windows-1252", "\xC3\xA9\xE9",
         "\xC3\x83\xC2\xA9\xC3\xA9"},
        {"overlong form is not UTF-8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"surrogate is not UTF-8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        {"above U+10FFFF is not UTF-8", "\xF4\x90\x80\x80",
         "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
        {"sequence cut off at the end", "a\xE2\x82", "a\xC3\xA2\xE2\x80\x9A"},
        {"byte-order mark dropped", "\xEF\xBB\xBFHome", "Home"},
        {"byte-order mark dropped before Windows-1252",
         "\xEF\xBB\xBF"
         "Caf\xE9",
         "Caf\xC3\xA9"},
        {"byte-order mark kept when not at the start", "a\xEF\xBB\xBF", "a\xEF\xBB\xBF"},
        {"NUL byte kept", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeStationText(c.bytes), c.text) << c.what;
    }
}

} // namespace
} // namespace tessera
