/*
 * Runs the program's map command and judges the maps by opening them: xmllint parses the SVG,
 * pdftoppm renders the PDF, and the PNG header is read directly. Most tests also compare the
 * messages and the exit status, where 1 stands for refused stations or logs with nothing to draw
 * and 2 for wrong options or files that cannot be read or written. Files go to the fixture's
 * folder, and ExpectOnly then checks that nothing else was left in it. The first tests draw paths
 * from a station; the later ones draw from a log, as a map of grids or of paths.
 */
#include "cli_process.hpp"

#include <algorithm>
#include <cstdint>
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

class MapCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test programs running at the same time apart. Tests within one
        // process use the same folder one after another, so TearDown must empty it:
        // create_directories accepts an existing folder, and a leftover file would fail the next
        // ExpectOnly.
        folder_ = std::filesystem::temp_directory_path() /
                  ("tessera-cli-map-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Joins the name to the folder and creates nothing, so it also serves for files that are meant
    // to be missing.
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(Path(name), std::ios::binary) << text;
        return Path(name);
    }

    static std::string Read(const std::string& path) {
        // A missing file reads as an empty string, so a test that expects some content fails at
        // its own check.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The command's exit status, with its output and messages sent to /dev/null.
    static int Shell(const std::string& command) {
        const int status = std::system((command + " >/dev/null 2>&1").c_str());
        // A command ended by a signal has no exit status; -1 stands for that and cannot pass for
        // success.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Nothing but the map, or the file that stood there, in the folder: no temporary file left.
    void ExpectOnly(const std::vector<std::string>& names) const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            found.push_back(entry.path().filename().string());
        }
        // The expected names must be in byte order, with capitals before small letters. Folders
        // are listed along with files.
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, names);
    }

    std::filesystem::path folder_;
};

// A centre with two distant stations, without an output: each test adds its own through With. The
// centre is in the comma form of longitude, W or E, latitude, N or S.
const std::vector<std::string> Phoenix = {
    "map", "--from", "112.0740,W,33.4480,N", "--to", "IO91wm", "--to", "QF56od"};

// The list is taken by value, so the shared one stays as it is for the next run.
std::vector<std::string> With(std::vector<std::string> args,
                              std::initializer_list<std::string> more) {
    args.insert(args.end(), more);
    return args;
}

// PNG stores its numbers with the highest byte first. 640 is the bytes 0, 0, 2, 128, read as 2 *
// 256 + 128. Without the cast, 128 could be a negative char, and its sign bits would overwrite the
// bytes before it. The string must reach at least four bytes past the position.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// One drawing in three formats: each as its readers take it.
TEST_F(MapCommandTest, WritesSvgPngAndPdfThatTheirReadersOpen) {
    const ProcessResult svg = RunProgram(With(Phoenix, {"-o", Path("world.svg")}));
    EXPECT_EQ(svg.status, 0) << svg.err;
    EXPECT_EQ(svg.out, "");
    EXPECT_EQ(svg.err, "");
    EXPECT_EQ(Shell(std::string(TESSERA_XMLLINT) + " --noout " + Path("world.svg")), 0);
    // 1200 is the width of this kind of map when --size is not given.
    EXPECT_NE(Read(Path("world.svg")).find("width=\"1200px\""), std::string::npos);

    // The ending in capitals must choose the format as well as the small one does.
    const ProcessResult png = RunProgram(With(Phoenix, {"--size", "640x480", "-o", Path("a.PNG")}));
    EXPECT_EQ(png.status, 0) << png.err;
    const std::string bytes = Read(Path("a.PNG"));
    // Width and height take bytes 16 to 23, so a shorter file must end the test here, before they
    // are read.
    ASSERT_GT(bytes.size(), 24u);
    // Byte 0 of the signature is not a letter, so the comparison starts at byte 1.
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    // The image header: width and height.
    EXPECT_EQ(BigEndian(bytes, 16), 640u);
    EXPECT_EQ(BigEndian(bytes, 20), 480u);

    // The long form of the option, with its value after an equals sign, must work like -o.
    const ProcessResult pdf = RunProgram(With(Phoenix, {"--output=" + Path("world.pdf")}));
    EXPECT_EQ(pdf.status, 0) << pdf.err;
    EXPECT_TRUE(Read(Path("world.pdf")).starts_with("%PDF-"));
    // With -singlefile the tool adds no page number, so the picture is page.png.
    EXPECT_EQ(Shell(std::string(TESSERA_PDFTOPPM) + " -png -r 20 -singlefile " + Path("world.pdf") +
                    " " + Path("page")),
              0);
    // 540 points at 20 dots an inch.
    const std::string page = Read(Path("page.png"));
    ASSERT_GT(page.size(), 24u);
    // A point is 1/72 inch: 540 / 72 * 20 = 150.
    EXPECT_EQ(BigEndian(page, 16), 150u);
    ExpectOnly({"a.PNG", "page.png", "world.pdf", "world.svg"});
}

