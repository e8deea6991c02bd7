#pragma once

#include "shared/twips.hpp"

#include <QFrame>
#include <QScrollBar>
#include <cstdint>
#include <string_view>

// The colour tester's own kinds of control, placed by twips like those of the shared factories.
namespace tessera::huescope {

// A picture box used as a colour swatch: a sunken panel filled with one colour. It is a Tab stop,
// framed with dots while the keyboard has put the focus on it; it takes no typing.
class PictureBox : public QFrame {
    Q_OBJECT

public:
    explicit PictureBox(QWidget& parent);

    void SetBackColor(std::uint32_t colorNumber);

protected:
    void paintEvent(QPaintEvent* event) override;
};

struct PictureBoxSpec {
    const char* name;
    std::string_view shows; // what the swatch shows ("Mixed colour"), for screen readers
    ui::TwipsRect rect;
    std::string_view from = {}; // where its colour comes from ("Mixed by the red, green...")
};
PictureBox& AddPictureBox(QWidget& parent, const PictureBoxSpec& design);

// A vertical scroll bar, its minimum at the top. Its value changes, and valueChanged is
// emitted, after an arrow click, a trough click, a key press, or when a dragged thumb is let
// go; never while the thumb is being dragged. It is a Tab stop and shows a focus frame.
class VScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit VScrollBar(QWidget& parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

struct ScrollBarSpec {
    const char* name;
    std::string_view holds; // what its value sets ("Red intensity"), for screen readers
    ui::TwipsRect rect;
    int min;
    int max;
    int smallChange; // an arrow click or key
    int largeChange; // a trough click, Page Up or Page Down
};
// The bar starts at its minimum; screen readers hear its range as its description.
VScrollBar& AddVScrollBar(QWidget& parent, const ScrollBarSpec& design);

} // namespace tessera::huescope
