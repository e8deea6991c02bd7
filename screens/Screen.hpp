#pragma once

#include "screens/Navigation.hpp"
#include "shared/controls.hpp"
#include "shared/form.hpp"

#include <QPointer>
#include <string_view>

namespace tessera {

// A window of tessera. It knows no other window's class: where its buttons and menu items lead it
// reads from the navigation table, and it has the windows they lead to shown by name.
class Screen : public ui::Form {
    Q_OBJECT

protected:
    // `window` is the form's own name in the navigation table.
    Screen(Navigation& windows, Window window);

    // Does what the navigation table says the control of this window does.
    void Follow(std::string_view control);

    // "&Exit Program", which ends the program, where a window has it.
    ui::CommandButton& AddExitProgramButton(const ui::TwipsRect& rect);
    // The OK of a help or information window, which leaves it as the navigation table says and
    // tells screen readers so. The close box then leaves the window as OK does.
    ui::CommandButton& AddOKButton(std::string_view caption, const ui::TwipsRect& rect);

    void cmdProgramExit_Click();
    void cmdOK_Click();

    void FrameClosed() override;
    void showEvent(QShowEvent* event) override;

private:
    Navigation& windows_;
    const Window window_;
    QPointer<ui::Form> openedOver_; // the window that was active when this one opened
};

} // namespace tessera
