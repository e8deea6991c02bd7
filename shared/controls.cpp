#include "shared/controls.hpp"

#include "shared/caption.hpp"
#include "shared/color.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>
#include <QShortcut>
#include <QStringList>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <qdrawutil.h>
#include <utility>

namespace tessera::ui {
namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Qt::Alignment AlignmentOf(Align align) {
    switch (align) {
    case Align::Center:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

void SetColor(QWidget& control, QPalette::ColorRole role, std::uint32_t colorNumber) {
    QPalette palette = control.palette();
    palette.setColor(role, ColorOf(colorNumber));
    control.setPalette(palette);
}

void Prepare(QWidget& control, const char* name, const TwipsRect& rect,
             const std::optional<QFont>& font) {
    control.setObjectName(name);
    if (font) {
        control.setFont(*font);
    }
    PlaceTwips(control, rect);
}

// The frame of a choice of options, told apart from other frames for screen readers.
class OptionFrame : public QFrame {
public:
    using QFrame::QFrame;
};

// What screen readers make of the controls Qt does not know: a frame of options is a group, a
// line a separator. Other frames and widgets stay as Qt has them.
QAccessibleInterface* AccessibleOf(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (className == QLatin1String(LineControl::staticMetaObject.className())) {
        return new QAccessibleWidget(widget, QAccessible::Separator);
    }
    if (className == QLatin1String("QFrame") && dynamic_cast<OptionFrame*>(widget) != nullptr) {
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    }
    return nullptr;
}

void KnowAccessibleRoles() {
    static const bool installed = (QAccessible::installFactory(AccessibleOf), true);
    (void)installed;
}

// A frame is described by its options' captions, as they are added.
void DescribeByOptions(QFrame& frame) {
    QStringList captions;
    for (const QRadioButton* option :
         frame.findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        captions.append(QString::fromStdString(LabelText(option->text().toStdString())));
    }
    frame.setAccessibleDescription(captions.join(" or "));
}

QAction& Named(QAction& action, const char* name, std::function<void()> triggered) {
    action.setObjectName(name);
    if (triggered) {
        QObject::connect(&action, &QAction::triggered, &action, std::move(triggered));
    }
    return action;
}

// An option button whose arrow keys go through the options of its frame in their order, as on
// the desktop: Right and Down to the next, Left and Up to the previous, round at the ends. The
// option moved to is chosen.
class OptionButton : public QRadioButton {
public:
    OptionButton(std::string_view caption, QFrame& frame) : QRadioButton(Text(caption), &frame) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        const bool next = key == Qt::Key_Right || key == Qt::Key_Down;
        const bool previous = key == Qt::Key_Left || key == Qt::Key_Up;
        const QList<QRadioButton*> options =
            parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
        if ((!next && !previous) || options.size() < 2) {
            QRadioButton::keyPressEvent(event);
            return;
        }
        const qsizetype count = options.size();
        const qsizetype here = options.indexOf(this);
        QRadioButton* target = options[(here + (next ? 1 : count - 1)) % count];
        target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        target->setChecked(true);
    }
};

// The labels of a window that have text selected.
QList<QLabel*> SelectedLabels(const QWidget& window) {
    QList<QLabel*> selected = window.findChildren<QLabel*>();
    selected.removeIf([](const QLabel* label) { return !label->hasSelectedText(); });
    return selected;
}

// A text box with the focus takes Ctrl+C for its own selection, also where it has none; then,
// where an output label of its window has text selected, the key goes on to the window, which
// copies that.
class LeaveCopyToOutputs : public QObject {
public:
    static void Install() {
        constexpr const char* kName = "leaveCopyToOutputs";
        if (qApp->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly) == nullptr) {
            auto* filter = new LeaveCopyToOutputs(qApp);
            filter->setObjectName(kName);
            qApp->installEventFilter(filter);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride ||
            !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            return false;
        }
        const auto* box = qobject_cast<QLineEdit*>(watched);
        return box != nullptr && !box->hasSelectedText() &&
               !SelectedLabels(*box->window()).isEmpty();
    }

private:
    using QObject::QObject;
};

// Ctrl+C copies the text selected in an output label of the window. The labels take no focus, so
// the key comes to the window.
void CopySelectedOutputOn(QWidget& window) {
    constexpr const char* kName = "copyOutput";
    if (window.findChild<QShortcut*>(kName, Qt::FindDirectChildrenOnly) != nullptr) {
        return;
    }
    auto* copy = new QShortcut(QKeySequence::Copy, &window);
    copy->setObjectName(kName);
    QObject::connect(copy, &QShortcut::activated, &window, [&window] {
        for (const QLabel* label : SelectedLabels(window)) {
            QGuiApplication::clipboard()->setText(label->selectedText());
        }
    });
}

// The labels of the screens. One whose text has a colour of its own keeps its border in the
// window-text colour, as every bordered label draws it (the style would draw the border in the
// text's colour too).
class Label : public QLabel {
public:
    using QLabel::QLabel;

