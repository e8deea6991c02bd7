#include "shared/message_box.hpp"

#include <QMessageBox>
#include <utility>

namespace tessera::ui {
namespace {

MessageBoxAnswerer& Answerer() {
    static MessageBoxAnswerer answerer;
    return answerer;
}

} // namespace

MessageAnswer ShowMessageBox(QWidget& owner, const MessageBoxRequest& request) {
    if (Answerer()) {
        return Answerer()(request);
    }
    const bool retryCancel = request.buttons == MessageButtons::RetryCancel;
    QMessageBox box(
        request.icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon,
        QString::fromStdString(request.title), QString::fromStdString(request.text),
        retryCancel ? QMessageBox::Retry | QMessageBox::Cancel : QMessageBox::Ok, &owner);
    box.setTextFormat(Qt::PlainText);
    if (retryCancel) {
        box.setDefaultButton(QMessageBox::Retry);
        box.setEscapeButton(QMessageBox::Cancel);
    }
    const int answer = box.exec();
    // Hand the keyboard back to the window that asked, so its access keys work at once even
    // where no window manager reactivates it.
    owner.window()->activateWindow();
    switch (answer) {
    case QMessageBox::Retry:
        return MessageAnswer::Retry;
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    default:
        return MessageAnswer::Cancel;
    }
}

ScopedMessageBoxAnswerer::ScopedMessageBoxAnswerer(MessageBoxAnswerer answerer)
    : previous_(std::exchange(Answerer(), std::move(answerer))) {}

ScopedMessageBoxAnswerer::~ScopedMessageBoxAnswerer() {
    Answerer() = std::move(previous_);
}

} // namespace tessera::ui
