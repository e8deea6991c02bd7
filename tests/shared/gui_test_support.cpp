#include "tests/shared/gui_test_support.hpp"

#include "shared/controls.hpp"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>

namespace tessera::ui {

void PrintTo(const MessageBoxRequest& request, std::ostream* out) {
    *out << "{text \"" << request.text << "\", title \"" << request.title << "\", icon "
         << (request.icon == MessageIcon::Critical ? "critical" : "none") << ", buttons "
         << (request.buttons == MessageButtons::RetryCancel ? "Retry/Cancel" : "OK") << "}";
}

} // namespace tessera::ui

namespace tessera::guitest {
namespace {

std::string Size(const QRect& rect) {
    return std::to_string(rect.width()) + "x" + std::to_string(rect.height());
}

void CheckCaption(const QWidget& control, const QString& text, const QRect& room, int flags,
                  std::vector<std::string>& problems) {
    if (text.isEmpty()) {
        return;
    }
    const std::string name = control.objectName().toStdString();
    const QString family = QFontInfo(control.font()).family();
    if (family != kReferenceFont) {
        problems.push_back(name + ": shown in " + family.toStdString() + ", not " + kReferenceFont);
    }
    const QRect needed = QFontMetrics(control.font()).boundingRect(room, flags, text);
    if (!room.contains(needed)) {
        problems.push_back(name + ": \"" + text.toStdString() + "\" needs " + Size(needed) +
                           " pixels, has " + Size(room));
    }
}

QRect OptionCaptionRect(const QRadioButton& option) {
    QStyleOptionButton style;
    style.initFrom(&option);
    style.text = option.text();
    return option.style()->subElementRect(QStyle::SE_RadioButtonContents, &style, &option);
}

} // namespace

std::vector<std::string> CaptionFitProblems(const QWidget& window) {
    std::vector<std::string> problems;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const int margin = label->margin();
        const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
        CheckCaption(*label, label->text(),
                     label->contentsRect().adjusted(margin, margin, -margin, -margin),
                     static_cast<int>(label->alignment()) | wrap, problems);
    }
    for (const ui::CommandButton* button : window.findChildren<ui::CommandButton*>()) {
        CheckCaption(*button, button->text(), button->CaptionRect(), button->CaptionFlags(),
                     problems);
    }
    for (const QRadioButton* option : window.findChildren<QRadioButton*>()) {
        CheckCaption(*option, option->text(), OptionCaptionRect(*option),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, problems);
    }
    return problems;
}

std::vector<std::string> LineProblems(const QWidget& window) {
    std::vector<std::string> problems;
    for (const ui::LineControl* line : window.findChildren<ui::LineControl*>()) {
        const QWidget* parent = line->parentWidget();
        for (QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            // The line's widget covers its pixels and a pen's width round them.
            const QRect crossed = line->geometry().intersected(label->geometry());
            if (crossed.isEmpty() || !label->isVisible()) {
                continue;
            }
            const QRect inside =
                crossed.translated(-label->pos()).intersected(label->contentsRect());
            const QImage image = label->grab().toImage();
            const QColor background = label->palette().color(label->backgroundRole());
            bool clear = true;
            for (int y = inside.top(); clear && y <= inside.bottom(); ++y) {
                for (int x = inside.left(); clear && x <= inside.right(); ++x) {
                    clear = image.pixelColor(x, y) == background;
                }
            }
            if (!clear) {
                problems.push_back(line->objectName().toStdString() +
                                   ": drawn through the text of " +
                                   label->objectName().toStdString());
            }
        }
    }
    return problems;
}

void ShowActive(ui::Form& form) {
    form.Show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
}

MessageBoxScript::MessageBoxScript(std::vector<ui::MessageAnswer> answers)
    : answers_(std::move(answers)), answerer_([this](const ui::MessageBoxRequest& request) {
          shown_.push_back(request);
          if (shown_.size() > answers_.size()) {
              ADD_FAILURE() << "a message box past the script: " << request.text;
              return ui::MessageAnswer::Cancel;
          }
          return answers_[shown_.size() - 1];
      }) {}

bool ProgramEndsOn(const std::function<void()>& action) {
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    QObject::connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stillRunning.start(3000);
    QTimer::singleShot(0, &stillRunning, action);
    return QApplication::exec() == 0;
}

bool AnyWindowVisible() {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            return true;
        }
    }
    return false;
}

} // namespace tessera::guitest
