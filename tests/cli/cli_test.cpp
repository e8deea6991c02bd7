/*
 * Runs the built program on tables of command lines and compares standard output, standard error
 * and exit status with the expected ones, byte for byte. Small builders turn arguments and a
 * result or a message into a full case by adding the header line, the message prefix and the
 * status. Cases that need standard input or a station file spell out their parts instead.
 * ExpectRuns then starts one process per case. Expected values are literal text, so a change in
 * spacing, column order or the last digit of a number fails a test just as a wrong position does.
 */
#include "cli_process.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tessera::cli {
namespace {

// A command line, its standard input, and everything the program gives back for them.
struct CommandCase {
    // Without the program's name. The command usually comes first, and HeaderOf counts on that.
    std::vector<std::string> args;
    // Empty means that standard input is closed at once, so the program sees the end of its input.
    std::string input;
    std::string out;
    std::string err;
    // The cases expect 0 when everything was computed, 1 when an entry was refused, and 2 when the
    // command line is misused or a station file is missing.
    int status;
};

// The brackets make empty arguments and stray blanks visible in a failure report: {"locator", "112
// "} gives "tessera-cli [locator] [112 ]".
std::string Describe(const CommandCase& c) {
    std::string text = "tessera-cli";
    for (const std::string& arg : c.args) {
        text += " [" + arg + "]";
    }
    return text;
}

// Cases share nothing, as each starts its own process. The checks are EXPECT and not ASSERT, so
// one wrong case still lets the rest of the table run, and the trace tells which command line a
// failure belongs to.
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

// A result line: its columns separated by tabs.
std::string Row(std::initializer_list<std::string> columns) {
    std::string line;
    for (const std::string& column : columns) {
        // An empty line marks the first column, which therefore must not be empty itself, or the
        // tab after it would be lost.
        line += (line.empty() ? "" : "\t") + column;
    }
    return line + "\n";
}

// The header lines of the commands' text output.
const std::string LocatorHeader = "locator\n";
// Built with Row, like the result lines, so it ends in a line break and can be put straight in
// front of them.
const std::string PositionHeader =
    Row({"locator", "longitude_gps", "latitude_gps", "longitude_map", "latitude_map",
         "longitude_direction", "latitude_direction"});
const std::string BearingHeader = Row({"bearing", "kilometers", "miles", "long_path_bearing",
                                       "long_path_kilometers", "long_path_miles", "same_station"});

// What comes before the result lines of a command line: its command's header line, unless the
// output is JSON or --no-header drops it.
std::string HeaderOf(const std::vector<std::string>& args) {
    // The options are looked for at any position, because the program takes --no-header before the
    // command as well as after it. Only the exact spellings count.
    for (const std::string& arg : args) {
        if (arg == "--json" || arg == "--no-header") {
            return "";
        }
    }
    // Reads the first argument, so the list must not be empty and must start with the command.
    // Anything but locator and position gets the bearing header. Runs with --stations have a name
    // column more and write their header out themselves.
    return args.front() == "locator"    ? LocatorHeader
           : args.front() == "position" ? PositionHeader
                                        : BearingHeader;
}

// An entry on the command line that is computed: the header, its result line, and no message.
CommandCase Shows(std::vector<std::string> args, const std::string& result) {
    // The header has to be worked out before args is moved into the case. The result brings its
    // own line end, as Row and the literals do.
    std::string out = HeaderOf(args) + result;
    return {std::move(args), "", std::move(out), "", 0};
}

// An entry on the command line that is refused: the header, an empty result line and the
// message.
CommandCase Refuses(std::vector<std::string> args, const std::string& message) {
    // The lone line break is the empty result line, which keeps the output at one line per entry
    // even when nothing could be computed. With --json the output has another shape, so such cases
    // are written out in full.
    std::string out = HeaderOf(args) + "\n";
    return {std::move(args), "", std::move(out), Refused(message), 1};
}

// A command line that shows a text of the program's own, such as its version.
CommandCase Prints(std::vector<std::string> args, std::string out) {
    return {std::move(args), "", std::move(out), "", 0};
}

// A command line the program does not take.
CommandCase Misused(std::vector<std::string> args, const std::string& message) {
    // Standard output stays empty here, without even a header, and the pointer to the help follows
    // the message. That and the status 2 tell a wrong command line from a refused entry.
    return {std::move(args), "", "", Refused(message) + "Try 'tessera-cli --help'.\n", 2};
}

// The station location screen's GPS and MAP texts of a coordinate, as the columns show them:
// without the blank before the degrees.
const std::string Deg = "\xC2\xB0";
// One blank between the parts. The JSON output keeps a blank before the degrees, as in " 72", so
// the JSON cases build their texts by hand.
std::string Gps(const std::string& degrees, const std::string& minutes) {
    return degrees + Deg + " " + minutes + "'";
}
std::string Map(const std::string& degrees, const std::string& minutes,
                const std::string& seconds) {
    // Two blanks stand before the minutes and before the seconds, whatever their number of digits.
    // The closing quote is bare, while JSON needs it escaped, which is another reason why the JSON
    // cases do not use this.
    return degrees + Deg + "  " + minutes + "'  " + seconds + "\"";
}

// These texts follow the name and the quoted content of the box at fault, as in: longitude minutes
// "44.5x": Illegal Input Character.
const std::string IllegalCharacter = "Illegal Input Character - Must be a digit.";
const std::string OutOfRange = "Illegal Input Value - Out of Valid Range.";
const std::string BadLocator = "Illegal Grid Locator Input - Out of Valid Range";

// The number of fields selects the form: 8 for degrees, minutes and seconds with letters, 6 for
// degrees and minutes with letters, 4 for decimal degrees with letters, and 2 for signed decimal
// degrees. An empty minutes or seconds box shortens the locator to 4 characters.
TEST(CliTest, LocatorShowsWhatTheCoordinateScreensShow) {
    // Traced for 112 44' 35" W, 33 58' N: counted from 180 W and 90 S this is 67.2569 and 123.9667
    // degrees. Fields of 20 by 10 degrees give D and M, squares of 2 by 1 give 3 and 3. The 1.2569
    // and 0.9667 degrees left, in subsquares of 5 by 2.5 minutes, give 15 and 23, so p and x.
    ExpectRuns({
        // GPS and MAP forms of one position; the 6 characters need every minute (and second).
        Shows({"locator", "112", "44.5833", "W", "33", "58", "N"}, "DM33px\n"),
        Shows({"locator", "112", "44", "35", "W", "33", "58", "0", "N"}, "DM33px\n"),
        Shows({"locator", "112", "44", "35", "W", "33", "58", "", "N"}, "DM33\n"),
        Shows({"locator", "112", "44.5833", "W", "33", "", "N"}, "DM33\n"),
        Shows({"locator", "112", "", "W", "33", "", "N"}, "DM43\n"),
        // The latitude first, letters in either case, all fields in one argument.
        Shows({"locator", "33", "58", "n", "112", "44.5833", "w"}, "DM33px\n"),
        Shows({"locator", "151,12.5,E,33,52,S"}, "QF56od\n"),
        Shows({"locator", "0", "0", "30", "W", "0", "0", "30", "S"}, "II99xx\n"),
        // The hemisphere counts at 0 degrees too; the grid's edges take the field S.
        Shows({"locator", "0", "30", "W", "0", "", "N"}, "IJ90\n"),
        Shows({"locator", "180", "", "E", "90", "", "N"}, "SS00\n"),
        // Decimal degrees, signed or with letters, always show 6 characters; a leading blank
        // passes as in the bearing screen's boxes, a sign beside a letter does not.
        Shows({"locator", "-112.743", "33.967"}, "DM33px\n"),
        Shows({"locator", "--", "-0.5166666666666667", "-0.5166666666666667"}, "II99rl\n"),
        Shows({"locator", "112.743", "W", " 33.967", "N"}, "DM33px\n"),
        Refuses({"locator", "112.743", "W", "+33.967", "N"},
                "latitude \"+33.967\": " + IllegalCharacter),
        Shows({"locator", "--json", "20", "0.5", "W", "10", "0.5", "S"},
              "{\"locator\":\"HH99xx\",\"longitude\":-20.008333333333333,"
              "\"latitude\":-10.008333333333333}\n"),
    });
}

// The worked positions of the library's extended locators, at every length the command line
// asks for; without a length each form keeps its own.
TEST(CliTest, LocatorGivesEveryLengthItIsAskedFor) {
    // The ten characters of the first case go on from DM33px. The longitude has 25 seconds left,
    // which is 0 steps of 30 and then 20 steps of 1.25, so 0 and u. The latitude has 30 seconds
    // left, which is exactly 2 steps of 15 with nothing over, so 2 and a. Both values sit on the
    // edge of a step, where a small rounding error would change the character.
    ExpectRuns({
        Shows({"locator", "--precision", "10", "112", "44", "35", "W", "33", "58", "0", "N"},
              "DM33px02ua\n"),
        Shows({"locator", "--precision=8", "112,44,35,W,33,58,0,N"}, "DM33px02\n"),
        Shows({"locator", "--precision", "6", "112", "", "W", "33", "", "N"}, "DM43aa\n"),
        Shows({"locator", "--precision", "4", "112", "44.5833", "W", "33", "58", "N"}, "DM33\n"),
        Shows({"locator", "--precision", "2", "-112.743", "33.967"}, "DM\n"),
        Shows({"locator", "--precision", "10", "151", "12.5", "E", "33", "52", "S"},
              "QF56od52aa\n"),
        Shows({"locator", "--precision", "10", "180", "E", "90", "N"}, "SS00aa00aa\n"),
        Shows({"locator", "--json", "--precision", "10", "71", "3.2", "W", "42", "21.6", "N"},
              "{\"locator\":\"FN42li36oj\",\"longitude\":-71.05333333412806,"
              "\"latitude\":42.36000000635783}\n"),
        {{"locator", "--precision", "8"},
         "151,12.5,E,33,52,S\n0,0\n",
         LocatorHeader + "QF56od52\nJJ00aa00\n",
         "",
         0},
    });
}

// Each refusal names the box, quotes its content and gives the reason. Degrees are required, while
// empty minutes and seconds pass, and two missing degrees boxes share one message.
TEST(CliTest, LocatorRefusesWithTheScreensMessages) {
    // The quoted content is altered in two ways: bytes outside plain text appear as \x and two hex
    // digits, and a text of 100 characters is cut to its first 40, with the three dots placed
    // after the closing quote.
    ExpectRuns({
        Refuses({"locator", "112", "44.5x", "W", "33", "58", "N"},
                "longitude minutes \"44.5x\": " + IllegalCharacter),
        Refuses({"locator", "112 ", "44", "W", "33", "58", "N"},
                "longitude degrees \"112 \": " + IllegalCharacter),
        // Only the first box at fault is named.
        Refuses({"locator", "181", "61", "W", "91", "", "N"},
                "longitude degrees \"181\": " + OutOfRange),
        Refuses({"locator", "112", "44", "35", "W", "91", "", "", "N"},
                "latitude degrees \"91\": " + OutOfRange),
        // Past the grid's edge, the box that pushed the coordinate over.
        Refuses({"locator", "180", "30", "E", "0", "", "N"},
                "longitude minutes \"30\": " + OutOfRange),
        Refuses({"locator", "112", "44", "W", "", "", "N"}, "missing latitude degrees"),
        Refuses({"locator", "", "", "W", "", "", "N"},
                "missing longitude degrees and latitude degrees"),
        Refuses({"locator", "-200", "0"}, "longitude \"-200\": " + OutOfRange),
        Refuses({"locator", "112", "44", "X", "33", "58", "N"},
                "hemisphere \"X\" is not W, E, N or S"),
        Refuses({"locator", "112", "44", "W", "33", "58", "E"},
                "latitude hemisphere \"E\" is not N or S"),
        Refuses({"locator", "1", "2", "3"},
                "expected 2, 4, 6 or 8 fields for a position, found 3 fields"),
        // Bytes that could steer a terminal are shown, not sent; a long text is cut short.
        Refuses({"locator", "\x1b[2J\xC3\xA9", "1"},
                "longitude \"\\x1b[2J\\xc3\\xa9\": " + IllegalCharacter),
        Refuses({"locator", std::string(100, '7'), "1"},
                "longitude \"" + std::string(40, '7') + "\"...: " + OutOfRange),
    });
}

// The locator is repeated in capitals, however it was typed. JSON adds the signed decimal
// coordinates to the six texts, negative for west and south.
TEST(CliTest, PositionShowsTheStationLocationScreensSixTexts) {
    // Traced for FN31pr: F and N stand for 100 and 130 degrees from the grid's corner, 3 and 1 add
    // 6 and 1 degrees, p and r add 75 and 42.5 minutes. Half a subsquare more gives 107 17.5' and
    // 131 43.75', and taking off 180 and 90 degrees leaves 72 42.5' W, 41 43.75' N. The MAP
    // seconds expected for it are 29 and 44, not 30 and 45.
    ExpectRuns({
        Shows({"position", "fn31pr"},
              Row({"FN31PR", Gps("72", "42.5"), Gps("41", "43.75"), Map("72", "42", "29"),
                   Map("41", "43", "44"), "W", "N"})),
        // A 4-character locator stands for the south-west corner of its square, and so does a
        // field; from the subsquare on a locator stands for the centre.
        Shows({"position", "fn31"}, Row({"FN31", Gps("74", "0.0"), Gps("41", "0.0"),
                                         Map("74", "0", "0"), Map("41", "0", "0"), "W", "N"})),
        Shows({"position", "fn"}, Row({"FN", Gps("80", "0.0"), Gps("40", "0.0"),
                                       Map("80", "0", "0"), Map("40", "0", "0"), "W", "N"})),
        Shows({"position", "II99xx"}, Row({"II99XX", Gps("0", "2.5"), Gps("0", "1.25"),
                                           Map("0", "2", "30"), Map("0", "1", "15"), "W", "S"})),
        // FN31pr45: 72 42' 45" W, 41 43' 52.5" N (seconds cut off).
        Shows({"position", "FN31pr45"},
              Row({"FN31PR45", Gps("72", "42.75"), Gps("41", "43.875"), Map("72", "42", "45"),
                   Map("41", "43", "52"), "W", "N"})),
        // FN31pr45ab: 72 42' 59.375" W, 41 43' 45.9375" N, minutes to five decimals.
        Shows({"position", "FN31pr45ab"},
              Row({"FN31PR45AB", Gps("72", "42.98958"), Gps("41", "43.76563"),
                   Map("72", "42", "59"), Map("41", "43", "45"), "W", "N"})),
        Shows({"position", "--json", "JJ00"},
              "{\"locator\":\"JJ00\",\"longitude_gps\":\" 0" + Deg +
                  " 0.0'\",\"latitude_gps\":\" 0" + Deg + " 0.0'\",\"longitude_map\":\" 0" + Deg +
                  "  0'  0\\\"\",\"latitude_map\":\" 0" + Deg +
                  "  0'  0\\\"\",\"longitude_direction\":\"E\",\"latitude_direction\":\"N\","
                  "\"longitude\":0,\"latitude\":0}\n"),
        // --centre: the centre of every square, the 4-character one's too.
        Shows({"position", "--centre", "fn31"},
              Row({"FN31", Gps("73", "0.0"), Gps("41", "30.0"), Map("73", "0", "0"),
                   Map("41", "30", "0"), "W", "N"})),
        Shows({"position", "--centre", "--json", "FN31pr45"},
              "{\"locator\":\"FN31PR45\",\"longitude_gps\":\" 72" + Deg +
                  " 42.75'\",\"latitude_gps\":\" 41" + Deg + " 43.875'\",\"longitude_map\":\" 72" +
                  Deg + "  42'  45\\\"\",\"latitude_map\":\" 41" + Deg +
                  "  43'  52\\\"\",\"longitude_direction\":\"W\",\"latitude_direction\":\"N\","
                  "\"longitude\":-72.7125,\"latitude\":41.73125}\n"),
    });
}

// Characters are counted from 1 over the whole locator, and the message names the pair the
// character belongs to: character 8 is in the fourth pair, the extended square.
TEST(CliTest, PositionRefusalsNameTheCharacterAndItsPair) {
    const std::string lengths = ": a grid locator has 2, 4, 6, 8 or 10 characters";
    // A character at fault is reported ahead of a wrong length. "FN 31" has 5 characters, yet the
    // message expected is about the blank in third place; "FN31p" has the same length and good
    // characters, so there the length is named.
    ExpectRuns({
        Refuses({"position", "FN3"}, "locator \"FN3\" has 3 characters" + lengths),
        Refuses({"position", "FN31p"}, "locator \"FN31p\" has 5 characters" + lengths),
        Refuses({"position", "FN31pr45ab1"}, "locator \"FN31pr45ab1\" has 11 characters" + lengths),
        Refuses({"position", ""}, "locator \"\" has 0 characters" + lengths),
        Refuses({"position", "TN31"}, "character 1 of locator \"TN31\": the field is a letter A-S"),
        Refuses({"position", "FN 31"},
                "character 3 of locator \"FN 31\": the square is a digit 0-9"),
        Refuses({"position", "FN31yr"},
                "character 5 of locator \"FN31yr\": the subsquare is a letter A-X"),
        Refuses({"position", "FN31pr4x"},
                "character 8 of locator \"FN31pr4x\": the extended square is a digit 0-9"),
        Refuses({"position", "fn31pr45a9"},
                "character 10 of locator \"fn31pr45a9\": the extended subsquare is a letter A-X"),
        Refuses({"position", "FN31\xC3\xA9r"},
                "character 5 of locator \"FN31\\xc3\\xa9r\": the subsquare is a letter A-X"),
        Refuses({"position", "FN31", "pr"}, "expected one locator, found 2 fields"),
    });
}

// The columns are those of BearingHeader. The long path leaves in the opposite direction, 36 + 180
// = 216, and makes up the rest of the circle: 8455 + 31486 = 39941 kilometers. The other rows have
// the same sum in kilometers, whereas their miles add up to 24817 or 24818.
const std::string FirstWorkedBearing =
    Row({"36", "8455", "5253", "216", "31486", "19564", "different"});
const std::string ToLondon = Row({"52", "5402", "3356", "232", "34539", "21461", "different"});
// The 4-character IO91 is taken at its centre, so this differs from ToLondon by 56 kilometers at
// the same bearing.
const std::string ToIo91 = Row({"52", "5346", "3321", "232", "34595", "21496", "different"});
const std::string FieldToField = Row({"53", "4277", "2657", "233", "35664", "22160", "different"});

// A station is a locator or four fields, and the two kinds can be mixed in one command line. Cases
// that share an expected row show that different ways of writing a pair of stations give one
// result.
TEST(CliTest, BearingShowsTheBearingScreensResultsAndTheLongPath) {
    // For two equal stations the bearings are both 0, the long path's too, and the long path is
    // the full 39941 kilometers.
    ExpectRuns({
        Shows({"bearing", "112.0", "W", "33.5", "N", "0.1", "W", "51.5", "N"}, FirstWorkedBearing),
        Shows({"bearing", "33.5,N,112.0,W", "51.5,N,0.1,W"}, FirstWorkedBearing),
        Shows({"bearing", "139", "E", "35", "N", "112", "W", "33.5", "N"},
              Row({"52", "9385", "5831", "232", "30556", "18986", "different"})),
        Shows({"bearing", "100", "W", "40", "N", "100", "W", "40", "N"},
              Row({"0", "0", "0", "0", "39941", "24818", "same"})),
        // Locators stand for their positions; the local station may be given once.
        Shows({"bearing", "FN31pr", "IO91wm"}, ToLondon),
        Shows({"bearing", "FN31pr", "0.125", "W", "51.520833333333336", "N"}, ToLondon),
        Shows({"bearing", "--from", "FN31pr", "IO91wm"}, ToLondon),
        // A locator of any length stands for the centre of its square: IO91 for 1 W, 51.5 N,
        // FN and IO for 70 W, 45 N and 10 W, 55 N.
        Shows({"bearing", "FN31pr", "IO91"}, ToIo91),
        Shows({"bearing", "FN31pr", "1", "W", "51.5", "N"}, ToIo91),
        Shows({"bearing", "FN", "IO"}, FieldToField),
        Shows({"bearing", "70", "W", "45", "N", "10", "W", "55", "N"}, FieldToField),
        Shows({"bearing", "FN31pr45ab", "IO91wm"},
              Row({"52", "5403", "3357", "232", "34538", "21460", "different"})),
        Shows({"bearing", "--json", "--from=112.0,W,33.5,N", "0.1,W,51.5,N"},
              "{\"bearing\":36,\"kilometers\":8455,\"miles\":5253,\"long_path_bearing\":216,"
              "\"long_path_kilometers\":31486,\"long_path_miles\":19564,"
              "\"same_station\":false}\n"),
    });
}

// The messages say whether the local or the distant station is at fault, since both have boxes of
// the same names.
TEST(CliTest, BearingRefusesAsTheBearingScreenDoes) {
    // In the first case the local latitude "x" is wrong as well, but the empty distant latitude
    // wins. SS99xx has valid characters and still fails: field S begins at 180 E and 90 N, so the
    // centre of that square lies outside the globe. A bad --from leaves standard output empty,
    // without the header.
    ExpectRuns({
        // An empty box is looked for before any box is checked.
        Refuses({"bearing", "112", "W", "x", "N", "0.1", "W", "", "N"}, "missing distant latitude"),
        Refuses({"bearing", "112", "W", "91", "N", "0.1", "W", "51.5", "N"},
                "local latitude \"91\": " + OutOfRange),
        // Leading blanks pass, trailing ones do not.
        Refuses({"bearing", "  112", "W", "33.5", "N", "0.1 ", "W", "51.5", "N"},
                "distant longitude \"0.1 \": " + IllegalCharacter),
        Refuses({"bearing", "FN31pr", "0.1", "W", "", "N"}, "missing distant latitude"),
        Refuses({"bearing", "FN3", "IO91wm"},
                "local locator \"FN3\" has 3 characters: a grid locator has 2, 4, 6, 8 or 10 "
                "characters"),
        Refuses({"bearing", "FN31pr", "IO91wm4x"},
                "character 8 of distant locator \"IO91wm4x\": the extended square is a digit 0-9"),
        Refuses({"bearing", "SS99xx", "IO91wm"},
                "local locator \"SS99xx\" lies beyond 180 degrees of longitude or 90 of latitude"),
        Refuses({"bearing", "112", "N", "33.5", "N", "IO91wm"},
                "local longitude hemisphere \"N\" is not W or E"),
        Refuses({"bearing", "FN31pr"},
                "expected two stations (each a locator, or LONG W|E LAT N|S), found 1 field"),
        // A refused local station refuses the whole run at once.
        {{"bearing", "--from", "FN3", "-"},
         "IO91wm\n",
         "",
         Refused("--from: local locator \"FN3\" has 3 characters: a grid locator has 2, 4, 6, 8 "
                 "or 10 characters"),
         1},
    });
}

// A refused line leaves an empty result line and a message with its number, and the lines after it
// are still computed. Result n therefore always belongs to input line n, which RunBatch relies on.
TEST(CliTest, BatchWritesOneLinePerInputLineAndGoesOnPastRefusals) {
    // Line ends of every kind, an empty line, and a last line without an end marker.
    const std::string input =
        "151,12.5,E,33,52,S\r\n20\t0.5\tW\t10\t0.5\tS\r\n\n112,44.5x,W,33,58,N\r0,31,W,0,31,S";
    // The first input holds five lines: a single \r ends the fourth, and the empty third one
    // counts and is refused. Commas and tabs both separate fields. In JSON each batch result
    // carries its line number, and a refusal appears as an error member as well as on standard
    // error. One refused line is enough for status 1.
    ExpectRuns({
        {{"locator"},
         input,
         LocatorHeader + "QF56od\nHH99xx\n\n\nII99rl\n",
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
         PositionHeader +
             Row({"FN31PR", Gps("72", "42.5"), Gps("41", "43.75"), Map("72", "42", "29"),
                  Map("41", "43", "44"), "W", "N"}) +
             Row({"FN31", Gps("74", "0.0"), Gps("41", "0.0"), Map("74", "0", "0"),
                  Map("41", "0", "0"), "W", "N"}),
         "",
         0},
        {{"bearing", "--from", "FN31pr"},
         "IO91wm\n0.1,W,51.5,N\n",
         BearingHeader + ToLondon +
             Row({"52", "5405", "3358", "232", "34536", "21459", "different"}),
         "",
         0},
        // No input: the header alone, and nothing refused.
        {{"locator", "-"}, "", LocatorHeader, "", 0},
        // A line far too long for any entry is refused without being held.
        {{"locator"},
         "0,0\n" + std::string(100000, '1') + "\n0,0\n",
         LocatorHeader + "JJ00aa\n\nJJ00aa\n",
         Refused("line 2: longer than 65536 bytes"),
         1},
    });
}

// Every text output names its columns first, a single entry's as a batch's, and --no-header,
// wherever it stands, leaves the header line out; JSON names its members and has none.
TEST(CliTest, TextOutputStartsWithTheNamesOfItsColumns) {
    // The first case writes the header out in full instead of using BearingHeader, so the constant
    // the other cases are built from is itself held against the program's output. In the
    // --no-header cases a refused line still gives its empty line.
    ExpectRuns({
        {{"bearing", "112.0", "W", "33.5", "N", "0.1", "W", "51.5", "N"},
         "",
         "bearing\tkilometers\tmiles\tlong_path_bearing\tlong_path_kilometers\tlong_path_miles"
         "\tsame_station\n36\t8455\t5253\t216\t31486\t19564\tdifferent\n",
         "",
         0},
        // A refused entry keeps the shape of the output: the header, and an empty result line.
        {{"position", "FN3"},
         "",
         PositionHeader + "\n",
         Refused("locator \"FN3\" has 3 characters: a grid locator has 2, 4, 6, 8 or 10 "
                 "characters"),
         1},
        {{"bearing", "--no-header", "FN31pr", "IO91wm"}, "", ToLondon, "", 0},
        {{"--no-header", "locator", "0,0"}, "", "JJ00aa\n", "", 0},
        {{"position", "--no-header", "-"},
         "fn31\nzz\n",
         Row({"FN31", Gps("74", "0.0"), Gps("41", "0.0"), Map("74", "0", "0"), Map("41", "0", "0"),
              "W", "N"}) +
             "\n",
         Refused("line 2: character 1 of locator \"zz\": the field is a letter A-S"),
         1},
        {{"locator", "--json", "--no-header", "0,0"},
         "",
         "{\"locator\":\"JJ00aa\",\"longitude\":0,\"latitude\":0}\n",
         "",
         0},
        Misused({"locator", "--no-header=yes", "0,0"}, "option \"--no-header\" takes no value"),
    });
}

// Covers options that are unknown, lack their value, have one they do not take, or belong to
// another command. The last two cases are no mistakes: they ask for the version, which the build
// supplies as a string literal, and exit with 0.
TEST(CliTest, UsageMistakesExitWithTwo) {
    // The files named here are not created by this test. The expected messages concern the
    // options, so these checks have to come before any file is looked for. For map the command
    // must stand in front of --no-header, although locator accepts it behind. Numbers are tried
    // just below their ranges: port 0 and a timeout of 0 seconds.
    ExpectRuns({
        Misused({}, "no command given: locator, position, bearing, log, grids, watch or map"),
        Misused({"grid"},
                "unknown command \"grid\": locator, position, bearing, log, grids, watch or map"),
        Misused({"--no-header", "map", "--from", "FN31"},
                "map comes first, before its options: tessera-cli map [OPTION...]"),
        Misused({"locator", "--bogus"}, "unknown option \"--bogus\""),
        Misused({"locator", "--json=yes"}, "option \"--json\" takes no value"),
        Misused({"locator", "--stations"}, "option \"--stations\" needs a file"),
        Misused({"locator", "-", "1"}, "\"-\" (standard input) comes alone, without other entries"),
        Misused({"locator", "--stations", "local.txt", "1", "2"},
                "give entries or --stations, not both"),
        Misused({"position", "--stations", "local.txt"},
                "--stations gives stations for locator and bearing, not locators"),
        Misused({"bearing", "--stations", "distant.txt"},
                "bearing --stations needs the local station with --from"),
        Misused({"locator", "--from", "FN31"},
                "--from gives the local station of bearing and log only"),
        Misused({"locator", "--precision", "7", "0,0"},
                "--precision \"7\": a grid locator has 2, 4, 6, 8 or 10 characters"),
        Misused({"locator", "--precision=+6", "0,0"},
                "--precision \"+6\": a grid locator has 2, 4, 6, 8 or 10 characters"),
        Misused({"locator", "--precision"},
                "option \"--precision\" needs a length: 2, 4, 6, 8 or 10"),
        Misused({"position", "--precision", "6", "FN31"},
                "--precision gives the length of the locators of locator and watch only"),
        Misused({"locator", "--centre", "0,0"},
                "--centre gives the centre of position's squares only"),
        // The log commands refuse them too, rather than pass over them.
        Misused({"log", "--precision", "4", "contacts.adi"},
                "--precision gives the length of the locators of locator and watch only"),
        Misused({"grids", "--centre", "contacts.adi"},
                "--centre gives the centre of position's squares only"),
        Misused({"position", "--centre=yes", "FN31"}, "option \"--centre\" takes no value"),
        Misused({"watch", "FN31"}, "watch takes no entries: \"FN31\""),
        Misused({"watch", "-"}, "watch takes no entries: \"-\""),
        Misused({"watch", "--once=yes"}, "option \"--once\" takes no value"),
        Misused({"watch", "--precision", "3"},
                "--precision \"3\": a grid locator has 2, 4, 6, 8 or 10 characters"),
        Misused({"watch", "--gpsd"}, "option \"--gpsd\" needs HOST or HOST:PORT"),
        Misused({"watch", "--gpsd", "localhost:0"},
                "--gpsd takes HOST or HOST:PORT, with a port from 1 to 65535: \"localhost:0\""),
        Misused({"watch", "--once", "--timeout=0"},
                "--timeout takes whole seconds from 1 to 86400: \"0\""),
        Misused({"watch", "--timeout", "5"}, "--timeout is the longest wait of watch --once"),
        Misused({"watch", "--stations", "local.txt"}, "watch reads gpsd, not --stations"),
        Misused({"locator", "--once", "1", "2"}, "--once goes with watch only"),
        Misused({"bearing", "--gpsd=gps.local", "FN31", "FN32"}, "--gpsd goes with watch only"),
        Prints({"--version"}, "tessera-cli " TESSERA_VERSION "\n"),
        Prints({"position", "-v"}, "tessera-cli " TESSERA_VERSION "\n"),
    });
}

// Looks for a few landmarks only, so the help text can be reworded without changing this test.
// Help was asked for, hence status 0, standard output and no message.
TEST(CliTest, HelpShowsTheUsageWithExamples) {
    const ProcessResult result = RunProgram({"bearing", "--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.out.starts_with("Usage: tessera-cli COMMAND")) << result.out;
    EXPECT_NE(result.out.find("Examples:"), std::string::npos);
    EXPECT_NE(result.out.find("--no-header"), std::string::npos);
    EXPECT_EQ(result.err, "");
}

// Gives each test an empty place for station files. The process number in the folder's name keeps
// test programs that run at the same time apart; within one program the tests run in turn, and
// each removes the folder when it ends.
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
        // Binary mode keeps "\r\n" and "\n" exactly as the test wrote them. The stream is a
        // temporary, so the file is flushed and closed at the end of this statement, before the
        // program is started on it.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    std::filesystem::path folder_;
};

// A station file line in its columns: the name in 1-30, the longitude right-aligned in 33-40 with
// its letter in 42, the latitude in 45-52 with its letter after a free column.
std::string StationFileLine(std::string name, const std::string& longitude, char west,
                            const std::string& latitude, char north) {
    // Pads a short name and cuts a long one to 30, so that the columns after it stay in place.
    name.resize(30, ' ');
    // The 30 columns of the name and 2 blanks put the longitude in 33-40; a blank, its letter and
    // 2 blanks lead to the latitude in 45-52, and its letter falls in 54. Neither coordinate may
    // be longer than 8 characters, because 8 - size() is unsigned and would wrap round to a huge
    // count.
    return name + "  " + std::string(8 - longitude.size(), ' ') + longitude + " " + west + "  " +
           std::string(8 - latitude.size(), ' ') + latitude + " " + north;
}

TEST_F(StationFileTest, ComputesFromEveryLineWithTheStationsName) {
    // Six lines: two good ones, the second with small letters and the first ending in \r\n, then
    // an empty line, a letter X in column 42, a blank after the final letter, and a latitude
    // padded on the right. The last one fills its 8 columns but fails because blanks may not
    // follow a number.
    const std::string file =
        Write("local.txt",
              StationFileLine("Club station on the hill", "112.0740", 'W', "33.4480", 'N') +
                  "\r\n" + StationFileLine("Field day site", "8.5", 'e', "47.25", 'n') + "\n\n" +
                  StationFileLine("No hemisphere", "112.0740", 'X', "33.4480", 'N') + "\n" +
                  StationFileLine("Trailing blank", "112", 'W', "33", 'N') + " \n" +
                  StationFileLine("Left aligned", "112", 'W', "33.448  ", 'N') + "\n");
    // Messages about a station file name the file before the line, so Refused does not fit here.
    const std::string where = "tessera-cli: " + file + ": ";
    // The station is the distant one of a bearing.
    const auto refusals = [&where](const std::string& box) {
        return where + "line 3: an empty line names no station\n" + where +
               "line 4: no longitude hemisphere W or E in column 42\n" + where +
               "line 5: the line does not end in a latitude hemisphere N or S\n" + where +
               "line 6: " + box + " \"33.448  \": " + IllegalCharacter + "\n";
    };
    // The name is an extra first column in text and a member in JSON. A refused line is empty in
    // text, but JSON still gives the name it could read, as for "No hemisphere". The two good
    // lines are computed in spite of the four refusals, and the status is 1.
    ExpectRuns({
        {{"locator", "--stations", file},
         "",
         "name\tlocator\nClub station on the hill\tDM33xk\nField day site\tJN47gg\n\n\n\n\n",
         refusals("latitude"),
         1},
        {{"bearing", "--no-header", "--from", "FN31pr", "--stations", file},
         "",
         Row({"Club station on the hill", "268", "3548", "2204", "88", "36393", "22613",
              "different"}) +
             Row({"Field day site", "54", "6159", "3827", "234", "33782", "20991", "different"}) +
             "\n\n\n\n",
         refusals("distant latitude"),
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

// A file that cannot be found ends the run with status 2 and an empty standard output, without a
// header. Unlike a misused command line, it is not followed by the hint to try --help.
TEST_F(StationFileTest, AMissingFileIsReportedAsTheBearingScreenReportsIt) {
    // The folder exists but nothing is written to it, so only the file itself is missing.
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
