#pragma once

#include "shared/scoped_hook.hpp"

#include <functional>
#include <string>

class QWidget;

namespace tessera::ui {

enum class MessageIcon { None, Critical, Question };
enum class MessageButtons { Ok, RetryCancel, YesNo };
enum class MessageAnswer { Ok, Retry, Cancel, Yes, No };

struct MessageBoxRequest {
    std::string text;
    std::string title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;

    friend bool operator==(const MessageBoxRequest&, const MessageBoxRequest&) = default;
};

// Shows a modal message box over `owner` and returns the answer. With Retry and Cancel, Retry is
// the default button, and closing the box without a choice (Escape, the close box) answers
// Cancel; with Yes and No, Yes is the default and closing the box answers No. The screens show
// every message box through here.
MessageAnswer ShowMessageBox(QWidget& owner, const MessageBoxRequest& request);

// Answers the message boxes in place of the user, for as long as it lives (the tests script the
// answers with it); the boxes are then not shown.
using MessageBoxAnswerer = std::function<MessageAnswer(const MessageBoxRequest&)>;

class ScopedMessageBoxAnswerer : public ScopedHook<MessageBoxAnswerer> {
public:
    explicit ScopedMessageBoxAnswerer(MessageBoxAnswerer answerer);
};

} // namespace tessera::ui