TEST_F(MapCommandTest, AnOutputThatCannotBeWrittenIsRefusedBeforeTheDrawing) {
    // An ordinary file used as a folder in a path gives "Not a directory", while a folder that
    // does not exist gives "No such file or directory". The name folder.png has an ending the
    // command accepts, so that what is refused is the folder and not the name.
    Write("file", "");
    std::filesystem::create_directory(Path("folder.png"));
    const std::string notAFolder = Path("file") + "/map.png";
    const std::string missing = Path("missing") + "/map.png";
    struct Case {
        std::string output;
        std::string message;
    };
    for (const Case& c : std::vector<Case>{
             {notAFolder, "cannot write " + notAFolder + ": Not a directory"},
             {missing, "cannot write " + missing + ": No such file or directory"},
             {Path("folder.png"), "cannot write " + Path("folder.png") + ": Is a directory"},
         }) {
        const ProcessResult result = RunProgram(With(Phoenix, {"-o", c.output}));
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err, "tessera-cli: " + c.message + "\n");
    }
    // Neither the missing folder nor any part of a map may have been created.
    ExpectOnly({"file", "folder.png"});
}

// A map drawn over an older one takes its place with that file's permissions; a new one gets
// what the user's mask leaves of rw-rw-rw-, not the owner-only mode of its temporary file.
TEST_F(MapCommandTest, AMapTakesTheModeOfTheFileItReplaces) {
    namespace fs = std::filesystem;
    const std::string old = Write("old.svg", "the map of yesterday");
    fs::permissions(old, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // umask returns the old mask only while setting a new one, so it is set to 0 and put back at
    // once. The program run below inherits the restored mask.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    for (const std::string& output : {old, Path("new.svg")}) {
        const ProcessResult result = RunProgram(With(Phoenix, {"-o", output}));
        EXPECT_EQ(result.status, 0) << result.err;
    }
    // An untouched file would keep its mode as well, so the new content has to be checked too.
    EXPECT_NE(Read(old), "the map of yesterday");
    EXPECT_EQ(fs::status(old).permissions(), fs::perms(0640));
    // With the common mask 022 this is 0644.
    EXPECT_EQ(fs::status(Path("new.svg")).permissions(), fs::perms(0666 & ~mask));
    ExpectOnly({"new.svg", "old.svg"});
}

// A map that is not drawn leaves the file that stood there as it was.
TEST_F(MapCommandTest, ARefusedStationWritesNoMap) {
    // The old file holds plain text under a map's name, so any write to it would show.
    const std::string before = Write("map.png", "the map of yesterday");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The last station is given without an option but is reported under --to. "SS99" has letters
    // the field allows, yet S is number 18: the longitude starts at 18 * 20 - 180 + 9 * 2 = 198
    // and the latitude at 18 * 10 - 90 + 9 = 99, both off the globe.
    for (const Case& c : std::vector<Case>{
             {{"map", "--from", "XX99", "-o", before},
              "--from: character 1 of local locator \"XX99\": the field is a letter A-S"},
             {{"map", "--from", "FN31pr", "--to", "200,W,10,N", "-o", before},
              "--to: distant longitude \"200\": Illegal Input Value - Out of Valid Range."},
             {{"map", "--from", "FN31pr", "SS99", "-o", before},
              "--to: distant locator \"SS99\" lies beyond 180 degrees of longitude or 90 of "
              "latitude"},
         }) {
        const ProcessResult result = RunProgram(c.args);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, "tessera-cli: " + c.message + "\n");
    }
    EXPECT_EQ(Read(before), "the map of yesterday");
    ExpectOnly({"map.png"});
}

