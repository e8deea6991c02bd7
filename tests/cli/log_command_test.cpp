/*
 * Runs the program's grids and log commands, and bearing for comparison, through RunProgram and
 * compares standard output, messages and exit status with exact text. The statuses follow one
 * scheme: 0 when the work was done, even with notes on contacts not counted; 1 when the input held
 * something bad; 2 for a misuse or a file that cannot be opened or written. The tests that write
 * logs use the LogFolder fixture, whose folder listing also shows whether a run left a stray file
 * behind. Expected figures come from the example log, so a change to that log changes several
 * tests at once.
 */
#include "cli_process.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tessera::cli {
namespace {

namespace fs = std::filesystem;

const std::string ExampleLog = TESSERA_EXAMPLE_LOG;

std::string Sample(const std::string& name) {
    return std::string(TESSERA_SAMPLES) + "/" + name;
}

// Binary mode keeps line ends such as \r\n as they are, which the byte-for-byte comparisons need.
// A file that cannot be opened reads as an empty string, without a failure here.
std::string Bytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A folder of the test's own, removed afterwards.
class LogFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "tessera-log-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the string's own writable buffer, and
        // name holds the real path afterwards. A fatal failure here keeps the test body from
        // running without a folder.
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        folder_ = name;
    }
    // Symbolic links are removed as links and not followed, so a link in the folder does not
    // endanger its target.
    void TearDown() override { fs::remove_all(folder_); }

    fs::path Write(const std::string& name, const std::string& bytes) {
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before a program is run on it.
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
        return folder_ / name;
    }
    // The files in the folder, which must be only those the test made.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory is listed in no fixed order, so the names are sorted; expected lists must be
        // in the same order.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
};

// Each message ends in a newline, so that several can be joined with + to give the whole of the
// error output.
std::string Message(const std::string& file, const std::string& text) {
    return "tessera-cli: " + file + ": " + text + "\n";
}

// What a usage error ends with.
const std::string Try = "\nTry 'tessera-cli --help'.\n";

constexpr const char* Early = "1 contact from before 1983-01-01, when the award began: not counted";

TEST(LogCommandTest, GridsOfTheExampleLog) {
    const ProcessResult text = RunProgram({"grids", ExampleLog});
    // The contacts add up to 5 + 8 + 4 + 3 = 20, one less than the log's 21 records: the one from
    // before the award began is the difference. That note does not raise the status.
    EXPECT_EQ(text.out, "band\tcontacts\tworked\tconfirmed\tneed\tfarthest_call\tfarthest_"
                        "grid\tfarthest_kilometers\n"
                        "6m\t5\t5\t3\t100\tKX0EAD\tDM79\t2715\n"
                        "2m\t8\t8\t7\t100\tWX3KAJ\tFM29\t314\n"
                        "70cm\t4\t4\t2\t50\tKX1LAK\tFN41\t143\n"
                        "SAT\t3\t3\t2\t100\tKX9QAP\tEN52\t1342\n");
    EXPECT_EQ(text.err, Message(ExampleLog, Early));
    EXPECT_EQ(text.status, 0);

    const ProcessResult json = RunProgram({"grids", "--json", ExampleLog});
    // JSON output has one object per line; the comparison takes the first, with its newline.
    // Without any newline, npos + 1 is 0 and the empty string fails the comparison.
    EXPECT_EQ(json.out.substr(0, json.out.find('\n') + 1),
              "{\"band\":\"6m\",\"contacts\":5,\"worked\":5,\"confirmed\":3,\"need\":100,"
              "\"worked_grids\":[\"DM79\",\"EL96\",\"EM12\",\"EM73\",\"FN03\"],"
              "\"confirmed_grids\":[\"DM79\",\"EL96\",\"EM73\"],"
              "\"farthest\":{\"call\":\"KX0EAD\",\"grid\":\"DM79\",\"kilometers\":2715}}\n");

    // From home, the contact made 366 km away is listed apart; --list shows the grids.
    const ProcessResult home =
        RunProgram({"grids", "--home", "FN31pr", "--list", "--no-header", ExampleLog});
    // The 2m row is cut out from its own start to the start of the 70cm row. Compared with the run
    // without --home, contacts and worked fall from 8 to 7 and confirmed from 7 to 6, as the
    // contact made 366 km away drops out.
    EXPECT_EQ(
        home.out.substr(home.out.find("2m\t"), home.out.find("70cm") - home.out.find("2m\t")),
        "2m\t7\t7\t6\t100\tFM29 FN20 FN21 FN31 FN32 FN41 FN42\tFM29 FN21 FN31 FN32 FN41 FN42\t"
        "WX3KAJ\tFM29\t314\n");
    // The order matters: the message about a single record comes first, then the totals over the
    // whole log.
    EXPECT_EQ(
        home.err,
        Message(ExampleLog,
                "record 21, byte 3982: NX2VAU on 2m, made from FN44ax, 366 km from home: "
                "not counted") +
            Message(ExampleLog, Early) +
            Message(ExampleLog, "1 contact made from farther than 200 km from home: not counted"));
    EXPECT_EQ(home.status, 0);
}

