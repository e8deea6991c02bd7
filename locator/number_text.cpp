#include "locator/number_text.hpp"

#include <cctype>
#include <charconv>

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
    std::from_chars(number.data(), number.data() + number.size(), value);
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
    std::string text(value < 0 ? "" : " ");
    text += std::to_string(value);
    return text;
}

} // namespace tessera
