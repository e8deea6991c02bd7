#include "screens/Screen.hpp"

#include "shared/program_end.hpp"

#include <QApplication>
#include <QShowEvent>

namespace tessera {
namespace {

// What OK does, for screen readers, as its row in the navigation table says.
std::string_view OKDoes(const Way* way) {
    if (way == nullptr || way->move != Move::SwitchTo) {
        return "Closes this window";
    }
    return way->to == Window::frmGridOpen ? "Closes this window and goes back to the opening screen"
                                          : "Closes this help and goes back to its screen";
}

} // namespace

Screen::Screen(Navigation& windows, Window window) : windows_(windows), window_(window) {}

void Screen::Follow(std::string_view control) {
    const Way* way = FindWay(window_, control);
    if (way == nullptr) {
        return;
    }
    switch (way->move) {
    case Move::SwitchTo:
        Hide();
        windows_.Show(*way->to);
        break;
    case Move::OpenOver:
        windows_.Show(*way->to);
        break;
    case Move::Close:
        Hide();
        if (openedOver_ != nullptr && openedOver_->isVisible()) {
            // Uncovered, it has the front and the focus again, as the desktop gives them back.
            openedOver_->Show();
        }
        break;
    case Move::EndProgram:
        ui::EndProgram();
        break;
    }
}

ui::CommandButton& Screen::AddExitProgramButton(const ui::TwipsRect& rect) {
    return ui::AddButton(Client(), {"cmdProgramExit", "&Exit Program", rect,
                                    [this] { cmdProgramExit_Click(); }, ui::kEndsTheProgram});
}

ui::CommandButton& Screen::AddOKButton(std::string_view caption, const ui::TwipsRect& rect) {
    return ui::AddButton(Client(), {"cmdOK", caption, rect, [this] { cmdOK_Click(); },
                                    OKDoes(FindWay(window_, "cmdOK"))});
}

void Screen::cmdProgramExit_Click() {
    Follow("cmdProgramExit");
}

void Screen::cmdOK_Click() {
    Follow("cmdOK");
}

// A window with an OK is left by the close box as by OK; any other ends the program with it.
void Screen::FrameClosed() {
    if (FindWay(window_, "cmdOK") != nullptr) {
        cmdOK_Click();
    } else {
        ui::Form::FrameClosed();
    }
}

void Screen::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        // Not active yet: the active window is the one it opens over.
        if (auto* active = qobject_cast<ui::Form*>(QApplication::activeWindow()); active != this) {
            openedOver_ = active;
        }
    }
    ui::Form::showEvent(event);
}

} // namespace tessera
