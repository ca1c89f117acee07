#include "model/envelope/ground_input.h"
#include "model/envelope/test_support.h"

#include <QLocale>

#include <cmath>

#include <gtest/gtest.h>

using namespace kr7::envelope;

namespace {

struct Working {
    kr7::Array<float, 1> base{{0, 4}};
    kr7::Array<float, 1> walls{{0, 3}};
    float share = 0;
    GroundWorkingValues values() { return {base, walls, share}; }
};

GroundEntries slab(float area, float u, float air)
{
    GroundEntries e;
    e.slabArea = area;
    e.slabUval = u;
    e.airInfluence = air;
    e.groundTemp = 10;
    return e;
}

// The legend texts of the floor-heating picture as the Swedish file holds them.
const kr7::envelope::testing::TableTexts& legendTexts()
{
    static const kr7::envelope::testing::TableTexts texts = [] {
        kr7::envelope::testing::TableTexts t;
        t.table = {{1550, QStringLiteral("Temp i källare. Max=")}, {1551, QStringLiteral("Temp i källare. Konstant=")},
                   {1552, QStringLiteral("Mediatemperatur. Max=")}, {1553, QStringLiteral("Mediatemperatur. Konstant=")},
                   {1554, QStringLiteral("Golvvärmeeffekt. Max=")}, {1555, QStringLiteral("Golvvärmeeffekt. Konstant=")},
                   {1556, QStringLiteral("(ingen graf)")}};
        return t;
    }();
    return texts;
}

}  // namespace

struct SplitCase {
    float area, u, air, aboveA, aboveU, belowA, belowU;
    float total, meanU, share;
};

TEST(GroundSplit, SidesOfSlabAndWalls)
{
    const SplitCase cases[] = {
        // No area at all: the small terms keep it defined.
        {0, 0, 0, 0, 0, 0, 0, 0, 0.01f, 0},
        // The whole slab on the ground side, then on the air side.
        {100, 0.2f, 0, 0, 0, 0, 0, 100, 0.2f, 0},
        {100, 0.2f, 1, 0, 0, 0, 0, 100, 0.2f, 1},
        // Walls above ground lie against outdoor air: 20 W/K of 40 on the air side.
        {100, 0.2f, 0, 50, 0.4f, 0, 0, 150, 40.0f / 150, 0.5f},
        // Walls below ground count on the ground side.
        {100, 0.2f, 0, 0, 0, 50, 0.4f, 150, 40.0f / 150, 0},
        // A quarter of the slab to the air: 5 W/K of 20.
        {100, 0.2f, 0.25f, 0, 0, 0, 0, 100, 0.2f, 0.25f},
    };
    for (const SplitCase& c : cases) {
        BaseOfBuilding_Class b;
        b.GroundSlab.Area = c.area;
        b.GroundSlab.Uval = c.u;
        b.GroundSlab.AirInfluence = c.air;
        b.Basement.Outdoor.SetValue(c.aboveA, c.aboveU);
        b.Basement.Ground.SetValue(c.belowA, c.belowU);
        const GroundSplit s = SplitGround(b);
        EXPECT_NEAR(s.area, c.total, 1e-4) << c.area << " " << c.aboveA << " " << c.belowA;
        EXPECT_NEAR(s.meanU, c.meanU, 1e-5) << c.area << " " << c.aboveA << " " << c.belowA;
        EXPECT_NEAR(s.airShare, c.share, 1e-5) << c.area << " " << c.aboveA << " " << c.belowA;
    }
}

