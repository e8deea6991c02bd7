#pragma once

#include "locator/entry_error.hpp"
#include "locator/position.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace tessera {

// A position typed as degrees and decimal minutes, as GPS receivers show it. The texts are those
// of the boxes, numbered 1 to 4 in the order of the members.
struct GpsEntry {
    std::string longDegrees; // box 1
    std::string longMinutes; // box 2
    std::string latDegrees;  // box 3
    std::string latMinutes;  // box 4
    bool west = true;        // false for East
    bool north = true;       // false for South
};

// A position typed as degrees, minutes and seconds, as read off a map; boxes 1 to 6 in the order
// of the members.
struct MapEntry {
    std::string longDegrees; // box 1
    std::string longMinutes; // box 2
    std::string longSeconds; // box 3
    std::string latDegrees;  // box 4
    std::string latMinutes;  // box 5
    std::string latSeconds;  // box 6
    bool west = true;
    bool north = true;
};

// The kind of an entry box, which fixes its allowed characters, its upper limit and the type its
// number is held in.
enum class EntryBox {
    GpsLongDegrees,
    GpsLongMinutes,
    GpsLatDegrees,
    GpsLatMinutes,
    MapLongDegrees,
    MapLongMinutes,
    MapLongSeconds,
    MapLatDegrees,
    MapLatMinutes,
    MapLatSeconds,
};

// The numbers of a GPS entry as its boxes hold them.
struct GpsNumbers {
    std::int16_t longDegrees = 0;
    float longMinutes = 0;
    std::int16_t latDegrees = 0;
    float latMinutes = 0;
    bool west = true;
    bool north = true;
};

// The numbers of a MAP entry as its boxes hold them.
struct MapNumbers {
    std::int16_t longDegrees = 0;
    std::int16_t longMinutes = 0;
    std::int16_t longSeconds = 0;
    std::int16_t latDegrees = 0;
    std::int16_t latMinutes = 0;
    std::int16_t latSeconds = 0;
    bool west = true;
    bool north = true;
};

// Every box passed. The flags tell which optional boxes had no characters at all; a GPS entry has
// no second boxes, so its seconds flags are always set.
struct Passed {
    Position position;
    bool longMinutesEmpty = false;
    bool longSecondsEmpty = false;
    bool latMinutesEmpty = false;
    bool latSecondsEmpty = false;

    friend bool operator==(const Passed&, const Passed&) = default;
};

// A degree box is empty: the focus goes to `box`; `bothEmpty` when neither degree box was filled.
struct MissingDegrees {
    int box = 1;
    bool bothEmpty = false;

    friend bool operator==(const MissingDegrees&, const MissingDegrees&) = default;
};

// The first box that failed its check, and why.
struct EntryError {
    EntryErrorCode code = EntryErrorCode::IllegalCharacter;
    int box = 1;

    friend bool operator==(const EntryError&, const EntryError&) = default;
};

using EntryCheckResult = std::variant<Passed, MissingDegrees, EntryError>;

// Checks one box text: a character the box does not allow gives IllegalCharacter, a number above
// the box's limit OutOfRange. An empty text passes (it counts as 0).
EntryErrorCode CheckEntry(std::string_view text, EntryBox kind);

// Check a whole entry box by box and, when every box passes and the coordinates stay on the grid
// (at most 180 degrees of longitude and 90 of latitude), build its position.
EntryCheckResult ValidateGpsEntry(const GpsEntry& entry);
EntryCheckResult ValidateMapEntry(const MapEntry& entry);

// The signed position in decimal degrees, East and North positive.
Position ToPosition(const GpsNumbers& numbers);
Position ToPosition(const MapNumbers& numbers);

} // namespace tessera
