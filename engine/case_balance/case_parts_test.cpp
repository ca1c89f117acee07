#include "engine/case_balance/case_parts.h"

#include "engine/driver/calc_rig_test.h"
#include "model/envelope/um_class.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"

#include <gtest/gtest.h>

#include <memory>

namespace kr7::casebalance {
namespace {

class CaseParts : public ::testing::Test {
protected:
    CalcRig<NumberTexts> rig;
    CalcContext& ctx = rig.ctx;
    ProjectModel& project = rig.project;
    RunTables& tables = rig.tables;

    // The heat-recovery options (0..9) and data (flat 0..19) of day type 1, in the project's variables
    // that the project file keeps.
    void flag(int k, float v) { project.hvac.Kr_VerkningsgradVariUse(1, k + 1) = v; }
    void data(int j, float v) { project.hvac.Kr_VerkningsgradVariabel(1, j % 2, j / 2 + 1) = v; }
};

// ---- Duct-wall transmission ----

TEST_F(CaseParts, DuctRiseIsZeroWithEveryPathOff)
{
    data(9, 1);
    EXPECT_EQ(SupplyDuctRise(ctx, 0, -10, 20), 0.0f);
    EXPECT_EQ(ExhaustDuctRise(ctx, 0, -10, 20), 0.0f);
    EXPECT_EQ(SupplyDuctRise(ctx, 2, -10, 20), 0.0f);
}

TEST_F(CaseParts, DuctRiseWithoutFlowDividesByTheSmallestHeatFlow)
{
    flag(4, 1);
    data(8, 10);  // supply duct to the outdoor air, 10 W/K
    flag(7, 1);
    data(14, 10); // exhaust duct to the outdoor air
    data(9, 1);
    EXPECT_FLOAT_EQ(SupplyDuctRise(ctx, 0, 0, 20), 200.0f / 0.001f);
    EXPECT_FLOAT_EQ(ExhaustDuctRise(ctx, 0, 0, 20), 200.0f / 0.01f);
}

TEST_F(CaseParts, ExhaustDuctCountsOnlyWithTheDuctSwitch)
{
    flag(7, 1);
    data(14, 10);
    EXPECT_EQ(ExhaustDuctRise(ctx, 1, 0, 20), 0.0f);
    data(9, 0.5f);
    EXPECT_EQ(ExhaustDuctRise(ctx, 1, 0, 20), 0.0f);
    data(9, 1);
    EXPECT_GT(ExhaustDuctRise(ctx, 1, 0, 20), 0.0f);
}

TEST_F(CaseParts, DuctRiseIsZeroWhenTheAirHasTheTemperatureOfEverySurrounding)
{
    for (int k = 4; k <= 9; ++k)
        flag(k, 1);
    data(9, 1);
    for (int j : {8, 10, 12, 14, 16, 18})
        data(j, 30);
    data(13, 20);
    data(19, 20);
    project.building.Kr_Base(3) = 20;
    EXPECT_EQ(SupplyDuctRise(ctx, 1, 20, 20), 0.0f);
    EXPECT_EQ(ExhaustDuctRise(ctx, 1, 20, 20), 0.0f);
}

TEST_F(CaseParts, DuctPathIsOnOnlyAtExactlyOne)
{
    data(10, 100);
    project.building.Kr_Base(3) = 5;
    for (float v : {-1.0f, 0.999f, 2.0f}) {
        flag(5, v);
        EXPECT_EQ(SupplyDuctRise(ctx, 1, 0, 17), 0.0f) << v;
    }
}

TEST_F(CaseParts, SupplyDuctRiseAddsTheGroundAndTheFixedTemperaturePaths)
{
    project.building.Kr_Totalyta = 1000;
    project.building.Kr_Base(3) = 5;
    flag(5, 1);
    data(10, 100);  // to the ground: (17 - 5) x 100 = 1200 W
    flag(6, 1);
    data(12, 50);
    data(13, 25);   // to 25 °C: (17 - 25) x 50 = -400 W
    const double C = 1000 * 1.0 * 1215.6 / 1000 + 0.001;
    EXPECT_NEAR(SupplyDuctRise(ctx, 1, -30, 17), 800 / C, 1e-5);
}

TEST_F(CaseParts, DuctRiseSpreadsTheDuctLossOverTheAirOfTheWholeBuilding)
{
    // 100 W/K from the supply duct to the outdoor air, 20 K colder, at 1 l/s per m² of floor.
    flag(4, 1);
    data(8, 100);
    for (const float area : {600.0f, 2400.0f}) {
        project.building.Kr_Totalyta = area;
        const double hand = 2000 / (area * 1215.6 / 1000 + 0.001);
        EXPECT_NEAR(SupplyDuctRise(ctx, 1, 0, 20) / hand, 1.0, 1e-6) << area;
    }
}

// ---- Reheat temperature ----

class ReheatTemp : public CaseParts {
protected:
    static constexpr std::int16_t c = 40;  // 20 °C outdoors
    float Tout = 99;

