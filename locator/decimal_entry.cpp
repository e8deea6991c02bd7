#include "locator/decimal_entry.hpp"

#include "locator/bearing.hpp"

#include <variant>

namespace tessera {

EntryCheckResult ValidateDecimalEntry(const DecimalEntry& entry) {
    const bool latitudeMissing = entry.latitude.empty();
    const bool longitudeMissing = entry.longitude.empty();
    if (latitudeMissing || longitudeMissing) {
        return MissingDegrees{latitudeMissing ? 1 : 2, latitudeMissing && longitudeMissing};
    }
    // The local station's boxes of the bearing screen are boxes 1 and 2 and share their rules.
    const auto reading = bearing::ReadStation(entry, BearingBox::LocalLatitude);
    if (const auto* error = std::get_if<bearing::EntryError>(&reading)) {
        return EntryError{error->Code, static_cast<int>(error->Box)};
    }
    return Passed{.position = std::get<Position>(reading)};
}

} // namespace tessera