    // The text can be selected with the mouse and copied, with Ctrl+C or the usual context menu of
    // a text that can be read but not changed, while the label stays out of the focus: the focus
    // stays where the computation left it. Selecting in one label gives up the selection in the
    // others and in the focused text box, so that Ctrl+C copies the newest.
    void MakeCopyable() {
        copyable_ = true;
        CopySelectedOutputOn(*window());
        LeaveCopyToOutputs::Install();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (frameShape() == QFrame::Box && foregroundRole() != QPalette::WindowText) {
            QPainter painter(this);
            qDrawPlainRect(&painter, rect(), palette().color(QPalette::WindowText), lineWidth());
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (copyable_) {
            Selectable();
            for (QLabel* other : SelectedLabels(*window())) {
                if (other != this) {
                    other->setSelection(0, 0);
                }
            }
            if (auto* box = qobject_cast<QLineEdit*>(window()->focusWidget())) {
                box->deselect();
            }
        }
        QLabel::mousePressEvent(event);
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        if (!copyable_) {
            QLabel::contextMenuEvent(event);
            return;
        }
        Selectable();
        auto* menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        QAction* copy = menu->addAction(
            "&Copy", this, [this] { QGuiApplication::clipboard()->setText(selectedText()); });
        copy->setShortcut(QKeySequence::Copy);
        copy->setEnabled(hasSelectedText());
        menu->addSeparator();
        QAction* all = menu->addAction(
            "Select All", this, [this] { setSelection(0, static_cast<int>(text().size())); });
        all->setShortcut(QKeySequence::SelectAll);
        menu->popup(event->globalPos());
    }

private:
    // The text is laid out for selecting only once the mouse first comes to it, which spares a
    // window's start the text documents of its outputs; it is drawn the same either way.
    void Selectable() {
        if (!(textInteractionFlags() & Qt::TextSelectableByMouse)) {
            setTextInteractionFlags(Qt::TextSelectableByMouse);
            setFocusPolicy(Qt::NoFocus);
        }
    }

    bool copyable_ = false;
};

} // namespace

CommandButton::CommandButton(QWidget& parent) : QPushButton(&parent) {
    // Outside a dialog Qt leaves Enter to the window; the screens' buttons take it themselves.
    setAutoDefault(true);
}

QRect CommandButton::CaptionRect() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    QRect rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (isDown()) {
        rect.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    return rect;
}

int CommandButton::CaptionFlags() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool underline = style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this) != 0;
    return Qt::AlignCenter | Qt::TextWordWrap |
           (underline ? Qt::TextShowMnemonic : Qt::TextHideMnemonic);
}

void CommandButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawItemText(CaptionRect(), CaptionFlags(), option.palette, isEnabled(), caption,
                         QPalette::ButtonText);
}

QLabel& AddLabel(QWidget& parent, const LabelSpec& design) {
    auto* label = new Label(&parent);
    Prepare(*label, design.name, design.rect, design.font);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(AlignmentOf(design.align) | Qt::AlignTop);
    SetLabelCaption(*label, design.caption);
    if (design.foreColor) {
        SetColor(*label, QPalette::Text, *design.foreColor);
        label->setForegroundRole(QPalette::Text);
    }
    if (design.backColor) {
        SetColor(*label, QPalette::Window, *design.backColor);
        label->setAutoFillBackground(true);
    }
    if (design.border) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    // The shown text stays the label's accessible name; an output label says what it shows.
    label->setAccessibleDescription(Text(design.shows));
    if (!design.shows.empty()) {
        label->MakeCopyable();
    }
    return *label;
}

LinePitch::LinePitch(QLabel& label, int twips) : QObject(&label), label_(label), twips_(twips) {
    label.installEventFilter(this);
}

std::vector<std::unique_ptr<QTextLayout>> LinePitch::Layout() const {
    const qreal pitch = std::max(twips_ * LogicalDpi(label_) / kTwipsPerInch,
                                 QFontMetricsF(label_.font(), &label_).height());
    QTextOption option(label_.alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    const int width = label_.contentsRect().width();
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    qreal top = 0;
    for (const QString& paragraph : label_.text().split('\n')) {
        auto& layout = *paragraphs.emplace_back(
            std::make_unique<QTextLayout>(QString(paragraph).remove('\r'), label_.font(), &label_));
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, top));
            top += pitch;
        }
        layout.endLayout();
    }
    return paragraphs;
}

QRectF LinePitch::TextRect() const {
    QRectF drawn;
    for (const auto& paragraph : Layout()) {
        for (int i = 0; i < paragraph->lineCount(); ++i) {
            drawn |= paragraph->lineAt(i).naturalTextRect();
        }
    }
    return drawn.translated(label_.contentsRect().topLeft());
}

