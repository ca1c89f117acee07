/*
 * Checks the heat pump calculations of PrimärEnergiUnits against values worked out by hand from
 * one fixture pump. A typical test puts an outdoor temperature into a class of the tables, calls a
 * COP calculation, then reads the results back from the unit and from the same tables. The later
 * tests cover the heat factors, which pass a value through POwerR(11) from one call to the next,
 * the preparation by Right, and the errors for subscripts outside the tables. Loops over rows
 * reuse one unit, so a row starts with whatever the row before it left and must set each input it
 * depends on.
 */
#include "model/heatproduction/production_unit.h"

#include "model/heatproduction/heat_class_tables.h"

#include "core/base/errors.h"
#include "core/numbers/plan_geometry.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// A ground-source heat pump: brine -4 °C at -10 °C outdoors and 4 °C at +10 °C; radiators 55/35 °C,
// ventilation 50/30 °C, hot water 50 °C; COP 3.5 / 4.5 at a 30 °C circuit and 2.0 / 2.8 at 60 °C for
// brine -5 / 5 °C. At 0 °C outdoors the radiators' circuit is 45 °C and their COP 3.2.
struct HeatPumpPerformance : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so limits and modes changed in one test don't
    // reach another.
    PrimärEnergiUnits unit;
    HeatClassTables tables;
    Array<float, 2> needs{{1, 2}, {1, 3}};

    HeatPumpPerformance()
    {
        unit.Heater_TypeNr = 2;
        unit.OutdoorTempMin = -30;
        unit.OutdoorTempMax = 30;
        unit.OutdoorTempLow = -10;
        unit.OutdoorTempHigh = 10;
        // Outdoor line of the brine for CalcHeatPumpCOPAll and CalcHeatPumpCOPone. CalcHeatPumpCOP
        // draws its line between BrineLow and BrineHigh instead, so the two brines differ: -4
        // against -5 °C at -10 °C outdoors.
        unit.SysTempBrineLow = -4;
        unit.SysTempBrineHigh = 4;
        unit.BrineLow = -5;
        unit.BrineHigh = 5;
        const float low[3] = {55, 50, 50}, high[3] = {35, 30, 50};
        for (int u = 1; u <= 3; ++u) {
            unit.SysTempHeatCircLow(u) = low[u - 1];
            unit.SysTempHeatCircHigh(u) = high[u - 1];
        }
        unit.HeatCircLow = 30;
        unit.HeatCircHigh = 60;
        // At brine 0, halfway along the axis, the corners give 4.0 at a 30 °C circuit and 2.4 at
        // 60 °C. A 45 °C circuit lies halfway between those, hence the 3.2 many tests expect.
        unit.COPBrineLowHeatCircLow = 3.5f;
        unit.COPBrineHighHeatCircLow = 4.5f;
        unit.COPBrineLowHeatCircHigh = 2.0f;
        unit.COPBrineHighHeatCircHigh = 2.8f;
        unit.BrineLowLimit = -5;
        unit.BrineHighLimit = 5;
        // The circuit limits reach 5 K beyond the table's 30..60 °C axis. Between axis and limit
        // the COP holds its edge value; only past the limit does it become 0.
        unit.HeatCircLowLimit = 25;
        unit.HeatCircHighLimit = 65;
    }
    // Sets the outdoor temperatures of class t for day and night. The calculations read them from
    // here and use the class number only as a subscript, so a test may pair any class with any
    // temperature.
    void classAt(int t, float day, float night)
    {
        tables.ClassPartTemperature(1, t) = day;
        tables.ClassPartTemperature(2, t) = night;
    }
};

TEST_F(HeatPumpPerformance, TemperaturesFollowTheOutdoorTemperatureAndHoldBeyondTheLines)
{
    struct Row {
        float outdoor, brine, radiators;
    };
    // -20 and 25 °C lie beyond the line's points at -10 and 10 but inside the operating range of
    // -30..30, so the end values hold. At 5 °C the radiators get 55 + 15/20 × (35 - 55) = 40.
    const Row rows[] = {{-20, -4, 55}, {-10, -4, 55}, {0, 0, 45}, {5, 2, 40}, {10, 4, 35}, {25, 4, 35}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.outdoor);
        const int t = static_cast<int>(r.outdoor * 2);
        classAt(t, r.outdoor, r.outdoor);
        unit.CalcHeatPumpCOPAll(0, t, needs, tables);
        EXPECT_FLOAT_EQ(unit.BrineTemp, r.brine);
        EXPECT_FLOAT_EQ(tables.ClassBrineTemperature(t), r.brine);
        EXPECT_FLOAT_EQ(unit.HeatCircTemp(1), r.radiators);
        EXPECT_FLOAT_EQ(tables.ClassCircuitTemperature(1, t), r.radiators);
        EXPECT_FLOAT_EQ(tables.ClassCircuitTemperature(3, t), 50);
        // Uses are numbered from 1, so entry 0 is not written and keeps its initial 0.
        EXPECT_FLOAT_EQ(tables.ClassCircuitTemperature(0, t), 0);
    }
}

