#include "locator/station_location.hpp"

#include "locator/number_text.hpp"
#include "locator/utf8.hpp"

#include <algorithm>
#include <array>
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
        const std::size_t length = Utf8SequenceLength(typed);
        if (length == 0) {
            result.text += ReplacementCharacter;
            typed.remove_prefix(1);
        } else {
            for (const char c : typed.substr(0, length)) {
                result.text += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
            }
            typed.remove_prefix(length);
        }
        ++result.characters;
    }
    return result;
}

struct CharacterRange {
    char first;
    char last;
};

// Field letters, square digits, subsquare letters; each pair a longitude and a latitude place.
constexpr std::array<CharacterRange, 6> AcceptedCharacters = {{
    {'A', 'S'},
    {'A', 'S'},
    {'0', '9'},
    {'0', '9'},
    {'A', 'X'},
    {'A', 'X'},
}};

// Every accepted character is ASCII, so a text with any other character fails here whatever its
// byte count.
bool IsAcceptedLocator(std::string_view text) {
    if (text.size() != 4 && text.size() != 6) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] < AcceptedCharacters[i].first || text[i] > AcceptedCharacters[i].last) {
            return false;
        }
    }
    return true;
}

// Field and square offsets are whole 16-bit numbers before they join the floating-point sum.
double WholeOffset(int value) {
    return static_cast<std::int16_t>(value);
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

    const std::string degreesText = NumberText(degrees) + std::string(DegreeSign) + " ";
    return {
        degreesText + DecimalPictureText(minutes) + "'",
        degreesText + NumberText(wholeMinutes) + "' " + NumberText(seconds) + "\"",
    };
}

constexpr int PictureDecimals = 5;

// Room for a double written out exactly in fixed notation: at most 309 digits before the point,
// and at most 53 + 1073 after it (for the smallest subnormal).
constexpr std::size_t ExactFixedLength = 309 + 1 + 53 + 1073;

} // namespace

LocatorOutcome LocateStation(std::string_view typed) {
    UpperCasedText upper = UpperCase(typed);
    if (upper.characters < 4) {
        return TooShort{std::move(upper.text)};
    }
    if (!IsAcceptedLocator(upper.text)) {
        return Rejected{std::move(upper.text)};
    }
    const Position position = PositionOfLocator(upper.text);
    return Located{std::move(upper.text), position, DescribePosition(position)};
}

Position PositionOfLocator(std::string_view text) {
    // The character table: codes of the first six characters, 0 where the text is shorter.
    std::array<std::int16_t, 6> code{};
    for (std::size_t i = 0; i < std::min(code.size(), text.size()); ++i) {
        code[i] = static_cast<unsigned char>(text[i]);
    }
    const double longitudeField = WholeOffset((code[0] - 65) * 20);
    const double latitudeField = WholeOffset((code[1] - 65) * 10);
    const double longitudeSquare = WholeOffset((code[2] - 48) * 2);
    const double latitudeSquare = WholeOffset(code[3] - 48);

    // A 4-character locator names the south-west corner of its square.
    double longitude = (longitudeField - 180) + longitudeSquare;
    double latitude = (latitudeField - 90) + latitudeSquare;
    if (text.size() == 6) {
        // Half a subsquare past the letter's start: the centre of the subsquare.
        const double longitudeSubsquare = (code[4] - 64.5) / 12;
        const double latitudeSubsquare = (code[5] - 64.5) / 24;
        longitude = longitude + longitudeSubsquare;
        latitude = latitude + latitudeSubsquare;
    }
    return {longitude, latitude};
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
    // The lowest mantissa bit of the double is 2^(exponent - 53), and 2^-k takes exactly k
    // decimals, so this many decimals write the value exactly; rounding then works on the exact
    // digits rather than on the binary value.
    int exponent = 0;
    std::frexp(value, &exponent);
    const int decimals =
        std::max(PictureDecimals + 1, std::numeric_limits<double>::digits - exponent);
    std::array<char, ExactFixedLength> buffer;
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                       std::fabs(value), std::chars_format::fixed, decimals);
    const std::string_view exact(buffer.data(),
                                 static_cast<std::size_t>(written.ptr - buffer.data()));

    // The kept digits as one whole number of hundred-thousandths; the next digit decides the
    // rounding, a half going away from zero.
    const std::size_t point = exact.find('.');
    std::string digits(exact.substr(0, point));
    digits.append(exact.substr(point + 1, PictureDecimals));
    if (exact[point + 1 + PictureDecimals] >= '5') {
        auto digit = digits.rbegin();
        for (; digit != digits.rend() && *digit == '9'; ++digit) {
            *digit = '0';
        }
        if (digit == digits.rend()) {
            digits.insert(digits.begin(), '1');
        } else {
            ++*digit;
        }
    }

    // Trailing zeros go, down to one decimal.
    const std::size_t wholeLength = digits.size() - PictureDecimals;
    std::size_t end = digits.size();
    while (end > wholeLength + 1 && digits[end - 1] == '0') {
        --end;
    }
    const bool negative = value < 0 && digits.find_first_not_of('0') != std::string::npos;
    std::string text(negative ? "-" : "");
    text.append(digits, 0, wholeLength).append(".").append(digits, wholeLength, end - wholeLength);
    return text;
}

} // namespace tessera
