#include "engine/driver/building_demand.h"

#include "engine/driver/run_tables.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(BuildingDemand, WeighsTheDayTypesAsTheResultsDoAndHoldsTheEdges)
{
    auto t = std::make_unique<RunTables>();
    t->Kv_MinTempClass(0) = -10;
    t->Kv_MaxTempClass(0) = 30;
    t->caseBalance.Lv_HeatDemandTable(1, 1, 1, -10) = 7;   // weekday radiators by day at -5 °C
    t->caseBalance.Lv_HeatDemandTable(2, 1, 1, -10) = 14;  // holiday
    t->caseBalance.Lv_HeatDemandTable(1, 2, 3, 30) = 2;    // weekday hot water by night at 15 °C
    t->climateStep.Kv_FikHours(1, 4) = 12;
    t->Pv_LastDayType = 1;
    BuildingClassDemand one = BuildingDemandOf(*t);
    EXPECT_FLOAT_EQ(one.radiator(1, -10), 7);
    EXPECT_FLOAT_EQ(one.radiator(1, -40), 7);  // below the climate: its lowest class
    EXPECT_FLOAT_EQ(one.hotWater(2, 100), 2);  // above: its highest
    EXPECT_FLOAT_EQ(one.hours(1, 4), 12);

    t->Pv_LastDayType = 2;
    BuildingClassDemand both = BuildingDemandOf(*t);
    EXPECT_FLOAT_EQ(both.radiator(1, -10), 9);  // (5 × 7 + 2 × 14) / 7
    EXPECT_FLOAT_EQ(both.hotWater(2, 30), 10.0f / 7);
}

}  // namespace
}  // namespace kr7
