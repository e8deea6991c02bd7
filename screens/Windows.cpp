/*
 * Files each maker under its window's number, makes a form when it is first asked for and hands
 * out that same form afterwards.
 */
#include "screens/Windows.hpp"

namespace tessera {

Windows::Windows(std::span<const WindowMaker> makers) {
    for (const WindowMaker& maker : makers) {
        // Should two makers name one window, the later replaces the earlier.
        makers_[static_cast<std::size_t>(maker.window)] = maker.make;
    }
}

Windows::~Windows() = default;

ui::Form* Windows::Form(Window window) {
    const auto index = static_cast<std::size_t>(window);
    if (forms_[index] == nullptr && makers_[index] != nullptr) {
        forms_[index] = makers_[index](*this);
    }
    return forms_[index].get();
}

void Windows::Show(Window window) {
    if (ui::Form* form = Form(window)) {
        form->Show();
    }
}

} // namespace tessera
