/*
 * Shows a window of mostly fixed text: a title, two grey boxes that read as one, a yellow contact
 * box and two buttons. The constructor makes the controls with empty captions in the boxes and
 * provisional left edges. Form_Load then centres the boxes, measures the grey ones to place the
 * frame and the rule, and fills in the captions. That order matters, because the lines are
 * computed from where the boxes stand after centring. The version and the build date are worked
 * into the text at load.
 */
#include "screens/frmAvailGrid.hpp"

#include "screens/FixedText.hpp"
#include "screens/Module1.hpp"
#include "shared/caption.hpp"
#include "shared/center_form.hpp"
#include "shared/color.hpp"
#include "shared/edition.hpp"
#include "shared/font.hpp"

#include <QApplication>
#include <QLabel>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace tessera {
namespace {

// The invitation; the separator rule falls into its last two lines, which are empty. Then the
// maker's programs, with what each is written with and what it does.
constexpr std::string_view kProgsAvail1[] = {
    "",
    "   From time-to-time, the author will be releasing, as \"freeware,\" other programs for "
    "either DOS or",
    "   Windows that, hopefully, will be useful to other amateur radio operators.  If you have an "
    "idea",
    "   for a program, please let me know and I'll see what I can do.  Like ham radio, computer",
    "   programming is also a hobby so it may take a while.",
    "",
    "",
    "   Programs by KESTROW, with what each is written with:",
    "",
    "      tessera  -  C++ with Qt 6",
    "            Grid locators from GPS or map coordinates, station locations from grid locators,",
    "            and bearings and distances between stations, for the VHF/UHF Century Club award.",
    "",
    "      huescope  -  C++ with Qt 6",
    "            A colour-number tester: mixes red, green and blue, or picks one of 16 fixed",
    "            colours, and shows the colour with its number in hexadecimal and decimal.",
};

// The contact, signed in the year this edition was built.
constexpr std::string_view kAuthorInfo[] = {
    "",
    "   Comments, questions, ideas for programs and reports of errors are",
    "   welcome through the project's issue tracker.",
    "",
    "   The maker is active on the HF, VHF and UHF amateur bands, on",
    "   voice, CW and the digital modes.",
    "",
    "      73,",
};

// The frame and the rule are placed at load, round the grey boxes where loading put them.
ui::LineControl& AddPlacedLine(QWidget& parent, const char* name, std::uint32_t color, int width) {
    // Both ends start at the same default point, so a line added here has no length until
    // Form_Load gives it its ends with SetEnds.
    return ui::AddLine(parent,
                       {.name = name, .from = {}, .to = {}, .color = color, .width = width});
}

ui::LineControl& AddFrameLine(QWidget& parent, const char* name) {
    // The colour is taken from the application palette once, as a plain number, so a later change
    // of palette does not reach the line.
    return AddPlacedLine(parent, name,
                         ui::ColorNumberOf(QApplication::palette().color(QPalette::WindowText)), 1);
}

} // namespace

