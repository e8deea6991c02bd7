// Every window of both programs on a real desktop: on X11 under openbox (on_x11_desktop.sh) and
// on Wayland under weston (on_wayland_desktop.sh), where Qt draws the title bars itself and
// centres the titles. Each window opens and its scene works there: the worked examples give their
// results, the station lists fill. Each title reads whole: on X11 with the blanks it is built
// with, on Wayland fitted to the title bar, as a screenshot of the compositor shows it.
// Elsewhere the tests are skipped.
#include "tests/desktop/every_window.hpp"
#include "tests/shared/gui_test_support.hpp"

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

namespace tessera::guitest {
namespace {

bool OnWayland() {
    return QGuiApplication::platformName().startsWith("wayland");
}

bool OnADesktop() {
    return OnWayland() || QGuiApplication::platformName() == "xcb";
}

// How long a compositor or window manager may take to show or draw a window on a busy machine;
// the waits end as soon as it has.
constexpr int kPatience = 30000;

// The form a scene shows, by the scene's name: "frmBearing-list" shows frmBearing.
std::string FormOf(const Scene& scene) {
    const std::string name = scene.name;
    return name.substr(0, name.find('-'));
}

// The title each form is built with, as the program's windows name themselves.
std::string BuiltTitle(const std::string& form) {
    static const std::map<std::string, int> blanks = {
        {"frmGridOpen", 111},   {"frmGPSCoord", 29},        {"frmMAPCoord", 32},
        {"frmBearing", 75},     {"frmStationLocation", 51}, {"frmStationLocHelp", 66},
        {"frmGPSHelp", 66},     {"frmMAPHelp", 66},         {"frmBearingHelp", 62},
        {"frmProgramInfo", 97}, {"frmAcknowledge", 81},     {"frmAboutGrid", 32},
        {"frmAvailGrid", 91},
    };
    const auto found = blanks.find(form);
    if (found == blanks.end()) {
        return "Huescope";
    }
    const std::string title =
        " Tessera - Version 1.0" + std::string(found->second, ' ') + "KESTROW, 2003";
    return form == "frmAboutGrid" ? " About" + title : title;
}

// The title with every run of blanks made one, as it reads whatever the blanks.
std::string Words(const std::string& title) {
    std::string words;
    for (const char c : title) {
        if (c != ' ' || words.empty() || words.back() != ' ') {
            words += c;
        }
    }
    return words;
}

// What a scene's window shows once its scene has filled it, where it computes something.
struct Shown {
    const char* control;
    const char* text;
};
const std::multimap<std::string, Shown> kResults = {
    {"frmGPSCoord", {"lblGrid", "DM33px"}},
    {"frmMAPCoord", {"lblGrid", "DM33px"}},
    {"frmBearing", {"lblBearingOut", " 36"}},
    {"frmBearing", {"lblKiloOut", " 8455"}},
    {"frmBearing", {"lblMilesOut", " 5253"}},
    {"frmStationLocation", {"lblLongOutGPS", " 72\u00B0 42.5'"}},
    {"frmStationLocation", {"lblLatOutGPS", " 41\u00B0 43.75'"}},
};

// The compositor's whole output, taken with weston-screenshooter.
std::optional<QImage> Screenshot() {
    const QTemporaryDir folder;
    QProcess shooter;
    shooter.setWorkingDirectory(folder.path());
    shooter.start("weston-screenshooter", {});
    if (!shooter.waitForFinished(kPatience) || shooter.exitCode() != 0) {
        ADD_FAILURE() << "weston-screenshooter: " << shooter.readAllStandardError().toStdString();
        return std::nullopt;
    }
    const QStringList shots = QDir(folder.path()).entryList({"*.png"});
    if (shots.isEmpty()) {
        ADD_FAILURE() << "weston-screenshooter wrote no picture";
        return std::nullopt;
    }
    return QImage(QDir(folder.path()).filePath(shots.first()));
}

// Qt's title bar on Wayland: the window's frame, 3 pixels at the sides and the title bar of
// frameMargins().top() pixels above, in the window colour; the three buttons at its right end
// take 75 pixels. Where a title bar as wide as the frame stands in the screenshot, the width of
// what is drawn on it left of the buttons, from the first dark pixel to the last.
std::optional<int> DrawnTitleWidth(const QImage& screen, const QWindow& window) {
    const QColor background = QGuiApplication::palette().color(QPalette::Window);
    const int frame = window.width() + window.frameMargins().left() + window.frameMargins().right();
    for (int y = 0; y < screen.height(); ++y) {
        int run = 0;
        for (int x = 0; x <= screen.width(); ++x) {
            if (x < screen.width() && screen.pixelColor(x, y) == background) {
                ++run;
                continue;
            }
            if (run == frame) {
                const int left = x - frame;
                const int right = x - 75;
                std::optional<int> first;
                int last = 0;
                for (int row = y;
                     row < std::min(y + window.frameMargins().top() - 4, screen.height()); ++row) {
                    for (int column = left; column < right; ++column) {
                        const QColor pixel = screen.pixelColor(column, row);
                        if (std::abs(pixel.lightness() - background.lightness()) > 16) {
                            first = std::min(first.value_or(column), column);
                            last = std::max(last, column);
                        }
                    }
                }
                return first ? std::optional<int>(last - *first + 1) : std::optional<int>(0);
            }
            run = 0;
        }
    }
    return std::nullopt;
}

class Desktop : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OnADesktop()) {
            GTEST_SKIP() << "needs an X11 or a Wayland desktop; see on_x11_desktop.sh and "
                            "on_wayland_desktop.sh";
        }
    }

    // Shows the window and waits until the window system shows it. A Wayland compositor without
    // a keyboard activates no window, so activation is not waited for.
    static void ShowOnScreen(ui::Form& window) {
        window.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, kPatience)) << "never shown";
    }
};

