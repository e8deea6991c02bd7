#pragma once

#include "locator/decimal_entry.hpp"
#include "locator/grid_locator.hpp"
#include "locator/long_path.hpp"
#include "locator/position.hpp"
#include "locator/station_location.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tessera::cli {

// The fields of one entry: the texts of its boxes and its hemisphere letters.
using Fields = std::span<const std::string_view>;

// Cuts a line into `fields` at every tab and comma; an empty line is one empty field.
void SplitFields(std::string_view line, std::vector<std::string_view>& fields);

// Why an entry was refused, in the words of its message.
struct Refusal {
    std::string message;
};

template <typename Result>
using Answer = std::variant<Result, Refusal>;

// The locator a coordinate screen shows for a position, and that position.
struct LocatorRow {
    std::string locator;
    Position position;
};

// A position in one of four forms, told apart by the number of fields: LONG LAT in signed decimal
// degrees (West and South negative), LONG W|E LAT N|S in decimal degrees, the GPS form DEG MIN
// W|E DEG MIN N|S, or the MAP form DEG MIN SEC W|E DEG MIN SEC N|S. With hemisphere letters the
// latitude may come first. The GPS and MAP forms are checked as their screens do it and, unless
// `precision` is given, take 4 or 6 characters as their screens choose them; the decimal forms are
// checked as the bearing screen checks its boxes and take 6 characters unless `precision` is
// given, their minutes being part of the numbers.
Answer<LocatorRow> LocatorOfFields(Fields fields, std::optional<LocatorPrecision> precision);

// One field holding a locator of 2 to 10 characters in any case, read once: its text upper-cased
// as the station location screen puts it back, and the point that screen gives for a square
// (StationPosition), or with `centre` the centre of the square, written out as that screen does.
Answer<Located> PositionOfFields(Fields fields, bool centre);

enum class Side { Local, Distant };

// A station of a bearing as given: a locator, or the texts of its two boxes with the hemispheres
// its letters choose, as a station group of the bearing screen holds them.
struct GivenLocator {
    std::string_view text;
};
using GivenStation = std::variant<GivenLocator, DecimalEntry>;

// The local station given once for every entry, checked, with its position for the bearing.
struct FixedStation {
    GivenStation given;
    Position position;
};

// One station: a locator, or LONG W|E LAT N|S in decimal degrees (the latitude first where the
// letters say so), checked on its own.
Answer<FixedStation> FixStation(Fields fields, Side side);

// The short and the long path from the local to the distant station. With `local` null the
// fields hold both stations, the local one first; otherwise only the distant one. Two stations
// given in decimal degrees are checked together, exactly as the bearing screen checks its four
// boxes; a locator of any length stands for the centre of its square, which must lie within 180
// degrees of longitude and 90 of latitude as the bearing screen's boxes do.
Answer<BearingPaths> BearingOfFields(Fields fields, const FixedStation* local);

} // namespace tessera::cli