// The ground of a building of 600 and of 2400 m² of slab, by hand: a tenth of the slab (U 0.15) and the
// walls above ground (U 0.3) lie against outdoor air, the rest of the slab and the walls below ground
// (U 0.25) against the ground.
TEST(GroundSplit, HandFiguresAtTwoFloorAreas)
{
    const struct {
        float slab, above, below;
        double area, meanU, share;
    } cases[] = {
        // 540 x 0.15 + 80 x 0.25 = 101 W/K on the ground side, 60 x 0.15 + 50 x 0.3 = 24 W/K to the air.
        {600, 50, 80, 730, 125.0 / 730, 24.0 / 125},
        // 2160 x 0.15 + 160 x 0.25 = 364 W/K, 240 x 0.15 + 100 x 0.3 = 66 W/K.
        {2400, 100, 160, 2660, 430.0 / 2660, 66.0 / 430},
    };
    for (const auto& c : cases) {
        BaseOfBuilding_Class loaded, base;
        Working w;
        GroundEntries e = slab(c.slab, 0.15f, 0.1f);
        e.aboveArea = c.above, e.aboveUval = 0.3f, e.belowArea = c.below, e.belowUval = 0.25f;
        e.basement = 1;
        StoreGroundEntries(e, loaded, base, w.values());
        EXPECT_NEAR(w.base(0) / c.area, 1, 1e-6) << c.slab;   // m² of slab and walls
        EXPECT_NEAR(w.base(1) / c.meanU, 1, 1e-6) << c.slab;  // W/(m²·°C)
        EXPECT_NEAR(w.share / c.share, 1, 1e-6) << c.slab;    // share of the W/K to outdoor air
    }
}

// The areas and loss factors are products of the ground's single values, rounded to single; only the
// two small terms and the divisions are double. At 2400 m² with U 0.11 and 35 % air influence the mean
// U-value is thus 0.110000007, not the 0.109999999 of double products.
TEST(GroundSplit, ProductsOfTheSingleValues)
{
    struct Case {
        float area, u, air, aboveA, aboveU, belowA, belowU;
    };
    const Case cases[] = {{2400, 0.11f, 0.35f, 0, 0, 0, 0}, {600, 0.13f, 0.3f, 60, 0.5f, 40, 0.3f}};
    for (const Case& c : cases) {
        BaseOfBuilding_Class b;
        b.GroundSlab.Area = c.area;
        b.GroundSlab.Uval = c.u;
        b.GroundSlab.AirInfluence = c.air;
        b.Basement.Outdoor.SetValue(c.aboveA, c.aboveU);
        b.Basement.Ground.SetValue(c.belowA, c.belowU);
        // By hand, as single products.
        const float one = 1;
        const float groundSlab = (one - c.air) * c.area;
        const float groundArea = groundSlab + c.belowA;
        const float groundH = groundSlab * c.u + c.belowU * c.belowA;
        const float airSlab = c.air * c.area;
        const float airArea = airSlab + c.aboveA;
        const float airH = airSlab * c.u + c.aboveU * c.aboveA;
        const double groundHPlus = double(groundH) + 1e-11;
        const float total = airArea + groundArea;
        const GroundSplit s = SplitGround(b);
        EXPECT_EQ(s.area, total) << c.area;
        EXPECT_EQ(s.meanU, static_cast<float>((groundHPlus + airH) / (double(total) + 1e-9))) << c.area;
        EXPECT_EQ(s.airShare, static_cast<float>(airH / (groundHPlus + airH))) << c.area;
    }
    BaseOfBuilding_Class b;
    b.GroundSlab.Area = 2400;
    b.GroundSlab.Uval = 0.11f;
    b.GroundSlab.AirInfluence = 0.35f;
    EXPECT_EQ(SplitGround(b).meanU, 0.110000007f);
}

TEST(GroundStore, WallsGoToTheirRecordsAndTheWorkingValues)
{
    BaseOfBuilding_Class loaded, base;
    Working w;
    GroundEntries e = slab(100, 0.2f, 0);
    e.aboveArea = 25, e.aboveUval = 0.3f, e.belowArea = 40, e.belowUval = 0.5f;
    e.basement = 1;
    EXPECT_TRUE(StoreGroundEntries(e, loaded, base, w.values()));
    EXPECT_FLOAT_EQ(base.Basement.Outdoor.Area, 25);
    EXPECT_FLOAT_EQ(base.Basement.Outdoor.UA, 7.5f);
    EXPECT_FLOAT_EQ(base.Basement.Ground.Area, 40);
    EXPECT_FLOAT_EQ(base.Basement.Ground.UA, 20);
    EXPECT_FLOAT_EQ(w.walls(0), 25);
    EXPECT_FLOAT_EQ(w.walls(1), 40);
    EXPECT_FLOAT_EQ(w.walls(2), 0.3f);
    EXPECT_FLOAT_EQ(w.walls(3), 0.5f);
    EXPECT_FLOAT_EQ(w.base(0), 165);
    EXPECT_NEAR(w.base(1), 47.5 / 165, 1e-6);
    EXPECT_FLOAT_EQ(w.base(2), w.base(1));
    EXPECT_FLOAT_EQ(w.base(3), 10);
    EXPECT_NEAR(w.share, 7.5 / 47.5, 1e-6);
    EXPECT_FLOAT_EQ(base.GroundSlab.Area, 100);
    EXPECT_EQ(base.Basement.Enabled, 1);
}

