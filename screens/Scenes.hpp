#pragma once

#include "screens/Windows.hpp"
#include "shared/form.hpp"

#include <QString>
#include <functional>
#include <vector>

namespace tessera {

// A window of tessera as a person is shown it: the README's screenshots, the snapshots, and the
// tests that look at every window (screen readers, high resolutions).
struct Scene {
    const char* name; // the picture's name: the form's, and what it shows beyond that
    std::function<ui::Form&()> form;
    // Brings the shown form to the scene's state: the worked example typed in and computed, a
    // station list opened. Empty for a window that shows only what it opens with.
    std::function<void(ui::Form&)> fill;
};

// Every window of `windows`, the calculators with a worked example computed; the bearing screen
// again with its local list open on a few stations, and with its distant list open on lines
// longer than the list is wide, read from a local.txt and a distant.txt the scenes write into
// `stationFolder`.
std::vector<Scene> Scenes(Windows& windows, const QString& stationFolder);

// Shows the scene's window and brings it to the scene's state.
ui::Form& ShowScene(const Scene& scene);

} // namespace tessera
