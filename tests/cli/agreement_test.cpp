#include "cli_process.hpp"
#include "locator/bearing.hpp"
#include "locator/coordinate_entry.hpp"
#include "locator/grid_locator.hpp"
#include "locator/long_path.hpp"
#include "locator/station_location.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// Every batch result of tessera-cli against what the library gives the screens for the same texts:
// typed texts near and past every check, run through the program in one batch per command.
namespace tessera::cli {
namespace {

// Box texts of the kinds users type: mostly numbers within the box's range, up to its limit and
// with as many decimals as the box holds, and now and then a slip (a blank, a sign, a letter,
// several points, a number past the limit).
class TextMaker {
public:
    std::string Number(int limit, std::size_t maxLength, bool point) {
        static const std::vector<std::string> slips = {"",  " ", "-1", "1 ",  " 1", "x",  "1.2.3",
                                                       ".", "0", "60", "181", "91", "4 5"};
        if (Chance(10)) {
            return slips[Pick(slips.size())];
        }
        if (Chance(3)) {
            return std::to_string(limit);
        }
        std::string text = std::to_string(Pick(static_cast<std::size_t>(limit)));
        if (point && Chance(80)) {
            text += '.';
            while (text.size() < maxLength && Chance(85)) {
                text += static_cast<char>('0' + Pick(10));
            }
        }
        return text;
    }
    std::string Letter(std::string_view letters) {
        return std::string(1, letters[Pick(letters.size())]);
    }
    bool Chance(int percent) { return Pick(100) < static_cast<std::size_t>(percent); }
    std::size_t Pick(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
    }

private:
    std::mt19937 random_{20240613};
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string Join(const std::vector<std::string>& fields, char separator) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        text += (i == 0 ? "" : std::string(1, separator)) + fields[i];
    }
    return text;
}

// Runs one batch and compares every result line with `expected` (empty for a refused line); each
// refused line, and only those, has its message on standard error.
void ExpectBatch(const std::string& command, const std::vector<std::string>& inputs,
                 const std::vector<std::string>& expected) {
    std::string input;
    for (const std::string& line : inputs) {
        input += line + "\n";
    }
    const ProcessResult result = RunProgram({command}, input);
    const std::vector<std::string> out = Lines(result.out);
    ASSERT_EQ(out.size(), inputs.size() + 1);
    std::set<std::size_t> refused;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        EXPECT_EQ(out[i + 1], expected[i]) << "line " << i + 1 << ": " << inputs[i];
        if (expected[i].empty()) {
            refused.insert(i + 1);
        }
    }
    std::set<std::size_t> messages;
    for (const std::string& message : Lines(result.err)) {
        const std::string lead = "tessera-cli: line ";
        ASSERT_TRUE(message.starts_with(lead)) << message;
        messages.insert(std::stoul(message.substr(lead.size())));
    }
    EXPECT_EQ(messages, refused);
    EXPECT_EQ(result.status, refused.empty() ? 0 : 1);
}

constexpr int Lines_ = 4000;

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
        const auto minutes = [&make] { return make.Chance(20) ? "" : make.Number(60, 7, true); };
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
        expected.push_back(Shown(ValidateMapEntry(entry), [](const Passed& p) {
            return MapLocatorChoice(p.longMinutesEmpty, p.longSecondsEmpty, p.latMinutesEmpty,
                                    p.latSecondsEmpty);
        }));
    }
    ExpectBatch("locator", inputs, expected);
}

