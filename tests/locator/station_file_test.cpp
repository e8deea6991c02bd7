#include "locator/station_file.hpp"
#include "locator/station_file_messages.hpp"
#include "locator/station_line.hpp"
#include "locator/station_text.hpp"
#include "locator/utf8.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <variant>
#include <vector>

namespace tessera {
namespace {

namespace fs = std::filesystem;

TEST(StationFileTest, MessagesQuoteTheFileName) {
    EXPECT_EQ(LocalStationFileName, "local.txt");
    EXPECT_EQ(DistantStationFileName, "distant.txt");
    EXPECT_EQ(MissingFileMessage(LocalStationFileName),
              "Could not find the data file \"local.txt\".");
    EXPECT_EQ(MissingFileMessage(DistantStationFileName),
              "Could not find the data file \"distant.txt\".");
    EXPECT_EQ(UnreadableFileMessage(LocalStationFileName),
              "Could not read the data file \"local.txt\".");
}

using Lines = std::vector<std::string>;

Lines Texts(const StationFileLines& lines) {
    return Lines(lines.begin(), lines.end());
}

// What a load gave, its lines as texts, to be compared with what a case expects.
using Loaded = std::variant<Lines, FileMissing, FileUnreadable>;

Loaded Outcome(const StationFileResult& result) {
    if (const auto* lines = std::get_if<StationFileLines>(&result)) {
        return Texts(*lines);
    }
    if (std::holds_alternative<FileMissing>(result)) {
        return FileMissing{};
    }
    return FileUnreadable{};
}

// A line is a view into its file's block, which moving the lines, as a list of files does when it
// grows, leaves where it is.
TEST(StationFileLinesTest, LinesStayWhereTheyAreWhenMoved) {
    std::vector<StationFileLines> files;
    files.push_back(SplitStationLines("a\r\nbc\rd"));
    const std::string_view first = files[0][0];
    for (int more = 0; more < 8; ++more) {
        files.push_back(SplitStationLines("x"));
    }
    EXPECT_EQ(files[0][0].data(), first.data());
    EXPECT_EQ(Texts(files[0]), (Lines{"a", "bc", "d"}));
}

// Each test gets a fresh folder of its own, removed afterwards.
class StationFileFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "tessera-station-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        dir_ = name;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(dir_, fs::perms::owner_all, ignored);
        fs::permissions(dir_ / "local.txt", fs::perms::owner_all, ignored);
        fs::remove_all(dir_, ignored);
    }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    Loaded Load(std::string_view name = LocalStationFileName) const {
        return Outcome(LoadStationFile(dir_, name));
    }

    fs::path dir_;
};

struct LinesCase {
    std::string what;
    std::string bytes;
    std::vector<std::string> lines;
};

TEST_F(StationFileFolder, ReadsEveryLineWhateverItsEndMarker) {
    const LinesCase cases[] = {
        {"empty file", "", {}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"CRLF", "a\r\nb\r\n", {"a", "b"}},
        {"CR", "a\rb\r", {"a", "b"}},
        {"mixed", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"last line without end marker", "a\nb", {"a", "b"}},
        {"only an end marker", "\r\n", {""}},
        {"empty lines kept", "a\n\nb\r\n\r\nc\r\rd\n", {"a", "", "b", "", "c", "", "d"}},
        {"LF then CR ends two lines", "a\n\rb", {"a", "", "b"}},
        {"blanks kept", "  a  \n   \n", {"  a  ", "   "}},
        {"byte-order mark not in the first line",
         "\xEF\xBB\xBF"
         "a\r\nb",
         {"a", "b"}},
        {"NUL and binary junk are characters",
         std::string("a\0\x01\x7F\nb", 6),
         {std::string("a\0\x01\x7F", 4), "b"}},
    };
    for (const auto& c : cases) {
        Write("local.txt", c.bytes);
        EXPECT_EQ(Load(), Loaded(c.lines)) << c.what;
    }
}

