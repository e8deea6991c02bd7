/*
 * Checks message boxes from both sides: with a script answering in their place, and with the real
 * modal box worked by simulated input. A real box holds its caller until it is answered, so those
 * tests queue the answering code first and then call ShowMessageBox, whose own event loop runs it.
 */
#include "shared/message_box.hpp"
#include "tests/shared/gui_test_support.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace tessera::ui {
namespace {

// The leading blank in the title is part of the expected value and must come through unchanged.
const MessageBoxRequest kInputError{"Illegal Input Character - Must be a digit.", " Input Error",
                                    MessageIcon::Critical, MessageButtons::RetryCancel};
const MessageBoxRequest kNotice{"Station file not found.", "", MessageIcon::None,
                                MessageButtons::Ok};
const MessageBoxRequest kQuestion{"Save the page as a PDF file instead?", " Print",
                                  MessageIcon::Question, MessageButtons::YesNo};

// The same request is shown twice to prove that repeated boxes are recorded separately and take
// successive answers.
TEST(MessageBoxScript, RecordsEveryBoxAndAnswersAsScripted) {
    QWidget owner;
    guitest::MessageBoxScript script({MessageAnswer::Retry, MessageAnswer::Cancel});
    EXPECT_EQ(ShowMessageBox(owner, kInputError), MessageAnswer::Retry);
    EXPECT_EQ(ShowMessageBox(owner, kInputError), MessageAnswer::Cancel);
    EXPECT_EQ(script.Shown(), (std::vector<MessageBoxRequest>{kInputError, kInputError}));
}

TEST(MessageBoxScript, GivesTheRealBoxBackWhenItEnds) {
    QWidget owner;
    {
        // The script lives only in this block; its end must hand the next box back to the real
        // dialog.
        guitest::MessageBoxScript script({MessageAnswer::Ok});
        ShowMessageBox(owner, kNotice);
    }
    // Without this flag, an answer still coming from somewhere other than a real dialog could pass
    // unnoticed.
    bool shown = false;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = true;
            box->button(QMessageBox::Ok)->click();
        }
    });
    EXPECT_EQ(ShowMessageBox(owner, kNotice), MessageAnswer::Ok);
    EXPECT_TRUE(shown);
}

// The real modal box, answered through the keyboard or its close box.
TEST(ShowMessageBox, ShowsAModalBoxAndReturnsTheAnswer) {
    const std::function<void(QMessageBox&)> escape = [](QMessageBox& box) {
        QTest::keyClick(&box, Qt::Key_Escape);
    };
    // Return goes to the widget with the focus, as from a real keyboard. If nothing has the focus,
    // the box itself receives it and presses its default button.
    const std::function<void(QMessageBox&)> enter = [](QMessageBox& box) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &box,
                        Qt::Key_Return);
    };
    // The close request goes to the window handle, which exists because the box is already on the
    // screen.
    const std::function<void(QMessageBox&)> closeBox = [](QMessageBox& box) {
        box.windowHandle()->close();
    };
    // Escape and the close box must give the answer that refuses: Cancel or No. With a single OK
    // button, Escape can only mean Ok.
    const struct {
        const char* how;
        MessageBoxRequest request;
        std::function<void(QMessageBox&)> answer;
        MessageAnswer expected;
    } cases[] = {
        {"Enter on Retry/Cancel", kInputError, enter, MessageAnswer::Retry},
        {"Escape on Retry/Cancel", kInputError, escape, MessageAnswer::Cancel},
        {"close box on Retry/Cancel", kInputError, closeBox, MessageAnswer::Cancel},
        {"Enter on OK", kNotice, enter, MessageAnswer::Ok},
        {"Escape on OK", kNotice, escape, MessageAnswer::Ok},
        {"Enter on Yes/No", kQuestion, enter, MessageAnswer::Yes},
        {"Escape on Yes/No", kQuestion, escape, MessageAnswer::No},
        {"close box on Yes/No", kQuestion, closeBox, MessageAnswer::No},
    };
    for (const auto& c : cases) {
        QWidget owner;
        owner.show();
        MessageBoxRequest seen;
        // The function refers to locals of this round, which is sound because ShowMessageBox
        // returns only after the box has been answered.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr) << c.how;
            const struct {
                QMessageBox::StandardButtons buttons;
                MessageButtons kind;
                QMessageBox::StandardButton enter;
            } sets[] = {
                {QMessageBox::Retry | QMessageBox::Cancel, MessageButtons::RetryCancel,
                 QMessageBox::Retry},
                {QMessageBox::Yes | QMessageBox::No, MessageButtons::YesNo, QMessageBox::Yes},
                {QMessageBox::Ok, MessageButtons::Ok, QMessageBox::Ok},
            };
            // The buttons are compared as a set of flags, so neither their order on the screen nor
            // their captions matter.
            const auto set = std::find_if(std::begin(sets), std::end(sets), [&](const auto& s) {
                return s.buttons == box->standardButtons();
            });
            ASSERT_NE(set, std::end(sets)) << c.how;
            // The default button is checked only where there is a choice between two.
            if (set->kind != MessageButtons::Ok) {
                EXPECT_EQ(box->defaultButton(), static_cast<QPushButton*>(box->button(set->enter)))
                    << c.how;
            }
            // Any icon other than these two is read as None.
            const MessageIcon icon = box->icon() == QMessageBox::Critical   ? MessageIcon::Critical
                                     : box->icon() == QMessageBox::Question ? MessageIcon::Question
                                                                            : MessageIcon::None;
            // The box is read before it is answered, since the answer closes it. The comparison
            // with the request follows once the call has returned.
            seen = {box->text().toStdString(), box->windowTitle().toStdString(), icon, set->kind};
            EXPECT_TRUE(box->isModal()) << c.how;
            c.answer(*box);
        });
        EXPECT_EQ(ShowMessageBox(owner, c.request), c.expected) << c.how;
        EXPECT_EQ(seen, c.request) << c.how;
    }
}

} // namespace
} // namespace tessera::ui
