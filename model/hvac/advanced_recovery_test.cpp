/*
 * Checks the duct formula against drops worked by hand, and the trip of the recovery settings from
 * one project through the struct into another. The second test reads day 2 and stores to day 1, so
 * a mixed-up day index would show.
 */
#include "model/hvac/advanced_recovery.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(DuctLoss, TheDropOfEachLossAtTheNewProjectsTestValues)
{
    // 600 m², 1 l/s m²: the air carries 600 * 1 * 1215.6 / 1000 = 729.36 W/°C.
    struct Case {
        // Printed when a case fails, since the loop would otherwise not tell which row it was.
        const char* what;
        double ua, flow, duct, surrounding, drop;
    };
    // Expected drops are written as UA times temperature difference over 729.36, which keeps them
    // exact enough for the 1e-9 tolerance. The row with the colder duct fixes the sign: a negative
    // drop means the air gains heat.
    const Case cases[] = {
        {"supply duct at 18 °C to outdoor air at -20 °C", 10, 1, 18, -20, 10 * 38 / 729.36},
        {"exhaust duct at 24 °C to outdoor air", 10, 1, 24, -20, 10 * 44 / 729.36},
        {"supply duct to ground at 6 °C", 10, 1, 18, 6, 10 * 12 / 729.36},
        {"a duct colder than its surroundings warms", 10, 1, 6, 18, -10 * 12 / 729.36},
        {"no flow", 10, 0, 18, -20, 0},
        {"no wall", 0, 1, 18, -20, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(DuctLossDrop(c.ua, 600, c.flow, c.duct, c.surrounding), c.drop, 1e-9) << c.what;
    // The same two cases as rounded figures: 380 / 729.36 is 0.521 and 440 / 729.36 is 0.603.
    EXPECT_NEAR(DuctLossDrop(10, 600, 1, 18, -20), 0.52, 0.005);
    EXPECT_NEAR(DuctLossDrop(10, 600, 1, 24, -20), 0.60, 0.005);
    // A zero area makes the heat capacity flow 0 just as a zero flow does, so the early return
    // gives exactly 0.
    EXPECT_EQ(DuctLossDrop(10, 0, 1, 18, -20), 0.0);
}

TEST(AdvancedRecovery, ItTravelsWholeButTheAdvancedSwitch)
{
    // Values sit in different rows and in both columns, so swapped indices would be noticed.
    ProjectHvac h;
    h.Kr_VerkningsgradVariUse(2, 1) = 1;
    h.Kr_VerkningsgradVariUse(2, 7) = 1;
    h.Kr_VerkningsgradVariabel(2, 1, 4) = 80;
    h.Kr_VerkningsgradVariabel(2, 0, 10) = 12;
    h.Kr_VerkningsgradLimit(2) = 1;
    h.Kr_VerkningsgradFull(2) = 1;
    h.Kr_InAirProtected(2) = 1;
    AdvancedRecovery r = AdvancedRecoveryOf(h, 2);
    EXPECT_EQ(r.data(1, 4), 80.0f);
    EXPECT_EQ(r.data(0, 10), 12.0f);
    EXPECT_EQ(r.settings(7), 1.0f);
    ProjectHvac other;
    // The struct came back with 1 here. Clearing it makes it differ from the 1 set in the target
    // further down.
    r.settings(1) = 0;
    StoreAdvancedRecovery(other, 1, r);
    EXPECT_EQ(other.Kr_VerkningsgradVariabel(1, 1, 4), 80.0f);
    EXPECT_EQ(other.Kr_VerkningsgradVariUse(1, 7), 1.0f);
    EXPECT_EQ(other.Kr_VerkningsgradLimit(1), 1.0f);
    EXPECT_EQ(other.Kr_VerkningsgradFull(1), 1);
    EXPECT_EQ(other.Kr_InAirProtected(1), 1.0f);
    // The other day type is left alone.
    EXPECT_EQ(other.Kr_VerkningsgradVariabel(2, 1, 4), 0.0f);
    // The advanced switch stays the unit window's.
    other.Kr_VerkningsgradVariUse(1, 1) = 1;
    // The struct holds 0 and the project 1, so copying element 1 would turn the switch off and
    // fail the next check.
    StoreAdvancedRecovery(other, 1, r);
    EXPECT_EQ(other.Kr_VerkningsgradVariUse(1, 1), 1.0f);
}

}  // namespace
}  // namespace kr7