    void SetUp() override
    {
        tables.Lv_SupplyAirTemp(1, 1, c) = 18;
        tables.Lv_InDoorTempCase(1, 1, c) = 20;
        tables.Lv_InDoorTempCase(1, 2, c) = 20;
        tables.Lv_InDoorTemp_Min(1, c, 1) = 21;
        tables.Lv_InDoorTemp_Min(1, c, 2) = 21;
        tables.Lv_PartUA(6) = 100;
    }
    // The room balance asks for the extract-air temperature plus offset: 20 + offset °C.
    float reheatWith(float offset, float flow = 1)
    {
        tables.Lv_BalansTemp(1, 0, c) = offset;
        CalcReheatTemp(ctx, Tout, c, 1, flow, 20);
        return tables.caseBalance.Lv_ReheatTemp(1, 1, c);
    }
};

TEST_F(ReheatTemp, ZeroFlowNeverReheatsAndLeavesTout)
{
    EXPECT_EQ(reheatWith(5, 0), 18.0f);
    EXPECT_EQ(Tout, 99.0f);
}

TEST_F(ReheatTemp, RequiredTemperatureDecidesAndIsCappedAtTheSetLevel)
{
    const struct {
        float offset;
        float expected;
    } cases[] = {
        {-1.95f, 18.0f},   // 0.05 K above the supply air: no reheat
        {-1.85f, 18.15f},  // 0.15 K above: reheated to the required temperature
        {5.0f, 21.0f},     // above the room's set level: capped there
    };
    for (const auto& k : cases) {
        EXPECT_NEAR(reheatWith(k.offset), k.expected, 1e-4) << k.offset;
        EXPECT_EQ(Tout, 20.0f);
    }
}

TEST_F(ReheatTemp, RequiredTemperatureSpreadsTheLossesOverTheAirOfTheWholeBuilding)
{
    // At 10 °C outdoors 100 W/K lose 1000 W from the room at 20 °C; 1 l/s per m² of floor has to bring it.
    const std::int16_t cold = 20;
    tables.Lv_SupplyAirTemp(1, 1, cold) = 18;
    tables.Lv_InDoorTempCase(1, 1, cold) = 20;
    tables.Lv_InDoorTempCase(1, 2, cold) = 20;
    tables.Lv_InDoorTemp_Min(1, cold, 1) = 21;
    tables.Lv_InDoorTemp_Min(1, cold, 2) = 21;
    tables.Lv_BalansTemp(1, 0, cold) = -1;
    for (const float area : {600.0f, 2400.0f}) {
        project.building.Kr_Totalyta = area;
        CalcReheatTemp(ctx, Tout, cold, 1, 1, 20);
        const double hand = 20 - 1 + 1000 / (1 * 1215.6 / 1000 * area);
        EXPECT_NEAR(tables.caseBalance.Lv_ReheatTemp(1, 1, cold) / hand, 1.0, 1e-6) << area;
    }
}

TEST_F(ReheatTemp, WarmRoomGetsNoReheat)
{
    // The day part is the warmer one and already above its set level.
    tables.Lv_InDoorTempCase(1, 1, c) = 22;
    EXPECT_EQ(reheatWith(5), 18.0f);
    // Night part warmer: the day part looks at its second extract-air cell.
    tables.Lv_InDoorTempCase(1, 1, c) = 20;
    tables.Lv_InDoorTempCase(1, 2, c) = 22;
    tables.Lv_InDoorTempCase(1, -1, c) = 21.5f;
    EXPECT_EQ(reheatWith(5), 18.0f);
    tables.Lv_InDoorTempCase(1, -1, c) = 20.5f;
    EXPECT_EQ(reheatWith(5), 21.0f);
}

TEST_F(ReheatTemp, RoomThatStaysWarmByItselfGetsNoReheat)
{
    // An internal load of 1 W/m² keeps the room 6 K above the extract air without any supply air.
    tables.Lv_PowerSet(1, 0, 1, c) = 1;
    EXPECT_EQ(reheatWith(5), 18.0f);
}

// ---- Envelope transmission ----

class Envelope : public CaseParts {
protected:
    static constexpr std::int16_t c = 10;
    CaseTransmission t;
    const envelope::UmClass& Um = tables.envelopeLoss.Um;

