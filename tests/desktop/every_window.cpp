/*
 * Gathers the window scenes the desktop tests share and runs a check over them. EveryWindow adds
 * two scenes that bring labels to their widest texts. ForEveryWindow asks each scene for its form
 * when its turn comes, checks it as opened, and checks it again if the scene fills it.
 */
#include "tests/desktop/every_window.hpp"

#include "huescope/frmColor.hpp"
#include "tests/screens/the_windows.hpp"
#include "tests/shared/gui_test_support.hpp"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tessera::guitest {
namespace {

ui::Form& StationLocationScreen() {
    return TheWindow(Window::frmStationLocation);
}

ui::Form& ColorWindow() {
    // Built on the first call and kept for the rest of the run, so a later call gives the same
    // form with its bars where they were left.
    static auto* const form = new huescope::frmColor;
    return *form;
}

} // namespace

std::vector<Scene> EveryWindow(const QString& stationFolder) {
    std::vector<Scene> windows = Scenes(TheWindows(), stationFolder);
    // Three-figure degrees with the largest minutes and seconds: the widest results.
    windows.push_back({"frmStationLocation-widest", StationLocationScreen, [](ui::Form& form) {
                           form.findChild<QLineEdit*>("txtGrid")->setText("AA00aa");
                           form.findChild<QPushButton*>("cmdCompLoc")->click();
                       }});
    windows.push_back({"frmColor", ColorWindow, [](ui::Form& form) {
                           for (QScrollBar* bar : form.findChildren<QScrollBar*>()) {
                               bar->setValue(bar->maximum());
                           }
                       }});
    return windows;
}

void ForEveryWindow(const std::function<void(ui::Form& window, bool filled)>& check) {
    // The folder is deleted when this goes out of scope, so it has to outlive the loop whose
    // scenes use it.
    const QTemporaryDir stations;
    for (const Scene& scene : EveryWindow(stations.path())) {
        SCOPED_TRACE(scene.name);
        ui::Form& window = scene.form();
        ShowActive(window);
        check(window, false);
        if (scene.fill) {
            scene.fill(window);
            check(window, true);
        }
        window.Hide();
    }
}

} // namespace tessera::guitest
