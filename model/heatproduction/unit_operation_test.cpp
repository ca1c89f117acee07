#include "model/heatproduction/heat_model_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kr7 {
namespace {

using testing::caseTable;
using testing::Grid;

struct UnitOperation : ::testing::Test {
    HeatClassTables tables;
    Array<float, 2> prod = caseTable();
    Array<float, 2> cons = caseTable();
    float ack = 0.0f;
    float toMuch = 0.0f;

    void run(PrimärEnergiUnits& unit, Array<float, 2>& need, int t = 0, Primärenergi* model = nullptr)
    {
        unit.CalcForTemp(model, static_cast<std::int16_t>(t), need, prod, cons, ack, toMuch, tables);
    }
};

TEST_F(UnitOperation, AUnitWithoutDemandOfItsOwnLeavesTheOtherUsesTheirDemand)
{
    auto unit = testing::boiler();
    unit->DoRad = 0;
    unit->DoVent = 0;  // hot water only, and there is none
    Array<float, 2> need = caseTable({{{5, 1, 0}, {3, 0, 0}}});
    run(*unit, need);
    for (int p = 1; p <= 2; ++p)
        for (int u = 1; u <= 3; ++u) {
            EXPECT_EQ(prod(p, u), 0.0f);
            EXPECT_EQ(cons(p, u), 0.0f);
        }
    EXPECT_EQ(need(1, 1), 5.0f);
    EXPECT_EQ(need(1, 2), 1.0f);
    EXPECT_EQ(need(2, 1), 3.0f);
    EXPECT_EQ(unit->DayPower(1, 1, 0, 0), 6.0f);  // the demand is recorded all the same
    EXPECT_EQ(unit->DayPower(2, 0, 0, 0), 0.0f);
}

TEST_F(UnitOperation, SourceLimitRunsFromItsValueAtMinus10ToItsValueAtPlus10)
{
    auto unit = testing::heatPump();
    unit->LimetedSourcePower = 1;
    unit->LimetedSourcePowerValue_v = 2;
    unit->LimetedSourcePowerValue_s = 4;
    for (const auto& [t, limit] : {std::pair{-30, 2.0f}, std::pair{-20, 2.0f}, std::pair{0, 3.0f},
                                   std::pair{10, 3.5f}, std::pair{40, 4.0f}}) {
        Array<float, 2> need = caseTable();
        run(*unit, need, t);
        EXPECT_FLOAT_EQ(unit->LimetedSourcePowerValue, limit) << "class " << t;
    }
}

TEST_F(UnitOperation, APlainUnitBuysItsHeatOverEfficiencyTimesContent)
{
    auto unit = testing::boiler();
    Array<float, 2> need = caseTable({{{2, 1, 0.5f}, {4, 0, 1}}});
    prod = caseTable({{{9, 9, 9}, {9, 9, 9}}});
    run(*unit, need);
    EXPECT_FLOAT_EQ(cons(1, 1), 2.0f / 0.9f);
    EXPECT_FLOAT_EQ(unit->DayPower(2, 1, 0, 0), 3.5f);
    EXPECT_FLOAT_EQ(unit->DayPower(2, 0, 0, 0), 5.0f);   // the larger day part
    EXPECT_FLOAT_EQ(unit->DayPower(4, 1, 1, 0), 0.9f);
    EXPECT_FLOAT_EQ(unit->PowerMax(3, 2, 1), 4.0f / 0.9f);
    EXPECT_FLOAT_EQ(unit->MaxPower_Electric(0), 5.0f / 0.9f);
    EXPECT_FLOAT_EQ(unit->MaxPower_Tot(2, 0), 5.0f / 0.9f);

    // Efficiency x content of 0 becomes 1e-7 instead of a division by zero.
    unit->Efficiency = 0.0f;
    need = caseTable({{{1e-6f, 0, 0}, {0, 0, 0}}});
    run(*unit, need);
    EXPECT_FLOAT_EQ(cons(1, 1), 10.0f);
}

TEST_F(UnitOperation, APowerLimitTypedInKWHoldsTheBuildingsKWAtEveryFloorArea)
{
    // A demand of 20 W/m² on radiators by day. A boiler limited to 6 kW, a heat pump with a compressor
    // of 3 kW at a COP of 4 (12 kW of heat) and the same pump with a source of 2 kW (2 / 0.75 kW of
    // heat): each delivers its kW whatever the floor area, the rest is left.
    struct Case {
        const char* name;
        double buildingKW;
    };
    for (const Case& c : {Case{"boiler", 6.0}, Case{"compressor", 12.0}, Case{"source", 2.0 / 0.75}})
        for (float area : {600.0f, 1000.0f, 2400.0f}) {
            tables.FloorArea = area;
            std::shared_ptr<PrimärEnergiUnits> unit;
            if (QLatin1String(c.name) == QLatin1String("boiler")) {
                unit = testing::boiler();
                unit->Limited = 1;
                unit->LimitedPower = 6;
            } else {
                unit = testing::heatPump();
                unit->LimitedPowerTemp = 3;
                if (QLatin1String(c.name) == QLatin1String("source")) {
                    unit->LimitedPowerTemp = 100;
                    unit->LimetedSourcePower = 1;
                    unit->LimetedSourcePowerValue_v = unit->LimetedSourcePowerValue_s = 2;
                }
            }
            Array<float, 2> need = caseTable({{{20, 0, 0}, {0, 0, 0}}});
            run(*unit, need);
            EXPECT_NEAR(double(prod(1, 1)) * area / 1000.0, c.buildingKW, 0.03 * c.buildingKW) << c.name << " " << area;
            EXPECT_NEAR(double(need(1, 1)) + double(prod(1, 1)), 20.0, 0.05) << c.name << " " << area;
        }
}

// A boiler limited to 6 kW with a demand of 5 kW by day (4 on radiators, 1 on hot water) and 6.2 kW by
// night: the limit is a power, so it holds in each day part. The day part is covered in full and the
// night part gets the unit's 6 kW, each use the same share 6 / 6.2; capping the sum of the two instead
// would give 6 x 5 / 11.2 = 2.68 kW by day and 3.32 kW by night.
TEST_F(UnitOperation, APowerLimitHoldsInEachDayPartNotForBothTogether)
{
    for (float area : {600.0f, 2400.0f}) {
        tables.FloorArea = area;
        auto unit = testing::boiler();
        unit->Limited = 1;
        unit->LimitedPower = 6;  // kW of the building
        const auto perM2 = [area](double kW) { return float(kW * 1000.0 / area); };
        const auto kW = [area](float wPerM2) { return double(wPerM2) * area / 1000.0; };
        Array<float, 2> need = caseTable({{{perM2(4), 0, perM2(1)}, {perM2(5.2), 0, perM2(1)}}});
        run(*unit, need);
        EXPECT_NEAR(kW(prod(1, 1)) + kW(prod(1, 3)), 5.0, 1e-4) << area;
        EXPECT_NEAR(kW(need(1, 1)) + kW(need(1, 3)), 0.0, 1e-4) << area;
        EXPECT_NEAR(kW(prod(2, 1)) + kW(prod(2, 3)), 6.0, 1e-4) << area;
        EXPECT_NEAR(kW(prod(2, 3)), 6.0 / 6.2, 1e-4) << area;
        EXPECT_NEAR(kW(need(2, 1)) + kW(need(2, 3)), 0.2, 1e-4) << area;
        // The largest power bought is the night part's 6 kW / 0.9.
        EXPECT_NEAR(kW(unit->MaxPower_Electric(0)), 6.0 / 0.9, 1e-3) << area;

        // Hot water first and radiators second: level by level in each day part, as before.
        unit->Prior(1, 1) = unit->Prior(1, 2) = 0;
        unit->Prior(2, 1) = unit->Prior(2, 2) = 1;
        need = caseTable({{{perM2(4), 0, perM2(1)}, {perM2(5.2), 0, perM2(1)}}});
        run(*unit, need);
        EXPECT_NEAR(kW(prod(1, 1)) + kW(prod(1, 3)), 5.0, 1e-4) << area;
        EXPECT_NEAR(kW(prod(2, 3)), 1.0, 1e-4) << area;
        EXPECT_NEAR(kW(prod(2, 1)), 5.0, 1e-4) << area;
    }
}

TEST_F(UnitOperation, AnUnknownKindRecordsTheDemandAndNeitherDeliversNorBuys)
{
    auto unit = testing::boiler();
    unit->Heater_TypeNr = 7;
    Array<float, 2> need = caseTable({{{2, 0, 0}, {0, 0, 0}}});
    cons = caseTable({{{9, 9, 9}, {9, 9, 9}}});  // what the unit before bought
    run(*unit, need);
    EXPECT_EQ(need(1, 1), 2.0f);
    EXPECT_EQ(unit->DayPower(1, 1, 1, 0), 2.0f);
    for (int p = 1; p <= 2; ++p)
        for (int u = 1; u <= 3; ++u)
            EXPECT_EQ(cons(p, u), 0.0f);
}

TEST_F(UnitOperation, HeatPumpWithinItsSourceLimit)
{
    // COP 4: the source gives 3/4 of the heat. Radiators 4 in the day part would take 3 from the
    // source; a limit of 1.5 halves the demand, so the compressor may use 0.5 and delivers 2.
    auto unit = testing::heatPump();
    unit->LimetedSourcePower = 1;
    unit->LimetedSourcePowerValue_v = unit->LimetedSourcePowerValue_s = 1.5f;
    Array<float, 2> need = caseTable({{{4, 0, 0}, {1, 0, 0}}});
    run(*unit, need);
    EXPECT_FLOAT_EQ(unit->DayPower(5, 1, 0, 0), 1.5f);
    EXPECT_FLOAT_EQ(unit->DayPower(5, 2, 0, 0), 0.75f);
    EXPECT_FLOAT_EQ(prod(1, 1), 2.0f);
    EXPECT_FLOAT_EQ(cons(1, 1), 0.5f);
    EXPECT_FLOAT_EQ(need(1, 1), 2.0f);
    EXPECT_FLOAT_EQ(prod(2, 1), 1.0f);
    EXPECT_FLOAT_EQ(need(2, 1), 0.0f);

    // No source power at all: nothing from the pump in that day part.
    unit->LimetedSourcePowerValue_v = unit->LimetedSourcePowerValue_s = 0.0f;
    need = caseTable({{{4, 0, 0}, {0, 0, 0}}});
    run(*unit, need);
    EXPECT_EQ(prod(1, 1), 0.0f);
    EXPECT_EQ(need(1, 1), 4.0f);
}

TEST_F(UnitOperation, AHeatPumpIsHeldToItsCompressorPowerOnlyWhenItsPowerIsLimited)
{
    // COP 4. Held to 2 kW of compressor power on 1000 m², the pump gives 8 W/m² of heat of the 20 asked;
    // not held to a power, it covers all 20 whatever compressor power it was last prepared with.
    tables.FloorArea = 1000;
    struct Case {
        const char* what;
        std::int16_t limited;
        float heat;
    };
    for (const Case& c : {Case{"limited", 1, 8.0f}, Case{"unlimited", 0, 20.0f}}) {
        auto unit = testing::heatPump();
        unit->Limited = c.limited;
        unit->LimitedPower = 2;
        unit->LimitedPowerTemp = 2;
        Array<float, 2> need = caseTable({{{20, 0, 0}, {0, 0, 0}}});
        run(*unit, need);
        EXPECT_NEAR(prod(1, 1), c.heat, 1e-4) << c.what;
        EXPECT_NEAR(cons(1, 1), c.heat / 4.0f, 1e-4) << c.what;
        EXPECT_NEAR(need(1, 1), 20.0f - c.heat, 1e-4) << c.what;
        EXPECT_EQ(unit->LimitedPower, 2.0f) << c.what;  // the typed limit stays in the unit
    }
}

TEST_F(UnitOperation, CollectorInHotWaterModePlacesWhatTheDayNeedsAndGathersTheRest)
{
    auto unit = testing::collector();
    unit->SolarOptimation = 1.0f;
    testing::radiationFor(tables, 2.4f);
    Array<float, 2> need = caseTable({{{3, 0, 1.2f}, {0, 0, 1.2f}}});
    run(*unit, need);
    EXPECT_FLOAT_EQ(toMuch, 1.2f);
    for (int p = 1; p <= 2; ++p) {
        EXPECT_FLOAT_EQ(prod(p, 3), 1.2f);
        EXPECT_EQ(need(p, 3), 0.0f);
        EXPECT_EQ(prod(p, 1), 0.0f);
        EXPECT_EQ(cons(p, 3), 0.0f);
    }
    EXPECT_EQ(need(1, 1), 3.0f);  // radiators are left to the next units
    EXPECT_EQ(unit->UseTime(0, 3), 12.0f);
    EXPECT_EQ(unit->UseTime(1, 3), 5.0f);
    EXPECT_EQ(unit->UseTime(2, 3), 7.0f);

    // Colder nights than the collector works in: nothing, and the demand passes on unchanged.
    unit->OutdoorTempMin = 0;
    tables.ClassPartTemperature(2, 0) = -1;
    need = caseTable({{{3, 0, 1.2f}, {0, 0, 1.2f}}});
    run(*unit, need);
    EXPECT_EQ(prod(1, 3), 0.0f);
    EXPECT_EQ(need(2, 3), 1.2f);
}

TEST_F(UnitOperation, ACollectorsPowerIsSharedOverTheFloorLikeTheDemand)
{
    // 10 m² of collector catching 1440 W/m² for 10 of 24 hours: 6000 W over the day, which is
    // 10 W/m² of a 600 m² floor and 2.5 W/m² of a 2400 m² floor.
    for (const auto& [floor, perM2] : {std::pair{600.0f, 10.0f}, std::pair{2400.0f, 2.5f}}) {
        tables.FloorArea = floor;
        auto unit = testing::collector();
        unit->SolarArea = 10.0f;
        testing::radiationFor(tables, 0.6f);
        ASSERT_FLOAT_EQ(unit->SolarProdFast(0, tables), 6000.0f);

        // 20 W/m² of radiator demand in each day part, more than the collector gives: every demand
        // gets the collector's share of the whole, half of its power.
        Array<float, 2> need = caseTable({{{20, 0, 0}, {20, 0, 0}}});
        run(*unit, need);
        EXPECT_FLOAT_EQ(prod(1, 1), perM2 / 2) << floor << " m²";
        EXPECT_FLOAT_EQ(prod(2, 1), perM2 / 2) << floor << " m²";
        EXPECT_FLOAT_EQ(need(1, 1), 20.0f - perM2 / 2) << floor << " m²";

        // Hot water only: what the day's 4 W/m² leaves of the collector is gathered as surplus.
        unit->SolarOptimation = 1.0f;
        toMuch = 0.0f;
        need = caseTable({{{0, 0, 4}, {0, 0, 4}}});
        run(*unit, need);
        EXPECT_FLOAT_EQ(prod(1, 3), std::min(perM2, 4.0f)) << floor << " m²";
        EXPECT_FLOAT_EQ(toMuch, std::max(perM2 - 4.0f, 0.0f)) << floor << " m²";
        EXPECT_FLOAT_EQ(need(2, 3), std::max(4.0f - perM2, 0.0f)) << floor << " m²";

        // A circuit pump of 300 W, all of it heat: 0.5 W/m² of 600 m² and 0.125 W/m² of 2400 m² on top of
        // what the collector gives when the day needs more than that; when the collector gives more,
        // the pump's share in proportion to the time it runs.
        unit->SolarCirkPumpCap = 300.0f;
        unit->SolarCirkPumpEff = 1.0f;
        const float pump = 300.0f / floor;
        need = caseTable({{{0, 0, 12}, {0, 0, 12}}});
        run(*unit, need);
        EXPECT_FLOAT_EQ(prod(1, 3), std::min(perM2, 12.0f) + pump * std::min(1.0f, 12.0f / perM2)) << floor << " m²";
        need = caseTable({{{0, 0, 4}, {0, 0, 4}}});
        run(*unit, need);
        EXPECT_FLOAT_EQ(prod(2, 3), std::min(perM2, 4.0f) + pump * std::min(1.0f, 4.0f / perM2)) << floor << " m²";
    }
}

TEST_F(UnitOperation, FreeSolarCellPowerIsUsedUpWithoutChangingTheUnitsFigures)
{
    Primärenergi model;
    model.IncludeSolarcell = 1;
    model.setMaxPower_Electric_Acc(1, 0.5f);
    auto unit = testing::boiler();
    unit->Efficiency = 1.0f;
    Array<float, 2> need = caseTable({{{0.3f, 0, 0}, {0, 0, 0}}});
    run(*unit, need, 0, &model);
    EXPECT_FLOAT_EQ(model.MaxPower_Electric_Acc(1), 0.2f);
    EXPECT_FLOAT_EQ(unit->DayPower(3, 1, 0, 0), 0.3f);
    EXPECT_FLOAT_EQ(unit->MaxPower_Electric(1), 0.3f);
}

}  // namespace
}  // namespace kr7
