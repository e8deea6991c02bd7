#pragma once

#include "locator/coordinate_entry.hpp"

#include <string_view>

namespace tessera {

// One station typed as two numbers of decimal degrees with a hemisphere choice for each, the way
// it stands in a station group of the bearing screen, in a station file and in a line of a batch:
// box 1 the latitude, box 2 the longitude. The texts stay where the caller keeps them. The
// choices are the option buttons or the letters as given; reading the boxes turns them into the
// signs of a position.
struct DecimalEntry {
    std::string_view latitude;
    std::string_view longitude;
    bool north = true;
    bool west = true;
};

// Checks both boxes as the bearing screen checks its own (leading blanks skipped, digits and
// decimal points only, at most 90 and 180 degrees), first for an empty box, then box by box; on
// success builds the position from the numbers read as 64-bit floats. The minutes are part of
// the numbers, so a passed entry counts every minute and second box as filled.
EntryCheckResult ValidateDecimalEntry(const DecimalEntry& entry);

} // namespace tessera
