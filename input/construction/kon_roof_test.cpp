#include "input/construction/kon_roof.h"

#include "input/construction/part_window_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QApplication>

namespace kr7 {
namespace {

using RoofWindow = testing::PartWindowTest;

TEST_F(RoofWindow, OpensFromTheRoofButtonAndItsOkReachesTheProjectThroughTheConstructionWindow)
{
    QDialog* roof = openPart("ROOF");
    ASSERT_NE(dynamic_cast<Kon_roof*>(roof), nullptr);
    EXPECT_TRUE(roof->isVisible());
    EXPECT_FALSE(construction->isEnabled());
    EXPECT_EQ(roof->windowTitle(), "Tak");
    EXPECT_EQ(in(roof, "rvarde_0")->text(), "200");
    EXPECT_EQ(in(roof, "rvarde_6")->text(), "1.2");
    EXPECT_TRUE(in<QRadioButton>(roof, "heavyness_1")->isChecked());
    testing::SaveScreenshot(*roof, QStringLiteral("kon_roof"));

    construction->findChild<QCheckBox*>(QStringLiteral("Defval_tak"))->setChecked(true);
    type(roof, "rvarde_0", QStringLiteral("250,5"));
    // A click on the heavy option writes its factor.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(in<QRadioButton>(roof, "heavyness_2"), &press);
    EXPECT_EQ(in(roof, "rvarde_1")->text(), "0.0075");
    click(roof, "ok");
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FALSE(roof->isVisible());
    EXPECT_TRUE(construction->isEnabled());
    EXPECT_FALSE(construction->findChild<QCheckBox*>(QStringLiteral("Defval_tak"))->isChecked());
    EXPECT_EQ(construction->changedConstructParts(), "Tak");
    // The project changes only with the construction window's OK.
    EXPECT_EQ(project.building.Kr_Roof(0), 200.0f);
    okConstruction();
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(origin, "Byggnadskonstruktion Tak");
    EXPECT_EQ(project.building.Kr_Roof(0), 250.5f);
    EXPECT_EQ(project.building.Kr_Roof(1), 0.0075f);
    // The special values go through unchanged.
    EXPECT_EQ(project.kr.Kr_Roofdeep, 0.2f);
}

TEST_F(RoofWindow, ShadingAloneIsAChangeThatReachesTheProject)
{
    QDialog* roof = openPart("ROOF");
    click(roof, "Calc");
    EXPECT_EQ(calculators, 1);
    click(roof, "skugg_af");
    click(roof, "ok");
    okConstruction();
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(project.building.Kr_Roof(7), 1.0f);
}

TEST_F(RoofWindow, CancelAndTheTitleBarLeaveTheCopyAndEnableTheConstructionWindow)
{
    QDialog* roof = openPart("ROOF");
    type(roof, "rvarde_0", QStringLiteral("999"));
    click(roof, "Command3D2");
    EXPECT_TRUE(construction->isEnabled());
    EXPECT_EQ(construction->workingCopy().edit.Kr_RoofEdit(0), 200.0f);
    EXPECT_TRUE(construction->changedConstructParts().isEmpty());

    roof = openPart("ROOF");
    type(roof, "rvarde_0", QStringLiteral("999"));
    roof->close();
    EXPECT_TRUE(construction->isEnabled());
    EXPECT_EQ(construction->workingCopy().edit.Kr_RoofEdit(0), 200.0f);
}

TEST_F(RoofWindow, ABadNumberIsRefusedNamingTheFieldAndNothingIsStored)
{
    for (const char* bad : {"abc", "", "1e40", "-1"}) {
        QDialog* roof = openPart("ROOF");
        type(roof, "rvarde_0", QStringLiteral("300"));
        type(roof, "rvarde_4", QString::fromLatin1(bad));
        prompt.clear();
        click(roof, "ok");
        ASSERT_EQ(prompt.messages().size(), 1) << bad;
        EXPECT_TRUE(prompt.messages().front().contains(text(2018))) << bad;
        EXPECT_TRUE(roof->isVisible());
        EXPECT_EQ(construction->workingCopy().edit.Kr_RoofEdit(0), 200.0f);
        EXPECT_EQ(construction->workingCopy().edit.Kr_RoofEdit(4), 90.0f);
        roof->close();
    }
}

TEST_F(RoofWindow, HeavinessOptionFollowsTheFactorAndTwoConfirmationsAreListed)
{
    construction->workingCopy().edit.Kr_RoofEdit(1) = 0.0351f;
    QDialog* roof = openPart("ROOF");
    EXPECT_TRUE(in<QRadioButton>(roof, "heavyness_0")->isChecked());
    click(roof, "ok");
    construction->workingCopy().edit.Kr_RoofEdit(1) = 0.035f;
    roof = openPart("ROOF");
    EXPECT_TRUE(in<QRadioButton>(roof, "heavyness_1")->isChecked());
    click(roof, "ok");
    EXPECT_EQ(construction->changedConstructParts(), "Tak - Tak");
}

TEST_F(RoofWindow, TheThermalBridgeNoteFollowsTheAverageRecord)
{
    construction->workingCopy().LocalCooldbrige.Exist = 1;
    QDialog* roof = openPart("ROOF");
    EXPECT_EQ(in<QLabel>(roof, "CooldBrigesWarning")->text(), text(8128));
    EXPECT_TRUE(in<QPushButton>(roof, "CooldbrigeChange")->isHidden());
    roof->close();
    construction->workingCopy().LocalCooldbrige.Exist = 0;
    roof = openPart("ROOF");
    EXPECT_EQ(in<QLabel>(roof, "CooldBrigesWarning")->text(), text(8129));
}

}  // namespace
}  // namespace kr7
