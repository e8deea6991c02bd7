// What a screen reader finds in every window of both programs: each control it can reach has a
// name and, where the name alone does not say enough, a description. Read through QAccessible,
// the interface the desktop's accessibility bus serves.
#include "shared/form.hpp"
#include "tests/desktop/every_window.hpp"
#include "tests/shared/gui_test_support.hpp"

#include <QAccessible>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tessera::guitest {
namespace {

enum class Due {
    Nothing,            // a container or a decoration
    Name,               // named by its text: menu items
    NameAndDescription, // what it is, and what it holds, takes or does
    TextOrDescription,  // a label: its text names it; an empty one must say what it will show
};

// What each kind of control owes a screen reader. A kind missing here fails the test, so that a
// new kind of control is given its due when it comes.
const std::map<QAccessible::Role, Due> kDue = {
    {QAccessible::Window, Due::Nothing},
    {QAccessible::Client, Due::Nothing},
    {QAccessible::MenuBar, Due::Nothing},
    {QAccessible::Separator, Due::Nothing},
    {QAccessible::MenuItem, Due::Name},
    {QAccessible::StaticText, Due::TextOrDescription},
    {QAccessible::EditableText, Due::NameAndDescription},
    {QAccessible::PushButton, Due::NameAndDescription},
    {QAccessible::RadioButton, Due::NameAndDescription},
    {QAccessible::Grouping, Due::NameAndDescription},
    {QAccessible::List, Due::NameAndDescription},
    {QAccessible::ScrollBar, Due::NameAndDescription},
    {QAccessible::Graphic, Due::NameAndDescription},
};

// The roles whose parts (a list's lines, a scroll bar's arrows) are Qt's and not the screen's.
const std::set<QAccessible::Role> kWhole = {QAccessible::List, QAccessible::ScrollBar,
                                            QAccessible::MenuItem};

struct Control {
    std::string id; // the control's name in the program
    QAccessible::Role role;
    QString name;
    QString description;
};

// The controls on the screen, as a screen reader walks them.
void Walk(QAccessibleInterface& node, std::vector<Control>& controls) {
    if (node.state().invisible) {
        return;
    }
    controls.push_back({node.object() != nullptr ? node.object()->objectName().toStdString() : "",
                        node.role(), node.text(QAccessible::Name),
                        node.text(QAccessible::Description)});
    if (kWhole.contains(node.role())) {
        return;
    }
    for (int i = 0; i < node.childCount(); ++i) {
        if (QAccessibleInterface* child = node.child(i)) {
            Walk(*child, controls);
        }
    }
}

std::vector<Control> Controls(ui::Form& window) {
    std::vector<Control> controls;
    Walk(*QAccessible::queryAccessibleInterface(&window), controls);
    return controls;
}

std::vector<std::string> Missing(const std::vector<Control>& controls) {
    std::vector<std::string> problems;
    for (const Control& control : controls) {
        const auto due = kDue.find(control.role);
        if (due == kDue.end()) {
            problems.push_back(control.id + ": a kind of control (role " +
                               std::to_string(control.role) + ") with no rule");
            continue;
        }
        const bool named = !control.name.trimmed().isEmpty();
        const bool described = !control.description.isEmpty();
        if ((due->second == Due::Name || due->second == Due::NameAndDescription) && !named) {
            problems.push_back(control.id + ": no name");
        }
        if (due->second == Due::NameAndDescription && !described) {
            problems.push_back(control.id + ": no description");
        }
        if (due->second == Due::TextOrDescription && !named && !described) {
            problems.push_back(control.id + ": an empty label that says nothing");
        }
    }
    return problems;
}

// A label shown before and after that shows another text is an output: its text is a value, so
// it must say what the value is.
std::vector<std::string> UndescribedOutputs(const std::vector<Control>& before,
                                            const std::vector<Control>& after) {
    std::map<std::string, QString> shown;
    for (const Control& control : before) {
        if (control.role == QAccessible::StaticText) {
            shown[control.id] = control.name;
        }
    }
    std::vector<std::string> problems;
    for (const Control& control : after) {
        const auto earlier = shown.find(control.id);
        if (control.role == QAccessible::StaticText && earlier != shown.end() &&
            earlier->second != control.name && control.description.isEmpty()) {
            problems.push_back(control.id + ": shows \"" + control.name.toStdString() +
                               "\" without saying what it is");
        }
    }
    return problems;
}

TEST(ScreenReaders, FindEveryControlNamedAndDescribedInEveryWindow) {
    std::vector<Control> opened;
    ForEveryWindow([&](ui::Form& window, bool filled) {
        const std::vector<Control> controls = Controls(window);
        EXPECT_EQ(Missing(controls), std::vector<std::string>{}) << (filled ? "filled" : "opened");
        if (filled) {
            EXPECT_EQ(UndescribedOutputs(opened, controls), std::vector<std::string>{});
        }
        opened = controls;
    });
}

} // namespace
} // namespace tessera::guitest
