#include "engine/driver/envelope_loss.h"

#include "engine/driver/calc_rig_test.h"
#include "engine/hvac/leakage_loss.h"

#include "core/base/errors.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// A box: roof 100 m² (U 0.1), ground slab 100 m² (U 0.2), four facades of 50 m² (U 0.2) with 10 m² of
// windows (U 1.0) each, 600 m² of floor, 1000 m³ leaking 0.5 air changes an hour.
struct EnvelopeLoss : ::testing::Test {
    CalcRig<NumberTexts> rig;
    RunTables& t = rig.tables;
    void SetUp() override
    {
        auto& b = rig.project.building;
        b.Kr_Roof(0) = 100, b.Kr_Roof(2) = 0.1f;
        b.Kr_Base(0) = 100, b.Kr_Base(2) = 0.2f;
        for (int f = 0; f <= 3; ++f) {
            b.Kr_Wall(f, 0) = 50, b.Kr_Wall(f, 2) = 0.2f;
            b.Kr_Window(f, 0) = 10, b.Kr_Window(f, 2) = 1.0f;
        }
        b.Kr_Totalyta = 600;
        b.Kr_VOLYM = 1000;
        b.Kr_Leaking = 0.5f;
    }
};

TEST_F(EnvelopeLoss, EnvelopeAndInnerSurfaceAreas)
{
    auto& b = rig.project.building;
    struct Case {
        float perStorey, storeys, inner;
    };
    const Case cases[] = {
        {600.5f, 3, 200 + 3600},  // 2 · 3 storeys for each whole m² of the floor per storey
        {0.5f, 3, 200},           // less than one m² adds nothing
        {-4, 3, 200},
    };
    for (const Case& c : cases) {
        b.Kr_Floor(0) = c.perStorey, b.Kr_Floor(3) = c.storeys;
        SetEnvelopeAreas(rig.ctx);
        EXPECT_EQ(t.envelopeLoss.Kr_TotalOmgivningsyta, 300.0f);
        EXPECT_EQ(t.envelopeLoss.Lv_InnerSurfaceArea, c.inner) << c.perStorey;
    }
    EXPECT_EQ(rig.project.kr.Kr_TotalOmgivningsyta, 0.0f);  // the project keeps its own value
}

TEST_F(EnvelopeLoss, PartUAFromTheEnvelopeRecord)
{
    auto& b = rig.project.building;
    b.Kr_PortArea(0) = 2, b.Kr_PortUVal(0) = 1.5f;
    SetTotalUA(rig.ctx);
    const auto& ua = t.Lv_PartUA;
    EXPECT_NEAR(ua(0), 0.2 * 38, 1e-5);  // net wall of facade 0: without windows and the door
    for (int f = 1; f <= 3; ++f)
        EXPECT_NEAR(ua(f), 8, 1e-5);
    EXPECT_NEAR(ua(4), 10, 1e-5);
    EXPECT_NEAR(ua(5), 20, 1e-5);
    EXPECT_NEAR(t.Lv_BaseUA, 20, 1e-5);
    EXPECT_NEAR(ua(6), 7.6 + 24 + 10, 1e-4);
    EXPECT_NEAR(ua(9), 13, 1e-5);  // windows and door of facade 0
    EXPECT_NEAR(ua(8), 43, 1e-4);
    EXPECT_EQ(ua(7), 0.0f);
    EXPECT_EQ(rig.project.envelope.Um.Total_UA(0), 0.0f);  // the project's record is not recomputed
}

TEST_F(EnvelopeLoss, TotalUAFactorsAndFallbacks)
{
    struct Case {
        const char* what;
        float wallU, roofU;
        std::int16_t param;
        float paramFactor;
        std::int16_t scenario;
        float scenarioFactor;
        float startEntry6;
        float entry6;
    };
    const Case cases[] = {
        {"plain", 0.2f, 0.1f, 0, 3, 0, 3, 0, 42},
        {"parametric study", 0.2f, 0.1f, 1, 2, 0, 3, 0, 84},
        {"both factors", 0.2f, 0.1f, 1, 2, 1, 0.5f, 0, 42},
        {"tiny walls and roof: the ground UA", 0, 0.0001f, 0, 1, 0, 1, 0, 20},
        {"tiny after the study: the ground UA, then the scenario", 0.2f, 0.1f, 1, 0.001f, 1, 2, 0, 40},
    };
    for (const Case& c : cases) {
        rig.tables.reset();
        auto& b = rig.project.building;
        for (int f = 0; f <= 3; ++f)
            b.Kr_Wall(f, 2) = c.wallU;
        b.Kr_Roof(2) = c.roofU;
        rig.keep.Pl_ParamStudy = c.param, rig.keep.Pv_ParamFactorUA = c.paramFactor;
        rig.keep.Pl_ScenarioItem(ScenarioItemEnvelopeUA) = c.scenario;
        rig.keep.Pv_ScenarioFactor(ScenarioItemEnvelopeUA) = c.scenarioFactor;
        t.Lv_PartUA(6) = c.startEntry6;
        SetTotalUA(rig.ctx);
        EXPECT_NEAR(t.Lv_PartUA(6), c.entry6, 1e-4) << c.what;
    }
}

