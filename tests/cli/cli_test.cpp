#include "cli_process.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tessera::cli {
namespace {

const std::string Deg = "\xC2\xB0";

// A command line, its standard input, and everything the program gives back for them.
struct CommandCase {
    std::vector<std::string> args;
    std::string input;
    std::string out;
    std::string err;
    int status;
};

std::string Describe(const CommandCase& c) {
    std::string text = "tessera-cli";
    for (const std::string& arg : c.args) {
        text += " [" + arg + "]";
    }
    return text;
}

void ExpectRuns(const std::vector<CommandCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(Describe(c));
        const ProcessResult result = RunProgram(c.args, c.input);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(result.status, c.status);
    }
}

std::string Refused(const std::string& message) {
    return "tessera-cli: " + message + "\n";
}

const std::string IllegalCharacter = "Illegal Input Character - Must be a digit.";
const std::string OutOfRange = "Illegal Input Value - Out of Valid Range.";

TEST(CliTest, LocatorShowsWhatTheCoordinateScreensShow) {
    ExpectRuns({
        // GPS and MAP forms of one position; the 6 characters need every minute (and second).
        {{"locator", "112", "44.5833", "W", "33", "58", "N"}, "", "DM33px\n", "", 0},
        {{"locator", "112", "44", "35", "W", "33", "58", "0", "N"}, "", "DM33px\n", "", 0},
        {{"locator", "112", "44", "35", "W", "33", "58", "", "N"}, "", "DM33\n", "", 0},
        {{"locator", "112", "44.5833", "W", "33", "", "N"}, "", "DM33\n", "", 0},
        {{"locator", "112", "", "W", "33", "", "N"}, "", "DM43\n", "", 0},
        // The latitude first, letters in either case, all fields in one argument.
        {{"locator", "33", "58", "n", "112", "44.5833", "w"}, "", "DM33px\n", "", 0},
        {{"locator", "151,12.5,E,33,52,S"}, "", "QF56od\n", "", 0},
        {{"locator", "0", "0", "30", "W", "0", "0", "30", "S"}, "", "II99xx\n", "", 0},
        // The hemisphere counts at 0 degrees too; the grid's edges take the field S.
        {{"locator", "0", "30", "W", "0", "", "N"}, "", "IJ90\n", "", 0},
        {{"locator", "180", "", "E", "90", "", "N"}, "", "SS00\n", "", 0},
        // Decimal degrees, signed or with letters, always show 6 characters.
        {{"locator", "-112.743", "33.967"}, "", "DM33px\n", "", 0},
        {{"locator", "--", "-0.5166666666666667", "-0.5166666666666667"}, "", "II99rl\n", "", 0},
        {{"locator", "112.743", "W", "+33.967", "N"},
         "",
         "\n",
         Refused("latitude \"+33.967\": " + IllegalCharacter),
         1},
        {{"locator", "112.743", "W", " 33.967", "N"}, "", "DM33px\n", "", 0},
        {{"locator", "--json", "20", "0.5", "W", "10", "0.5", "S"},
         "",
         "{\"locator\":\"HH99xx\",\"longitude\":-20.008333333333333,"
         "\"latitude\":-10.008333333333333}\n",
         "",
         0},
    });
}