// The slab-on-ground window derives its basement slab's conductance; the ground construction window,
// which has no field for that slab, leaves the record as it is.
TEST(GroundStore, TheBasementSlabConductanceFollowsOnlyTheWindowThatEditsIt)
{
    for (const bool slabWindow : {true, false}) {
        BaseOfBuilding_Class loaded, base;
        base.Basement.GroundSlab.Area = 60;
        base.Basement.GroundSlab.Uval = 0.25f;
        base.Basement.GroundSlab.UA = 3;
        Working w;
        GroundEntries e = slab(100, 0.2f, 0);
        if (slabWindow)
            e.basement = 1;
        StoreGroundEntries(e, loaded, base, w.values());
        EXPECT_FLOAT_EQ(base.Basement.GroundSlab.UA, slabWindow ? 15.0f : 3.0f) << slabWindow;
    }
}

TEST(GroundStore, EntriesWhoseConductanceOrAreaGoesBeyondASingleDoNotFit)
{
    const BaseOfBuilding_Class loaded;
    struct Case {
        float slabArea, aboveArea, aboveUval, zoneArea, zoneUval;
        bool fit;
    };
    for (const Case c : {Case{100, 25, 0.3f, 10, 0.5f, true}, Case{100, 1e20f, 1e20f, 0, 0, false},
                         Case{3e38f, 3e38f, 0.3f, 0, 0, false}, Case{100, 0, 0, 1e20f, 1e20f, false}}) {
        BaseOfBuilding_Class base;
        base.Basement.BuildingZon.Area = c.zoneArea;
        base.Basement.BuildingZon.Uval = c.zoneUval;
        base.Basement.BuildingZon.UA = c.zoneArea * c.zoneUval;
        GroundEntries e = slab(c.slabArea, 0.2f, 0);
        e.aboveArea = c.aboveArea, e.aboveUval = c.aboveUval;
        e.basement = 1;
        EXPECT_EQ(GroundEntriesFit(e, loaded, base), c.fit) << c.slabArea << " " << c.aboveArea << " " << c.zoneArea;
        EXPECT_EQ(base.GroundSlab.Area, 0);  // stores nothing
    }
}

TEST(GroundStore, ABasementSwitchedOffHasNoWalls)
{
    BaseOfBuilding_Class loaded, base;
    loaded.Basement.Enabled = 1;
    loaded.Basement.Outdoor.SetValue(25, 0.3f);
    base.CopyOf(loaded);
    Working w;
    GroundEntries e = slab(100, 0.2f, 0);
    e.aboveArea = 25, e.aboveUval = 0.3f;
    e.basement = 0;
    EXPECT_TRUE(StoreGroundEntries(e, loaded, base, w.values()));
    EXPECT_FLOAT_EQ(base.Basement.Outdoor.Area, 0);
    EXPECT_FLOAT_EQ(w.walls(0), 0);
    EXPECT_FLOAT_EQ(w.base(0), 100);
    EXPECT_FLOAT_EQ(w.share, 0);
}

TEST(GroundStore, ChangeNeedsMoreThanAHundredth)
{
    BaseOfBuilding_Class loaded;
    loaded.GroundSlab.Area = 100;
    loaded.GroundSlab.Uval = 0.2f;
    loaded.GroundSlab.GroundTemp = 10;
    loaded.Basement.Outdoor.SetValue(25, 0.3f);
    struct Case {
        float area, aboveArea;
        bool changed;
    };
    for (const Case c : {Case{100, 25, false}, Case{100.005f, 25, false}, Case{100.02f, 25, true},
                         Case{100, 25.005f, false}, Case{100, 25.02f, true}}) {
        BaseOfBuilding_Class base;
        base.CopyOf(loaded);
        Working w;
        // A second confirmation compares with what the window showed, not with the derived totals.
        w.base(0) = 125, w.base(1) = 0.22f;
        GroundEntries e = slab(c.area, 0.2f, 0);
        e.aboveArea = c.aboveArea, e.aboveUval = 0.3f;
        EXPECT_EQ(StoreGroundEntries(e, loaded, base, w.values()), c.changed) << c.area << " " << c.aboveArea;
    }
}

