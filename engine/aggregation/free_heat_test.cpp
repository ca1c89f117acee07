#include "engine/aggregation/free_heat.h"

#include "engine/aggregation/free_heat_parts.h"
#include "engine/aggregation/month_balance.h"
#include "engine/driver/calc_rig_test.h"

#include "core/base/errors.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Three classes, -2..0 (-1 °C to 0 °C), with 100 day-part and 140 night-part hours each, the whole
// year in January. The loads: lighting 1 / 2, persons 3 / 4, equipment 5 / 6 W/m² in season 1 / 2,
// the same in both day parts.
struct FreeHeatTest : ::testing::Test, CalcRig<NumberTexts> {
    RunTables& t = tables;
    Array<float, 3>& Y = tables.freeHeat.Kr_FreeHeatYear;

    void SetUp() override
    {
        t.Kv_MinTempClass(0) = -2;
        t.Kv_MaxTempClass(0) = 0;
        for (int c = -2; c <= 0; ++c) {
            for (int p = 1; p <= 2; ++p) {
                t.climateStep.Kv_FikPartOfYear(p, c) = 100;
                t.climateStep.Kv_MeanOutTemp(p, c) = c / 2.0f;
                t.Kv_UseHours(p, c) = p == 1 ? 100 : 140;
                t.climateStep.Kv_FikHours(p, c) = p == 1 ? 200 : 280;
            }
            t.climateStep.Kv_MonthShare(0, 1, c) = 1;
        }
        for (int row = 0; row <= 10; ++row)
            for (int m = 0; m <= 12; ++m)
                t.MonthDistrub_Factors(row, m) = 1;
        for (std::int16_t k = 1; k <= 3; ++k)
            for (std::int16_t p = 1; p <= 2; ++p) {
                results.CalcResult.Exch(k, 1)->setEne(p, 2 * k - 1);
                results.CalcResult.Exch(k, 2)->setEne(p, 2 * k);
            }
        project.kr.SOLBELASTNING = -1;
        keep.Bl_ViewInput = 1;
    }

    void solar(int p, int c, float v) { t.Lv_PowerSet(1, 4, p, c) = v; }
    float P(int k, int p, int c) const { return tables.Lv_PowerSet(1, k, p, c); }
};

TEST_F(FreeHeatTest, ClassSolarGainInterpolatesAtTheClassTemperature)
{
    for (int c = -100; c <= 100; ++c)
        solar(1, c, float(c));
    struct Case {
        float temp;
        float expected;
    };
    for (const Case& k : {Case{-1.0f, -2.0f}, Case{-0.75f, -1.5f}, Case{3.25f, 6.5f}, Case{50.0f, 100.0f},
                          Case{-50.0f, -100.0f}}) {
        t.climateStep.Kv_MeanOutTemp(1, 7) = k.temp;
        EXPECT_FLOAT_EQ(GetClassSolarGain(ctx, 1, 7), k.expected) << k.temp;
    }
    t.climateStep.Kv_MeanOutTemp(1, 7) = 50.5f;
    EXPECT_THROW(GetClassSolarGain(ctx, 1, 7), SubscriptError);
    EXPECT_THROW(GetClassSolarGain(ctx, 0, 7), SubscriptError);
}

TEST_F(FreeHeatTest, LoadsFollowTheSeasonByTheShareOfTheYear)
{
    project.kr.SOLBELASTNING = 0;
    struct Case {
        float share;
        float lighting;  // season 1: 1, season 2: 2
    };
    for (const Case& k : {Case{100, 1}, Case{70, 1}, Case{45, 1.5f}, Case{20, 2}, Case{0, 2}}) {
        t.climateStep.Kv_FikPartOfYear(1, -1) = k.share;
        CalcFreeHeatGains(ctx);
        EXPECT_FLOAT_EQ(P(1, 1, -1), k.lighting) << k.share;
        EXPECT_FLOAT_EQ(P(2, 1, -1), k.lighting + 2) << k.share;
        EXPECT_FLOAT_EQ(P(0, 1, -1), P(1, 1, -1) + P(2, 1, -1) + P(3, 1, -1)) << k.share;
    }
}

