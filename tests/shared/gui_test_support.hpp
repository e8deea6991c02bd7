#pragma once

#include "shared/form.hpp"
#include "shared/message_box.hpp"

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
// the room its control draws it in (line breaking as the control does it). The lines of its
// lists are checked the same way against the fixed-pitch reference font and the width the list
// shows them in. Empty when all is well; controls without text (output labels before a result,
// empty lists) are passed over.
std::vector<std::string> CaptionFitProblems(const QWidget& window);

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

} // namespace tessera::guitest
