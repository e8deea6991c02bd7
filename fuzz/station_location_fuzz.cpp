#include "fuzz/fuzz_checks.hpp"
#include "locator/grid_locator.hpp"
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

// The ranges of the ten places of a locator, upper case.
constexpr std::string_view First = "AA00AA00AA";
constexpr std::string_view Last = "SS99XX99XX";

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The first of the first ten characters outside its range, counted from 1; 0 when there is none.
std::size_t FirstFault(std::string_view text) {
    for (std::size_t i = 0; i < text.size() && i < First.size(); ++i) {
        if (Upper(text[i]) < First[i] || Upper(text[i]) > Last[i]) {
            return i + 1;
        }
    }
    return 0;
}

bool IsAcceptedLocator(std::string_view text) {
    return (text.size() == 4 || text.size() == 6) && FirstFault(text) == 0;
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

// A square exactly when the first ten characters are in range and there are 2, 4, 6, 8 or 10 of
// them, written in the convention's case, whose corner and centre lie in it; otherwise the first
// character at fault, or the length. The station location screen locates the squares of 4 and 6
// characters, at the point the square gives it.
void CheckReading(std::string_view typed) {
    const tessera::LocatorReading reading = tessera::ReadLocator(typed);
    const std::size_t fault = FirstFault(typed);
    const bool lengthFits = typed.size() >= 2 && typed.size() <= 10 && typed.size() % 2 == 0;
    const tessera::LocatorOutcome outcome = tessera::LocateStation(typed);
    if (const auto* f = std::get_if<tessera::LocatorFault>(&reading)) {
        Require(f->character == fault);
        Require(fault != 0 || !lengthFits);
        Require(!tessera::FaultRule(*f).empty());
        Require(!IsWellFormedUtf8(typed) || f->length == CharacterCount(typed));
        Require(!std::holds_alternative<Located>(outcome));
        return;
    }
    const auto& square = std::get<tessera::GridSquare>(reading);
    Require(fault == 0 && lengthFits);
    Require(tessera::LengthOf(square.precision) == typed.size());
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const char c = square.text[i];
        Require(Upper(c) == Upper(typed[i]));
        const bool letter = Upper(c) >= 'A' && Upper(c) <= 'Z';
        Require(!letter || (i < 2) == (c == Upper(c)));
    }
    const tessera::Position corner = square.southWest;
    const tessera::Position centre = square.centre;
    Require(corner.longitude < centre.longitude && corner.latitude < centre.latitude);
    Require(std::isfinite(centre.longitude) && std::isfinite(centre.latitude));
    // The S fields lie past the grid's edges, which LocatorOf holds positions to.
    if (centre.longitude < 180 && centre.latitude < 90) {
        Require(tessera::LocatorOf(centre, square.precision) == square.text);
        Require(tessera::LocatorOf(corner, square.precision) == square.text);
    }
    const auto* located = std::get_if<Located>(&outcome);
    Require((located != nullptr) == (typed.size() == 4 || typed.size() == 6));
    Require(located == nullptr || located->position == tessera::StationPosition(square));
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
    const std::string_view typed(reinterpret_cast<const char*>(data), size);
    CheckOutcome(typed);
    CheckReading(typed);
    CheckPicture(data, size);
    return 0;
}