bool LinePitch::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &label_ || event->type() != QEvent::Paint) {
        return false;
    }
    QPainter painter(&label_);
    painter.setPen(label_.palette().color(label_.foregroundRole()));
    for (const auto& paragraph : Layout()) {
        paragraph->draw(&painter, label_.contentsRect().topLeft());
    }
    return true;
}

QLineEdit& AddTextBox(QWidget& parent, const TextBoxSpec& design) {
    auto* box = new QLineEdit(&parent);
    Prepare(*box, design.name, design.rect, design.font);
    box->setMaxLength(design.maxLength);
    box->setAlignment(AlignmentOf(design.align) | Qt::AlignVCenter);
    box->setAccessibleName(Text(design.holds));
    box->setAccessibleDescription(Text(design.accepts));
    if (design.backColor) {
        SetColor(*box, QPalette::Base, *design.backColor);
    }
    return *box;
}

QFrame& AddFrame(QWidget& parent, const FrameSpec& design) {
    KnowAccessibleRoles();
    auto* frame = new OptionFrame(&parent);
    Prepare(*frame, design.name, design.rect, std::nullopt);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setAccessibleName(Text(design.holds));
    if (design.backColor) {
        SetColor(*frame, QPalette::Window, *design.backColor);
        frame->setAutoFillBackground(true);
    }
    return *frame;
}

QRadioButton& AddOption(QFrame& frame, const OptionSpec& design) {
    auto* option = new OptionButton(design.caption, frame);
    Prepare(*option, design.name, design.rect, design.font);
    option->setAccessibleDescription(frame.accessibleName());
    DescribeByOptions(frame);
    // A frame's options are one Tab stop, the chosen one, whether the user or the program chose
    // it.
    QObject::connect(option, &QRadioButton::toggled, option, [option, &frame](bool checked) {
        if (!checked) {
            return;
        }
        for (QRadioButton* other : frame.findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
            other->setFocusPolicy(other == option ? Qt::StrongFocus : Qt::ClickFocus);
        }
    });
    return *option;
}

CommandButton& AddButton(QWidget& parent, const ButtonSpec& design) {
    auto* button = new CommandButton(parent);
    Prepare(*button, design.name, design.rect, std::nullopt);
    button->setText(Text(design.caption));
    button->setAccessibleDescription(Text(design.does));
    if (design.clicked) {
        QObject::connect(button, &QPushButton::clicked, button, design.clicked);
    }
    return *button;
}

LineControl::LineControl(QWidget& parent, std::uint32_t colorNumber, int widthPixels)
    : QWidget(&parent), color_(ColorOf(colorNumber)), widthPixels_(std::max(widthPixels, 1)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

QPoint LineControl::PixelsOf(const TwipsPoint& point) const {
    const double dpi = LogicalDpi(*parentWidget());
    return {TwipsToPixels(point.x, dpi), TwipsToPixels(point.y, dpi)};
}

void LineControl::SetEnds(const TwipsPoint& from, const TwipsPoint& to) {
    from_ = from;
    to_ = to;
    // The widget covers the line's pixels and little more, so that it hides nothing beside it.
    const QRect ends = QRect(PixelsOf(from), PixelsOf(to)).normalized();
    setGeometry(ends.adjusted(-widthPixels_, -widthPixels_, widthPixels_, widthPixels_));
    raise();
    update();
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(color_, widthPixels_, Qt::SolidLine, Qt::SquareCap));
    const QPoint offset = geometry().topLeft();
    painter.drawLine(PixelsOf(from_) - offset, PixelsOf(to_) - offset);
}

void LineControl::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    raise(); // over the controls made after it
}

LineControl& AddLine(QWidget& parent, const LineSpec& design) {
    KnowAccessibleRoles();
    auto* line = new LineControl(parent, design.color, design.width);
    line->setObjectName(design.name);
    line->SetEnds(design.from, design.to);
    return *line;
}

QMenu& AddMenu(QMenuBar& bar, const char* name, std::string_view caption) {
    QMenu* menu = bar.addMenu(Text(caption));
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return *menu;
}

QAction& AddMenuItem(QMenu& menu, const char* name, std::string_view caption,
                     std::function<void()> triggered) {
    return Named(*menu.addAction(Text(caption)), name, std::move(triggered));
}

QAction& AddMenuSeparator(QMenu& menu, const char* name) {
    return Named(*menu.addSeparator(), name, {});
}

QAction& AddMenuBarItem(QMenuBar& bar, const char* name, std::string_view caption,
                        std::function<void()> triggered) {
    return Named(*bar.addAction(Text(caption)), name, std::move(triggered));
}

} // namespace tessera::ui
