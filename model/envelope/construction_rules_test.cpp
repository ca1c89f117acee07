#include "model/envelope/construction_rules.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kr7::envelope;

namespace {


// A south facade of 100 m² with 30 m² windows, 10 m² doors and 5 m² of bridges with area.
struct SouthFacade : ::testing::Test {
    BuildingEditValues e;
    BridgeTotals bridges;
    SouthFacade()
    {
        e.Kr_WallEdit(0, 0) = 100;
        e.Kr_WallEdit(0, 2) = 0.2f;
        e.Kr_WindowEdit(0, 0) = 30;
        e.Kr_WindowEdit(0, 2) = 1.2f;
        e.Kr_PortAreaEdit(0) = 10;
        e.Kr_PortUValEdit(0) = 1.0f;
        bridges.areaArea[1] = 5;
        bridges.areaUA[1] = 4;
        bridges.pointUA[1] = 2;
        bridges.lengthUA[1] = 3;
    }
};

}  // namespace

TEST_F(SouthFacade, SummaryTakesOpeningsAndBridgeAreasOutOfTheNetArea)
{
    const EnvelopeSummary s = SummarizeEnvelope(e, bridges);
    EXPECT_NEAR(s.value[NetArea][1], 55, 1e-4);
    EXPECT_NEAR(s.value[UAWithoutBridges][1], 57, 1e-4);
    EXPECT_NEAR(s.value[MeanUvalue][1], 0.57, 1e-6);
    // M = I + H + J + L: the bridges with area took their 5 m² out of the facade's net area, their UA
    // counts in its stead (left out, the bridge would lower the facade's sum from the 63 it has without
    // the bridge to 62).
    EXPECT_NEAR(s.value[SumUA][1], 2 + 57 + 3 + 4, 1e-4);
    EXPECT_NEAR(s.value[Um][1], 0.66, 1e-6);
    EXPECT_NEAR(s.value[AreaBridgeUA][1], 4, 1e-6);
    EXPECT_TRUE(s.visible[WindowArea][1] && s.visible[DoorUvalue][1]);
    EXPECT_FALSE(s.netAreaNegative);
    // The whole envelope is the one facade.
    EXPECT_NEAR(s.value[SumUA][6], 66, 1e-4);
    EXPECT_NEAR(s.summaryUm(), 0.66f, 1e-6);
    EXPECT_NEAR(s.value[WindowUvalue][6], 1.2, 1e-6);
}

TEST_F(SouthFacade, OpeningsLargerThanThePartAreFlagged)
{
    e.Kr_WindowEdit(0, 0) = 95;
    EXPECT_TRUE(SummarizeEnvelope(e, bridges).netAreaNegative);
}

TEST(EnvelopeSummary, EmptyEnvelopeShowsMinusOneForTheWholeAndHidesTheOpenings)
{
    BuildingEditValues e;
    e.Kr_RoofEdit(2) = 0.15f;
    const EnvelopeSummary s = SummarizeEnvelope(e, {});
    for (int c = 0; c <= 5; ++c) {
        EXPECT_EQ(s.value[NetArea][c], 0) << c;
        EXPECT_EQ(s.value[Um][c], 0) << c;
        for (int r : {WindowArea, WindowUvalue, DoorArea, DoorUvalue})
            EXPECT_FALSE(s.visible[r][c]) << r << ' ' << c;
    }
    EXPECT_TRUE(s.visible[PartUvalue][0]);
    EXPECT_FALSE(s.visible[PartUvalue][1]);
    EXPECT_EQ(s.value[MeanUvalue][6], -1);
    EXPECT_EQ(s.value[Um][6], -1);
    for (int r : {PartUvalue, WindowArea, WindowUvalue, DoorArea, DoorUvalue})
        EXPECT_FALSE(s.visible[r][6]) << r;
}

TEST(EnvelopeSummary, RoofAndSlabNeverShowDoorsAndTheSlabNoWindows)
{
    BuildingEditValues e;
    e.Kr_RoofEdit(0) = 200, e.Kr_RoofEdit(2) = 0.1f, e.Kr_RoofEdit(3) = 10, e.Kr_RoofEdit(6) = 1.0f;
    e.Kr_BaseEdit(0) = 200, e.Kr_BaseEdit(2) = 0.2f;
    const EnvelopeSummary s = SummarizeEnvelope(e, {});
    EXPECT_TRUE(s.visible[WindowArea][0]);
    EXPECT_FALSE(s.visible[DoorArea][0]);
    EXPECT_FALSE(s.visible[WindowArea][5]);
    EXPECT_FALSE(s.visible[DoorArea][5]);
    EXPECT_NEAR(s.value[UAWithoutBridges][0], 10 + 0.1 * 190, 1e-4);
}

