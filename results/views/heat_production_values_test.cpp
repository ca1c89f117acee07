#include "results/views/heat_production_values.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Unit u of day type y has the power y*1000 + u*100 + slot*10 + day part W/m² in every class; the
// classes -2..2 have 10 day hours and 20 night hours, half of them in January and half in February.
struct HeatRun {
    Array<Array<float, 4>, 1> gen{{1, 2}};
    Array<float, 2> hours{{0, 2}, {-100, 100}};
    Array<float, 3> monthPart{{0, 2}, {0, 12}, {-100, 101}};
    Array<float, 1> monthFactor{{0, 13}};
    HeatGenInputs in;
    HeatRun()
    {
        for (int y = 1; y <= 2; ++y) {
            gen(y).redim({1, 26}, {1, 6}, {1, 2}, {-100, 100});
            for (int u = 1; u <= 26; ++u)
                for (int s = 1; s <= 6; ++s)
                    for (int d = 1; d <= 2; ++d)
                        for (int t = -100; t <= 100; ++t)
                            gen(y)(u, s, d, t) = float(y * 1000 + u * 100 + s * 10 + d);
        }
        for (int t = -2; t <= 2; ++t) {
            hours(1, t) = 10;
            hours(2, t) = 20;
            monthPart(0, 1, t) = 0.5f;
            monthPart(0, 2, t) = 0.5f;
        }
        monthFactor.fill(1);
        monthFactor(1) = 2;
        in = {&gen, &hours, &monthPart, 0, 0, &monthFactor, -2, 2};
    }
};

TEST(HeatProductionGetters, OneCaseByHand)
{
    HeatRun r;
    // January by day in class 0: 5 hours. Unit 2, hot water: 1231 W/m².
    EXPECT_DOUBLE_EQ(GetEnergyFor_Std(r.in, 1, 1, 2, 3, 1, 0, 0), 5 * 1231.0);
    EXPECT_DOUBLE_EQ(GetEnergyFor_Std(r.in, 0, 1, 2, 3, 1, 0, 0), 5 * 1231.0);  // WeekIn 0 is 1
    EXPECT_DOUBLE_EQ(GetEnergyFor_Std(r.in, 1, 1, 2, 0, 1, 0, 0), 5 * (1211.0 + 1221 + 1231));
    // The energy bought takes slots 4..6, for EnergyType 1 and 2 alike.
    EXPECT_DOUBLE_EQ(GetEnergyFor_Std(r.in, 1, 1, 2, 3, 1, 0, 1), 5 * 1261.0);
    EXPECT_DOUBLE_EQ(GetEnergyFor_Std(r.in, 1, 1, 2, 3, 1, 0, 2), 5 * 1261.0);
    EXPECT_DOUBLE_EQ(GetEnergyFor_Std_One(r.in, 2, 2, 1, 1, 2, 0, 0), 10 * 2112.0);
    // A class without hours gives 0 whatever the powers; so does a unit count of 0.
    EXPECT_EQ(GetEnergyFor_Std(r.in, 1, 1, 2, 3, 1, 5, 0), 0);
    EXPECT_EQ(GetEnergyFor_Std_AllUnits_All(r.in, 1, 1, 0, 0, 1, 0, 0), 0);
    EXPECT_DOUBLE_EQ(GetEnergyFor_Std_AllUnits_All(r.in, 1, 1, 2, 0, 1, 0, 0), 5 * 7026.0);
    EXPECT_DOUBLE_EQ(GetEnergyFor_Std_AllUnits_One(r.in, 1, 1, 1, 0, 1, 0, 0), 5 * 3363.0);
    EXPECT_DOUBLE_EQ(GetEnergyFor_Std_OneUnits_User(r.in, 1, 1, 2, 2, 1, 0, 0), 5 * 1221.0);
}

TEST(HeatProductionGetters, DayTypesAndTheHotWaterProfile)
{
    HeatRun r;
    // All units, radiator heat, weekends: the workday values unless the run split the day types.
    EXPECT_DOUBLE_EQ(GetEnergyFor_Std_AllUnits(r.in, 2, 1, 2, 1, 1, 0, 0), 5 * (1111.0 + 1211));
    EXPECT_DOUBLE_EQ(GetEnergyFor_Std_AllUnits_User(r.in, 2, 1, 2, 1, 1, 0, 0), 5 * (2111.0 + 2211));
    r.in.AnyWorkHolidaySplit = 1;
    EXPECT_DOUBLE_EQ(GetEnergyFor_Std_AllUnits(r.in, 2, 1, 2, 1, 1, 0, 0), 5 * (2111.0 + 2211));
    // The month factor weighs the hot water only, and only with the profile on.
    EXPECT_DOUBLE_EQ(GetEnergyFor_Std(r.in, 1, 1, 1, 3, 1, 0, 0), 5 * 1131.0);
    r.in.HotWaterYearProfile = 1;
    EXPECT_DOUBLE_EQ(GetEnergyFor_Std(r.in, 1, 1, 1, 3, 1, 0, 0), 5 * 1131.0 * 2);
    EXPECT_DOUBLE_EQ(GetEnergyFor_Std(r.in, 1, 1, 1, 2, 1, 0, 0), 5 * 1121.0);
    EXPECT_DOUBLE_EQ(GetEnergyFor_Std(r.in, 1, 1, 1, 3, 2, 0, 0), 5 * 1131.0);  // February's factor is 1
}

