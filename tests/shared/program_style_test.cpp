#include "shared/program_style.hpp"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace tessera::ui {
namespace {

// A window too narrow for its menus, so that its menu bar shows the overflow button, with a
// caption and a button below, in the application's style.
std::unique_ptr<QMainWindow> NarrowWindow() {
    auto window = std::make_unique<QMainWindow>();
    for (const char* menu : {"&Information", "&Screen", "&Help", "&Station", "&Bearing"}) {
        window->menuBar()->addMenu(menu)->addAction("&Exit");
    }
    auto* client = new QWidget;
    auto* layout = new QVBoxLayout(client);
    layout->addWidget(new QLabel("Grid Locator & Bearing Calculator"));
    layout->addWidget(new QPushButton("&Exit Program"));
    window->setCentralWidget(client);
    window->setFixedSize(140, 120);
    window->show();
    QApplication::processEvents();
    return window;
}

const QToolButton& OverflowButton(const QMainWindow& window) {
    const auto* button = window.menuBar()->findChild<QToolButton*>("qt_menubar_ext_button");
    if (button == nullptr) {
        throw std::runtime_error("the menu bar has no overflow button");
    }
    return *button;
}

TEST(ProgramStyle, DrawsAsTheStyleItTakesTheOverflowButtonIncluded) {
    UseProgramStyle(); // as the programs do; the tests' main has put it in place already
    UseProgramStyle(); // and once more changes nothing
    const auto* program = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(program, nullptr);
    const QString style = program->baseStyle()->name();
    ASSERT_EQ(qobject_cast<const QProxyStyle*>(program->baseStyle()), nullptr);

    QImage drawn;
    QIcon overflow;
    {
        const auto window = NarrowWindow();
        ASSERT_TRUE(OverflowButton(*window).isVisible());
        drawn = window->grab().toImage();
        overflow = OverflowButton(*window).icon();
    }
    // The same window in the application's style alone.
    QApplication::setStyle(style);
    const auto window = NarrowWindow();
    const QIcon expected = OverflowButton(*window).icon();
    EXPECT_FALSE(overflow.isNull());
    EXPECT_EQ(overflow.availableSizes(), expected.availableSizes());
    EXPECT_EQ(overflow.pixmap(16).toImage(), expected.pixmap(16).toImage());
    EXPECT_EQ(drawn, window->grab().toImage());
    UseProgramStyle();
}

} // namespace
} // namespace tessera::ui
