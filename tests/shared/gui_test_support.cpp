/*
 * Helpers for tests that drive real windows: some inspect a laid-out window and return its faults
 * as texts, others play the user's part and check how the program reacts. The caption checks share
 * one path: each text is measured in its own control's font, compared with the room it is drawn
 * in, and a misfit is added to the list of problems handed down by reference. The line check reads
 * rendered pixels instead, so it needs a window that is already shown. The exit checks show the
 * form, perform one way out inside an event loop and judge it by the loop's exit code.
 */
#include "tests/shared/gui_test_support.hpp"

#include "shared/controls.hpp"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>

// GoogleTest finds PrintTo through argument-dependent lookup, so this overload must stand in the
// global namespace, beside QString itself.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QPoint& point, std::ostream* out) {
    *out << "(" << point.x() << ", " << point.y() << ")";
}

void PrintTo(const QRect& rect, std::ostream* out) {
    // The corner goes through the QPoint overload, which gives, for example, "(10, 20) 30x40".
    PrintTo(rect.topLeft(), out);
    *out << " " << rect.width() << "x" << rect.height();
}

namespace tessera::ui {

namespace {

// There is no default case, so a compiler can warn when a new enumerator is left out; None reaches
// the return after the switch.
const char* NameOf(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Critical:
        return "critical";
    case MessageIcon::Question:
        return "question";
    case MessageIcon::None:
        break;
    }
    return "none";
}

const char* NameOf(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::RetryCancel:
        return "Retry/Cancel";
    case MessageButtons::YesNo:
        return "Yes/No";
    case MessageButtons::Ok:
        break;
    }
    return "OK";
}

} // namespace

// This one stands in the namespace of MessageBoxRequest, where the lookup searches for it. The
// quotes make leading blanks in a title visible.
void PrintTo(const MessageBoxRequest& request, std::ostream* out) {
    *out << "{text \"" << request.text << "\", title \"" << request.title << "\", icon "
         << NameOf(request.icon) << ", buttons " << NameOf(request.buttons) << "}";
}

} // namespace tessera::ui

namespace tessera::guitest {
namespace {

std::string Size(const QRect& rect) {
    return std::to_string(rect.width()) + "x" + std::to_string(rect.height());
}

// QFontInfo tells the font really used, while font() holds only the one asked for. A reference
// font missing from the machine is thus reported, rather than letting a substitute's widths pass
// for its own.
void CheckFont(const QWidget& control, const char* reference, std::vector<std::string>& problems) {
    const QString family = QFontInfo(control.font()).family();
    if (family != reference) {
        problems.push_back(control.objectName().toStdString() + ": shown in " +
                           family.toStdString() + ", not " + reference);
    }
}

// The text needs the `needed` part of its control, which leaves it `room`.
void CheckRoom(const QWidget& control, const QString& text, const QRect& needed, const QRect& room,
               std::vector<std::string>& problems) {
    // An empty text is passed over before the font check too, so a label still waiting for its
    // result reports nothing.
    if (text.isEmpty()) {
        return;
    }
    const std::string name = control.objectName().toStdString();
    CheckFont(control, kReferenceFont, problems);
    // Position counts as well as size: a text that would fit but sticks out at one side is also a
    // problem. Touching the edges is allowed.
    if (!room.contains(needed)) {
        problems.push_back(name + ": \"" + text.toStdString() + "\" needs " + Size(needed) +
                           " pixels, has " + Size(room));
    }
}

// The text is laid out in the room with the control's own alignment and wrapping. The rectangle
// that comes back may be larger than the room, which is how CheckRoom notices an overflow.
void CheckCaption(const QWidget& control, const QString& text, const QRect& room, int flags,
                  std::vector<std::string>& problems) {
    CheckRoom(control, text, QFontMetrics(control.font()).boundingRect(room, flags, text), room,
              problems);
}

// The style decides where the text stands beside the round mark. It works from the option's
// rectangle and state, so initFrom must fill them in before the question is asked.
QRect OptionCaptionRect(const QRadioButton& option) {
    QStyleOptionButton style;
    style.initFrom(&option);
    style.text = option.text();
    return option.style()->subElementRect(QStyle::SE_RadioButtonContents, &style, &option);
}

// A list shows whole rows only and never scrolls sideways. The station columns of each line (its
// first 54 characters, the last of them the latitude's hemisphere letter) must fit the row they
// are drawn in, with the row's margins, and the row the list's visible width; what a longer line
// has beyond them may be cut off at the list's right edge.
void CheckListLines(const QListView& list, std::vector<std::string>& problems) {
    const QAbstractItemModel* model = list.model();
    if (model == nullptr || model->rowCount() == 0) {
        return;
    }
    const std::string name = list.objectName().toStdString();
    CheckFont(list, kReferenceFixedFont, problems);
    // The first row's height stands for that of all rows.
    const int rowHeight = list.visualRect(model->index(0, 0)).height();
    const int shown = list.viewport()->height();
    // With rows of 16 pixels a height of 80 shows five whole rows, while 85 leaves 5 pixels of a
    // sixth. The test for zero comes first because the remainder would otherwise divide by it.
    if (rowHeight <= 0 || shown % rowHeight != 0) {
        problems.push_back(name + ": " + std::to_string(shown) + " pixels high, rows of " +
                           std::to_string(rowHeight) + ": a row shows cut");
    }
    // A scroll bar whose maximum is 0 has nowhere to go; anything else means a row is wider than
    // the view.
    if (list.horizontalScrollBar()->maximum() != 0) {
        problems.push_back(name + ": scrolls sideways");
    }
    constexpr qsizetype kStationColumns = 54;
    // Qt's common item drawing keeps the focus frame margin and one pixel more free on either side
    // of the text. A metric of 2 gives 2 * (2 + 1) = 6 pixels.
    const int margins =
        2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
    const QFontMetrics metrics(list.font());
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const QRect drawn = list.visualRect(index);
        // QRect::right() is the last pixel inside, hence the 1. A row from 0 with a width of 400
        // ends at 400, and a viewport 380 wide cuts the room to 380.
        const int room = std::min(drawn.right() + 1, list.viewport()->width()) - drawn.left();
        const QString line = index.data().toString().left(kStationColumns);
        const int needed = metrics.horizontalAdvance(line) + margins;
        if (needed > room) {
            problems.push_back(name + ": \"" + line.toStdString() + "\" needs " +
                               std::to_string(needed) + " pixels, has " + std::to_string(room));
        }
    }
}

} // namespace