TEST(LogCommandTest, TheReadmeShowsTheGridCountOfTheExampleLog) {
    const std::string readme = Bytes(TESSERA_README);
    const std::string installed = "/usr/share/doc/tessera/contacts.adi";
    const std::string command = "$ tessera-cli grids " + installed + "\n";
    // The text compared runs from the line after the command to the closing code fence. A README
    // that no longer holds the command word for word fails at the assertion, before the position
    // is used.
    const std::size_t start = readme.find(command);
    ASSERT_NE(start, std::string::npos);
    const std::size_t from = start + command.size();
    const std::string shown = readme.substr(from, readme.find("```", from) - from);
    const ProcessResult run = RunProgram({"grids", ExampleLog});
    std::string err = run.err;
    // The README names the installed path and the run the path in the source tree. Swapping the
    // first occurrence is enough, since the message for this log is a single line. The README
    // shows standard output first and the message after it.
    err.replace(err.find(ExampleLog), ExampleLog.size(), installed);
    EXPECT_EQ(shown, run.out + err);
}

TEST(LogCommandTest, NoHeaderLeavesOutTheHeaderLineOfEveryCommand) {
    const std::string batch = RunProgram({"bearing", "--from", "FN31pr", "-"}, "IO91wm\n").out;
    // The same run without its first line must be what --no-header prints, so the test need not
    // repeat any bearing figures.
    EXPECT_EQ(RunProgram({"bearing", "--no-header", "--from", "FN31pr", "-"}, "IO91wm\n").out,
              batch.substr(batch.find('\n') + 1));
    const ProcessResult log = RunProgram({"log", "--no-header", ExampleLog});
    EXPECT_TRUE(log.out.starts_with("1\tKX1BAA\t")) << log.out;
}

TEST(LogCommandTest, OneRowPerContactWithItsBearing) {
    // Three cases of the local station: record 1 has no MY_GRIDSQUARE and takes the one of --from,
    // record 2 has no grid for the other station, and record 3 brings its own MY_GRIDSQUARE, which
    // wins over --from.
    const std::string log = "<CALL:4>W1AW<GRIDSQUARE:4>FN31<EOR>\n<CALL:4>K1AB<EOR>\n"
                            "<CALL:4>N1CD<GRIDSQUARE:6>IO91wm<MY_GRIDSQUARE:6>FN31pr<QSO_DATE:8>"
                            "20240101<TIME_ON:6>181200<BAND:2>2M<EOR>\n";
    const ProcessResult text = RunProgram({"log", "--from", "FN42", "-"}, log);
    // The long path is the same great circle the other way round. Its bearing differs by 180
    // degrees: 237 + 180 - 360 = 57, and 52 + 180 = 232. Both distances of a row add up to the
    // same circumference: 199 + 39742 = 39941 = 5402 + 34539. Record 2 keeps its row, with the
    // cells that need both grids left empty.
    EXPECT_EQ(
        text.out,
        "record\tcall\tdate\ttime\tband\tgrid\tmy_grid\tbearing\tkilometers\tmiles\t"
        "long_path_bearing\tlong_path_kilometers\tlong_path_miles\n"
        "1\tW1AW\t\t\t\tFN31\tFN42\t237\t199\t123\t57\t39742\t24694\n"
        "2\tK1AB\t\t\t\t\tFN42\t\t\t\t\t\t\n"
        "3\tN1CD\t2024-01-01\t18:12:00\t2m\tIO91wm\tFN31pr\t52\t5402\t3356\t232\t34539\t21461\n");
    EXPECT_EQ(text.err,
              Message("standard input", "1 of 3 contacts without a grid at both ends: no bearing"));
    EXPECT_EQ(text.status, 0);
    const ProcessResult json = RunProgram({"log", "--json", "-"}, log);
    // Without --from the first record has a grid at one end only, so its bearing and distances are
    // null instead of missing.
    EXPECT_EQ(json.out.substr(0, json.out.find('\n') + 1),
              "{\"record\":1,\"call\":\"W1AW\",\"date\":null,\"time\":null,\"band\":null,"
              "\"grid\":\"FN31\",\"my_grid\":null,\"bearing\":null,\"kilometers\":null,"
              "\"miles\":null,\"long_path_bearing\":null,\"long_path_kilometers\":null,"
              "\"long_path_miles\":null}\n");
}

