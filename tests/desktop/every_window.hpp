#pragma once

#include "screens/Scenes.hpp"

#include <QString>
#include <functional>
#include <vector>

namespace tessera::guitest {

// Every window of both programs, each as it opens and then in the state its scene brings it to:
// tessera's scenes (the calculators with a worked example computed, a station list open), the
// station location screen again with the widest texts it shows, and huescope's window with its
// bars at their ends, where its labels are widest. Station files go into `stationFolder`.
std::vector<Scene> EveryWindow(const QString& stationFolder);

// Shows each of those windows in turn and runs `check` on it as it opens, then, where its scene
// fills it, again filled; failures name the scene. Each window is hidden again after.
void ForEveryWindow(const std::function<void(ui::Form& window, bool filled)>& check);

} // namespace tessera::guitest
