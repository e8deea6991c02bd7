// Station files that are not what the bearing screen expects, pressed into its lists as a user
// would: huge, binary, badly encoded, not a file at all, not readable, or swapped for another
// while they are opened. Each must end in a message or a list that works, and the window must go
// on drawing itself while a file is read. Each test runs in a working folder of its own.
#include "locator/station_file.hpp"
#include "locator/station_file_lines.hpp"
#include "locator/station_text.hpp"
#include "screens/StationList.hpp"
#include "screens/frmBearing.hpp"
#include "shared/controls.hpp"
#include "tests/screens/the_windows.hpp"
#include "tests/screens/working_folder.hpp"
#include "tests/shared/gui_test_support.hpp"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tessera {
namespace {

namespace fs = std::filesystem;
using guitest::Find;
using guitest::TheWindows;
using ui::MessageAnswer;
using ui::MessageBoxRequest;

const std::string kHome = "Home                            112.0740 W   33.4480 N";
const std::string kHut = "Hut                               8.5000 E   47.2500 S";

MessageBoxRequest Message(const char* text) {
    return {text, "tessera", ui::MessageIcon::None, ui::MessageButtons::Ok};
}

const MessageBoxRequest kMissing = Message("Could not find the data file \"local.txt\".");
const MessageBoxRequest kUnreadable = Message("Could not read the data file \"local.txt\".");

// A shown bearing screen in a working folder of its own, and the local station's list.
class HostileStationFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        guitest::ShowActive(form);
    }

    fs::path File() const { return fs::path(folder_.path().toStdString()) / "local.txt"; }
    void Write(const std::string& bytes) const { std::ofstream(File(), std::ios::binary) << bytes; }

    // Presses "Coordinate &Data Base" and gives the message boxes it showed.
    std::vector<MessageBoxRequest> Press() {
        guitest::MessageBoxScript script({MessageAnswer::Ok});
        QTest::mouseClick(&Find<ui::CommandButton>(form, "cmdLocalData"), Qt::LeftButton);
        return script.Shown();
    }

    std::vector<QString> Rows() const {
        std::vector<QString> rows;
        for (int row = 0; row < list.Lines().rowCount(); ++row) {
            rows.push_back(list.Lines().index(row).data().toString());
        }
        return rows;
    }

    // The rows not as wide as the list: every row is, whatever its line, and a line longer than
    // the list is cut at its edge instead of widening the rows and scrolling sideways.
    std::vector<QString> RowsNotAsWideAsTheList() const {
        std::vector<QString> narrow;
        for (int row = 0; row < list.Lines().rowCount(); ++row) {
            const QModelIndex index = list.Lines().index(row);
            if (list.visualRect(index).width() != list.viewport()->width()) {
                narrow.push_back(index.data().toString().left(60));
            }
        }
        return narrow;
    }

    // Picks the first line by keyboard: into the list, which marks it, then Down.
    void PickFirstLine() const {
        list.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&list, Qt::Key_Down);
    }

    // Draws the list scrolled to its bottom, where the last lines are.
    void DrawBottom() const {
        list.scrollToBottom();
        EXPECT_EQ(list.horizontalScrollBar()->maximum(), 0) << "nothing to scroll to sideways";
        EXPECT_FALSE(list.viewport()->grab().isNull());
    }

    QString Text(const char* box) const { return Find<QLineEdit>(form, box).text(); }

    frmBearing form{TheWindows()};
    StationList& list = Find<StationList>(form, "lstDataLocal");

private:
    guitest::WorkingFolder folder_;
};

