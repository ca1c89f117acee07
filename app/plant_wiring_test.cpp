#include "app/wiring_fixture.h"

#include "core/numbers/number_format.h"
#include "core/ui/window_openers.h"
#include "engine/driver/run_tables.h"
#include "model/project/project_model.h"
#include "results/views/plant/plant_windows.h"
#include "results/views/result_view_windows.h"
#include "results/window/energy_supply_panel.h"

#include <QLabel>
#include <QLineEdit>

#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"

namespace kr7 {
namespace {

class PlantWiring : public testing::WiredProgram {};

TEST_F(PlantWiring, BothEntriesOpenTheOneViewWithTheLastCalculationsFigures)
{
    choose("MNUFile_new1");
    for (const char* name : {"MNU_Status", "mnuShowSystem"}) {
        QAction* entry = menuItem(app->mainWindow(), QString::fromLatin1(name));
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_TRUE(entry->isEnabled()) << name;
    }
    const double stamp = app->activeProject().ChangeStamp;
    choose("MNU_Status");
    ShowData& w = app->plantWindows().plantStatus();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("Temp"))->text(), QStringLiteral("0"));

    // The figures are those of the run's tables at the class of 0 °C.
    PlantTables t;
    t.run = &app->runTables();
    t.Kr_Totalyta = app->project().building.Kr_Totalyta;
    PlantSelection sel;
    const PlantAirFigures f = AirFigures(t, sel, 0);
    ASSERT_FALSE(f.noData);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("HeatingValue_0"))->text(), Format(f.heatingKW, QStringLiteral("0.0 kW")));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Temp__5"))->text(), Format(f.temps[5], QStringLiteral("0.0 °C")));
    const std::array<float, 3> ref = ReferenceHeat(t);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Max_Value_0"))->text(), Format(ref[0], QStringLiteral("0.00")));
    EXPECT_GE(ref[0], ref[1]);
    EXPECT_GE(ref[0], ref[2]);

    choose("mnuShowSystem");
    EXPECT_EQ(&app->plantWindows().plantStatus(), &w);
    // The view writes nothing back.
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
    w.close();
}

TEST_F(PlantWiring, TheHeatProductionResultsShowTheLastCalculationsUnits)
{
    choose("MNUFile_new1");
    app->resultViewWindows().openHeatProduction();
    ResultCoEnergy& w = app->resultViewWindows().heatProduction();
    ASSERT_TRUE(w.isVisible());
    const Primärenergi& heat = *app->heatModel().get();
    ASSERT_GE(heat.UnitNr, 1);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("DescriptLab1_0"))->text(), heat.Unit(1)->Name);
    w.close();
}

}  // namespace
}  // namespace kr7