TEST(EnvelopeUA, OpaquePartsAndOpeningsApart)
{
    BuildingEditValues e;
    e.Kr_RoofEdit(0) = 100, e.Kr_RoofEdit(1) = 0.02f, e.Kr_RoofEdit(2) = 0.1f, e.Kr_RoofEdit(3) = 10,
    e.Kr_RoofEdit(6) = 1.0f;
    e.Kr_WallEdit(0, 0) = 100, e.Kr_WallEdit(0, 1) = 0.05f, e.Kr_WallEdit(0, 2) = 0.2f;
    e.Kr_WindowEdit(0, 0) = 20, e.Kr_WindowEdit(0, 2) = 1.0f;
    e.Kr_PortAreaEdit(0) = 5, e.Kr_PortUValEdit(0) = 2.0f;
    const EnvelopeUALines l = EnvelopeUAOf(e);
    EXPECT_NEAR(l.opaqueUA, 90 * 0.1 + 75 * 0.2, 1e-4);
    EXPECT_NEAR(l.openingsUA, 10 + 20 + 10, 1e-4);
    EXPECT_NEAR(l.meanHeaviness, (0.02 * 100 + 0.05 * 80) / (90 + 80), 1e-6);
    EXPECT_EQ(EnvelopeUAOf(BuildingEditValues{}).meanHeaviness, 0);
}

TEST(EnvelopeUA, TotalCutToThreeDigits)
{
    const struct {
        double ua;
        double shown;
        bool kilo;
    } cases[] = {{1234.5, 1.23, true}, {987.6, 987, false}, {0, 0, false}, {-3, 0, false}, {12.345, 12.3, false},
                 {1000, 1, true}};
    for (const auto& c : cases) {
        EXPECT_NEAR(UATotalOf(c.ua).value, c.shown, 1e-9) << c.ua;
        EXPECT_EQ(UATotalOf(c.ua).kilo, c.kilo) << c.ua;
    }
}

