#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tessera::cli {

// Texts of the kinds users type, the same on every run: mostly numbers within a box's range, up
// to its limit and with as many decimals as the box holds, and now and then a slip (a blank, a
// sign, a letter, several points, a number past the limit); locators in either case with stray
// characters and lengths from 0 to 11, or ones that pass.
class TextMaker {
public:
    std::string Number(int limit, std::size_t maxLength, bool point) {
        static const std::vector<std::string> slips = {"",  " ", "-1", "1 ",  " 1", "x",  "1.2.3",
                                                       ".", "0", "60", "181", "91", "4 5"};
        if (Chance(10)) {
            return slips[Pick(slips.size())];
        }
        if (Chance(3)) {
            return std::to_string(limit);
        }
        std::string text = std::to_string(Pick(static_cast<std::size_t>(limit)));
        if (point && Chance(80)) {
            text += '.';
            while (text.size() < maxLength && Chance(85)) {
                text += static_cast<char>('0' + Pick(10));
            }
        }
        return text;
    }
    std::string Locator() {
        std::string text = Letter("ABCDEFGHIJKLMNOPQRSTabcrs") + Letter("AJSTajs9") +
                           Letter("0123456789a ") + Letter("0123456789");
        if (!Chance(20)) {
            text += Letter("abcdwxyzAX") + Letter("abklwxyzAX");
            text += Letter("0123456789a:") + Letter("0459/");
            text += Letter("abkwxyAX`") + Letter("abmxzAX");
        }
        text.resize(Pick(12), 'a');
        return text;
    }
    // A locator every check of the library accepts, of 2 to 10 characters in either case.
    std::string GoodLocator() {
        std::string text = Letter("ABCDEFGHIJKLMNOPQRabcr") + Letter("ABCDEFGHIJKLMNOPQRajr") +
                           Letter("0123456789") + Letter("0123456789") + Letter("abcdwxAX") +
                           Letter("abklwxAX") + Letter("0123456789") + Letter("0123456789") +
                           Letter("abcdwxAX") + Letter("abklwxAX");
        text.resize(2 * (1 + Pick(5)));
        return text;
    }
    std::string Letter(std::string_view letters) {
        return std::string(1, letters[Pick(letters.size())]);
    }
    bool Chance(int percent) { return Pick(100) < static_cast<std::size_t>(percent); }
    std::size_t Pick(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
    }

private:
    std::mt19937 random_{20240613};
};

// A text of the screens as a column of tessera-cli shows it: without the blank a number text
// starts with, the place of its sign (" 36" becomes "36", " 72° 42.5'" becomes "72° 42.5'").
inline std::string AsColumn(const std::string& shown) {
    return shown.starts_with(' ') ? shown.substr(1) : shown;
}

// The fields of an entry joined into one line.
inline std::string Join(const std::vector<std::string>& fields, char separator) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        text += (i == 0 ? "" : std::string(1, separator)) + fields[i];
    }
    return text;
}

} // namespace tessera::cli
