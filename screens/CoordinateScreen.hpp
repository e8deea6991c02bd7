#pragma once

#include "locator/coordinate_entry.hpp"
#include "locator/entry_error.hpp"
#include "locator/grid_locator.hpp"
#include "screens/CalculatorScreen.hpp"
#include "shared/controls.hpp"

#include <QRadioButton>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QMenu;

namespace tessera {

// What the degree boxes of both screens accept, for screen readers.
inline constexpr const char* kLongitudeDegrees = "Mandatory: whole degrees from 0 to 180";
inline constexpr const char* kLatitudeDegrees = "Mandatory: whole degrees from 0 to 90";

// Where a coordinate screen puts what the GPS and the MAP screens have in common, in twips.
struct CoordinateScreenLayout {
    int innerWidth;
    int innerHeight;
    std::int16_t titleBlanks;
    std::string_view prompt;
    int frameLeft;
    int longFrameTop;
    int latFrameTop;
    int locationTop;
    int gridTop;
    int buttonTop;
};

// A screen on which a station's position is typed and its grid locator computed: the heading,
// the two hemisphere frames, the result box, the three buttons and the menus. The GPS and MAP
// screens add their own entry boxes and the check and choice of their entry format.
class CoordinateScreen : public CalculatorScreen {
    Q_OBJECT

protected:
    CoordinateScreen(Navigation& windows, Window window, const CoordinateScreenLayout& layout);

    // The screen's entry boxes by box number (box 1 first), once the screen has made them; Tab
    // runs through them, the longitude options, the latitude options and the buttons.
    void SetEntryBoxes(std::initializer_list<QLineEdit*> boxes);

    // The "&Screen" menu begins with the other coordinate screen; the rest is the same on both.
    void AddScreenMenu(const char* otherName, std::string_view otherCaption,
                       std::function<void()> otherClicked);
    void Form_Load() override;

    // The entry format's check of the box texts and hemisphere choices.
    virtual EntryCheckResult CheckEntries() const = 0;
    // Which locator text a passed entry shows.
    virtual LocatorChoice ChooseLocator(const Passed& entry) const = 0;

    // The screen's own controls, in the look both screens share: an entry box (what it holds and
    // what it accepts, for screen readers) and, with the captions of row labels and column heads,
    // the note under a caption that says whether its box must be filled.
    QLineEdit& AddEntryBox(const char* name, std::string_view holds, std::string_view accepts,
                           const ui::TwipsRect& rect, int maxLength);
    enum class Need { Mandatory, Optional };
    void AddNote(const char* name, Need need, const ui::TwipsRect& rect,
                 ui::Align align = ui::Align::Left);

    static std::string TextOf(const QLineEdit& box);
    bool West() const { return optWest.isChecked(); }
    bool North() const { return optNorth.isChecked(); }

private:
    void cmdComputeLoc_Click();
    void cmdAnother_Click();
    void ReportEntryError(EntryErrorCode code, int box);
    void ClearEntries();
    QLineEdit& Box(int box) const;

    std::int16_t titleBlanks_;
    std::vector<QLineEdit*> boxes_;

    QLabel& lblTitle;
    QLabel& lblPrompt;
    QFrame& fraLong;
    QRadioButton& optWest;
    QRadioButton& optEast;
    QFrame& fraLat;
    QRadioButton& optNorth;
    QRadioButton& optSouth;
    QLabel& lblLocation;
    QLabel& lblGrid;
    ui::CommandButton& cmdComputeLoc;
    ui::CommandButton& cmdAnother;
    ui::CommandButton& cmdProgramExit;
};

} // namespace tessera