TEST_F(MapCommandTest, AStationFilesRefusedLinesAreLeftOutOfTheMap) {
    const std::string stations =
        Write("distant.txt", "Greenwich, England                0.0015 W   51.4779 N\n"
                             "No hemisphere                     0.0015 X   51.4779 N\n"
                             "Sydney, Australia               151.2093 E   33.8688 S\n");
    const ProcessResult result =
        RunProgram({"map", "--from", "DM33", "--stations", stations, "-o", Path("map.svg")});
    // Status 1 tells of the line left out, although the map was drawn from the other two and must
    // be well-formed.
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "tessera-cli: " + stations +
                              ": line 2: no longitude hemisphere W or E in column 42; the station "
                              "is left out of the map\n");
    EXPECT_EQ(Shell(std::string(TESSERA_XMLLINT) + " --noout " + Path("map.svg")), 0);

    const ProcessResult missing = RunProgram(
        {"map", "--from", "DM33", "--stations", Path("none.txt"), "-o", Path("other.svg")});
    // A station file that cannot be opened is a different case: status 2, and no other.svg in the
    // folder.
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("none.txt"), std::string::npos) << missing.err;
    ExpectOnly({"distant.txt", "map.svg"});
}

// Labels that find no free place are left out, and counted, on a map that is still drawn. The
// letters grow with the page, so a larger page gives them no more room; a map of less reach
// spreads out the stations near its centre.
TEST_F(MapCommandTest, PathsWithoutRoomForTheirLabelsAreCounted) {
    // Seven squares close around the centre, too near each other on a map of the whole world for
    // every label to fit.
    const std::vector<std::string> crowded = {"map",  "--from", "FN31pr", "FN32", "FN33",
                                              "FN34", "FN35",   "FN41",   "FN42", "FN43"};
    // The number before this text is left open, as it depends on how the labels are placed. The
    // comparison of the two messages below still requires it to be the same for both page sizes.
    const std::string message =
        " of 7 paths are drawn without their label, which found no free place beside its mark; "
        "--range KM, a map of less reach, spreads out the stations near the centre\n";
    std::vector<std::string> messages;
    for (const std::string size : {"200x200", "4000x4000"}) {
        const ProcessResult result =
            RunProgram(With(crowded, {"--size", size, "-o", Path("world.svg")}));
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_TRUE(result.err.starts_with("tessera-cli: ")) << result.err;
        EXPECT_TRUE(result.err.ends_with(message)) << result.err;
        messages.push_back(result.err);
    }
    EXPECT_EQ(messages[0], messages[1]);
    const ProcessResult near =
        RunProgram(With(crowded, {"--range", "1000", "-o", Path("near.svg")}));
    EXPECT_EQ(near.status, 0) << near.err;
    // A reach of 1000 km gives every label a place, so the message must be gone altogether.
    EXPECT_EQ(near.err, "");
    ExpectOnly({"near.svg", "world.svg"});
}