TEST_F(Desktop, EveryWindowOpensAndWorks) {
    const QTemporaryDir stations;
    for (const Scene& scene : EveryWindow(stations.path())) {
        SCOPED_TRACE(scene.name);
        ui::Form& window = scene.form();
        ShowOnScreen(window);
        if (scene.fill) {
            scene.fill(window);
        }
        const auto [from, to] = kResults.equal_range(scene.name);
        for (auto result = from; result != to; ++result) {
            EXPECT_EQ(Find<QLabel>(window, result->second.control).text(),
                      QString::fromUtf8(result->second.text))
                << result->second.control;
        }
        for (const QListView* list : window.findChildren<QListView*>()) {
            if (list->isVisible()) {
                EXPECT_GT(list->model()->rowCount(), 0) << list->objectName().toStdString();
            }
        }
        EXPECT_EQ(CaptionFitProblems(window), std::vector<std::string>{});
        window.Hide();
    }
}

TEST_F(Desktop, EveryTitleReadsWholeInItsTitleBar) {
    const QTemporaryDir stations;
    std::map<std::string, bool> seen;
    for (const Scene& scene : EveryWindow(stations.path())) {
        const std::string form = FormOf(scene);
        if (seen[form]) {
            continue;
        }
        seen[form] = true;
        SCOPED_TRACE(form);
        ui::Form& window = scene.form();
        ShowOnScreen(window);
        const std::string title = window.windowTitle().toStdString();
        if (!OnWayland()) {
            // The window manager starts the title at the left of its title bar, as the blanks
            // that spread it out expect.
            EXPECT_EQ(title, BuiltTitle(form));
            window.Hide();
            continue;
        }
        EXPECT_EQ(Words(title), Words(BuiltTitle(form))) << "only blanks are left out";
        if (form != "frmColor") {
            EXPECT_NE(title.find("Version 1.0   "), std::string::npos)
                << "never fewer than three blanks between the names";
        }
        // Drawn whole, the title is as wide as the font draws it; cut short, it is narrower.
        QFont font = QGuiApplication::font();
        font.setPixelSize(14);
        const int whole =
            QFontMetrics(font).boundingRect(QString::fromStdString(title).trimmed()).width();
        std::optional<int> drawn;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const std::optional<QImage> screen = Screenshot();
                drawn = screen ? DrawnTitleWidth(*screen, *window.windowHandle()) : std::nullopt;
                return drawn && std::abs(*drawn - whole) <= 3;
            },
            kPatience))
            << "drawn " << (drawn ? std::to_string(*drawn) : "nowhere") << " pixels wide, whole "
            << whole;
        window.Hide();
    }
}

} // namespace
} // namespace tessera::guitest