TEST_F(EnvelopeLoss, PlaceholderTableWithoutEnvelopeData)
{
    rig.keep.Pl_ScenarioItem(ScenarioItemEnvelopeUA) = 1;
    rig.keep.Pv_ScenarioFactor(ScenarioItemEnvelopeUA) = 2;
    t.Lv_PartUA(6) = -1;
    SetTotalUA(rig.ctx);  // no thermal bridges: the record has no transmission total of its own
    const auto& ua = t.Lv_PartUA;
    EXPECT_EQ(ua(0), 0.0f);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(ua(i), 0.002f);
    EXPECT_NEAR(ua(6), 0.2, 1e-7);  // 0.1, and the scenario factor still applies
    EXPECT_EQ(ua(8), 0.0f);
    EXPECT_EQ(t.Lv_BaseUA, 0.0f);
}

TEST_F(EnvelopeLoss, ClassLossFactorsAddTheLeakage)
{
    t.Lv_PartUA(6) = 42, t.Lv_PartUA(8) = 40;
    CalcClassLossFactors(rig.ctx, 20, 18, -20);
    const double leak = 0.5 * 1000 / 3600 * 1215.6;
    for (int part = 0; part <= 1; ++part) {
        EXPECT_NEAR(t.Lv_LossFactor(part, -20), (82 + leak) / 600, 1e-6);
        EXPECT_NEAR(t.Lv_LossResistance(part, -20), 600 / (82 + leak), 1e-4);
    }
    EXPECT_NEAR(t.envelopeLoss.Lv_LeakLoss(-20, 0), leak, 1e-3);  // the day part's leakage is kept
    EXPECT_EQ(t.envelopeLoss.Lv_LeakLoss(-20, 1), 0.0f);

    // A Single 0.1 is a little more than 0.1: the factors are formed.
    t.Lv_PartUA(6) = 0.05f, t.Lv_PartUA(8) = 0.05f;
    CalcClassLossFactors(rig.ctx, 20, 18, 11);
    EXPECT_NEAR(t.Lv_LossFactor(0, 11), (0.1 + leak) / 600, 1e-6);

    // No transmission worth the name: no leakage is asked for and the class gets the extreme pair.
    t.Lv_PartUA(6) = 0.05f, t.Lv_PartUA(8) = 0.04f;
    CalcClassLossFactors(rig.ctx, 20, 18, 10);
    for (int part = 0; part <= 1; ++part) {
        EXPECT_EQ(t.Lv_LossFactor(part, 10), 1E-15f);
        EXPECT_EQ(t.Lv_LossResistance(part, 10), 1E15f);
    }
    EXPECT_EQ(t.envelopeLoss.Lv_LeakLoss(10, 0), 0.0f);
}

TEST_F(EnvelopeLoss, ClassLossFactorsOfANegativeLeakageTableAndBadInput)
{
    // A natural-draught system whose detailed leakage table cancels the transmission exactly.
    auto& h = rig.project.hvac;
    h.Kr_Systemval(1) = 5;
    h.Kr_Details(1, 5, 6) = 1;
    h.Kr_Details(1, 6, 5) = h.Kr_Details(1, 6, 6) = -3600.0f / 1215.6f / 1000;
    const float cancel = -GetLeakageLoss(rig.ctx, 1, 0, 0);
    t.Lv_PartUA(6) = cancel;
    CalcClassLossFactors(rig.ctx, 0, 0, 0);  // indoor air not warmer: the table's second rate
    EXPECT_EQ(t.Lv_LossFactor(0, 0), 1E-15f);
    EXPECT_EQ(t.Lv_LossResistance(0, 0), 1E15f);

    t.Lv_PartUA(6) = 42;
    EXPECT_THROW(CalcClassLossFactors(rig.ctx, 20, 20, 101), SubscriptError);
    rig.project.building.Kr_Totalyta = 0;
    EXPECT_THROW(CalcClassLossFactors(rig.ctx, 20, 20, 0), DivisionByZeroError);
}

