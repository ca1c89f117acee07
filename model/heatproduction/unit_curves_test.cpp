#include "model/heatproduction/unit_curves.h"

#include "model/heatproduction/production_unit.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Points typed out of order: (5, 10), (-10, 20), (0, 14) kW.
PrimärEnergiUnits powerTable()
{
    PrimärEnergiUnits u;
    u.PowerType = 2;
    u.NrOfSetPointP = 3;
    u.TempP(1) = 5;
    u.POwer(1) = 10;
    u.TempP(2) = -10;
    u.POwer(2) = 20;
    u.TempP(3) = 0;
    u.POwer(3) = 14;
    return u;
}

TEST(PowerCurveAt, UnlimitedAndSingleValue)
{
    PrimärEnergiUnits u;
    u.PowerType = 0;
    EXPECT_FALSE(PowerCurveAt(u, 0).has_value());
    u.PowerType = 1;
    u.SPower = 12.5f;
    EXPECT_FLOAT_EQ(*PowerCurveAt(u, -30), 12.5f);
}

TEST(PowerCurveAt, StraightLinesBetweenThePointsInOrderOfX)
{
    const PrimärEnergiUnits u = powerTable();
    // Hand calculation: -5 lies half way from (-10, 20) to (0, 14): 17; 2.5 half way to (5, 10): 12.
    const struct {
        float x, power;
    } cases[] = {{-20, 20}, {-10, 20}, {-5, 17}, {0, 14}, {2.5f, 12}, {5, 10}, {30, 10}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(*PowerCurveAt(u, c.x), c.power) << c.x;
}

TEST(PowerCurveAt, EndLimitsThenBounds)
{
    PrimärEnergiUnits u = powerTable();
    u.MinPowerTempCH = 1;
    u.MinTempP = -8;
    u.MinTempPP = 25;
    u.MaxPowerTempCH = 1;
    u.MaxTempP = 4;
    u.MaxTempPP = 3;
    EXPECT_FLOAT_EQ(*PowerCurveAt(u, -9), 25);
    EXPECT_FLOAT_EQ(*PowerCurveAt(u, -8), 18.8f);  // on the limit the table counts: 20 - 6 * 0.2
    EXPECT_FLOAT_EQ(*PowerCurveAt(u, 4.5f), 3);
    u.MaxPowerCH = 1;
    u.MaxPower = 22;
    u.MinPowerCH = 1;
    u.MinPower = 5;
    EXPECT_FLOAT_EQ(*PowerCurveAt(u, -9), 22);
    EXPECT_FLOAT_EQ(*PowerCurveAt(u, 4.5f), 5);
    // A grey check box (2) limits nothing.
    u.MaxPowerCH = 2;
    EXPECT_FLOAT_EQ(*PowerCurveAt(u, -9), 25);
}

TEST(PowerCurveAt, ATableWithoutPointsGivesNothingButItsLimits)
{
    PrimärEnergiUnits u;
    u.PowerType = 4;
    u.NrOfSetPointP = 0;
    EXPECT_FLOAT_EQ(*PowerCurveAt(u, 300), 0);
    u.MinPowerCH = 1;
    u.MinPower = 2;
    EXPECT_FLOAT_EQ(*PowerCurveAt(u, 300), 2);
    // A count beyond the stores is read as the stores' 255 points.
    u.NrOfSetPointP = 1000;
    EXPECT_NO_THROW(PowerCurveAt(u, 300));
}

TEST(EffiCurveAt, ConstantOrTable)
{
    PrimärEnergiUnits u;
    u.EffiType = 0;
    u.SEffi = 0.9f;
    EXPECT_FLOAT_EQ(EffiCurveAt(u, 40), 0.9f);
    u.EffiType = 3;
    u.NrOfSetPointE = 2;
    u.TempE(1) = 10;
    u.Effi(1) = 0.95f;
    u.TempE(2) = 50;
    u.Effi(2) = 0.85f;
    EXPECT_FLOAT_EQ(EffiCurveAt(u, 30), 0.9f);
    u.MaxEffiCH = 1;
    u.MaxEffi = 0.92f;
    EXPECT_FLOAT_EQ(EffiCurveAt(u, 0), 0.92f);
}

}  // namespace
}  // namespace kr7