TEST_F(FreeHeatTest, TotalHoldsHotWaterAndSolarGainWhenTheSolarLoadCounts)
{
    tables.hotWaterPower.Lv_HotWaterGain(1, 0, -2) = 0.5f;
    solar(1, -2, 2);
    solar(1, -1, 4);
    CalcFreeHeatGains(ctx);
    // Class -2 lies at -1 °C: exactly its own solar value.
    EXPECT_FLOAT_EQ(P(0, 1, -2), 1 + 3 + 5 + 0.5f + 2);
    EXPECT_FLOAT_EQ(P(4, 1, -2), 2);

    project.kr.SOLBELASTNING = 0;
    CalcFreeHeatGains(ctx);
    EXPECT_FLOAT_EQ(P(0, 1, -2), 1 + 3 + 5 + 0.5f);
    for (int c = -2; c <= 0; ++c)
        EXPECT_EQ(P(4, 1, c), 0);
}

TEST_F(FreeHeatTest, MonthOperatingTimesWeighTheLoadsAndTheSolarGain)
{
    project.kr.MonthDistrub_Control(1) = 1;
    solar(1, -2, 8);
    // The class lies half in January and half in July; persons are away in July, the sun counts
    // for a quarter in January.
    t.climateStep.Kv_MonthShare(0, 1, -2) = 0.5f;
    t.climateStep.Kv_MonthShare(0, 7, -2) = 0.5f;
    t.MonthDistrub_Factors(2, 7) = 0;
    t.MonthDistrub_Factors(4, 1) = 0.25f;
    t.MonthDistrub_Factors(4, 7) = 1;
    CalcFreeHeatGains(ctx);
    EXPECT_FLOAT_EQ(P(1, 1, -2), 1);
    EXPECT_FLOAT_EQ(P(2, 1, -2), 3 * 0.5f);
    EXPECT_FLOAT_EQ(P(3, 1, -2), 5);
    // At the switch's first level the solar gain enters whole; at the second it takes the sun's month
    // share (a quarter in January, all of July: 0.5 x 0.25 + 0.5 x 1).
    EXPECT_FLOAT_EQ(P(0, 1, -2), 1 + 1.5f + 5 + 8);
    project.kr.MonthDistrub_Control(1) = 2;
    CalcFreeHeatGains(ctx);
    EXPECT_FLOAT_EQ(P(0, 1, -2), 1 + 1.5f + 5 + 8 * 0.625f);
    project.kr.MonthDistrub_Control(1) = 1;
    CalcFreeHeatGains(ctx);
    // Month energies with the whole building in operation all year: the case hours.
    const auto& E = tables.freeHeat.Kr_MonthGainEnergy;
    EXPECT_FLOAT_EQ(E(1, 2, 7), 3 * 0.5f * 100);
    EXPECT_FLOAT_EQ(E(1, 2, 1), 3 * 0.5f * 100 + 3 * 100 + 3 * 100);
}

TEST_F(FreeHeatTest, TheMonthBalanceBooksTheMonthEnergiesOfTheLoads)
{
    // With the month operating times in use, the month balance takes the loads' month energies that the
    // free-heat step of the day type books, each scaled by the month's share of its row.
    project.kr.MonthDistrub_Control(1) = 1;
    project.building.Kr_Totalyta = 600;
    t.MonthDistrub_Factors(1, 1) = 0.5f;
    CalcFreeHeatGains(ctx);
    CalcMonthBalance(ctx, 1, 1);
    const ResultatClass& january = results.MonthResults(1, 1);
    // Three classes of 100 day-part and 140 night-part hours, all in January, in season 1 (share of the
    // year 100): lighting 1, persons 3, equipment 5 W/m². Lighting runs half of January.
    struct Case {
        const char* what;
        FysikalPtr q;
        float day, night;  // Wh/m² of floor in January
    };
    for (const Case& k : {Case{"lighting", january.LightPart(), 1 * 300 * 0.5f, 1 * 420 * 0.5f},
                          Case{"persons", january.PersonPart(), 3 * 300, 3 * 420},
                          Case{"equipment", january.AuxPart(), 5 * 300, 5 * 420}}) {
        EXPECT_FLOAT_EQ(k.q->Ene(1), k.day) << k.what;
        EXPECT_FLOAT_EQ(k.q->Ene(2), k.night) << k.what;
        EXPECT_FLOAT_EQ(k.q->Ene(0), k.day + k.night) << k.what;
    }
}

