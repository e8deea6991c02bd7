/*
 * Strips access-key marks from captions in one left-to-right pass.
 */
#include "shared/caption.hpp"

#include <QLabel>

namespace tessera::ui {

std::string LabelText(std::string_view caption) {
    std::string shown;
    shown.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // The character after "&" is copied unexamined, so "&&" yields one ampersand; a lone "&"
        // at the end stays.
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
        }
        shown.push_back(caption[i]);
    }
    return shown;
}

void SetLabelCaption(QLabel& label, std::string_view caption) {
    label.setText(QString::fromStdString(LabelText(caption)));
}

} // namespace tessera::ui