TEST(GroundStore, EditedSettingsAndSwitchesCountAsChanges)
{
    BaseOfBuilding_Class loaded;
    loaded.GroundSlab.GroundTemp = 10;
    {
        BaseOfBuilding_Class base;
        base.CopyOf(loaded);
        base.FloorHeat.Value(1, 1).FloorTemp_Low = 20;
        Working w;
        EXPECT_TRUE(StoreGroundEntries(slab(0, 0, 0), loaded, base, w.values()));
    }
    {
        BaseOfBuilding_Class base;
        base.CopyOf(loaded);
        Working w;
        GroundEntries e = slab(0, 0, 0);
        e.floorHeat = 1;
        EXPECT_TRUE(StoreGroundEntries(e, loaded, base, w.values()));
    }
    {
        BaseOfBuilding_Class base;
        base.CopyOf(loaded);
        Working w;
        EXPECT_FALSE(StoreGroundEntries(slab(0, 0, 0), loaded, base, w.values()));
    }
    {
        // The outdoor air's influence alone is a change: the construction window stores only what
        // changed, so uncounted it would never reach the project.
        BaseOfBuilding_Class base;
        base.CopyOf(loaded);
        Working w;
        EXPECT_TRUE(StoreGroundEntries(slab(0, 0, 0.5f), loaded, base, w.values()));
        EXPECT_FLOAT_EQ(base.GroundSlab.AirInfluence, 0.5f);
    }
}

// The record a ground window starts from: one that holds the ground is kept, one that never held it
// is filled from the working values the calculation reads.
TEST(GroundFromWorkingValues, FillsOnlyARecordThatHoldsNoGround)
{
    struct Case {
        const char* what;
        GroundEntries stored;  // what a window stored before, giving the working values
        bool emptyRecord;      // the record then lost (an envelope that never held the ground)
    };
    GroundEntries withWalls = slab(100, 0.2f, 0.25f);
    withWalls.aboveArea = 25, withWalls.aboveUval = 0.3f, withWalls.belowArea = 40, withWalls.belowUval = 0.5f;
    withWalls.basement = 1;
    const Case cases[] = {
        {"slab, record kept", slab(237, 0.05f, 0.1f), false},
        {"slab, record empty", slab(237, 0.05f, 0.1f), true},
        {"slab and walls, record kept", withWalls, false},
        {"slab and walls, record empty", withWalls, true},
        {"no ground, record empty", slab(0, 0, 0), true},
    };
    for (const Case& c : cases) {
        BaseOfBuilding_Class loaded, base;
        Working w;
        StoreGroundEntries(c.stored, loaded, base, w.values());
        if (c.emptyRecord) {
            base.GroundSlab.Zero();
            base.Basement.Outdoor.Zero();
            base.Basement.Ground.Zero();
            base.Basement.Enabled = 0;
        }
        const bool hasGround = c.stored.slabArea > 0;
        EXPECT_EQ(GroundFromWorkingValues(base, w.values()), c.emptyRecord && hasGround) << c.what;
        if (!hasGround)
            continue;
        const GroundEntries& e = c.stored;
        EXPECT_NEAR(base.GroundSlab.Area, e.slabArea, 1e-3) << c.what;
        EXPECT_NEAR(base.GroundSlab.Uval, e.slabUval, 1e-5) << c.what;
        EXPECT_NEAR(base.GroundSlab.AirInfluence, e.airInfluence, 1e-5) << c.what;
        EXPECT_FLOAT_EQ(base.GroundSlab.GroundTemp, e.groundTemp) << c.what;
        EXPECT_FLOAT_EQ(base.Basement.Outdoor.Area, e.aboveArea) << c.what;
        EXPECT_FLOAT_EQ(base.Basement.Outdoor.Uval, e.aboveUval) << c.what;
        EXPECT_FLOAT_EQ(base.Basement.Ground.Area, e.belowArea) << c.what;
        EXPECT_FLOAT_EQ(base.Basement.Ground.Uval, e.belowUval) << c.what;
        EXPECT_EQ(base.Basement.Enabled, e.aboveArea > 0 ? 1 : 0) << c.what;
        // Stored again as shown, the ground gives the same working values.
        Working again;
        GroundEntries shown = e;
        shown.basement = base.Basement.Enabled;
        BaseOfBuilding_Class copy;
        copy.CopyOf(base);
        StoreGroundEntries(shown, base, copy, again.values());
        EXPECT_NEAR(again.base(0), w.base(0), 1e-3) << c.what;
        EXPECT_NEAR(again.base(2), w.base(2), 1e-5) << c.what;
        EXPECT_NEAR(again.share, w.share, 1e-5) << c.what;
    }
}