TEST_F(EnvelopeLoss, IndoorTemperaturesOfTheLossFactors)
{
    // With a leakage growing 10 % per √K, an indoor temperature 25 K above the class gives 0.75 air changes.
    rig.project.building.Kr_Leakfakt = 10;
    t.Lv_PartUA(6) = 100;
    const double at25 = (100 + 0.75 * 1000 / 3600 * 1215.6) / 600;
    const double at0 = (100 + 0.5 * 1000 / 3600 * 1215.6) / 600;
    struct Case {
        const char* what;
        std::int16_t mode;
        float max, min, actual;
        std::int16_t c;
        double expected;
    };
    const Case cases[] = {
        {"highest permitted", 0, 25, 20, 0, 0, at25},
        {"no highest: the lowest", 0, 100, 25, 0, 0, at25},
        {"current temperature", 1, 30, 20, 25, 0, at25},
        {"cut to 50", 1, 30, 20, 80, 50, at25},
        {"raised to the lowest", 1, 30, 25, 10, 0, at25},
        {"equal to the class", 1, 30, 10, 10, 20, at0},
    };
    for (const Case& c : cases) {
        for (int part = 1; part <= 2; ++part) {
            t.Lv_InDoorTemp_Max(1, c.c, part) = c.max;
            t.Lv_InDoorTemp_Min(1, c.c, part) = c.min;
        }
        t.Lv_ActualInDoorTemp(0) = t.Lv_ActualInDoorTemp(1) = c.actual;
        SetClassLossFactors(rig.ctx, c.mode, c.c);
        EXPECT_NEAR(t.Lv_LossFactor(0, c.c), c.expected, 1e-6) << c.what;
        EXPECT_NEAR(t.Lv_LossFactor(1, c.c), c.expected, 1e-6) << c.what;
    }
}

TEST_F(EnvelopeLoss, PresetClassTemps)
{
    rig.ctx.USERDAY_I = 2;
    for (int c = -100; c <= 100; ++c) {
        t.Lv_InDoorTemp_Min(2, c, 1) = 20, t.Lv_InDoorTemp_Min(2, c, 2) = 16;
        t.Lv_InDoorTemp_Max(2, c, 1) = 24, t.Lv_InDoorTemp_Max(2, c, 2) = 26;
        t.Lv_BalansTemp(2, 0, c) = t.Lv_BalansTemp(2, 1, c) = 5;
        t.climateStep.Kv_FikHours(1, c) = 1.5f, t.climateStep.Kv_FikHours(2, c) = 2;
    }
    t.climateStep.Kv_FikHoursTotal(0) = 99;
    ResultatClass& r = rig.results.CalcResult;
    for (int k = 0; k <= 2; ++k)
        r.CoolCh()->setEne(k, 7), r.BuildingHeat()->setEne(k, 8);

    PresetClassTemps(rig.ctx);

    struct Case {
        int c;
        float day, night;
    };
    for (const Case& c : {Case{-100, 20, 16}, Case{-1, 20, 16}, Case{0, 24, 26}, Case{100, 24, 26}}) {
        EXPECT_EQ(t.Lv_InDoorTempCase(2, 1, c.c), c.day) << c.c;
        EXPECT_EQ(t.Lv_InDoorTempCase(2, 0, c.c), c.day) << c.c;
        EXPECT_EQ(t.Lv_InDoorTempCase(2, 2, c.c), c.night) << c.c;
        EXPECT_EQ(t.Lv_InDoorTempCase(2, -1, c.c), c.night) << c.c;
        EXPECT_EQ(t.Lv_BalansTemp(2, 0, c.c), 0.0f);
        EXPECT_EQ(t.Lv_BalansTemp(2, 1, c.c), 0.0f);
        EXPECT_EQ(t.Lv_InDoorTempCase(1, 1, c.c), 0.0f);  // the other day type is left alone
    }
    EXPECT_EQ(t.climateStep.Kv_FikHoursTotal(0), 0.0f);
    EXPECT_EQ(t.climateStep.Kv_FikHoursTotal(1), 301.5f);
    EXPECT_EQ(t.climateStep.Kv_FikHoursTotal(2), 402.0f);
    for (int k = 1; k <= 2; ++k)
        EXPECT_EQ(r.CoolCh()->Ene(k) + r.BuildingHeat()->Ene(k), 0.0f);
    EXPECT_EQ(r.CoolCh()->Ene(0), 7.0f);
    EXPECT_EQ(r.BuildingHeat()->Ene(0), 8.0f);

    // The hours are summed in double precision and only the total is a Single: 1e7 hours and 200
    // classes of 0.4 give 10 000 080, where a running Single sum would stay at 1e7.
    for (int c = -100; c <= 100; ++c)
        t.climateStep.Kv_FikHours(1, c) = c == -100 ? 1e7f : 0.4f;
    PresetClassTemps(rig.ctx);
    EXPECT_EQ(t.climateStep.Kv_FikHoursTotal(1), 10000080.0f);
}

}  // namespace
}  // namespace kr7
