/*
 * Runs the supply-air step for a single outdoor class on a small calculation rig and reads the
 * result back from the run's tables. The fixture sets up a case in which neither a curve nor night
 * cooling acts, and each test switches on one influence: the lowest temperature, the outdoor
 * curve, night cooling, the cap at the room temperature, or another system type. Most expectations
 * look at the value before the cap, so that the room estimate does not blur the rule under test.
 * The last test calls the room estimate directly, because the cap depends on it.
 */
#include "engine/hvac/supply_air_calc.h"

#include "engine/driver/calc_rig_test.h"
#include "engine/hvac/class_table_value.h"
#include "engine/hvac/day_course_texts.h"

#include "core/base/errors.h"

#include <gtest/gtest.h>

namespace kr7::hvac {
namespace {

// One class of the weekday: a constant-volume unit with 16 °C as its lowest supply temperature and no
// supply curve; the classes below it finished at 22 °C.
struct SupplyAirTest : ::testing::Test, CalcRig<NumberTexts> {
    // Classes are half degrees, so class 10 stands for 5 °C outdoors, the temperature the
    // constructor sets.
    static constexpr int c = 10;
    ProjectHvac& h = project.hvac;
    AktivNattKylaRecord& a = project.AktivNattKyla;

    SupplyAirTest()
    {
        project.building.Kr_Totalyta = 100;
        tables.Lv_PartUA(8) = 100;
        h.Kr_Systemval(1) = 1;
        h.Kr_SupplyAirTemp_low(1) = 16;
        h.Kr_SupplyAirTemp_high(1) = -999;
        // The cap is extrapolated from these three classes; level at 22 they give 22. Left unset,
        // they would decide the supply temperature in place of the rule being tested.
        for (int k = c - 3; k <= c - 1; ++k)
            for (int p = 1; p <= 2; ++p)
                tables.Lv_InDoorTempCase(1, p, k) = 22;
        outdoor(5, 5);
    }
    // Sets the mean outdoor and the intake temperature together, because the step compares the
    // first with the lowest supply temperature but supplies the second.
    void outdoor(float day, float night)
    {
        tables.climateStep.Kv_MeanOutTemp(1, c) = day;
        tables.climateStep.Kv_MeanOutTemp(2, c) = night;
        tables.Lv_IntakeAirTemp(1, 1, c) = day;
        tables.Lv_IntakeAirTemp(1, 2, c) = night;
    }
    // Supply temperature before the cap at the room temperature (position -1 day, -2 night).
    float before(int p) const { return tables.Lv_SupplyAirTemp(1, -p, c); }
    float supply(int p) const { return tables.Lv_SupplyAirTemp(1, p, c); }
    void nightCooling()
    {
        // The limits from -40 to 40 °C take in the class's 5 °C, so the outdoor temperature does
        // not keep night cooling off.
        h.Bl_ForcedNightCool(1) = 1;
        a.MinTempUte = -40;
        a.MaxTempUte = 40;
        a.IndoorTempStartSet = 0;
    }
    void run() { SupplyAirCalc(ctx, c); }
};

TEST_F(SupplyAirTest, LowestTemperatureAndFanRise)
{
    run();
    // 5 + 1 = 6 lies below 16, so both parts get the lowest temperature.
    EXPECT_EQ(before(1), 16);
    EXPECT_EQ(before(2), 16);
    outdoor(16, 16);
    run();
    EXPECT_EQ(before(1), 17);  // the fan's rise in the day part only
    EXPECT_EQ(before(2), 16);
    EXPECT_EQ(tables.dayCourse.Lv_SupplyTempPart(1, 1, c), 17);
    EXPECT_TRUE(tables.complete);
}

TEST_F(SupplyAirTest, OutdoorCompensatedCurve)
{
    h.Kr_UteTempMin_inblås(1) = -20;
    h.Kr_UteTempMax_inblås(1) = 20;
    h.Kr_SupplyAirTemp_high(1) = 22;
    h.Bl_AC(1) = 1;
    // The curve falls from 22 at -20 °C to 16 at 20 °C. Outdoors at 0 is halfway, 19; -25 and 25
    // lie outside the curve and are held at its ends.
    for (auto [out, expected] : {std::pair{-25.0f, 22.0f}, {0.0f, 19.0f}, {25.0f, 16.0f}}) {
        outdoor(out, out);
        run();
        EXPECT_EQ(before(1), expected) << out;
    }
    // Night part only with both switches; the night switch alone gives no curve at all.
    outdoor(0, 0);
    h.Bl_ACnight(1) = 1;
    run();
    EXPECT_EQ(before(2), 19);
    h.Bl_AC(1) = 0;
    run();
    // 0 + 1 is below 16, so without the curve both parts are back at the lowest temperature.
    EXPECT_EQ(before(1), 16);
    EXPECT_EQ(before(2), 16);
}

TEST_F(SupplyAirTest, NightCoolingLimits)
{
    nightCooling();
    a.MinInAirTempSet = 0;
    a.MinInAirTemp = 15;
    outdoor(12, 12);
    run();
    // 12 plus the fan's 1 K is 13, raised to night cooling's own minimum of 15. The unit's 16 does
    // not apply while MinInAirTempSet is 0.
    EXPECT_EQ(before(2), 15);

    outdoor(20, 20);
    a.UseCoolingset = 1;
    a.MaxInAirTempSet = 0;
    a.MaxInAirTemp = 16;
    run();
    // 20 + 1 = 21 is cut to the own maximum of 16. The maximum counts only with UseCoolingset at
    // 1, so the next run leaves 21.
    EXPECT_EQ(before(2), 16);
    a.UseCoolingset = 0;
    run();
    EXPECT_EQ(before(2), 21);

    // Without a supply curve the high supply temperature is no limit.
    a.UseCoolingset = 1;
    // Now the unit's high temperature would be the limit, but it holds the marker -999; taken as a
    // number it would pull the supply air down to -999.
    a.MaxInAirTempSet = 1;
    run();
    EXPECT_EQ(before(2), 21);
}

TEST_F(SupplyAirTest, CappedAtTheEstimatedRoomTemperature)
{
    // Only the day part's room is lowered, so the day is capped from 19 to 15 while the night's 18
    // stays below its 22.
    for (int k = c - 3; k <= c - 1; ++k)
        tables.Lv_InDoorTempCase(1, 1, k) = 15;
    outdoor(18, 18);
    run();
    EXPECT_EQ(before(1), 19);
    EXPECT_EQ(supply(1), 15);
    EXPECT_EQ(supply(2), 18);
    EXPECT_EQ(tables.dayCourse.Lv_SupplyTempPart(1, 1, c), 15);
}

TEST_F(SupplyAirTest, ExhaustAirAndNaturalVentilationSupplyTheIntakeAir)
{
    for (std::int16_t system : {4, 5}) {
        h.Kr_Systemval(1) = system;
        // A marker the step would overwrite if it went on past the early return for these systems.
        tables.Lv_SupplyAirTemp(1, -1, c) = 99;
        outdoor(3, 2);
        run();
        EXPECT_EQ(supply(1), 3);
        EXPECT_EQ(supply(2), 2);
        EXPECT_EQ(before(1), 99);  // nothing else is written
    }
}

TEST_F(SupplyAirTest, AnErrorIsShownAndMarksTheRunIncomplete)
{
    // The room-temperature estimate needs three classes below: class -99 has only one.
    const int low = -99;
    tables.climateStep.Kv_MeanOutTemp(1, low) = 5;
    tables.Lv_IntakeAirTemp(1, 1, low) = 5;
    // The error must not leave the call: it is shown once, and the run is marked incomplete
    // instead.
    SupplyAirCalc(ctx, low);
    ASSERT_EQ(prompt.shown().size(), 1u);
    const auto& shown = prompt.shown().front();
    EXPECT_TRUE(shown.text.startsWith(QStringLiteral("T2715 : "))) << shown.text.toStdString();
    EXPECT_TRUE(shown.text.endsWith(QStringLiteral("\n  Step = ")));
    EXPECT_EQ(shown.title, QStringLiteral("Module:GLOBAL-SupplyAirCalc"));
    EXPECT_EQ(shown.icon, Icon::Exclamation);
    EXPECT_FALSE(tables.complete);
    EXPECT_TRUE(tables.incompleteReasons.contains(QStringLiteral("T%1").arg(DayCourseText::SupplyAirIncomplete)));
    // 5 + 1 is below 16, so the lowest temperature was stored before the estimate for the cap
    // failed.
    EXPECT_EQ(tables.Lv_SupplyAirTemp(1, 1, low), 16);  // written before the error, kept
}

TEST(ClassTableValue, ExtrapolatesFromTheThreeClassesBelow)
{
    CalcRig<NumberTexts> rig;
    auto& T = rig.tables.Lv_InDoorTempCase;
    const auto below = [&](int c, float t1, float t2, float t3) {
        // This table is indexed by day, part, class, while the minimum table below takes day,
        // class, part.
        T(1, 1, c - 1) = t1;
        T(1, 1, c - 2) = t2;
        T(1, 1, c - 3) = t3;
    };
    below(10, 21, 20, 19);
    // One degree more per class carries on from 21 to 22; the falling series below goes on from 20
    // to 19.
    EXPECT_EQ(GetClassTableValue(rig.ctx, 1, 10), 22);
    below(10, 20, 21, 22);
    EXPECT_EQ(GetClassTableValue(rig.ctx, 1, 10), 19);
    rig.tables.Lv_InDoorTemp_Min(1, 10, 1) = 19.5f;
    // The estimate of 19 is raised to the lowest allowed temperature of the case, 19.5.
    EXPECT_EQ(GetClassTableValue(rig.ctx, 1, 10), 19.5f);
    below(10, 18, 18, 18);
    EXPECT_EQ(GetClassTableValue(rig.ctx, 1, 10), 19.5f);
    // Class -97 reads down to -100, where the table begins; -98 would need -101.
    EXPECT_NO_THROW(GetClassTableValue(rig.ctx, 0, -97));
    EXPECT_THROW(GetClassTableValue(rig.ctx, 1, -98), SubscriptError);
    EXPECT_THROW(GetClassTableValue(rig.ctx, 1, 101), SubscriptError);
}

}  // namespace
}  // namespace kr7::hvac
