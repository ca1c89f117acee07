#include "model/project/wall_storing.h"

#include "model/project/construction_working_copy.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

struct WallStoring : ::testing::Test {
    ConstructionWorkingCopy copy;
    WallInput input;
    WallStoring()
    {
        for (int f = 0; f <= 3; ++f) {
            copy.edit.Kr_WallEdit(f, 0) = 100;
            copy.edit.Kr_WallEdit(f, 1) = 0.02f;
            copy.edit.Kr_WallEdit(f, 2) = 0.2f;
            copy.edit.Kr_WindowEdit(f, 0) = 10;
            input.values[0][f] = 100, input.values[1][f] = 0.02f, input.values[2][f] = 0.2f;
        }
        for (int row = 0; row <= 2; ++row)
            copy.Bl_WallEdit(row) = 1, input.modes[row] = 1;
        copy.Pl_NoSimpEdit = 1;
        input.noSimp = 1;
    }
};

TEST(WallHeaviness, ClassesGiveTheirFactorsAndAnUnknownClassIsMedium)
{
    const struct {
        int heavinessClass;
        float factor;
    } cases[] = {{0, 0.05f}, {1, 0.02f}, {2, 0.0075f}, {3, 0.02f}, {-1, 0.02f}};
    for (const auto& c : cases)
        EXPECT_EQ(WallHeavinessOfClass(c.heavinessClass), c.factor) << c.heavinessClass;
}

TEST_F(WallStoring, NegativeAreasAndFactorsAreRefusedButANegativeUValueIsNot)
{
    const struct {
        int row;
        WallRefusal refusal;
    } cases[] = {{0, WallRefusal::NegativeArea}, {1, WallRefusal::NegativeHeaviness}, {2, WallRefusal::None}};
    for (const auto& c : cases) {
        WallInput in = input;
        in.values[c.row][1] = -1;
        EXPECT_EQ(CheckWalls(in), c.refusal) << c.row;
    }
    input.values[0] = {0, 0, 0, 0};
    input.values[1] = {0, 0, 0, 0};
    EXPECT_EQ(CheckWalls(input), WallRefusal::None);
}

TEST_F(WallStoring, AWallSmallerThanItsWindowsIsAskedAbout)
{
    EXPECT_FALSE(WallsSmallerThanWindows(copy, input));
    input.values[0][3] = 10;
    EXPECT_FALSE(WallsSmallerThanWindows(copy, input));
    input.values[0][3] = 9.5f;
    EXPECT_TRUE(WallsSmallerThanWindows(copy, input));
}

TEST_F(WallStoring, StoresEveryValueAndTellsWhetherTheWallsChanged)
{
    input.values[2][1] = 0.2005f;  // within the tolerance: stored, no change
    input.modes = {2, 1, 4};
    input.noSimp = 0;
    input.simpClass = 2;
    input.alfa = 0.9f, input.deep = 0.1f, input.sunheat = 0.3f;
    EXPECT_FALSE(StoreWalls(copy, input));
    EXPECT_EQ(copy.edit.Kr_WallEdit(1, 2), 0.2005f);
    EXPECT_EQ(copy.Bl_WallEdit(0), 2);
    EXPECT_EQ(copy.Bl_WallEdit(2), 4);
    EXPECT_EQ(copy.Pl_NoSimpEdit, 0);
    EXPECT_EQ(copy.Pv_SimpValEdit, 2);
    EXPECT_EQ(copy.Kr_WalldeepEdit, 0.1f);

    input.values[2][3] = -0.5f;
    input.modes = {0, 1, 1};
    EXPECT_TRUE(StoreWalls(copy, input));
    EXPECT_EQ(copy.edit.Kr_WallEdit(3, 2), -0.5f);
    EXPECT_EQ(copy.Bl_WallEdit(0), 2);  // no mode shown: the stored one stays
}

}  // namespace
}  // namespace kr7
