#include "shared/form.hpp"

#include "shared/center_form.hpp"
#include "shared/color.hpp"
#include "shared/layout.hpp"
#include "shared/program_end.hpp"
#include "shared/twips.hpp"
#include "shared/window_title.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>
#include <vector>

namespace tessera::ui {

Form::Form() : client_(new QWidget(this)) {
    client_->setObjectName("client");
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);
    // Leaving a window through its menu hides it while the menu holds the keyboard, and Qt then
    // hands the focus on to some other control; the window is to come back with the focus where
    // the user left it, not on a button that a stray Enter would press.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && isVisible() && client_->isAncestorOf(now)) {
            lastFocus_ = now;
        }
    });
}

void Form::Show() {
    show();
    raise();
    activateWindow();
    if (lastFocus_ != nullptr && lastFocus_->isEnabled() && lastFocus_->isVisible()) {
        lastFocus_->setFocus(Qt::OtherFocusReason);
    }
}

void Form::Hide() {
    hide();
}

double Form::InnerWidthTwips() const {
    // As set while the window keeps the width set, else what the window system gave it.
    const double dpi = LogicalDpi(*this);
    const int width = client_->width();
    return width == TwipsToPixels(innerWidth_, dpi) ? innerWidth_ : PixelsToTwips(width, dpi);
}

void Form::SetInnerSizeTwips(int width, int height) {
    innerWidth_ = width;
    innerHeight_ = height;
    ApplySize();
}

void Form::SetOuterHeightTwips(int height) {
    outerHeight_ = height;
    ApplySize();
}

void Form::ApplySize() {
    const double dpi = LogicalDpi(*this);
    const int width = TwipsToPixels(innerWidth_, dpi);
    int menuHeight = 0;
    if (const QWidget* bar = menuWidget()) {
        menuHeight = bar->sizeHint().height();
        if (bar->hasHeightForWidth()) {
            menuHeight = std::max(menuHeight, bar->heightForWidth(width));
        }
    }
    int innerHeight = TwipsToPixels(innerHeight_, dpi);
    if (outerHeight_) {
        create(); // a window system that frames windows at once tells the frame from now
        const QMargins frame = WindowFrame(*this);
        innerHeight = TwipsToPixels(*outerHeight_, dpi) - frame.top() - frame.bottom() - menuHeight;
        if (!FrameKnown(*this)) {
            WhenFrameDiffers(*this, "outer height", frame, [this] { ApplySize(); });
        }
    }
    setFixedSize(width, menuHeight + innerHeight);
    layout()->activate();
}

void Form::SetBackColor(std::uint32_t colorNumber) {
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, ColorOf(colorNumber));
    client_->setPalette(palette);
}

void Form::SetFormFont(const QFont& font) {
    client_->setFont(font);
}

void Form::SetDefaultButton(QPushButton& button) {
    button.setDefault(true);
    defaultButton_ = &button;
}

void Form::SetTabOrder(std::initializer_list<QWidget*> order) {
    SetTabOrder(std::vector<QWidget*>(order));
}

void Form::SetTabOrder(const std::vector<QWidget*>& order) {
    tabOrder_ = order;
    for (std::size_t i = 1; i < tabOrder_.size(); ++i) {
        QWidget::setTabOrder(tabOrder_[i - 1], tabOrder_[i]);
    }
}

void Form::CenterControl(QWidget& control) {
    SetLeftTwips(control, CenteredLeft(InnerWidthTwips(), TwipsGeometry(control).width));
}

void Form::SpreadControls(std::initializer_list<QWidget*> row) {
    std::vector<double> widths;
    for (const QWidget* control : row) {
        widths.push_back(TwipsGeometry(*control).width);
    }
    const std::vector<int> lefts = SpreadRow(InnerWidthTwips(), widths);
    auto left = lefts.begin();
    for (QWidget* control : row) {
        SetLeftTwips(*control, *left++);
    }
}

void Form::FrameClosed() {
    EndProgram();
}

void Form::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange) {
        FitTitleToTitleBar(*this);
    }
}

void Form::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (loaded_) {
        return;
    }
    loaded_ = true;
    ApplySize(); // the menu bar is complete by now
    Form_Load();
    if (focusWidget() != nullptr) {
        return; // Form_Load put the focus somewhere
    }
    const auto first = std::find_if(tabOrder_.begin(), tabOrder_.end(), [](const QWidget* control) {
        return control->isEnabled() && control->focusPolicy() != Qt::NoFocus;
    });
    if (first != tabOrder_.end()) {
        (*first)->setFocus(Qt::TabFocusReason);
    } else {
        focusNextChild();
    }
}

void Form::closeEvent(QCloseEvent* event) {
    event->ignore(); // the form is never destroyed; FrameClosed decides what the close box does
    FrameClosed();
}

void Form::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && plain && defaultButton_ != nullptr && defaultButton_->isVisible() &&
        defaultButton_->isEnabled()) {
        defaultButton_->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

} // namespace tessera::ui
