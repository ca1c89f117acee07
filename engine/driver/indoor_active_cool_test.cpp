#include "engine/driver/indoor_active_cool.h"

#include "engine/driver/calc_rig_test.h"
#include "engine/driver/indoor_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kr7 {
namespace {

// Classes 10..14 (5..7 °C), each with 10 day-part and 14 night-part hours, 22 °C by day and 20 °C at
// night before the step, 30 W/m² of internal heat of which 10 W/m² person heat, in a 100 m² building
// with 1 W/(m²·K) through the envelope and no climate-control system: the room warms above its set
// temperature of 22 °C, which the day course then holds.
struct ActivCoolTest : ::testing::Test, CalcRig<NumberTexts> {
    static constexpr int lo = 10;
    static constexpr int hi = 14;

    ActivCoolTest()
    {
        auto& k = tables.climateStep;
        tables.Kv_MinTempClass(0) = lo;
        tables.Kv_MaxTempClass(0) = hi;
        for (int c = lo; c <= hi; ++c) {
            k.Kv_FikHours(1, c) = 10;
            k.Kv_FikHours(2, c) = 14;
            k.Kv_FikPartOfYear(1, c) = 100;
            k.Kv_FikPartOfYear(2, c) = 100;
            k.Kv_MeanOutTemp(1, c) = c / 2.0f;
            k.Kv_MeanOutTemp(2, c) = c / 2.0f;
            for (int p = 1; p <= 2; ++p) {
                tables.Lv_PowerSet(1, 0, p, c) = 30;
                tables.Lv_PowerSet(1, 2, p, c) = 10;
                tables.Lv_IntakeAirTemp(1, p, c) = 4;
                tables.Lv_InDoorTemp_Min(1, c, p) = 18;
                tables.Lv_InDoorTemp_Max(1, c, p) = 26;
                tables.Lv_InDoorTemp_Set(1, c, p) = 22;
            }
            indoor(c, 22, 20);
        }
        tables.Lv_ActualInDoorTemp(0) = 22;
        tables.Lv_ActualInDoorTemp(1) = 20;
        project.hvac.Kr_ForcedNightCool_ON(1) = 100;
        project.hvac.Lv_MinTillatenTemp(1, 1) = 18;
        project.kr.Kr_PersonVariated = 0;
        project.building.Kr_Totalyta = 100;
        tables.Lv_PartUA(8) = 100;
        tables.envelopeLoss.Lv_InnerSurfaceArea = 300;
    }
    void indoor(int c, float day, float night)
    {
        auto& T = tables.Lv_InDoorTempCase;
        T(1, 1, c) = day;
        T(1, 0, c) = day;
        T(1, 2, c) = night;
        T(1, -1, c) = night;
    }
    // Active night cooling in every class of the range.
    void nightCooling(std::int16_t system)
    {
        project.hvac.Bl_ForcedNightCool(1) = 1;
        project.hvac.Kr_Systemval(1) = system;
        project.AktivNattKyla.MinTempUte = -60;
        project.AktivNattKyla.MaxTempUte = 60;
        project.AktivNattKyla.IndoorTempStartSet = 0;
    }
    QString text(int n) const { return QStringLiteral("T%1").arg(n); }
};

TEST_F(ActivCoolTest, TheRunKeepsItsOwnNightCoolingStartAndSettlesEveryClass)
{
    ActivCool(ctx);
    EXPECT_EQ(tables.Kr_ForcedNightCool_ON(1), 51);
    EXPECT_EQ(project.hvac.Kr_ForcedNightCool_ON(1), 100);
    EXPECT_EQ(tables.climateStep.Kv_FikHoursTotal(1), 50);
    EXPECT_TRUE(tables.complete);
    EXPECT_TRUE(prompt.messages().isEmpty());
    // The day course holds both parts of every class at the set temperature.
    for (int c = lo; c <= hi; ++c) {
        EXPECT_EQ(tables.Lv_InDoorTempCase(1, 1, c), 22) << c;
        EXPECT_EQ(tables.Lv_InDoorTempCase(1, 2, c), 22) << c;
    }
    // The classes outside the range take the ends' temperatures, and the frequency step has run.
    EXPECT_EQ(tables.Lv_InDoorTempCase(1, 1, -100), 22);
    EXPECT_EQ(tables.Lv_InDoorTempCase(1, -1, 100), 22);
    EXPECT_FLOAT_EQ(tables.Lv_InDoorTempFreq(1, 1, 44), 50);
}

TEST_F(ActivCoolTest, WithoutHoursTheStepEndsAtOnce)
{
    for (int c = lo; c <= hi; ++c)
        tables.climateStep.Kv_FikHours(2, c) = 0;
    ActivCool(ctx);
    EXPECT_EQ(tables.Kr_ForcedNightCool_ON_Set(1), 0);
    EXPECT_EQ(tables.Lv_InDoorTempFreq(1, 1, 44), 0);
}

TEST_F(ActivCoolTest, IsolatedDipsOfTheBalanceTemperatureAreSmoothed)
{
    // 30 W/m² lift the room 30 K above its balance temperature: -8 °C at 22 °C indoors. Less internal
    // heat in class 11 makes an isolated peak of +2 °C, which is smoothed; class 13's small rise stays.
    tables.Lv_PowerSet(1, 0, 1, 11) = 20;
    tables.Lv_PowerSet(1, 0, 1, 13) = 29.9f;
    ActivCool(ctx);
    EXPECT_EQ(tables.Lv_BalansTemp(1, 0, 10), -8);
    EXPECT_EQ(tables.Lv_BalansTemp(1, 0, 11), -8);
    EXPECT_NEAR(tables.Lv_BalansTemp(1, 0, 13), -7.9f, 1e-4);
}

TEST_F(ActivCoolTest, PersonHeatFollowsTheIndoorTemperature)
{
    project.kr.Kr_PersonVariated = 1;
    for (int c = lo; c <= hi; ++c) {
        indoor(c, 26.5f, 26.5f);
        tables.Lv_InDoorTemp_Set(1, c, 1) = 26.5f;
    }
    tables.Lv_ActualInDoorTemp(0) = 26.5f;
    tables.Lv_ActualInDoorTemp(1) = 26.5f;
    ActivCool(ctx);
    // At 26.5 °C half the person heat is taken off.
    EXPECT_EQ(tables.Lv_PowerSet(1, 0, 1, 12), 25);
    EXPECT_EQ(tables.Lv_PowerSet(1, 2, 2, 12), 5);
}

TEST_F(ActivCoolTest, NightSupplyAirBySystemType)
{
    struct Case {
        const char* name;
        std::int16_t system;
        float nightOutdoor;
        float useCooling;
        float supply, excess;
    };
    const Case cases[] = {
        {"rule A: raised to the lowest supply-air temperature", 1, 5, 0, 16, 0},
        {"rule A: inside the limits", 2, 17, 0, 17, 0},
        {"rule A: cooled to the highest", 0, 25, 1, 18, 7},
        {"rule A: not cooled without a chiller", 1, 25, 0, 25, 0},
        {"rule B: the intake air", 5, 25, 1, 4, 0},
    };
    project.hvac.Kr_SupplyAirTemp_low(1) = 16;
    project.hvac.Kr_SupplyAirTemp_high(1) = 18;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        nightCooling(k.system);
        project.AktivNattKyla.UseCoolingset = k.useCooling;
        for (int c = lo; c <= hi; ++c)
            tables.climateStep.Kv_MeanOutTemp(2, c) = k.nightOutdoor;
        ActivCool(ctx);
        EXPECT_EQ(tables.Lv_SupplyAirTemp(1, 2, hi), k.supply);
        EXPECT_EQ(tables.Pv_NightCoolExcess, k.excess);
    }
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(ActivCoolTest, AnUnknownSystemTypeIsToldOnceAndMakesTheRunIncomplete)
{
    nightCooling(7);
    ActivCool(ctx);
    EXPECT_EQ(prompt.messages(), QStringList{text(IndoorText::UnknownSystemType) + QStringLiteral("7")});
    EXPECT_TRUE(tables.incompleteReasons.contains(text(IndoorText::UnknownSystemTypeIncomplete)));
}

TEST_F(ActivCoolTest, NightCoolingAtTheColdestClassNoLongerStopsTheStep)
{
    nightCooling(1);
    tables.Kv_MinTempClass(0) = -100;
    project.AktivNattKyla.MinTempUte = -61;
    tables.climateStep.Kv_FikHours(1, -100) = 1;
    tables.climateStep.Kv_FikHours(2, -100) = 1;
    ActivCool(ctx);
    for (const auto& shown : prompt.shown())
        EXPECT_NE(shown.title, QStringLiteral("ActivCool_error"));
    EXPECT_FALSE(tables.incompleteReasons.contains(text(IndoorText::ActivCoolIncomplete)));
    // The step went on to the warmest class, whose day course stored its periods.
    EXPECT_NE(tables.dayCourse.Pv_PatternPeriodNr(1, hi), 0);
}


// The calculation notice: its bar starts at 0, follows every class visit from 0 at the lowest class to
// full width at the highest (a class visited again keeps its width), and the notice is removed after
// the classes; a range of one class is complete at once, and a day type without hours shows no notice.
TEST_F(ActivCoolTest, TheNoticeBarFollowsTheClassesAndIsRemovedAfterThem)
{
    struct Case {
        int lo, hi;
        float nightHours;
        std::vector<int> widths;
    };
    const int full = CalcNoticeBarWidth;
    for (const Case& k : {Case{lo, hi, 14, {0, 934, 1868, 2801, full, -1}},
                          Case{12, 12, 14, {0, full, -1}}, Case{lo, hi, 0, {}}}) {
        tables.Kv_MinTempClass(0) = k.lo;
        tables.Kv_MaxTempClass(0) = k.hi;
        for (int c = lo; c <= hi; ++c)
            tables.climateStep.Kv_FikHours(2, c) = k.nightHours;
        std::vector<int> widths;
        ctx.calcNotice = [&widths](int twips) { widths.push_back(twips); };
        ActivCool(ctx);
        widths.erase(std::unique(widths.begin(), widths.end()), widths.end());
        EXPECT_EQ(widths, k.widths) << k.lo << ".." << k.hi << " night hours " << k.nightHours;
    }
}
}  // namespace
}  // namespace kr7
