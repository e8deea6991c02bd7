/*
 * A save dialog is driven from inside its own event loop, then replaced by scoped answerers that
 * need no dialog. Both ways go through the same call, which gives back a file name or, on Cancel,
 * an empty optional.
 */
#include "shared/save_file_dialog.hpp"

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace tessera::ui {
namespace {

// The real modal dialog, answered as a user would: a name typed without its suffix, or Cancel.
TEST(AskSaveFileName, AsksInAModalDialogAndReturnsTheChosenFile) {
    QTemporaryDir folder;
    const SaveFileRequest request{"Save Help as PDF", folder.filePath("Help.pdf"),
                                  "PDF files (*.pdf)", "pdf"};
    const struct {
        const char* how;
        std::function<void(QFileDialog&)> answer;
        std::optional<QString> chosen;
    } cases[] = {
        {"a name typed",
         [&](QFileDialog& dialog) {
             // Without its suffix, so the expected "station.pdf" shows that the request's "pdf" is
             // added.
             dialog.selectFile(folder.filePath("station"));
             // QFileDialog's accept is protected, so it is called by name through the meta-object.
             QMetaObject::invokeMethod(&dialog, "accept");
         },
         folder.filePath("station.pdf")},
        {"the suggested name",
         [](QFileDialog& dialog) { QMetaObject::invokeMethod(&dialog, "accept"); },
         folder.filePath("Help.pdf")},
        {"Cancel", [](QFileDialog& dialog) { dialog.reject(); }, std::nullopt},
    };
    for (const auto& c : cases) {
        QWidget owner;
        owner.show();
        // Queued before the call below, which blocks until the dialog closes; the timer fires in
        // the dialog's event loop. Capturing by reference works because the case and the folder
        // outlive that call.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << c.how;
            EXPECT_EQ(dialog->windowTitle(), "Save Help as PDF");
            EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
            EXPECT_EQ(dialog->nameFilters(), QStringList{"PDF files (*.pdf)"});
            EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite))
                << "asks before a file is replaced";
            c.answer(*dialog);
        });
        EXPECT_EQ(AskSaveFileName(owner, request), c.chosen) << c.how;
    }
}

TEST(ScopedSaveFileAnswerer, AnswersInsteadOfTheDialogWhileItLives) {
    QWidget owner;
    std::vector<SaveFileRequest> asked;
    const SaveFileRequest request{"Save", "/tmp/a.pdf", "PDF files (*.pdf)", "pdf"};
    {
        const ScopedSaveFileAnswerer outer([](const SaveFileRequest&) { return QString("outer"); });
        {
            // An empty optional stands for Cancel here, which differs from "outer" and so shows
            // which answerer replied.
            const ScopedSaveFileAnswerer inner([&](const SaveFileRequest& seen) {
                asked.push_back(seen);
                return std::optional<QString>();
            });
            EXPECT_EQ(AskSaveFileName(owner, request), std::nullopt);
        }
        EXPECT_EQ(AskSaveFileName(owner, request), "outer") << "the earlier answerer back";
    }
    // Only the inner answerer records, so one entry means it was asked once, with the request
    // unchanged.
    EXPECT_EQ(asked, std::vector<SaveFileRequest>{request});
}

} // namespace
} // namespace tessera::ui
