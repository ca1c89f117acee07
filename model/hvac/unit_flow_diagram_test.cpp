#include "model/hvac/unit_flow_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kr7::ahu {
namespace {

// The flow shapes: what lies between the three background boxes and the two axes.
std::vector<FlowDiagramShape> Flows(const FlowDiagram& d)
{
    return {d.shapes.begin() + 3, d.shapes.end() - 2};
}

bool Has(const std::vector<FlowDiagramShape>& s, double x1, double y1, double x2, double y2, std::uint32_t c)
{
    return std::any_of(s.begin(), s.end(), [&](const FlowDiagramShape& k) {
        return !k.filled && std::abs(k.x1 - x1) < 1e-6 && std::abs(k.y1 - y1) < 1e-6 && std::abs(k.x2 - x2) < 1e-6 &&
               std::abs(k.y2 - y2) < 1e-6 && k.colour == c;
    });
}

TEST(UnitFlowDiagram, NoReferenceDrawsNothingAndOtherKindsOnlyTheBackground)
{
    FlowDiagramInputs in;
    in.P = 0;
    EXPECT_FALSE(UnitFlowDiagram(in).drawn);
    for (int kind : {0, 4, 5}) {
        in = {};
        in.kind = kind;
        in.F = 2;
        const FlowDiagram d = UnitFlowDiagram(in);
        EXPECT_TRUE(d.drawn);
        EXPECT_EQ(d.shapes.size(), 5u);  // three background boxes, two axes
    }
}

TEST(UnitFlowDiagram, LevelsFollowTheHandCalculation)
{
    // CAV, one speed, night operation: full flow day and night.
    FlowDiagramInputs cav;
    cav.F = 2;
    cav.nightfan = true;
    auto s = Flows(UnitFlowDiagram(cav));
    ASSERT_EQ(s.size(), 1u);
    EXPECT_TRUE(Has(s, 0, 100, 240, 100, DiagramBlack));

    // CAV without night operation, hygiene 1.0 at night against 2.0: night at 50, full by day.
    cav.nightfan = false;
    cav.Hn = 1.0f;
    s = Flows(UnitFlowDiagram(cav));
    EXPECT_TRUE(Has(s, 0, 50, 80, 50, DiagramBlack));
    EXPECT_TRUE(Has(s, 80, 100, 80, 50, DiagramBlack));
    EXPECT_TRUE(Has(s, 80, 100, 180, 100, DiagramBlack));

    // Active night cooling runs the full flow at night in red over the blue hygiene level.
    cav.activeNightCooling = true;
    s = Flows(UnitFlowDiagram(cav));
    EXPECT_TRUE(Has(s, 0, 100, 80, 100, DiagramRed));
    EXPECT_TRUE(Has(s, 0, 50, 80, 50, DiagramBlue));

    // Two speeds day and night: the low speed 0.5 of the full 2.0 is 25 %, whatever unit shows it.
    FlowDiagramInputs two;
    two.F = 2;
    two.L = 0.5f;
    two.nightfan = true;
    two.twoSpeed = true;
    s = Flows(UnitFlowDiagram(two));
    EXPECT_TRUE(Has(s, 0, 100, 240, 100, DiagramRed));
    EXPECT_TRUE(Has(s, 0, 25, 240, 25, DiagramBlue));
    two.nightLowOnly = true;
    s = Flows(UnitFlowDiagram(two));
    EXPECT_TRUE(Has(s, 0, 25, 80, 25, DiagramBlack));
    EXPECT_TRUE(Has(s, 80, 100, 180, 100, DiagramBlack));

    // VAV with both hygiene flows 3.0 above the full 2.0: the night hygiene flow is the reference.
    FlowDiagramInputs vav;
    vav.kind = 2;
    vav.F = 2;
    vav.Hd = vav.Hn = 3;
    s = Flows(UnitFlowDiagram(vav));
    EXPECT_TRUE(Has(s, 0, 100, 80, 100, DiagramBlue));
    EXPECT_TRUE(Has(s, 80, 100, 180, 100, DiagramBlue));

    // Water-borne cooling, 2.0 by day and 1.0 at night.
    FlowDiagramInputs water;
    water.kind = 3;
    water.Hd = 2;
    water.Hn = 1;
    s = Flows(UnitFlowDiagram(water));
    EXPECT_TRUE(Has(s, 0, 50, 80, 50, DiagramBlack));
    EXPECT_TRUE(Has(s, 80, 100, 180, 100, DiagramBlack));

    // No full flow: the levels lie on the bottom edge, nothing divides by zero.
    FlowDiagramInputs none;
    none.nightfan = false;
    none.Hn = 0;
    s = Flows(UnitFlowDiagram(none));
    EXPECT_TRUE(Has(s, 0, 0, 80, 0, DiagramBlack));

    // Water-borne cooling against a flow below 0.000001 l/s m² counts as against none, as every other
    // level of the diagram does: both levels on the bottom edge.
    FlowDiagramInputs tiny;
    tiny.kind = 3;
    tiny.Hd = 5e-7f;
    tiny.Hn = 0;
    s = Flows(UnitFlowDiagram(tiny));
    EXPECT_TRUE(Has(s, 80, 0, 180, 0, DiagramBlack));
    EXPECT_FALSE(Has(s, 80, 100, 180, 100, DiagramBlack));
}

// The VAV rows by which flow is the largest, and a CAV night hygiene flow above the percent unit's
// reference, each against its hand-drawn lines.
TEST(UnitFlowDiagram, TheLargestFlowIsTheReferenceOfEachVavRow)
{
    struct Line { double x1, y1, x2, y2; std::uint32_t c; };
    struct Case { int kind; float F, Hd, Hn, P; bool night; std::vector<Line> lines; };
    const std::vector<Case> cases{
        // Day hygiene 4 above the full 2, night 1: against 4 the full flow is 50, the night 25.
        {2, 2, 4, 1, 1, true, {{0, 25, 80, 25, DiagramBlue}, {80, 100, 180, 100, DiagramBlack},
                                {0, 50, 80, 50, DiagramBlack}, {180, 100, 180, 50, DiagramBlack}}},
        // Night hygiene 4 above the full 2, day 1: the day runs between 50 and 25, the night at 100.
        {2, 2, 1, 4, 1, false, {{0, 100, 80, 100, DiagramBlack}, {80, 50, 180, 50, DiagramBlack},
                                 {80, 25, 180, 25, DiagramBlue}}},
        // The full 4 largest, hygiene 2 by day and 1 at night: 50 and 25.
        {2, 4, 2, 1, 1, true, {{0, 25, 80, 25, DiagramBlue}, {80, 50, 180, 50, DiagramBlue},
                                {0, 100, 240, 100, DiagramBlack}}},
        {2, 4, 2, 1, 1, false, {{0, 25, 80, 25, DiagramBlack}, {80, 100, 180, 100, DiagramBlack},
                                 {80, 50, 180, 50, DiagramBlue}}},
        // CAV, night hygiene 2 above the reference 1: 100 at night, the full 1 is 50 by day.
        {1, 1, 0, 2, 1, false, {{0, 100, 80, 100, DiagramBlack}, {80, 50, 180, 50, DiagramBlack}}},
    };
    for (const Case& c : cases) {
        FlowDiagramInputs in;
        in.kind = c.kind;
        in.F = c.F;
        in.Hd = c.Hd;
        in.Hn = c.Hn;
        in.P = c.P;
        in.nightfan = c.night;
        const auto s = Flows(UnitFlowDiagram(in));
        for (const Line& l : c.lines)
            EXPECT_TRUE(Has(s, l.x1, l.y1, l.x2, l.y2, l.c))
                << c.kind << " F " << c.F << " Hd " << c.Hd << " Hn " << c.Hn << " line " << l.x1 << ',' << l.y1;
    }
}

}  // namespace
}  // namespace kr7::ahu
