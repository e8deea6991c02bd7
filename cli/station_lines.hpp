#pragma once

#include "cli/entries.hpp"
#include "locator/station_file.hpp"
#include "locator/station_line.hpp"
#include "locator/station_pick.hpp"

#include <array>
#include <string>
#include <string_view>

namespace tessera::cli {

// A station file's lines, or the message that says why it could not be read.
Answer<StationFileLines> ReadStationFile(std::string_view path);

// A station's name as its line has it, without the blanks that pad it.
std::string_view NameOf(const StationLine& station);

// One line of a station file as the station it names: its name without the padding blanks, and
// the texts and hemisphere choices a pick of the line makes.
struct StationOfLine {
    std::string_view name;
    StationPick pick;

    // The station as the fields of an entry: LONG W|E LAT N|S. Views into `pick`.
    std::array<std::string_view, 4> EntryFields() const {
        return {pick.longitudeText, pick.west ? "W" : "E", pick.latitudeText,
                pick.north ? "N" : "S"};
    }
};

// The station of a line (a view into `station`, which must outlive it), or why the line names
// none: a pick would leave a hemisphere choice as it was, which a batch has not got.
Answer<StationOfLine> StationOf(const StationLine& station);

} // namespace tessera::cli
