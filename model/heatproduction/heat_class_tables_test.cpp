/*
 * Checks the two promises a model run leans on: the tables accept their outermost indexes and
 * throw SubscriptError just beyond them, and the services answer with a fixed value until a
 * function is set.
 */
#include "model/heatproduction/heat_class_tables.h"

#include "core/base/errors.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(HeatClassTables, TablesCoverTheirBoundsAndRefuseIndexesOutside)
{
    HeatClassTables t;
    t.ClassPartTime(2, 100) = 1.0f;
    t.ClassMonthShare(0, 12, 101) = 1.0f;
    t.MonthOperatingShare(10, 12) = 1.0f;
    t.ClassCircuitTemperature(5, -100) = 1.0f;
    t.ClassBrineTemperature(-100) = 1.0f;
    t.UnitClassBalance(-100)(2, 3, 3, 25) = 1.0f;
    t.UnitClassProduction(100)(25, 3, 2, 2) = 1.0f;
    // The day part ends at 2, the class at 100, and units count from 1, so unit 0 is refused too.
    EXPECT_THROW(t.ClassPartTime(3, 0), SubscriptError);
    EXPECT_THROW(t.ClassPartTemperature(0, 101), SubscriptError);
    EXPECT_THROW(t.UnitClassBalance(0)(1, 1, 0, 0), SubscriptError);
    EXPECT_THROW(t.UnitClassProduction(101), SubscriptError);
}

TEST(HeatClassTables, UnsetServicesFallBack)
{
    HeatClassTables t;
    EXPECT_EQ(t.vstreck(0, 1, -5.0f), 0.0f);
    EXPECT_EQ(t.interpolateTwoPoints(-5.0f, 1.0f, 2.0f), 2.0f);
    // Each argument has its own weight, so swapped arguments would show: 3 * 10 + 2 + 1 = 33.
    t.GetVstreck = [](int d, int c, float T) { return static_cast<float>(d * 10 + c) + T; };
    EXPECT_EQ(t.vstreck(3, 2, 1.0f), 33.0f);
}

}  // namespace
}  // namespace kr7
