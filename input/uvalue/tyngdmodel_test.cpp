#include "input/uvalue/tyngdmodel.h"

#include "core/ui/test_window_texts.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(InternalMassPicture, ShowsTheFrontFrameAtStartAndTheNineBoxesOnRequest)
{
    Tyngdmodel window;
    window.show();
    EXPECT_EQ(window.windowTitle(), "Inre tyngd");
    EXPECT_TRUE(window.findChild<QRadioButton*>("sett_0")->isChecked());
    EXPECT_TRUE(window.findChild<QRadioButton*>("preview_0")->isChecked());
    EXPECT_TRUE(window.buildingdata[0]->isVisible());
    EXPECT_TRUE(window.buildingdata[1]->isVisible());
    EXPECT_EQ(window.findChild<QLineEdit*>("dataV_9")->text(), "0");
    window.findChild<QRadioButton*>("preview_1")->click();
    EXPECT_FALSE(window.buildingdata[0]->isVisible());
    EXPECT_TRUE(window.findChild<QLineEdit*>("dataV_8")->isVisible());
    window.findChild<QRadioButton*>("preview_0")->click();
    EXPECT_TRUE(window.buildingdata[0]->isVisible());
    EXPECT_TRUE(window.buildingdata[1]->isVisible());
}

TEST(InternalMassPicture, BothButtonsCloseIt)
{
    for (const char* button : {"ok", "Cancel"}) {
        Tyngdmodel window;
        window.show();
        window.findChild<QPushButton*>(button)->click();
        EXPECT_FALSE(window.isVisible()) << button;
    }
}

TEST(InternalMassPicture, Screenshot)
{
    Tyngdmodel window;
    window.show();
    testing::SaveScreenshot(window, QStringLiteral("tyngdmodel"));
}

}  // namespace
}  // namespace kr7
