/*
 * Asks for a file name to save under, through the answerer where one is set and a Qt dialog
 * otherwise. ScopedSaveFileAnswerer swaps the static function that Answerer() returns.
 */
#include "shared/save_file_dialog.hpp"

#include <QFileDialog>
#include <QStringList>
#include <utility>

namespace tessera::ui {
namespace {

SaveFileAnswerer& Answerer() {
    static SaveFileAnswerer answerer;
    return answerer;
}

} // namespace

std::optional<QString> AskSaveFileName(QWidget& owner, const SaveFileRequest& request) {
    if (Answerer()) {
        return Answerer()(request);
    }
    QFileDialog dialog(&owner, request.title, request.suggestedPath, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.suffix);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    owner.window()->activateWindow(); // the keyboard back to the window that asked
    const QStringList files = dialog.selectedFiles();
    // The dialog can name a selected file even after it was cancelled, so the result of exec
    // decides first.
    if (!chosen || files.isEmpty()) {
        return std::nullopt;
    }
    return files.front();
}

ScopedSaveFileAnswerer::ScopedSaveFileAnswerer(SaveFileAnswerer answerer)
    : ScopedHook(Answerer(), std::move(answerer)) {}

} // namespace tessera::ui
