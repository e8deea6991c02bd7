#pragma once

#include "shared/scoped_hook.hpp"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace tessera::ui {

struct SaveFileRequest {
    QString title;
    QString suggestedPath; // the folder it opens in and the name it offers
    QString filter;        // "PDF files (*.pdf)"
    QString suffix;        // added to a name typed without one ("pdf")

    friend bool operator==(const SaveFileRequest&, const SaveFileRequest&) = default;
};

// Asks, in a modal dialog over `owner`, where to save a file; nothing when the user cancels. The
// dialog asks before a file that exists is replaced. The screens ask through here.
std::optional<QString> AskSaveFileName(QWidget& owner, const SaveFileRequest& request);

// Answers the save dialogs in place of the user, for as long as it lives (the tests choose the
// files with it); the dialogs are then not shown.
using SaveFileAnswerer = std::function<std::optional<QString>(const SaveFileRequest&)>;

class ScopedSaveFileAnswerer : public ScopedHook<SaveFileAnswerer> {
public:
    explicit ScopedSaveFileAnswerer(SaveFileAnswerer answerer);
};

} // namespace tessera::ui