TEST_F(FreeHeatTest, PartYearOperationUsesTheClassHoursAndTheBuildingsShare)
{
    project.kr.MonthDistrub_Control(1) = 1;
    t.MonthDistrub_Factors(0, 0) = 0.5f;
    t.MonthDistrub_Factors(0, 1) = 0.5f;
    CalcFreeHeatGains(ctx);
    EXPECT_FLOAT_EQ(P(1, 1, -1), 1 * 0.5f);
    EXPECT_FLOAT_EQ(tables.freeHeat.Kr_MonthGainEnergy(1, 1, 1), 3 * (1 * 200 * 0.5f));
    // No rescaling to the nominal hours: the month times cut the year short already.
    EXPECT_FLOAT_EQ(Y(1, 4, 1), 3 * 3 * 100 * 0.5f);
}

TEST_F(FreeHeatTest, YearFiguresAreScaledToTheNominalHoursAndPeaksAreNot)
{
    solar(1, -2, 1);
    solar(1, -1, 2);
    solar(1, 0, 3);
    solar(2, 0, -1);
    CalcFreeHeatGains(ctx);
    const float f1 = 3650.0f / 300;
    const float f2 = 5110.0f / 420;
    EXPECT_FLOAT_EQ(Y(1, 4, 1), 3 * 3 * 100 * f1);
    EXPECT_FLOAT_EQ(Y(1, 4, 2), 3 * 3 * 140 * f2);
    EXPECT_FLOAT_EQ(Y(1, 5, 1), 3);
    EXPECT_FLOAT_EQ(Y(1, 8, 1), (1 + 2 + 3) * 100 * f1);
    EXPECT_FLOAT_EQ(Y(1, 9, 1), 3);
    EXPECT_FLOAT_EQ(Y(1, 8, 2), 0);  // a negative solar gain counts as 0
    EXPECT_FLOAT_EQ(Y(1, 9, 2), 0);

    // No hours at all: no scale.
    for (int c = -2; c <= 0; ++c)
        t.Kv_UseHours(2, c) = 0;
    CalcFreeHeatGains(ctx);
    EXPECT_FLOAT_EQ(Y(1, 4, 2), 0);
    EXPECT_FLOAT_EQ(Y(1, 5, 2), 3);
}

TEST_F(FreeHeatTest, WithoutTheStoredHeatShownTheStoredSolarShareMovesToTheNight)
{
    keep.Bl_ViewInput = 0;
    t.Pv_StoreLossShare = 0.5f;
    solar(1, -2, 4);
    t.Kv_MinTempClass(0) = -2;
    t.Kv_MaxTempClass(0) = -2;
    for (std::int16_t p = 1; p <= 2; ++p) {
        results.CalcResult.user(2, 1)->setEff(p, 7);
        results.CalcResult.user(2, 2)->setEff(p, 9);
    }
    CalcFreeHeatGains(ctx);
    EXPECT_FLOAT_EQ(Y(1, 9, 1), 4 * 1.5f);
    EXPECT_FLOAT_EQ(Y(1, 8, 1), 4 * 1.5f * 100 * 3650 / 100);
    EXPECT_FLOAT_EQ(Y(1, 8, 2), -0.5f * 4 / 1.925f * 140 * 5110 / 140);
    EXPECT_FLOAT_EQ(Y(1, 9, 2), 0);
    // The person peak is the seasonal person load itself.
    EXPECT_FLOAT_EQ(Y(1, 5, 1), 7);
    EXPECT_FLOAT_EQ(Y(1, 4, 1), 7 * 3650);
}

