#include "rules/bbr/specific_energy.h"

#include "core/base/errors.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/prim_energy_data_fuel.h"
#include "model/heatproduction/production_unit.h"
#include "model/results/resultat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kr7 {
namespace {

using Q = ResultatClass::Quantity;

TEST(SpecificEnergyTables, SetStandardFillsEditions22And24FromTheEditionTables)
{
    SpecificEnergyLimitTables t;
    t.SetStandard(-1);
    t.SetStandard(7);
    t.SetStandard(3);
    EXPECT_EQ(t.EnergyReq(0, 1), 0.0f);
    t.SetStandard(6);
    EXPECT_EQ(t.EnergyReq(1, 2), 9999.0f);
    EXPECT_FLOAT_EQ(t.UmReq(1, 2), 0.33f);
    EXPECT_EQ(t.EnergyReq(0, 4), 80.0f);
    EXPECT_EQ(t.EnergyReqEl(4, 1), 85.0f);
    EXPECT_FLOAT_EQ(t.PowerFlowAdd(4, 1), 0.03f);
    EXPECT_EQ(t.FlowEnergyAddEl(4, 1), 65.0f);
    EXPECT_EQ(t.FlowEnergyAdd(2, 1), 0.0f);
    // A later fill of an older edition keeps every cell.
    t.SetStandard(3);
    EXPECT_EQ(t.EnergyReq(0, 4), 80.0f);
}

TEST(SpecificEnergyTables, TheSmallVariantsKeepTheWindowsOwnLimits)
{
    SpecificEnergyLimitTables t;
    t.SetStandard(EditionBBR22);
    // Category, then its cells in zones 1..4 of each table.
    struct Row {
        int category;
        std::array<float, 4> energy, energyEl;
        float um;
        std::array<float, 4> power, areaAdd, flowPower, flowEnergy, flowEnergyEl;
    };
    const std::array<float, 4> none{9999, 9999, 9999, 9999}, zero{0, 0, 0, 0};
    const std::array<float, 4> power{5.5f, 5, 4.5f, 4.5f}, area{0.035f, 0.03f, 0.025f, 0.025f};
    const std::array<float, 4> flowPower{0.03f, 0.026f, 0.022f, 0.022f};
    const Row rows[] = {
        {0, {130, 110, 90, 80}, {95, 75, 55, 50}, 0.4f, power, area, zero, zero, zero},
        {1, none, none, 0.33f, none, area, zero, zero, zero},
        {2, {115, 100, 80, 75}, {85, 65, 50, 45}, 0.4f, power, area, zero, zero, zero},
        {3, {125, 110, 90, 80}, {90, 70, 55, 50}, 0.4f, power, area, zero, zero, zero},
        {4, {105, 90, 70, 65}, {85, 65, 50, 45}, 0.6f, power, area, flowPower, {110, 90, 70, 70}, {65, 55, 45, 45}},
        {5, none, {95, 75, 55, 55}, 0.33f, none, area, flowPower, {110, 90, 70, 70}, {65, 55, 45, 45}},
    };
    for (const Row& r : rows)
        for (int z = 1; z <= 4; ++z) {
            const std::size_t k = std::size_t(z - 1);
            SCOPED_TRACE(::testing::Message() << "category " << r.category << " zone " << z);
            EXPECT_FLOAT_EQ(t.EnergyReq(r.category, z), r.energy[k]);
            EXPECT_FLOAT_EQ(t.EnergyReqEl(r.category, z), r.energyEl[k]);
            EXPECT_FLOAT_EQ(t.UmReq(r.category, z), r.um);
            EXPECT_FLOAT_EQ(t.PowerReq(r.category, z), r.power[k]);
            EXPECT_FLOAT_EQ(t.PowerAreaAdd(r.category, z), r.areaAdd[k]);
            EXPECT_FLOAT_EQ(t.PowerFlowAdd(r.category, z), r.flowPower[k]);
            EXPECT_FLOAT_EQ(t.FlowEnergyAdd(r.category, z), r.flowEnergy[k]);
            EXPECT_FLOAT_EQ(t.FlowEnergyAddEl(r.category, z), r.flowEnergyEl[k]);
        }

    // Premises of at most 50 m² without electric heating: no requirement, as the report states it.
    RequirementInputs in;
    in.edition = EditionBBR24;
    in.category = CategoryPremisesUnder50;
    in.zoneOption = 0;  // zone IV
    in.Kr_Totalyta = in.windowArea = 45;
    EXPECT_TRUE(EvaluateRequirement(in, t).noRequirement());
    in.electric = true;
    EXPECT_EQ(EvaluateRequirement(in, t).EnergyLimitValue, 55);
}

TEST(SpecificEnergyTables, ZoneOptionsAndColours)
{
    EXPECT_EQ(ZI2008(3, 2), 0);
    EXPECT_EQ(ZI2008(1, 0), 2);
    EXPECT_EQ(ZI2008(0, 3), 3);
    EXPECT_EQ(ZI2006(2, 1), 0);
    EXPECT_EQ(ZI2006(3, 1), 1);
    EXPECT_EQ(BBRCOLOR(2), 65u + 256u * 197u + 65536u * 125u);
    EXPECT_EQ(BBRCOLOR(7), 0xFFFFFFu);
    EXPECT_EQ(ZoneNumberOfOption(EditionBBR24, 3), 1);
    EXPECT_EQ(ZoneNumberOfOption(EditionBBR21, 0), 3);
    EXPECT_FALSE(ZoneNumberOfOption(EditionBBR21, 3));
    EXPECT_FALSE(ZoneNumberOfOption(EditionBBR15, 0));
}

// Electric premises of edition 24 on 1130 m² at 0.85 l/s,m², zone I.
RequirementInputs ElectricPremises24(int category)
{
    RequirementInputs in;
    in.edition = EditionBBR24;
    in.category = category;
    in.zoneOption = 3;  // zone I
    in.electric = true;
    in.Kr_Totalyta = in.windowArea = 1130;
    in.dvutFlow = 0.85f;
    in.meanFlow = 1.4f;
    return in;
}

TEST(SpecificEnergyRequirement, ElectricPremisesOfEdition24)
{
    SpecificEnergyLimitTables t;
    t.SetStandard(EditionBBR24);
    const RequirementFigures f = EvaluateRequirement(ElectricPremises24(CategoryPremises), t);
    ASSERT_TRUE(f.known);
    EXPECT_EQ(f.ZoneNumber, 1);
    EXPECT_FLOAT_EQ(f.MeanFlow, 1.0f);
    EXPECT_NEAR(f.areaAddition, 35.0f, 1e-3);                // 0.035 × 1000
    EXPECT_NEAR(f.flowAddition, 16.95f, 1e-3);               // 0.03 × 0.5 × 1130
    EXPECT_NEAR(f.PowerLimit, 57.45f, 1e-3);
    EXPECT_NEAR(f.FlowEnergyAddition, 42.25f, 1e-3);         // 65 × 0.65
    EXPECT_EQ(f.EnergyLimitValue, 85);
    EXPECT_NEAR(f.energyRequirement(), 127.25f, 1e-3);
    EXPECT_FLOAT_EQ(f.umMax, 0.6f);
}

// Premises under 50 m² take the area allowance on their power but not the flow allowance: 9999 + 35.00 +
// 0.00 = 10034.00 kW.
TEST(SpecificEnergyRequirement, SmallPremisesHaveNoFlowAllowanceOnTheirPower)
{
    SpecificEnergyLimitTables t;
    t.SetStandard(EditionBBR24);
    const RequirementFigures f = EvaluateRequirement(ElectricPremises24(CategoryPremisesUnder50), t);
    ASSERT_TRUE(f.known);
    EXPECT_FLOAT_EQ(f.powerBase, 9999.0f);
    EXPECT_NEAR(f.areaAddition, 35.0f, 1e-3);
    EXPECT_EQ(f.flowAddition, 0.0f);
    EXPECT_NEAR(f.PowerLimit, 10034.0f, 1e-2);
}

TEST(SpecificEnergyRequirement, CasesByHand)
{
    SpecificEnergyLimitTables t;
    t.SetStandard(EditionBBR22);
    struct Case {
        const char* what;
        int edition;
        bool dwelling;
        int category, zoneOption;
        bool electric;
        float area, dvut, mean;
        int limit;
        float requirement, powerLimit;
    };
    const Case cases[] = {
        // Multi-family house, electric, exactly 130 m²: no area addition.
        {"apartments 130 m2", EditionBBR22, true, CategoryApartments, 3, true, 130, 0.5f, 0.5f, 85, 85, 5.5f},
        {"small house under 50 m2", EditionBBR24, true, CategorySmallHouseUnder50, 0, false, 40, 0, 0, 9999, 9999, 0},
        // Edition 19, zone III premises, other heating, mean flow 1.5 counts as 1: 80 + 0.65 × 70.
        {"premises 19 zone III", EditionBBR19, false, 0, 0, false, 500, 0, 1.5f, 80, 125.5f, 0},
        // Flow of exactly 0.35 gives no allowance.
        {"premises 19 flow 0.35", EditionBBR19, false, 0, 0, false, 500, 0, 0.35f, 80, 80, 0},
        // Edition 16, zone II, electric premises of 1130 m² at DVUT 0.85: 5 + 30 + 0.026 × 0.5 × 1130.
        {"premises 16 electric", EditionBBR16, false, 0, 1, true, 1130, 0.85f, 0.3f, 75, 75, 49.69f},
        // Edition 19, zone I, electric dwelling of 200 m²: 5.5 + 0.035 × 70.
        {"dwelling 19 electric", EditionBBR19, true, 0, 2, true, 200, 0, 0, 95, 95, 7.95f},
        {"dwelling 15 south electric", EditionBBR15, true, 0, 0, true, 200, 0, 0, 75, 75, 0},
        {"dwelling 15 north", EditionBBR15, true, 0, 1, false, 200, 0, 0, 130, 130, 0},
        {"dwelling 16 zone I", EditionBBR16, true, 0, 2, false, 200, 0, 0, 150, 150, 0},
    };
    for (const Case& c : cases) {
        RequirementInputs in;
        in.edition = c.edition;
        in.dwelling = c.dwelling;
        in.category = c.category;
        in.zoneOption = c.zoneOption;
        in.electric = c.electric;
        in.Kr_Totalyta = in.windowArea = c.area;
        in.dvutFlow = c.dvut;
        in.meanFlow = c.mean;
        const RequirementFigures f = EvaluateRequirement(in, t);
        ASSERT_TRUE(f.known) << c.what;
        EXPECT_EQ(f.EnergyLimitValue, c.limit) << c.what;
        EXPECT_NEAR(f.energyRequirement(), c.requirement, 1e-3) << c.what;
        EXPECT_NEAR(f.PowerLimit, c.powerLimit, 1e-3) << c.what;
    }
}

// The views of editions 15 to 21 hold their limits themselves, for every zone option the edition offers:
// energy limit (kWh/m²), flow coefficient (kWh/m² per l/s,m²), the U-value maximum the dwelling line
// states (W/m²K), and with electric heating the power base (kW), the area factor (kW/m² above 130 m²)
// and, for premises, the flow factor (kW per l/s,m² above 0.35, per m²).
TEST(SpecificEnergyRequirement, TheOlderEditionsLimitsOfEveryZoneOption)
{
    SpecificEnergyLimitTables t;
    struct Case {
        int edition;
        bool dwelling, electric;
        int option, limit;
        float coefficient, umMax, base, areaFactor, flowFactor;
    };
    const Case cases[] = {
        {EditionBBR15, true, false, 0, 110, 0, -1, 0, 0, 0},
        {EditionBBR15, true, true, 0, 75, 0, -1, 0, 0, 0},
        {EditionBBR15, true, false, 1, 130, 0, -1, 0, 0, 0},
        {EditionBBR15, true, true, 1, 95, 0, -1, 0, 0, 0},
        {EditionBBR15, false, false, 0, 100, 70, -1, 0, 0, 0},
        {EditionBBR15, false, true, 1, 120, 90, -1, 0, 0, 0},
        {EditionBBR16, true, false, 0, 110, 0, 0.5f, 0, 0, 0},
        {EditionBBR16, true, false, 1, 130, 0, 0.5f, 0, 0, 0},
        {EditionBBR16, true, false, 2, 150, 0, 0.5f, 0, 0, 0},
        {EditionBBR16, true, true, 0, 55, 0, 0.4f, 4.5f, 0.025f, 0},
        {EditionBBR16, true, true, 1, 75, 0, 0.4f, 5.0f, 0.03f, 0},
        {EditionBBR16, true, true, 2, 95, 0, 0.4f, 5.5f, 0.035f, 0},
        {EditionBBR16, false, false, 0, 100, 70, -1, 0, 0, 0},
        {EditionBBR16, false, false, 1, 120, 90, -1, 0, 0, 0},
        {EditionBBR16, false, false, 2, 140, 110, -1, 0, 0, 0},
        {EditionBBR16, false, true, 0, 55, 45, -1, 4.5f, 0.025f, 0.022f},
        {EditionBBR16, false, true, 1, 75, 55, -1, 5.0f, 0.03f, 0.026f},
        {EditionBBR16, false, true, 2, 95, 65, -1, 5.5f, 0.035f, 0.03f},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // Editions 19, 20 and 21 alike.
    for (int e : {EditionBBR19, EditionBBR20, EditionBBR21}) {
        const Case later[] = {
            {e, true, false, 0, 90, 0, 0.4f, 0, 0, 0},
            {e, true, false, 1, 110, 0, 0.4f, 0, 0, 0},
            {e, true, false, 2, 130, 0, 0.4f, 0, 0, 0},
            {e, true, true, 0, 55, 0, 0.4f, 4.5f, 0.025f, 0},
            {e, true, true, 1, 75, 0, 0.4f, 5.0f, 0.03f, 0},
            {e, true, true, 2, 95, 0, 0.4f, 5.5f, 0.035f, 0},
            {e, false, false, 0, 80, 70, -1, 0, 0, 0},
            {e, false, false, 1, 100, 90, -1, 0, 0, 0},
            {e, false, false, 2, 120, 110, -1, 0, 0, 0},
            {e, false, true, 0, 55, 45, -1, 4.5f, 0.025f, 0.022f},
            {e, false, true, 1, 75, 55, -1, 5.0f, 0.03f, 0.026f},
            {e, false, true, 2, 95, 65, -1, 5.5f, 0.035f, 0.03f},
        };
        all.insert(all.end(), std::begin(later), std::end(later));
    }
    for (const Case& c : all) {
        const std::string what = "edition " + std::to_string(c.edition) + (c.dwelling ? " dwelling" : " premises") +
                                 (c.electric ? " electric" : "") + " option " + std::to_string(c.option);
        RequirementInputs in;
        in.edition = c.edition;
        in.dwelling = c.dwelling;
        in.zoneOption = c.option;
        in.electric = c.electric;
        // 100 m² above 130 and 1 l/s,m² above 0.35 show the factors ×100 and ×1000 (the mean flow gives
        // no allowance).
        in.Kr_Totalyta = in.windowArea = 1000;
        in.dvutFlow = 1.35f;
        in.meanFlow = 0.3f;
        const RequirementFigures f = EvaluateRequirement(in, t);
        ASSERT_TRUE(f.known) << what;
        EXPECT_EQ(f.EnergyLimitValue, c.limit) << what;
        if (!c.dwelling) {
            EXPECT_NEAR(f.FlowEnergyCoefficient, c.coefficient, 1e-4) << what;
        }
        EXPECT_NEAR(f.umMax, c.umMax, 1e-4) << what;
        EXPECT_NEAR(f.powerBase, c.base, 1e-4) << what;
        EXPECT_NEAR(f.areaAddition, c.areaFactor * 870, 1e-2) << what;
        EXPECT_NEAR(f.flowAddition, c.flowFactor * 1000, 1e-2) << what;
    }
}

TEST(SpecificEnergyRequirement, AZoneOptionWithoutLimitsIsNotKnown)
{
    SpecificEnergyLimitTables t;
    RequirementInputs in;
    in.edition = EditionBBR21;
    in.zoneOption = 3;
    EXPECT_FALSE(EvaluateRequirement(in, t).known);
    in.edition = EditionEstonia;
    in.zoneOption = 0;
    EXPECT_FALSE(EvaluateRequirement(in, t).known);
    in.edition = EditionBBR15;
    in.zoneOption = 2;
    EXPECT_FALSE(EvaluateRequirement(in, t).known);
}

TEST(SpecificEnergyRequirement, InstalledElectricPowerOfTheElectricUnits)
{
    Primärenergi heat;
    auto unit = [](std::int16_t fuel, std::int16_t heater, std::int16_t type, float power, float data) {
        auto u = std::make_shared<PrimärEnergiUnits>();
        u->Fuel().nr = fuel;
        u->Heater_Nr = heater;
        u->LimitedPowerType = type;
        u->LimitedPower = power;
        u->LimitedPowerTypeData = data;
        return u;
    };
    heat.UnitNr = 5;
    heat.NrOfUnits = 5;
    heat.setUnit(1, unit(3, 6, 1, 12, 3));  // 4
    heat.setUnit(2, unit(3, 6, 0, 12, 3));  // 12
    heat.setUnit(3, unit(2, 6, 0, 50, 0));  // not electric
    heat.setUnit(4, unit(3, 1, 1, 7, 0));   // a type without its value: the limit itself
    // Held to no power (the editor's 1E+20 kW): its bought power counts, none before a calculation,
    // never the mark itself.
    heat.setUnit(5, unit(3, 6, 0, 1e20f, 0));
    EXPECT_FLOAT_EQ(InstalledElecticalPower(heat, 600), 4 + 12 + 7);
}

void setParts(ResultatClass& r, Q q, float day, float night)
{
    r.quantity(q)->setEne(1, day);
    r.quantity(q)->setEne(2, night);
    r.quantity(q)->setEne(0, day + night);
}

TEST(SpecificEnergyBreakdown, SumsByHand)
{
    ResultatClass r;
    setParts(r, Q::CoolMachDi, 8000, 4000);       // district cooling 12
    setParts(r, Q::CoolMachEl, 1000, 1000);       // 2 kWh/m², counted 3 times
    setParts(r, Q::LightPart, 6000, 4000);        // 10
    setParts(r, Q::AuxPart, 12000, 8000);         // 20
    setParts(r, Q::FanPart, 3000, 2000);          // 5
    setParts(r, Q::SolCellPart, 0, 0);
    r.quantity(Q::SolCellPart)->setEne(0, 3000);  // 3, year only
    setParts(r, Q::HeatRad, 30000, 20000);        // 50
    setParts(r, Q::HotWater, 10000, 5000);        // 15
    EnergyBreakdownInputs in;
    in.lightShare = 100;
    in.auxShare = 25;
    in.ownCooling = 5;
    const EnergyBreakdown b = CalcEnergyBreakdown(r, in);
    EXPECT_FLOAT_EQ(b(16, 0), 12);
    EXPECT_FLOAT_EQ(b(20, 0), 5);
    EXPECT_FLOAT_EQ(b(17, 0), 7);
    EXPECT_FLOAT_EQ(b(1, 0), 6);
    EXPECT_FLOAT_EQ(b(8, 0), 0);                  // all lighting is property electricity
    EXPECT_FLOAT_EQ(b(3, 0), 5);
    EXPECT_FLOAT_EQ(b(7, 0), 15);
    // 6 + 10 + 5 + 5 − 3 solar cells
    EXPECT_FLOAT_EQ(b(6, 0), 23);
    EXPECT_FLOAT_EQ(b(6, 1), 3 + 6 + 3 + 3);       // the day sum has no solar cells
    EXPECT_FLOAT_EQ(b(14, 0), 65);
    EXPECT_FLOAT_EQ(b(13, 0), 65 + 23 + 7);        // business electricity never counts
    EXPECT_FLOAT_EQ(b(13, 1), 40 + 15 + 8);
    EXPECT_FLOAT_EQ(b(13, 2), b(14, 2) + b(6, 2) + 4);

    in.electric = true;
    in.ownCooling = 0;
    const EnergyBreakdown el = CalcEnergyBreakdown(r, in);
    EXPECT_FLOAT_EQ(el(1, 0), 2);
    EXPECT_FALSE(el.shown[20][0]);
}

TEST(SpecificEnergyBreakdown, EstonianRules)
{
    ResultatClass r;
    setParts(r, Q::CoolTotal, 5000, 3000);        // 8
    setParts(r, Q::CoolMachDi, 1000, 1000);
    setParts(r, Q::LightPart, 6000, 4000);        // 10
    setParts(r, Q::FanPart, 6000, 4000);          // 10
    setParts(r, Q::HeatRad, 30000, 20000);        // 50
    EnergyBreakdownInputs in;
    in.estonia = true;
    in.lightShare = 60;
    in.ownCooling = 3;
    const EnergyBreakdown none = CalcEnergyBreakdown(r, in);  // a cooling factor other than 1
    EXPECT_FLOAT_EQ(none(17, 0), 0);
    EXPECT_FALSE(none.shown[20][0]);
    EXPECT_FLOAT_EQ(none(2, 0), 10);              // lighting wholly property electricity
    EXPECT_FLOAT_EQ(none(8, 0), 4);               // and still 40 % household electricity
    EXPECT_FLOAT_EQ(none(18, 0), 20);
    EXPECT_FLOAT_EQ(none(6, 0), 30);
    EXPECT_FLOAT_EQ(none(13, 0), 80);
    EXPECT_FLOAT_EQ(none(13, 1), 30 + 12);        // day: unweighted
    in.coolingFactorOne = true;
    const EnergyBreakdown cooled = CalcEnergyBreakdown(r, in);
    EXPECT_FLOAT_EQ(cooled(16, 0), 8);
    EXPECT_FLOAT_EQ(cooled(17, 0), 5);
    EXPECT_FLOAT_EQ(cooled(13, 0), 85);
}

// The breakdown credits the cells step by step against its own property electricity's electricity: the
// cooling machines' once, though it counts them three times (once for a house heated directly by
// electricity and under the Estonian rules),
// lighting and machines by the window's shares, or whole under the Estonian rules. One class, its
// electricity half in June and half in December; the cells 5 kWh/m² in June, none in December.
TEST(SpecificEnergyBreakdown, TheCellsMeetThePropertyElectricityAsTheWindowCountsIt)
{
    ResultatClass r;
    setParts(r, Q::LightPart, 1000, 0);   // 1
    setParts(r, Q::AuxPart, 3000, 0);     // 3
    setParts(r, Q::FanPart, 500, 0);      // 0.5
    setParts(r, Q::CoolMachEl, 1000, 0);  // 1
    setParts(r, Q::SolCellPart, 5000, 0);
    SolarCellStep& s = r.makeSolarCellSteps().at(1, 1, 36);
    s.uses = {1000, 3000, 0, 500, 1000, 0, 0};
    s.building[6] = s.building[12] = 2750;
    s.cells[6] = 5000;
    EnergyBreakdownInputs in;
    in.lightShare = 100;
    in.auxShare = 25;
    struct Case {
        const char* what;
        bool electric, estonia;
        float property;  // as the breakdown counts it
        float credit;    // half the property electricity's own electricity (the cooling machines' once):
                         // all of June's, none of December's
    };
    for (const Case& c : {Case{"cooling three times", false, false, 1 + 0.75f + 0.5f + 3, (1 + 0.75f + 0.5f + 1) / 2},
                          Case{"a house heated by electricity", true, false, 1 + 0.75f + 0.5f + 1, (1 + 0.75f + 0.5f + 1) / 2},
                          Case{"the Estonian rules", false, true, 1 + 3 + 0.5f + 1, (1 + 3 + 0.5f + 1) / 2}}) {
        SCOPED_TRACE(c.what);
        in.electric = c.electric;
        in.estonia = c.estonia;
        in.coolingFactorOne = true;
        const EnergyBreakdown b = CalcEnergyBreakdown(r, in);
        EXPECT_NEAR(b(19, 0), c.credit, 1e-6);
        EXPECT_NEAR(c.estonia ? b(18, 0) : b(6, 0), c.property - c.credit, 1e-5);
    }
}

TEST(SpecificEnergyBreakdown, HeatFromTheUnitsIsTheirBoughtEnergyPerM2)
{
    ResultatClass r;
    Primärenergi heat;
    auto unit = [](int sortNr, const char* sort, float energy) {
        auto u = std::make_shared<PrimärEnergiUnits>();
        u->SortNr = std::int16_t(sortNr);
        u->Sort = QString::fromUtf8(sort);
        u->Energy = energy;
        return u;
    };
    heat.UnitNr = 2;
    heat.NrOfUnits = 2;
    heat.setUnit(1, unit(0, "kWh", 1));
    heat.setUnit(2, unit(2, "m³", 10));
    heat.ClearEnergy();
    heat.setEnergy(0, 1, 3, 1, 30000);  // 30 000 Wh/m² to radiators
    heat.setEnergy(0, 3, 3, 2, 500);    // 0.5 m³ per m² × 10 kWh/m³ to hot water: 5 kWh/m²
    EnergyBreakdownInputs in;
    in.fromHeatUnits = true;
    in.heat = &heat;
    const EnergyBreakdown b = CalcEnergyBreakdown(r, in);
    EXPECT_FLOAT_EQ(b(10, 0), 30);
    EXPECT_FLOAT_EQ(b(12, 0), 5);
    EXPECT_FLOAT_EQ(b(14, 0), 35);
    EXPECT_FLOAT_EQ(b(13, 1), 35.0f * 10 / 24);
    EXPECT_FALSE(b.shown[10][1]);
    // A unit named kWh whose energy content says otherwise is counted by its content, as the
    // calculation bought it.
    heat.Unit(2)->Sort = QStringLiteral("kWh");
    EXPECT_FLOAT_EQ(CalcEnergyBreakdown(r, in)(12, 0), 5);
}

}  // namespace
}  // namespace kr7
