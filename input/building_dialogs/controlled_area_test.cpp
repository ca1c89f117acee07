#include "input/building_dialogs/controlled_area.h"

#include "core/testing/scripted_prompt.h"
#include "model/envelope/external_building_part.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

using kr7::ControlledArea;
using kr7::envelope::ExternalBuildingPart;

TEST(ControlledAreaWindow, ShowsTheRecordAndStoresItOnOk)
{
    ExternalBuildingPart space;
    kr7::testing::ScriptedPrompt prompt;
    ControlledArea window(space, prompt);
    EXPECT_EQ(window.windowTitle(), "Controlled area");
    auto* uval = window.findChild<QLineEdit*>("UVal_6");
    ASSERT_NE(uval, nullptr);
    EXPECT_EQ(uval->text(), QLocale::system().toString(0.2, 'g', 7));
    EXPECT_EQ(window.findChild<QLineEdit*>("Maxtemp_1")->text(), "40");
    EXPECT_TRUE(window.findChild<QCheckBox*>("BuildingtempLoc")->isChecked());

    window.findChild<QLineEdit*>("Area_6")->setText("12");
    window.findChild<QLineEdit*>("flow_0")->setText("30");
    window.findChild<QCheckBox*>("FlowTempLoc")->setChecked(true);
    window.findChild<QPushButton*>("OK")->click();
    EXPECT_FLOAT_EQ(space.Area(6), 12);
    EXPECT_FLOAT_EQ(space.Flow(0), 30);
    EXPECT_EQ(space.FlowTempLogic, 1);
    EXPECT_FLOAT_EQ(space.Uval(6), 0.2f);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST(ControlledAreaWindow, CancelLeavesTheRecord)
{
    ExternalBuildingPart space;
    kr7::testing::ScriptedPrompt prompt;
    ControlledArea window(space, prompt);
    window.findChild<QLineEdit*>("Area_0")->setText("99");
    window.findChild<QPushButton*>("Cancel")->click();
    EXPECT_FLOAT_EQ(space.Area(0), 0);
}
