// Each calculator as a user without a mouse reaches and uses it: from the opening screen by its
// access key, the worked example typed in with Tab between the boxes, computed by the access key
// of the compute button, and left through the "&Screen" menu back to the opening screen. Every
// key goes to the active window, as the desktop sends it; a mouse event fails the test.
#include "screens/Program.hpp"
#include "tests/shared/gui_test_support.hpp"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace tessera {
namespace {

using guitest::Find;

// Counts the mouse events the application gets while it lives.
class MouseWatch : public QObject {
public:
    MouseWatch() { qApp->installEventFilter(this); }
    ~MouseWatch() override { qApp->removeEventFilter(this); }
    MouseWatch(const MouseWatch&) = delete;
    MouseWatch& operator=(const MouseWatch&) = delete;

    int Events() const { return events_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            ++events_;
            break;
        default:
            break;
        }
        return false;
    }

private:
    int events_ = 0;
};

class KeyboardOnly : public ::testing::Test {
protected:
    void SetUp() override {
        windows_ = Main();
        ASSERT_TRUE(BecomesActive(TheWindow(Window::frmGridOpen)));
    }

    void TearDown() override {
        EXPECT_EQ(mouse.Events(), 0) << "mouse events";
        for (QWidget* window : QApplication::topLevelWidgets()) {
            window->hide();
        }
    }

    // A key pressed, to the open menu if there is one, else to the window with the focus.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            QTest::keyClick(menu, key, modifiers);
        } else if (QWindow* window = QGuiApplication::focusWindow()) {
            QTest::keyClick(window, key, modifiers);
        } else {
            ADD_FAILURE() << "no window has the focus";
        }
    }

    // Types the texts into the boxes from the focused one on, Tab between them.
    static void Fill(const std::vector<const char*>& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (i > 0) {
                Press(Qt::Key_Tab);
            }
            for (const char* c = texts[i]; *c != '\0'; ++c) {
                Press(static_cast<Qt::Key>(QChar(*c).toUpper().unicode()));
            }
        }
    }

    // Waits for the window to come to the front with the focus. An access key presses its button
    // only a moment after the key, as a click shows the button pressed.
    static bool BecomesActive(const ui::Form& window) {
        return QTest::qWaitFor([&] {
            return window.isVisible() && QGuiApplication::focusWindow() == window.windowHandle();
        });
    }

    static std::string Focused() {
        const QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus->objectName().toStdString() : "";
    }

    // From the opening screen by the access key of its button; the screen comes as it was last
    // left, so "Compute &Another ..." starts it afresh, the focus in its first box.
    void Reach(ui::Form& calculator, Qt::Key accessKey, const char* firstBox) {
        Press(accessKey, Qt::AltModifier);
        ASSERT_TRUE(BecomesActive(calculator));
        EXPECT_FALSE(TheWindow(Window::frmGridOpen).isVisible());
        const auto& another = Find<QPushButton>(calculator, "cmdAnother");
        Press(Qt::Key_A, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !another.isDown(); })) << "pressed and let go";
        EXPECT_EQ(Focused(), firstBox);
    }

    // Back to the opening screen through "&Screen", "&Opening Screen".
    void Leave(ui::Form& calculator) {
        Press(Qt::Key_S, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        Press(Qt::Key_O);
        EXPECT_TRUE(BecomesActive(TheWindow(Window::frmGridOpen)));
        EXPECT_FALSE(calculator.isVisible());
    }

    static std::vector<std::string> Shown(const ui::Form& form,
                                          const std::vector<const char*>& outputs) {
        std::vector<std::string> shown;
        for (const char* output : outputs) {
            shown.push_back(Find<QLabel>(form, output).text().toStdString());
        }
        return shown;
    }

    // One of the windows the program's start made the owner of.
    ui::Form& TheWindow(Window window) const { return *windows_->Form(window); }

    MouseWatch mouse;

private:
    std::unique_ptr<Windows> windows_;
};

TEST_F(KeyboardOnly, GpsCoordinates) {
    Reach(TheWindow(Window::frmGPSCoord), Qt::Key_G, "txtLongDeg");
    Fill({"112", "44.5833", "33", "58"}); // West and North, as the screen opens
    Press(Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return Shown(TheWindow(Window::frmGPSCoord), {"lblGrid"})[0] == "DM33px"; }));
    Leave(TheWindow(Window::frmGPSCoord));
}

TEST_F(KeyboardOnly, MapCoordinates) {
    Reach(TheWindow(Window::frmMAPCoord), Qt::Key_M, "txtLongDeg");
    Fill({"112", "44", "35", "33", "58", "0"});
    Press(Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return Shown(TheWindow(Window::frmMAPCoord), {"lblGrid"})[0] == "DM33px"; }));
    Leave(TheWindow(Window::frmMAPCoord));
}

// Sydney to New York: the local station's hemispheres chosen with the arrow keys, as each
// frame's chosen option is its one Tab stop.
TEST_F(KeyboardOnly, BearingCalculator) {
    Reach(TheWindow(Window::frmBearing), Qt::Key_B, "txtLocalLat");
    Fill({"33.9", "151.2", "40.7", "74"});
    for (int i = 0; i < 4; ++i) { // past the three buttons
        Press(Qt::Key_Tab);
    }
    ASSERT_EQ(Focused(), "optLocalNorth");
    Press(Qt::Key_Right);
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focused(), "optLocalWest");
    Press(Qt::Key_Right);
    EXPECT_EQ(Focused(), "optLocalEast");
    Press(Qt::Key_C, Qt::AltModifier);
    const std::vector<std::string> expected = {" 66", " 15955", " 9913"};
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return Shown(TheWindow(Window::frmBearing),
                     {"lblBearingOut", "lblKiloOut", "lblMilesOut"}) == expected;
    })) << Shown(TheWindow(Window::frmBearing), {"lblBearingOut", "lblKiloOut", "lblMilesOut"})[0];
    Leave(TheWindow(Window::frmBearing));
}

TEST_F(KeyboardOnly, StationLocation) {
    Reach(TheWindow(Window::frmStationLocation), Qt::Key_S, "txtGrid");
    Fill({"fn31pr"});
    Press(Qt::Key_C, Qt::AltModifier);
    const std::vector<std::string> expected = {" 72° 42.5'", "W", " 41° 43.75'", "N"};
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return Shown(TheWindow(Window::frmStationLocation),
                     {"lblLongOutGPS", "lblLongDirGPS", "lblLatOutGPS", "lblLatDirGPS"}) ==
               expected;
    }));
    Leave(TheWindow(Window::frmStationLocation));
}

} // namespace
} // namespace tessera
