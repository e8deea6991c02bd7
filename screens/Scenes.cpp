/*
 * Describes the windows as scenes that can be shown one after another: a name, a function that
 * fetches the form and, where needed, one that fills it in. Building the list makes no window and
 * writes no file; both wait until ShowScene calls the scene's functions. The filling works from
 * outside, as a user would: it finds boxes and buttons by their object names, sets texts and
 * clicks. The scenes refer to the Windows owner they were built from, so it must outlive them.
 */
#include "screens/Scenes.hpp"

#include "shared/message_box.hpp"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <initializer_list>
#include <utility>
#include <vector>

namespace tessera {
namespace {

using Typed = std::initializer_list<std::pair<const char*, const char*>>;

// Types the texts into their boxes, as they stand, and presses the compute button, which takes
// the focus as a click gives it.
std::function<void(ui::Form&)> Compute(Typed typed, const char* button) {
    // The pairs are copied into a vector because the array behind an initializer_list is gone once
    // the call that built it ends, long before the scene is filled. Only the pointers to the names
    // and texts are copied, so these must be string literals or last as long.
    return [typed = std::vector(typed), button](ui::Form& form) {
        for (const auto& [box, text] : typed) {
            // The name must be the object name of a QLineEdit in this form; findChild gives null
            // for any other, so renaming a box means changing its scene too.
            form.findChild<QLineEdit*>(box)->setText(text);
        }
        auto* compute = form.findChild<QPushButton*>(button);
        // A click made by code does not move the focus by itself, so without this the picture
        // would show it wherever it was before.
        compute->setFocus(Qt::MouseFocusReason);
        compute->click();
    };
}

// Writes the station file into the folder and opens its list on the bearing screen with the
// button that reads it.
std::function<void(ui::Form&)> OpenList(const QString& folder, const char* fileName,
                                        const char* button, const char* lines) {
    return [folder, fileName, button, lines](ui::Form& bearing) {
        QFile file(QDir(folder).filePath(fileName));
        // Opening for writing empties an earlier file of the same name, so repeating a scene does
        // not add its lines twice. Without the text flag the line ends reach the file as they
        // stand, CR and LF.
        if (file.open(QIODevice::WriteOnly)) {
            file.write(lines);
            file.close();
        }
        // The current directory belongs to the whole process, so it is remembered here and put
        // back after the click; otherwise later relative paths would resolve in the station
        // folder.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(folder);
        // A missing file would ask for an OK; there is no one to give it.
        const ui::ScopedMessageBoxAnswerer ok(
            [](const ui::MessageBoxRequest&) { return ui::MessageAnswer::Ok; });
        bearing.findChild<QPushButton*>(button)->click();
        QDir::setCurrent(previous);
    };
}

// More stations than the list shows at once, one of them with accented letters.
constexpr const char* kLocalStations = "Club station on the hill        112.0740 W   33.4480 N\r\n"
                                       "Field day site                       8.5 E     47.25 N\r\n"
                                       "Z\xC3\xBCrich S\xC3\xA9"
                                       "chelon                      8.5 E      47.4 N\r\n"
                                       "Greenwich club                       0.1 W      51.5 N\r\n"
                                       "Hill top portable                 1.2345 W   52.0001 N\r\n"
                                       "Lighthouse museum                 5.3240 W   50.0660 N\r\n"
                                       "Mountain hut                      7.6586 E   45.9763 N\r\n"
                                       "Harbour pier                     18.4241 E   33.9249 S\r\n";

// Lines longer than the list is wide, cut at its right edge, among lines that fit.
constexpr const char* kLongDistantStations =
    "Greenwich club                       0.1 W      51.5 N\r\n"
    "Field day site                       8.5 E     47.25 N (club hut, key at the farm)\r\n"
    "Mountain hut                      7.6586 E   45.9763 N   worked on 2 m and 70 cm\r\n"
    "A station name far longer than its thirty columns   112.0740 W   33.4480 N\r\n"
    "Harbour pier                     18.4241 E   33.9249 S\r\n"
    "Lighthouse museum                 5.3240 W   50.0660 N\r\n";

} // namespace

std::vector<Scene> Scenes(Windows& windows, const QString& stationFolder) {
    const auto form = [&windows](Window window) {
        // The form is looked up at each call, which makes it on first use. The result is
        // dereferenced unchecked, so the owner must have a maker for every window named in the
        // list below.
        return [&windows, window]() -> ui::Form& { return *windows.Form(window); };
    };
    // The GPS and map scenes type in the same place in two notations: 44.5833 minutes are 44
    // minutes 35 seconds, since 35 / 60 = 0.5833. The three bearing scenes get the same form
    // object, not a fresh one each.
    return {
        {"frmGridOpen", form(Window::frmGridOpen), {}},
        {"frmGPSCoord", form(Window::frmGPSCoord),
         Compute({{"txtLongDeg", "112"},
                  {"txtLongMin", "44.5833"},
                  {"txtLatDeg", "33"},
                  {"txtLatMin", "58"}},
                 "cmdComputeLoc")},
        {"frmMAPCoord", form(Window::frmMAPCoord),
         Compute({{"txtLongDeg", "112"},
                  {"txtLongMin", "44"},
                  {"txtLongSec", "35"},
                  {"txtLatDeg", "33"},
                  {"txtLatMin", "58"},
                  {"txtLatSec", "0"}},
                 "cmdComputeLoc")},
        {"frmBearing", form(Window::frmBearing),
         Compute({{"txtLocalLat", "33.5"},
                  {"txtLocalLong", "112.0"},
                  {"txtDistantLat", "51.5"},
                  {"txtDistantLong", "0.1"}},
                 "cmdComputeBearing")},
        {"frmBearing-list", form(Window::frmBearing),
         OpenList(stationFolder, "local.txt", "cmdLocalData", kLocalStations)},
        {"frmBearing-long-lines", form(Window::frmBearing),
         OpenList(stationFolder, "distant.txt", "cmdDistantData", kLongDistantStations)},
        {"frmStationLocation", form(Window::frmStationLocation),
         Compute({{"txtGrid", "fn31pr"}}, "cmdCompLoc")},
        {"frmGPSHelp", form(Window::frmGPSHelp), {}},
        {"frmMAPHelp", form(Window::frmMAPHelp), {}},
        {"frmBearingHelp", form(Window::frmBearingHelp), {}},
        {"frmStationLocHelp", form(Window::frmStationLocHelp), {}},
        {"frmProgramInfo", form(Window::frmProgramInfo), {}},
        {"frmAcknowledge", form(Window::frmAcknowledge), {}},
        {"frmAboutGrid", form(Window::frmAboutGrid), {}},
        {"frmAvailGrid", form(Window::frmAvailGrid), {}},
    };
}

ui::Form& ShowScene(const Scene& scene) {
    ui::Form& form = scene.form();
    form.Show();
    // Help and information scenes carry an empty function, and calling an empty std::function
    // throws.
    if (scene.fill) {
        scene.fill(form);
    }
    return form;
}

} // namespace tessera
