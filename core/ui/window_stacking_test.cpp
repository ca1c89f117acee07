// Dialogs made without a parent widget are tied to the window in front when they show, so the window
// manager keeps them over it; boxes belong to the window in front.
#include "core/ui/window_stacking.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QWindow>

#include <gtest/gtest.h>

using namespace kr7;

namespace {

// Shows and activates a window the way a click on it does.
void showActive(QWidget& w)
{
    w.show();
    w.activateWindow();
    QApplication::processEvents();
}

QWindow* tie(const QWidget& w)
{
    return w.windowHandle() ? w.windowHandle()->transientParent() : nullptr;
}

struct Stacking : ::testing::Test {
    QMainWindow main;
    OpenerStacking stacking{main};
    Stacking()
    {
        main.resize(800, 600);
        showActive(main);
    }
};

}  // namespace

TEST_F(Stacking, ADialogWithoutParentIsTiedToTheWindowThatOpensIt)
{
    QDialog system;
    showActive(system);
    ASSERT_EQ(QApplication::activeWindow(), &system);
    EXPECT_EQ(tie(system), main.windowHandle());
    EXPECT_EQ(OpeningWindow(&main), &system);

    // Opened from the first dialog: tied to it, and boxes shown now belong to it.
    QDialog unit;
    showActive(unit);
    EXPECT_EQ(tie(unit), system.windowHandle());
    EXPECT_EQ(OpeningWindow(&main), &unit);

    // Shown again while the window it opened is in front: never tied to a window tied to itself.
    system.hide();
    unit.activateWindow();
    QApplication::processEvents();
    showActive(system);
    EXPECT_EQ(tie(system), main.windowHandle());
    unit.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(OpeningWindow(&main, &system), &main);
    EXPECT_EQ(OpeningWindow(&main, &unit), &main);
    EXPECT_EQ(OpeningWindow(&main), &unit);
}

TEST_F(Stacking, WindowsWithTheirOwnParentKeepIt)
{
    QDialog first;
    showActive(first);
    QDialog child(&main);
    showActive(child);
    EXPECT_EQ(tie(child), main.windowHandle());

    // A plain top-level window is no dialog: the window manager stacks it on its own.
    QWidget free;
    free.setWindowFlag(Qt::Window);
    showActive(free);
    EXPECT_EQ(tie(free), nullptr);
}

TEST(OpeningWindow, WithoutAWindowInFrontTheFallbackIsUsedWhenShown)
{
    QWidget hidden;
    EXPECT_EQ(OpeningWindow(&hidden), nullptr);
    EXPECT_EQ(OpeningWindow(nullptr), nullptr);
}
