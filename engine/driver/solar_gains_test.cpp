#include "engine/driver/solar_gains.h"

#include "engine/driver/calc_rig_test.h"

#include "core/base/conversions.h"

#include <limits>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Number texts; the case text keeps its places for the temperature and the day part.
class SolarTexts : public Texts {
public:
    QString Strings(int n) const override
    {
        return n == 9303 ? QStringLiteral("T9303 %1 %2") : QStringLiteral("T%1").arg(n);
    }
};

constexpr float Direct = 1000 * 0.086f;   // the direct factor of every direction
constexpr float Diffuse = 500 * 0.086f;

struct SolarGainsTest : ::testing::Test, CalcRig<SolarTexts> {
    SolarGainTables& solar = tables.solar;
    envelope::BuildingValues& b = project.building;

    void SetUp() override
    {
        ctx.locale = QLocale::c();
        project.kr.SOLBELASTNING = -1;
        for (int d = 0; d <= 4; ++d)
            for (int k = 1; k <= 2; ++k) {
                climate.Kv_SolarCurves(2, k, d, -4) = -60;
                climate.Kv_SolarCurves(2, k, d, -2) = 60;
                climate.Kv_SolarCurves(2, k, d, 0) = k == 1 ? 1000 : 500;
            }
        // Only the south facade has windows: 10 m², solar factor 0.5, all glass.
        for (int f = 0; f <= 3; ++f) {
            b.Kr_Window(f, 0) = f == 0 ? 10 : 0;
            b.Kr_Window(f, 1) = 0.5f;
            b.Kr_Window(f, 3) = 100;
        }
        b.Kr_Totalyta = 100;
        solar.sun.SolDayShare.fill(1);
        Sol2a(ctx);  // orientation 0: each facade faces its own direction
    }
    float direct(int p, int q, int c) const { return solar.SolGainByClass(18 * (p - 1) + 6 + q, c); }
    float diffuse(int p, int q, int c) const { return solar.SolGainByClass(18 * (p - 1) + 12 + q, c); }
};

// An angle too far below zero to be turned up 360 at a time is refused like one too far above: the run
// says so instead of hanging.
TEST_F(SolarGainsTest, AnAngleTooFarOutIsReportedOnEitherSide)
{
    for (float angle : {-1e30f, -std::numeric_limits<float>::infinity(), 1e30f}) {
        tables.solar.errorShown = false;
        project.envelope.omgivning.ByggnadsVinkel = angle;
        prompt.clear();
        Sol2a(ctx);
        EXPECT_EQ(prompt.messages().size(), 1u) << angle;
    }
    EXPECT_FLOAT_EQ(envelope::NormalisedAngle(-90), 270);
    EXPECT_FLOAT_EQ(envelope::NormalisedAngle(-720.5f), 359.5f);
}

TEST_F(SolarGainsTest, TheOrientationTurnsTheFacadesOverTheDirections)
{
    struct Case {
        float angle, stored;
        std::vector<std::array<float, 3>> weights;  // (direction, facade, weight); all others 0
    } cases[] = {
        {-30, 330, {{1, 1, 2.0f / 3}, {2, 2, 2.0f / 3}, {4, 4, 2.0f / 3}, {3, 3, 2.0f / 3},
                    {1, 3, 1.0f / 3}, {2, 1, 1.0f / 3}, {4, 2, 1.0f / 3}, {3, 4, 1.0f / 3}}},
        {360, 0, {{1, 1, 1}, {2, 2, 1}, {4, 4, 1}, {3, 3, 1}}},
        {450, 90, {{1, 2, 1}, {2, 4, 1}, {4, 3, 1}, {3, 1, 1}}},
        {45, 45, {{1, 1, 0.5f}, {3, 1, 0.5f}, {2, 2, 0.5f}, {1, 2, 0.5f}, {4, 4, 0.5f}, {2, 4, 0.5f},
                  {3, 3, 0.5f}, {4, 3, 0.5f}}},
        {180, 180, {{1, 4, 1}, {2, 3, 1}, {4, 1, 1}, {3, 2, 1}}},
    };
    for (const Case& c : cases) {
        project.envelope.omgivning.ByggnadsVinkel = c.angle;
        Sol2a(ctx);
        EXPECT_FLOAT_EQ(solar.ByggnadsVinkel, c.stored) << c.angle;
        Array<float, 2> expected{{1, 4}, {1, 4}};
        for (const auto& w : c.weights)
            expected(int(w[0]), int(w[1])) = w[2];
        for (int e = 1; e <= 4; ++e)
            for (int f = 1; f <= 4; ++f)
                EXPECT_NEAR(solar.FacadeDirWeight(e, f), expected(e, f), 1e-6) << c.angle << ": " << e << ',' << f;
        // The project keeps the user's angle.
        EXPECT_EQ(project.envelope.omgivning.ByggnadsVinkel, c.angle);
    }
}

