// tessera-cli against tessera's windows: the same texts typed into a screen and given to the
// program in one batch, and what each shows for them compared, result or message.
#include "cli_process.hpp"
#include "locator/grid_locator.hpp"
#include "screens/frmBearing.hpp"
#include "screens/frmGPSCoord.hpp"
#include "screens/frmMAPCoord.hpp"
#include "screens/frmStationLocation.hpp"
#include "shared/controls.hpp"
#include "tests/screens/the_windows.hpp"
#include "tests/shared/gui_test_support.hpp"
#include "tests/shared/random_text.hpp"
#include "typed_texts.hpp"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace tessera::cli {
namespace {

using guitest::Find;
using guitest::TheWindows;

constexpr int Entries = 300;

// What a screen showed for one entry: a result, or the text of its message box, or neither when
// it only moved the focus; and where the focus went.
struct Shown {
    std::string result;
    std::string message;
    std::string focus; // the control's name
};

// Presses the compute button, answers a message box with Retry, and reads the result from the
// labels, which hold "?" until the screen writes them.
Shown Compute(ui::Form& form, const char* button, const std::vector<const char*>& outputs) {
    for (const char* output : outputs) {
        Find<QLabel>(form, output).setText("?");
    }
    guitest::MessageBoxScript script({ui::MessageAnswer::Retry});
    QTest::mouseClick(&Find<ui::CommandButton>(form, button), Qt::LeftButton);
    Shown shown;
    if (const QWidget* focus = QApplication::focusWidget()) {
        shown.focus = focus->objectName().toStdString();
    }
    if (!script.Shown().empty()) {
        shown.message = script.Shown().front().text;
        return shown;
    }
    std::vector<std::string> texts;
    for (const char* output : outputs) {
        texts.push_back(Find<QLabel>(form, output).text().toStdString());
    }
    if (texts.front() != "?" && !texts.front().empty()) {
        shown.result = Join(texts, '\t');
    }
    return shown;
}

// The program's answer for the same entry: its result line, or a refusal whose message ends in
// the screen's message (or, where the screen only moved the focus, names what is missing).
void ExpectSame(const Shown& screen, const BatchResult& batch, std::size_t i,
                const std::string& entry) {
    SCOPED_TRACE("entry " + std::to_string(i + 1) + ": " + entry);
    const auto message = batch.messages.find(i + 1);
    if (!screen.result.empty()) {
        EXPECT_EQ(batch.results[i], screen.result);
        EXPECT_EQ(message, batch.messages.end());
        return;
    }
    EXPECT_EQ(batch.results[i], "");
    ASSERT_NE(message, batch.messages.end());
    if (screen.message.empty()) {
        EXPECT_TRUE(message->second.starts_with("missing ")) << message->second;
    } else {
        EXPECT_TRUE(message->second.ends_with(": " + screen.message)) << message->second;
    }
}

struct CoordinateBox {
    const char* name;
    int limit;
    std::size_t maxLength;
    bool point;
    bool optional;
};

// Types generated entries into a coordinate screen and compares them with the program's locators.
// `boxes` lists the longitude boxes, then the latitude boxes.
void ExpectCoordinateScreen(ui::Form& form, const std::vector<CoordinateBox>& boxes) {
    guitest::ShowActive(form);
    TextMaker make;
    std::vector<std::string> lines;
    std::vector<Shown> shown;
    for (int i = 0; i < Entries; ++i) {
        std::vector<std::string> texts;
        for (const CoordinateBox& box : boxes) {
            std::string text = box.optional && make.Chance(15)
                                   ? ""
                                   : make.Number(box.limit, box.maxLength, box.point);
            text.resize(std::min(text.size(), box.maxLength));
            Find<QLineEdit>(form, box.name).setText(QString::fromStdString(text));
            texts.push_back(text);
        }
        const bool west = make.Chance(50);
        const bool north = make.Chance(50);
        Find<QRadioButton>(form, west ? "optWest" : "optEast").setChecked(true);
        Find<QRadioButton>(form, north ? "optNorth" : "optSouth").setChecked(true);
        shown.push_back(Compute(form, "cmdComputeLoc", {"lblGrid"}));

        const std::size_t half = texts.size() / 2;
        texts.insert(texts.begin() + static_cast<std::ptrdiff_t>(half), west ? "W" : "E");
        texts.push_back(north ? "N" : "S");
        lines.push_back(Join(texts, ','));
    }
    const BatchResult batch = RunBatch({"locator"}, lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ExpectSame(shown[i], batch, i, lines[i]);
    }
}

TEST(ScreenAgreementTest, TheGpsScreenShowsWhatTheProgramWrites) {
    frmGPSCoord form{TheWindows()};
    ExpectCoordinateScreen(form, {{"txtLongDeg", 180, 3, false, false},
                                  {"txtLongMin", 60, 7, true, true},
                                  {"txtLatDeg", 90, 3, false, false},
                                  {"txtLatMin", 60, 7, true, true}});
}

TEST(ScreenAgreementTest, TheMapScreenShowsWhatTheProgramWrites) {
    frmMAPCoord form{TheWindows()};
    ExpectCoordinateScreen(form, {{"txtLongDeg", 180, 3, false, false},
                                  {"txtLongMin", 60, 2, false, true},
                                  {"txtLongSec", 60, 2, false, true},
                                  {"txtLatDeg", 90, 2, false, false},
                                  {"txtLatMin", 60, 2, false, true},
                                  {"txtLatSec", 60, 2, false, true}});
}

TEST(ScreenAgreementTest, TheStationLocationScreenShowsWhatTheProgramWrites) {
    frmStationLocation form{TheWindows()};
    guitest::ShowActive(form);
    TextMaker make;
    std::vector<std::string> locators;
    std::vector<Shown> shown;
    for (int i = 0; i < Entries; ++i) {
        const std::string locator = make.Chance(50) ? make.Locator() : make.GoodLocator();
        auto& box = Find<QLineEdit>(form, "txtGrid");
        box.setText(QString::fromStdString(locator));
        Shown screen = Compute(form, "cmdCompLoc",
                               {"lblLongOutGPS", "lblLatOutGPS", "lblLongOutMAP", "lblLatOutMAP",
                                "lblLongDirGPS", "lblLatDirGPS"});
        if (!screen.result.empty()) {
            // The box shows the upper-cased locator, and the second direction boxes the same
            // letters as the first.
            std::vector<std::string> columns = {box.text().toStdString()};
            for (const char* label :
                 {"lblLongOutGPS", "lblLatOutGPS", "lblLongOutMAP", "lblLatOutMAP"}) {
                columns.push_back(AsColumn(Find<QLabel>(form, label).text().toStdString()));
            }
            columns.push_back(Find<QLabel>(form, "lblLongDirGPS").text().toStdString());
            columns.push_back(Find<QLabel>(form, "lblLatDirGPS").text().toStdString());
            screen.result = Join(columns, '\t');
            EXPECT_EQ(Find<QLabel>(form, "lblLongDirMAP").text(),
                      Find<QLabel>(form, "lblLongDirGPS").text());
            EXPECT_EQ(Find<QLabel>(form, "lblLatDirMAP").text(),
                      Find<QLabel>(form, "lblLatDirGPS").text());
        }
        shown.push_back(screen);
        locators.push_back(locator);
    }
    const BatchResult batch = RunBatch({"position"}, locators);
    for (std::size_t i = 0; i < locators.size(); ++i) {
        if (!shown[i].result.empty()) {
            ExpectSame(shown[i], batch, i, locators[i]);
            continue;
        }
        // The screen takes 4 and 6 characters; the program reads every length the library
        // reads, and refuses, naming the fault, whatever the library refuses.
        SCOPED_TRACE("entry " + std::to_string(i + 1) + ": " + locators[i]);
        const bool square = std::holds_alternative<GridSquare>(ReadLocator(locators[i]));
        EXPECT_EQ(batch.results[i].empty(), !square);
        EXPECT_EQ(batch.messages.count(i + 1), square ? 0U : 1U);
    }
}

// The bearing screen's boxes, as the program's messages name them, with their hemisphere options
// and the largest number each takes.
struct BearingScreenBox {
    const char* name;
    const char* called;
    const char* positive; // North or West
    const char* negative;
    int limit;
};
const BearingScreenBox kBearingBoxes[] = {
    {"txtLocalLat", "local latitude", "optLocalNorth", "optLocalSouth", 90},
    {"txtLocalLong", "local longitude", "optLocalWest", "optLocalEast", 180},
    {"txtDistantLat", "distant latitude", "optDistNorth", "optDistSouth", 90},
    {"txtDistantLong", "distant longitude", "optDistWest", "optDistEast", 180},
};

// A box text: a number as a user types it, with blanks before or after it now and then; or,
// unless `careful`, also an empty box or characters of any kind. Never a comma, a tab or a line
// end, which the program reads as the end of a field or of an entry.
QString BearingText(guitest::RandomText& random, int limit, bool careful) {
    QString text;
    if (careful || random.Chance(40)) {
        text = QString(random.Pick(3), ' ') + random.Number(limit, 8, true) +
               QString(random.Chance(10) ? 1 : 0, ' ');
    } else if (!random.Chance(10)) {
        text = random.Text(1 + random.Pick(10));
    }
    text.removeIf([](QChar c) { return c == ',' || c == '\t' || c == '\n' || c == '\r'; });
    return text;
}

// One station's fields: each coordinate followed by its letter, either coordinate first, the
// letters in either case.
std::vector<std::string> StationFields(guitest::RandomText& random, const std::string& latitude,
                                       bool north, const std::string& longitude, bool west) {
    const bool lower = random.Chance(30);
    const std::string n = lower ? (north ? "n" : "s") : (north ? "N" : "S");
    const std::string w = lower ? (west ? "w" : "e") : (west ? "W" : "E");
    if (random.Chance(50)) {
        return {latitude, n, longitude, w};
    }
    return {longitude, w, latitude, n};
}

std::vector<std::string> Columns(const std::string& line) {
    std::vector<std::string> columns;
    std::istringstream stream(line);
    for (std::string column; std::getline(stream, column, '\t');) {
        columns.push_back(column);
    }
    return columns;
}

// What the bearing screen showed for one entry, and whether all four boxes were empty.
struct BearingShown {
    Shown screen;
    bool localStation = false; // the "Local Station" label came up
    bool allEmpty = false;
};

void ExpectSameBearing(const BearingShown& shown, const BatchResult& batch, std::size_t i,
                       const std::string& entry) {
    SCOPED_TRACE("entry " + std::to_string(i + 1) + ": " + entry);
    const Shown& screen = shown.screen;
    const auto message = batch.messages.find(i + 1);
    if (!screen.result.empty()) {
        // The short path and whether both stations are one place; the long path is not shown.
        const std::vector<std::string> columns = Columns(batch.results[i]);
        ASSERT_EQ(columns.size(), 7U) << batch.results[i];
        // The screen shows each number with a blank before it, the program without.
        EXPECT_EQ(Join({" " + columns[0], " " + columns[1], " " + columns[2]}, '\t'),
                  screen.result);
        EXPECT_EQ(columns[6], shown.localStation ? "same" : "different");
        EXPECT_EQ(message, batch.messages.end());
        return;
    }
    EXPECT_EQ(batch.results[i], "");
    ASSERT_NE(message, batch.messages.end());
    // After Retry the refused box has the focus; without a message, the missing one.
    const auto* box =
        std::find_if(std::begin(kBearingBoxes), std::end(kBearingBoxes),
                     [&](const BearingScreenBox& b) { return screen.focus == b.name; });
    ASSERT_NE(box, std::end(kBearingBoxes)) << "the focus is on " << screen.focus;
    if (!screen.message.empty()) {
        EXPECT_TRUE(message->second.starts_with(std::string(box->called) + " \""))
            << message->second;
        EXPECT_TRUE(message->second.ends_with("\": " + screen.message)) << message->second;
    } else if (shown.allEmpty) {
        EXPECT_EQ(message->second, "missing every coordinate");
        EXPECT_EQ(screen.focus, "txtLocalLat");
    } else {
        EXPECT_EQ(message->second, std::string("missing ") + box->called);
    }
}

TEST(ScreenAgreementTest, TheBearingScreenShowsWhatTheProgramWrites) {
    frmBearing form{TheWindows()};
    guitest::ShowActive(form);
    const guitest::RandomRun run = guitest::RandomRunOf(Entries);
    SCOPED_TRACE(run.Describe());
    guitest::RandomText random(run.seed);
    QLabel& local = Find<QLabel>(form, "lblLocal");
    std::vector<std::string> lines;
    std::vector<BearingShown> shown;
    for (int i = 0; i < run.entries; ++i) {
        const bool nothingTyped = random.Chance(3);
        const bool careful = random.Chance(40);
        const bool sameStation = random.Chance(8);
        std::vector<std::string> texts;
        std::vector<bool> positive;
        for (const BearingScreenBox& box : kBearingBoxes) {
            QLineEdit& edit = Find<QLineEdit>(form, box.name);
            const bool copy = sameStation && texts.size() >= 2;
            edit.setText(nothingTyped ? ""
                         : copy       ? QString::fromStdString(texts[texts.size() - 2])
                                      : BearingText(random, box.limit, careful));
            texts.push_back(edit.text().toStdString()); // as the box holds it
            positive.push_back(random.Chance(50));
            Find<QRadioButton>(form, positive.back() ? box.positive : box.negative)
                .setChecked(true);
        }
        // Shown again only by this entry's result.
        local.hide();
        shown.push_back(
            {Compute(form, "cmdComputeBearing", {"lblBearingOut", "lblKiloOut", "lblMilesOut"}),
             local.isVisible(),
             std::all_of(texts.begin(), texts.end(),
                         [](const std::string& text) { return text.empty(); })});

        std::vector<std::string> fields =
            StationFields(random, texts[0], positive[0], texts[1], positive[1]);
        const std::vector<std::string> distant =
            StationFields(random, texts[2], positive[2], texts[3], positive[3]);
        fields.insert(fields.end(), distant.begin(), distant.end());
        lines.push_back(Join(fields, ','));
    }
    const BatchResult batch = RunBatch({"bearing"}, lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ExpectSameBearing(shown[i], batch, i, lines[i]);
    }
}

} // namespace
} // namespace tessera::cli