    void SetUp() override
    {
        auto& b = project.building;
        b.Kr_Totalyta = 100;
        b.Kr_Roof(0) = 100;
        b.Kr_Roof(2) = 0.2f;
        b.Kr_Roof(3) = 5;
        b.Kr_Roof(6) = 2;
        for (int i = 0; i <= 3; ++i) {
            b.Kr_Wall(i, 0) = 100;
            b.Kr_Wall(i, 2) = 0.3f;
            b.Kr_Window(i, 0) = 10.0f + i;
            b.Kr_Window(i, 2) = 1.0f + i;
        }
        b.Kr_Base(0) = 100;
        b.Kr_Base(2) = 0.25f;
        tables.envelopeLoss.Um.IntegratedCalc(0, envelope::UmSources{b, tables.envelopeLoss.noEdit, rig.prompt});
        tables.Lv_InDoorTempCase(1, 1, c) = 20;
        tables.Lv_GroundSideTemp(0, 1, c) = 8;
        t.TransTable.fill(99);
        t.LeakTable.fill(99);
    }
    float loss(int part) const { return t.TransTable(1, 1, part); }
    float gain(int part) const { return t.TransTable(2, 1, part); }
};

TEST_F(Envelope, NoTemperatureDifferenceInTheDayPartGivesZeroInBothKinds)
{
    EnvelopeTransmission(ctx, t, 1, c, 0, 5, 50);
    for (int part : {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 23}) {
        EXPECT_EQ(loss(part), 0.0f) << part;
        EXPECT_EQ(gain(part), 0.0f) << part;
    }
    EXPECT_EQ(t.LeakTable(1, 1), 0.0f);
    EXPECT_EQ(t.LeakTable(2, 1), 0.0f);
}

TEST_F(Envelope, WindowsDoorsAndLeakageFollowTheDayPartsTemperature)
{
    for (float dTday : {10.0f, -10.0f}) {
        EnvelopeTransmission(ctx, t, 1, c, dTday, 5, 50);
        const bool losing = dTday > 0;
        auto expectSide = [&](int part, float value) {
            EXPECT_NEAR(losing ? loss(part) : gain(part), value, 1e-5) << part << " " << dTday;
            EXPECT_EQ(losing ? gain(part) : loss(part), 0.0f) << part << " " << dTday;
        };
        // The west windows (facade 2): their own area 12 m² and their own U-value 3.
        expectSide(9, 3.0f * 12.0f * 10.0f / 100.0f);
        expectSide(11, (1 * 10 + 2 * 11 + 3 * 12 + 4 * 13) * 10.0f / 100.0f);
        expectSide(23, 2.0f * 5.0f * 10.0f / 100.0f);
        // No doors anywhere.
        for (int part = 12; part <= 16; ++part) {
            EXPECT_EQ(loss(part), 0.0f) << part;
            EXPECT_EQ(gain(part), 0.0f) << part;
        }
        EXPECT_NEAR(losing ? t.LeakTable(1, 1) : t.LeakTable(2, 1), 5.0f, 1e-5);
        EXPECT_EQ(losing ? t.LeakTable(2, 1) : t.LeakTable(1, 1), 0.0f);
    }
}

TEST_F(Envelope, WallsFollowTheClassTemperatureAndTheSumsAddUp)
{
    ASSERT_GT(Um.Net_Direction_UA(0), 0.0f);
    ASSERT_GT(Um.Net_Direction_UA(1), 0.0f);
    EnvelopeTransmission(ctx, t, 1, c, 10, -4, 50);
    const int parts[] = {22, 2, 3, 4, 5};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(loss(parts[k]), 0.0f) << parts[k];
        EXPECT_NEAR(gain(parts[k]), Um.Net_Direction_UA(k) * 4.0f / 100.0f, 1e-5) << parts[k];
    }
    // Ground: 12 K towards the adjacent space.
    EXPECT_NEAR(loss(1), 12.0f * Um.Net_Direction_UA(5) / 100.0f, 1e-5);
    EXPECT_EQ(gain(1), 0.0f);
    for (int kind = 1; kind <= 2; ++kind) {
        auto T = [&](int part) { return t.TransTable(kind, 1, part); };
        EXPECT_FLOAT_EQ(T(19), T(4) + T(9) + T(14));
        EXPECT_FLOAT_EQ(T(6), T(2) + T(3) + T(4) + T(5));
        EXPECT_FLOAT_EQ(T(21), T(17) + T(18) + T(19) + T(20));
        EXPECT_FLOAT_EQ(T(24), T(22) + T(23));
        EXPECT_FLOAT_EQ(T(0), T(21) + T(24) + T(1));
    }
    // The night column is not touched.
    EXPECT_EQ(t.TransTable(1, 2, 0), 99.0f);

