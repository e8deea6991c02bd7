// tessera-cli against tessera's windows: the same texts typed into a screen and given to the
// program in one batch, and what each shows for them compared, result or message.
#include "cli_process.hpp"
#include "screens/frmGPSCoord.hpp"
#include "screens/frmMAPCoord.hpp"
#include "screens/frmStationLocation.hpp"
#include "shared/controls.hpp"
#include "tests/shared/gui_test_support.hpp"
#include "typed_texts.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tessera::cli {
namespace {

using guitest::Find;

constexpr int Entries = 300;

// What a screen showed for one entry: a result, or the text of its message box, or neither when
// it only moved the focus.
struct Shown {
    std::string result;
    std::string message;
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
        EXPECT_TRUE(message->second.starts_with("missing ") ||
                    message->second.find("too short") != std::string::npos)
            << message->second;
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
    frmGPSCoord form;
    ExpectCoordinateScreen(form, {{"txtLongDeg", 180, 3, false, false},
                                  {"txtLongMin", 60, 7, true, true},
                                  {"txtLatDeg", 90, 3, false, false},
                                  {"txtLatMin", 60, 7, true, true}});
}

TEST(ScreenAgreementTest, TheMapScreenShowsWhatTheProgramWrites) {
    frmMAPCoord form;
    ExpectCoordinateScreen(form, {{"txtLongDeg", 180, 3, false, false},
                                  {"txtLongMin", 60, 2, false, true},
                                  {"txtLongSec", 60, 2, false, true},
                                  {"txtLatDeg", 90, 2, false, false},
                                  {"txtLatMin", 60, 2, false, true},
                                  {"txtLatSec", 60, 2, false, true}});
}

TEST(ScreenAgreementTest, TheStationLocationScreenShowsWhatTheProgramWrites) {
    frmStationLocation form;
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
            screen.result = box.text().toStdString() + "\t" + screen.result;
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
        ExpectSame(shown[i], batch, i, locators[i]);
    }
}

} // namespace
} // namespace tessera::cli
