/*
 * Checks how the table's texts and use boxes become curves: each case starts from opening(), and
 * the later ones alter a few boxes before comparing sizes or points.
 */
#include "model/heatproduction/cop_curves.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// No use box is ticked, so only columns and rows 0..2 count, each point being 1 x 3 = 3.
CopCurveTable opening()
{
    CopCurveTable t;
    t.brine = {"-18", "-10", "0", "10", "20", "20", "20"};
    t.supply = {"67", "60", "50", "40", "30", "20", "10", "0", "-10"};
    t.factor.fill(QStringLiteral("1"));
    t.cop = QStringLiteral("3");
    return t;
}

TEST(CopCurves, TheOpeningTableGivesThreeFlatCurves)
{
    const auto curves = CopCurves(opening());
    ASSERT_EQ(curves.size(), 3u);
    EXPECT_FLOAT_EQ(curves[0].supply, 67);
    EXPECT_EQ(curves[2].brine, (std::vector<float>{-18, -10, 0}));
    for (const auto& c : curves)
        EXPECT_EQ(c.cop, (std::vector<float>{3, 3, 3}));
}

TEST(CopCurves, UseBoxesTakeColumnsAndRowsIntoUseAsALeadingRun)
{
    CopCurveTable t = opening();
    // Box 2 stands for column 5; with boxes 0 and 1 unticked the run would end at column 2.
    t.brineUse[2] = true;
    SettleUseBoxes(t.brineUse, 2);
    EXPECT_TRUE(t.brineUse[0] && t.brineUse[1]);
    EXPECT_EQ(LastUsedColumn(t), 5);
    EXPECT_EQ(CopCurves(t)[0].brine.size(), 6u);

    t.supplyUse = {true, true, true, true, true, true};
    // Only box 0 survives, so rows 0..3 give 4 curves.
    t.supplyUse[1] = false;
    SettleUseBoxes(t.supplyUse, 1);
    EXPECT_EQ(t.supplyUse, (std::array<bool, 6>{true, false, false, false, false, false}));
    EXPECT_EQ(CopCurves(t).size(), 4u);
}

TEST(CopCurves, TheFactorsTimesTheRatedCop)
{
    CopCurveTable t = opening();
    // Row 1, column 2, written with a decimal comma: 2.5 x 3 = 7.5.
    t.factor[7 * 1 + 2] = QStringLiteral("2,5");
    EXPECT_FLOAT_EQ(CopCurves(t)[1].cop[2], 7.5f);
    t.cop.clear();
    for (const auto& c : CopCurves(t))
        for (float v : c.cop)
            EXPECT_EQ(v, 0.0f);
}

}  // namespace
}  // namespace kr7
