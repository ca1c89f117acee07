#include "input/air_treatment/moisture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kr7 {
namespace {

TEST(Moisture, MoistAirRelations)
{
    // Magnus: 6.1 hPa at 0 °C; 6.1 × 10^(149 / 255) = 6.1 × 3.83984 = 23.4230 hPa at 20 °C.
    EXPECT_NEAR(SaturationPressure(0), 6.1, 1e-9);
    EXPECT_NEAR(SaturationPressure(20), 23.4231, 0.0002);
    // 622 × 6.1 / 1006.9 and 622 × 23.4231 / 989.5769 g/kg.
    EXPECT_NEAR(SaturationMoisture(0), 3.7683f, 0.0005f);
    EXPECT_NEAR(SaturationMoisture(20), 14.7226f, 0.0005f);
    // (1.86 × 20 + 2500) × 0.010 + 1.006 × 20.
    EXPECT_NEAR(entalpi_(20, 10), 45.492, 1e-4);
    EXPECT_NEAR(entalpi_(0, 0), 0.0, 1e-12);
}

TEST(Moisture, RelativeHumidityHoursBecomeMoistureClasses)
{
    Array<std::int16_t, 2> rh({-50, 50}, {0, 100});
    rh(20, 50) = 7;    // 50 % at 20 °C: 622 × 11.709 / 1001.29 = 7.27 g/kg
    rh(20, 51) = 2;    // 7.42 g/kg: the same class
    rh(-10, 0) = 3;    // dry air
    rh(50, 100) = 1;   // 86.5 g/kg, still inside the table
    const MoistureHoursTable x = MoistureHoursFromRelative(rh);
    EXPECT_EQ(x(20, 7), 9);
    EXPECT_EQ(x(-10, 0), 3);
    EXPECT_EQ(x(50, 86), 1);
    std::int32_t total = 0;
    for (int t = -50; t <= 50; ++t)
        for (int j = 0; j <= 100; ++j)
            total += x(t, j);
    EXPECT_EQ(total, 13);
}

struct MoistureCase : ::testing::Test {
    MoistureHoursTable hours = EmptyMoistureHours();
    MoistureInputs in;  // coolant 5 and 7, supply 16 °C, look point 30 °C and 18 g/kg
};

TEST_F(MoistureCase, TheRatioOfOneWarmHumidState)
{
    // Ten hours at 30 °C and 15 g/kg set the design load; at full load the coil works at 6 °C, where
    // air holds 5.7945 g/kg. Total drop h(30, 15) − h(16, 5.7945) = 68.517 − 30.755 = 37.762 kJ/kg,
    // sensible drop h(30, 5.7945) − h(16, 5.7945) = 44.990 − 30.755 = 14.235 kJ/kg: ratio 37.762 / 14.235 − 1.
    hours(30, 15) = 10;
    const MoistureResult r = CalcMoisture(hours, in);
    EXPECT_FLOAT_EQ(r.Tm, 6);
    EXPECT_NEAR(r.xm, 5.7945f, 0.0005f);
    ASSERT_TRUE(r.ratio.has_value());
    EXPECT_NEAR(*r.ratio, 1.6528, 0.0005);
    // The design load is that state's drop to the supply state.
    EXPECT_NEAR(r.Dmax, entalpi_(30, 15) - entalpi_(16, r.xin), 1e-3);

    // The return-air portion scales the ratio and is held to 0..100.
    const double L = *r.ratio;
    struct Case {
        float R;
        double ratio;
    };
    for (const Case c : {Case{-10, L}, Case{50, (L * 50 - 50) / 100}, Case{100, -1}, Case{150, -1}}) {
        in.returnAirPercent = c.R;
        EXPECT_NEAR(*CalcMoisture(hours, in).ratio, c.ratio, 1e-6) << c.R;
    }
}

TEST_F(MoistureCase, WithoutHoursAboveTheSupplyAirThereIsNoRatioAndNoLoad)
{
    hours(10, 5) = 100;  // colder than the supply air
    const MoistureResult r = CalcMoisture(hours, in);
    EXPECT_FALSE(r.ratio.has_value());
    EXPECT_FLOAT_EQ(r.Dmax, 0);
    ASSERT_TRUE(r.look.has_value());
    // No state sets a design load: the load of the look point is undefined, and the coil is taken at the
    // supply temperature.
    EXPECT_FALSE(r.look->load.has_value());
    EXPECT_FLOAT_EQ(r.look->Tcl, 16);
}

TEST_F(MoistureCase, TheLookPoint)
{
    hours(30, 15) = 10;
    hours(31, 16) = 5;
    hours(29, 15) = 7;    // colder: not counted as worse
    hours(30, 30) = 100;  // beyond 29 g/kg: outside the count
    in.lookTemp = 30.7f;  // class 30
    in.lookMoisture = 15.2f;
    const MoistureResult r = CalcMoisture(hours, in);
    ASSERT_TRUE(r.look.has_value());
    const LookPoint& p = *r.look;
    EXPECT_EQ(p.Tl, 30);
    EXPECT_EQ(p.xl, 15);
    EXPECT_EQ(p.hours, 10);
    EXPECT_EQ(p.worse, 15);
    ASSERT_TRUE(p.load.has_value());
    EXPECT_NEAR(*p.load, (entalpi_(30, 15) - entalpi_(16, r.xin)) / r.Dmax, 1e-5);
    EXPECT_NEAR(p.enthalpy, entalpi_(30, 15), 1e-9);
    // The process line from the look point towards the coil point, cut at the supply temperature.
    const float xa = p.xcl + (15 - p.xcl) * (16 - p.Tcl) / (30 - p.Tcl);
    EXPECT_NEAR(p.xAfter, std::min(xa, 15.0f), 1e-4);
    EXPECT_NEAR(p.enthalpyAfter, entalpi_(16, p.xAfter), 1e-9);

    // A point not warmer than the supply air gets no load: its coil point is the supply temperature,
    // and a drier point keeps its moisture content.
    in.lookTemp = 12;
    in.lookMoisture = 3;
    const LookPoint cold = *CalcMoisture(hours, in).look;
    EXPECT_FLOAT_EQ(*cold.load, 0);
    EXPECT_FLOAT_EQ(cold.Tcl, 16);
    EXPECT_FLOAT_EQ(cold.xAfter, 3);

    // -0.5 is class -1.
    in.lookTemp = -0.5f;
    EXPECT_EQ(CalcMoisture(hours, in).look->Tl, -1);
}

TEST_F(MoistureCase, APointOutsideTheTableIsRefused)
{
    hours(30, 15) = 10;
    for (const auto& [T, x] : {std::pair{51.0f, 10.0f}, std::pair{-51.0f, 10.0f}, std::pair{20.0f, -0.5f},
                               std::pair{20.0f, 101.0f}, std::pair{1e30f, 5.0f}}) {
        in.lookTemp = T;
        in.lookMoisture = x;
        const MoistureResult r = CalcMoisture(hours, in);
        EXPECT_FALSE(r.look.has_value()) << T << " " << x;
        EXPECT_TRUE(r.ratio.has_value());
    }
}

}  // namespace
}  // namespace kr7
