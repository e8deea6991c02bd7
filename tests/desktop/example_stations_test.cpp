// The example station files shipped in the package are laid out in the columns the bearing screen
// reads: every line names a station, sets both hemisphere choices and fills the two boxes with
// texts that the bearing check accepts.
#include "locator/bearing.hpp"
#include "locator/station_file.hpp"
#include "locator/station_pick.hpp"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <variant>

namespace tessera {
namespace {

TEST(ExampleStations, EveryLineIsAStationTheBearingScreenTakes) {
    for (const std::string_view fileName : {LocalStationFileName, DistantStationFileName}) {
        SCOPED_TRACE(fileName);
        const StationFileResult loaded = LoadStationFile(TESSERA_EXAMPLE_STATIONS, fileName);
        const auto* file = std::get_if<StationFileLines>(&loaded);
        ASSERT_NE(file, nullptr);
        EXPECT_FALSE(file->empty());
        for (const std::string_view line : *file) {
            SCOPED_TRACE(line);
            const StationLine station = ParseStationLine(line);
            EXPECT_NE(station.Name.find_first_not_of(' '), std::string::npos);
            ASSERT_TRUE(station.LongitudeLetter == "W" || station.LongitudeLetter == "E");
            ASSERT_TRUE(station.LatitudeLetter == "N" || station.LatitudeLetter == "S");
            // Whatever was chosen before, the line's own letters decide.
            for (const bool west : {true, false}) {
                for (const bool north : {true, false}) {
                    const StationPick pick = ApplyStationLine(station, west, north);
                    EXPECT_TRUE(pick.countsAsPick);
                    EXPECT_EQ(pick.west, station.LongitudeLetter == "W");
                    EXPECT_EQ(pick.north, station.LatitudeLetter == "N");
                }
            }
            const BearingCheckResult checked =
                ValidateBearingEntry({.LocalLatitude = station.LatitudeText,
                                      .LocalLongitude = station.LongitudeText,
                                      .DistantLatitude = station.LatitudeText,
                                      .DistantLongitude = station.LongitudeText});
            EXPECT_TRUE(std::holds_alternative<bearing::Passed>(checked));
        }
    }
}

} // namespace
} // namespace tessera
