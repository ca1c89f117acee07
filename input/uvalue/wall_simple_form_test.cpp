#include "input/uvalue/wall_simple_form.h"

#include "model/envelope/building_values.h"
#include "model/envelope/simple_facades.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace kr7::envelope;

TEST(WallSimpleWindow, ShowsTheFacadeAndTakesAnotherFacadesGroup)
{
    BuildingValues b;
    b.Kr_Wall(0, 0) = 100;
    b.Kr_Wall(2, 0) = 60;
    b.Kr_Window(2, 0) = 9;
    Walls_Class facades(b);
    kr7::Wall_Simple window(facades, 1);
    EXPECT_EQ(window.findChild<QLineEdit*>("Namn_Text")->text(), "Söderfasad");
    EXPECT_EQ(window.findChild<QLineEdit*>("Area_Text")->text(), "100");
    auto* windows = window.findChild<QComboBox*>("WindowData_Combo");
    ASSERT_EQ(windows->count(), 5);
    EXPECT_EQ(windows->itemText(0), "Unikt värde");
    EXPECT_EQ(windows->itemText(3), "Västerfasad");
    EXPECT_TRUE(window.findChild<QRadioButton*>("WindowRefFak_Option_0")->isChecked());

    windows->setCurrentIndex(3);
    EXPECT_EQ(window.findChild<QLineEdit*>("WindowArea_Text")->text(), "9");
    EXPECT_EQ(window.findChild<QLineEdit*>("Area_Text")->text(), "100");  // the wall group stays
    window.findChild<QPushButton*>("OK")->click();
    EXPECT_EQ(facades.Wall(1).Wall_Simple().SameAs_W, 3);
    EXPECT_FLOAT_EQ(facades.Wall(1).Wall_Simple().WindowArea, 9);
}

TEST(WallSimpleWindow, TheThermalBridgeButtonOpensTheBridgeList)
{
    BuildingValues b;
    Walls_Class facades(b);
    kr7::Wall_Simple window(facades, 1);
    int opened = 0;
    window.openThermalBridges = [&opened] { ++opened; };
    window.findChild<QPushButton*>(QString::fromUtf8("Köldbryggor"))->click();
    EXPECT_EQ(opened, 1);
}
