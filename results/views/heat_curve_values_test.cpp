#include "results/views/heat_curve_values.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kr7 {
namespace {

TEST(HeatCurveValues, ValueScaleRows)
{
    struct Case {
        float largest, top, step;
        const char* format;
    };
    const Case cases[] = {
        {0, 0.01f, 0.001f, "0.000"},  {-5, 0.01f, 0.001f, "0.000"}, {0.0101f, 0.1f, 0.01f, "0.00"},
        {0.3f, 0.5f, 0.1f, "0.0"},    {1.01f, 2, 1, "0"},            {45.7f, 50, 10, "0"},
        {100, 100, 10, "0"},          {15000, 20000, 10000, "0 000"}, {600000, 1000000, 1000000, "0 000"},
    };
    for (const auto& c : cases) {
        const HeatCurveScale s = HeatCurveScaleOf(c.largest);
        EXPECT_FLOAT_EQ(s.top, c.top) << c.largest;
        EXPECT_FLOAT_EQ(s.step, c.step) << c.largest;
        EXPECT_EQ(s.format, QString::fromLatin1(c.format)) << c.largest;
    }
}

TEST(HeatCurveValues, ValueAxisLabelsStopHalfAStepBelowTheTop)
{
    const QLocale c = QLocale::c();
    // All values zero: 0.001 to 0.009, then the top with the unit; 0 itself has no label.
    const auto small = HeatCurveValueLabels(HeatCurveScaleOf(0), QStringLiteral("kW"), c);
    ASSERT_EQ(small.size(), 10u);
    EXPECT_EQ(small.front().text, "0.001");
    EXPECT_EQ(small[8].text, "0.009");
    EXPECT_FLOAT_EQ(small.back().y, 0.01f);
    EXPECT_EQ(small.back().text, "0.010 kW");
    // A largest value of 1.01: top 2 in steps of 1, so the one label 1 below the top.
    const auto two = HeatCurveValueLabels(HeatCurveScaleOf(1.01f), QStringLiteral("W"), c);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].text, "1");
    EXPECT_EQ(two[1].text, "2 W");
    // 600 000: the top 1 000 000 is its own step, so it carries the only label.
    const auto million = HeatCurveValueLabels(HeatCurveScaleOf(600000), QStringLiteral("W"), c);
    ASSERT_EQ(million.size(), 1u);
    EXPECT_FLOAT_EQ(million[0].y, 1000000);
    EXPECT_EQ(million[0].text, "1000 000 W");
    // "0 000" sets the last three digits apart by a blank.
    const auto tens = HeatCurveValueLabels(HeatCurveScaleOf(15000), QStringLiteral("kW"), c);
    ASSERT_EQ(tens.size(), 2u);
    EXPECT_EQ(tens[0].text, "10 000");
    EXPECT_EQ(tens[1].text, "20 000 kW");
    // 45.7: 10 to 40 and the top 50.
    EXPECT_EQ(HeatCurveValueLabels(HeatCurveScaleOf(45.7f), QStringLiteral("kW"), c).size(), 5u);
}

TEST(HeatCurveValues, UnitsByHand)
{
    // 10 W per m² of floor: the same per m² at every floor area, the building's figure by its area.
    HeatCurveConversion c;
    c.MaxSumPower = 20;
    c.DimSupplyTemp = 50;
    struct Case {
        int unit;
        double perFloorM2;  // the figure per m² of floor area (building units) or as it is
        bool building;
    };
    const Case cases[] = {{CurveWPerM2, 10, false}, {CurveKwPerM2, 0.01, false}, {CurveW, 10, true},
                          {CurveKw, 0.01, true},    {CurveMw, 1e-5, true},       {CurveGw, 1e-8, true},
                          {CurveTemperature, 35, false}, {CurveRatio, 10, false}, {-1, 0, false}};
    for (float area : {600.0f, 1000.0f, 2400.0f})
        for (const auto& k : cases) {
            c.Kr_Totalyta = area;
            c.unit = k.unit;
            const double expected = k.building ? k.perFloorM2 * area : k.perFloorM2;
            EXPECT_NEAR(GetV(10, c), expected, 1e-6 * std::max(1.0, expected)) << k.unit << " at " << area;
        }
    c.Kr_Totalyta = 600;
    c.unit = CurveKw;
    EXPECT_FLOAT_EQ(GetV(23.3f, c), 13.98f);  // the office's 23.3 W/m² over 600 m²
    c.periodChosen = false;
    EXPECT_EQ(GetV(10, c), 0);
    c.periodChosen = true;
    c.Kr_Totalyta = 0;
    EXPECT_EQ(GetV(10, c), 0);  // no floor area: no building's kW
    c.unit = CurveWPerM2;
    EXPECT_EQ(GetV(10, c), 10);  // but the figure per m² stands
}

std::vector<HeatCurveUnitValues> units(float a, float b, bool secondSolar = false)
{
    return {{false, [a](int) { return a; }}, {secondSolar, [b](int) { return b; }}, {false, [](int) { return 4.0f; }}};
}

TEST(HeatCurveValues, StackingInPriorityOrder)
{
    const auto u = units(1, 2);
    // Bought power stacks: each curve is the running total, each bar spans from the one below.
    EXPECT_FLOAT_EQ(CurveValue(u, 3, CurveKw, 1, 0), 1);
    EXPECT_FLOAT_EQ(CurveValue(u, 3, CurveKw, 2, 0), 3);
    EXPECT_FLOAT_EQ(CurveValue(u, 3, CurveKw, 3, 0), 7);
    EXPECT_FLOAT_EQ(BarFoot(u, 3, CurveKw, 1, 0), 0);
    EXPECT_FLOAT_EQ(BarFoot(u, 3, CurveKw, 3, 0), 3);
    EXPECT_FLOAT_EQ(LargestCurveValue(u, 3, CurveKw, -2, 2, false), 7);
    // The need is each unit's own; its bar runs from the unit before.
    EXPECT_FLOAT_EQ(CurveValue(u, 1, CurveKw, 2, 0), 2);
    EXPECT_FLOAT_EQ(BarFoot(u, 1, CurveKw, 3, 0), 2);
    // Supply temperatures are not added up.
    EXPECT_FLOAT_EQ(CurveValue(u, 3, CurveTemperature, 3, 0), 4);
    EXPECT_FLOAT_EQ(BarFoot(u, 3, CurveTemperature, 3, 0), 2);
    EXPECT_FLOAT_EQ(LargestCurveValue(u, 3, CurveTemperature, -2, 2, false), 4);
    // A solar-cell unit adds nothing to the stack; shown, it is a pass of its own.
    const auto s = units(1, 9, true);
    EXPECT_FLOAT_EQ(CurveValue(s, 3, CurveKw, 2, 0), 1);
    EXPECT_FLOAT_EQ(CurveValue(s, 3, CurveKw, 3, 0), 5);
    EXPECT_FLOAT_EQ(LargestCurveValue(s, 3, CurveKw, 0, 0, false), 5);
    EXPECT_FLOAT_EQ(LargestCurveValue(s, 3, CurveKw, 0, 0, true), 9);
    // Heat ratio: one by one.
    EXPECT_FLOAT_EQ(CurveValue(u, 4, CurveRatio, 2, 0), 2);
    EXPECT_FLOAT_EQ(LargestCurveValue(u, 4, CurveRatio, 0, 0, false), 4);
}

}  // namespace
}  // namespace kr7
