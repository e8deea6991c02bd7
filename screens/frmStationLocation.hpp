#pragma once

#include "screens/CalculatorScreen.hpp"
#include "shared/controls.hpp"

#include <array>

class QLabel;
class QLineEdit;

namespace tessera {

// The station location screen: a typed grid locator and the longitude and latitude it stands
// for, in GPS form (degrees and decimal minutes) and MAP form (degrees, minutes and seconds),
// each with its direction letter.
class frmStationLocation : public CalculatorScreen {
    Q_OBJECT

public:
    explicit frmStationLocation(Navigation& windows);

protected:
    void Form_Load() override;

private:
    // The result boxes stand in a row for the longitude and one for the latitude, each with the
    // value in GPS form, its direction, the value in MAP form and its direction.
    enum class ResultRow { Long, Lat };
    enum class ResultColumn { OutGPS, DirGPS, OutMAP, DirMAP };
    QLabel& AddResultBox(ResultRow row, ResultColumn column);

    void cmdCompLoc_Click();
    void cmdAnother_Click();
    void GridInputError();

    QLabel& lblTitle;
    QLineEdit& txtGrid;
    QLabel& lblLongOutGPS;
    QLabel& lblLongDirGPS;
    QLabel& lblLongOutMAP;
    QLabel& lblLongDirMAP;
    QLabel& lblLatOutGPS;
    QLabel& lblLatDirGPS;
    QLabel& lblLatOutMAP;
    QLabel& lblLatDirMAP;
    ui::CommandButton& cmdCompLoc;
    ui::CommandButton& cmdAnother;
    ui::CommandButton& cmdProgramExit;
};

} // namespace tessera
