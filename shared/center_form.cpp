#include "shared/center_form.hpp"

#include "shared/layout.hpp"
#include "shared/twips.hpp"

#include <QEvent>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace tessera::ui {
namespace {

// The frame of the last window the window system framed in this run: the windows of one program
// get the same frame, so it is the best guess for a window not yet shown.
QMargins& LastFrame() {
    static QMargins frame;
    return frame;
}

QMargins Reported(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

// Watches a window until the window system makes its frame known, then compares it with the frame
// assumed before.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget& window, const char* purpose, const QMargins& assumed,
               std::function<void()> reframed)
        : QObject(window.windowHandle()), window_(window), assumed_(assumed),
          reframed_(std::move(reframed)) {
        setObjectName(purpose);
        window.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool framing =
            type == QEvent::Move || type == QEvent::Resize || type == QEvent::Expose;
        if (!framing || !FrameKnown(window_)) {
            return false;
        }
        watched->removeEventFilter(this);
        deleteLater();
        if (WindowFrame(window_) != assumed_) {
            std::exchange(reframed_, {})();
        }
        return false;
    }

private:
    QWidget& window_;
    QMargins assumed_;
    std::function<void()> reframed_;
};

} // namespace

bool FrameKnown(const QWidget& window) {
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint)) {
        return true;
    }
    const QWindow* handle = window.windowHandle();
    if (handle == nullptr) {
        return false;
    }
    // While a window manager puts a window into its frame, the window system can be asked in
    // between: the window then sits in a frame not yet grown round it, and some margins come out
    // negative, or in the frame's top left corner, before it is moved to its place under the
    // title bar. On a loaded machine such a reading comes with a window event of its own; it is
    // no frame yet.
    const QMargins frame = handle->frameMargins();
    const bool negative =
        frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0;
    const bool inTheCorner =
        frame.left() == 0 && frame.top() == 0 && (frame.right() > 0 || frame.bottom() > 0);
    if (negative || inTheCorner) {
        return false;
    }
    // A window system that frames windows only when they are shown reports no frame before; one
    // that draws none at all says so by then.
    return !frame.isNull() || handle->isExposed();
}

QMargins WindowFrame(const QWidget& window) {
    if (FrameKnown(window)) {
        const QMargins frame = Reported(window);
        if (!frame.isNull()) {
            LastFrame() = frame;
        }
        return frame;
    }
    if (!LastFrame().isNull()) {
        return LastFrame();
    }
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return {1, titleBar + 1, 1, 1};
}

void WhenFrameDiffers(QWidget& window, const char* purpose, const QMargins& assumed,
                      std::function<void()> reframed) {
    (void)window.winId(); // the window system's window, whose events tell of its frame
    if (auto* earlier =
            window.windowHandle()->findChild<FrameWatch*>(purpose, Qt::FindDirectChildrenOnly)) {
        window.windowHandle()->removeEventFilter(earlier);
        delete earlier;
    }
    new FrameWatch(window, purpose, assumed, std::move(reframed));
}

void CenterForm(QWidget& window) {
    (void)window.winId(); // a window system that frames windows at once tells the frame from now
    const double dpi = LogicalDpi(window);
    const QRect screen = window.screen()->geometry();
    const QMargins frame = WindowFrame(window);
    const QSize outer = window.size().grownBy(frame);
    // Whole numbers of 32 bits: on a very wide screen (some 5000 pixels at 96 DPI) half the
    // difference passes 32767 twips, the largest 16-bit whole number.
    const int left =
        RoundHalfEven((PixelsToTwips(screen.width(), dpi) - PixelsToTwips(outer.width(), dpi)) / 2);
    const int top = RoundHalfEven(
        (PixelsToTwips(screen.height(), dpi) - PixelsToTwips(outer.height(), dpi)) / 2);
    // The inner area is placed, not the frame: where the window system has not framed the window
    // yet, the frame is put round the inner area where it stands.
    const QPoint inner = screen.topLeft() +
                         QPoint(TwipsToPixels(left, dpi), TwipsToPixels(top, dpi)) +
                         QPoint(frame.left(), frame.top());
    window.setGeometry(QRect(inner, window.size()));
    if (!FrameKnown(window)) {
        // Once the real frame is known and the other corrections made, centre with it instead.
        WhenFrameDiffers(window, "centring", frame, [&window, inner] {
            QTimer::singleShot(0, &window, [&window, inner] {
                if (window.geometry().topLeft() == inner) {
                    CenterForm(window);
                }
            });
        });
    }
}

} // namespace tessera::ui