TEST_F(SolarGainsTest, TheWindowShadingChangesBetweenItsTwoTemperatures)
{
    b.Bl_Avskuggning(0) = 1;
    b.Kr_ShadeFaktorDir(1, 0) = 1;
    b.Kr_ShadeFaktorDir(1, 1) = 0;
    b.Kr_ShadeFaktorDiff(1, 0) = 1;
    b.Kr_ShadeFaktorDiff(1, 1) = 1;
    struct Case {
        float T0, T1, t, factor;
    } cases[] = {
        {10, 15, 12.5f, 0.5f}, {10, 15, 15, 0}, {10, 15, 20, 0}, {10, 15, 10, 1}, {10, 15, -20, 1},
        // Points too close together: a jump when the temperature passes the second.
        {10, 10.005f, 10, 1}, {10, 10.005f, 10.5f, 0},
    };
    for (const Case& c : cases) {
        b.Kr_ShadeOnTemp(1, 0) = c.T0;
        b.Kr_ShadeOnTemp(1, 1) = c.T1;
        Sol2(ctx, 1, 1, c.t);
        const int k = CInt(2 * c.t);
        EXPECT_NEAR(direct(1, 1, k), Direct * c.factor, 1e-4) << c.T1 << ' ' << c.t;
        EXPECT_FLOAT_EQ(diffuse(1, 1, k), Diffuse) << c.T1 << ' ' << c.t;
    }
    // Without the switch the windows are unshaded, and other directions keep their own switch.
    b.Bl_Avskuggning(0) = 0;
    Sol2(ctx, 1, 1, 20);
    EXPECT_FLOAT_EQ(direct(1, 1, 40), Direct);
}

TEST_F(SolarGainsTest, TheDayAndTheNightPartShareTheGainOfACase)
{
    solar.sun.SolDayShare(1, 1, 1) = 0.7f;
    solar.sun.SolDayShare(2, 1, 1) = 0.4f;
    const float day = Sol2(ctx, 1, 1, 5);
    const float night = Sol2(ctx, 2, 1, 5);
    EXPECT_FLOAT_EQ(day, (0.7f * Direct + 0.4f * Diffuse) * 5);
    // What the day part leaves is given off over the 14 night hours: the day's heat is counted once.
    EXPECT_FLOAT_EQ(night, (0.3f * Direct + 0.6f * Diffuse) * 5 / 1.4f);
    EXPECT_FLOAT_EQ(10 * day + 14 * night, 10 * (Direct + Diffuse) * 5);
}

