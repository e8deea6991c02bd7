#include "locator/station_location.hpp"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>

namespace {

using tessera::Located;
using tessera::LocatorOutcome;
using tessera::Rejected;
using tessera::TooShort;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Well-formed UTF-8 by the table of the Unicode standard: no overlong forms, no surrogates,
// nothing past U+10FFFF.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
        const unsigned lead = at(i);
        std::size_t length = 1;
        unsigned low = 0x80;
        unsigned high = 0xBF;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead == 0xE0) {
            length = 3;
            low = 0xA0;
        } else if (lead == 0xED) {
            length = 3;
            high = 0x9F;
        } else if (lead >= 0xE1 && lead <= 0xEF) {
            length = 3;
        } else if (lead == 0xF0) {
            length = 4;
            low = 0x90;
        } else if (lead == 0xF4) {
            length = 4;
            high = 0x8F;
        } else if (lead >= 0xF1 && lead <= 0xF3) {
            length = 4;
        } else {
            return false;
        }
        if (text.size() - i < length || at(i + 1) < low || at(i + 1) > high) {
            return false;
        }
        for (std::size_t k = 2; k < length; ++k) {
            if (at(i + k) < 0x80 || at(i + k) > 0xBF) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

std::size_t CharacterCount(std::string_view validText) {
    std::size_t count = 0;
    for (const char c : validText) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return count;
}

bool IsAcceptedLocator(std::string_view text) {
    static constexpr std::string_view first = "AA00AA";
    static constexpr std::string_view last = "SS99XX";
    if (text.size() != 4 && text.size() != 6) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] < first[i] || text[i] > last[i]) {
            return false;
        }
    }
    return true;
}

void CheckOutcome(std::string_view typed) {
    const LocatorOutcome outcome = tessera::LocateStation(typed);
    const std::string& text =
        std::visit([](const auto& o) -> const std::string& { return o.text; }, outcome);
    Require(IsValidUtf8(text));
    if (IsValidUtf8(typed)) {
        std::string upper(typed);
        for (char& c : upper) {
            if (c >= 'a' && c <= 'z') {
                c = static_cast<char>(c - 'a' + 'A');
            }
        }
        Require(text == upper);
    }
    const std::size_t characters = CharacterCount(text);
    Require(std::holds_alternative<TooShort>(outcome) == (characters < 4));
    Require(std::holds_alternative<Located>(outcome) == IsAcceptedLocator(text));
    if (const auto* located = std::get_if<Located>(&outcome)) {
        Require(std::isfinite(located->position.longitude));
        Require(std::isfinite(located->position.latitude));
        const auto& t = located->texts;
        for (const std::string* s :
             {&t.longitudeGps, &t.latitudeGps, &t.longitudeMap, &t.latitudeMap}) {
            Require(IsValidUtf8(*s));
        }
        Require(t.longitudeDirection == "W" || t.longitudeDirection == "E");
        Require(t.latitudeDirection == "S" || t.latitudeDirection == "N");
    }
}

// The picture text of any finite double reads back within half a unit of its fifth decimal.
void CheckPicture(const std::uint8_t* data, std::size_t size) {
    double value = 0;
    if (size < sizeof value) {
        return;
    }
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value)) {
        return;
    }
    const std::string text = tessera::DecimalPictureText(value);
    const std::size_t point = text.find('.');
    Require(point != std::string::npos);
    const std::size_t decimals = text.size() - point - 1;
    Require(decimals >= 1 && decimals <= 5);
    Require(decimals == 1 || text.back() != '0');
    double back = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), back);
    Require(read.ec == std::errc() && read.ptr == text.data() + text.size());
    Require(std::fabs(back - value) <= 0.5e-5 + std::fabs(value) * 0x1p-52);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckOutcome(std::string_view(reinterpret_cast<const char*>(data), size));
    CheckPicture(data, size);
    return 0;
}