// Searches nested children too and does not ask whether they are visible. Sizes are read as they
// stand, so the window must have its final layout before the call.
std::vector<std::string> CaptionFitProblems(const QWidget& window) {
    std::vector<std::string> problems;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const int margin = label->margin();
        const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
        // contentsRect() leaves out the frame but not the label's own margin, which is taken off
        // here on all four sides.
        const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        // A LinePitch child spaces the label's lines in its own way, so plain font metrics would
        // give the wrong height. toAlignedRect() rounds outward, and a part of a pixel counts as a
        // whole one.
        if (const auto* pitch = label->findChild<ui::LinePitch*>({}, Qt::FindDirectChildrenOnly)) {
            CheckRoom(*label, label->text(), pitch->TextRect().toAlignedRect(), room, problems);
        } else {
            CheckCaption(*label, label->text(), room, static_cast<int>(label->alignment()) | wrap,
                         problems);
        }
    }
    for (const ui::CommandButton* button : window.findChildren<ui::CommandButton*>()) {
        CheckCaption(*button, button->text(), button->CaptionRect(), button->CaptionFlags(),
                     problems);
    }
    // TextShowMnemonic keeps the "&" of an access key from being measured as a character.
    for (const QRadioButton* option : window.findChildren<QRadioButton*>()) {
        CheckCaption(*option, option->text(), OptionCaptionRect(*option),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, problems);
    }
    for (const QListView* list : window.findChildren<QListView*>()) {
        CheckListLines(*list, problems);
    }
    return problems;
}

