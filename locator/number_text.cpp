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

template <typename Float>
Float ReadAs(std::string_view text) {
    const std::string_view number = LeadingDecimalNumber(text);
    // A box holds a few digits: as one whole number and a power of ten, both exact in the type,
    // their quotient is the nearest float to the text, as one correctly rounded division gives it.
    std::uint64_t digits = 0;
    std::size_t decimals = 0;
    bool afterPoint = false;
    for (const char c : number) {
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        digits = digits * 10 + static_cast<unsigned>(c - '0');
        decimals += afterPoint ? 1 : 0;
        if (digits > Exact<Float>::MaxWhole || decimals >= Exact<Float>::PowersOfTen.size()) {
            return ReadLong<Float>(number);
        }
    }
    return static_cast<Float>(digits) / Exact<Float>::PowersOfTen[decimals];
}

} // namespace

std::string_view LeadingDecimalNumber(std::string_view text) {
    std::size_t length = 0;
    bool seenPoint = false;
    for (const char c : text) {
        if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else if (!IsDigit(c)) {
            break;
        }
        ++length;
    }
    return text.substr(0, length);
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