TEST(GroundPeriods, ListsAndCaptions)
{
    EXPECT_TRUE(PeriodListTexts(false, false).empty());
    EXPECT_EQ(PeriodListTexts(false, true), (std::vector<int>{4426, 4427}));
    EXPECT_EQ(PeriodListTexts(true, false), (std::vector<int>{4428, 4429}));
    EXPECT_EQ(PeriodListTexts(true, true), (std::vector<int>{4430, 4431, 4432, 4433}));

    struct Case {
        bool week, day;
        int item;
        Period period;
        int caption;  // "Alla dagar, hela dygnet", "Vardagar, hela dygnet", ... in the Swedish file
    };
    const Case cases[] = {
        {false, false, 3, {1, 1}, 1547}, {false, true, 0, {1, 1}, 0},    {false, true, 1, {1, 2}, 0},
        {true, false, 0, {1, 1}, 1548},  {true, false, 1, {2, 1}, 1549}, {true, true, 0, {1, 1}, 4430},
        {true, true, 1, {1, 2}, 4431},   {true, true, 2, {2, 1}, 4432},  {true, true, 3, {2, 2}, 4433},
    };
    for (const Case& c : cases) {
        const auto chosen = ChoosePeriod(c.week, c.day, c.item);
        ASSERT_TRUE(chosen) << c.item;
        EXPECT_EQ(chosen->period, c.period) << c.week << c.day << c.item;
        EXPECT_EQ(chosen->captionText, c.caption);
    }
    EXPECT_FALSE(ChoosePeriod(true, false, 2));
    EXPECT_FALSE(ChoosePeriod(true, true, -1));
}

TEST(GroundPeriods, StoredPeriodsFoldTheUndividedDimension)
{
    using V = std::vector<Period>;
    EXPECT_EQ(StoredPeriods(true, true, 2), (V{{2, 1}}));
    EXPECT_EQ(StoredPeriods(true, false, 1), (V{{2, 1}, {2, 2}}));
    EXPECT_EQ(StoredPeriods(false, true, 1), (V{{1, 2}, {2, 2}}));
    EXPECT_EQ(StoredPeriods(false, false, 0), (V{{1, 1}}));
    EXPECT_TRUE(StoredPeriods(true, true, 4).empty());
}

TEST(GroundPeriods, MergingTheDayVariation)
{
    for (bool yes : {true, false}) {
        Basement_Class b;
        b.Different_Day = b.Different_Week = 1;
        b.Value(1, 1).BasementTemp_High = 20;
        b.Value(1, 2).BasementTemp_High = 14;
        b.Value(2, 1).BasementTemp_High = 19;
        b.Value(2, 2).BasementTemp_High = 13;
        MergeValueSets(b, true, yes);
        EXPECT_FLOAT_EQ(b.Value(1, 1).BasementTemp_High, yes ? 20 : 14);
        EXPECT_FLOAT_EQ(b.Value(1, 2).BasementTemp_High, yes ? 20 : 14);
        EXPECT_FLOAT_EQ(b.Value(2, 1).BasementTemp_High, yes ? 19 : 13);
        EXPECT_FLOAT_EQ(b.Value(2, 2).BasementTemp_High, yes ? 19 : 13);
    }
    FloorheatClass f;
    f.Different_Week = 1;
    f.Value(1, 1).FloorTemp_Low = 21;
    f.Value(2, 1).FloorTemp_Low = 18;
    MergeValueSets(f, false, true);
    EXPECT_FLOAT_EQ(f.Value(2, 1).FloorTemp_Low, 21);
}

