#pragma once

#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

class QPushButton;

namespace tessera::ui {

// A window of the program. Each form exists once for the whole run; its Form_Load runs on the
// first showing, before the window appears, and never again unless the form calls it itself.
// Hiding keeps the texts, choices, results and position. The inner area (the client area below
// the menu bar) holds the controls and has a fixed size given in twips.
class Form : public QMainWindow {
    Q_OBJECT

public:
    Form();

    // Shows the window modelessly in front, with the focus; the first showing loads the form. A
    // later showing gives the focus back to the control that had it when the window was left.
    void Show();
    void Hide();

    // The inner area: the parent of the form's controls, with the form's font and background.
    QWidget& Client() { return *client_; }

    double InnerWidthTwips() const;
    // The outer height is the whole window's, title bar, borders and menu bar included; the inner
    // area shrinks or grows with it from the bottom. Set before the window system has framed the
    // window, it is set again with the real frame once that is known.
    void SetOuterHeightTwips(int height);

protected:
    virtual void Form_Load() = 0;

    // What the title-bar close box does; by default it ends the program, as the opening and the
    // calculator screens need (else the program would run on with no window to use). Help and
    // information windows do what their OK button does instead.
    virtual void FrameClosed();

    void SetInnerSizeTwips(int width, int height);
    void SetBackColor(std::uint32_t colorNumber);
    void SetFormFont(const QFont& font);
    // The order in which Tab moves the focus through the controls; the first of them that can take
    // the focus has it when the window first opens.
    void SetTabOrder(std::initializer_list<QWidget*> order);
    void SetTabOrder(const std::vector<QWidget*>& order);
    // The button that Enter presses from any other control; a focused button takes its own Enter.
    void SetDefaultButton(QPushButton& button);

    // Load-time layout: centre a control in the inner width, spread a row of controls over it.
    void CenterControl(QWidget& control);
    void SpreadControls(std::initializer_list<QWidget*> row);

    // A title is fitted to a title bar that centres it, so that it reads whole.
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ApplySize();

    QWidget* client_;
    int innerWidth_ = 0;
    int innerHeight_ = 0;
    std::optional<int> outerHeight_;
    std::vector<QWidget*> tabOrder_;
    QPushButton* defaultButton_ = nullptr;
    QPointer<QWidget> lastFocus_; // the control of the inner area that last had the focus
    bool loaded_ = false;
};

} // namespace tessera::ui