TEST(AgreementTest, LocatorsGiveTheStationLocationScreensTexts) {
    TextMaker make;
    std::vector<std::string> inputs;
    // Every 4-character locator, and one past each edge of the field letters.
    for (char lon = 'A'; lon <= 'T'; ++lon) {
        for (char lat = 'A'; lat <= 'T'; ++lat) {
            for (int square = 0; square < 100; square += 7) {
                inputs.push_back({lon, lat, static_cast<char>('0' + square / 10),
                                  static_cast<char>('0' + square % 10)});
            }
        }
    }
    // Subsquares in either case, stray characters, and lengths from 0 to 7.
    for (int i = 0; i < Lines_; ++i) {
        std::string text = make.Letter("ABCDEFGHIJKLMNOPQRSTabcrs") + make.Letter("AJSTajs9") +
                           make.Letter("0123456789a ") + make.Letter("0123456789");
        if (!make.Chance(20)) {
            text += make.Letter("abcdwxyzAX") + make.Letter("abklwxyzAX");
        }
        text.resize(make.Pick(8), 'a');
        inputs.push_back(text);
    }
    std::vector<std::string> expected;
    for (const std::string& text : inputs) {
        const auto outcome = LocateStation(text);
        const auto* located = std::get_if<Located>(&outcome);
        if (located == nullptr) {
            expected.emplace_back();
            continue;
        }
        const StationTexts& t = located->texts;
        expected.push_back(Join({located->text, t.longitudeGps, t.latitudeGps, t.longitudeMap,
                                 t.latitudeMap, t.longitudeDirection, t.latitudeDirection},
                                '\t'));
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
        if (make.Chance(3)) {
            entry.DistantLatitude = entry.LocalLatitude;
            entry.DistantLongitude = entry.LocalLongitude;
        }
        inputs.push_back(Join({entry.LocalLatitude, entry.LocalNorth ? "N" : "S",
                               entry.LocalLongitude, entry.LocalWest ? "W" : "E",
                               entry.DistantLongitude, entry.DistantWest ? "W" : "E",
                               entry.DistantLatitude, entry.DistantNorth ? "N" : "S"},
                              ','));
        const BearingCheckResult checked = ValidateBearingEntry(entry);
        const auto* passed = std::get_if<bearing::Passed>(&checked);
        if (passed == nullptr) {
            expected.emplace_back();
            continue;
        }
        const bool choices[] = {entry.LocalNorth, entry.LocalWest, entry.DistantNorth,
                                entry.DistantWest};
        const BearingResult screen =
            ComputeBearing(passed->Numbers, choices[0], choices[1], choices[2], choices[3]);
        const LongPathResult other =
            ComputeBearingPaths(passed->Numbers, choices[0], choices[1], choices[2], choices[3])
                .Long;
        expected.push_back(
            Join({ResultText(screen.Bearing), ResultText(screen.Kilometers),
                  ResultText(screen.Miles), ResultText(other.Bearing), ResultText(other.Kilometers),
                  ResultText(other.Miles), screen.SameStation ? "yes" : "no"},
                 '\t'));
    }
    ExpectBatch("bearing", inputs, expected);
}

TEST(AgreementTest, ALocatorStationIsThePositionItStandsFor) {
    // The bearing between two locators equals the bearing between their positions, as
    // `position --json` gives them, typed in as decimal degrees.
    TextMaker make;
    std::vector<std::string> locators;
    for (int i = 0; i < 200; ++i) {
        locators.push_back(make.Letter("ABCDEFGHIJKLMNOPQR") + make.Letter("ABCDEFGHIJKLMNOPQR") +
                           make.Letter("0123456789") + make.Letter("0123456789") +
                           (make.Chance(70) ? make.Letter("abcdwx") + make.Letter("abklwx") : ""));
    }
    std::string input;
    for (const std::string& locator : locators) {
        input += locator + "\n";
    }
    const std::vector<std::string> positions = Lines(RunProgram({"position", "--json"}, input).out);
    ASSERT_EQ(positions.size(), locators.size());
    std::vector<std::string> decimal;
    for (const std::string& json : positions) {
        const auto number = [&json](const std::string& key) {
            const std::size_t at = json.find("\"" + key + "\":") + key.size() + 3;
            return json.substr(at, json.find_first_of(",}", at) - at);
        };
        const std::string lon = number("longitude");
        const std::string lat = number("latitude");
        decimal.push_back((lon[0] == '-' ? lon.substr(1) + ",W," : lon + ",E,") +
                          (lat[0] == '-' ? lat.substr(1) + ",S" : lat + ",N"));
    }
    std::string byLocator;
    std::string byDecimal;
    for (std::size_t i = 0; i + 1 < locators.size(); ++i) {
        byLocator += locators[i] + "," + locators[i + 1] + "\n";
        byDecimal += decimal[i] + "," + decimal[i + 1] + "\n";
    }
    const ProcessResult fromLocators = RunProgram({"bearing"}, byLocator);
    EXPECT_EQ(fromLocators.err, "");
    EXPECT_EQ(fromLocators.out, RunProgram({"bearing"}, byDecimal).out);
}

} // namespace
} // namespace tessera::cli