TEST_F(HeatPumpPerformance, COPOfACaseIsBilinearInTheTable)
{
    // Day and night differ, so a mix-up of the two parts would show in the results.
    classAt(0, 0, -10);
    unit.CalcHeatPumpCOPAll(0, 0, needs, tables);
    EXPECT_FLOAT_EQ(unit.COPResAll(1, 1), 3.2f);
    EXPECT_NEAR(unit.COPResAll(1, 2), 4.0f + (40 - 30) / 30.0f * (2.4f - 4.0f), 1e-5);
    // The night part at brine -4 and a 55 °C circuit.
    const float maxCOP = 2.0f + 0.1f * 0.8f, minCOP = 3.5f + 0.1f * 1.0f;
    // 55 °C lies 25/30 of the way from the 30 °C value 3.6 to the 60 °C value 2.08, which gives
    // about 2.33.
    EXPECT_NEAR(unit.COPResAll(2, 1), minCOP + (55 - 30) / 30.0f * (maxCOP - minCOP), 1e-5);
    // The brine of the night part is what the class keeps.
    EXPECT_FLOAT_EQ(tables.ClassBrineTemperature(0), -4);
}

TEST_F(HeatPumpPerformance, TableCornersAndLimits)
{
    struct Row {
        const char* what;
        float brineLowLimit, circuitHighLimit, outdoor;
        float cop1;
    };
    // At 0 °C outdoors the brine is 0 and the radiator circuit 45. The limits are widened by 0.05:
    // a brine limit of 0.04 becomes -0.01 and admits 0, while 0.06 becomes 0.01 and refuses it.
    // Likewise 44.96 reaches 45.01 and admits 45, but 44.94 reaches only 44.99.
    const Row rows[] = {
        {"below the lines' low point", -5, 65, -12.5f, 3.5f + 0.1f * 1.0f + (55 - 30) / 30.0f * ((2.0f + 0.08f) - 3.6f)},
        {"brine 0.04 below its limit", 0.04f, 65, 0, 3.2f},
        {"brine 0.06 below its limit", 0.06f, 65, 0, 0},
        {"circuit 0.04 above its limit", -5, 44.96f, 0, 3.2f},
        {"circuit 0.06 above its limit", -5, 44.94f, 0, 0},
        {"out of the operating range", -5, 65, 31, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        unit.BrineLowLimit = r.brineLowLimit;
        unit.HeatCircHighLimit = r.circuitHighLimit;
        classAt(2, r.outdoor, r.outdoor);
        unit.CalcHeatPumpCOPAll(0, 2, needs, tables);
        EXPECT_NEAR(unit.COPResAll(1, 1), r.cop1, 1e-5);
        EXPECT_NEAR(unit.COPResAll(2, 1), r.cop1, 1e-5);
    }
}

TEST_F(HeatPumpPerformance, PowerDependingCOPReadsTheNeed)
{
    // Outside mode 0 the need itself is the position on the circuit axis: 45 gives the familiar
    // 3.2, and 70 exceeds the limit of 65 and gives 0.
    unit.EfficencyMode = 1;
    classAt(0, 0, 0);
    needs(1, 1) = 45;
    needs(2, 1) = 70;
    unit.CalcHeatPumpCOPAll(0, 0, needs, tables);
    EXPECT_FLOAT_EQ(unit.COPResAll(1, 1), 3.2f);
    EXPECT_FLOAT_EQ(unit.COPResAll(2, 1), 0);
    // The circuit temperature goes into the class tables only in mode 0, so it is still 0 here.
    EXPECT_FLOAT_EQ(tables.ClassCircuitTemperature(1, 0), 0);
}

TEST_F(HeatPumpPerformance, CaseLeavesTheUnitsCO2FactorAlone)
{
    unit.FuelCO2 = 0.123f;
    classAt(0, 0, 0);
    unit.CalcHeatPumpCOPAll(0, 0, needs, tables);
    EXPECT_FLOAT_EQ(unit.FuelCO2, 0.123f);
}

TEST_F(HeatPumpPerformance, COPAtAnOutdoorTemperature)
{
    // This calculation applies the limits without the 0.05 tolerance. Ventilation at exactly 40 °C
    // still gets its COP, because only a value above the limit is refused.
    unit.HeatCircHighLimit = 40;
    unit.CalcHeatPumpCOP(0);
    EXPECT_FLOAT_EQ(unit.BrineTemp, 0);
    // Radiators (45 °C) and hot water (50 °C) lie above the circuit's limit: held there, no COP.
    EXPECT_FLOAT_EQ(unit.HeatCircTemp(1), 40);
    EXPECT_FLOAT_EQ(unit.COPres(1), 0);
    EXPECT_FLOAT_EQ(unit.HeatCircTemp(3), 40);
    EXPECT_NEAR(unit.COPres(2), 4.0f + (40 - 30) / 30.0f * (2.4f - 4.0f), 1e-5);
    EXPECT_FLOAT_EQ(unit.ResultingCOP(2), unit.COPres(2));

    // Just past OutdoorTempMax. The circuits then take HeatCircTempMin, which the fixture leaves
    // at 0, and the brine takes its low limit.
    unit.CalcHeatPumpCOP(30.01f);
    for (int u = 1; u <= 3; ++u) {
        EXPECT_FLOAT_EQ(unit.COPres(u), 0);
        EXPECT_FLOAT_EQ(unit.HeatCircTemp(u), 0);
    }
    EXPECT_FLOAT_EQ(unit.BrineTemp, unit.BrineLowLimit);

    // The editor's brine line (BrineLow..BrineHigh) gives -5 °C at -10 °C, below a limit of -4.
    unit.BrineLowLimit = -4;
    unit.CalcHeatPumpCOP(-10);
    EXPECT_FLOAT_EQ(unit.BrineTemp, -4);
    // The low-brine corner is taken as it stands; interpolating at the held -4 °C would give 2.08.
    EXPECT_FLOAT_EQ(unit.HeatCircTempMaxCOPRes, 2.0f);
    for (int u = 1; u <= 3; ++u) {
        EXPECT_FLOAT_EQ(unit.HeatCircTemp(u), 25);
        EXPECT_FLOAT_EQ(unit.COPres(u), 0);
    }
}

TEST_F(HeatPumpPerformance, COPOfOneDayPartByWorkMode)
{
    classAt(0, 0, 0);
    struct Row {
        std::int16_t connect;
        float brineLowLimit;
        float cop[3];
    };
    // 9 marks an entry the call left alone. Mode 12 skips ventilation and mode 123 skips all three
    // uses, but a brine outside its limits zeroes all three before the mode is looked at.
    const Row rows[] = {
        {1, -5, {3.2f, 4.0f + (40 - 30) / 30.0f * (2.4f - 4.0f), 4.0f + (50 - 30) / 30.0f * (2.4f - 4.0f)}},
        {12, -5, {3.2f, 9, 4.0f + (50 - 30) / 30.0f * (2.4f - 4.0f)}},
        {123, -5, {9, 9, 9}},
        {123, 1, {0, 0, 0}},
        {12, 1, {0, 0, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.connect << " " << r.brineLowLimit);
        unit.Connect = r.connect;
        unit.BrineLowLimit = r.brineLowLimit;
        unit.COPResAll.fill(9);
        // Day part 2 is calculated, so part 1 must keep its 9s.
        unit.CalcHeatPumpCOPone(2, 0, 0, -2, -3, 5, needs, tables);
        for (int u = 1; u <= 3; ++u) {
            EXPECT_NEAR(unit.COPResAll(2, u), r.cop[u - 1], 1e-5) << "use " << u;
            EXPECT_FLOAT_EQ(unit.COPResAll(1, u), 9);
        }
        // The circuit temperatures are set before the brine is checked, so they hold in the rows
        // with a COP of 0 too.
        EXPECT_FLOAT_EQ(unit.HeatCircTemp(1), 45);
    }
}

TEST_F(HeatPumpPerformance, HeatFactorsOfTheRatingPoint)
{
    unit.SEffi = 0.5f;
    // With supply, source and least lift all 0, the quotient is replaced by 1e12, so 0.5 gives
    // 0.5e-12. GetHeatPumpVF meets the same case and multiplies back to 0.5.
    EXPECT_FLOAT_EQ(unit.GetHeatPumpDft(), 0.5e-12f);
    EXPECT_FLOAT_EQ(unit.POwerR(11), 0.5e-12f);
    EXPECT_NEAR(unit.GetHeatPumpVF(0), 0.5f, 1e-6);

    // Supply 35 °C and source 0 °C at -10 °C, 30 °C and 5 °C at +10 °C, least lift 5 K.
    const float rating[] = {35, 30, 0, 5, 5, 0, -10, 10};
    for (int n = 3; n <= 10; ++n)
        unit.POwerR(n) = rating[n - 3];
    // The ideal factor is (35 + 273) / 35 = 8.8, and 0.5 / 8.8 is about 0.057. The call also
    // stores this in POwerR(11), so it must come before GetHeatPumpVF, which at the rating
    // temperature of -10 °C returns SEffi again.
    EXPECT_NEAR(unit.GetHeatPumpDft(), 0.5f / (308.0f / 35), 1e-7);
    EXPECT_NEAR(unit.GetHeatPumpVF(-10), 0.5f, 1e-6);
    EXPECT_NEAR(unit.GetHeatPumpVF(10), 303.0f / 25 * unit.POwerR(11), 1e-5);
    // A lift below the least lift counts as the least lift.
    unit.POwerR(4) = 7;
    EXPECT_NEAR(unit.GetHeatPumpVF(10), 280.0f / 5 * unit.POwerR(11), 1e-4);

    EXPECT_FLOAT_EQ(unit.GetHeatPumpYearFactor(0, 0), 0);
    // Apart from the test for 0, the first argument has no influence. The source is 0 °C, so the
    // default room of 20 °C gives a difference of 20 K; a room of 3 °C falls below the default
    // least difference and counts as 5 K.
    EXPECT_NEAR(unit.GetHeatPumpYearFactor(1, 0), 0.5f * 20 / 293, 1e-7);
    EXPECT_NEAR(unit.GetHeatPumpYearFactor(1, 0, 3), 0.5f * 5 / 276, 1e-7);
}

TEST_F(HeatPumpPerformance, PreparingAUnit)
{
    struct Row {
        std::int16_t inclination;
        float work, fak5s;
        float direction;  // the direction worked with, of a direction typed inclination + 360
    };
    // The direction is typed from south towards west and worked with from south towards east, both
    // brought into 0..360: 330 (30 east of south) is 30, 460 (100 west) is 260.
    const Row rows[] = {{-30, 330, 30.0f / 90, 30},  {720, 360, 0, 0}, {100, 100, 80.0f / 90, 260},
                        {-360, 0, 1, 0},             {45, 45, 0.5f, 315}};
    // 720 is brought to 360, not 0, and the two differ in InclinationFak5s: 360 gives 0, while
    // -360 becomes 0 and gives 1.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.inclination);
        unit.SolarInClin = r.inclination;
        unit.SolarDirection = static_cast<std::int16_t>(r.inclination + 360);
        unit.Right();
        EXPECT_FLOAT_EQ(unit.InclinationWork, r.work);
        EXPECT_FLOAT_EQ(unit.InclinationFak5s, r.fak5s);
        EXPECT_FLOAT_EQ(unit.InclinationPart2, Cosinus(r.work));
        EXPECT_FLOAT_EQ(unit.DirectionWork, r.direction);
    }
    // West is west: 90 typed is the reference surface of the west at 270, -90 the east's at 90.
    for (const auto& [typed, work] : {std::pair<std::int16_t, float>{90, 270}, {-90, 90}, {180, 180}, {0, 0}}) {
        unit.SolarDirection = typed;
        unit.Right();
        EXPECT_FLOAT_EQ(unit.DirectionWork, work) << typed;
    }
}

TEST_F(HeatPumpPerformance, PreparingKeepsTheTypedLimit)
{
    // Without a limit Right leaves LimitedPowerTemp at 2, and CalcLimitedPower answers 1e14
    // whatever power is typed.
    unit.Limited = 0;
    unit.LimitedPower = 7;
    unit.LimitedPowerTemp = 2;
    unit.Right();
    EXPECT_FLOAT_EQ(unit.LimitedPower, 7);
    const HeatClassTables building;  // no floor area: the case's powers are the building's kW
    EXPECT_FLOAT_EQ(unit.CalcLimitedPower(building), 1e14f);
    EXPECT_FLOAT_EQ(unit.LimitedPowerTemp, 2);

    unit.Limited = 1;
    unit.LimitedPowerType = 1;
    unit.LimitedPowerTypeData = 3.5f;
    // A stale value that Right must replace with 7 / 3.5 = 2. CalcLimitedPower still answers 7,
    // since it reads LimitedPower and not the derived compressor power.
    unit.LimitedPowerTemp = 9;
    unit.Right();
    EXPECT_FLOAT_EQ(unit.CalcLimitedPower(building), 7);
    // Per m² of floor: the typed 7 kW over the floor area.
    for (float area : {600.0f, 1000.0f, 2400.0f}) {
        HeatClassTables perM2;
        perM2.FloorArea = area;
        EXPECT_FLOAT_EQ(unit.CalcLimitedPower(perM2), 7000.0f / area) << area;
    }
    EXPECT_FLOAT_EQ(unit.LimitedPowerTemp, 2);
    // Filled with nonzero values so that the zeros below prove the reset by Right.
    unit.DayUseSum2(1, 3) = 4;
    unit.DaySum3(2) = 4;
    unit.Right();
    EXPECT_FLOAT_EQ(unit.DayUseSum2(1, 3), 0);
    EXPECT_FLOAT_EQ(unit.DaySum3(2), 0);
}

TEST_F(HeatPumpPerformance, LinesThroughTwoPointsAtOneAbscissa)
{
    // Two points at one abscissa: the low value up to it, the high value beyond it.
    struct Row {
        const char* what;
        float outdoorLow, outdoorHigh, brineLow, brineHigh, circuitLow, circuitHigh;
        float outdoor, brine, cop1;
    };
    // Brine -4 and 4 give 3.6 and 4.4 at a 30 °C circuit. With both brine points at 0, a brine of
    // 2 takes the high column, 4.5. A 30 °C circuit below points at 60 takes the low value 4.0,
    // and above points at 20 the high value 2.4.
    const Row rows[] = {
        {"outdoor points, at them", 0, 0, -5, 5, 30, 60, 0, -4, 3.6f},
        {"outdoor points, above them", 0, 0, -5, 5, 30, 60, 1, 4, 4.4f},
        {"brine points", -10, 10, 0, 0, 30, 60, 5, 2, 4.5f},
        {"circuit points, below them", -10, 10, -5, 5, 60, 60, 0, 0, 4.0f},
        {"circuit points, above them", -10, 10, -5, 5, 20, 20, 0, 0, 2.4f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        unit.OutdoorTempLow = r.outdoorLow;
        unit.OutdoorTempHigh = r.outdoorHigh;
        unit.BrineLow = r.brineLow;
        unit.BrineHigh = r.brineHigh;
        unit.HeatCircLow = r.circuitLow;
        unit.HeatCircHigh = r.circuitHigh;
        for (int u = 1; u <= 3; ++u) {
            // A circuit of 30 °C at both ends keeps the outdoor line from moving it, so each row
            // tests one pair of coinciding points.
            unit.SysTempHeatCircLow(u) = 30;
            unit.SysTempHeatCircHigh(u) = 30;
        }
        classAt(0, r.outdoor, r.outdoor);
        unit.CalcHeatPumpCOPAll(0, 0, needs, tables);
        EXPECT_FLOAT_EQ(unit.BrineTemp, r.brine);
        EXPECT_NEAR(unit.COPResAll(1, 1), r.cop1, 1e-5);
    }

    // Rating lines with both points at one outdoor temperature take the mean of their values.
    unit.SEffi = 0.5f;
    const float rating[] = {40, 30, 0, 10, 5, 0, 0, 0};
    for (int n = 3; n <= 10; ++n)
        unit.POwerR(n) = rating[n - 3];
    unit.GetHeatPumpDft();
    // The means are 35 °C supply and 5 °C source, a lift of 30 K. The outdoor temperature of -20
    // plays no part.
    EXPECT_NEAR(unit.GetHeatPumpVF(-20), (35.0f + 273) / 30 * unit.POwerR(11), 1e-5);
}

TEST_F(HeatPumpPerformance, ClassOutsideTheTablesIsASubscriptError)
{
    // Class 101 is one past the last class, and day part 3 below is one past night; both fail on
    // the first read of ClassPartTemperature.
    EXPECT_THROW(unit.CalcHeatPumpCOPAll(0, 101, needs, tables), SubscriptError);
    EXPECT_THROW(unit.CalcHeatPumpCOPone(3, 0, 0, -2, -3, 5, needs, tables), SubscriptError);
}

}  // namespace
}  // namespace kr7
