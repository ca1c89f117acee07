#include "engine/driver/ground_storage_steps.h"

#include "engine/driver/calc_rig_test.h"
#include "engine/driver/driver.h"

#include "core/base/errors.h"
#include "core/base/fpcheck.h"
#include "core/base/texts.h"

#include <gtest/gtest.h>

#include <vector>

namespace kr7 {
namespace {

class RunTexts : public Texts {
public:
    QString Strings(int n) const override { return n == 2715 ? QStringLiteral("Fel") : QStringLiteral("T%1").arg(n); }
};

constexpr float Ground = 8.0f;

struct GroundTest : ::testing::Test, CalcRig<RunTexts> {
    ClimateStepTables& step = tables.climateStep;

    void SetUp() override
    {
        // Class c of day part p has the mean outdoor temperature c/2 + p, so the parts differ.
        for (int p = 1; p <= 2; ++p)
            for (int c = -100; c <= 100; ++c)
                step.Kv_MeanOutTemp(p, c) = float(c) / 2 + float(p);
        project.building.Kr_Base(3) = Ground;
    }
    void walls(float upperArea, float upperU, float lowerArea, float lowerU)
    {
        auto& b = project.envelope.ProjectEnvelope.Base.Basement;
        b.Outdoor.Area = upperArea;
        b.Outdoor.Uval = upperU;
        b.Ground.Area = lowerArea;
        b.Ground.Uval = lowerU;
    }
    void slab(float area, float u)
    {
        project.building.Kr_Base(0) = area;
        project.building.Kr_Base(2) = u;
    }
    void run()
    {
        clearFloatingPointFaults();
        CalcGroundAndIntakeTemps(ctx);
        EXPECT_NO_THROW(raiseFloatingPointFaults());
    }
    void curve(std::int16_t d, float O0, float O1, float O2, float O3, std::int16_t on = 1)
    {
        project.hvac.Kr_SpecialInairI(d, 1) = on;
        auto& V = project.hvac.Kr_SpecialInairV;
        V(d, 0) = O0;
        V(d, 1) = O1;
        V(d, 2) = O2;
        V(d, 3) = O3;
    }
};

TEST_F(GroundTest, GroundUaSplitsByTheShareOfTheWallsAboveGround)
{
    struct Case {
        const char* name;
        float upper[2], lower[2], slab[2];
        float D, outdoor, ground, w;
    };
    const std::vector<Case> cases = {
        {"no basement walls", {0, 0}, {0, 0}, {100, 0.4f}, 0, 0, 40, 0},
        {"walls above ground only", {10, 1}, {0, 0}, {100, 0.4f}, 1, 40, 0, 1},
        {"walls above and below ground", {20, 0.5f}, {60, 0.5f}, {100, 0.4f}, 0.25f, 10, 30, 0.25f},
        // No ground UA at all: the plane stays at the ground temperature instead of dividing 0 by 0.
        {"no ground UA", {0, 0}, {0, 0}, {0, 0}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        walls(c.upper[0], c.upper[1], c.lower[0], c.lower[1]);
        slab(c.slab[0], c.slab[1]);
        for (int repeat = 0; repeat < 2; ++repeat) {
            run();
            EXPECT_FLOAT_EQ(tables.Pv_UpperWallShare, c.D);
            EXPECT_FLOAT_EQ(tables.Pv_BaseUAOutdoor, c.outdoor);
            EXPECT_FLOAT_EQ(tables.Pv_BaseUAGround, c.ground);
            EXPECT_FLOAT_EQ(tables.Lv_BaseUA, c.outdoor + c.ground);
            for (int p = 1; p <= 2; ++p)
                for (int cls : {-100, -7, 0, 33, 100}) {
                    const float M = step.Kv_MeanOutTemp(p, cls);
                    EXPECT_NEAR(tables.Lv_GroundSideTemp(0, p, cls), c.w * M + (1 - c.w) * Ground, 1e-5f)
                        << "p " << p << " class " << cls;
                    EXPECT_NEAR(tables.Lv_GroundSideTemp(2, p, cls), c.D * M + (1 - c.D) * Ground, 1e-5f);
                }
        }
    }
    // The wall UAs themselves.
    EXPECT_FLOAT_EQ(tables.Pv_UpperWallUA, 0);
    walls(20, 0.5f, 60, 0.5f);
    run();
    EXPECT_FLOAT_EQ(tables.Pv_UpperWallUA, 10);
    EXPECT_FLOAT_EQ(tables.Pv_LowerWallUA, 30);
    EXPECT_FLOAT_EQ(tables.Pv_WallUASum, 40);
}

TEST_F(GroundTest, OutdoorInfluenceWeighsPlaneOne)
{
    slab(100, 0.4f);
    for (float X : {0.0f, 0.3f, 1.0f}) {
        SCOPED_TRACE(X);
        project.kr.Kr_BaseFloor_AirInfluence = X;
        run();
        for (int p = 1; p <= 2; ++p)
            for (int cls : {-60, 0, 45}) {
                const float M = step.Kv_MeanOutTemp(p, cls);
                EXPECT_NEAR(tables.Lv_GroundSideTemp(1, p, cls), (1 - X) * Ground + X * M, 1e-5f);
            }
    }
    project.kr.Kr_BaseFloor_AirInfluence = 1;
    run();
    EXPECT_FLOAT_EQ(tables.Lv_GroundSideTemp(1, 2, -60), step.Kv_MeanOutTemp(2, -60));
}

TEST_F(GroundTest, WarmestClassOfEachDayPartIsTheFloorOfTwiceItsTemperature)
{
    slab(100, 0.4f);
    walls(20, 0.5f, 60, 0.5f);
    project.kr.Kr_BaseFloor_AirInfluence = 0.5f;
    step.Kv_MaxTempFik(1) = 12.3f;   // class 24
    step.Kv_MaxTempFik(2) = -0.2f;   // class -1, rounded down
    run();
    for (int j = 0; j <= 2; ++j) {
        EXPECT_FLOAT_EQ(tables.Lv_GroundSideTempMax(j, 1), tables.Lv_GroundSideTemp(j, 1, 24));
        EXPECT_FLOAT_EQ(tables.Lv_GroundSideTempMax(j, 2), tables.Lv_GroundSideTemp(j, 2, -1));
    }
    // A warmest temperature outside the classes is an index outside the table.
    step.Kv_MaxTempFik(2) = 50.5f;
    EXPECT_THROW(CalcGroundAndIntakeTemps(ctx), SubscriptError);
}

TEST_F(GroundTest, IntakeAirFollowsTheSpecialCurveOfTheDayType)
{
    struct Case {
        const char* name;
        float O[4];
        std::int16_t on;
        // Intake temperature at the outdoor temperatures -20, -10, 0, 10 and 20 °C (-1 the outdoor temperature).
        float expected[5];
    };
    const float outdoor = -999;
    const std::vector<Case> cases = {
        {"rising curve", {-10, 10, 5, 15}, 1, {5, 5, 10, 15, 15}},
        {"lower end above the upper: no interpolation", {10, -10, 5, 15}, 1, {5, 5, 5, 15, 15}},
        {"switched off", {-10, 10, 5, 15}, 0, {outdoor, outdoor, outdoor, outdoor, outdoor}},
        {"ends together, temperatures apart", {0, 0.005f, 5, 15}, 1, {outdoor, outdoor, outdoor, outdoor, outdoor}},
        // Ends and temperatures together: a flat curve; at the common end the lower temperature holds.
        {"ends together, temperatures together", {0, 0, 7, 7.005f}, 1, {7, 7, 7, 7.005f, 7.005f}},
    };
    const int classes[] = {-40, -20, 0, 20, 40};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int p = 1; p <= 2; ++p)
            for (int cls = -100; cls <= 100; ++cls)
                step.Kv_MeanOutTemp(p, cls) = float(cls) / 2;
        curve(1, c.O[0], c.O[1], c.O[2], c.O[3], c.on);
        run();
        for (int i = 0; i < 5; ++i)
            for (int p = 1; p <= 2; ++p) {
                const float expected = c.expected[i] == outdoor ? float(classes[i]) / 2 : c.expected[i];
                EXPECT_FLOAT_EQ(tables.Lv_IntakeAirTemp(1, p, classes[i]), expected) << "class " << classes[i];
            }
    }
}

TEST_F(GroundTest, IntakeAirOfTheOtherDayTypeKeepsItsValues)
{
    tables.Lv_IntakeAirTemp.fill(99);
    curve(2, -10, 10, 5, 15);
    ctx.USERDAY_I = 2;
    run();
    EXPECT_FLOAT_EQ(tables.Lv_IntakeAirTemp(2, 1, 0), 10.5f);  // mean outdoor 1 °C
    EXPECT_FLOAT_EQ(tables.Lv_IntakeAirTemp(2, 2, -40), 5);
    for (int cls : {-100, 0, 100}) {
        EXPECT_FLOAT_EQ(tables.Lv_IntakeAirTemp(1, 1, cls), 99);
        EXPECT_FLOAT_EQ(tables.Lv_IntakeAirTemp(0, 2, cls), 99);
    }
}

// ---- Fan heat ----

struct FanTest : GroundTest {
    void SetUp() override
    {
        GroundTest::SetUp();
        auto& S = project.hvac.Kr_Details;
        S(1, 3, 1) = 80;   // supply fan: motor and fan efficiency, %
        S(1, 3, 2) = 70;
        S(1, 4, 1) = 90;   // exhaust fan
        S(1, 4, 2) = 60;
        S(1, 1, 1) = 50;
        S(1, 1, 2) = 30;
        S(1, 1, 3) = 20;
        S(1, 5, 1) = 10;
        project.hvac.Kr_Fantal(1) = 2;
    }
};

TEST_F(FanTest, RisesSplitByTheSharesAndTheMotorPlacement)
{
    // a = (60 x 90 + 70 x 80) / 20000 = 0.55; the rise at the design flow.
    const double V = 1.0 / 1215.6 * 1000 * 0.55 * 2;
    struct Case {
        float position, placement, f;
        double t1, t2, t3, m, e;  // in units of V x f; e < 0: left as passed
    };
    const std::vector<Case> cases = {
        // Motor outside the air stream: its loss and the fan's together, half of it to the air.
        {0, 0, 1, 0.5 + 0.22, 0.3, 0.2, 0.22, -1},
        {0, 0, 0.5f, 0.5 + 0.22, 0.3, 0.2, 0.22, -1},
        // Motor in the air stream: the fan loss as m, the motor loss as e; after the exchanger to t3.
        {1, 1, 1, 0.5, 0.3, 0.2 + 0.15, 0.15, 0.1},
        {0, 1, 1, 0.5 + 0.15, 0.3, 0.2, 0.15, 0.1},
        // Any other placement gives no motor loss e.
        {1, 2, 1, 0.5, 0.3, 0.2 + 0.15, 0.15, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "position " << c.position << " placement " << c.placement << " f " << c.f);
        project.hvac.Kr_Details(1, 3, 3) = c.position;
        project.hvac.Kr_Details(1, 3, 4) = c.placement;
        float t1 = -5, t2 = -5, t3 = -5, m = -5, e = 123, R = -5;
        const float f = c.f;
        CalcFanHeatRises(ctx, t1, t2, t3, m, e, f, R);
        const double u = V * c.f;
        EXPECT_NEAR(t1, c.t1 * u, 1e-6);
        EXPECT_NEAR(t2, c.t2 * u, 1e-6);
        EXPECT_NEAR(t3, c.t3 * u, 1e-6);
        EXPECT_NEAR(m, c.m * u, 1e-6);
        EXPECT_NEAR(R, 0.1 * u, 1e-6);
        if (c.e < 0)
            EXPECT_EQ(e, 123);
        else
            EXPECT_NEAR(e, c.e * u, 1e-6);
    }
}

TEST_F(FanTest, ReadsTheCurrentDayType)
{
    ctx.USERDAY_I = 2;  // day type 2 has no fans
    float t1 = 1, t2 = 1, t3 = 1, m = 1, e = 1, R = 1;
    const float f = 1;
    CalcFanHeatRises(ctx, t1, t2, t3, m, e, f, R);
    EXPECT_EQ(t1, 0);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(R, 0);
}

// ---- Storage efficiency ----

TEST_F(GroundTest, StorageEfficiencyBySizeClass)
{
    const float p = 0.72f, q = 0.7f, r = 0.67f;
    struct Case {
        float S;
        float expected;
    };
    for (std::int16_t choice : {0, 1, 2}) {
        project.kr.Lv_InternalMassMode = choice;
        for (const Case& c : std::vector<Case>{{0, 1.0f}, {1, p}, {299999, p}, {300000, q}, {1250000, q}, {1250001, r}, {9e6f, r}}) {
            project.building.Lv_MaxStoreEffekt = c.S;
            EXPECT_EQ(GetStorageEfficiency(ctx, p, q, r), c.expected) << "choice " << choice << " S " << c.S;
        }
    }
}

TEST_F(GroundTest, OwnStorageValueFollowsTheStorageLevels)
{
    const float p = 0.72f, q = 0.7f, r = 0.67f;
    project.kr.Lv_InternalMassMode = 3;
    struct Case {
        float L1, L2, L3, S;
        float expected;
    };
    const std::vector<Case> cases = {
        // The program's levels 0, 250 and 50000: each band runs from its upper efficiency to its lower.
        {0, 250, 50000, 0, 1.0f},
        {0, 250, 50000, 1, 0.72f - 0.02f * (1.0f / 250)},
        {0, 250, 50000, 125, 0.71f},
        {0, 250, 50000, 250, 0.7f},
        {0, 250, 50000, 25125, 0.685f},
        {0, 250, 50000, 50000, 0.67f},
        {0, 250, 50000, 62500, 0.5f},
        {0, 250, 50000, 4e6f, 0.5f},
        // Rising levels: each band runs from its upper efficiency to its lower one.
        {100, 200, 300, 50, 1 - 0.28f * 0.5f},
        {100, 200, 300, 100, 0.72f},
        {100, 200, 300, 150, 0.71f},
        {100, 200, 300, 250, 0.685f},
        {100, 200, 300, 600, 0.5f},
        {100, 200, 300, 0, 1.0f},
    };
    for (const Case& c : cases) {
        tables.Pv_StoreLevel1 = c.L1;
        tables.Pv_StoreLevel2 = c.L2;
        tables.Pv_StoreLevel3 = c.L3;
        project.building.Lv_MaxStoreEffekt = c.S;
        EXPECT_NEAR(GetStorageEfficiency(ctx, p, q, r), c.expected, 2e-6f)
            << c.L1 << " " << c.L2 << " " << c.L3 << " S " << c.S;
    }
    // The levels a run starts with are the program's.
    const RunTables fresh;
    EXPECT_LT(fresh.Pv_StoreLevel1, fresh.Pv_StoreLevel2);
    EXPECT_LT(fresh.Pv_StoreLevel2, fresh.Pv_StoreLevel3);
    // A zero level on the branch taken divides by zero.
    tables.Pv_StoreLevel3 = 0;
    project.building.Lv_MaxStoreEffekt = 5;
    EXPECT_THROW(GetStorageEfficiency(ctx, p, q, r), DivisionByZeroError);
}

TEST_F(GroundTest, StorageStepCountsAStorageValueBelowOneAsOneAndSetsBothShares)
{
    project.building.Lv_MaxStoreEffekt = 0;
    SetStorageEfficiency(ctx);
    EXPECT_EQ(project.building.Lv_MaxStoreEffekt, 0);  // the project keeps its value
    EXPECT_FLOAT_EQ(tables.Pv_StoreEfficiency, 0.72f);
    EXPECT_FLOAT_EQ(tables.Pv_StoreLossShare, 0.28f);
    project.building.Lv_MaxStoreEffekt = 2e6f;
    SetStorageEfficiency(ctx);
    EXPECT_FLOAT_EQ(tables.Pv_StoreEfficiency, 0.67f);
    EXPECT_FLOAT_EQ(tables.Pv_StoreLossShare, 1 - 0.67f);
}

TEST_F(GroundTest, DriverRunsTheGroundStepInEveryDayTypeAndReportsItsFaultAsStep4)
{
    HeatModelRef heat;
    project.kr.HVACDAY = 1;
    // The run clears its tables first; the climate step of this test gives every class its own temperature.
    float warmest = 0;
    ctx.hooks.CalcFikClimate = [&warmest](CalcContext& c) {
        for (int p = 1; p <= 2; ++p)
            for (int cls = -100; cls <= 100; ++cls)
                c.tables.climateStep.Kv_MeanOutTemp(p, cls) = float(cls) / 2;
        c.tables.climateStep.Kv_MaxTempFik(1) = warmest;
    };
    curve(1, -10, 10, 5, 15);
    curve(2, -10, 10, 6, 16);
    D____M_A_I_N({}, {}, true, heat, 1, 0, ctx);
    ASSERT_TRUE(prompt.shown().empty()) << prompt.messages().join('|').toStdString();
    EXPECT_FLOAT_EQ(tables.Lv_IntakeAirTemp(1, 1, 0), 10);
    EXPECT_FLOAT_EQ(tables.Lv_IntakeAirTemp(2, 1, 0), 11);
    EXPECT_EQ(project.building.Lv_MaxStoreEffekt, 0);  // the run counts it as 1 but leaves the project alone

    warmest = 60;
    keep.Pv_LastCalcTime = 0;
    D____M_A_I_N({}, {}, true, heat, 1, 0, ctx);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_TRUE(prompt.shown().front().text.endsWith(QStringLiteral("Step = 4"))) << prompt.shown().front().text.toStdString();
}

}  // namespace
}  // namespace kr7
