// The installed electric heating power of a booked heat model: only the units that heat with
// electricity count, each with its largest bought power, and the model's W per m² of floor become kW
// of the building.
#include "rules/bbr/run_check.h"

#include "engine/driver/calc_rig_test.h"
#include "engine/driver/run_tables.h"
#include "model/heatproduction/heat_model_fixture.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/results/resultat.h"
#include "project/services/project_sections.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// A unit of the given fuel whose largest bought power in the run was wPerM2 (W per m² of floor).
std::shared_ptr<PrimärEnergiUnits> booked(std::shared_ptr<PrimärEnergiUnits> u, std::int16_t fuel, float wPerM2)
{
    u->Fuel().nr = fuel;
    u->maxPowerElectric()(0) = wPerM2;
    return u;
}

TEST(ElectricHeatingPower, CountsTheElectricUnitsInKilowattsOfTheBuilding)
{
    constexpr std::int16_t DistrictHeat = 1, Electricity = 3;
    Primärenergi heat;
    heat.CheckAndSetDim_Units(4);
    heat.UnitNr = 4;
    heat.setUnit(1, booked(testing::boiler(), DistrictHeat, 23.3f));   // district heat counts not
    heat.setUnit(2, booked(testing::heatPump(), Electricity, 10.0f));  // a heat pump's compressor and backup
    heat.setUnit(3, booked(testing::boiler(), Electricity, 5.0f));     // an electric boiler
    auto cells = booked(testing::boiler(), Electricity, 2.0f);
    cells->Heater_Nr = 14;  // solar cells produce electricity: no heating power
    heat.setUnit(4, cells);
    struct Case {
        float area, kW;
    };
    for (const Case& c : {Case{600, 9.0f}, Case{1000, 15.0f}, Case{2400, 36.0f}})
        EXPECT_NEAR(ElectricHeatingPower(heat, c.area), c.kW, 1e-4) << c.area;
    // A unit in two places counts once.
    heat.setUnit(4, heat.Unit(3));
    EXPECT_NEAR(ElectricHeatingPower(heat, 1000), 15.0f, 1e-4);
    EXPECT_EQ(ElectricHeatingPower(Primärenergi(), 1000), 0.0f);
}

// The flow at the design winter temperature is the working days' larger day-part flow in the coldest
// class the run calculated; a holiday's flow or a warmer class's counts not.
TEST(DesignWinterAirFlow, IsTheLargerWorkingDayFlowOfTheColdestClass)
{
    RunTables t;
    EXPECT_EQ(DesignWinterAirFlow(t), 0.0f);  // before a run
    t.Kv_MinTempClass(0) = -30;
    t.Kv_MinTempClass(1) = -26;  // the day part alone is warmer
    t.Lv_AirFlowCase(1, 1, -30) = 0.8f;
    t.Lv_AirFlowCase(1, 2, -30) = 1.1f;
    t.Lv_AirFlowCase(2, 1, -30) = 5.0f;
    t.Lv_AirFlowCase(1, 1, -29) = 3.0f;
    t.Lv_AirFlowCase(1, 1, -26) = 4.0f;
    EXPECT_FLOAT_EQ(DesignWinterAirFlow(t), 1.1f);
    t.Lv_AirFlowCase(1, 1, -30) = 1.4f;
    EXPECT_FLOAT_EQ(DesignWinterAirFlow(t), 1.4f);
}

// The check at the end of a run. A building without floor area has no specific energy: the user is told
// why in the check's own words, once, and the run stays unchecked with the records as they were. With a
// floor area the energies of the 2016 form are per m² of floor and the same at 600 and 2400 m².
TEST(RunRegulationCheck, ABuildingWithoutFloorAreaIsToldWhyAndStaysUnchecked)
{
    using Q = ResultatClass::Quantity;
    struct Case {
        float area;
        bool checked;
    };
    for (const Case& c : {Case{0, false}, Case{600, true}, Case{2400, true}}) {
        SCOPED_TRACE(c.area);
        CalcRig<NumberTexts> rig;
        rig.project.building.Kr_Totalyta = c.area;
        rig.project.kr.BBRMinne(1) = 50;  // half the lighting is property electricity
        rig.project.kr.BBRMinne(5) = 6;   // edition 24
        ResultatClass& result = rig.results.CalcResult;
        result.quantity(Q::LightPart)->setEne(1, 6000);  // Wh/m² of floor and year
        result.quantity(Q::LightPart)->setEne(2, 4000);
        Primärenergi heat;
        ProjectSections sections;
        sections.CurrentBBR24.Version = 19;  // the energies of an earlier run
        const Bbr24Figures f = RunRegulationCheck(rig.ctx, heat, sections);
        const QStringList told = rig.prompt.messages();
        if (!c.checked) {
            EXPECT_EQ(f.Version, 0.0f);
            EXPECT_EQ(sections.CurrentBBR24.Version, 19.0f);
            ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();
            EXPECT_EQ(told[0], QStringLiteral("Error in BBRText12:BBR22,BBR24 ErrorMessage:Division by zero"));
            continue;
        }
        EXPECT_FALSE(told.join(u'|').contains(QStringLiteral("Error in BBRText12"))) << told.join(u'|').toStdString();
        EXPECT_EQ(f.Version, 24.0f);
        // 0.5 × (6000 + 4000) Wh/m² / 1000 = 5 kWh/m² of floor and year, at any floor area.
        EXPECT_NEAR(f.SpecifikEnergi, 5.0, 1e-6);
        EXPECT_FLOAT_EQ(sections.CurrentBBR24.ATempArea, c.area);
    }
}

}  // namespace
}  // namespace kr7
