#include "model/envelope/transmission_estimate.h"

#include "model/envelope/building_values.h"

#include <gtest/gtest.h>

using namespace kr7::envelope;

namespace {

// A climate of two classes: 0 °C (c = 0) for 1000 day and 2000 night hours, +10 °C (c = 20) for 500 and
// 500 hours; the day part is 1 °C warmer than the class, the night 1 °C colder.
TransmissionClassTables climate()
{
    TransmissionClassTables t;
    t.indoorTemp = [](int u, int p, int) { return u == 1 ? (p == 1 ? 21.0f : 18.0f) : 20.0f; };
    t.dayPartTemp = [](int p, int c) { return c / 2.0f + (p == 1 ? 1.0f : -1.0f); };
    t.dayPartHours = [](int p, int c) { return c == 0 ? (p == 1 ? 1000.0f : 2000.0f) : c == 20 ? 500.0f : 0.0f; };
    t.slabUnderTemp = [](int, int) { return 8.0f; };
    t.leakageLoss = [](int, double, double) { return 100.0f; };
    return t;
}

}  // namespace

TEST(TransmissionEstimate, ManualModeCountsOnlyLosses)
{
    TransmissionInput in;
    in.indoorTemp = 20;
    in.slabUnderTemp = 8;
    in.ua = {0.1f, 0.2f, 0.05f};
    in.uaLeak = 0.3f;
    const auto t = TransmissionTable(in, climate());
    // Damped: (20 - 0) × 1000 + (20 - 10) × 500 by day, independent of the day part's temperature.
    EXPECT_FLOAT_EQ(t(1, DampedPath), 0.2f * (20 * 1000 + 10 * 500));
    EXPECT_FLOAT_EQ(t(2, DampedPath), 0.2f * (20 * 2000 + 10 * 500));
    EXPECT_FLOAT_EQ(t(1, UndampedPath), 0.1f * (19 * 1000 + 9 * 500));
    EXPECT_FLOAT_EQ(t(2, LeakagePath), 0.3f * (21 * 2000 + 11 * 500));
    EXPECT_FLOAT_EQ(t(1, FixedPath), 0.05f * 12 * 1500);
    for (int k = 0; k <= 3; ++k)
        EXPECT_FLOAT_EQ(t(0, k), t(1, k) + t(2, k));
    // A slab underside at or above the indoor temperature loses nothing.
    in.slabUnderTemp = 25;
    EXPECT_FLOAT_EQ(TransmissionTable(in, climate())(0, FixedPath), 0);
    // No conductances, no loss.
    EXPECT_FLOAT_EQ(TransmissionTable(TransmissionInput{}, climate())(0, DampedPath), 0);
}

TEST(TransmissionEstimate, BuildingModeWeighsTheWeekByTheDayTypesInUse)
{
    TransmissionInput in;
    in.fromBuilding = true;
    in.buildingUA = {0, 0.2f, 0};
    in.totalArea = 100;
    TransmissionClassTables t = climate();
    const auto weekdaysOnly = TransmissionTable(in, t);
    EXPECT_FLOAT_EQ(weekdaysOnly(1, DampedPath), 0.2f * (21 * 1000 + 11 * 500));
    EXPECT_FLOAT_EQ(weekdaysOnly(1, LeakagePath), 1.0f * (20 * 1000 + 10 * 500));
    t.weekendInUse = true;
    const auto week = TransmissionTable(in, t);
    EXPECT_FLOAT_EQ(week(1, DampedPath), 0.2f * ((5 * 21 + 2 * 20) / 7.0f * 1000 + (5 * 11 + 2 * 10) / 7.0f * 500));
}

TEST(TransmissionEstimate, ConductancesOfTheBuilding)
{
    BuildingValues b;
    b.Kr_Window(0, 0) = 10;
    b.Kr_Window(0, 2) = 1.5f;
    b.Kr_Roof(3) = 2;
    b.Kr_Roof(6) = 2;
    b.Kr_PortArea(1) = 4;
    b.Kr_PortUVal(1) = 1;
    auto net = [](int n) { return n == 5 ? 30.0f : 10.0f; };
    const TransmissionConductances ua = BuildingConductances(b, net, 100);
    EXPECT_FLOAT_EQ(ua.undamped, (15 + 4 + 4) / 100.0f);
    EXPECT_FLOAT_EQ(ua.damped, 0.5f);
    EXPECT_FLOAT_EQ(ua.fixed, 0.3f);
    const TransmissionConductances none = BuildingConductances(b, net, 0);
    EXPECT_FLOAT_EQ(none.damped, 0);
}

// The same building on two floor areas: every path is per m² of total floor area, so four times the area
// gives a quarter of the loss per m². Hand figures: facades and roof 5 × 24 = 120 W/°C, the slab 60 W/°C,
// the leakage 100 W/°C; by day class 0 °C counts 1000 h at 21 - 0 K (slab 21 - 8 K) and class +10 °C
// 500 h at 21 - 10 K (slab 13 K); the leakage counts the day part's outdoor temperature, 1 °C warmer.
TEST(TransmissionEstimate, BuildingModeIsPerSquareMetreOfFloorArea)
{
    BuildingValues b;
    auto net = [](int n) { return n == 5 ? 60.0f : 24.0f; };
    struct Case {
        float area;
        double damped, fixed, leakage;  // Wh per m² of floor by day
    };
    for (const Case& c : {Case{600, 120.0 / 600 * (21 * 1000 + 11 * 500), 60.0 / 600 * 13 * 1500,
                               100.0 / 600 * (20 * 1000 + 10 * 500)},
                          Case{2400, 120.0 / 2400 * (21 * 1000 + 11 * 500), 60.0 / 2400 * 13 * 1500,
                               100.0 / 2400 * (20 * 1000 + 10 * 500)}}) {
        TransmissionInput in;
        in.fromBuilding = true;
        in.totalArea = c.area;
        in.buildingUA = BuildingConductances(b, net, c.area);
        const auto t = TransmissionTable(in, climate());
        EXPECT_NEAR(t(1, DampedPath) / c.damped, 1.0, 1e-5) << c.area;
        EXPECT_NEAR(t(1, FixedPath) / c.fixed, 1.0, 1e-5) << c.area;
        EXPECT_NEAR(t(1, LeakagePath) / c.leakage, 1.0, 1e-5) << c.area;
    }
}
