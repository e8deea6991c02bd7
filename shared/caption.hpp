#pragma once

#include <string>
#include <string_view>

class QLabel;

namespace tessera::ui {

// The text a label shows for a caption: "&" before a character marks an access key and is not
// shown, "&&" shows one ampersand ("&Exit" shows Exit, "Grid Locator && Bearing Calculator" shows
// one ampersand). Buttons, option buttons and menu items take captions as they stand.
std::string LabelText(std::string_view caption);

// Sets a label's shown text from a caption.
void SetLabelCaption(QLabel& label, std::string_view caption);

} // namespace tessera::ui
