// The node updates through construction layers: the stability rule with its overshoot limit, the
// heat-balance rule and the end nodes, and a lone node of a layer that is refused without a write.
#include "engine/shading/layer_nodes.h"

#include <gtest/gtest.h>

namespace kr7::shading {
namespace {

// Nodes 0..10 with the given temperatures around node 5 and layers of node 4, 5 and 6.
LayerNodes row(float below, float own, float above, int Lb, int L, int La)
{
    LayerNodes n;
    n.sizeNodes(0, 10);
    n.LastNode = 10;
    // The nodes outside the middle need a layer within 1..13 too, because the end-node operations
    // look up coefficients through it.
    n.NodeLayer.fill(1);
    n.NodeTemp(4) = below;
    n.NodeTemp(5) = own;
    n.NodeTemp(6) = above;
    n.NodeLayer(4) = static_cast<std::int16_t>(Lb);
    n.NodeLayer(5) = static_cast<std::int16_t>(L);
    n.NodeLayer(6) = static_cast<std::int16_t>(La);
    // Both node sets start from the same temperatures, so their results can be compared directly.
    n.NodeTempX = n.NodeTemp;
    return n;
}

TEST(LayerNodes, StabilityRuleWithItsLimits)
{
    const struct {
        const char* what;
        float F, K, below, own, above, expected;
    } cases[] = {
        {"cut to the warmer neighbour", 0.9f, -0.8f, 20, 5, 18, 20},
        {"already above it stays", 0.3f, 0.4f, 20, 25, 18, 21.4f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Layers 1, 2, 2 put node 5 at a boundary, and FoStable 0 then selects the FoFull and
        // FoKeep formula. The first case gives 0.9 * 38 - 0.8 * 5 = 30.2, cut to 20. The second
        // gives 0.3 * 38 + 0.4 * 25 = 21.4, kept although it exceeds 20 because the node began at
        // 25.
        LayerNodes n = row(c.below, c.own, c.above, 1, 2, 2);
        n.FoStable(2) = 0;
        n.FoFull(2) = c.F;
        n.FoKeep(2) = c.K;
        n.Recalsx1(5);
        EXPECT_NEAR(n.NodeTempNew(5), c.expected, 1e-5);
    }

    LayerNodes inner = row(10, 20, 40, 3, 3, 3);
    inner.FoHalf(3) = 0.25f;
    inner.Recalsx1(5);
    inner.Recalsx1x(5);
    // Set 1 gets 0.5 * 20 + 0.25 * 50 = 22.5. Set 2 takes 0.25 / 25 = 0.01 and gets 20.1, so the
    // changes are 2.5 and 0.1.
    EXPECT_NEAR(inner.NodeTempNew(5) - 20, 25 * (inner.NodeTempXNew(5) - 20), 1e-3);
}

TEST(LayerNodes, ALoneNodeIsRefusedUnlessItsNeighboursAreEqual)
{
    LayerNodes equal = row(7, 7, 7, 1, 2, 3);
    equal.Recalsx1(5);
    EXPECT_EQ(equal.NodeTempNew(5), 7.0f);

    LayerNodes lone = row(5, 7, 7, 1, 2, 3);
    // A mark in the result cell, so that a write made before the throw would show.
    lone.NodeTempNew(5) = -1;
    try {
        lone.Recalsx1(5);
        FAIL() << "no error";
    } catch (const ThinLayerError& e) {
        EXPECT_EQ(e.position(), 5);
    }
    EXPECT_EQ(lone.NodeTempNew(5), -1.0f);

    // The heat-balance rule computes it all the same.
    lone.NodeHeatCap.fill(1000);
    lone.FoTwice.fill(0.1f);
    lone.Recals(5);
    // The heat capacities are equal, so the result is 7 + 0.1 * (5 - 7) = 6.8, less the pull of
    // 0.00002.
    EXPECT_NE(lone.NodeTempNew(5), -1.0f);
}

TEST(LayerNodes, CoefficientsAndStabilityLimit)
{
    LayerNodes n;
    n.NodeDist = 0.02f;
    n.TimeStep = 60;
    n.LayerDensity(1) = 2000;
    n.LayerSpecHeat(1) = 1000;
    n.LayerConductivity(1) = 1.6f;
    n.LayerDiffusivity(1) = 1.6f / 2000 / 1000;
    n.setFaks(1);
    EXPECT_NEAR(n.FoHalf(1), 0.48f, 1e-5);
    EXPECT_EQ(n.FoStable(1), -1);
    EXPECT_NEAR(n.FoTwice(1), 0.24f, 1e-5);
    // 60 / 2000 / 1000 / 0.02 = 0.0015, times 1.6 / 0.02 = 80. It is half of FoTwice because the
    // diffusivity was given as conductivity / (density * specific heat).
    EXPECT_NEAR(n.FoFull(1), 0.12f, 1e-5);
    EXPECT_NEAR(n.FoKeep(1), 0.76f, 1e-5);
    EXPECT_NEAR(n.NodeHeatCap(1), 40000, 1e-2);
    // Exactly 0.5 is not stable.
    n.NodeDist = 1;
    n.TimeStep = 0.25f;
    n.LayerDiffusivity(1) = 0.5f;
    n.setFaks(1);
    // 0.5 * 0.25 / 0.5^2 has no rounding error in binary, so the strict comparison is tested right
    // at the limit.
    EXPECT_EQ(n.FoHalf(1), 0.5f);
    EXPECT_EQ(n.FoStable(1), 0);
    EXPECT_THROW(n.setFaks(14), SubscriptError);
    n.NodeDist = 0;
    EXPECT_THROW(n.setFaks(1), DivisionByZeroError);
}

TEST(LayerNodes, HeatBalanceAndEndNodes)
{
    LayerNodes n = row(12, 12, 12, 1, 1, 1);
    n.NodeHeatCap.fill(500);
    n.FoTwice.fill(0.2f);
    n.Recals(5);
    EXPECT_NEAR(n.NodeTempNew(5), 12.0f, 1e-4);

    n.NodeTemp(0) = 20;
    n.NodeTemp(1) = 10;
    // Marks the far end, to show that direction 0 touches only the start of the row.
    n.NodeTempNew(9) = -1;
    n.RecalsOne(0);
    EXPECT_NEAR(n.NodeTempNew(1), 20 + 0.2f * 10, 1e-4);
    EXPECT_EQ(n.NodeTempNew(9), -1.0f);
    n.RecalsOne(1);
    // Nodes 10 and 9 are both still at 0, so node 9 gets about 0 in place of the mark.
    EXPECT_NE(n.NodeTempNew(9), -1.0f);
}

}  // namespace
}  // namespace kr7::shading