// The night part gives off, over its own classes and hours, what the day part leaves of the day's sun:
// the year's solar heat of the two parts is the sun of the day hours, whatever the shares. Here the day
// hours lie at 0..10 °C and the nights at -5..5 °C, the sun grows with the temperature, and the south's
// day share moves from 0.7 at 0 °C to 0.4 at 8 °C. A fixed spread of the hours' ratio (1/1.4) would give
// the year 0.82 of the sun, the night part's whole share at the curve's own height 0.94.
TEST_F(SolarGainsTest, TheNightPartGivesOffWhatTheDayPartLeavesOverTheYear)
{
    for (int k = 1; k <= 2; ++k) {
        climate.Kv_SolarCurves(2, k, 1, 0) = k == 1 ? 1000 : 500;
        climate.Kv_SolarCurves(2, k, 1, 1) = k == 1 ? 40 : 10;
        solar.sun.SolDayShare(k, 1, 2) = 0.7f;  // winter
        solar.sun.SolDayShare(k, 1, 1) = 0.4f;  // summer
    }
    tables.climateStep.Kv_Temp20(1) = 0;
    tables.climateStep.Kv_Temp80(1) = 8;
    tables.Kv_UseHours.fill(0);
    for (int p = 1; p <= 2; ++p)
        for (int c = -100; c <= 100; ++c)
            tables.climateStep.Kv_MeanOutTemp(p, c) = float(c / 2.0);
    for (int c = 0; c <= 20; ++c)
        tables.Kv_UseHours(1, c) = 10;
    for (int c = -10; c <= 10; ++c)
        tables.Kv_UseHours(2, c) = 14;
    for (const float A : {600.0f, 2400.0f}) {
        b.Kr_Totalyta = A;
        Sol4(ctx);
        double booked = 0, sun = 0, fixed = 0, unspread = 0;  // Wh a year for the building
        for (int c = -100; c <= 100; ++c) {
            const double t = c / 2.0;
            const double F = t > 8 ? 0.4 : t < 0 ? 0.7 : 0.7 - 0.3 * t / 8;
            const double h1 = tables.Kv_UseHours(1, c), h2 = tables.Kv_UseHours(2, c);
            booked += A * (h1 * tables.Lv_PowerSet(1, 4, 1, c) + h2 * tables.Lv_PowerSet(1, 4, 2, c));
            // 5 m² of glazing (10 m² of windows, solar factor 0.5).
            const double X = (double(direct(1, 1, c)) + diffuse(1, 1, c)) * 5;
            sun += h1 * X;
            fixed += h1 * F * X + h2 * (1 - F) * X / 1.4;
            unspread += h1 * F * X + h2 * (1 - F) * X;
        }
        EXPECT_NEAR(booked / sun, 1.0, 1e-5) << A << " m²";
        EXPECT_NEAR(fixed / sun, 0.82, 0.01) << A << " m²";
        EXPECT_NEAR(unspread / sun, 0.94, 0.01) << A << " m²";
    }
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(SolarGainsTest, GroundReflectionAndTheHorizonReachTheTerms)
{
    project.kr.Kv_MarkReflektion = 0.2f;
    auto& h = tables.horizons.building;
    h.EditData = 1;
    h.ShadingFactors.fill(0.5f);
    Sol2(ctx, 1, 2, 0);
    EXPECT_FLOAT_EQ(direct(1, 2, 0), 0.5f * Direct);
    EXPECT_FLOAT_EQ(diffuse(1, 2, 0), 0.5f * (Diffuse + (Direct + Diffuse) * 0.2f));
}

TEST_F(SolarGainsTest, TheStepFillsEveryClassAndTheSolarPowerPerSquareMetre)
{
    b.Kr_Roof(3) = 4;   // roof windows: 4 m², all glass, solar factor 0.25
    b.Kr_Roof(4) = 100;
    b.Kr_Roof(5) = 0.25f;
    ctx.USERDAY_I = 2;
    Sol4(ctx);
    const float roof = (Direct + Diffuse) * 4 * 0.25f;
    const float south = (Direct + Diffuse) * 5;
    for (int T : {-100, 0, 37, 100}) {
        EXPECT_FLOAT_EQ(solar.SolGainByClass(0, T), roof) << T;
        EXPECT_FLOAT_EQ(solar.SolGainByClass(1, T), south) << T;
        EXPECT_FLOAT_EQ(solar.SolGainByClass(3, T), 0.0f) << T;
        EXPECT_FLOAT_EQ(solar.SolGainByClass(5, T), roof + south) << T;
        EXPECT_FLOAT_EQ(solar.SolGainByClass(11, T), 5 * Direct) << T;
        EXPECT_FLOAT_EQ(solar.SolGainByClass(17, T), 5 * Diffuse) << T;
        EXPECT_FLOAT_EQ(tables.Lv_PowerSet(2, 4, 1, T), (roof + south) / 100) << T;
        // Every share in the day part: nothing is left for the night.
        EXPECT_FLOAT_EQ(solar.SolGainByClass(23, T), 0.0f) << T;
        EXPECT_FLOAT_EQ(tables.Lv_PowerSet(2, 4, 2, T), 0.0f) << T;
        EXPECT_EQ(tables.Lv_PowerSet(1, 4, 1, T), 0.0f) << T;
    }
    // Without roof windows the roof gives nothing, whatever the radiation.
    b.Kr_Roof(3) = 0;
    Sol4(ctx);
    EXPECT_EQ(solar.SolGainByClass(0, 10), 0.0f);
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_TRUE(tables.complete);
}

TEST_F(SolarGainsTest, ThePowerPerSquareMetreAtTwoFloorAreasAndAParametricStudysFactor)
{
    // 10 m² of south windows, solar factor 0.5: 5 m² of glazing takes (86 + 43) per m² of glazing.
    const float south = (Direct + Diffuse) * 5;
    for (float A : {600.0f, 2400.0f}) {
        SCOPED_TRACE(A);
        b.Kr_Totalyta = A;
        ctx.keep.Pl_ParamStudy = 0;
        Sol4(ctx);
        EXPECT_NEAR(tables.Lv_PowerSet(1, 4, 1, 20) / (south / A), 1.0, 1e-6);
        // The study doubles the solar power of the cases; the graphs' gains through the windows stay.
        ctx.keep.Pl_ParamStudy = 1;
        ctx.keep.ParamSolarFactor = 2;
        Sol4(ctx);
        EXPECT_NEAR(tables.Lv_PowerSet(1, 4, 1, 20) / (2 * south / A), 1.0, 1e-6);
        EXPECT_FLOAT_EQ(solar.SolGainByClass(5, 20), south);
    }
}

TEST_F(SolarGainsTest, TheTemperatureCorrectionMovesTheTemperatureAndTheTermsStayWithTheirClass)
{
    project.hvac.Kr_SpecialInairI(1, 4) = 1;
    project.hvac.Kr_SpecialInairV(1, 12) = 5;
    // Direct radiation of the south equal to the temperature.
    climate.Kv_SolarCurves(2, 1, 1, 0) = 0;
    climate.Kv_SolarCurves(2, 1, 1, 1) = 1;
    Sol4(ctx);
    EXPECT_FLOAT_EQ(direct(1, 1, 100), 45 * 0.086f);
    EXPECT_FLOAT_EQ(direct(1, 1, 90), 40 * 0.086f);
    EXPECT_FLOAT_EQ(direct(1, 1, -100), -50 * 0.086f);
    EXPECT_FLOAT_EQ(direct(1, 1, -90), -50 * 0.086f);
    // The sums of a class add up the terms of that class.
    EXPECT_FLOAT_EQ(solar.SolGainByClass(11, 100), 45 * 0.086f + 4 * Direct);
}

TEST_F(SolarGainsTest, AnErrorIsShownOnceAndTheRunGoesOnIncomplete)
{
    EXPECT_EQ(Sol2(ctx, 3, 1, 12.5f), 0.0f);
    EXPECT_EQ(Sol2(ctx, 0, 1, 12.5f), 0.0f);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("Module:GLOBAL-Sol(2)"));
    EXPECT_TRUE(prompt.shown()[0].text.startsWith(QStringLiteral("T9300\n")));
    EXPECT_TRUE(prompt.shown()[0].text.endsWith(QStringLiteral("\nT9303 12.5 3")));
    EXPECT_EQ(tables.incompleteReasons, QStringList{QStringLiteral("T9300")});
    // The calculation goes on: the next cases are calculated.
    EXPECT_FLOAT_EQ(Sol2(ctx, 1, 1, 0), (Direct + Diffuse) * 5);
}

TEST_F(SolarGainsTest, ABadSolarCurveChoiceLeavesTheStepIncompleteAfterOneMessage)
{
    project.kv.Kv_VstreckTyp = 0;
    Sol4(ctx);
    EXPECT_EQ(prompt.shown().size(), 1u);
    EXPECT_FALSE(tables.complete);
    EXPECT_EQ(tables.Lv_PowerSet(1, 4, 1, 0), 0.0f);
}

TEST_F(SolarGainsTest, NoFloorAreaIsAnErrorOfTheStep)
{
    b.Kr_Totalyta = 0;
    Sol4(ctx);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("Module:GLOBAL-Sol(4)"));
    EXPECT_FALSE(tables.complete);
    EXPECT_EQ(solar.SolGainByClass(1, 0), 0.0f);
}

TEST_F(SolarGainsTest, AReferenceClimatePlaceWithoutItsSiteDataLeavesTheRunIncomplete)
{
    project.kv.SVEBY16 = 12;
    Sol2(ctx, 1, 1, 0);
    EXPECT_FALSE(tables.complete);
    EXPECT_EQ(tables.incompleteReasons, QStringList{QStringLiteral("T9313")});
}

}  // namespace
}  // namespace kr7
