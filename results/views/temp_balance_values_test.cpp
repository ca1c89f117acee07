#include "results/views/temp_balance_values.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// A climate from -10 °C to +5 °C (classes -20..10) where every balance part p of day part d in class c
// has the power p + d/10 + c/100 W/m², with 10 day hours and 20 night hours in every class.
struct Climate {
    Array<float, 3> balance{{0, 2}, {0, 25}, {-100, 101}};
    Array<float, 2> hours{{0, 2}, {-100, 100}};
    TempBalanceInputs in;
    Climate()
    {
        for (int d = 0; d <= 2; ++d)
            for (int p = 0; p <= 25; ++p)
                for (int c = -100; c <= 101; ++c)
                    balance(d, p, c) = float(p + d / 10.0 + c / 100.0);
        for (int c = -20; c <= 10; ++c) {
            hours(1, c) = 10;
            hours(2, c) = 20;
        }
        in = {&balance, &hours, -20, 10, 100};
    }
};

TEST(TempBalanceValues, ColumnsTakeTheirBalanceParts)
{
    const int expected[] = {999, 20, 21, 7, 6, 5, 4, 3, 2, 1, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 22};
    for (int k = 0; k <= 20; ++k)
        EXPECT_EQ(GetIndexOfCurve(k), expected[k]) << k;
    EXPECT_EQ(GetIndexOfCurve(21), 9999);
    EXPECT_EQ(GetIndexOfCurve(-1), 9999);
}

TEST(TempBalanceValues, UnitsByHand)
{
    Climate k;
    // Part 3 in class 4 (2 °C): day 3.14 W/m², night 3.24, whole day 3.04; 100 m².
    struct Case {
        int dayPart, unit;
        double value;
    };
    const Case cases[] = {
        {1, 0, 3.14},               // W/m²
        {1, 1, 3.14 * 10},          // Wh/m²: the day hours
        {2, 1, 3.24 * 20},          // the night hours
        {0, 1, 3.04 * 30},          // the whole day: the day and night hours together
        {2, 2, 3.24 * 100 / 1000},  // kW
        {0, 3, 3.04 * 30 * 100 / 1000},
        {1, 7, 3.14 * 10 * 100 / 1000},  // any other unit is kWh
        {1, -1, 3.14 * 10 * 100 / 1000},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(SetDataForTemp(k.in, 3, 4, c.dayPart, c.unit), c.value, 1e-4) << c.dayPart << " " << c.unit;
    // The per-m² units stay with the floor area, the building's kW and kWh follow it: 600 and 2400 m².
    for (float area : {600.0f, 2400.0f}) {
        k.in.Kr_Totalyta = area;
        EXPECT_NEAR(SetDataForTemp(k.in, 3, 4, 2, 0), 3.24, 1e-5) << area;
        EXPECT_NEAR(SetDataForTemp(k.in, 3, 4, 0, 1), 3.04 * 30, 1e-4) << area;
        EXPECT_NEAR(SetDataForTemp(k.in, 3, 4, 2, 2) / (3.24 * area / 1000), 1.0, 1e-6) << area;  // 1.944 / 7.776 kW
        EXPECT_NEAR(SetDataForTemp(k.in, 3, 4, 0, 3) / (3.04 * 30 * area / 1000), 1.0, 1e-6) << area;  // 54.72 / 218.88 kWh
    }
    k.in.Kr_Totalyta = 100;
    // A class without hours has no energy, but its mean power stays.
    EXPECT_FLOAT_EQ(SetDataForTemp(k.in, 3, 40, 1, 1), 0);
    EXPECT_NEAR(SetDataForTemp(k.in, 3, 40, 1, 0), 3.5, 1e-5);
}

TEST(TempBalanceValues, ChartRangeCoversTheClassesTheBoxesShow)
{
    struct Case {
        double from, to;
        int first, count;
    };
    const Case cases[] = {
        {-20, 20, -40, 81},
        {-20.25, 0, -40, 41},  // -40.5 rounds to the even -40
        {25.5, 30, 50, 1},      // both ends limited to 25 °C: one bar
        {-28.5, 31, -50, 101},  // "Auto skala" of a northern climate: -25 to 25 °C
        {-60, 60, -50, 101},
        {3, 3, 6, 1},
    };
    for (const auto& c : cases) {
        const auto r = TempBalanceClassRange(c.from, c.to);
        ASSERT_TRUE(r) << c.from;
        EXPECT_EQ(r->first, c.first) << c.from;
        EXPECT_EQ(r->count(), c.count) << c.from;
    }
    EXPECT_FALSE(TempBalanceClassRange(5, 4));
    EXPECT_FALSE(TempBalanceClassRange(4.3, 4.2));  // classes 9 and 8
}

TEST(TempBalanceValues, TableClassRoundsHalvesToEvenWithinFiftyDegrees)
{
    struct Case {
        double t;
        int cls;
        double shown;
    };
    const Case cases[] = {
        {75, 100, 50}, {-60, -100, -50}, {2.3, 5, 2.3}, {2.5, 5, 2.5}, {0.25, 0, 0.25}, {0.75, 2, 0.75},
        {1.25, 2, 1.25}, {-0.25, 0, -0.25}, {2.25, 4, 2.25}, {2.75, 6, 2.75}, {0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TableClass(c.t), c.cls) << c.t;
        EXPECT_DOUBLE_EQ(LimitTableTemperature(c.t), c.shown) << c.t;
    }
}

TEST(TempBalanceValues, GridStorageIsMinusTheSumOfTheBuildingParts)
{
    Climate k;
    const auto range = TempBalanceClassRange(-10, -9);
    ASSERT_TRUE(range);
    const TempBalanceGrid g = TempBalanceGridOf(k.in, *range, 1, 0, QLocale(QLocale::Swedish, QLocale::Sweden));
    EXPECT_EQ(g.categories, (QStringList{"-10C", "-9,5C", "-9C"}));
    for (int r = 1; r <= 3; ++r) {
        const int c = -20 + r - 1;
        double sum = 0;
        for (int col = 3; col <= 19; ++col)
            sum += g.cells(r, col);
        // Parts 1..17 of day part 1: sum of p + 0.1 + c/100.
        EXPECT_NEAR(sum, 153 + 17 * (0.1 + c / 100.0), 1e-3);
        EXPECT_NEAR(g.cells(r, TempBalanceStorageColumn), -sum, 1e-4);
        EXPECT_EQ(g.cells(r, TempBalanceImbalanceColumn), 0);
        EXPECT_NEAR(g.cells(r, 1), 20.1 + c / 100.0, 1e-4);  // heat to drained water
        EXPECT_NEAR(g.cells(r, 20), 22.1 + c / 100.0, 1e-4);  // drain losses
    }
    EXPECT_EQ(TempBalanceGridOf(k.in, *TempBalanceClassRange(-20, 20), 0, 0, QLocale::c()).categories.size(), 81);
}

TEST(TempBalanceValues, StorageByClassForEveryDayPartOfTheClimate)
{
    Climate k;
    const Array<float, 2> s = StorageByClassOf(k.in, 1);  // Wh/m²
    for (int d = 0; d <= 2; ++d) {
        const double hours = d == 0 ? 30 : d == 1 ? 10 : 20;
        EXPECT_NEAR(s(d, 0), -(153 + 17 * d / 10.0) * hours, 1e-2) << d;
        EXPECT_EQ(s(d, 11), 0) << d;  // above the climate's classes
    }
}

}  // namespace
}  // namespace kr7