TEST_F(HostileStationFiles, AMillionLinesFillTheListWhileTheWindowGoesOnDrawing) {
    std::string bytes;
    for (int i = 0; i < 1'000'000; ++i) {
        std::string name = "Station " + std::to_string(i);
        name.resize(32, ' ');
        bytes += name + "112.0740 W   33.4480 " + (i % 2 == 0 ? "N" : "S") + "\r\n";
    }
    Write(bytes);
    // Posted from the reading thread to the window's: it can only run while the file is read if
    // the window's event loop goes on meanwhile. The wait is bounded so that a window that does
    // not turn fails the test rather than hang it.
    const auto turned = std::make_shared<std::promise<void>>();
    bool turnedWhileReading = false;
    const ScopedStationFileHook hook([&](const fs::path&) {
        QMetaObject::invokeMethod(
            qApp, [turned] { turned->set_value(); }, Qt::QueuedConnection);
        turnedWhileReading =
            turned->get_future().wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    });

    EXPECT_EQ(Press(), std::vector<MessageBoxRequest>{});
    EXPECT_TRUE(turnedWhileReading);
    ASSERT_TRUE(list.isVisible());
    ASSERT_EQ(list.Lines().rowCount(), 1'000'000);
    DrawBottom();
    const QModelIndex last = list.Lines().index(999'999);
    EXPECT_TRUE(list.viewport()->rect().intersects(list.visualRect(last)));

    // End picks the last line; the pick empties the list.
    list.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&list, Qt::Key_End);
    EXPECT_EQ(Text("txtLocalLong"), "112.0740");
    EXPECT_TRUE(Find<QRadioButton>(form, "optLocalSouth").isChecked());
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(list.Lines().rowCount(), 0);
}

struct ListCase {
    const char* what;
    std::string bytes;
    std::vector<QString> rows;
    // What picking the first row puts in the longitude and latitude boxes.
    QString longitude;
    QString latitude;
};