    EnvelopeTransmission(ctx, t, 1, c, 10, 0, 50);
    for (int part : parts) {
        EXPECT_EQ(loss(part), 0.0f) << part;
        EXPECT_EQ(gain(part), 0.0f) << part;
    }
}

TEST_F(Envelope, PowersPerSquareMetreFollowTheFloorArea)
{
    // The west windows (12 m² at 3 W/(m²·K)), the leakage (50 W/K) and the ground, 10 K and 12 K.
    for (const float area : {600.0f, 2400.0f}) {
        project.building.Kr_Totalyta = area;
        EnvelopeTransmission(ctx, t, 1, c, 10, 5, 50);
        EXPECT_NEAR(loss(9) / (3.0 * 12 * 10 / area), 1.0, 1e-6) << area;
        EXPECT_NEAR(t.LeakTable(1, 1) / (50.0 * 10 / area), 1.0, 1e-6) << area;
        EXPECT_NEAR(loss(1) / (12.0 * Um.Net_Direction_UA(5) / area), 1.0, 1e-6) << area;
    }
}

TEST_F(Envelope, EveryBuildingPartMatchesItsHandFigureAndItsYearlyEnergy)
{
    // By hand from the construction input: the facades 100 m² at 0.3 W/(m²·K) less their windows
    // (10, 11, 12, 13 m²), the roof 100 m² at 0.2 less its 5 m² of roof windows, the slab 100 m² at
    // 0.25. Walls and roof at 5 K (class), windows, roof windows and leakage at 10 K (day part), the slab
    // at 12 K. The export's figure is that power over the class's 10 hours of the day part.
    struct Part {
        int part;
        double UA;  // W/K
        double dT;  // K
    };
    const Part parts[] = {
        {2, 90 * 0.3, 5},  {3, 89 * 0.3, 5},  {4, 88 * 0.3, 5},  {5, 87 * 0.3, 5},  {22, 95 * 0.2, 5},
        {7, 10 * 1.0, 10}, {8, 11 * 2.0, 10}, {9, 12 * 3.0, 10}, {10, 13 * 4.0, 10}, {23, 5 * 2.0, 10},
        {1, 100 * 0.25, 12},
    };
    double totalUAdT = 0;
    for (const Part& p : parts)
        totalUAdT += p.UA * p.dT;
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(Um.Net_Direction_UA(k == 0 ? 0 : k), k == 0 ? 19.0 : (91 - k) * 0.3, 1e-4) << k;
    EXPECT_NEAR(Um.Net_Direction_UA(5), 25.0, 1e-4);

    rig.keep.Kv_ExportCases = 1;
    tables.Kv_UseHours(1, c) = 10;
    for (const float area : {600.0f, 2400.0f}) {
        project.building.Kr_Totalyta = area;
        EnvelopeTransmission(ctx, t, 1, c, 10, 5, 50);
        for (const Part& p : parts)
            EXPECT_NEAR(loss(p.part) / (p.UA * p.dT / area), 1.0, 1e-5) << p.part << " at " << area;
        // W/m² of floor for the whole envelope: the building's W over its floor area.
        EXPECT_NEAR(loss(0) / (totalUAdT / area), 1.0, 1e-5) << area;
        WriteDistributionRow(ctx, c, t);
        const DistributionRow& row = tables.caseBalance.distribution.rows(c);
        // Transmission total, Wh/m² of floor over the class's day hours; kWh/m² a thousandth of it.
        const double handWh = totalUAdT / area * 10;
        EXPECT_NEAR(row.Cells(40) / handWh, 1.0, 1e-5) << area;
        EXPECT_NEAR(row.Cells(40) / 1000 / (totalUAdT * 10 / 1000 / area), 1.0, 1e-5) << area;
        EXPECT_NEAR(row.Cells(42) / (50.0 * 10 / area * 10), 1.0, 1e-5) << area;
    }
}

// ---- Solar-cell electricity ----

class SolarCells : public CaseParts {
protected:
    static constexpr std::int16_t c = 10;
    Primärenergi model;
    SolarCellClass in;