TEST_F(MapCommandTest, UsageMistakesExitWithTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Each side of the page may be from 200 to 8000, so 100 is refused although 900 is not, and
    // the reach starts at 10 km. A size without its "x" is a mistake of form and gets a different
    // message from one out of range.
    for (const Case& c : std::vector<Case>{
             {{"map", "--from", "FN31"},
              "map: give the file to write with -o FILE (.svg, .png or .pdf)"},
             {{"map", "-o", "x.png"},
              "map: give the station at the centre of the map with --from STATION"},
             {{"map", "--from", "FN31", "-o", "map.jpg"},
              "map: --output \"map.jpg\": the name must end in .svg, .png or .pdf"},
             {{"map", "--from", "FN31", "--size", "1200", "-o", "x.png"},
              "map: --size \"1200\": give the page as WIDTHxHEIGHT, e.g. 1200x1200"},
             {{"map", "--from", "FN31", "--size", "100x900", "-o", "x.png"},
              "map: --size \"100x900\": each side is 200 to 8000"},
             {{"map", "--from", "FN31", "--range", "5", "-o", "x.png"},
              "map: --range \"5\": the map's reach is a number of kilometres, 10 or more"},
             {{"map", "--from", "FN31", "--bogus", "-o", "x.png"},
              "map: unknown option \"--bogus\""},
             {{"map", "--from"}, "map: option --from needs a station"},
         }) {
        const ProcessResult result = RunProgram(c.args);
        EXPECT_EQ(result.status, 2);
        // The hint points to the help of map itself, unlike the one of the log commands, which
        // names the general help.
        EXPECT_EQ(result.err, "tessera-cli: " + c.message + "\nTry 'tessera-cli map --help'.\n");
    }
    // Help that was asked for goes to standard output with status 0; the mistakes above go to the
    // error output.
    const ProcessResult help = RunProgram({"map", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: tessera-cli map")) << help.out;
}

const std::string ExampleLog = TESSERA_EXAMPLE_LOG;

// The grid map of the example log, of one band and of all, and the log's contacts' paths on the
// azimuthal map from the log's own station; from a file and from standard input.
TEST_F(MapCommandTest, DrawsTheGridsOfALogAndThePathsOfItsContacts) {
    // Both grid maps below must say exactly this and nothing more, and still end with status 0.
    const std::string early =
        "tessera-cli: 1 contact not counted, as the award counts none from before 1983-01-01\n";
    // The band is given in capitals on purpose, as its case must not matter.
    const ProcessResult band =
        RunProgram({"map", "--log", ExampleLog, "--band", "2M", "-o", Path("2m.svg")});
    EXPECT_EQ(band.status, 0) << band.err;
    EXPECT_EQ(band.out, "");
    EXPECT_EQ(band.err, early);
    EXPECT_EQ(Shell(std::string(TESSERA_XMLLINT) + " --noout " + Path("2m.svg")), 0);
    // 1500 is the default width of the grid map; the azimuthal map has 1200.
    EXPECT_NE(Read(Path("2m.svg")).find("width=\"1500px\""), std::string::npos);

    // The log's bytes are fed in as standard input, which "-" selects.
    const ProcessResult all =
        RunProgram({"map", "--log", "-", "-o", Path("all.pdf")}, Read(ExampleLog));
    EXPECT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(all.err, early);
    EXPECT_EQ(Shell(std::string(TESSERA_PDFTOPPM) + " -png -r 20 -singlefile " + Path("all.pdf") +
                    " " + Path("page")),
              0);
    // The title is looked for in the raw bytes of the PDF, which works as long as it is written
    // there uncompressed.
    EXPECT_NE(Read(Path("all.pdf")).find("/Title (Grid squares worked on all bands)"),
              std::string::npos);
    // 756 by 504 points at 20 dots an inch.
    EXPECT_EQ(BigEndian(Read(Path("page.png")), 16), 210u);

    // The satellites, by their name in any case.
    const ProcessResult satellites =
        RunProgram({"map", "--log", ExampleLog, "--band", "sat", "-o", Path("sat.pdf")});
    EXPECT_EQ(satellites.status, 0) << satellites.err;
    EXPECT_NE(Read(Path("sat.pdf")).find("/Title (Grid squares worked on SAT)"), std::string::npos);

    // Centred on the station the log's contacts were made from, its MY_GRIDSQUARE.
    const ProcessResult paths = RunProgram(
        {"map", "--azimuthal", "--log", ExampleLog, "--band", "6m", "-o", Path("6m.pdf")});
    EXPECT_EQ(paths.status, 0) << paths.err;
    EXPECT_EQ(paths.err, "");
    EXPECT_NE(Read(Path("6m.pdf")).find("/Title (Azimuthal equidistant map centred on FN31pr)"),
              std::string::npos);
    ExpectOnly({"2m.svg", "6m.pdf", "all.pdf", "page.png", "sat.pdf"});
}

TEST_F(MapCommandTest, ALogWithoutAGridToMapIsRefused) {
    // The date is well after 1983 and the band is known, so the missing GRIDSQUARE alone keeps
    // this contact off the map.
    const std::string noGrid = Write("no-grid.adi", "<EOH>\n<CALL:5>KX1AB <QSO_DATE:8>20230611 "
                                                    "<BAND:2>2m <MODE:3>FM <EOR>\n");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The message follows the map asked for: the first two are grid maps, for all bands and for
    // one, and --from turns the third into a map of paths, which speaks of paths and not of the
    // award.
    for (const Case& c : std::vector<Case>{
             {{"map", "--log", noGrid, "-o", Path("map.png")},
              "--log: no contact that the award counts has a grid square to fill in"},
             {{"map", "--log", ExampleLog, "--band", "23cm", "-o", Path("map.png")},
              "--log: no contact on 23cm that the award counts has a grid square to fill in"},
             {{"map", "--from", "FN31pr", "--log", noGrid, "-o", Path("map.png")},
              "--log: no contact has a grid square to draw the path to"},
         }) {
        const ProcessResult result = RunProgram(c.args);
        EXPECT_EQ(result.status, 1);
        // The message is searched for within the output, so notes on other contacts of the log may
        // stand beside it.
        EXPECT_NE(result.err.find("tessera-cli: " + c.message + "\n"), std::string::npos)
            << result.err;
    }
    // An output that cannot be written is refused before the log is read.
    const ProcessResult unwritable =
        RunProgram({"map", "--log", Path("none.adi"), "-o", Path("none") + "/map.png"});
    EXPECT_EQ(unwritable.status, 2);
    EXPECT_EQ(unwritable.err, "tessera-cli: cannot write " + Path("none") +
                                  "/map.png: No such file or directory\n");
    // Here the output could be written, so now the missing log is what stops the run.
    const ProcessResult missing =
        RunProgram({"map", "--log", Path("none.adi"), "-o", Path("a.png")});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("none.adi"), std::string::npos) << missing.err;
    // None of the refused runs may leave a map or a part of one.
    ExpectOnly({"no-grid.adi"});
}

TEST_F(MapCommandTest, TheKindOfMapAndItsOptionsMustAgree) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // No test writes an x.adi, so these mistakes have to be found from the options alone, before a
    // log is opened. --region and --grid ask for the grid map, --from for paths from a station;
    // options that belong to the other kind are refused by name and not ignored. Both --grid and
    // --band need a log to draw from.
    for (const Case& c : std::vector<Case>{
             {{"map", "--log", "x.adi", "--band", "3m", "-o", "x.png"},
              "map: --band \"3m\": no such band; the bands are 2190m, 630m, 560m, 160m, 80m, "
              "60m, 40m, 30m, 20m, 17m, 15m, 12m, 10m, 8m, 6m, 5m, 4m, 2m, 1.25m, 70cm, 33cm, "
              "23cm, 13cm, 9cm, 6cm, 3cm, 1.25cm, 6mm, 4mm, 2.5mm, 2mm, 1mm, submm, SAT"},
             {{"map", "--log", "x.adi", "--region", "FN3", "-o", "x.png"},
              "map: --region \"FN3\": give a field (FN), a square (FN31) or auto"},
             {{"map", "--log", "x.adi", "--region", "FN", "--to", "JO62", "-o", "x.png"},
              "map: --region makes the grid map, which takes no stations to draw paths to"},
             {{"map", "--grid", "--from", "FN31", "--range", "500", "-o", "x.png"},
              "map: --grid makes the grid map, which takes no --range"},
             {{"map", "--grid", "--azimuthal", "-o", "x.png"},
              "map: --grid or --azimuthal, not both"},
             {{"map", "--grid", "--from", "FN31", "-o", "x.png"},
              "map: the grid map is drawn from a log: give it with --log FILE"},
             {{"map", "--from", "FN31", "--band", "2m", "-o", "x.png"},
              "map: --band chooses among the contacts of a log: give it with --log FILE"},
         }) {
        const ProcessResult result = RunProgram(c.args);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err, "tessera-cli: " + c.message + "\nTry 'tessera-cli map --help'.\n");
    }
}

} // namespace
} // namespace tessera::cli