// The grey boxes have the same width and meet without a gap: the upper one covers 600 to 600 +
// 3870 = 4470, where the lower one begins and runs to 6895. A new height for one box means moving
// everything below it, from the author box at 6960 to the buttons at 9525. The members are built
// in the order the header declares them, so the lines come after the boxes they are drawn over.
frmAvailGrid::frmAvailGrid(Navigation& windows)
    : Screen(windows, Window::frmAvailGrid),
      lblFormTitle(ui::AddLabel(Client(), {.name = "lblFormTitle",
                                           .caption = "OTHER PROGRAMS AVAILABLE",
                                           .rect = {3060, 0, 4455, 300},
                                           .font = ui::ScreenFont(12, true),
                                           .align = ui::Align::Center})),
      lblProgsAvail1(ui::AddLabel(Client(), {.name = "lblProgsAvail1",
                                             .caption = "",
                                             .rect = {0, 600, 10005, 3870},
                                             .font = ui::ScreenFont(9.75, true),
                                             .backColor = ui::LightGrey})),
      lblProgsAvail2(ui::AddLabel(Client(), {.name = "lblProgsAvail2",
                                             .caption = "",
                                             .rect = {0, 4470, 10005, 2425},
                                             .font = ui::ScreenFont(9.75, true),
                                             .backColor = ui::LightGrey})),
      lblAuthorInfo(ui::AddLabel(Client(), {.name = "lblAuthorInfo",
                                            .caption = "",
                                            .rect = {0, 6960, 7605, 2175},
                                            .font = ui::ScreenFont(9.75, true),
                                            .backColor = ui::Yellow,
                                            .border = true})),
      linTop(AddFrameLine(Client(), "linTop")), linLeft(AddFrameLine(Client(), "linLeft")),
      linRight(AddFrameLine(Client(), "linRight")), linBottom(AddFrameLine(Client(), "linBottom")),
      linSeparator(AddPlacedLine(Client(), "linSeparator", ui::LighterGrey, 2)),
      cmdOK(AddOKButton("&OK", {0, 9525, 1800, 495})),
      cmdProgramExit(AddExitProgramButton({0, 9525, 1800, 495})) {
    // Room under the author box for the buttons, with the margin the other windows keep.
    SetInnerSizeTwips(10530, 10320);
    SetBackColor(ui::LightGreen);
    SetFormFont(ui::ScreenFont(8.25, true));
    SetTabOrder({&cmdOK, &cmdProgramExit});
    SetDefaultButton(cmdOK);
}

void frmAvailGrid::Form_Load() {
    SetWindowTitle(*this, 91);
    ui::CenterForm(*this);
    // Both buttons are made with the same rectangle and would cover each other without this step.
    SpreadControls({&cmdOK, &cmdProgramExit});
    // Centring has to come before the measuring below; a box moved afterwards would leave its
    // frame behind.
    CenterControl(lblProgsAvail1);
    CenterControl(lblProgsAvail2);
    CenterControl(lblAuthorInfo);

    // One frame round both grey boxes, and a rule across the upper one under the invitation.
    const ui::TwipsRect upper = ui::TwipsGeometry(lblProgsAvail1);
    // Only the top and the height of the lower box are used. Left and right come from the upper
    // one, which is enough because both are equally wide and centred the same way.
    const ui::TwipsRect lower = ui::TwipsGeometry(lblProgsAvail2);
    const int left = upper.left;
    const int right = upper.left + upper.width;
    const int top = upper.top;
    const int bottom = lower.top + lower.height;
    // Neighbouring lines share a corner point, so the frame closes. With the design sizes it runs
    // from 600 down to 4470 + 2425 = 6895.
    linTop.SetEnds({left, top}, {right, top});
    linLeft.SetEnds({left, top}, {left, bottom});
    linBottom.SetEnds({left, bottom}, {right, bottom});
    linRight.SetEnds({right, top}, {right, bottom});
    // The rule stops 120 short of the frame on either side and lies at 600 + 1460 = 2060. The
    // offset depends on the height of the text lines and on where the two empty lines stand in
    // kProgsAvail1, so a longer invitation needs a new one.
    linSeparator.SetEnds({left + 120, top + 1460}, {right - 120, top + 1460});

    ui::SetLabelCaption(lblProgsAvail1, FixedText(kProgsAvail1));
    // The list goes on in the box below: this edition of the programs, built together.
    const std::string edition = "Version " + std::string(ui::EditionVersion()) + ", built on " +
                                std::string(ui::BuildDate());
    // This string and the next are named locals because progsAvail2 holds only views of them;
    // temporaries would be gone before FixedText reads the array.
    const std::string tessera = "      tessera  -  " + edition;
    const std::string huescope = "      huescope  -  " + edition;
    const std::string_view progsAvail2[] = {"", "   This edition:", "", tessera, huescope};
    ui::SetLabelCaption(lblProgsAvail2, FixedText(progsAvail2));
    // The first four characters are used as the year, so the build date has to begin with it.
    const std::string signature = "      KESTROW, " + std::string(ui::BuildDate().substr(0, 4));
    // The constant array cannot grow, so its views are copied into a vector that takes the
    // signature as its last line.
    std::vector<std::string_view> authorInfo(std::begin(kAuthorInfo), std::end(kAuthorInfo));
    authorInfo.push_back(signature);
    ui::SetLabelCaption(lblAuthorInfo, FixedText(authorInfo));
}

} // namespace tessera
