/*
 * Checks the command line program against the library by running both on the same generated texts.
 * Four of the tests build two lists side by side, the input lines and the output lines expected
 * from the library's own functions, where an empty line means the input is refused; ExpectBatch
 * then runs the batch and compares. The two lists must stay the same length, as they are matched
 * by index. The last test compares the program with itself, giving it the same stations as
 * locators and as decimal degrees.
 */
#include "cli_process.hpp"
#include "locator/bearing.hpp"
#include "locator/coordinate_entry.hpp"
#include "locator/grid_locator.hpp"
#include "locator/long_path.hpp"
#include "locator/station_location.hpp"
#include "typed_texts.hpp"

#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

// Every batch result of tessera-cli against what the library gives the screens for the same texts:
// typed texts near and past every check, run through the program in one batch per command.
namespace tessera::cli {
namespace {

// Runs one batch and compares every result line with `expected` (empty for a refused line); each
// refused line, and only those, has its message on standard error.
void ExpectBatch(const std::string& command, const std::vector<std::string>& inputs,
                 const std::vector<std::string>& expected) {
    // The results are read by index, so the program must give a line for each input, an empty one
    // where it refuses.
    const BatchResult batch = RunBatch({command}, inputs);
    std::set<std::size_t> refused;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        EXPECT_EQ(batch.results[i], expected[i]) << "line " << i + 1 << ": " << inputs[i];
        if (expected[i].empty()) {
            // Messages carry line numbers counted from 1, so the refusal of inputs[0] is kept as
            // 1.
            refused.insert(i + 1);
        }
    }
    std::set<std::size_t> messages;
    for (const auto& [line, message] : batch.messages) {
        messages.insert(line);
    }
    EXPECT_EQ(messages, refused);
    EXPECT_EQ(batch.status, refused.empty() ? 0 : 1);
}

constexpr int Lines_ = 4000;

// Gives the locator text a screen would show: empty for a refused entry, else the six or the four
// form of the locator at the position. The caller passes the rule that picks the form, because the
// GPS and map entries base it on different fields.
std::string Shown(const EntryCheckResult& result,
                  const std::function<LocatorChoice(const Passed&)>& choose) {
    const auto* passed = std::get_if<Passed>(&result);
    if (passed == nullptr) {
        return "";
    }
    const LocatorPair pair = LocatorOf(passed->position);
    return choose(*passed) == LocatorChoice::Show6 ? pair.six : pair.four;
}

TEST(AgreementTest, GpsEntriesGiveTheGpsScreensLocator) {
    TextMaker make;
    std::vector<std::string> inputs;
    std::vector<std::string> expected;
    for (int i = 0; i < Lines_; ++i) {
        // Empty minutes are mixed in because they bear on which form of the locator is expected.
        const auto minutes = [&make] { return make.Chance(20) ? "" : make.Number(60, 7, true); };
        // Braces fix the order of evaluation from left to right, so the draws from the maker come
        // in the order written.
        const GpsEntry entry{make.Number(180, 3, false),
                             minutes(),
                             make.Number(90, 3, false),
                             minutes(),
                             make.Chance(50),
                             make.Chance(50)};
        inputs.push_back(Join({entry.longDegrees, entry.longMinutes, entry.west ? "W" : "E",
                               entry.latDegrees, entry.latMinutes, entry.north ? "N" : "S"},
                              ','));
        expected.push_back(Shown(ValidateGpsEntry(entry), [](const Passed& p) {
            return GpsLocatorChoice(p.longMinutesEmpty, p.latMinutesEmpty);
        }));
    }
    ExpectBatch("locator", inputs, expected);
}

TEST(AgreementTest, MapEntriesGiveTheMapScreensLocator) {
    TextMaker make;
    std::vector<std::string> inputs;
    std::vector<std::string> expected;
    const auto optional = [&make] { return make.Chance(15) ? "" : make.Number(60, 2, false); };
    for (int i = 0; i < Lines_; ++i) {
        MapEntry entry;
        entry.longDegrees = make.Number(180, 3, false);
        entry.longMinutes = optional();
        entry.longSeconds = optional();
        entry.latDegrees = make.Number(90, 2, false);
        entry.latMinutes = optional();
        entry.latSeconds = optional();
        entry.west = make.Chance(50);
        entry.north = make.Chance(50);
        // Tabs separate the fields as well as commas, and the latitude may come first.
        inputs.push_back(
            Join({entry.latDegrees, entry.latMinutes, entry.latSeconds, entry.north ? "n" : "s",
                  entry.longDegrees, entry.longMinutes, entry.longSeconds, entry.west ? "w" : "e"},
                 '\t'));
        // Here four fields count, the minutes and the seconds of both directions, where the GPS
        // rule looks at the minutes alone.
        expected.push_back(Shown(ValidateMapEntry(entry), [](const Passed& p) {
            return MapLocatorChoice(p.longMinutesEmpty, p.longSecondsEmpty, p.latMinutesEmpty,
                                    p.latSecondsEmpty);
        }));
    }
    ExpectBatch("locator", inputs, expected);
}

// The texts of the station location screen for a position, after the locator they stand for.
std::string PositionRow(const std::string& locator, Position position) {
    // The order is that of the program's output columns: the GPS texts, then the map texts,
    // longitude before latitude in each, then the directions.
    const StationTexts t = DescribePosition(position);
    return Join({locator, AsColumn(t.longitudeGps), AsColumn(t.latitudeGps),
                 AsColumn(t.longitudeMap), AsColumn(t.latitudeMap), t.longitudeDirection,
                 t.latitudeDirection},
                '\t');
}

TEST(AgreementTest, LocatorsGiveTheStationLocationScreensTexts) {
    TextMaker make;
    std::vector<std::string> inputs;
    // Every 4-character locator, and one past each edge of the field letters.
    for (char lon = 'A'; lon <= 'T'; ++lon) {
        for (char lat = 'A'; lat <= 'T'; ++lat) {
            // Steps of 7 give 00, 07, 14 and so on to 98, fifteen squares for each pair of
            // letters, so 20 by 20 pairs make 6000 locators.
            for (int square = 0; square < 100; square += 7) {
                inputs.push_back({lon, lat, static_cast<char>('0' + square / 10),
                                  static_cast<char>('0' + square % 10)});
            }
        }
    }
    // Subsquares in either case, stray characters, and lengths from 0 to 11.
    for (int i = 0; i < Lines_; ++i) {
        inputs.push_back(i % 2 == 0 ? make.Locator() : make.GoodLocator());
    }
    std::vector<std::string> expected;
    for (const std::string& text : inputs) {
        // The screen's own answer where it takes the locator, and the same rule past it.
        const auto outcome = LocateStation(text);
        const auto reading = ReadLocator(text);
        // The order matters: a text LocateStation accepts takes its row from there, and one that
        // only ReadLocator can read gets the position of its square. A text neither reads is
        // expected to be refused.
        if (const auto* located = std::get_if<Located>(&outcome)) {
            expected.push_back(PositionRow(located->text, located->position));
        } else if (const auto* square = std::get_if<GridSquare>(&reading)) {
            std::string upper = square->text;
            for (char& c : upper) {
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            }
            expected.push_back(PositionRow(upper, StationPosition(*square)));
        } else {
            expected.emplace_back();
        }
    }
    ExpectBatch("position", inputs, expected);
}

TEST(AgreementTest, DecimalStationsGiveTheBearingScreensResults) {
    TextMaker make;
    std::vector<std::string> inputs;
    std::vector<std::string> expected;
    for (int i = 0; i < Lines_; ++i) {
        BearingEntry entry{make.Number(90, 8, true), make.Number(180, 8, true),
                           make.Number(90, 8, true), make.Number(180, 8, true),
                           make.Chance(50),          make.Chance(50),
                           make.Chance(50),          make.Chance(50)};
        // Random texts would hardly ever give the same station twice. The direction letters stay
        // as drawn, so some of these pairs are mirror images across the equator or the zero
        // meridian.
        if (make.Chance(3)) {
            entry.DistantLatitude = entry.LocalLatitude;
            entry.DistantLongitude = entry.LocalLongitude;
        }
        // The local station is written latitude first and the distant one longitude first, so both
        // orders are covered in one line.
        inputs.push_back(Join({entry.LocalLatitude, entry.LocalNorth ? "N" : "S",
                               entry.LocalLongitude, entry.LocalWest ? "W" : "E",
                               entry.DistantLongitude, entry.DistantWest ? "W" : "E",
                               entry.DistantLatitude, entry.DistantNorth ? "N" : "S"},
                              ','));
        const BearingCheckResult checked = ValidateBearingEntry(entry);
        const auto* passed = std::get_if<bearing::Passed>(&checked);
        if (passed == nullptr) {
            // The empty line goes in before moving on, or later results would be compared with the
            // wrong input.
            expected.emplace_back();
            continue;
        }
        const BearingResult screen = ComputeBearing(passed->Local, passed->Distant);
        const LongPathResult other = ComputeBearingPaths(passed->Local, passed->Distant).Long;
        expected.push_back(
            Join({AsColumn(ResultText(screen.Bearing)), AsColumn(ResultText(screen.Kilometers)),
                  AsColumn(ResultText(screen.Miles)), AsColumn(ResultText(other.Bearing)),
                  AsColumn(ResultText(other.Kilometers)), AsColumn(ResultText(other.Miles)),
                  screen.SameStation ? "same" : "different"},
                 '\t'));
    }
    ExpectBatch("bearing", inputs, expected);
}

TEST(AgreementTest, ALocatorStationIsTheCentreOfItsSquare) {
    // The bearing between two locators of any length equals the bearing between the centres of
    // their squares, as `position --centre --json` gives them, typed in as decimal degrees.
    TextMaker make;
    std::vector<std::string> locators;
    for (int i = 0; i < 400; ++i) {
        locators.push_back(make.GoodLocator());
    }
    const BatchResult positions = RunBatch({"position", "--centre", "--json"}, locators);
    std::vector<std::string> decimal;
    for (const std::string& json : positions.results) {
        const auto number = [&json](const std::string& key) {
            // The value starts after the key, its two quotes and the colon, hence 3 more than the
            // key's length: 12 for longitude. It ends before the next comma or closing brace, and
            // the key must be there with no space after the colon.
            const std::size_t at = json.find("\"" + key + "\":") + key.size() + 3;
            return json.substr(at, json.find_first_of(",}", at) - at);
        };
        const std::string lon = number("longitude");
        const std::string lat = number("latitude");
        // A sign becomes a direction letter: -71.5 as a longitude turns into 71.5,W and 42.25 as a
        // latitude into 42.25,N.
        decimal.push_back((lon[0] == '-' ? lon.substr(1) + ",W," : lon + ",E,") +
                          (lat[0] == '-' ? lat.substr(1) + ",S" : lat + ",N"));
    }
    std::vector<std::string> byLocator;
    std::vector<std::string> byDecimal;
    for (std::size_t i = 0; i + 1 < locators.size(); ++i) {
        byLocator.push_back(locators[i] + "," + locators[i + 1]);
        byDecimal.push_back(decimal[i] + "," + decimal[i + 1]);
    }
    const BatchResult fromLocators = RunBatch({"bearing"}, byLocator);
    // Without this, two batches that refused the same lines would agree on empty results and pass.
    EXPECT_TRUE(fromLocators.messages.empty());
    EXPECT_EQ(fromLocators.results, RunBatch({"bearing"}, byDecimal).results);
}

} // namespace
} // namespace tessera::cli