TEST(BuildingAngle, TurnsAtMost45DegreesEitherWay)
{
    const struct {
        double typed;
        std::optional<float> accepted;
    } cases[] = {{0, 0.0f},    {45, 45.0f},  {-45, -45.0f}, {46, {}},     {314, {}},    {315, -45.0f},
                 {360, 0.0f},  {720, 0.0f},  {350, -10.0f}, {400, 40.0f}, {-400, -40.0f}, {-1000, {}},
                 {1e40, {}},   {NAN, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(AcceptedBuildingAngle(c.typed), c.accepted) << c.typed;
    EXPECT_EQ(ShownBuildingAngle(350), -10);
    EXPECT_EQ(ShownBuildingAngle(314), 314);
}

TEST(Leakage, GrowthFactorAndFlowPerArea)
{
    EXPECT_NEAR(LeakGrowthFactor(1, 2), 22.36f, 0.005f);
    EXPECT_EQ(LeakGrowthFactor(0.005, 7), 0.0f);
    EXPECT_NEAR(*LeakagePerFloorArea(0.1, 1500, 500), 0.0833, 1e-4);
    EXPECT_FALSE(LeakagePerFloorArea(0.1, 1500, 0));
}

TEST(Leakage, CurveAndItsScale)
{
    // A flat curve gets a scale around its value.
    const LeakageCurve flat = LeakageCurveOf(0.5, 0.5);
    EXPECT_NEAR(flat.max, 0.6, 1e-6);
    EXPECT_NEAR(flat.min, 0.4, 1e-6);
    EXPECT_TRUE(flat.drawable);
    // Growth 44.7 %: lowest at +20 °C, 0.4 at -25 and 0.2 at +25 °C; a scale minimum below 0.1 becomes 0.
    const LeakageCurve c = LeakageCurveOf(0.1, 0.3);
    EXPECT_NEAR(c.value[20 + 25], 0.1, 1e-9);
    EXPECT_NEAR(c.value[0], 0.4, 1e-9);
    EXPECT_NEAR(c.value[50], 0.2, 1e-9);
    EXPECT_NEAR(c.min, 0.1, 1e-6);
    EXPECT_NEAR(c.max, 0.4, 1e-6);
    EXPECT_EQ(LeakageCurveOf(0.05, 0.1).min, 0);
    // No leakage: nothing to draw.
    EXPECT_FALSE(LeakageCurveOf(0, 0).drawable);
}

TEST(InternalMass, ClassesPresetsAndOwnHours)
{
    const struct {
        double capacity;
        int massClass;
    } cases[] = {{1250000, 1}, {1250001, 0}, {300000, 1}, {299999, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(InternalMassClassOf(c.capacity), c.massClass) << c.capacity;
    EXPECT_EQ(ProposedInternalMassHours(InternalMassPreset(0)), 56);
    EXPECT_EQ(ProposedInternalMassHours(InternalMassPreset(1)), 14);
    EXPECT_EQ(ProposedInternalMassHours(InternalMassPreset(2)), 3);
    EXPECT_EQ(ProposedInternalMassHours(0), 0);
    EXPECT_EQ(StoredInternalMassCapacity(OwnInternalMass, 0, 5e5), 1.0f);
    EXPECT_EQ(StoredInternalMassCapacity(OwnInternalMass, 20, 5e5), 720000.0f);
    EXPECT_EQ(StoredInternalMassCapacity(1, 20, 5e5), 500000.0f);
}

// The thermal-bridge window's sums: a wall of 20 m² with 4 m² of windows at 1.2, 2 m² of doors at 1.5,
// 1 m² of area bridges and U 0.2, bridge UA 0.5 point, 1.0 linear and 0.4 area.
TEST(ThermalBridgeSummary, AreaBridgesCountInTheSumAndTheUm)
{
    struct Case {
        int column;  // the wall's column
        int facade;
    };
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{4, 3}}) {
        BuildingEditValues e;
        e.Kr_WallEdit(c.facade, 0) = 20;
        e.Kr_WallEdit(c.facade, 2) = 0.2f;
        e.Kr_WindowEdit(c.facade, 0) = 4;
        e.Kr_WindowEdit(c.facade, 2) = 1.2f;
        e.Kr_PortAreaEdit(c.facade) = 2;
        e.Kr_PortUValEdit(c.facade) = 1.5f;
        BridgeTotals b;
        b.areaArea[c.column] = 1;
        b.pointUA[c.column] = 0.5;
        b.lengthUA[c.column] = 1.0;
        b.areaUA[c.column] = 0.4;
        const EnvelopeSummary s = SummarizeEnvelope(e, b);
        EXPECT_NEAR(s.value[NetArea][c.column], 13, 1e-5);
        EXPECT_NEAR(s.value[UAWithoutBridges][c.column], 10.4, 1e-5);
        EXPECT_NEAR(s.value[MeanUvalue][c.column], 0.52, 1e-6);
        EXPECT_NEAR(s.value[SumUA][c.column], 12.3, 1e-5);
        EXPECT_NEAR(s.value[Um][c.column], 0.615, 1e-6);
        EXPECT_NEAR(s.summaryUm(), 0.615, 1e-6);
    }
}

// The U-value of the parts over the whole envelope is weighed by the net area each part's U-value applies
// to: a slab of U 0.3 half covered by bridges with area counts with its 50 m², not its 100 m².
TEST(EnvelopeSummary, TheWholeEnvelopesUvalueWeighsEveryPartByItsNetArea)
{
    BuildingEditValues e;
    e.Kr_RoofEdit(0) = 100;
    e.Kr_RoofEdit(2) = 0.1f;
    e.Kr_BaseEdit(0) = 100;
    e.Kr_BaseEdit(2) = 0.3f;
    BridgeTotals b;
    b.areaArea[5] = 50;
    // Roof 0.1 x 100 and slab 0.3 x (100 - 50) over their 150 m²: 0.1667. By the total areas it would be
    // 0.2 (the bridge area counted as slab), and by the slab's net area over the 200 m² total 0.125.
    EXPECT_NEAR(SummarizeEnvelope(e, b).value[PartUvalue][6], 25.0 / 150, 1e-6);
    // A one-part envelope's mean is that part's U-value.
    BuildingEditValues slabOnly;
    slabOnly.Kr_BaseEdit(0) = 100;
    slabOnly.Kr_BaseEdit(2) = 0.1f;
    BridgeTotals fifth;
    fifth.areaArea[5] = 20;
    EXPECT_NEAR(SummarizeEnvelope(slabOnly, fifth).value[PartUvalue][6], 0.1, 1e-6);
    const EnvelopeSummary s = SummarizeEnvelope(e, b);
    EXPECT_FALSE(s.visible[WindowArea][5] || s.visible[DoorArea][5]);
}

TEST(EnvelopeSummary, WeighsEveryUvalueByItsNetAreaAndSumsEveryBridge)
{
    BuildingEditValues e;
    e.Kr_RoofEdit(0) = 100;
    e.Kr_RoofEdit(2) = 0.1f;
    e.Kr_BaseEdit(0) = 100;
    e.Kr_BaseEdit(2) = 0.3f;
    e.Kr_WallEdit(0, 0) = 50;
    e.Kr_WallEdit(0, 2) = 0.2f;
    e.Kr_WindowEdit(0, 0) = 10;
    e.Kr_WindowEdit(0, 2) = 1.0f;
    BridgeTotals b;
    b.areaArea[5] = 50;
    b.areaUA[5] = 5;
    b.lengthUA[1] = 2;
    const EnvelopeSummary s = SummarizeEnvelope(e, b);
    // Net areas 100, 40 and 50: (0.1 x 100 + 0.2 x 40 + 0.3 x 50) / 190.
    EXPECT_NEAR(s.value[PartUvalue][6], 33.0 / 190, 1e-6);
    // The sum: UA 10 + (8 + 10) + 15, the linear bridges' 2 and the area bridges' 5.
    EXPECT_NEAR(s.value[SumUA][6], 50, 1e-5);
    EXPECT_NEAR(s.value[AreaBridgeUA][6], 5, 1e-6);
    EXPECT_NEAR(s.value[Um][6], 50.0 / 250, 1e-6);
    // No envelope at all: the means are -1.
    const EnvelopeSummary none = SummarizeEnvelope(BuildingEditValues{}, {});
    EXPECT_EQ(none.value[Um][6], -1);
    EXPECT_EQ(none.value[MeanUvalue][6], -1);
}
