#include "model/project/type_building_rescale.h"

#include "model/envelope/building_values.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// 60 m x 12 m, 2 storeys of 3 m: facades 360 and 72 m², 720 m² a storey.
envelope::BuildingValues typeBuilding()
{
    envelope::BuildingValues b;
    b.Kr_Wall(0, 0) = b.Kr_Wall(3, 0) = 360;
    b.Kr_Wall(1, 0) = b.Kr_Wall(2, 0) = 72;
    b.Kr_Wall(0, 2) = 0.18f;
    b.Kr_Window(0, 0) = b.Kr_Window(3, 0) = 72;
    b.Kr_Window(1, 0) = b.Kr_Window(2, 0) = 7.2f;
    b.Kr_Floor(0) = 720;
    b.Kr_Floor(3) = 2;
    b.Kr_Totalyta = 1440;
    b.Kr_VOLYM = 4320;
    b.Kr_Roof(0) = 720;
    b.Kr_PortArea(0) = 6;
    b.Kr_PortArea(1) = 2;
    return b;
}

TEST(TypeBuildingRescale, SixtyByTwelveToFortyByTwentyThreeStoreys)
{
    envelope::BuildingValues b = typeBuilding();
    ASSERT_TRUE(RescaleTypeBuilding(b, 40, 20, 3));
    EXPECT_FLOAT_EQ(b.Kr_Wall(0, 0), 360);
    EXPECT_FLOAT_EQ(b.Kr_Wall(3, 0), 360);
    EXPECT_FLOAT_EQ(b.Kr_Wall(1, 0), 180);
    EXPECT_FLOAT_EQ(b.Kr_Wall(2, 0), 180);
    EXPECT_FLOAT_EQ(b.Kr_Floor(0), 800);
    EXPECT_FLOAT_EQ(b.Kr_Floor(3), 3);
    EXPECT_FLOAT_EQ(b.Kr_Totalyta, 2400);
    EXPECT_FLOAT_EQ(b.Kr_VOLYM, 7200);
    // The roof by 800 / 720, four significant digits.
    EXPECT_FLOAT_EQ(b.Kr_Roof(0), 800);
    // The window share of each facade stays: 20 % south, 10 % east.
    EXPECT_FLOAT_EQ(b.Kr_Window(0, 0), 72);
    EXPECT_FLOAT_EQ(b.Kr_Window(1, 0), 18);
    // Doors follow the facade's length: 6 x 40 / 60 and 2 x 20 / 12.
    EXPECT_FLOAT_EQ(b.Kr_PortArea(0), 4);
    EXPECT_FLOAT_EQ(b.Kr_PortArea(3), 4);
    EXPECT_FLOAT_EQ(b.Kr_PortArea(1), 3.333f);
    // Everything else stays.
    EXPECT_FLOAT_EQ(b.Kr_Wall(0, 2), 0.18f);
}

// The same type building made small: 20 m x 10 m, 3 storeys of 3 m, 600 m² of floor.
TEST(TypeBuildingRescale, TwentyByTenThreeStoreysIsSixHundredSquareMetres)
{
    envelope::BuildingValues b = typeBuilding();
    ASSERT_TRUE(RescaleTypeBuilding(b, 20, 10, 3));
    EXPECT_FLOAT_EQ(b.Kr_Wall(0, 0), 180);  // 20 x 3 x 3
    EXPECT_FLOAT_EQ(b.Kr_Wall(1, 0), 90);   // 10 x 3 x 3
    EXPECT_FLOAT_EQ(b.Kr_Floor(0), 200);
    EXPECT_FLOAT_EQ(b.Kr_Totalyta, 600);
    EXPECT_FLOAT_EQ(b.Kr_VOLYM, 1800);
    EXPECT_FLOAT_EQ(b.Kr_Roof(0), 200);     // 720 x 200 / 720
    EXPECT_FLOAT_EQ(b.Kr_Window(0, 0), 36); // 20 % of the south facade
    EXPECT_FLOAT_EQ(b.Kr_Window(1, 0), 9);  // 10 % of the east facade
}

TEST(TypeBuildingRescale, FourSignificantDigitsAndNothingToScaleFrom)
{
    envelope::BuildingValues b = typeBuilding();
    ASSERT_TRUE(RescaleTypeBuilding(b, 41.15, 100, 1));
    // 41.15 x 100 x 3 m = 12345 m³ is stored as 12350.
    EXPECT_FLOAT_EQ(b.Kr_VOLYM, 12350);

    struct Case {
        const char* what;
        void (*spoil)(envelope::BuildingValues&);
        double L, B, N;
    };
    const Case cases[] = {
        {"no floor area", [](envelope::BuildingValues& v) { v.Kr_Totalyta = 0; }, 40, 20, 3},
        {"no storeys", [](envelope::BuildingValues& v) { v.Kr_Floor(3) = 0; }, 40, 20, 3},
        {"no south facade", [](envelope::BuildingValues& v) { v.Kr_Wall(0, 0) = 0; }, 40, 20, 3},
        {"no length", [](envelope::BuildingValues&) {}, 0, 20, 3},
        {"no storeys given", [](envelope::BuildingValues&) {}, 40, 20, 0},
    };
    for (const Case& c : cases) {
        envelope::BuildingValues v = typeBuilding();
        c.spoil(v);
        const envelope::BuildingValues before = v;
        EXPECT_FALSE(RescaleTypeBuilding(v, c.L, c.B, c.N)) << c.what;
        EXPECT_EQ(v.Kr_Wall(1, 0), before.Kr_Wall(1, 0)) << c.what;
        EXPECT_EQ(v.Kr_VOLYM, before.Kr_VOLYM) << c.what;
    }
}

}  // namespace
}  // namespace kr7
