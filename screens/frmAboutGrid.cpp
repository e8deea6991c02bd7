/*
 * Builds the About window: the constructor places an empty bordered box, a rule across it and OK,
 * and loading fills in the title and text. The text is put together at run time because it names
 * the Qt version in use and this program's own version and build date.
 */
#include "screens/frmAboutGrid.hpp"

#include "screens/FixedText.hpp"
#include "screens/Module1.hpp"
#include "shared/caption.hpp"
#include "shared/center_form.hpp"
#include "shared/color.hpp"
#include "shared/edition.hpp"
#include "shared/font.hpp"

#include <QLabel>
#include <QtGlobal>
#include <string>
#include <string_view>

namespace tessera {

// The rule stops 100 twips short of the box on both sides: the box spans 260 to 260 + 7095 = 7355,
// the rule 360 to 7255. OK's left of 0 is only a placeholder until loading centres it.
frmAboutGrid::frmAboutGrid(Navigation& windows)
    : Screen(windows, Window::frmAboutGrid),
      lblAboutNum(ui::AddLabel(Client(), {.name = "lblAboutNum",
                                          .caption = "",
                                          .rect = {260, 360, 7095, 2655},
                                          .font = ui::ScreenFont(9.75, true),
                                          .backColor = ui::LightGrey,
                                          .border = true})),
      Line1(ui::AddLine(Client(), {.name = "Line1",
                                   .from = {360, 1470},
                                   .to = {7255, 1470},
                                   .color = ui::LighterGrey,
                                   .width = 2})),
      cmdOK(AddOKButton("OK", {0, 3240, 1215, 495})) {
    SetInnerSizeTwips(7575, 4065);
    SetBackColor(ui::LightGreen);
    SetFormFont(ui::ScreenFont(8.25, true));
    SetTabOrder({&cmdOK});
    SetDefaultButton(cmdOK);
}

void frmAboutGrid::Form_Load() {
    ui::CenterForm(*this);
    SetWindowTitle(*this, 32);
    // Reads back the title set just above and puts the word before it, so the two calls cannot
    // change places.
    setWindowTitle(" About" + windowTitle());
    CenterControl(cmdOK);

    // The rule runs through the empty line between who made the program and how to reach the
    // maker, so the first two paragraphs must stay one line each.
    const std::string tool = std::string("   Written in C++ with Qt ") + qVersion() + ".";
    const std::string edition = "   Made by KESTROW. This is version " +
                                std::string(ui::EditionVersion()) + ", built on " +
                                std::string(ui::BuildDate()) + ".";
    // Two of these views point into tool and edition, which must therefore stay named strings that
    // live until FixedText has read them.
    const std::string_view lines[] = {
        "",
        tool,
        "",
        edition,
        "",
        "   Please send comments, questions and reports of errors through the",
        "   project's issue tracker.",
        "",
        "   The source code of this program is free: it may be used, changed and",
        "   passed on, in whole or in part, by anyone and for any purpose.",
    };
    ui::SetLabelCaption(lblAboutNum, FixedText(lines));
}

} // namespace tessera
