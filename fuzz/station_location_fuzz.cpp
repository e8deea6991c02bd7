#include "fuzz/fuzz_checks.hpp"
#include "locator/station_location.hpp"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>

namespace {

using tessera::Located;
using tessera::LocatorOutcome;
using tessera::Rejected;
using tessera::TooShort;
using tessera::fuzz::CharacterCount;
using tessera::fuzz::IsWellFormedUtf8;
using tessera::fuzz::Require;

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
    Require(IsWellFormedUtf8(text));
    if (IsWellFormedUtf8(typed)) {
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
            Require(IsWellFormedUtf8(*s));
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