std::vector<std::string> LineProblems(const QWidget& window) {
    std::vector<std::string> problems;
    for (const ui::LineControl* line : window.findChildren<ui::LineControl*>()) {
        const QWidget* parent = line->parentWidget();
        // Only labels with the same parent are compared, because geometry() is relative to the
        // parent and the two rectangles must share one origin.
        for (QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            // The line's widget covers its pixels and a pen's width round them.
            const QRect crossed = line->geometry().intersected(label->geometry());
            // A label in a window not yet shown counts as invisible, so calling this before the
            // form is shown would find no problems at all.
            if (crossed.isEmpty() || !label->isVisible()) {
                continue;
            }
            // The label is drawn alone, without the line beside it, so whatever differs from the
            // background in the crossed part is the label's own.
            const QImage image = label->grab().toImage();
            // The image has the screen's device pixels; those wholly inside the crossed part.
            const QRectF logical =
                crossed.translated(-label->pos()).intersected(label->contentsRect());
            const qreal ratio = image.devicePixelRatio();
            // Rounding goes inward, and the 1 is taken off because QRect's second corner is
            // inclusive. At a ratio of 1.5, a part from 3 to 8 becomes 4.5 to 12, hence pixels 5
            // to 11.
            const QRect inside(QPoint(static_cast<int>(std::ceil(logical.left() * ratio)),
                                      static_cast<int>(std::ceil(logical.top() * ratio))),
                               QPoint(static_cast<int>(std::floor(logical.right() * ratio)) - 1,
                                      static_cast<int>(std::floor(logical.bottom() * ratio)) - 1));
            const QColor background = label->palette().color(label->backgroundRole());
            bool clear = true;
            // Both loops stop at the first differing pixel. A part too thin to hold a whole pixel
            // runs no loop and counts as clear.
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

// A window that does not become active in time fails the test but does not stop it.
void ShowActive(ui::Form& form) {
    form.Show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
}

// The answerer is the last member declared, so both vectors exist before it can be called and
// outlive it. Its function holds `this`, which is why the class cannot be copied.
MessageBoxScript::MessageBoxScript(std::vector<ui::MessageAnswer> answers)
    : answers_(std::move(answers)), answerer_([this](const ui::MessageBoxRequest& request) {
          shown_.push_back(request);
          // The box is recorded first, so the count less one is the index of its answer. With two
          // answers, the third box makes the count 3 and falls outside the script.
          if (shown_.size() > answers_.size()) {
              ADD_FAILURE() << "a message box past the script: " << request.text;
              return ui::MessageAnswer::Cancel;
          }
          return answers_[shown_.size() - 1];
      }) {}

// Two timers compete: one performs the action, the other leaves the loop with code 1 after 3
// seconds. Only code 0 counts as the program's end.
bool ProgramEndsOn(const std::function<void()>& action) {
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    QObject::connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stillRunning.start(3000);
    // The action is queued rather than called, because leaving a loop that has not started would
    // have no effect.
    QTimer::singleShot(0, &stillRunning, action);
    return QApplication::exec() == 0;
}

// The returned functions keep a reference to the form, so it must outlive them. Controls and the
// window handle are looked up only when a way is performed, and the handle exists only once the
// form has been shown.
std::vector<WayOut> ExitWays(ui::Form& form, Qt::Key menuKey) {
    return {
        {"click Exit Program",
         [&form] {
             QTest::mouseClick(&Find<ui::CommandButton>(form, "cmdProgramExit"), Qt::LeftButton);
         }},
        {"Alt+E", [&form] { QTest::keyClick(form.windowHandle(), Qt::Key_E, Qt::AltModifier); }},
        {"menu item Exit", [&form] { Find<QAction>(form, "mnuExit").trigger(); }},
        {"the menu's access key, then E",
         [&form, menuKey] {
             QTest::keyClick(form.windowHandle(), menuKey, Qt::AltModifier);
             // If no menu has opened, no key is sent; the program then runs on and the way fails
             // by its time limit.
             if (QWidget* menu = QApplication::activePopupWidget()) {
                 QTest::keyClick(menu, Qt::Key_E);
             }
         }},
        {"the close box", [&form] { form.windowHandle()->close(); }},
    };
}

// The same form is shown again for each way, so closing it must not destroy it.
void ExpectEachWayEndsTheProgram(ui::Form& form, const std::vector<WayOut>& ways) {
    for (const WayOut& way : ways) {
        ShowActive(form);
        EXPECT_TRUE(ProgramEndsOn(way.act)) << way.way;
        EXPECT_FALSE(AnyWindowVisible()) << way.way;
    }
}

void ExpectMenuItems(const QMenu& menu, const std::vector<MenuItem>& items) {
    const QList<QAction*> actions = menu.actions();
    // The loop below indexes the actions by the expected items, so a different count has to stop
    // here. This leaves only this function, not the calling test.
    ASSERT_EQ(static_cast<std::size_t>(actions.size()), items.size()) << menu.title().toStdString();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MenuItem& item = items[i];
        const QAction& action = *actions[static_cast<qsizetype>(i)];
        EXPECT_EQ(action.objectName(), item.name);
        EXPECT_EQ(action.text(), item.caption) << item.name;
        EXPECT_EQ(action.isEnabled(), item.enabled) << item.name;
        EXPECT_EQ(action.isSeparator(), item.caption[0] == '\0') << item.name;
    }
}

void ExpectCalculatorMenus(const ui::Form& form, const std::vector<MenuItem>& screenItems) {
    const auto& menu = Find<QMenu>(form, "mnuScreen");
    EXPECT_EQ(menu.title(), "&Screen");
    ExpectMenuItems(menu, screenItems);
    const auto& help = Find<QAction>(form, "mnuHelp");
    EXPECT_EQ(help.text(), "&Help");
    EXPECT_TRUE(help.isEnabled());
    EXPECT_TRUE(form.menuBar()->actions().contains(&help)) << "Help stands on the menu bar";
}

// Qt lists hidden top-level widgets as well, so each has to be asked. Open menus and message boxes
// count too.
bool AnyWindowVisible() {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            return true;
        }
    }
    return false;
}

} // namespace tessera::guitest