TEST(CliTest, LocatorRefusesWithTheScreensMessages) {
    ExpectRuns({
        {{"locator", "112", "44.5x", "W", "33", "58", "N"},
         "",
         "\n",
         Refused("longitude minutes \"44.5x\": " + IllegalCharacter),
         1},
        {{"locator", "112 ", "44", "W", "33", "58", "N"},
         "",
         "\n",
         Refused("longitude degrees \"112 \": " + IllegalCharacter),
         1},
        // Only the first box at fault is named.
        {{"locator", "181", "61", "W", "91", "", "N"},
         "",
         "\n",
         Refused("longitude degrees \"181\": " + OutOfRange),
         1},
        {{"locator", "112", "44", "35", "W", "91", "", "", "N"},
         "",
         "\n",
         Refused("latitude degrees \"91\": " + OutOfRange),
         1},
        // Past the grid's edge, the box that pushed the coordinate over.
        {{"locator", "180", "30", "E", "0", "", "N"},
         "",
         "\n",
         Refused("longitude minutes \"30\": " + OutOfRange),
         1},
        {{"locator", "112", "44", "W", "", "", "N"},
         "",
         "\n",
         Refused("missing latitude degrees"),
         1},
        {{"locator", "", "", "W", "", "", "N"},
         "",
         "\n",
         Refused("missing longitude degrees and latitude degrees"),
         1},
        {{"locator", "-200", "0"}, "", "\n", Refused("longitude \"-200\": " + OutOfRange), 1},
        {{"locator", "112", "44", "X", "33", "58", "N"},
         "",
         "\n",
         Refused("hemisphere \"X\" is not W, E, N or S"),
         1},
        {{"locator", "112", "44", "W", "33", "58", "E"},
         "",
         "\n",
         Refused("latitude hemisphere \"E\" is not N or S"),
         1},
        {{"locator", "1", "2", "3"},
         "",
         "\n",
         Refused("expected 2, 4, 6 or 8 fields for a position, found 3 fields"),
         1},
        // Bytes that could steer a terminal are shown, not sent; a long text is cut short.
        {{"locator", "\x1b[2J\xC3\xA9", "1"},
         "",
         "\n",
         Refused("longitude \"\\x1b[2J\\xc3\\xa9\": " + IllegalCharacter),
         1},
        {{"locator", std::string(100, '7'), "1"},
         "",
         "\n",
         Refused("longitude \"" + std::string(40, '7') + "\"...: " + OutOfRange),
         1},
    });
}

TEST(CliTest, PositionShowsTheStationLocationScreensSixTexts) {
    ExpectRuns({
        {{"position", "fn31pr"},
         "",
         "FN31PR\t 72" + Deg + " 42.5'\t 41" + Deg + " 43.75'\t 72" + Deg + "  42'  29\"\t 41" +
             Deg + "  43'  44\"\tW\tN\n",
         "",
         0},
        // A 4-character locator stands for the south-west corner of its square.
        {{"position", "fn31"},
         "",
         "FN31\t 74" + Deg + " 0.0'\t 41" + Deg + " 0.0'\t 74" + Deg + "  0'  0\"\t 41" + Deg +
             "  0'  0\"\tW\tN\n",
         "",
         0},
        {{"position", "II99xx"},
         "",
         "II99XX\t 0" + Deg + " 2.5'\t 0" + Deg + " 1.25'\t 0" + Deg + "  2'  30\"\t 0" + Deg +
             "  1'  15\"\tW\tS\n",
         "",
         0},
        {{"position", "--json", "JJ00"},
         "",
         "{\"locator\":\"JJ00\",\"longitude_gps\":\" 0" + Deg + " 0.0'\",\"latitude_gps\":\" 0" +
             Deg + " 0.0'\",\"longitude_map\":\" 0" + Deg + "  0'  0\\\"\",\"latitude_map\":\" 0" +
             Deg +
             "  0'  0\\\"\",\"longitude_direction\":\"E\",\"latitude_direction\":\"N\","
             "\"longitude\":0,\"latitude\":0}\n",
         "",
         0},
        {{"position", "FN3"},
         "",
         "\n",
         Refused("locator \"FN3\" is too short: a grid locator has 4 or 6 characters"),
         1},
        {{"position", "FN31p"},
         "",
         "\n",
         Refused("locator \"FN31p\": Illegal Grid Locator Input - Out of Valid Range"),
         1},
        {{"position", "FN 31"},
         "",
         "\n",
         Refused("locator \"FN 31\": Illegal Grid Locator Input - Out of Valid Range"),
         1},
        {{"position", "TN31"},
         "",
         "\n",
         Refused("locator \"TN31\": Illegal Grid Locator Input - Out of Valid Range"),
         1},
        {{"position", "FN31", "pr"}, "", "\n", Refused("expected one locator, found 2 fields"), 1},
    });
}

const std::string FirstWorkedBearing = " 36\t 8455\t 5253\t 216\t 31486\t 19564\tno\n";

