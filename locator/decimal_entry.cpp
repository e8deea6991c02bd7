#include "locator/decimal_entry.hpp"

#include "locator/bearing.hpp"

#include <array>
#include <cstddef>
#include <string_view>

namespace tessera {

namespace {

struct DecimalBox {
    std::string_view text;
    BearingBox rule; // the bearing screen's box whose characters and range it shares
};

double Signed(double magnitude, bool negative) {
    return negative ? -magnitude : magnitude;
}

} // namespace

EntryCheckResult ValidateDecimalEntry(const DecimalEntry& entry) {
    const std::array<DecimalBox, 2> boxes{{{entry.latitude, BearingBox::LocalLatitude},
                                           {entry.longitude, BearingBox::LocalLongitude}}};
    const bool latitudeMissing = entry.latitude.empty();
    const bool longitudeMissing = entry.longitude.empty();
    if (latitudeMissing || longitudeMissing) {
        return MissingDegrees{latitudeMissing ? 1 : 2, latitudeMissing && longitudeMissing};
    }
    std::array<double, 2> numbers{};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const bearing::BoxReading reading = bearing::ReadEntry(boxes[i].text, boxes[i].rule);
        if (reading.Code != EntryErrorCode::Passed) {
            return EntryError{reading.Code, static_cast<int>(i) + 1};
        }
        numbers[i] = reading.Number;
    }
    return Passed{.position = {Signed(numbers[1], entry.west), Signed(numbers[0], !entry.north)}};
}

} // namespace tessera
