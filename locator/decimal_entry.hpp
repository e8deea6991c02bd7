#pragma once

#include "locator/coordinate_entry.hpp"

#include <string>

namespace tessera {

// A position typed as two numbers of decimal degrees with a hemisphere choice for each, the way a
// station stands in the bearing screen's boxes and in the station files: box 1 the latitude, box 2
// the longitude.
struct DecimalEntry {
    std::string latitude;
    std::string longitude;
    bool north = true;
    bool west = true;
};

// Checks both boxes as the bearing screen checks its own (leading blanks skipped, digits and
// decimal points only, at most 90 and 180 degrees), first for an empty box, then box by box; on
// success builds the position from the numbers read as 64-bit floats. The minutes are part of
// the numbers, so a passed entry counts every minute and second box as filled.
EntryCheckResult ValidateDecimalEntry(const DecimalEntry& entry);

} // namespace tessera
