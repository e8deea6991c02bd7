#include "locator/decimal_entry.hpp"

#include "locator/bearing.hpp"
#include "locator/number_text.hpp"

#include <algorithm>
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
        const EntryErrorCode code = bearing::CheckEntry(boxes[i].text, boxes[i].rule);
        if (code != EntryErrorCode::Passed) {
            return EntryError{code, static_cast<int>(i) + 1};
        }
        const std::string_view text = boxes[i].text;
        numbers[i] = ReadNumber(text.substr(std::min(text.find_first_not_of(' '), text.size())));
    }
    return Passed{.position = {Signed(numbers[1], entry.west), Signed(numbers[0], !entry.north)}};
}

} // namespace tessera
