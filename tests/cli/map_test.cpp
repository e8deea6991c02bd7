#include "cli_process.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace tessera::cli {
namespace {

class MapCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("tessera-cli-map-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(Path(name), std::ios::binary) << text;
        return Path(name);
    }

    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The command's exit status, with its output and messages sent to /dev/null.
    static int Shell(const std::string& command) {
        const int status = std::system((command + " >/dev/null 2>&1").c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Nothing but the map, or the file that stood there, in the folder: no temporary file left.
    void ExpectOnly(const std::vector<std::string>& names) const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            found.push_back(entry.path().filename().string());
        }
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, names);
    }

    std::filesystem::path folder_;
};

const std::vector<std::string> Phoenix = {
    "map", "--from", "112.0740,W,33.4480,N", "--to", "IO91wm", "--to", "QF56od"};

std::vector<std::string> With(std::vector<std::string> args,
                              std::initializer_list<std::string> more) {
    args.insert(args.end(), more);
    return args;
}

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
    EXPECT_NE(Read(Path("world.svg")).find("width=\"1200px\""), std::string::npos);

    const ProcessResult png = RunProgram(With(Phoenix, {"--size", "640x480", "-o", Path("a.PNG")}));
    EXPECT_EQ(png.status, 0) << png.err;
    const std::string bytes = Read(Path("a.PNG"));
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    // The image header: width and height.
    EXPECT_EQ(BigEndian(bytes, 16), 640u);
    EXPECT_EQ(BigEndian(bytes, 20), 480u);

    const ProcessResult pdf = RunProgram(With(Phoenix, {"--output=" + Path("world.pdf")}));
    EXPECT_EQ(pdf.status, 0) << pdf.err;
    EXPECT_TRUE(Read(Path("world.pdf")).starts_with("%PDF-"));
    EXPECT_EQ(Shell(std::string(TESSERA_PDFTOPPM) + " -png -r 20 -singlefile " + Path("world.pdf") +
                    " " + Path("page")),
              0);
    // 540 points at 20 dots an inch.
    const std::string page = Read(Path("page.png"));
    ASSERT_GT(page.size(), 24u);
    EXPECT_EQ(BigEndian(page, 16), 150u);
    ExpectOnly({"a.PNG", "page.png", "world.pdf", "world.svg"});
}

TEST_F(MapCommandTest, AnOutputThatCannotBeWrittenIsRefusedBeforeTheDrawing) {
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
    ExpectOnly({"file", "folder.png"});
}

// A map that is not drawn leaves the file that stood there as it was.
TEST_F(MapCommandTest, ARefusedStationWritesNoMap) {
    const std::string before = Write("map.png", "the map of yesterday");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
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
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "tessera-cli: " + stations +
                              ": line 2: no longitude hemisphere W or E in column 42; the station "
                              "is left out of the map\n");
    EXPECT_EQ(Shell(std::string(TESSERA_XMLLINT) + " --noout " + Path("map.svg")), 0);

    const ProcessResult missing = RunProgram(
        {"map", "--from", "DM33", "--stations", Path("none.txt"), "-o", Path("other.svg")});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("none.txt"), std::string::npos) << missing.err;
    ExpectOnly({"distant.txt", "map.svg"});
}

TEST_F(MapCommandTest, UsageMistakesExitWithTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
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
        EXPECT_EQ(result.err, "tessera-cli: " + c.message + "\nTry 'tessera-cli map --help'.\n");
    }
    const ProcessResult help = RunProgram({"map", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: tessera-cli map")) << help.out;
}

} // namespace
} // namespace tessera::cli