TEST(CliTest, BearingShowsTheBearingScreensResultsAndTheLongPath) {
    ExpectRuns({
        {{"bearing", "112.0", "W", "33.5", "N", "0.1", "W", "51.5", "N"},
         "",
         FirstWorkedBearing,
         "",
         0},
        {{"bearing", "33.5,N,112.0,W", "51.5,N,0.1,W"}, "", FirstWorkedBearing, "", 0},
        {{"bearing", "139", "E", "35", "N", "112", "W", "33.5", "N"},
         "",
         " 52\t 9385\t 5831\t 232\t 30556\t 18986\tno\n",
         "",
         0},
        {{"bearing", "100", "W", "40", "N", "100", "W", "40", "N"},
         "",
         " 0\t 0\t 0\t 0\t 39941\t 24818\tyes\n",
         "",
         0},
        // Locators stand for their positions; the local station may be given once.
        {{"bearing", "FN31pr", "IO91wm"},
         "",
         " 52\t 5402\t 3356\t 232\t 34539\t 21461\tno\n",
         "",
         0},
        {{"bearing", "FN31pr", "0.125", "W", "51.520833333333336", "N"},
         "",
         " 52\t 5402\t 3356\t 232\t 34539\t 21461\tno\n",
         "",
         0},
        {{"bearing", "--from", "FN31pr", "IO91wm"},
         "",
         " 52\t 5402\t 3356\t 232\t 34539\t 21461\tno\n",
         "",
         0},
        {{"bearing", "--json", "--from=112.0,W,33.5,N", "0.1,W,51.5,N"},
         "",
         "{\"bearing\":36,\"kilometers\":8455,\"miles\":5253,\"long_path_bearing\":216,"
         "\"long_path_kilometers\":31486,\"long_path_miles\":19564,\"same_station\":false}\n",
         "",
         0},
    });
}

TEST(CliTest, BearingRefusesAsTheBearingScreenDoes) {
    ExpectRuns({
        // An empty box is looked for before any box is checked.
        {{"bearing", "112", "W", "x", "N", "0.1", "W", "", "N"},
         "",
         "\n",
         Refused("missing distant latitude"),
         1},
        {{"bearing", "112", "W", "91", "N", "0.1", "W", "51.5", "N"},
         "",
         "\n",
         Refused("local latitude \"91\": " + OutOfRange),
         1},
        // Leading blanks pass, trailing ones do not.
        {{"bearing", "  112", "W", "33.5", "N", "0.1 ", "W", "51.5", "N"},
         "",
         "\n",
         Refused("distant longitude \"0.1 \": " + IllegalCharacter),
         1},
        {{"bearing", "FN31pr", "0.1", "W", "", "N"},
         "",
         "\n",
         Refused("missing distant latitude"),
         1},
        {{"bearing", "FN3", "IO91wm"},
         "",
         "\n",
         Refused("local locator \"FN3\" is too short: a grid locator has 4 or 6 characters"),
         1},
        {{"bearing", "FN31pr", "IO91"}, "", " 53\t 5297\t 3291\t 233\t 34644\t 21526\tno\n", "", 0},
        {{"bearing", "SS99xx", "IO91wm"},
         "",
         "\n",
         Refused("local locator \"SS99xx\" lies beyond 180 degrees of longitude or 90 of latitude"),
         1},
        {{"bearing", "112", "N", "33.5", "N", "IO91wm"},
         "",
         "\n",
         Refused("local longitude hemisphere \"N\" is not W or E"),
         1},
        {{"bearing", "FN31pr"},
         "",
         "\n",
         Refused("expected two stations (each a locator, or LONG W|E LAT N|S), found 1 field"),
         1},
        // A refused local station refuses the whole run at once.
        {{"bearing", "--from", "FN3", "-"},
         "IO91wm\n",
         "",
         Refused("--from: local locator \"FN3\" is too short: a grid locator has 4 or 6 "
                 "characters"),
         1},
    });
}