TEST(LogCommandTest, BadInputIsReportedWithItsPlaceAndMakesTheStatusOne) {
    const ProcessResult bad =
        RunProgram({"grids", "--no-header", Sample("bad-gridsquare-2021-08-23.adi")});
    // A bad field is dropped and not its whole record, but the status still tells a script that
    // something was wrong.
    EXPECT_EQ(bad.err, Message(Sample("bad-gridsquare-2021-08-23.adi"),
                               "record 25, byte 8027: GRIDSQUARE: character 4 of \"IN2dp\": the "
                               "square is a digit 0-9; the field is ignored"));
    EXPECT_EQ(bad.status, 1);
    const ProcessResult none = RunProgram({"grids", Sample("DP9X.adi")});
    // The header is printed even when no row follows.
    EXPECT_EQ(none.out, "band\tcontacts\tworked\tconfirmed\tneed\tfarthest_call\tfarthest_"
                        "grid\tfarthest_kilometers\n");
    EXPECT_EQ(
        none.err,
        Message(
            Sample("DP9X.adi"),
            "record 1, byte 492: the file ends before the record's <EOR>: the record is skipped") +
            Message(Sample("DP9X.adi"), "the log holds no record"));
    EXPECT_EQ(none.status, 1);
    // Bytes that could act on a terminal reach it escaped.
    const ProcessResult escaped = RunProgram({"log", "-"}, "<CALL:4>W1AW<BAND:3>\x1b[2<EOR>");
    // The byte is an offset counted from 0: "<CALL:4>W1AW" fills bytes 0 to 11, so the BAND field
    // starts at 12. The escape byte appears in the message as the four characters \x1b.
    EXPECT_EQ(escaped.err.substr(0, escaped.err.find('\n')),
              "tessera-cli: standard input: record 1, byte 12: BAND \"\\x1b[2\" is no ADIF band: "
              "the band is unknown");
}

TEST(LogCommandTest, MisusesAndFilesThatCannotBeRead) {
    // Status 2 goes with options that do not fit the command and with a log that cannot be opened.
    // A station that cannot be understood gives 1, and its message names the input being read
    // before the option.
    const struct {
        std::vector<std::string> args;
        std::string err;
        int status;
    } cases[] = {
        {{"log", "a.adi", "b.adi"}, "give one log file, or \"-\" for standard input" + Try, 2},
        {{"grids", "--from", "FN31"},
         "--from gives the local station of bearing and log, not grids" + Try,
         2},
        {{"log", "--home", "FN31"}, "--home draws the award's circle of grids, not log" + Try, 2},
        {{"log", "--list"}, "--list adds the grids to grids, not log" + Try, 2},
        {{"grids", "--write-adif", "out.adi"},
         "--write-adif writes the log of log, not grids" + Try,
         2},
        {{"log", "--write-adif", "-", "log.adi"},
         "--write-adif needs a file: standard output takes the rows" + Try,
         2},
        {{"locator", "--list", "FN31"},
         "--home, --list and --write-adif belong to log and grids" + Try,
         2},
        {{"grids", "--stations", "local.txt"},
         "--stations gives stations for locator and bearing, not a log" + Try,
         2},
        {{"log", "/nonexistent/log.adi"},
         "cannot open \"/nonexistent/log.adi\": No such file or directory\n",
         2},
        // Stations read as bearing --from reads them.
        {{"log", "--from", "FN3", "-"},
         "standard input: --from: local locator \"FN3\" has 3 characters: a grid locator has 2, "
         "4, 6, 8 or 10 characters\n",
         1},
        {{"grids", "--home", "72.5 W 41.75 N", "-"},
         "standard input: --home: expected one station (a locator, or LONG W|E LAT N|S), found 1 "
         "field\n",
         1},
        {{"grids", "--home", "FN", "-"},
         "standard input: --home: a field of 2 characters is too coarse for a station\n",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        const ProcessResult result = RunProgram(c.args);
        // Nothing may reach standard output before the mistake is found, not even the header line.
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "tessera-cli: " + c.err);
        EXPECT_EQ(result.status, c.status);
    }
}