// The lines of a station file as it was first read: all of it decoded at once, then cut at each
// CR, LF and CR LF, byte by byte.
std::vector<std::string> ReferenceLines(const std::string& bytes) {
    const std::string_view body =
        std::string_view(bytes).substr(bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0);
    bool valid = true;
    for (std::size_t i = 0; valid && i < body.size();) {
        const std::size_t length = Utf8SequenceLength(body.substr(i));
        valid = length != 0;
        i += length;
    }
    const std::string text = DecodeStationText(bytes);
    EXPECT_EQ(valid, text == body);
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            line += text[i];
            continue;
        }
        lines.push_back(std::exchange(line, {}));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

// A file is read a piece at a time, the first piece being this long: what lies across its end,
// or past it, must come out as if the file had been read whole.
constexpr std::size_t FirstPiece = std::size_t{1} << 18;

std::string FillTo(std::size_t size, const std::string& tail) {
    std::string bytes;
    while (bytes.size() + 56 < size) {
        bytes += "Club station on the hill        112.0740 W   33.4480 N\r\n";
    }
    bytes.resize(size, 'x');
    return bytes + tail;
}

TEST_F(StationFileFolder, LinesAcrossTheReadPiecesComeOutAsFromTheWholeFile) {
    const LinesCase cases[] = {
        {"CR LF split between the pieces", FillTo(FirstPiece - 1, "\r\nb\r\n"), {}},
        {"CR alone at the end of the first piece", FillTo(FirstPiece - 1, "\rb"), {}},
        {"CR as the last byte of a file one piece long", FillTo(FirstPiece - 1, "\r"), {}},
        {"LF as the first byte of the second piece", FillTo(FirstPiece, "\n\n"), {}},
        {"UTF-8 letter split between the pieces", FillTo(FirstPiece - 1, "\xC3\xA9\n"), {}},
        {"first invalid byte in the second piece, UTF-8 in the first",
         "Caf\xC3\xA9\n" + FillTo(FirstPiece + 100, "\xE9\r\n"),
         {}},
        {"one line longer than three pieces", std::string(3 * FirstPiece + 7, 'y') + "\r\nz", {}},
        {"byte-order mark, then pieces",
         std::string("\xEF\xBB\xBF") + FillTo(FirstPiece + 5, ""),
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write("local.txt", c.bytes);
        EXPECT_TRUE(Load() == Loaded(ReferenceLines(c.bytes)));
    }
}

// Random files of a few pieces: lines of any length with any end marker, ASCII, UTF-8 letters,
// and in some files a byte that makes the whole file Windows-1252.
TEST_F(StationFileFolder, RandomFilesComeOutAsFromTheWholeFile) {
    std::mt19937_64 random(54);
    const std::string pieces[] = {"a",
                                  "Z",
                                  " ",
                                  "7",
                                  ".",
                                  "\t",
                                  std::string(1, '\0'),
                                  "\xC3\xA9",
                                  "\xE2\x82\xAC",
                                  "\xF0\x9F\x93\xA1"};
    const std::string ends[] = {"\r\n", "\r", "\n", "\n\r"};
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<std::size_t> end(0, std::size(ends) - 1);
    std::uniform_int_distribution<int> length(0, 120);
    std::uniform_int_distribution<std::size_t> size(0, 3 * FirstPiece);
    for (int file = 0; file < 8; ++file) {
        SCOPED_TRACE(file);
        const std::size_t target = size(random);
        std::string bytes = file % 4 == 0 ? "\xEF\xBB\xBF" : "";
        while (bytes.size() < target) {
            for (int n = length(random) * (length(random) == 0 ? 100 : 1); n > 0; --n) {
                bytes += pieces[piece(random)];
            }
            bytes += ends[end(random)];
        }
        if (file % 2 == 1) {
            bytes[bytes.size() * 3 / 4] = '\x81';
        }
        Write("local.txt", bytes);
        EXPECT_TRUE(Load() == Loaded(ReferenceLines(bytes)));
        EXPECT_TRUE(Texts(SplitStationLines(DecodeStationText(bytes))) == ReferenceLines(bytes));
    }
}

TEST_F(StationFileFolder, AccentedNamesLeaveTheColumnsInPlace) {
    const std::string tail = "  008.5417 E   47.3769 N";
    // Fifteen characters each, padded to the thirty of the name column.
    const std::string utf8Name = "Gen\xC3\xA8ve, ch\xC3\xA2teau" + std::string(15, ' ');
    const std::string windowsName = "Gen\xE8ve, ch\xE2teau" + std::string(15, ' ');
    const LinesCase cases[] = {
        {"UTF-8", utf8Name + tail + "\r\n", {utf8Name + tail}},
        {"Windows-1252", windowsName + tail + "\r\n", {utf8Name + tail}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write("local.txt", c.bytes);
        const Loaded loaded = Load();
        ASSERT_EQ(loaded, Loaded(c.lines));
        const StationLine parsed = ParseStationLine(std::get<Lines>(loaded)[0]);
        EXPECT_EQ(parsed.Name, utf8Name);
        EXPECT_EQ(parsed.LongitudeText, "008.5417");
        EXPECT_EQ(parsed.LongitudeLetter, "E");
        EXPECT_EQ(parsed.LatitudeText, " 47.3769");
        EXPECT_EQ(parsed.LatitudeLetter, "N");
    }
}

TEST_F(StationFileFolder, OnlyARegularFileCounts) {
    EXPECT_EQ(Load(), Loaded(FileMissing{})) << "nothing there";

    Write("distant.txt", "far\n");
    EXPECT_EQ(Load(), Loaded(FileMissing{})) << "only the other file there";
    EXPECT_EQ(Load(DistantStationFileName), Loaded(Lines{"far"}));

    fs::create_directory(dir_ / "local.txt");
    EXPECT_EQ(Load(), Loaded(FileMissing{})) << "directory";
    fs::remove(dir_ / "local.txt");

    // A FIFO with no writer would block an ordinary open for good.
    ASSERT_EQ(::mkfifo((dir_ / "local.txt").c_str(), 0644), 0);
    EXPECT_EQ(Load(), Loaded(FileMissing{})) << "FIFO";
    fs::remove(dir_ / "local.txt");

    fs::create_symlink(dir_ / "nowhere.txt", dir_ / "local.txt");
    EXPECT_EQ(Load(), Loaded(FileMissing{})) << "dangling symbolic link";
    fs::remove(dir_ / "local.txt");

    fs::create_symlink(dir_ / "distant.txt", dir_ / "local.txt");
    EXPECT_EQ(Load(), Loaded(Lines{"far"})) << "link to a regular file";
}

TEST_F(StationFileFolder, AFileWhoseReadFailsIsUnreadable) {
    // A regular file whose very first read fails with an I/O error: nothing is at address 0.
    fs::create_symlink("/proc/self/mem", dir_ / "local.txt");
    EXPECT_EQ(Load(), Loaded(FileUnreadable{}));
}

TEST_F(StationFileFolder, AFileTooLargeForMemoryIsUnreadable) {
    // Only where the system refuses allocations beyond its memory is this safe to try; where it
    // promises any amount, the read would go on through terabytes of zeros.
    std::string overcommit;
    std::ifstream("/proc/sys/vm/overcommit_memory") >> overcommit;
    if (overcommit != "0" && overcommit != "2") {
        GTEST_SKIP() << "the system does not refuse oversized allocations";
    }
    Write("local.txt", "");
    std::error_code error;
    fs::resize_file(dir_ / "local.txt", std::uintmax_t{1} << 43, error); // 8 TiB, sparse
    if (error) {
        GTEST_SKIP() << "no sparse file of that size here: " << error.message();
    }
    EXPECT_EQ(Load(), Loaded(FileUnreadable{}));
}

TEST_F(StationFileFolder, NoPermissionIsUnreadable) {
    Write("local.txt", "a\n");
    fs::permissions(dir_ / "local.txt", fs::perms::none);
    if (std::ifstream(dir_ / "local.txt").is_open()) {
        GTEST_SKIP() << "permissions are not enforced for this user";
    }
    EXPECT_EQ(Load(), Loaded(FileUnreadable{})) << "file without read permission";

    // A folder that may not be searched cannot tell whether the file is there.
    fs::permissions(dir_ / "local.txt", fs::perms::owner_all);
    fs::permissions(dir_, fs::perms::owner_read);
    EXPECT_EQ(Load(), Loaded(FileUnreadable{})) << "folder not searchable";
    fs::permissions(dir_, fs::perms::owner_all);
}

} // namespace
} // namespace tessera
