// Boxes and windows opened now belong to the window in front.
#include "core/ui/window_stacking.h"

#include <QApplication>
#include <QWindow>

#include <gtest/gtest.h>

using namespace kr7;

TEST(OpeningWindow, WithoutAWindowInFrontTheFallbackIsUsedWhenShown)
{
    // Never shown, so it is refused even as the fallback.
    QWidget hidden;
    EXPECT_EQ(OpeningWindow(&hidden), nullptr);
    EXPECT_EQ(OpeningWindow(nullptr), nullptr);
}

TEST(OpeningWindow, AWindowBelongsToTheWindowsItIsTiedTo)
{
    QWidget first, second, third;
    // winId() creates the native window; before that windowHandle() is null and the ties below
    // could not be set.
    for (QWidget* w : {&first, &second, &third})
        w->winId();
    second.windowHandle()->setTransientParent(first.windowHandle());
    third.windowHandle()->setTransientParent(second.windowHandle());
    EXPECT_TRUE(BelongsTo(third, first));
    EXPECT_TRUE(BelongsTo(third, third));
    EXPECT_FALSE(BelongsTo(first, third));
    // Has no native window, so there is no tie to follow.
    QWidget alone;
    EXPECT_FALSE(BelongsTo(alone, first));
}