// The written log less every DISTANCE field put in right before a record's end (<DISTANCE:4>812
// before <EOR>, or <DISTANCE>812</DISTANCE> before </RECORD>), and the kilometres of each.
struct Inserted {
    // The text with the fields taken out; equal to the log that was read if nothing else was
    // changed.
    std::string rest;
    // In the order of the records, as digits without their unit.
    std::vector<std::string> kilometers;
};

// Lead is "<DISTANCE:" for ADIF or "<DISTANCE>" for ADX, and end is what must follow the digits
// directly. In "<DISTANCE:3>198<EOR>" the value starts at 12 and stops at 15, where <EOR> begins:
// "198" is recorded and bytes 0 to 14 are erased.
Inserted TakeOutDistances(std::string bytes, const std::string& lead, const std::string& end) {
    Inserted inserted;
    for (std::size_t at = bytes.find(lead); at != std::string::npos; at = bytes.find(lead, at)) {
        const std::size_t digits = bytes.find_first_of("0123456789", at + lead.size() - 1);
        const std::size_t close = bytes.find(end, at);
        // In ADIF the length stands between the lead and the value, so the value begins after the
        // next '>'. In ADX it follows the lead directly.
        const std::size_t value = lead == "<DISTANCE:" ? bytes.find('>', at) + 1 : at + lead.size();
        const std::size_t stop = value + bytes.substr(value).find_first_not_of("0123456789");
        // A distance followed by something else, such as another field, is not one put in right
        // before the end. It stays in the text, and the search goes on behind its lead.
        if (digits == std::string::npos || close != stop) {
            at += lead.size();
            continue;
        }
        inserted.kilometers.push_back(bytes.substr(value, stop - value));
        // In ADX the closing tag goes too: "</DISTANCE>" has 11 characters. The position at stays
        // where it is, because the erase has moved the following text up to it.
        bytes.erase(at, (lead == "<DISTANCE:" ? stop : stop + 11) - at);
    }
    inserted.rest = bytes;
    return inserted;
}

// The kilometres column of each row of log's text output.
std::vector<std::string> KilometersOfRows(const std::string& out) {
    // Eight tabs lead to the ninth column: record, call, date, time, band, grid, my_grid and
    // bearing come before it. The text must be free of the header, whose column name would be
    // taken for a value, and its last row must end in a newline, which the step to the next row
    // relies on. Rows without a distance are left out.
    std::vector<std::string> kilometers;
    for (std::size_t line = 0; line < out.size(); line = out.find('\n', line) + 1) {
        std::size_t column = line;
        for (int i = 0; i < 8; ++i) {
            column = out.find('\t', column) + 1;
        }
        const std::string value = out.substr(column, out.find('\t', column) - column);
        if (!value.empty()) {
            kilometers.push_back(value);
        }
    }
    return kilometers;
}

TEST_F(LogFolder, WriteAdifFillsInTheMissingDistancesAndKeepsEveryOtherByte) {
    const fs::path out = folder_ / "written.adi";
    const ProcessResult run =
        RunProgram({"log", "--no-header", "--write-adif", out.string(), ExampleLog});
    EXPECT_EQ(run.status, 0);
    const std::string written = Bytes(out);
    // Every record of the example has a grid at both ends and no distance: each gets the
    // kilometres of its row, right before its end.
    const Inserted inserted = TakeOutDistances(written, "<DISTANCE:", "<EOR>");
    // With the new fields taken out, the log must be the original byte for byte.
    EXPECT_EQ(inserted.rest, Bytes(ExampleLog));
    EXPECT_EQ(inserted.kilometers, KilometersOfRows(run.out));
    // Two empty lists would also be equal, so the count makes sure that distances were written at
    // all.
    EXPECT_EQ(inserted.kilometers.size(), 21U);
    // No temporary file may remain beside the result.
    EXPECT_EQ(Files(), std::vector<std::string>{"written.adi"});
    // Written again, nothing more is to be filled in.
    const fs::path again = folder_ / "again.adi";
    // Every record now has a distance, so a second run must copy the log unchanged and not add a
    // second field.
    EXPECT_EQ(RunProgram({"log", "--write-adif", again.string(), out.string()}).status, 0);
    EXPECT_EQ(Bytes(again), written);
}

