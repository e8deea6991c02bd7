// Arbitrary box texts and hemisphere choices through both entry checks and the locator of every
// length.

#include "fuzz/fuzz_checks.hpp"
#include "locator/coordinate_entry.hpp"
#include "locator/grid_locator.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace tessera {
namespace {

using fuzz::Require;

// Cuts the input into box texts: a length byte (taken modulo one more than the box's maximum
// length, as the screen boxes enforce it) and then that many bytes.
class BoxTexts {
public:
    explicit BoxTexts(std::string_view data) : data_(data) {}

    std::uint8_t Byte() {
        if (data_.empty()) {
            return 0;
        }
        const auto byte = static_cast<std::uint8_t>(data_.front());
        data_.remove_prefix(1);
        return byte;
    }

    std::string Text(std::size_t maxLength) {
        const std::size_t length = std::min<std::size_t>(Byte() % (maxLength + 1), data_.size());
        std::string text(data_.substr(0, length));
        data_.remove_prefix(length);
        return text;
    }

private:
    std::string_view data_;
};

bool Within(char c, char first, char last) {
    return c >= first && c <= last;
}

// Every length begins with the shorter ones, in the characters of its pairs, and the screens' two
// texts are its 4 and 6 characters.
void CheckLocator(Position position) {
    const std::string ten = LocatorOf(position, LocatorPrecision::ExtendedSubsquare);
    Require(ten.size() == 10);
    for (int i = 0; i < 2; ++i) {
        Require(Within(ten[i], 'A', 'S'));
        Require(Within(ten[i + 2], '0', '9'));
        Require(Within(ten[i + 4], 'a', 'x'));
        Require(Within(ten[i + 6], '0', '9'));
        Require(Within(ten[i + 8], 'a', 'x'));
    }
    for (std::size_t length = 2; length < 10; length += 2) {
        Require(LocatorOf(position, *PrecisionOfLength(length)) == ten.substr(0, length));
    }
    Require(LocatorOf(position) == LocatorPair{ten.substr(0, 4), ten.substr(0, 6)});
}

// The result must be one of the three outcomes with a box number of the entry, and a pass must
// lie on the grid and give grid characters.
void CheckResult(const EntryCheckResult& result, int boxes, int latDegreesBox) {
    if (const auto* error = std::get_if<EntryError>(&result)) {
        Require(error->code == EntryErrorCode::IllegalCharacter ||
                error->code == EntryErrorCode::OutOfRange);
        Require(error->box >= 1 && error->box <= boxes);
    } else if (const auto* missing = std::get_if<MissingDegrees>(&result)) {
        Require(missing->box == 1 || missing->box == latDegreesBox);
        Require(!missing->bothEmpty || missing->box == 1);
    } else {
        const Position position = std::get<Passed>(result).position;
        Require(std::fabs(position.longitude) <= 180 && std::fabs(position.latitude) <= 90);
        CheckLocator(position);
    }
}

// Every box that passed the whole entry passes on its own too.
void CheckBoxesPassed(const EntryCheckResult& result,
                      std::initializer_list<std::pair<const std::string*, EntryBox>> boxes) {
    if (!std::holds_alternative<Passed>(result)) {
        return;
    }
    for (const auto& [text, kind] : boxes) {
        Require(CheckEntry(*text, kind) == EntryErrorCode::Passed);
    }
}

} // namespace
} // namespace tessera

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessera;
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    BoxTexts gpsTexts(input);
    const std::uint8_t gpsHemispheres = gpsTexts.Byte();
    GpsEntry gps;
    gps.longDegrees = gpsTexts.Text(3);
    gps.longMinutes = gpsTexts.Text(7);
    gps.latDegrees = gpsTexts.Text(3);
    gps.latMinutes = gpsTexts.Text(7);
    gps.west = gpsHemispheres & 1;
    gps.north = gpsHemispheres & 2;
    const EntryCheckResult gpsResult = ValidateGpsEntry(gps);
    CheckResult(gpsResult, 4, 3);
    CheckBoxesPassed(gpsResult, {{&gps.longDegrees, EntryBox::GpsLongDegrees},
                                 {&gps.longMinutes, EntryBox::GpsLongMinutes},
                                 {&gps.latDegrees, EntryBox::GpsLatDegrees},
                                 {&gps.latMinutes, EntryBox::GpsLatMinutes}});

    BoxTexts mapTexts(input);
    const std::uint8_t mapHemispheres = mapTexts.Byte();
    MapEntry map;
    map.longDegrees = mapTexts.Text(3);
    map.longMinutes = mapTexts.Text(2);
    map.longSeconds = mapTexts.Text(2);
    map.latDegrees = mapTexts.Text(2);
    map.latMinutes = mapTexts.Text(2);
    map.latSeconds = mapTexts.Text(2);
    map.west = mapHemispheres & 1;
    map.north = mapHemispheres & 2;
    const EntryCheckResult mapResult = ValidateMapEntry(map);
    CheckResult(mapResult, 6, 4);
    CheckBoxesPassed(mapResult, {{&map.longDegrees, EntryBox::MapLongDegrees},
                                 {&map.longMinutes, EntryBox::MapLongMinutes},
                                 {&map.longSeconds, EntryBox::MapLongSeconds},
                                 {&map.latDegrees, EntryBox::MapLatDegrees},
                                 {&map.latMinutes, EntryBox::MapLatMinutes},
                                 {&map.latSeconds, EntryBox::MapLatSeconds}});
    return 0;
}
