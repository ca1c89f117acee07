// The climate-control system window opened from the main window's menu: its OK stores into the open
// project and the next calculation follows, its Cancel and a refused value store nothing.
#include "app/wiring_fixture.h"
#include "core/settings/program_settings.h"
#include "input/climate_control/v_val.h"
#include "input/climate_control/wind_calculation.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace kr7 {
namespace {

using ClimateControlWiring = kr7::testing::WiredProgram;

V_VAL* openWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<QDialog*>(top); w && w->objectName() == QStringLiteral("V_VAL") && w->isVisible())
            return static_cast<V_VAL*>(w);
    return nullptr;
}

template <typename T>
T* child(QWidget& w, const char* name)
{
    return w.findChild<T*>(QString::fromLatin1(name));
}

TEST_F(ClimateControlWiring, TheWindowStoresIntoTheProjectAndTheCalculationFollows)
{
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUVkv"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_TRUE(entry->toolTip().isEmpty() || entry->toolTip() != app->settings().Language().Strings(8200));
    const float heatBefore = app->resultSets().CalcResult.TotalHeat()->Ene(0);
    const float lowest = app->project().hvac.Lv_MinTillatenTemp(1, 1);
    const double stamp = app->activeProject().ChangeStamp;

    // Cancel stores nothing.
    choose("MNUVkv");
    V_VAL* w = openWindow();
    ASSERT_NE(w, nullptr);
    child<QLineEdit>(*w, "tvarde_0")->setText(QString::number(lowest + 2));
    child<QPushButton>(*w, "Cancel")->click();
    EXPECT_EQ(app->project().hvac.Lv_MinTillatenTemp(1, 1), lowest);
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);

    // A value that is no temperature is refused with a message, and nothing is stored.
    choose("MNUVkv");
    child<QLineEdit>(*w, "tvarde_0")->setText(QStringLiteral("varmt"));
    child<QPushButton>(*w, "OK_0")->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(app->project().hvac.Lv_MinTillatenTemp(1, 1), lowest);

    // OK stores, stamps and calculates: a warmer lowest temperature needs more heat.
    child<QLineEdit>(*w, "tvarde_0")->setText(QString::number(lowest + 2));
    child<QLineEdit>(*w, "tvarde_10")->setText(QString::number(lowest + 2));
    child<QRadioButton>(*w, "Setpoint_on_1")->click();
    child<QPushButton>(*w, "OK_0")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(app->project().hvac.Lv_MinTillatenTemp(1, 1), lowest + 2);
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
    EXPECT_GT(app->resultSets().CalcResult.TotalHeat()->Ene(0), heatBefore);
}

TEST_F(ClimateControlWiring, ThePressureTestPutsTheLeakageIntoTheBuilding)
{
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUprov"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    const double stamp = app->activeProject().ChangeStamp;
    choose("MNUprov");
    WindCalculation_II* w = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("WindCalculation_II") && top->isVisible())
            w = static_cast<WindCalculation_II*>(top);
    ASSERT_NE(w, nullptr);
    // A leaky building: three times the regulation value.
    child<QLineEdit>(*w, "Flow")->setText(QStringLiteral("1.8"));
    ASSERT_TRUE(w->result().valid);
    child<QPushButton>(*w, "Command2")->click();
    EXPECT_FALSE(w->isVisible());
    const float shown = float(std::round(w->result().shown[0] * 100) / 100);
    EXPECT_FLOAT_EQ(app->project().building.Kr_Leaking, shown);
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
}

TEST_F(ClimateControlWiring, TheAirFlowCalculatorsOpenFromTheirEntries)
{
    for (const char* entry : {"MNUWindPressur", "REturnAir", "MNUprov"}) {
        QAction* a = menuItem(app->mainWindow(), QString::fromLatin1(entry));
        ASSERT_NE(a, nullptr) << entry;
        EXPECT_TRUE(a->isEnabled()) << entry;
    }
    choose("MNUWindPressur");
    bool shown = false;
    for (QWidget* top : QApplication::topLevelWidgets())
        shown = shown || (top->objectName() == QStringLiteral("WindPressure") && top->isVisible());
    EXPECT_TRUE(shown);
}

TEST_F(ClimateControlWiring, ReturnAirGoesToTheOpenClimateWindowOrToTheProject)
{
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("REturnAir"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    auto window = [](const char* name) -> QWidget* {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QString::fromLatin1(name) && top->isVisible())
                return top;
        return nullptr;
    };
    // With the climate-control window open its working copy takes the efficiency; its Cancel drops it.
    choose("MNUVkv");
    V_VAL* system = openWindow();
    ASSERT_NE(system, nullptr);
    const float before = app->project().hvac.Kr_Verkningsgrad(1);
    choose("REturnAir");
    QWidget* w = window("Calc_ReturnAir");
    ASSERT_NE(w, nullptr);
    child<QPushButton>(*w, "Ok")->click();
    EXPECT_EQ(system->systemSet().hvac.Kr_Verkningsgrad(1), 50.0f);
    EXPECT_EQ(app->project().hvac.Kr_Verkningsgrad(1), before);
    child<QPushButton>(*system, "Cancel")->click();
    // Without it the project takes it for both day types, stamped.
    const double stamp = app->activeProject().ChangeStamp;
    choose("REturnAir");
    child<QPushButton>(*w, "Ok")->click();
    EXPECT_EQ(app->project().hvac.Kr_Verkningsgrad(1), 50.0f);
    EXPECT_EQ(app->project().hvac.Kr_Verkningsgrad(2), 50.0f);
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
}

}  // namespace
}  // namespace kr7
