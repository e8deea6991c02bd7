// Every window of both programs on the screen CTest runs it on: at a device pixel ratio of 2, at
// 120 and at 144 DPI, and at 144 DPI scaled by 1.5 as Qt scales such a screen by itself. A window
// lays out in proportion to the screen's resolution, as twips and points both scale with it, and
// no text is cut off: every caption fits its control, no line runs through a text, every control
// stands inside its window, every font has its size in points, every text box is high enough
// for its text. The screen asked for comes in TESSERA_EXPECT_DPI and TESSERA_EXPECT_DPR.
#include "shared/twips.hpp"
#include "tests/desktop/every_window.hpp"
#include "tests/shared/gui_test_support.hpp"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QScreen>
#include <QStyleOptionFrame>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tessera::guitest {
namespace {

double Expected(const char* variable, double otherwise) {
    bool ok = false;
    const double value = qEnvironmentVariable(variable).toDouble(&ok);
    return ok ? value : otherwise;
}

std::string NameOf(const QWidget& control) {
    return control.objectName().toStdString();
}

// A control partly outside its container is cut off by it. Lines are checked with the texts they
// cross.
void CheckInside(const QWidget& container, std::vector<std::string>& problems) {
    for (const QWidget* control : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isVisible() || control->inherits("tessera::ui::LineControl")) {
            continue;
        }
        if (!container.rect().contains(control->geometry())) {
            problems.push_back(NameOf(*control) + ": cut off by " + NameOf(container));
        }
        CheckInside(*control, problems);
    }
}

// Point sizes become pixels at the screen's resolution, to the nearest pixel.
void CheckFonts(const QWidget& window, std::vector<std::string>& problems) {
    const double dpi = window.screen()->logicalDotsPerInch();
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const double points = control->font().pointSizeF();
        const int pixels = QFontInfo(control->font()).pixelSize();
        if (points > 0 && std::abs(pixels - points * dpi / 72) > 1) {
            problems.push_back(NameOf(*control) + ": " + std::to_string(points) + " points in " +
                               std::to_string(pixels) + " pixels");
        }
    }
}

void CheckTextBoxes(const QWidget& window, std::vector<std::string>& problems) {
    for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
        const QRect room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
        const int needed = QFontMetrics(box->font()).height();
        if (room.height() < needed) {
            problems.push_back(NameOf(*box) + ": a line of text needs " + std::to_string(needed) +
                               " pixels, has " + std::to_string(room.height()));
        }
    }
}

std::vector<std::string> LayoutProblems(ui::Form& window) {
    std::vector<std::string> problems = CaptionFitProblems(window);
    for (std::string& problem : LineProblems(window)) {
        problems.push_back(std::move(problem));
    }
    CheckInside(window.Client(), problems);
    CheckFonts(window, problems);
    CheckTextBoxes(window, problems);
    return problems;
}

TEST(HighResolution, TheScreenIsTheOneAskedFor) {
    const QScreen& screen = *QGuiApplication::primaryScreen();
    EXPECT_EQ(screen.logicalDotsPerInch(), Expected("TESSERA_EXPECT_DPI", 96));
    EXPECT_EQ(screen.devicePixelRatio(), Expected("TESSERA_EXPECT_DPR", 1));
}

TEST(HighResolution, EveryWindowLaysOutInProportionWithNoTextCutOff) {
    ForEveryWindow([](ui::Form& window, bool filled) {
        EXPECT_EQ(LayoutProblems(window), std::vector<std::string>{})
            << (filled ? "filled" : "opened");
    });
}

} // namespace
} // namespace tessera::guitest
