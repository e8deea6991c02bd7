#include "locator/number_text.hpp"

#include <array>
#include <cctype>
#include <charconv>
#include <limits>
#include <system_error>

namespace tessera {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

template <typename Float>
Float ReadAs(std::string_view text) {
    const std::string_view number = LeadingDecimalNumber(text);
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
