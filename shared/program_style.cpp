/*
 * Wraps the application's style in a proxy that answers a request for an overflow button's icon
 * without asking the inner style yet. The icon it returns holds an engine that notes the style,
 * the icon wanted and the widget; the first question about its picture fetches the real icon
 * through Icon(), which keeps it for later ones. Other icons pass straight through.
 */
#include "shared/program_style.hpp"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>
#include <optional>

namespace tessera::ui {
namespace {

// A standard icon of a style, read from the style when first needed.
class OnDemandIcon : public QIconEngine {
public:
    OnDemandIcon(const QStyle& style, QStyle::StandardPixmap which, const QWidget* widget)
        : style_(&style), which_(which), widget_(widget) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    QString iconName() override { return Icon().name(); }
    bool isNull() override { return Icon().isNull(); }
    QString key() const override { return "tessera-on-demand"; }
    QIconEngine* clone() const override { return new OnDemandIcon(*this); }

private:
    const QIcon& Icon() {
        if (!icon_) {
            // The style that made it, or the application's where that has been replaced since.
            const QStyle* style = style_ != nullptr ? style_.data() : QApplication::style();
            icon_ = style->standardIcon(which_, nullptr, widget_);
        }
        return *icon_;
    }

    // Guarded pointers, since the icon can outlive the style and the widget: each turns null when
    // its object is destroyed.
    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    QPointer<const QWidget> widget_;
    std::optional<QIcon> icon_;
};

class ProgramStyle : public QProxyStyle {
public:
    explicit ProgramStyle(QStyle* style) : QProxyStyle(style) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        const bool overflow = which == SP_ToolBarHorizontalExtensionButton ||
                              which == SP_ToolBarVerticalExtensionButton;
        // A style option is the caller's and may be gone by the time the icon is drawn, so a
        // request with one is answered at once.
        if (overflow && option == nullptr) {
            // The engine is given the inner style: asking this one would return another on-demand
            // icon and never reach a picture.
            return QIcon(new OnDemandIcon(*baseStyle(), which, widget));
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

void UseProgramStyle() {
    // The cast keeps a second call from wrapping the proxy in another one.
    if (qApp->styleSheet().isEmpty() &&
        dynamic_cast<ProgramStyle*>(QApplication::style()) == nullptr) {
        // The style the application chose (the desktop's, or the one named by -style) goes inside.
        QApplication::setStyle(new ProgramStyle(QApplication::style()));
    }
}

} // namespace tessera::ui
