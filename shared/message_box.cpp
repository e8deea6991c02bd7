#include "shared/message_box.hpp"

#include <QMessageBox>
#include <utility>

namespace tessera::ui {
namespace {

MessageBoxAnswerer& Answerer() {
    static MessageBoxAnswerer answerer;
    return answerer;
}

QMessageBox::Icon IconOf(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// The buttons of a box, the one Enter presses and the one closing the box without a choice
// stands for.
struct ButtonSet {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton enter;
    QMessageBox::StandardButton escape;
};

ButtonSet ButtonsOf(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::RetryCancel:
        return {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry, QMessageBox::Cancel};
    case MessageButtons::YesNo:
        return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No};
    case MessageButtons::Ok:
        break;
    }
    return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
}

} // namespace

MessageAnswer ShowMessageBox(QWidget& owner, const MessageBoxRequest& request) {
    if (Answerer()) {
        return Answerer()(request);
    }
    const ButtonSet set = ButtonsOf(request.buttons);
    QMessageBox box(IconOf(request.icon), QString::fromStdString(request.title),
                    QString::fromStdString(request.text), set.buttons, &owner);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(set.enter);
    box.setEscapeButton(set.escape);
    const int answer = box.exec();
    // Hand the keyboard back to the window that asked, so its access keys work at once even
    // where no window manager reactivates it.
    owner.window()->activateWindow();
    switch (answer) {
    case QMessageBox::Retry:
        return MessageAnswer::Retry;
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return MessageAnswer::Cancel;
    }
}

ScopedMessageBoxAnswerer::ScopedMessageBoxAnswerer(MessageBoxAnswerer answerer)
    : ScopedHook(Answerer(), std::move(answerer)) {}

} // namespace tessera::ui