TEST(CliTest, BatchWritesOneLinePerInputLineAndGoesOnPastRefusals) {
    // Line ends of every kind, an empty line, and a last line without an end marker.
    const std::string input =
        "151,12.5,E,33,52,S\r\n20\t0.5\tW\t10\t0.5\tS\r\n\n112,44.5x,W,33,58,N\r0,31,W,0,31,S";
    ExpectRuns({
        {{"locator"},
         input,
         "locator\nQF56od\nHH99xx\n\n\nII99rl\n",
         Refused("line 3: expected 2, 4, 6 or 8 fields for a position, found 1 field") +
             Refused("line 4: longitude minutes \"44.5x\": " + IllegalCharacter),
         1},
        {{"locator", "--json", "-"},
         "151,12.5,E,33,52,S\nx\n",
         "{\"line\":1,\"locator\":\"QF56od\",\"longitude\":151.20833333333334,"
         "\"latitude\":-33.86666666666667}\n"
         "{\"line\":2,\"error\":\"expected 2, 4, 6 or 8 fields for a position, found 1 field\"}\n",
         Refused("line 2: expected 2, 4, 6 or 8 fields for a position, found 1 field"),
         1},
        {{"position"},
         "fn31pr\nFN31\n",
         "locator\tlongitude_gps\tlatitude_gps\tlongitude_map\tlatitude_map\tlongitude_direction\t"
         "latitude_direction\n"
         "FN31PR\t 72" +
             Deg + " 42.5'\t 41" + Deg + " 43.75'\t 72" + Deg + "  42'  29\"\t 41" + Deg +
             "  43'  44\"\tW\tN\n"
             "FN31\t 74" +
             Deg + " 0.0'\t 41" + Deg + " 0.0'\t 74" + Deg + "  0'  0\"\t 41" + Deg +
             "  0'  0\"\tW\tN\n",
         "",
         0},
        {{"bearing", "--from", "FN31pr"},
         "IO91wm\n0.1,W,51.5,N\n",
         "bearing\tkilometers\tmiles\tlong_path_bearing\tlong_path_kilometers\tlong_path_miles\t"
         "same_station\n 52\t 5402\t 3356\t 232\t 34539\t 21461\tno\n"
         " 52\t 5405\t 3358\t 232\t 34536\t 21459\tno\n",
         "",
         0},
        // No input: the header alone, and nothing refused.
        {{"locator", "-"}, "", "locator\n", "", 0},
        // A line far too long for any entry is refused without being held.
        {{"locator"},
         "0,0\n" + std::string(100000, '1') + "\n0,0\n",
         "locator\nJJ00aa\n\nJJ00aa\n",
         Refused("line 2: longer than 65536 bytes"),
         1},
    });
}

TEST(CliTest, UsageMistakesExitWithTwo) {
    const std::string hint = "Try 'tessera-cli --help' for more information.\n";
    ExpectRuns({
        {{}, "", "", Refused("no command given: locator, position or bearing") + hint, 2},
        {{"grid"},
         "",
         "",
         Refused("unknown command \"grid\": locator, position or bearing") + hint,
         2},
        {{"locator", "--bogus"}, "", "", Refused("unknown option \"--bogus\"") + hint, 2},
        {{"locator", "--json=yes"}, "", "", Refused("option \"--json\" takes no value") + hint, 2},
        {{"locator", "--stations"},
         "",
         "",
         Refused("option \"--stations\" needs a file") + hint,
         2},
        {{"locator", "-", "1"},
         "",
         "",
         Refused("\"-\" (standard input) comes alone, without other entries") + hint,
         2},
        {{"locator", "--stations", "local.txt", "1", "2"},
         "",
         "",
         Refused("give entries or --stations, not both") + hint,
         2},
        {{"position", "--stations", "local.txt"},
         "",
         "",
         Refused("--stations gives stations for locator and bearing, not locators") + hint,
         2},
        {{"bearing", "--stations", "distant.txt"},
         "",
         "",
         Refused("bearing --stations needs the local station with --from") + hint,
         2},
        {{"locator", "--from", "FN31"},
         "",
         "",
         Refused("--from gives the local station of bearing only") + hint,
         2},
        {{"--version"}, "", "tessera-cli " TESSERA_VERSION "\n", "", 0},
    });
}

