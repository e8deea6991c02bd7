#include "huescope/controls.hpp"

#include "shared/color.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace tessera::huescope {
namespace {

// Screen readers take a swatch for a picture, not for the frame round it.
QAccessibleInterface* AccessibleOf(const QString& className, QObject* object) {
    if (className == QLatin1String(PictureBox::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    return nullptr;
}

} // namespace

PictureBox::PictureBox(QWidget& parent) : QFrame(&parent) {
    static const bool known = (QAccessible::installFactory(AccessibleOf), true);
    (void)known;
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::SetBackColor(std::uint32_t colorNumber) {
    QPalette shades = palette();
    shades.setColor(QPalette::Window, ui::ColorOf(colorNumber));
    setPalette(shades);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    // As the style shows focus: once the keyboard has moved it. The style's own frame is lost on
    // some colours, so a dotted one in black or white, whichever stands out from the swatch.
    if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        return;
    }
    QPainter painter(this);
    const bool dark = qGray(palette().color(QPalette::Window).rgb()) < 128;
    painter.setPen(QPen(dark ? Qt::white : Qt::black, 1, Qt::DotLine));
    painter.drawRect(contentsRect().adjusted(2, 2, -3, -3));
}

PictureBox& AddPictureBox(QWidget& parent, const PictureBoxSpec& design) {
    auto* box = new PictureBox(parent);
    box->setObjectName(design.name);
    box->setAccessibleName(QString::fromUtf8(design.shows));
    box->setAccessibleDescription(QString::fromUtf8(design.from));
    ui::PlaceTwips(*box, design.rect);
    return *box;
}

VScrollBar::VScrollBar(QWidget& parent) : QScrollBar(Qt::Vertical, &parent) {
    // The value follows the thumb only when it is let go.
    setTracking(false);
    setFocusPolicy(Qt::StrongFocus);
}

void VScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(1, 1, -1, -1);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

VScrollBar& AddVScrollBar(QWidget& parent, const ScrollBarSpec& design) {
    auto* bar = new VScrollBar(parent);
    bar->setObjectName(design.name);
    bar->setAccessibleName(QString::fromUtf8(design.holds));
    bar->setAccessibleDescription(QString("From %1 to %2").arg(design.min).arg(design.max));
    bar->setRange(design.min, design.max);
    bar->setSingleStep(design.smallChange);
    bar->setPageStep(design.largeChange);
    bar->setValue(design.min);
    ui::PlaceTwips(*bar, design.rect);
    return *bar;
}

} // namespace tessera::huescope
