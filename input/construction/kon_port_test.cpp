#include "input/construction/kon_port.h"

#include "input/construction/part_window_fixture.h"

#include "core/ui/typed_values_test_support.h"
#include <QLabel>

namespace kr7 {
namespace {

struct DoorsWindow : testing::PartWindow {
    void SetUp() override
    {
        PartWindow::SetUp();
        for (int f = 0; f <= 3; ++f)
            project.building.Kr_PortArea(f) = 2, project.building.Kr_PortUVal(f) = 1;
        window->Show();
    }
    QDialog* openDoors() { return open("DOORS", "Kon_Port"); }
};

TEST_F(DoorsWindow, OpensFromTheDoorsButtonAndEqualAreasGoToAllFacades)
{
    QDialog* doors = openDoors();
    ASSERT_NE(dynamic_cast<Kon_Port*>(doors), nullptr);
    EXPECT_EQ(in(doors, "Area_0")->text(), "2");
    EXPECT_TRUE(in(doors, "Area_1")->isVisible());

    type(doors, "Area_0", QStringLiteral("12"));
    type(doors, "Area_1", QStringLiteral("5"));
    click(doors, "EqYta");
    EXPECT_TRUE(in<QWidget>(doors, "ValRuta")->isVisible());
    EXPECT_EQ(in<QLabel>(doors, "Valtext")->text(), text(1886));
    click(doors, "Ja");
    EXPECT_FALSE(in(doors, "Area_1")->isVisible());
    EXPECT_EQ(in<QLabel>(doors, "Ytlab")->text(), text(1902));
    type(doors, "Area_0", QStringLiteral("20"));
    type(doors, "Uval_2", QStringLiteral("0,8"));
    click(doors, "ok");
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FALSE(doors->isVisible());
    okConstruction();
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(origin, "Byggnadskonstruktion Portar");
    for (int f = 0; f < 4; ++f)
        EXPECT_EQ(project.building.Kr_PortArea(f), 20.0f) << f;
    EXPECT_EQ(project.building.Kr_PortUVal(2), 0.8f);
    EXPECT_EQ(project.building.Kr_PortFlag(0), 1);
    EXPECT_EQ(project.building.Kr_PortFlag(1), 0);
}

// A door's area and U-value take any value that is not negative.
TEST_F(DoorsWindow, AnyDoorAreaOrUValueThatIsNotNegativeIsTaken)
{
    QDialog* doors = openDoors();
    testing::ExpectTypedValues(*doors, prompt, {{"Area_0", 2e5, true}, {"Uval_1", 150, true}, {"Area_1", -1, false}});
}

TEST_F(DoorsWindow, NoKeepsTheSwitchAndSwitchingOffShowsTheOldValues)
{
    copy().Kr_PortFlagEdit(1) = 1;
    QDialog* doors = openDoors();
    EXPECT_FALSE(in(doors, "Uval_3")->isVisible());
    EXPECT_EQ(in<QLabel>(doors, "Uvlab")->text(), text(1898));
    click(doors, "EqYta");
    click(doors, "Nej");
    EXPECT_FALSE(in<QWidget>(doors, "ValRuta")->isVisible());
    EXPECT_EQ(in<QPushButton>(doors, "EqYta")->text(), text(1855));
    click(doors, "EqUval");
    EXPECT_TRUE(in(doors, "Uval_3")->isVisible());
    EXPECT_EQ(in(doors, "Uval_3")->text(), "1");
    click(doors, "Help_1");
    EXPECT_EQ(in<QLabel>(doors, "Helptext")->text(), text(1900));
}

TEST_F(DoorsWindow, TheTitleBarCloseLeavesTheConstructionWindowFreeAndStoresNothing)
{
    QDialog* doors = openDoors();
    type(doors, "Area_0", QStringLiteral("7"));
    doors->close();
    EXPECT_FALSE(doors->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(copy().edit.Kr_PortAreaEdit(0), 2.0f);
    doors = openDoors();
    click(doors, "Calc");
    EXPECT_EQ(calculators, 1);
    click(doors, "cancel");
    EXPECT_FALSE(doors->isVisible());
    okConstruction();
    EXPECT_EQ(stored, 0);
}

TEST_F(DoorsWindow, ABadNumberIsRefused)
{
    QDialog* doors = openDoors();
    in(doors, "Area_0")->setText(QStringLiteral("7"));
    in(doors, "Uval_3")->setText(QStringLiteral("x"));
    click(doors, "ok");
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages().front().contains(text(1892)));
    EXPECT_TRUE(doors->isVisible());
    EXPECT_EQ(copy().edit.Kr_PortAreaEdit(0), 2.0f);
}

// An OK that refuses a box changes no box: the facades hidden by "equal" show, when it is switched off,
// what they held when it was switched on.
TEST_F(DoorsWindow, ARefusedOkLeavesTheHiddenFacadesAsTheyWere)
{
    QDialog* doors = openDoors();
    type(doors, "Area_0", QStringLiteral("12"));
    type(doors, "Area_1", QStringLiteral("5"));
    click(doors, "EqYta");
    click(doors, "Ja");
    type(doors, "Area_0", QStringLiteral("20"));
    in(doors, "Uval_0")->setText(QStringLiteral("x"));
    click(doors, "ok");
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(doors->isVisible());
    click(doors, "EqYta");
    EXPECT_TRUE(in(doors, "Area_1")->isVisible());
    EXPECT_EQ(in(doors, "Area_1")->text(), "12");
    EXPECT_EQ(in(doors, "Area_0")->text(), "20");
}

TEST_F(DoorsWindow, ShowsOneLanguage)
{
    showsOneLanguage(
        QStringLiteral("kon_port"), 1885,
        [this](const Texts& texts) { return std::make_unique<Kon_Port>(copy(), prompt, texts, PartDialogHooks{}); },
        [](QWidget& w) { w.findChild<QPushButton*>(QStringLiteral("EqYta"))->click(); });
}

}  // namespace
}  // namespace kr7
