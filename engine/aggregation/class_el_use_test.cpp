#include "engine/aggregation/class_el_use.h"

#include "engine/driver/calc_rig_test.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Classes -2..2: lighting and machines 1 + 2 in summer and 3 + 4 in winter (per hour, W/m²), the season
// percentage of the classes 0, 20, 45, 70 and 100, and 10 hours each in the day part.
struct ClassElUseTest : ::testing::Test, CalcRig<NumberTexts> {
    void SetUp() override
    {
        tables.Kv_MinTempClass(0) = -2;
        tables.Kv_MaxTempClass(0) = 2;
        const float season[] = {0, 20, 45, 70, 100};
        for (int c = -2; c <= 2; ++c)
            for (int p = 1; p <= 2; ++p) {
                tables.climateStep.Kv_FikPartOfYear(p, c) = season[c + 2];
                tables.climateStep.Kv_FikHours(p, c) = 10;
            }
        ResultatClass& r = results.CalcResult;
        for (int p = 1; p <= 2; ++p) {
            r.user(1, 1)->setEne(p, 1);
            r.user(3, 1)->setEne(p, 2);
            r.user(1, 2)->setEne(p, 3);
            r.user(3, 2)->setEne(p, 4);
            r.user(2, 2)->setEne(p, 100);  // persons do not count
        }
        project.building.Kr_Totalyta = 1000;
    }
    float use(int d, int p, int c) const { return tables.aggregation.Kr_ClassElUse(d, p, c); }
};

TEST_F(ClassElUseTest, TheClassSeasonChoosesBetweenSummerAndWinter)
{
    ctx.USERDAY_I = 2;
    CalcClassElUse(ctx);
    const float expected[] = {70, 70, 50, 30, 30};  // winter 7, halfway 5, summer 3; times 10 hours
    for (int c = -2; c <= 2; ++c) {
        EXPECT_FLOAT_EQ(use(2, 1, c), expected[c + 2]) << c;
        EXPECT_FLOAT_EQ(use(2, 2, c), expected[c + 2]) << c;
        EXPECT_FLOAT_EQ(use(1, 1, c), 0) << c;
    }
}

TEST_F(ClassElUseTest, ExtraUsersAddTheirMeanPowerOverTheDayPart)
{
    project.kr.Kr_Antal_ExtraEl = 1;
    project.kr.Kr_ExtraEl(0).Effekt = 2;
    project.kr.Kr_ExtraEl(0).Drifttid = 1000;
    project.kr.Kr_ExtraEl(0).Antal = 5;  // the number of units does not enter
    ctx.USERDAY_I = 1;
    CalcClassElUse(ctx);
    EXPECT_NEAR(use(1, 1, 2), (3 + 2000.0 / 3650) * 10, 1e-4);
    EXPECT_NEAR(use(1, 2, 2), (3 + 2000.0 / 5110) * 10, 1e-4);
}

TEST_F(ClassElUseTest, TheExtraUsersMeanPowerIsPerSquareMetreOfTheFloor)
{
    // 2 kW for 1000 h a year: 2 000 000 Wh over the floor and the day part's 3650 or 5110 hours.
    project.kr.Kr_Antal_ExtraEl = 1;
    project.kr.Kr_ExtraEl(0).Effekt = 2;
    project.kr.Kr_ExtraEl(0).Drifttid = 1000;
    ctx.USERDAY_I = 1;
    struct Case {
        float area;
        double day, night;  // W/m², by hand
    };
    for (const Case c : {Case{600, 0.913242, 0.652316}, Case{2400, 0.228311, 0.163079}}) {
        SCOPED_TRACE(c.area);
        project.building.Kr_Totalyta = c.area;
        CalcClassElUse(ctx);
        // Class 2 is summer: lighting and machines 3 W/m² beside the extra users, 10 hours.
        EXPECT_NEAR(use(1, 1, 2) / 10 - 3, c.day, 1e-5);
        EXPECT_NEAR(use(1, 2, 2) / 10 - 3, c.night, 1e-5);
    }
}

TEST_F(ClassElUseTest, ASecondCallGivesTheSameTableAndAClassWithoutHoursGetsNothing)
{
    tables.climateStep.Kv_FikHours(1, 0) = 0;
    tables.aggregation.Kr_ClassElUse(1, 1, 1) = 1234;
    CalcClassElUse(ctx);
    const auto first = tables.aggregation.Kr_ClassElUse;
    CalcClassElUse(ctx);
    EXPECT_TRUE(tables.aggregation.Kr_ClassElUse == first);
    EXPECT_FLOAT_EQ(use(1, 1, 0), 0);
    EXPECT_FLOAT_EQ(use(1, 1, 1), 30);
}

}  // namespace
}  // namespace kr7
