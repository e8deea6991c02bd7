#pragma once

#include "screens/Navigation.hpp"
#include "shared/form.hpp"

#include <array>
#include <memory>
#include <span>

namespace tessera {

// Makes a window, with the navigation it reaches the others through.
using MakeForm = std::unique_ptr<ui::Form> (*)(Navigation& windows);

// How the owner makes one of the windows.
struct WindowMaker {
    Window window;
    MakeForm make;
};

// The maker of the form class F.
template <class F>
std::unique_ptr<ui::Form> MakeWindow(Navigation& windows) {
    return std::make_unique<F>(windows);
}

// The owner of the windows: it makes each on its first showing (or first use) with its maker and
// keeps it, hidden or shown, until the owner itself goes, which takes them all with it. A window
// it was given no maker for is not part of the program: showing it does nothing.
class Windows final : public Navigation {
public:
    explicit Windows(std::span<const WindowMaker> makers);
    ~Windows();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    // The window, made now if this is its first use; none when the owner has no maker for it.
    ui::Form* Form(Window window);

    void Show(Window window) override;

private:
    std::array<MakeForm, kWindowCount> makers_{};
    std::array<std::unique_ptr<ui::Form>, kWindowCount> forms_;
};

} // namespace tessera