TEST_F(FreeHeatTest, ExportColumnsKeepTheUnscaledTotalOfAParametricStudy)
{
    keep.Pl_ParamStudy = 1;
    keep.ParamGainFactor = 2;
    project.kr.SOLBELASTNING = 0;
    CalcFreeHeatGains(ctx);
    EXPECT_FLOAT_EQ(tables.Pv_ClassValue(0, 1), 0);
    EXPECT_FLOAT_EQ(tables.Pv_ClassValue(-2, 2), -1);
    EXPECT_FLOAT_EQ(tables.Pv_ClassValue(-2, 5), 9);
    EXPECT_FLOAT_EQ(tables.Pv_ClassValue(-2, 6), 9);
    EXPECT_FLOAT_EQ(P(0, 1, -2), 18);
    EXPECT_EQ(tables.dayCourse.Pv_ClassValueText(1), "T1176");
    EXPECT_EQ(tables.dayCourse.Pv_ClassValueText(2), "T1176");
    EXPECT_EQ(tables.dayCourse.Pv_ClassValueText(5), "T1177");
    EXPECT_EQ(tables.dayCourse.Pv_ClassValueText(6), "T1178");
}

TEST_F(FreeHeatTest, MonthPartsAreScaledByDayPart)
{
    for (int m = 1; m <= 12; ++m) {
        const ResultatClass& r = results.MonthResults(1, m);
        r.SolarPart()->setEne(1, 2);
        r.SolarPart()->setEne(2, 3);
        r.PersonPart()->setEne(1, 4);
        r.PersonPart()->setEne(2, 5);
    }
    ScaleFreeHeatMonthParts(ctx, 2, 10);
    for (int m = 1; m <= 12; ++m) {
        const ResultatClass& r = results.MonthResults(1, m);
        EXPECT_FLOAT_EQ(r.SolarPart()->Ene(0), 34);
        EXPECT_FLOAT_EQ(r.PersonPart()->Ene(1), 8);
        EXPECT_FLOAT_EQ(r.PersonPart()->Ene(0), 58);
    }
    EXPECT_EQ(results.MonthResults(1, 0).SolarPart()->Ene(0), 0);
}

// The limits of the options: only cases at or below them count.
TEST_F(FreeHeatTest, FreeHeatLimitsCountCasesAtOrBelowTheLimit)
{
    for (int c = -100; c <= 100; ++c)
        for (int p = 1; p <= 2; ++p) {
            solar(p, c, 2);
            t.Lv_PowerSet(1, 2, p, c) = 3;
        }
    // A negative gain from the interpolation counts as 0.
    solar(1, 0, -5);
    // The night part is a degree colder than the day part.
    for (int c = -2; c <= 0; ++c)
        t.climateStep.Kv_MeanOutTemp(2, c) = c / 2.0f - 1;
    t.climateStep.Kv_FikYearFactor(1) = 2;
    t.climateStep.Kv_FikYearFactor(2) = 3;
    struct Case {
        float solarLimit, personLimit;
        float solarDay, solarNight, personDay, personNight;  // year energies
    };
    for (const Case& k : {Case{99, 99, 2 * 200 * 2, 2 * 420 * 3, 3 * 300 * 2, 3 * 420 * 3},
                          Case{-5, -5, 0, 0, 0, 0},
                          Case{-1, -1, 2 * 100 * 2, 2 * 420 * 3, 3 * 100 * 2, 3 * 420 * 3},
                          Case{-1.5f, -0.5f, 0, 2 * 280 * 3, 3 * 200 * 2, 3 * 420 * 3}}) {
        project.kr.Kr_FreeSolarHeat = k.solarLimit;
        project.kr.Kr_FreePersonalHeat = k.personLimit;
        for (int twice = 0; twice < 2; ++twice) {
            ApplyFreeHeatLimits(ctx);
            EXPECT_FLOAT_EQ(Y(1, 8, 1), k.solarDay) << k.solarLimit;
            EXPECT_FLOAT_EQ(Y(1, 8, 2), k.solarNight) << k.solarLimit;
            EXPECT_FLOAT_EQ(Y(1, 4, 1), k.personDay) << k.personLimit;
            EXPECT_FLOAT_EQ(Y(1, 4, 2), k.personNight) << k.personLimit;
            EXPECT_FLOAT_EQ(Y(1, 9, 1), k.solarDay > 0 ? 2 : 0);
            EXPECT_FLOAT_EQ(Y(1, 5, 2), k.personNight > 0 ? 3 : 0);
        }
    }
}

}  // namespace
}  // namespace kr7