TEST(HeatProductionValues, WithoutTheSplitTheWeekIsSharedFiveToTwo)
{
    HeatRun r;
    const HeatValueStore v = ComputeHeatValues(r.in, 2, {0, 0, 0}, false, 1.0);
    // January by day: five classes of 5 hours, all units and consumers: 5 * 5 * 7026.
    const double week = 5 * 5 * 7026.0;
    EXPECT_NEAR(v(0, 0, 1, 0, 1), week, 1e-6);
    for (int d = 0; d <= 2; ++d)
        for (int m : {1, 2}) {
            EXPECT_NEAR(v(0, 0, d, 1, m), v(0, 0, d, 0, m) * 5 / 7, 1e-6) << d << " " << m;
            EXPECT_NEAR(v(0, 0, d, 2, m), v(0, 0, d, 0, m) * 2 / 7, 1e-6) << d << " " << m;
        }
    // The night part has twice the hours; the whole day is the sum; March has no hours; month 0 stays 0.
    EXPECT_NEAR(v(0, 0, 0, 0, 1), v(0, 0, 1, 0, 1) + v(0, 0, 2, 0, 1), 1e-6);
    EXPECT_EQ(v(0, 0, 0, 0, 3), 0);
    EXPECT_EQ(v(0, 0, 0, 0, 0), 0);
    // The units and the consumers each add up to the whole.
    EXPECT_NEAR(v(0, 1, 0, 0, 1) + v(0, 2, 0, 0, 1), v(0, 0, 0, 0, 1), 1e-6);
    EXPECT_NEAR(v(1, 0, 0, 0, 1) + v(2, 0, 0, 0, 1) + v(3, 0, 0, 0, 1), v(0, 0, 0, 0, 1), 1e-6);
    EXPECT_NEAR(v(3, 2, 1, 0, 1), 5 * 5 * 1231.0, 1e-6);
    // The scale turns Wh/m² into the table's unit.
    EXPECT_NEAR(ComputeHeatValues(r.in, 2, {0, 0, 0}, false, 0.5)(0, 0, 1, 0, 1), week / 2, 1e-6);
}

TEST(HeatProductionValues, WithTheSplitEachWeekPartTakesItsOwnDayType)
{
    HeatRun r;
    r.in.AnyWorkHolidaySplit = 1;
    const HeatValueStore v = ComputeHeatValues(r.in, 2, {0, 1, 0}, true, 1.0);
    // All units, radiator heat, January by day: workdays 1111 + 1211, weekends 2111 + 2211, not weighted.
    EXPECT_NEAR(v(0, 0, 1, 1, 1), 25 * 2322.0, 1e-6);
    EXPECT_NEAR(v(0, 0, 1, 2, 1), 25 * 4322.0, 1e-6);
    EXPECT_NEAR(v(0, 0, 1, 0, 1), 25 * (2322.0 + 4322), 1e-6);
}

TEST(HeatProductionValues, EveryUnitCellHoldsThatUnitsOwnFigures)
{
    HeatRun r;
    // One unit selected: the other unit's cells are its own, not a copy of the selected one's.
    const HeatValueStore one = ComputeHeatValues(r.in, 2, {1, 0, 0}, false, 1.0);
    EXPECT_NEAR(one(0, 0, 1, 0, 1), 25 * 3363.0, 1e-6);
    EXPECT_NEAR(one(0, 1, 1, 0, 1), 25 * 3363.0, 1e-6);
    EXPECT_NEAR(one(0, 2, 1, 0, 1), 25 * 3663.0, 1e-6);
    EXPECT_NEAR(one(2, 2, 1, 0, 1), 25 * 1221.0, 1e-6);
    // All units and one consumer: the unit cells are filled, for that consumer.
    const HeatValueStore consumer = ComputeHeatValues(r.in, 2, {0, 2, 0}, false, 1.0);
    EXPECT_NEAR(consumer(0, 1, 1, 0, 1), 25 * 1121.0, 1e-6);
    EXPECT_NEAR(consumer(0, 2, 1, 0, 1), 25 * 1221.0, 1e-6);
    EXPECT_NEAR(consumer(0, 1, 1, 0, 1) + consumer(0, 2, 1, 0, 1), consumer(0, 0, 1, 0, 1), 1e-6);
    // A unit beyond the model's adds nothing.
    EXPECT_EQ(ComputeHeatValues(r.in, 2, {3, 0, 0}, false, 1.0)(0, 0, 0, 0, 1), 0);
}

TEST(HeatProductionValues, CellTextsAndPositions)
{
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {{0, "0"},       {150.4, "150"},  {99, "99.0"},       {9, "9.00"},
                          {0.5, "0.50"},  {0.005, "0.0050"}, {-3, "-3.0000"}, {1.01, "1.01"}};
    for (const auto& c : cases)
        EXPECT_EQ(FourDigit(c.value, QLocale::c()), QString::fromLatin1(c.text)) << c.value;
    EXPECT_EQ(FourDigit(99, QLocale(QLocale::Swedish, QLocale::Sweden)), "99,0");
    EXPECT_EQ(Codex(0), 3);
    EXPECT_EQ(Codex(1), 1);
    EXPECT_EQ(Codex(2), 2);
    EXPECT_EQ(Codex(3), -1);
}

}  // namespace
}  // namespace kr7