    SolarCells()
    {
        in.cls = c;
        in.W1 = 1;
        in.W2 = 0;
    }
    std::shared_ptr<PrimärEnergiUnits> addUnit(std::int16_t heaterNr)
    {
        auto u = std::make_shared<PrimärEnergiUnits>();
        u->Heater_Nr = heaterNr;
        model.UnitNr = static_cast<std::int16_t>(model.UnitNr + 1);
        model.setUnit(model.UnitNr, u);
        return u;
    }
    float usable(float production, std::int16_t unit, std::int16_t dayPart, bool limited)
    {
        return UsableSolarCellEnergy(rig.results.CalcResult, model, in, production, unit, dayPart, limited);
    }
};

TEST_F(SolarCells, ClassWithoutSolarWeightGetsNothing)
{
    addUnit(14);
    in.W1 = 0;
    EXPECT_EQ(usable(8, 1, 1, false), 0.0f);
    EXPECT_EQ(usable(8, 1, 2, false), 0.0f);
}

TEST_F(SolarCells, UnlimitedUnitSplitsTheWholeProductionOverTheDayParts)
{
    addUnit(14);
    in.W1 = 1;
    in.W2 = 3;
    EXPECT_FLOAT_EQ(usable(8, 1, 1, false), 2.0f);
    EXPECT_FLOAT_EQ(usable(8, 1, 2, false), 6.0f);
}

// The building's own 3 Wh/m² and the cooling machines drawing 0.375 and 0.125 W/m² over the class's 4
// daytime hours, 2 Wh/m²: the cells may cover 5 Wh/m².
TEST_F(SolarCells, LimitedUnitCoversAtMostTheBuildingsElectricity)
{
    addUnit(14);
    in.userEl1 = 3;
    in.hours1 = 4;
    rig.results.CalcResult.CoolMachEl()->setEnergy(1, c, 0.375f);
    rig.results.CalcResult.CoolMachWaterEl()->setEnergy(1, c, 0.125f);
    EXPECT_FLOAT_EQ(usable(8, 1, 1, true), 5.0f);
    EXPECT_FLOAT_EQ(usable(3, 1, 1, true), 3.0f);
    // Nothing used in the building: nothing counts.
    in.userEl1 = -2;
    EXPECT_EQ(usable(3, 1, 1, true), 0.0f);
}

// The fans run on the building's electricity as well: 3 Wh/m² of lighting and machines and 2 Wh/m² of fan
// electricity in the day part let the cells cover 5 Wh/m², in the night part only the night's fans count.
TEST_F(SolarCells, TheFansElectricityIsPartOfTheBuildingsUse)
{
    addUnit(14);
    in.W2 = 1;
    in.userEl1 = 3;
    in.fans[1] = 2;
    in.fans[2] = 1.5f;
    EXPECT_FLOAT_EQ(usable(16, 1, 1, true), 5.0f);
    EXPECT_FLOAT_EQ(usable(16, 1, 2, true), 1.5f);
    EXPECT_FLOAT_EQ(usable(4, 1, 1, true), 2.0f);
}

TEST_F(SolarCells, LaterUnitCoversOnlyWhatTheEarlierLeft)
{
    auto first = addUnit(14);
    addUnit(14);
    in.userEl1 = 5;
    first->SolCellEnergy(1, c) = 5;
    EXPECT_EQ(usable(8, 2, 1, true), 0.0f);
    first->SolCellEnergy(1, c) = 2;
    EXPECT_FLOAT_EQ(usable(8, 2, 1, true), 3.0f);
}

// A heat pump drawing 2 W/m² over the class's 4 daytime hours uses 8 Wh/m²: with the building's own
// 1 Wh/m² the cells may cover 9 Wh/m² of the class's daytime.
TEST_F(SolarCells, ElectricallyDrivenHeatProducersAddTheirElectricityWhereverTheyStand)
{
    in.hours1 = 4;
    for (std::int16_t heaterNr : {1, 2, 3, 5, 6, 10, 12, 13}) {
        model.UnitNr = 0;
        addUnit(14);
        addUnit(heaterNr)->DayPower(3, 1, 0, c) = 2;
        in.userEl1 = 1;
        const bool draws = heaterNr == 1 || heaterNr == 2 || heaterNr == 6 || heaterNr == 12 || heaterNr == 13;
        EXPECT_FLOAT_EQ(usable(20, 1, 1, true), draws ? 9.0f : 1.0f) << heaterNr;
    }
}

// ---- Energy-distribution row ----

class DistributionRows : public CaseParts {
protected:
    static constexpr std::int16_t c = -20;
    CaseTransmission t;

