#include "locator/station_location.hpp"

#include "locator/ascii.hpp"
#include "locator/number_text.hpp"
#include "locator/utf8.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace tessera {

namespace {

constexpr std::string_view DegreeSign = "\xC2\xB0";
constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

struct UpperCasedText {
    std::string text;
    std::size_t characters = 0;
};

// Only a to z change; a stray byte counts as one character and is carried as U+FFFD so the
// locator box never receives broken UTF-8.
UpperCasedText UpperCase(std::string_view typed) {
    UpperCasedText result;
    result.text.reserve(typed.size());
    while (!typed.empty()) {
        // A typed locator is ASCII; other characters take the full look at their sequence.
        const std::size_t length =
            static_cast<unsigned char>(typed[0]) < 0x80 ? 1 : Utf8SequenceLength(typed);
        if (length == 0) {
            result.text += ReplacementCharacter;
            typed.remove_prefix(1);
        } else {
            for (const char c : typed.substr(0, length)) {
                result.text += AsciiUpper(c);
            }
            typed.remove_prefix(length);
        }
        ++result.characters;
    }
    return result;
}

constexpr int PictureDecimals = 5;
constexpr std::uint32_t PictureScale = 100'000; // 10 to the power PictureDecimals

__extension__ typedef unsigned __int128 Wide;

// A fraction in [0, 1) in hundred-thousandths, rounded on its exact value with a half going away
// from zero: 0 to PictureScale. A double is a whole number over a power of two, so the product
// with the scale and the remainder of the division are exact in 128 bits.
std::uint32_t HundredThousandths(double fraction) {
    const auto bits = std::bit_cast<std::uint64_t>(fraction);
    const auto biasedExponent = static_cast<int>(bits >> 52);
    if (biasedExponent == 0) {
        return 0; // zero, or far too small to reach half a hundred-thousandth
    }
    constexpr std::uint64_t Hidden = std::uint64_t{1} << 52;
    const std::uint64_t mantissa = (bits & (Hidden - 1)) | Hidden;
    // fraction = mantissa / 2^shift, and below 1, so shift is at least 53.
    const int shift = 1075 - biasedExponent;
    // mantissa * scale is below 2^70: past that shift the value is below a quarter of a unit.
    if (shift > 70) {
        return 0;
    }
    const Wide scaled = static_cast<Wide>(mantissa) * PictureScale;
    const auto units = static_cast<std::uint32_t>(scaled >> shift);
    const Wide remainder = scaled & ((Wide{1} << shift) - 1);
    return remainder >= (Wide{1} << (shift - 1)) ? units + 1 : units;
}

// Room for any picture text: a sign, the 309 digits of the largest whole part, the point and
// five decimals.
constexpr std::size_t PictureLength = 1 + 309 + 1 + PictureDecimals;

char* Put(char* out, std::string_view piece) {
    return std::copy(piece.begin(), piece.end(), out);
}

// Writes the picture "0.0####" of a finite value at `out`, which has room for PictureLength
// characters, and returns the end of it.
char* WritePicture(double value, char* out) {
    // The whole part and the fraction of a double are both exact.
    const double magnitude = std::fabs(value);
    double whole = std::floor(magnitude);
    std::uint32_t decimals = HundredThousandths(magnitude - whole);
    if (decimals == PictureScale) {
        // Only a value with a fraction carries, and such a value is below 2^52: the sum is exact.
        whole += 1;
        decimals = 0;
    }
    const bool negative = value < 0 && (whole != 0 || decimals != 0);
    if (negative) {
        *out++ = '-';
    }
    // Whole parts that fit a 64-bit integer, which are all that station texts meet, are written
    // as one; only larger ones take the slower way through the double.
    constexpr double IntegerLimit = 0x1p64;
    char* const end = out + PictureLength;
    out = whole < IntegerLimit ? std::to_chars(out, end, static_cast<std::uint64_t>(whole)).ptr
                               : std::to_chars(out, end, whole, std::chars_format::fixed, 0).ptr;
    *out++ = '.';
    // Five decimals, then trailing zeros dropped down to one.
    std::array<char, PictureDecimals> digits;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        *digit = static_cast<char>('0' + decimals % 10);
        decimals /= 10;
    }
    std::size_t kept = PictureDecimals;
    while (kept > 1 && digits[kept - 1] == '0') {
        --kept;
    }
    return std::copy_n(digits.begin(), kept, out);
}

struct CoordinateTexts {
    std::string gps;
    std::string map;
};

// Degrees with decimal minutes, and degrees, minutes and seconds. The seconds are cut off, so a
// subsquare centre on 30 seconds can show 29.
CoordinateTexts DescribeCoordinate(double x) {
    const double a = std::fabs(x);
    const auto degrees = static_cast<std::int16_t>(a);
    const double minutes = (a - degrees) * 60;
    const auto wholeMinutes = static_cast<std::int16_t>(minutes);
    const auto seconds = static_cast<std::int16_t>((minutes - wholeMinutes) * 60);

    // Each text is written into a buffer and made a string once. The number texts are at most 7
    // characters each.
    std::array<char, 16 + PictureLength> gps;
    char* const lead = Put(Put(Put(gps.data(), NumberText(degrees)), DegreeSign), " ");
    char* const gpsEnd = Put(WritePicture(minutes, lead), "'");
    std::array<char, 40> map;
    char* mapEnd = std::copy(gps.data(), lead, map.data());
    mapEnd = Put(Put(mapEnd, NumberText(wholeMinutes)), "' ");
    mapEnd = Put(Put(mapEnd, NumberText(seconds)), "\"");
    return {std::string(gps.data(), gpsEnd), std::string(map.data(), mapEnd)};
}

} // namespace

Position StationPosition(const GridSquare& square) {
    return square.precision >= LocatorPrecision::Subsquare ? square.centre : square.southWest;
}

LocatorOutcome LocateStation(std::string_view typed) {
    UpperCasedText upper = UpperCase(typed);
    if (upper.characters < 4) {
        return TooShort{std::move(upper.text)};
    }
    // The screen takes squares and subsquares only.
    const LocatorReading reading = ReadLocator(upper.text);
    const auto* square = std::get_if<GridSquare>(&reading);
    if (square == nullptr || (square->precision != LocatorPrecision::Square &&
                              square->precision != LocatorPrecision::Subsquare)) {
        return Rejected{std::move(upper.text)};
    }
    const Position position = StationPosition(*square);
    return Located{std::move(upper.text), position, DescribePosition(position)};
}

Position PositionOfLocator(std::string_view text) {
    const LocatorReading reading = ReadLocator(text);
    const auto* square = std::get_if<GridSquare>(&reading);
    return square != nullptr ? StationPosition(*square) : Position{};
}

StationTexts DescribePosition(Position position) {
    CoordinateTexts longitude = DescribeCoordinate(position.longitude);
    CoordinateTexts latitude = DescribeCoordinate(position.latitude);
    return {
        std::move(longitude.gps),           std::move(latitude.gps),
        std::move(longitude.map),           std::move(latitude.map),
        position.longitude < 0 ? "W" : "E", position.latitude < 0 ? "S" : "N",
    };
}

std::string DecimalPictureText(double value) {
    std::array<char, PictureLength> text;
    return std::string(text.data(), WritePicture(value, text.data()));
}

} // namespace tessera