TEST(GroundGraphs, BasementCurveOrFlatLine)
{
    Basement_Value_Class v;  // 16 and 16: flat
    auto flat = BasementTempGraph(v, -40, 40);
    ASSERT_EQ(flat.size(), 1u);
    EXPECT_DOUBLE_EQ(flat[0].y1, 667);
    // 18 °C at 10 °C and 12 °C at -10 °C: 15 °C at 0 °C lies in the middle of the band.
    v.BasementTemp_High = 18, v.BasementTemp_Low = 12, v.OutDoorTemp_High = 10, v.OutDoorTemp_Low = -10;
    auto lines = BasementTempGraph(v, -40, 40);
    EXPECT_FLOAT_EQ(v.SetTemp(0), 15);
    // 21 + 21 thin, 11 + 11 thick grid lines, two zero lines, then 81 curve segments.
    ASSERT_EQ(lines.size(), 42u + 22u + 2u + 81u);
    const GraphLine& middle = lines[66 + 40];
    EXPECT_NEAR(middle.x2, GraphWidth / 2, 1e-9);
    EXPECT_NEAR(middle.y2, 300 + 735.0 / 2, 1e-6);
    EXPECT_NEAR(lines.back().y2, 1035, 1e-6);
    // A climate of one class: the curve is one point at the left.
    auto point = BasementTempGraph(v, 4, 4);
    EXPECT_DOUBLE_EQ(point.back().x1, 0);
    EXPECT_DOUBLE_EQ(point.back().x2, 0);
}

// The flat line stands for a range of 0.1 °C or less; 0.2 °C gives grid, zero lines and curve. A range
// above 50 °C puts every horizontal grid and zero line outside the picture; the curve is drawn.
TEST(GroundGraphs, BasementRangeBeyondATenthDrawsTheCurve)
{
    const struct {
        float high, low;
        std::size_t lines;
    } cases[] = {{16.05f, 16, 1}, {16.2f, 16, 42 + 22 + 2 + 81}, {70, 60, 42 + 22 + 2 + 81}};
    for (const auto& c : cases) {
        Basement_Value_Class v;
        v.BasementTemp_High = c.high, v.BasementTemp_Low = c.low;
        const auto lines = BasementTempGraph(v, -40, 40);
        EXPECT_EQ(lines.size(), c.lines) << c.high;
        if (c.high < 60)
            continue;
        for (std::size_t i = 0; i < 42 + 22 + 2; ++i) {
            if (lines[i].y1 == lines[i].y2) {
                EXPECT_TRUE(lines[i].y1 < 0 || lines[i].y1 > GraphHeight) << i << " " << lines[i].y1;
            }
        }
        EXPECT_NEAR(lines.back().y2, 1035, 1e-6);
    }
}

TEST(GroundGraphs, FloorHeatingCaptionsAndNoDivisionByZero)
{
    BuildingSheild_Class s;
    BaseOfBuilding_Class& b = s.Base;
    b.FloorHeat.Enabled = 1;
    b.FloorHeat.PartOfGround = 0;  // no upward conductance
    b.GroundSlab.Area = 100;
    b.GroundSlab.Uval = 0.2f;
    b.Basement.GroundSlabAuto = 1;
    b.FloorHeat.Value(1, 1).FloorTemp_HighAuto = 1;
    const QLocale c(QLocale::C);
    const FloorHeatGraph g = DrawFloorHeatGraph(s, {1, 1}, -40, 40, 8, c, legendTexts());
    EXPECT_FALSE(g.basementShown);
    EXPECT_FLOAT_EQ(b.GroundTemp_NoFloorHeat_Fix, 8);
    Floorheat_Value_Class& fv = b.FloorHeat.Value(1, 1);
    for (int cl = -40; cl <= 40; ++cl) {
        EXPECT_TRUE(std::isfinite(fv.MediaTemp(cl))) << cl;
        EXPECT_TRUE(std::isfinite(b.Basement.Value(1, 1).indoortemp(cl))) << cl;
    }
    EXPECT_TRUE(g.caption[2].startsWith(QStringLiteral("Golvvärmeeffekt.")));
    for (const GraphLine& l : g.lines)
        EXPECT_TRUE(std::isfinite(l.y1) && std::isfinite(l.y2));
}