    void SetUp() override
    {
        tables.Kv_MinTempClass(0) = -20;
        tables.Kv_UseHours(1, c) = 10;
        tables.Kv_UseHours(2, c) = 0;
        t.TransTable(1, 1, 9) = 2;
        t.TransTable(1, 2, 9) = 5;
        t.TransTable(1, 1, 0) = 7;
        t.LeakTable(1, 1) = 0.5f;
        t.VentLoss(1, 1) = 3;
        tables.hotWaterPower.Lv_HotWaterPower(0, 0, c) = 0.25f;
    }
    const DistributionRow& row() const { return tables.caseBalance.distribution.rows(c); }
};

TEST_F(DistributionRows, NothingIsWrittenWithoutTheExportSwitch)
{
    WriteDistributionRow(ctx, c, t);
    EXPECT_FALSE(row().written);
}

TEST_F(DistributionRows, LowestClassGoesUnderTheHeaderAndNightColumnsFollowTheNightHours)
{
    rig.keep.Kv_ExportCases = 1;
    WriteDistributionRow(ctx, c, t);
    ASSERT_TRUE(row().written);
    EXPECT_EQ(row().Row, 4);
    const auto& cell = row().Cells;
    EXPECT_EQ(cell(1), -10.0f);
    EXPECT_EQ(cell(16), 20.0f);  // west windows, day
    EXPECT_EQ(cell(17), 0.0f);   // west windows, night: no night hours
    EXPECT_EQ(cell(40), 70.0f);  // total
    EXPECT_EQ(cell(42), 5.0f);   // leakage
    EXPECT_EQ(cell(44), 30.0f);  // ventilation
    EXPECT_EQ(cell(46), 2.5f);   // waste water
    EXPECT_EQ(cell(48), 10.0f);  // hours
    EXPECT_EQ(cell(49), 0.0f);
    for (int col = 3; col <= 49; col += 2)
        EXPECT_EQ(cell(col), 0.0f) << col;
}

// ---- Monthly means ----

TEST_F(CaseParts, MonthMeansDivideByTheWeightsAndWeighTheDayParts)
{
    auto& M = tables.caseBalance.Lv_MonthMeans;
    // February: day hours only.
    M(1, 0, 2) = 10;
    M(1, 1, 2) = 200;
    M(1, 2, 2) = 50;
    M(1, 3, 2) = 30;
    // March: both day parts.
    M(1, 0, 3) = 10;
    M(1, 1, 3) = 200;
    M(2, 0, 3) = 14;
    M(2, 1, 3) = 14 * 18;
    MonthMeanTemps(ctx);
    for (int r = 1; r <= 3; ++r)
        for (int col = 0; col <= 2; ++col)
            EXPECT_EQ(M(col, r, 1), 0.0f) << r << " " << col;
    EXPECT_FLOAT_EQ(M(1, 1, 2), 20.0f);
    EXPECT_FLOAT_EQ(M(1, 2, 2), 5.0f);
    EXPECT_FLOAT_EQ(M(1, 3, 2), 3.0f);
    EXPECT_EQ(M(2, 1, 2), 0.0f);
    EXPECT_FLOAT_EQ(M(0, 1, 2), 20.0f * 10 / 24);
    EXPECT_FLOAT_EQ(M(0, 1, 3), (18.0f * 14 + 20.0f * 10) / 24);
    EXPECT_EQ(M(0, 0, 3), 0.0f);
}

// ---- Gain parts ----

TEST_F(CaseParts, FreeHeatLimitIsComparedWithTheTemperatureOfTheHighestClass)
{
    const struct {
        float limit;
        std::int16_t highestClass;
        bool bites;
    } cases[] = {
        {99, 100, false}, {20, 30, false}, {15, 20, false}, {15, 30, false}, {14.5f, 30, true}, {10, 40, true},
    };
    for (const auto& k : cases) {
        tables.Kv_MaxTempClass(0) = k.highestClass;
        EXPECT_EQ(FreeHeatLimitBites(ctx, k.limit), k.bites) << k.limit << " " << k.highestClass;
    }
}

TEST_F(CaseParts, GainPartsCarryTheDayPeakEverywhere)
{
    ResultatClass& result = rig.results.CalcResult;
    result.PersonPart()->setEne(1, 7);
    GainItems items;
    items.personDay = 1;
    items.personNight = 2;
    items.personPeak = 3;
    items.solarDay = 4;
    items.solarNight = 5;
    items.solarPeak = 6;

    SetGainParts(result, items, false);
    EXPECT_EQ(result.PersonPart()->Ene(1), 7.0f);
    const FysikalClass& solar = *result.SolarPart();
    EXPECT_EQ(solar.Ene(0), 9.0f);
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(solar.Eff(i), 6.0f) << i;
        EXPECT_EQ(solar.Maxeff(i), 6.0f) << i;
    }

    SetGainParts(result, items, true);
    const FysikalClass& person = *result.PersonPart();
    EXPECT_EQ(person.Ene(1), 1.0f);
    EXPECT_EQ(person.Ene(0), 3.0f);
    EXPECT_EQ(person.Eff(2), 3.0f);
    EXPECT_EQ(person.Maxeff(2), 3.0f);
}

}  // namespace
}  // namespace kr7::casebalance
