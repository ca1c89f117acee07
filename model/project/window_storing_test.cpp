/*
 * Checks the issue list of a window input, the storing of that input into a construction working
 * copy, and the choice of a reflection variant. Windows() gives an input that raises no issue, and
 * the tests of the issues and of the storing alter single values of it. StoredWindows first fills
 * a working copy with the same input, so that a later StoreWindows has only the test's own
 * alterations to report.
 */
#include "model/project/window_storing.h"

#include "model/project/construction_working_copy.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using Issues = std::vector<WindowIssue>;

WindowInput Windows()
{
    WindowInput in;
    // The first index is the quantity (area, solar value, U-value, glass share), the second the
    // facade.
    for (int f = 0; f <= 3; ++f)
        in.values[0][f] = 10, in.values[1][f] = 0.6f, in.values[2][f] = 1.2f, in.values[3][f] = 80;
    in.modes = {1, 1, 1};
    return in;
}

TEST(WindowChecks, FindTheirIssuesInOrderAndARefusalEndsThem)
{
    // The cases sit on the limits and past them: solar 1, U 5 and glass share 10 pass, while 1.2,
    // 5.01 and 8 are reported.
    const struct {
        int row;
        float value;
        Issues issues;
    } cases[] = {
        {0, -1, {WindowIssue::NegativeArea}},
        {0, 0, {}},
        {1, 1.2f, {WindowIssue::SolarAboveOne}},
        {1, 1, {}},
        {1, -0.1f, {WindowIssue::NegativeSolar}},
        {2, 5, {}},
        {2, 5.01f, {WindowIssue::UAboveFive}},
        {2, -1, {WindowIssue::NegativeU}},
        {3, 8, {WindowIssue::LowGlassShare}},
        {3, 10, {}},
    };
    for (const auto& c : cases) {
        WindowInput in = Windows();
        in.values[c.row][1] = c.value;  // the east facade
        EXPECT_EQ(WindowIssues(in), c.issues) << c.row << " " << c.value;
    }
    WindowInput in = Windows();
    in.values[1][0] = 1.5f, in.values[2][2] = 6, in.values[3][3] = 5;
    EXPECT_EQ(WindowIssues(in), (Issues{WindowIssue::SolarAboveOne, WindowIssue::UAboveFive, WindowIssue::LowGlassShare}));
    // One negative area leaves none of the three issues found just above.
    in.values[0][0] = -1;
    EXPECT_EQ(WindowIssues(in), Issues{WindowIssue::NegativeArea});
    EXPECT_TRUE(IsWindowQuestion(WindowIssue::LowGlassShare));
    EXPECT_FALSE(IsWindowQuestion(WindowIssue::NegativeU));
}

// The windows of the input, stored before.
struct StoredWindows {
    ConstructionWorkingCopy copy;
    WindowInput input = Windows();
    StoredWindows()
    {
        // The copy takes the facade first and the row second, the reverse of the input.
        for (int f = 0; f <= 3; ++f)
            for (int row = 0; row <= 3; ++row)
                copy.edit.Kr_WindowEdit(f, row) = input.values[row][f];
        for (int row = 0; row <= 2; ++row)
            copy.Bl_WindowEdit(row) = 1;
    }
};
// The data stays outside the gtest base, so that a test can also build a plain StoredWindows of
// its own.
struct WindowStoring : StoredWindows, ::testing::Test {};

TEST_F(WindowStoring, CurtainsTypesAndReflectionAreStoredWithoutCountingAsAChange)
{
    // 1.2005 against the stored 1.2 is too small a step to count, yet the new value must still
    // reach the copy.
    input.values[2][0] = 1.2005f;
    input.internalShade = 0.5f;
    input.shadeTypes = {0, 1, 2, 3, 4};
    input.reflection = 3;
    EXPECT_FALSE(StoreWindows(copy, input));
    EXPECT_EQ(copy.edit.Kr_WindowEdit(0, 2), 1.2005f);
    EXPECT_EQ(copy.Lv_InternalShadeEdit, 0.5f);
    EXPECT_EQ(copy.Kr_ShadeStandardEdit(4), 4.0f);
    EXPECT_EQ(copy.Kv_VstreckTypEdit, 3);
}

TEST_F(WindowStoring, AValueAModeOrAShadingIsAChange)
{
    const auto change = [](WindowInput& in, int what) {
        if (what == 0)
            in.values[3][2] = 70;
        else if (what == 1)
            in.modes[2] = 4;
        else
            in.shading[3] = 1;
    };
    for (int what = 0; what < 3; ++what) {
        // A new copy for each case, since StoreWindows leaves the change of the case before in the
        // old one.
        StoredWindows fresh;
        change(fresh.input, what);
        EXPECT_TRUE(StoreWindows(fresh.copy, fresh.input)) << what;
    }
    input.shading[3] = 1;
    input.modes[2] = 4;
    StoreWindows(copy, input);
    EXPECT_EQ(copy.Bl_AvskuggningEdit(3), 1);
    EXPECT_EQ(copy.Bl_WindowEdit(2), 4);
}

TEST(WindowReflection, OnlyTheOfferedVariantsAreShownAndStored)
{
    // The decimal digits of available offer the variants, units for 1, tens for 2 and hundreds for
    // 3, so 110 offers 2 and 3. The choice is shown from two variants on.
    const struct {
        int available;
        bool shown;
        int stored, chosen, shownVariant, toStore;
    } cases[] = {
        {111, true, 3, 3, 3, 3},
        {110, true, 1, 2, 2, 2},   // variant 1 not offered: the first offered one is shown
        {11, true, 2, 1, 2, 1},
        {10, false, 1, 0, 2, 2},   // one variant only: that one, not variant 1
        {10, false, 3, 0, 2, 2},
        {0, false, 3, 0, 1, 3},    // nothing offered: the stored one stays
    };
    for (const auto& c : cases) {
        const ReflectionOffer offer = OfferedReflections(c.available);
        EXPECT_EQ(offer.shown(), c.shown) << c.available;
        EXPECT_EQ(ShownReflection(offer, c.stored), c.shownVariant) << c.available;
        EXPECT_EQ(ReflectionToStore(offer, c.chosen, c.stored), c.toStore) << c.available;
    }
}

}  // namespace
}  // namespace kr7
