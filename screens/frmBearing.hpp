#pragma once

#include "locator/bearing.hpp"
#include "locator/decimal_entry.hpp"
#include "locator/entry_error.hpp"
#include "screens/CalculatorScreen.hpp"
#include "shared/controls.hpp"

#include <functional>
#include <string>
#include <string_view>

class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tessera {

class StationList;
struct StationGroupDesign;

// The bearing and distance calculator: the local and the distant station's latitude and
// longitude in decimal degrees, typed in or picked from the station files local.txt and
// distant.txt, and the course, kilometres and miles from the one to the other.
class frmBearing : public CalculatorScreen {
    Q_OBJECT

public:
    explicit frmBearing(Navigation& windows);

protected:
    void Form_Load() override;

private:
    // One station's group: its heading and file button, its latitude and longitude boxes with
    // their hemisphere options, the lines framing them, and the list its file's lines are picked
    // from. `pressed` runs when the file button is pressed, `picked` when the list's selection
    // moves to another line.
    class StationGroup {
    public:
        StationGroup(frmBearing& form, const StationGroupDesign& design,
                     std::function<void()> pressed, std::function<void()> picked);

        // The two boxes and the two choices, each read once.
        struct Typed {
            std::string latitude;
            std::string longitude;
            bool north;
            bool west;

            DecimalEntry Entry() const { return {latitude, longitude, north, west}; }
        };
        Typed Read() const;

        // Takes a picked line: its texts into the boxes, its letters into the choices; whether it
        // counts as a pick.
        bool Take(std::string_view line);
        void ChooseNorthAndWest();
        void ClearBoxes();

        QLabel& heading;
        ui::CommandButton& button;
        QFrame& latFrame;
        QRadioButton& north;
        QRadioButton& south;
        QLineEdit& lat;
        QFrame& lonFrame;
        QRadioButton& west;
        QRadioButton& east;
        QLineEdit& lon;
        StationList& list;
        const std::string_view fileName;
        const char* const listHeading;
    };

    void cmdComputeBearing_Click();
    void cmdAnother_Click();
    void cmdLocalData_Click();
    void cmdDistantData_Click();
    void lstDataLocal_Click();
    void lstDataDistant_Click();

    void ReportEntryError(EntryErrorCode code, BearingBox box);
    void ClearEntries();
    QLineEdit& Box(BearingBox box) const;
    void OpenList(StationGroup& station, const StationGroup& other);
    void TakeLine(StationGroup& station, const StationGroup& other);

    QLabel& lblTitle;
    StationGroup local_;
    StationGroup distant_;
    QLabel& lblBearingOut;
    QLabel& lblKiloOut;
    QLabel& lblMilesOut;
    QLabel& lblLocal;
    ui::CommandButton& cmdComputeBearing;
    ui::CommandButton& cmdAnother;
    ui::CommandButton& cmdProgramExit;
    QLabel& lblLocSelect;
};

} // namespace tessera
