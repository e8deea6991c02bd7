#pragma once

#include "shared/form.hpp"
#include "shared/message_box.hpp"

#include <QMenu>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

// Failed comparisons show texts as texts and rectangles by their corner and size.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QPoint& point, std::ostream* out);
void PrintTo(const QRect& rect, std::ostream* out);

namespace tessera::ui {
void PrintTo(const MessageBoxRequest& request, std::ostream* out);
} // namespace tessera::ui

namespace tessera::guitest {

// The fonts the screens are laid out and checked with: for captions, and for the lines of lists.
inline constexpr const char* kReferenceFont = "Liberation Sans";
inline constexpr const char* kReferenceFixedFont = "Liberation Mono";

// What is wrong with the fixed captions of a window's labels, command buttons and option
// buttons: a caption shown in another font than the reference font, or one that does not fit
// the room its control draws it in (line breaking and line spacing as the control does them).
// The lines of its lists are checked the same way against the fixed-pitch reference font and the
// width the list shows them in, as far as the station columns go, and a list must show whole rows
// and not scroll sideways. Empty when all is well; controls without text (output labels before a
// result, empty lists) are passed over.
std::vector<std::string> CaptionFitProblems(const QWidget& window);

// What is wrong with the lines (rules and frames) of a window: a line drawn through the text of a
// label it crosses. Where a line and a label overlap, the label must show nothing but its own
// background there, border aside. Empty when all is well.
std::vector<std::string> LineProblems(const QWidget& window);

// A control of a window by its name; throws (failing the test) when there is none.
template <class Control>
Control& Find(const QWidget& window, const char* name) {
    auto* control = window.findChild<Control*>(name);
    if (control == nullptr) {
        throw std::runtime_error(std::string("no control named ") + name);
    }
    return *control;
}

// Shows a form and waits until it is the active window, as a user would find it.
void ShowActive(ui::Form& form);

// Answers the message boxes shown while it lives with the given answers in turn, and records
// every box. A box past the script fails the test and is answered Cancel.
class MessageBoxScript {
public:
    explicit MessageBoxScript(std::vector<ui::MessageAnswer> answers = {});
    MessageBoxScript(const MessageBoxScript&) = delete;
    MessageBoxScript& operator=(const MessageBoxScript&) = delete;

    const std::vector<ui::MessageBoxRequest>& Shown() const { return shown_; }

private:
    std::vector<ui::MessageAnswer> answers_;
    std::vector<ui::MessageBoxRequest> shown_;
    ui::ScopedMessageBoxAnswerer answerer_;
};

// Runs the application's event loop, performs `action` in it, and tells whether the program was
// ended (the loop left through EndProgram); false when it still runs after a few seconds.
bool ProgramEndsOn(const std::function<void()>& action);

// Whether any window of the application is on the screen.
bool AnyWindowVisible();

// A way of leaving a window, for the tests that each way ends the program.
struct WayOut {
    const char* way;
    std::function<void()> act;
};

// The ways out of a screen with an "&Exit Program" button and an "&Exit" item in the menu whose
// access key is `menuKey`: the button clicked, its access key, the item chosen by mouse and by
// keyboard, and the close box.
std::vector<WayOut> ExitWays(ui::Form& form, Qt::Key menuKey);

// Shows the form before each way and expects the program to end with no window left.
void ExpectEachWayEndsTheProgram(ui::Form& form, const std::vector<WayOut>& ways);

struct MenuItem {
    const char* name;
    const char* caption; // empty for a separator
    bool enabled;
};

// Expects the menu to hold these items, in this order.
void ExpectMenuItems(const QMenu& menu, const std::vector<MenuItem>& items);

// Expects a calculator's menus: "&Screen" with these items, and "&Help" enabled on the menu bar.
void ExpectCalculatorMenus(const ui::Form& form, const std::vector<MenuItem>& screenItems);

} // namespace tessera::guitest
