#pragma once

#include "locator/bearing.hpp"
#include "locator/entry_error.hpp"
#include "screens/CalculatorScreen.hpp"
#include "shared/controls.hpp"

#include <string_view>

class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tessera {

class StationList;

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
    // What differs between the local and the distant station's group.
    struct Station {
        QLineEdit& lat;
        QLineEdit& lon;
        QRadioButton& north;
        QRadioButton& south;
        QRadioButton& west;
        QRadioButton& east;
        StationList& list;
        ui::CommandButton& button;
        std::string_view fileName;
        const char* heading;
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
    void OpenList(const Station& station, const Station& other);
    void TakeLine(const Station& station, const Station& other);

    QLabel& lblTitle;
    QLabel& lblLocalStation;
    ui::CommandButton& cmdLocalData;
    QFrame& fraLocalLat;
    QRadioButton& optLocalNorth;
    QRadioButton& optLocalSouth;
    QLineEdit& txtLocalLat;
    QFrame& fraLocalLong;
    QRadioButton& optLocalWest;
    QRadioButton& optLocalEast;
    QLineEdit& txtLocalLong;
    QLabel& lblOtherStation;
    ui::CommandButton& cmdDistantData;
    QFrame& fraDistantLat;
    QRadioButton& optDistNorth;
    QRadioButton& optDistSouth;
    QLineEdit& txtDistantLat;
    QFrame& fraDistantLong;
    QRadioButton& optDistWest;
    QRadioButton& optDistEast;
    QLineEdit& txtDistantLong;
    QLabel& lblBearingOut;
    QLabel& lblKiloOut;
    QLabel& lblMilesOut;
    QLabel& lblLocal;
    ui::CommandButton& cmdComputeBearing;
    ui::CommandButton& cmdAnother;
    ui::CommandButton& cmdProgramExit;
    QLabel& lblLocSelect;
    StationList& lstDataLocal;
    StationList& lstDataDistant;

    const Station local_;
    const Station distant_;
};

} // namespace tessera