TEST(GroundGraphs, AutoDesignTemperatureKeptWithoutFloorHeating)
{
    BuildingSheild_Class s;
    s.Base.FloorHeat.Value(1, 1).FloorTemp_HighAuto = 1;
    s.Base.FloorHeat.Value(1, 1).FloorTemp_High = 35;
    DrawFloorHeatGraph(s, {1, 1}, -10, 10, 5, QLocale(QLocale::C), legendTexts());
    EXPECT_FLOAT_EQ(s.Base.FloorHeat.Value(1, 1).FloorTemp_High, 35);
}

TEST(GroundGraphs, ConstantBasementCaption)
{
    BuildingSheild_Class s;
    s.Base.Basement.Enabled = 1;
    const FloorHeatGraph g = DrawFloorHeatGraph(s, {1, 1}, 0, 0, 5, QLocale(QLocale::C), legendTexts());
    EXPECT_TRUE(g.basementShown);
    EXPECT_TRUE(g.caption[0].startsWith(QStringLiteral("Temp i källare. Konstant=")));
    EXPECT_TRUE(g.caption[0].endsWith(QStringLiteral("°C (ingen graf)")));
    EXPECT_TRUE(g.caption[2].endsWith(QStringLiteral("W (ingen graf)")));
}

TEST(GroundGraphs, PowerTexts)
{
    const QLocale c(QLocale::C);
    const std::pair<double, const char*> cases[] = {
        {12345678, "12M"}, {10000000, "10.0M"}, {2500000, "2.5M"}, {1000000, "1000k"}, {45000, "45k"},
        {10000, "10.0k"},  {2500, "2.5k"},      {1000, "1000"},    {150, "150"},      {100, "100.0"},
        {-300, "-300.0"},
    };
    for (const auto& [v, text] : cases)
        EXPECT_EQ(FKM_Format(v, c), QString::fromLatin1(text)) << v;
    EXPECT_EQ(FKM_Format(2500, QLocale(QLocale::Swedish)), QStringLiteral("2,5k"));
}

// A slab U-value from the calculator replaces the slab's own and the ground's totals follow, worked by
// hand: slab 100 m² at 0.2 W/(m²·°C) with 10 % to outdoor air, walls above ground 20 m² at 0.5 and below
// 30 m² at 0.3: to the ground 0.9 × 100 × 0.2 + 30 × 0.3 = 27 W/°C over 120 m², to the air
// 0.1 × 100 × 0.2 + 20 × 0.5 = 12 W/°C over 30 m²; mean U 39 / 150 = 0.26 W/(m²·°C), air share 12 / 39.
TEST(GroundSlabUValue, TheSlabTakesItAndTheTotalsFollow)
{
    GroundEntries walls = slab(100, 0.4f, 0.1f);
    walls.aboveArea = 20, walls.aboveUval = 0.5f, walls.belowArea = 30, walls.belowUval = 0.3f;
    walls.basement = 1;
    for (const bool emptyRecord : {false, true}) {
        SCOPED_TRACE(emptyRecord ? "record empty" : "record kept");
        BaseOfBuilding_Class loaded, base;
        Working w;
        StoreGroundEntries(walls, loaded, base, w.values());
        if (emptyRecord) {
            base.GroundSlab.Zero();
            base.Basement.Outdoor.Zero();
            base.Basement.Ground.Zero();
        }
        PutSlabUValue(base, w.values(), 0.2f);
        EXPECT_FLOAT_EQ(base.GroundSlab.Uval, 0.2f);
        EXPECT_NEAR(base.GroundSlab.Area, 100, 1e-3);
        EXPECT_NEAR(w.base(0) / 150, 1, 1e-6);
        EXPECT_NEAR(w.base(2) / 0.26, 1, 1e-5);
        EXPECT_NEAR(w.base(1) / 0.26, 1, 1e-5);
        EXPECT_NEAR(w.share / (12.0 / 39.0), 1, 1e-5);
        EXPECT_FLOAT_EQ(w.base(3), 10);
    }
    // No ground area at all: the value is the ground's U-value as it stands.
    BaseOfBuilding_Class none;
    Working w;
    PutSlabUValue(none, w.values(), 0.2f);
    EXPECT_FLOAT_EQ(w.base(2), 0.2f);
    EXPECT_FLOAT_EQ(w.base(0), 0);
}
