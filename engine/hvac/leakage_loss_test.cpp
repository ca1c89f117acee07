#include "engine/hvac/leakage_loss.h"

#include "engine/driver/calc_rig_test.h"

#include "core/base/errors.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

struct LeakageLoss : ::testing::Test {
    CalcRig<NumberTexts> rig;
    void SetUp() override
    {
        rig.project.building.Kr_Leaking = 0.5f;
        rig.project.building.Kr_VOLYM = 1000;
        rig.ctx.USERDAY_I = 2;  // every setting below is the holiday's
    }
    // The detailed leakage table of the holiday: differences 0 and 20 K, day part 0.1 and 0.5 1/h.
    void detailedTable(std::int16_t system, float flag)
    {
        auto& h = rig.project.hvac;
        h.Kr_Systemval(2) = system;
        h.Kr_Details(2, 5, 6) = flag;
        const float row[] = {0, 20, 0.1f, 0.2f, 0.5f, 0.6f};
        for (int j = 1; j <= 6; ++j)
            h.Kr_Details(2, 6, j) = row[j - 1];
    }
};

TEST_F(LeakageLoss, FormulaGrowsWithTheSquareRootOfTheDifference)
{
    EXPECT_NEAR(GetLeakageLoss(rig.ctx, 1, 20, -5), 168.83, 0.01);  // no growth: any temperatures
    EXPECT_NEAR(GetLeakageLoss(rig.ctx, 2, -5, 20), 168.83, 0.01);
    rig.project.building.Kr_Leakfakt = 10;
    EXPECT_NEAR(GetLeakageLoss(rig.ctx, 1, 20, -5), 253.25, 0.01);
    EXPECT_NEAR(GetLeakageLoss(rig.ctx, 1, -5, 20), 253.25, 0.01);  // the difference counts as its size
    rig.project.building.Kr_Leaking = -0.5f;
    EXPECT_NEAR(GetLeakageLoss(rig.ctx, 1, 20, -5), 253.25, 0.01);  // never negative
}

TEST_F(LeakageLoss, DetailedTableOfExhaustAndNaturalDraughtSystems)
{
    struct Case {
        std::int16_t system;
        float flag;
        std::int16_t dayPart;
        double dT;
        double expected;
    };
    const Case cases[] = {
        {5, 1.0f, 1, 10, 101.3},     // on the line
        {5, 1.0f, 1, 30, 236.37},    // beyond the second difference: extrapolated (0.7 1/h)
        {5, 1.0f, 1, -5, 168.83},    // indoor air not warmer: the rate at the second difference
        {5, 1.0f, 1, 0, 168.83},
        {4, 1.0f, 2, 10, 135.07},    // the night part's columns: 0.2 and 0.6 1/h
        {5, 0.999f, 1, 10, 168.83},  // the flag is not exactly 1: the formula
        {1, 1.0f, 1, 10, 168.83},    // other systems use the formula
    };
    for (const Case& c : cases) {
        detailedTable(c.system, c.flag);
        EXPECT_NEAR(GetLeakageLoss(rig.ctx, c.dayPart, 20, 20 - c.dT), c.expected, 0.01)
            << c.system << " " << c.flag << " " << c.dT;
    }
}

TEST_F(LeakageLoss, DetailedTableLimitsAndDegenerateLine)
{
    detailedTable(5, 1.0f);
    auto& row = rig.project.hvac.Kr_Details;
    row(2, 6, 3) = 0.5f, row(2, 6, 5) = 0.1f;  // a falling line
    EXPECT_EQ(GetLeakageLoss(rig.ctx, 1, 20, -30), 0.0f);  // below 0 on the line: 0
    row(2, 6, 2) = 0;                                       // both differences 0: the mean of the rates
    EXPECT_NEAR(GetLeakageLoss(rig.ctx, 1, 20, 10), 0.3 * 1000 / 3600 * 1215.6, 0.01);
    row(2, 6, 5) = -0.1f;                                   // a negative entered rate keeps its sign
    EXPECT_LT(GetLeakageLoss(rig.ctx, 1, 20, 25), 0.0f);
    row(2, 6, 5) = 1000;
    rig.project.building.Kr_VOLYM = 3e38f;
    EXPECT_THROW(GetLeakageLoss(rig.ctx, 1, 20, 25), OverflowError);
}

}  // namespace
}  // namespace kr7