TEST_F(LogFolder, WriteAdifFillsInAnEmptyDistanceAndLeavesAGivenOne) {
    // The first record has an empty distance to fill in. The second has the same grids but keeps
    // its own 99, although they give 198. The third has no grids and so gets no field. The text
    // before <EOH>, the \r\n line ends and the text after the last record must survive as well.
    const std::string log = "head<EOH>\r\n<CALL:4>W1AW<GRIDSQUARE:4>FN42<MY_GRIDSQUARE:4>FN31"
                            "<DISTANCE:0><EOR>\r\n<CALL:4>K1AB<GRIDSQUARE:4>FN42<MY_GRIDSQUARE:4>"
                            "FN31<DISTANCE:2>99<EOR>\r\n<CALL:4>N1CD<EOR>\r\ntail";
    const fs::path out = folder_ / "out.adi";
    EXPECT_EQ(RunProgram({"log", "--write-adif", out.string(), "-"}, log).status, 0);
    std::string expected = log;
    // "<DISTANCE:0>" is 12 characters long. The length in the field must change with the value:
    // 198 has three digits.
    expected.replace(expected.find("<DISTANCE:0>"), 12, "<DISTANCE:3>198");
    EXPECT_EQ(Bytes(out), expected);

    // The ADX record has no DISTANCE element, so a whole one, with both tags, has to be added.
    const std::string adx = "<?xml version=\"1.0\"?>\n<ADX><RECORDS>\n<RECORD><CALL>W1AW</CALL>"
                            "<GRIDSQUARE>FN42</GRIDSQUARE><MY_GRIDSQUARE>FN31</MY_GRIDSQUARE>"
                            "</RECORD>\n</RECORDS></ADX>\n";
    const fs::path xml = Write("log.adx", adx);
    const fs::path written = folder_ / "written.adx";
    EXPECT_EQ(RunProgram({"log", "--write-adif", written.string(), xml.string()}).status, 0);
    const Inserted inserted = TakeOutDistances(Bytes(written), "<DISTANCE>", "</DISTANCE>");
    EXPECT_EQ(inserted.rest, adx);
    EXPECT_EQ(inserted.kilometers, std::vector<std::string>{"198"});
}

TEST_F(LogFolder, WriteAdifNeverWritesOverTheLogItReads) {
    const std::string log = Bytes(ExampleLog);
    const fs::path input = Write("log.adi", log);
    fs::create_symlink(input, folder_ / "link.adi");
    fs::create_hard_link(input, folder_ / "hard.adi");
    fs::create_directory(folder_ / "folder");
    ASSERT_EQ(::mkfifo((folder_ / "pipe").c_str(), 0600), 0);
    // The first four outputs are one and the same file under different names: its path, a symbolic
    // link, a hard link and a path with "." in it. Comparing the paths as text would miss the last
    // three. A pipe has to be refused without being opened for writing, since that would wait for
    // a reader.
    const struct {
        std::string out;
        std::string why;
    } refused[] = {
        {input.string(), "is the log being read; write it to another file"},
        {(folder_ / "link.adi").string(), "is the log being read; write it to another file"},
        {(folder_ / "hard.adi").string(), "is the log being read; write it to another file"},
        {(folder_ / "." / "log.adi").string(), "is the log being read; write it to another file"},
        {(folder_ / "folder").string(), "is a folder"},
        {(folder_ / "pipe").string(), "is not a regular file"},
        {(folder_ / "missing" / "out.adi").string(), "No such file or directory"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.out);
        const ProcessResult run = RunProgram({"log", "--write-adif", c.out, input.string()});
        // The refusal comes before any row is printed.
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, Message(input.string(), "--write-adif \"" + c.out + "\": " + c.why));
        EXPECT_EQ(run.status, 2);
    }
    // The log, the links and the pipe must stand as before, and no new file may have appeared.
    EXPECT_EQ(Bytes(input), log);
    EXPECT_EQ(Files(),
              (std::vector<std::string>{"folder", "hard.adi", "link.adi", "log.adi", "pipe"}));
    EXPECT_TRUE(fs::is_fifo(folder_ / "pipe"));
}

TEST_F(LogFolder, WriteAdifKeepsTheModeOfTheFileItReplaces) {
    const fs::path out = Write("out.adi", "old");
    // This is mode 0640, which differs from the 0644 a new file gets under the common mask 022.
    fs::permissions(out, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(RunProgram({"log", "--write-adif", out.string(), ExampleLog}).status, 0);
    EXPECT_EQ(fs::status(out).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A run that never touched the file would keep its mode too, so the content must have changed.
    EXPECT_NE(Bytes(out), "old");
}

} // namespace
} // namespace tessera::cli
