// Windows on a real X11 desktop, where the window manager frames a window only once it is shown,
// so that its frame is unknown when the window is centred and sized on its first showing. Run
// through on_x11_desktop.sh, as CTest does; elsewhere the tests are skipped.
#include "shared/center_form.hpp"
#include "shared/form.hpp"
#include "shared/twips.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <gtest/gtest.h>

namespace tessera::ui {
namespace {

// A window of 4800 x 2400 twips inside, or 3000 twips high outside.
class Pad : public Form {
public:
    explicit Pad(bool outerHeight) : outerHeight_(outerHeight) { SetInnerSizeTwips(4800, 2400); }

protected:
    void Form_Load() override {
        if (outerHeight_) {
            SetOuterHeightTwips(3000);
        }
        CenterForm(*this);
    }

private:
    bool outerHeight_;
};

// The window as framed, title bar and borders included, where the window system has it.
QRect Outer(const Form& form) {
    return form.windowHandle()->frameGeometry();
}

bool Centred(const Form& form) {
    const QPoint off = Outer(form).center() - form.screen()->geometry().center();
    return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
}

// How long a window manager may take to frame a window or place it, on a machine busy with other
// builds and tests; the waits end as soon as it has.
constexpr int kPatience = 30000;

void ShowFramed(Form& form) {
    form.Show();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return form.windowHandle()->isExposed() &&
                   !form.windowHandle()->frameMargins().isNull();
        },
        kPatience))
        << "the window manager framed no window";
}

TEST(OnADesktop, WindowsAreCentredAndSizedWithTheirRealFrame) {
    if (QGuiApplication::platformName() != "xcb") {
        GTEST_SKIP() << "needs an X11 desktop with a window manager; see on_x11_desktop.sh";
    }
    // The first window of the run is centred and sized with an estimated frame; once framed, it
    // is corrected.
    Pad first(true);
    ShowFramed(first);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Centred(first); }, kPatience))
        << "outer " << Outer(first).x() << "," << Outer(first).y() << " " << Outer(first).width()
        << "x" << Outer(first).height();
    const int outerHeight = TwipsToPixels(3000, LogicalDpi(first));
    EXPECT_EQ(Outer(first).height(), outerHeight);
    EXPECT_TRUE(FrameKnown(first));

    // Later windows take the frame the first one got, and stand right from the start.
    for (const bool cut : {false, true}) {
        Pad later(cut);
        later.Show();
        const QRect placed = later.geometry();
        ShowFramed(later);
        // Nothing moves it once framed: no correction comes within a second.
        EXPECT_FALSE(QTest::qWaitFor([&] { return later.geometry() != placed; }, 1000))
            << "outer height set " << cut;
        EXPECT_EQ(later.geometry(), placed) << "outer height set " << cut;
        EXPECT_TRUE(Centred(later)) << "outer height set " << cut;
        if (cut) {
            EXPECT_EQ(Outer(later).height(), outerHeight);
        }
    }
}

} // namespace
} // namespace tessera::ui
