#pragma once

#include "shared/twips.hpp"

#include <QColor>
#include <QFont>
#include <QPushButton>
#include <QTextLayout>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QRadioButton;

// Factories for the controls of the screens. Each control is named after its name on the screen
// (`lblTitle`, `cmdGPS`), placed by twips in its container and given what a screen reader needs.
// Unset fonts and colours come from the container: the form's font, the window-text colour.
namespace tessera::ui {

enum class Align { Left, Center, Right };

// A command button whose caption breaks onto further lines when the button is too narrow for one,
// as the screens' buttons need. Enter presses it while it has the focus, as Space does.
class CommandButton : public QPushButton {
    Q_OBJECT

public:
    explicit CommandButton(QWidget& parent);

    // Where the caption is drawn, and how (alignment, line breaking, access key).
    QRect CaptionRect() const;
    int CaptionFlags() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

struct LabelSpec {
    const char* name;
    std::string_view caption; // "&&" shows one ampersand
    TwipsRect rect;
    std::optional<QFont> font = {};
    Align align = Align::Left;
    std::optional<std::uint32_t> foreColor = {};
    std::optional<std::uint32_t> backColor = {}; // none: transparent, the container shows through
    bool border = false;                         // a single line
    std::string_view shows = {}; // an output label: what it shows, for screen readers
};
// Labels break their text into lines at their width. The text of an output label can be selected
// with the mouse and copied (Ctrl+C, or its context menu); it takes no focus.
QLabel& AddLabel(QWidget& parent, const LabelSpec& design);

// Draws a label's text, broken at its width as the label breaks it and aligned as the label
// aligns it, with its lines a fixed number of twips apart instead of the font's own line spacing
// (never closer than the font's height): the lines then stand in proportion to the rest of the
// window at every resolution, where the font's spacing, in whole pixels, does not. It becomes a
// child of the label.
class LinePitch : public QObject {
    Q_OBJECT

public:
    LinePitch(QLabel& label, int twips);

    // Where the lines are drawn within the label: from the top of the first to the bottom of the
    // last, as wide as the widest.
    QRectF TextRect() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The label's text, a layout for each paragraph, each line at its place within the label's
    // contents.
    std::vector<std::unique_ptr<QTextLayout>> Layout() const;

    QLabel& label_;
    int twips_;
};

struct TextBoxSpec {
    const char* name;
    std::string_view holds; // what is typed into it ("Longitude degrees"), for screen readers
    TwipsRect rect;
    int maxLength;
    std::optional<QFont> font = {};
    std::optional<std::uint32_t> backColor = {};
    Align align = Align::Center;
    std::string_view accepts = {}; // what may be typed ("Mandatory: whole degrees from 0 to 180")
};
// A single-line text box, empty, that refuses characters past its maximum length.
QLineEdit& AddTextBox(QWidget& parent, const TextBoxSpec& design);

struct FrameSpec {
    const char* name;
    std::string_view holds; // what its option buttons choose ("Longitude hemisphere")
    TwipsRect rect;
    std::optional<std::uint32_t> backColor = {};
};
// A frame without caption; the option buttons in it form one choice. Screen readers hear it as a
// group named for what it holds, described by its options ("West or East").
QFrame& AddFrame(QWidget& parent, const FrameSpec& design);

struct OptionSpec {
    const char* name;
    std::string_view caption; // "&" marks the access key
    TwipsRect rect;           // within the frame
    std::optional<QFont> font = {};
};
// The options of one frame take one Tab stop between them, the chosen one; the arrow keys move
// the choice from option to option in the order they were added, round at the ends. An option
// is described by what its frame holds, as two frames may offer the same captions.
QRadioButton& AddOption(QFrame& frame, const OptionSpec& design);

struct ButtonSpec {
    const char* name;
    std::string_view caption; // "&" marks the access key
    TwipsRect rect;
    std::function<void()> clicked = {};
    std::string_view does = {}; // what pressing it does ("Ends the program"), for screen readers
};
CommandButton& AddButton(QWidget& parent, const ButtonSpec& design);

struct TwipsPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const TwipsPoint&, const TwipsPoint&) = default;
};

// A straight line between two points of its container, drawn over the controls it crosses (a
// rule across a label, a frame round a group). It takes no clicks and no focus; screen readers
// take it for a separator.
class LineControl : public QWidget {
    Q_OBJECT

public:
    LineControl(QWidget& parent, std::uint32_t colorNumber, int widthPixels);

    void SetEnds(const TwipsPoint& from, const TwipsPoint& to);
    TwipsPoint From() const { return from_; }
    TwipsPoint To() const { return to_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPoint PixelsOf(const TwipsPoint& point) const;

    QColor color_;
    int widthPixels_;
    TwipsPoint from_;
    TwipsPoint to_;
};

struct LineSpec {
    const char* name;
    TwipsPoint from;
    TwipsPoint to;
    std::uint32_t color;
    int width = 1; // in pixels, as line widths are given
};
LineControl& AddLine(QWidget& parent, const LineSpec& design);

// Menus: one level of submenus under the menu bar, items that may stand on the bar itself.
QMenu& AddMenu(QMenuBar& bar, const char* name, std::string_view caption);
QAction& AddMenuItem(QMenu& menu, const char* name, std::string_view caption,
                     std::function<void()> triggered = {});
QAction& AddMenuSeparator(QMenu& menu, const char* name);
QAction& AddMenuBarItem(QMenuBar& bar, const char* name, std::string_view caption,
                        std::function<void()> triggered);

} // namespace tessera::ui
