#include "locator/number_text.hpp"

#include <array>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <system_error>

namespace tessera {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Powers of ten a float of the type holds exactly, and the largest whole number it holds exactly
// together with every smaller one.
template <typename Float>
struct Exact;

template <>
struct Exact<double> {
    static constexpr std::array<double, 23> PowersOfTen = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    static constexpr std::uint64_t MaxWhole = std::uint64_t{1} << 53;
};

template <>
struct Exact<float> {
    static constexpr std::array<float, 11> PowersOfTen = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                                          1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    static constexpr std::uint64_t MaxWhole = std::uint64_t{1} << 24;
};

// The number as from_chars reads it: the float nearest to the decimal text.
template <typename Float>
Float ReadLong(std::string_view number) {
    Float value = 0;
    // A lone point (or nothing) has no digit and reads as 0; from_chars refuses it, leaving 0.
    const auto read = std::from_chars(number.data(), number.data() + number.size(), value);
    if (read.ec == std::errc::result_out_of_range) {
        // Too large or too small for the type, and left unset. A whole part other than zeros
        // makes it at least 1, so too large: it becomes infinite and fails every range check,
        // where 0 would pass. Otherwise it is too close to 0 to be told apart from it.
        const std::string_view whole = number.substr(0, number.find('.'));
        const bool large = whole.find_first_not_of('0') != std::string_view::npos;
        value = large ? std::numeric_limits<Float>::infinity() : 0;
    }
    return value;
}

// The longest leading decimal number of a text, with its digits as one whole number and the
// count of those after the point. The whole number only holds for a number of at most 19
// characters: longer ones can overflow it.
struct Scanned {
    std::size_t length = 0;
    std::uint64_t digits = 0;
    std::size_t decimals = 0;
};

constexpr std::size_t KeptLength = 19;

Scanned Scan(std::string_view text) {
    Scanned s;
    std::size_t point = std::string_view::npos;
    for (const char c : text) {
        if (IsDigit(c)) {
            s.digits = s.digits * 10 + static_cast<unsigned>(c - '0');
        } else if (c != '.' || point != std::string_view::npos) {
            break;
        } else {
            point = s.length;
        }
        ++s.length;
    }
    s.decimals = point == std::string_view::npos ? 0 : s.length - point - 1;
    return s;
}

template <typename Float>
Float ReadAs(std::string_view text) {
    const Scanned s = Scan(text);
    // A box holds a few digits: as one whole number and a power of ten, both exact in the type,
    // their quotient is the nearest float to the text, as one correctly rounded division gives it.
    if (s.length <= KeptLength && s.digits <= Exact<Float>::MaxWhole &&
        s.decimals < Exact<Float>::PowersOfTen.size()) {
        return static_cast<Float>(s.digits) / Exact<Float>::PowersOfTen[s.decimals];
    }
    return ReadLong<Float>(text.substr(0, s.length));
}

} // namespace

std::string_view LeadingDecimalNumber(std::string_view text) {
    return text.substr(0, Scan(text).length);
}

double ReadNumber(std::string_view text) {
    return ReadAs<double>(text);
}

float ReadNumber32(std::string_view text) {
    return ReadAs<float>(text);
}

std::string NumberText(long long value) {
    // A blank or the minus sign, and at most 19 digits.
    std::array<char, 20> text;
    text[0] = ' ';
    char* const digits = text.data() + (value < 0 ? 0 : 1);
    const auto end = std::to_chars(digits, text.data() + text.size(), value).ptr;
    return std::string(text.data(), end);
}

} // namespace tessera
