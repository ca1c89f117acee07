// The school heated with electricity instead of district heat, on Stockholm's (zone III) and Malmö's
// (zone IV) climate at 600 and 2400 m² of floor: the check's limit on the installed electric heating
// power holds the allowance for a large floor and the allowance for a high outdoor-air flow at the
// design winter outdoor temperature, which the run's own flows give.
#include "tools/tool_run.h"

#include "engine/driver/run_tables.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "project/services/project_scale.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>

namespace kr7 {
namespace {

using tools::ToolRun;

struct Place {
    const char* name;
    std::int32_t climate;
    int zone;
};

TEST(Kr7calcRegulationPower, AnElectricallyHeatedSchoolsPowerLimitHoldsItsFlowAllowance)
{
    const QString bin = QCoreApplication::applicationDirPath();
    for (const Place& place : {Place{"Stockholm", 57407, 3}, Place{"Malmö", 57401, 4}})
        for (const double scale : {1.0, 4.0}) {
            ToolRun r(bin);
            ASSERT_TRUE(r.open(tools::ShippedTypeBuilding(bin, 3)));
            if (scale != 1.0)
                ScaleProject(r.project, scale);
            for (int i = 1; i <= r.project.heatProduction.UnitNr; ++i)
                if (auto unit = r.project.heatProduction.Unit(i))
                    unit->Fuel().nr = 3;  // electricity
            ASSERT_TRUE(r.useClimate(place.climate));
            ASSERT_TRUE(r.run().complete);
            const double area = r.project.building.Kr_Totalyta;
            ASSERT_NEAR(area, 600.0 * scale, 1e-3);
            const BBR_Class& c = r.sections.CheckedBBR;
            const std::string at = std::string(place.name) + " " + std::to_string(int(area)) + " m²";
            ASSERT_EQ(c.ElUppvärmt, 1) << at;
            EXPECT_EQ(c.ZON, place.zone) << at;
            // The school's air-handling unit runs its design flow of 2.5 l/s per m² by day and the hygiene
            // flow of 0.5 by night in every class: 2.5 at the design winter temperature.
            ASSERT_FLOAT_EQ(r.project.hvac.Kr_SupplyAirFlow_Dim(1), 2.5f);
            ASSERT_FLOAT_EQ(r.project.hvac.Kr_HygienFlow(1, 2), 0.5f);
            EXPECT_FLOAT_EQ(c.Luftflöde_DVUT_ÄrVärde, 2.5f) << at;
            // Premises heated with electricity in zones III and IV: 4.5 kW, 0.025 kW per m² above 130 m²,
            // 0.022 kW per m² and l/s·m² of flow above 0.35, counted up to 1.0 l/s·m² (0.65).
            const double hand = 4.5 + 0.025 * (area - 130.0) + 0.022 * 0.65 * area;
            EXPECT_NEAR(c.Effekt_MaxInstallerad / hand, 1.0, 1e-5) << at << ": " << c.Effekt_MaxInstallerad;
            // The school draws about 33 W per m² of floor at its coldest class: within the limit.
            EXPECT_GT(c.Effekt_ÄrVärde, 0.02 * area) << at;
            EXPECT_NE(c.Effekt_MaxInstallerad_Godkänd, 0.0f) << at << ": " << c.Effekt_ÄrVärde;
        }
}

}  // namespace
}  // namespace kr7
