// The cooling machines' electricity by outdoor-temperature class and day part, as the solar-cell limit
// reads it: no class holds a negative power, and over the class hours the grid gives the machines' year
// electricity (Wh/m² of floor), which is the cooling they deliver over their cooling factor; solar cells
// far larger than the building needs, held to its own use, cover that electricity. The type office in
// Stockholm, its own water-borne cooling and air cooling with and without night cooling, at 600 and at
// 2400 m².
#include "tools/tool_run.h"

#include "model/heatproduction/production_unit.h"
#include "model/results/calc_results.h"
#include "model/results/resultat.h"
#include "project/services/project_scale.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace kr7 {
namespace {

using tools::ToolRun;

enum class Cooling { Water, Air, AirNight };

struct ChillerFigures {
    double gridMin = 0;        // W/m² of floor, lowest class value of either grid, both day parts
    int negative = 0;          // class values below zero
    double gridYear = 0;       // Wh/m² of floor: the grids over their class hours
    double machines = 0;       // Wh/m² of floor: CoolMachEl + CoolMachWaterEl of the year
    double cells = 0;          // Wh/m² of floor: the solar cells' electricity used by the building
    double hand = 0;           // Wh/m² of floor: the cooling the machines deliver over their cooling factor
};

ChillerFigures RunOffice(const QString& bin, Cooling kind, bool cooled, double scale)
{
    ChillerFigures f;
    ToolRun r(bin);
    EXPECT_TRUE(r.open(tools::ShippedTypeBuilding(bin, 1)));
    ProjectModel& p = r.project;
    if (scale != 1.0) {
        EXPECT_TRUE(ScaleProject(p, scale));
    }
    PrimärEnergiUnits& u = *p.heatProduction.Unit(p.heatProduction.UnitNr);
    u.TypeNr = 3;
    u.Heater_Nr = 14;
    u.Heater_TypeNr = 3;
    u.SolarArea = 100000;
    u.SolarDirection = 0;
    u.SolarInClin = 45;
    u.SolarEfficiencyDiffuse = 0.15f;
    u.SolarEfficiencyDirect = 0.15f;
    u.OutdoorTempMin = -30;
    u.NoLimitSolarCell = 0;
    for (int day = 1; day <= 2; ++day) {
        if (kind != Cooling::Water) {
            p.hvac.Kr_Systemval(day) = 1;
            p.hvac.Bl_ACnight(day) = std::int16_t(kind == Cooling::AirNight ? -1 : 0);
            p.hvac.Kr_CoolFactor(day) = 3;
            p.hvac.Bl_AC(day) = std::int16_t(cooled ? -1 : 0);
        } else if (!cooled) {
            p.hvac.Bl_AC(day) = 0;
        }
    }
    EXPECT_TRUE(r.useClimate(57407));
    // The cells are to stand ready in every class and day part the machines run in: the climate's sun
    // by class gives them that. The station's hours would leave them the nights without sun, when the
    // water-borne cooling still runs.
    r.climate.tables.Kv_HourSun = {};
    EXPECT_TRUE(r.run().complete);
    if (!r.context())
        return f;
    const ResultatClass& res = r.context()->results.CalcResult;
    const auto& hours = r.context()->tables.climateStep.Kv_FikHours;
    for (int dp = 1; dp <= 2; ++dp)
        for (int c = hours.lbound(2); c <= hours.ubound(2); ++c) {
            for (const float e : {res.CoolMachEl()->Energy(std::int16_t(dp), std::int16_t(c)),
                                  res.CoolMachWaterEl()->Energy(std::int16_t(dp), std::int16_t(c))}) {
                f.gridMin = std::min(f.gridMin, double(e));
                if (e < 0)
                    ++f.negative;
                f.gridYear += double(e) * hours(dp, c);
            }
        }
    f.machines = double(res.CoolMachEl()->Ene(0)) + res.CoolMachWaterEl()->Ene(0);
    f.cells = res.SolCellPart()->Ene(0);
    f.hand = (double(res.CoolMach()->Ene(0)) + res.CoolMachWater()->Ene(0)) / p.hvac.Kr_CoolFactor(1);
    return f;
}

TEST(ChillerGrid, NoClassNegativeAndTheCellsCoverTheMachinesWholeElectricity)
{
    const QString bin = QCoreApplication::applicationDirPath();
    const char* names[] = {"water (own)", "air, no night cooling", "air, night cooling"};
    for (const Cooling kind : {Cooling::Water, Cooling::Air, Cooling::AirNight})
        for (const double scale : {1.0, 4.0}) {
            const ChillerFigures off = RunOffice(bin, kind, false, scale);
            const ChillerFigures on = RunOffice(bin, kind, true, scale);
            const double added = on.cells - off.cells, hand = on.machines - off.machines;
            std::printf("%-22s %4d m2: grid min %.4f W/m2, %d negative; grid over hours %.4f kWh/m2, machines %.4f "
                        "kWh/m2 (%.5f), cooling / factor %.4f kWh/m2 (%.5f); cells cover %.4f more, machines draw "
                        "%.4f more kWh/m2 (%.5f)\n",
                        names[int(kind)], int(600 * scale), on.gridMin, on.negative, on.gridYear / 1000,
                        on.machines / 1000, on.gridYear / on.machines, on.hand / 1000, on.machines / on.hand,
                        added / 1000, hand / 1000, added / hand);
            EXPECT_NEAR(on.gridYear / on.machines, 1.0, 1e-4);
            EXPECT_NEAR(on.machines / on.hand, 1.0, 1e-4);
            EXPECT_EQ(on.negative, 0);
            EXPECT_EQ(off.negative, 0);
            EXPECT_NEAR(added / hand, 1.0, 0.002);
        }
}

}  // namespace
}  // namespace kr7