TEST(CliTest, HelpShowsTheUsageWithExamples) {
    const ProcessResult result = RunProgram({"bearing", "--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.out.starts_with("Usage: tessera-cli COMMAND")) << result.out;
    EXPECT_NE(result.out.find("Examples:"), std::string::npos);
    EXPECT_EQ(result.err, "");
}

class StationFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("tessera-cli-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string Write(const std::string& name, const std::string& text) {
        const auto path = folder_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    std::filesystem::path folder_;
};

// A station file line in its columns: the name in 1-30, the longitude right-aligned in 33-40 with
// its letter in 42, the latitude in 45-52 with its letter after a free column.
std::string StationFileLine(std::string name, const std::string& longitude, char west,
                            const std::string& latitude, char north) {
    name.resize(30, ' ');
    return name + "  " + std::string(8 - longitude.size(), ' ') + longitude + " " + west + "  " +
           std::string(8 - latitude.size(), ' ') + latitude + " " + north;
}

TEST_F(StationFileTest, ComputesFromEveryLineWithTheStationsName) {
    const std::string file =
        Write("local.txt",
              StationFileLine("Club station on the hill", "112.0740", 'W', "33.4480", 'N') +
                  "\r\n" + StationFileLine("Field day site", "8.5", 'e', "47.25", 'n') + "\n\n" +
                  StationFileLine("No hemisphere", "112.0740", 'X', "33.4480", 'N') + "\n" +
                  StationFileLine("Trailing blank", "112", 'W', "33", 'N') + " \n" +
                  StationFileLine("Left aligned", "112", 'W', "33.448  ", 'N') + "\n");
    const std::string where = "tessera-cli: " + file + ": ";
    // The station is the distant one of a bearing.
    const auto refusals = [&where](const std::string& box) {
        return where + "line 3: an empty line names no station\n" + where +
               "line 4: no longitude hemisphere W or E in column 42\n" + where +
               "line 5: the line does not end in a latitude hemisphere N or S\n" + where +
               "line 6: " + box + " \"33.448  \": " + IllegalCharacter + "\n";
    };
    ExpectRuns({
        {{"locator", "--stations", file},
         "",
         "name\tlocator\nClub station on the hill\tDM33xk\nField day site\tJN47gg\n\n\n\n\n",
         refusals("latitude"),
         1},
        {{"bearing", "--json", "--from", "FN31pr", "--stations", file},
         "",
         "{\"line\":1,\"name\":\"Club station on the hill\",\"bearing\":268,"
         "\"kilometers\":3548,\"miles\":2204,\"long_path_bearing\":88,"
         "\"long_path_kilometers\":36393,\"long_path_miles\":22613,\"same_station\":false}\n"
         "{\"line\":2,\"name\":\"Field day site\",\"bearing\":54,\"kilometers\":6159,"
         "\"miles\":3827,\"long_path_bearing\":234,\"long_path_kilometers\":33782,"
         "\"long_path_miles\":20991,\"same_station\":false}\n"
         "{\"line\":3,\"name\":\"\",\"error\":\"an empty line names no station\"}\n"
         "{\"line\":4,\"name\":\"No hemisphere\",\"error\":\"no longitude hemisphere W or E "
         "in column 42\"}\n"
         "{\"line\":5,\"name\":\"Trailing blank\",\"error\":\"the line does not end in a "
         "latitude hemisphere N or S\"}\n"
         "{\"line\":6,\"name\":\"Left aligned\",\"error\":\"distant latitude \\\"33.448  "
         "\\\": Illegal Input Character - Must be a digit.\"}\n",
         refusals("distant latitude"),
         1},
    });
}

TEST_F(StationFileTest, AMissingFileIsReportedAsTheBearingScreenReportsIt) {
    const std::string file = (folder_ / "distant.txt").string();
    ExpectRuns({
        {{"locator", "--stations", file},
         "",
         "",
         "tessera-cli: Could not find the data file \"" + file + "\".\n",
         2},
    });
}

} // namespace
} // namespace tessera::cli
