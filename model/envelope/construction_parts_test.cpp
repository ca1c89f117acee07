#include "model/envelope/construction_parts.h"

#include <gtest/gtest.h>

#include <vector>

namespace kr7::envelope {
namespace {

TEST(RoofHeaviness, OptionsAndTheirLimits)
{
    const struct {
        float factor;
        int option;
    } cases[] = {{0.05f, 0}, {0.02f, 1}, {0.0075f, 2}, {0.035f, 1},  {0.0351f, 0},
                 {0.01375f, 1}, {0.0137f, 2}, {0.0f, 2},  {1.0f, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RoofHeavinessOption(c.factor), c.option) << c.factor;
}

TEST(StoreysArea, AboveAndBelowGroundCount)
{
    EXPECT_DOUBLE_EQ(StoreysTotalArea(100, 3, 1), 400);
    EXPECT_DOUBLE_EQ(StoreysTotalArea(100, 3, 0), 300);
    EXPECT_DOUBLE_EQ(StoreysTotalArea(0, 3, 1), 0);
}

TEST(LeakageSolve, TwoMeasurements)
{
    const struct {
        LeakageMeasurement a, b;
        bool solved, realistic;
        float L0, k, L20;
    } cases[] = {
        // The window's design values.
        {{10, 22, 0.34}, {-10, 22, 0.38}, true, true, 0.277f, 6.59f, 0.358f},
        // The same measurements the other way round.
        {{-10, 22, 0.38}, {10, 22, 0.34}, true, true, 0.277f, 6.59f, 0.358f},
        // Both at no temperature difference: the mean and no growth.
        {{20, 20, 0.3}, {22, 22, 0.5}, true, false, 0.4f, 0, 0.4f},
        // Less air change at the larger difference: the growth is negative.
        {{10, 22, 0.34}, {-10, 22, 0.30}, true, false, 0.403f, -4.524f, 0.322f},
        // All at no difference and no air change.
        {{20, 20, 0}, {20, 20, 0}, true, false, 0, 0, 0},
        // The same temperature difference twice has no solution.
        {{10, 22, 0.34}, {34, 22, 0.38}, false, false, 0, 0, 0},
        {{10, 22, 0.34}, {10, 22, 0.34}, false, false, 0, 0, 0},
        // One at no difference with no air change to divide by.
        {{20, 20, 0}, {-10, 22, 0.38}, false, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const LeakageSolution s = SolveLeakage(c.a, c.b);
        SCOPED_TRACE(::testing::Message() << c.a.airChange << " " << c.b.airChange << " " << c.b.outdoor);
        EXPECT_EQ(s.solved, c.solved);
        EXPECT_EQ(s.realistic, c.realistic);
        EXPECT_FLOAT_EQ(s.L0, c.L0);
        EXPECT_FLOAT_EQ(s.k, c.k);
        EXPECT_FLOAT_EQ(s.L20, c.L20);
    }
}

// A leakage beyond what a Single holds is no solution: nothing infinite is held.
TEST(LeakageSolve, AResultBeyondASingleIsNoSolution)
{
    const LeakageSolution s = SolveLeakage({10, 22, 3e38}, {-10, 22, 1});
    EXPECT_FALSE(s.solved);
    EXPECT_TRUE(s.tooLarge);
    EXPECT_EQ(s.L0, 0);
    EXPECT_EQ(s.L20, 0);
    EXPECT_FALSE(SolveLeakage({10, 22, 0.34}, {-10, 22, 0.38}).tooLarge);
}

TEST(LeakageSolve, TheModelGivesBackTheMeasurements)
{
    const LeakageSolution s = SolveLeakage({10, 22, 0.34}, {-10, 22, 0.38});
    EXPECT_NEAR(LeakageAtOutdoor(s.L0, s.k, 20 - 12), 0.34, 0.002);
    EXPECT_NEAR(LeakageAtOutdoor(s.L0, s.k, 20 - 32), 0.38, 0.002);
}

TEST(WallLayers, AreaWeightedMean)
{
    const struct {
        std::vector<WallLayer> layers;
        QString text;
    } cases[] = {
        {{{"a", 10, 0.2}, {"b", 30, 0.4}}, "0.35"},
        {{{"a", 10, 0.2}}, "0.20"},
        {{{"a", 0, 0.2}, {"b", 0, 0.4}}, "0.00"},
        {{}, "0.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LayersUValueText(c.layers, QLocale::c()), c.text);
    // The decimal sign is the user's.
    EXPECT_EQ(LayersUValueText(cases[0].layers, QLocale(QLocale::Swedish, QLocale::Sweden)), "0,35");
}

TEST(WallStrips, LayoutPatternsColoursAndHits)
{
    auto one = WallStrips(1);
    ASSERT_EQ(one.size(), 1u);
    ASSERT_EQ(one[0].size(), 1u);
    EXPECT_EQ(one[0][0].Xmin, 0);
    EXPECT_EQ(one[0][0].Xmax, 100);
    EXPECT_EQ(one[0][0].Style, 2);
    EXPECT_EQ(one[0][0].color, 0);

    auto three = WallStrips(3);
    ASSERT_EQ(three[1].size(), 3u);
    EXPECT_NEAR(three[0][0].Xmax, 33.33, 0.01);
    EXPECT_NEAR(three[2][0].Xmin, 66.67, 0.01);
    EXPECT_EQ(three[1][0].color, GB(1));
    EXPECT_EQ(three[1][1].color, 255 * 65536);  // blue
    EXPECT_EQ(three[1][2].color, 255);          // red
    EXPECT_EQ(three[0][0].Style, 2);
    EXPECT_EQ(three[1][0].Style, 3);
    EXPECT_EQ(three[2][0].Style, 4);

    auto many = WallStrips(14);
    EXPECT_EQ(many[6][0].Style, 1);   // strip 7 transparent
    EXPECT_EQ(many[12][0].Style, 7);  // strip 13 the last pattern
    EXPECT_EQ(many[13][0].Style, 1);  // and on from the first again
    EXPECT_EQ(WallStrips(0).size(), 0u);
    EXPECT_EQ(WallStrips(1000).size(), 100u);

    EXPECT_EQ(WallStripAt(three, -1, 50), std::nullopt);
    EXPECT_EQ(WallStripAt(three, float(100.0 / 3), 10), (std::pair{1, 1}));
    EXPECT_EQ(WallStripAt(three, 50, 50), (std::pair{2, 2}));
    EXPECT_EQ(GB(5), 0);
    EXPECT_EQ(GB(8), 64 * 65536 + 64 * 256 + 128);
}

}  // namespace
}  // namespace kr7::envelope
