#include "input/construction/kon_floor.h"

#include "input/construction/part_window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabWidget>

namespace kr7 {
namespace {

using StoreysWindow = testing::PartWindowTest;

TEST_F(StoreysWindow, OpensFromTheAreasPageAndGivesTheTotalAreaOfAllStoreys)
{
    construction->findChild<QTabWidget*>(QStringLiteral("BuildingTabs"))->setCurrentIndex(1);
    QDialog* storeys = openPart("StoreysWindow");
    ASSERT_NE(dynamic_cast<Kon_floor*>(storeys), nullptr);
    EXPECT_FALSE(construction->isEnabled());
    EXPECT_EQ(in(storeys, "fvarde_0")->text(), "200");
    EXPECT_EQ(in(storeys, "fvarde_3")->text(), "4");
    EXPECT_TRUE(in<QGroupBox>(storeys, "kant_0")->isHidden());
    testing::SaveScreenshot(*storeys, QStringLiteral("kon_floor"));

    construction->findChild<QCheckBox*>(QStringLiteral("Defval_bjl"))->setChecked(true);
    type(storeys, "fvarde_0", QStringLiteral("100"));
    type(storeys, "fvarde_3", QStringLiteral("3"));
    type(storeys, "fvarde_4", QStringLiteral("1"));
    click(storeys, "Command3D1");
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_TRUE(construction->isEnabled());
    EXPECT_EQ(in(construction.get(), "totyta")->text(), "400");
    EXPECT_EQ(in(construction.get(), "fvarde_0")->text(), "100");
    EXPECT_EQ(in(construction.get(), "fvarde_3")->text(), "3");
    EXPECT_FALSE(construction->findChild<QCheckBox*>(QStringLiteral("Defval_bjl"))->isChecked());
    EXPECT_EQ(construction->changedConstructParts(), "Plan");
    okConstruction();
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(project.building.Kr_Totalyta, 400.0f);
    EXPECT_EQ(project.building.Kr_Floor(0), 100.0f);
    EXPECT_EQ(project.building.Kr_Floor(3), 3.0f);
    EXPECT_EQ(project.building.Kr_Floor(2), 1.0f);
}

TEST_F(StoreysWindow, CancelChangesNothingAndALetterInTheStoreysIsRefused)
{
    QDialog* storeys = openPart("StoreysWindow");
    type(storeys, "fvarde_0", QStringLiteral("100"));
    click(storeys, "Command3D2");
    EXPECT_TRUE(construction->isEnabled());
    EXPECT_EQ(in(construction.get(), "fvarde_0")->text(), "200");
    EXPECT_EQ(construction->workingCopy().Kr_FloorEdit(0), 200.0f);

    storeys = openPart("StoreysWindow");
    type(storeys, "fvarde_0", QStringLiteral("100"));
    type(storeys, "fvarde_3", QStringLiteral("tre"));
    click(storeys, "Command3D1");
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages().front().contains(text(355)));
    EXPECT_TRUE(storeys->isVisible());
    EXPECT_EQ(in(construction.get(), "fvarde_0")->text(), "200");
    EXPECT_EQ(in(construction.get(), "totyta")->text(), "800");
    EXPECT_EQ(construction->workingCopy().Kr_FloorEdit(0), 200.0f);
}

TEST_F(StoreysWindow, AKeyMarksAChangeAndThePopUpGoesWithTheMouse)
{
    auto* storeys = dynamic_cast<Kon_floor*>(openPart("StoreysWindow"));
    ASSERT_NE(storeys, nullptr);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    QApplication::sendEvent(in(storeys, "fvarde_0"), &key);
    EXPECT_TRUE(storeys->floorChanged());

    click(storeys, "help_byx");
    ASSERT_NE(storeys->keyInfo(), nullptr);
    EXPECT_EQ(storeys->keyInfo()->text(), text(431));
    EXPECT_TRUE(storeys->keyInfo()->isVisible());
    testing::SaveScreenshot(*storeys->keyInfo(), QStringLiteral("key_info"));
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(in<QGroupBox>(storeys, "kant_4"), &move);
    QApplication::processEvents();
    EXPECT_EQ(storeys->keyInfo(), nullptr);

    // Its own close box closes it too.
    click(storeys, "help_byx");
    ASSERT_NE(storeys->keyInfo(), nullptr);
    in<QCheckBox>(storeys->keyInfo(), "Check3D1")->click();
    QApplication::processEvents();
    EXPECT_EQ(storeys->keyInfo(), nullptr);
}

}  // namespace
}  // namespace kr7