TEST_F(HostileStationFiles, StrangeBytesGiveAListThatWorks) {
    const std::string longLine = kHome.substr(0, 53) + std::string(10'000'000, 'x') + "S";
    const QString shownLong = QString::fromStdString(longLine.substr(0, 1000)) + QChar(0x2026);
    std::string junk = "junk";
    for (int byte = 0; byte < 4096; ++byte) {
        junk += static_cast<char>((byte * 7919) % 256); // NULs, controls, CRs and LFs among them
    }
    std::string zurich = kHut;
    zurich.replace(0, 6, "Z\xFCrich"); // Windows-1252, not UTF-8
    const ListCase cases[] = {
        {"one line of ten million characters",
         longLine + "\r\n" + kHut,
         {shownLong, QString::fromStdString(kHut)},
         "112.0740",
         " 33.4480"},
        {"invalid UTF-8 is read as Windows-1252",
         zurich + "\r\n\xC3(\r\n",
         {QString::fromStdString(kHut).replace(0, 6, QString::fromUtf8("Z\xC3\xBCrich")),
          QString::fromUtf8("\xC3\x83(")},
         "  8.5000",
         " 47.2500"},
        {"CR-only line ends",
         kHome + "\r" + kHut + "\r\r",
         {QString::fromStdString(kHome), QString::fromStdString(kHut), ""},
         "112.0740",
         " 33.4480"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write(c.bytes);
        EXPECT_EQ(Press(), std::vector<MessageBoxRequest>{});
        ASSERT_TRUE(list.isVisible());
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(RowsNotAsWideAsTheList(), std::vector<QString>{});
        DrawBottom();
        PickFirstLine();
        EXPECT_EQ(Text("txtLocalLong"), c.longitude);
        EXPECT_EQ(Text("txtLocalLat"), c.latitude);
        EXPECT_FALSE(list.isVisible());
    }

    // Binary junk: every line a row, each drawn, and a pick that fills no more than the boxes
    // hold.
    Write(junk);
    EXPECT_EQ(Press(), std::vector<MessageBoxRequest>{});
    const auto lines = SplitStationLines(DecodeStationText(junk)).size();
    EXPECT_EQ(list.Lines().rowCount(), static_cast<int>(lines));
    DrawBottom();
    list.scrollToTop();
    EXPECT_FALSE(list.viewport()->grab().isNull());
    PickFirstLine();
    EXPECT_FALSE(list.isVisible()) << "the first line, junk..., counts as a pick";
    EXPECT_LE(Text("txtLocalLong").size(), 8);
}

struct SwapCase {
    const char* what;
    // What another program does to local.txt between its look-up and its opening.
    std::function<void(const fs::path&)> swap;
    std::vector<MessageBoxRequest> messages;
    std::vector<QString> rows;
};

TEST_F(HostileStationFiles, NotAFileOrSwappedWhileOpenedGivesAMessage) {
    // Not a regular file from the start: counted as missing, and a FIFO without a writer does not
    // hold the read.
    fs::create_directory(File());
    EXPECT_EQ(Press(), std::vector<MessageBoxRequest>{kMissing}) << "directory";
    fs::remove(File());
    ASSERT_EQ(::mkfifo(File().c_str(), 0644), 0);
    EXPECT_EQ(Press(), std::vector<MessageBoxRequest>{kMissing}) << "FIFO";
    fs::remove(File());
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(list.Lines().rowCount(), 0);

    const SwapCase cases[] = {
        {"removed", [](const fs::path& file) { fs::remove(file); }, {kMissing}, {}},
        {"replaced by a FIFO",
         [](const fs::path& file) {
             fs::remove(file);
             ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
         },
         {kMissing},
         {}},
        {"replaced by a directory",
         [](const fs::path& file) {
             fs::remove(file);
             fs::create_directory(file);
         },
         {kMissing},
         {}},
        {"replaced by another file",
         [](const fs::path& file) {
             std::ofstream(file.string() + ".new", std::ios::binary) << kHut << "\r\n";
             fs::rename(file.string() + ".new", file);
         },
         {},
         {QString::fromStdString(kHut)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write(kHome + "\r\n");
        const ScopedStationFileHook hook(c.swap);
        EXPECT_EQ(Press(), c.messages);
        EXPECT_TRUE(list.isVisible());
        EXPECT_EQ(Rows(), c.rows);
        list.Lines().Clear();
        fs::remove_all(File());
    }
}

TEST_F(HostileStationFiles, AFileWithoutReadPermissionGivesAMessage) {
    if (::geteuid() == 0) {
        // Permissions do not hold for root: the test runs again, in a process of its own, as
        // the user nobody.
        const QString self = QFileInfo("/proc/self/exe").canonicalFilePath();
        const QStringList asNobody = {"--reuid=65534", "--regid=65534", "--clear-groups", "--"};
        QProcess probe;
        probe.start("setpriv", asNobody + QStringList{"test", "-x", self});
        if (!probe.waitForFinished() || probe.exitStatus() != QProcess::NormalExit ||
            probe.exitCode() != 0) {
            GTEST_SKIP() << "cannot run this test as the user nobody here: "
                         << probe.readAllStandardError().toStdString();
        }
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        QProcess child;
        child.setWorkingDirectory("/");
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start("setpriv",
                    asNobody + QStringList{self, QString("--gtest_filter=%1.%2")
                                                     .arg(test->test_suite_name(), test->name())});
        ASSERT_TRUE(child.waitForFinished(120'000));
        const std::string output = child.readAll().toStdString();
        if (output.find("[  SKIPPED ] 1 test") != std::string::npos) {
            GTEST_SKIP() << "as the user nobody: " << output;
        }
        EXPECT_EQ(child.exitCode(), 0) << output;
        EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
        return;
    }
    Write(kHome + "\r\n");
    fs::permissions(File(), fs::perms::none);
    if (std::ifstream(File()).is_open()) {
        GTEST_SKIP() << "permissions are not enforced for this user";
    }
    EXPECT_EQ(Press(), std::vector<MessageBoxRequest>{kUnreadable});
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(list.Lines().rowCount(), 0);
}

} // namespace
} // namespace tessera
