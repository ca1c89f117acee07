/*
 * Checks storing standard and own shading sets per facade, and the range check on factors. Sets go
 * in through StoreShadeSet or ApplyStandardShading, and comparing what ShadeSetOf reads back
 * covers temperatures and factors together. The range check takes a set directly and needs no
 * arrays.
 */
#include "model/project/shading_parameters.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// The references in a bind to the three arrays beside it, so a copied Arrays would still write to
// the original's arrays.
struct Arrays {
    Array<float, 2> on{{-1, 4}, {0, 1}}, dir{{-1, 4}, {0, 1}}, diff{{-1, 4}, {0, 1}};
    ShadingArrays a{on, dir, diff};
};

TEST(ShadingParameters, StandardOptionsByGroup)
{
    Arrays t;
    ASSERT_TRUE(ApplyStandardShading(t.a, 2, 2, 3.5f, 14));
    EXPECT_EQ(ShadeSetOf(t.a, 2), (ShadeSet{3.5f, 14, {1, 0.32f, 0.69f, 0.55f}}));
    // Option 4 ignores the climate pair 3.5 and 14 and brings its own 15 and 17.
    ASSERT_TRUE(ApplyStandardShading(t.a, 4, 1, 3.5f, 14));
    EXPECT_EQ(ShadeSetOf(t.a, 1), (ShadeSet{15, 17, {1, 0.39f, 1, 0.46f}}));
    ASSERT_TRUE(ApplyStandardShading(t.a, 0, 4, 3.5f, 14));
    EXPECT_EQ(ShadeSetOf(t.a, 4), (ShadeSet{0, 10, {1, 1, 1, 1}}));
    // The own solution changes nothing.
    const ShadeSet before = ShadeSetOf(t.a, 1);
    ASSERT_TRUE(ApplyStandardShading(t.a, 5, 1, 3.5f, 14));
    EXPECT_EQ(ShadeSetOf(t.a, 1), before);
}

TEST(ShadingParameters, FilmAndFixedShadingWaitForACalculation)
{
    for (int option = 1; option <= 3; ++option) {
        Arrays t;
        StoreShadeSet(t.a, 3, ShadeSet{10, 15, {1, 0, 1, 1}});
        EXPECT_FALSE(ApplyStandardShading(t.a, option, 3, ShadeClimateUnset, ShadeClimateUnset)) << option;
        // No -999 °C temperatures reach the facade.
        EXPECT_EQ(ShadeSetOf(t.a, 3), (ShadeSet{10, 15, {1, 0, 1, 1}})) << option;
    }
    Arrays t;
    EXPECT_TRUE(ApplyStandardShading(t.a, 4, 3, ShadeClimateUnset, ShadeClimateUnset));
}

TEST(ShadingParameters, StoringMarksOnlyAChange)
{
    Arrays t;
    const ShadeSet s{10, 15, {1, 0, 1, 1}};
    EXPECT_TRUE(StoreShadeSet(t.a, -1, s));
    EXPECT_FALSE(StoreShadeSet(t.a, -1, s));
    EXPECT_FLOAT_EQ(t.dir(-1, 1), 0);
    // The limits 0 and 1 themselves are in range, so only indexes 0 and 3 are reported.
    const auto out = ShadeFactorsOutOfRange(ShadeSet{0, 0, {1.5f, 1, 0, -0.1f}});
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].first, 0);
    EXPECT_EQ(out[1].first, 3);
    EXPECT_FLOAT_EQ(out[1].second, -0.1f);
}

}  // namespace
}  // namespace kr7
