/*
 * Checks the day settings first on their own, then on their way through the climate-control
 * window's copy and back into the project. The derivation tests use the flag arrays of a
 * default-constructed ProjectModel, so its own subscript bounds apply. Fields are given values
 * unlike their defaults beforehand, so that a reset, a copy or a skipped write shows in the
 * result.
 */
#include "model/hvac/hvac_day_settings.h"

#include "model/hvac/climate_system.h"
#include "model/project/project_model.h"

#include "core/base/errors.h"

#include <gtest/gtest.h>

#include <vector>

namespace kr7 {
namespace {

TEST(HvacDaySettingsTest, FanTypeFromTheOlderSystemData)
{
    struct Case {
        std::int16_t twoFlow;
        std::int16_t system;
        std::int16_t fantype;
    };
    // A flag of -1 counts like 1, because SetFromOld takes the absolute value. System 2 gives fan
    // type 2 whatever the flag, and system 3 leaves 0 even with the flag set.
    const Case cases[] = {{-1, 1, 1}, {1, 1, 1}, {0, 1, 0}, {-1, 2, 2}, {0, 2, 2}, {1, 3, 0}};
    for (const Case& c : cases) {
        ProjectModel project;
        project.hvac.Bl_TwoFlow(1) = c.twoFlow;
        project.hvac.Kr_Systemval(1) = c.system;
        KR7_2012_HVAC s;
        // These two must fall back to 0: SetFromOld starts from a fresh object and keeps nothing
        // of the earlier settings.
        s.MaxFlow1 = 5;
        s.DiffDayAndNight = 1;
        s.SetFromOld(1, project.hvac.Bl_TwoFlow, project.hvac.Kr_Systemval, 1);
        EXPECT_EQ(s.Fantype, c.fantype) << c.twoFlow << " " << c.system;
        EXPECT_EQ(s.StartTimeHour1, 8);
        EXPECT_EQ(s.StartTimeMinute1, 0);
        EXPECT_EQ(s.StartTimeHour2, 18);
        EXPECT_EQ(s.MaxFlow1, 0.0f);
        EXPECT_EQ(s.DiffDayAndNight, 0);
        EXPECT_EQ(s.ControlPoints1_1, -20.0f);
        EXPECT_EQ(s.ControlPoints1_2, 20.0f);
        EXPECT_EQ(s.ControlPoints2_1, -20.0f);
        EXPECT_EQ(s.ControlPoints2_2, 20.0f);
    }
}

TEST(HvacDaySettingsTest, TheSystemTypeIsTakenFromTheCurrentDayType)
{
    ProjectModel project;
    project.hvac.Kr_Systemval(1) = 1;
    project.hvac.Kr_Systemval(2) = 2;
    KR7_2012_HVAC s;
    // The flag comes from day type 1 but the system from day type 2. Taking the system of day type
    // 1 as well would find 1, which can only give fan type 0 or 1.
    s.SetFromOld(1, project.hvac.Bl_TwoFlow, project.hvac.Kr_Systemval, 2);
    EXPECT_EQ(s.Fantype, 2);
}

TEST(HvacDaySettingsTest, ADayTypeOutsideTheRangeRaisesAfterTheReset)
{
    ProjectModel project;
    KR7_2012_HVAC s;
    s.MaxFlow2 = 3;
    // The flag is read after the defaults are assigned, so the throw leaves a reset object and not
    // the old one: MaxFlow2 goes from 3 to 0 and the start hour is already 8.
    EXPECT_THROW(s.SetFromOld(3, project.hvac.Bl_TwoFlow, project.hvac.Kr_Systemval, 1), SubscriptError);
    EXPECT_EQ(s.MaxFlow2, 0.0f);
    EXPECT_EQ(s.StartTimeHour1, 8);
}

TEST(HvacDaySettingsTest, CopyAndTheReverseMapping)
{
    KR7_2012_HVAC a;
    a.HygFlow2 = 1.5f;
    a.Fantype = 1;
    a.ControlPoints2_1 = -7;
    KR7_2012_HVAC b;
    b.CopyOf(a);
    EXPECT_EQ(a, b);
    Array<std::int16_t, 1> twoFlow{{1, 2}};
    a.SetOldData(2, twoFlow);
    EXPECT_EQ(twoFlow(2), 1);
    a.Fantype = 2;
    a.SetOldData(2, twoFlow);
    EXPECT_EQ(twoFlow(2), 0);
    // 5 is a value SetOldData does not write, so finding it again proves that a fan type outside
    // 0..2 leaves the flag alone.
    twoFlow(2) = 5;
    a.Fantype = 7;
    a.SetOldData(2, twoFlow);
    EXPECT_EQ(twoFlow(2), 5);
}

TEST(HvacDaySettingsTest, TheWalkVisitsEveryFieldOnceInTheClassOrder)
{
    KR7_2012_HVAC s;
    // Addresses are collected instead of values, since the fields of a fresh object are all 0 and
    // could not be told apart. It also shows that the walk hands out the members themselves, so a
    // reader can write through them.
    std::vector<const void*> seen;
    s.walk([&](std::int16_t& v) { seen.push_back(&v); }, [&](float& v) { seen.push_back(&v); });
    const std::vector<const void*> expected = {
        &s.StartTimeHour1, &s.StartTimeMinute1, &s.MaxFlow1, &s.MinFlow1, &s.MinFlowBreakPoint1, &s.HygFlow1,
        &s.SelSortMaxFlow1, &s.SelSortMinFlow1, &s.SelSortHygFlow1, &s.Auto_flow1, &s.OutdoorTempFlow1,
        &s.IndoorTempFlow1, &s.OnlyNightLowFlow1, &s.StartTimeHour2, &s.StartTimeMinute2, &s.MaxFlow2,
        &s.MinFlow2, &s.MinFlowBreakPoint2, &s.HygFlow2, &s.SelSortMaxFlow2, &s.SelSortMinFlow2,
        &s.SelSortHygFlow2, &s.Auto_flow2, &s.OutdoorTempFlow2, &s.IndoorTempFlow2, &s.OnlyNightLowFlow2,
        &s.ControlPoints1_1, &s.ControlPoints1_2, &s.ControlPoints2_1, &s.ControlPoints2_2,
        &s.DiffDayAndNight, &s.Fantype};
    EXPECT_EQ(seen, expected);
}

// The climate-control window's copy carries the settings, and its OK gives them back to the project as
// a change of the project.
TEST(HvacDaySettingsTest, TheClimateSystemCopyCarriesTheSettingsAndItsCommitStoresThem)
{
    ProjectModel project;
    project.hvac.HvacDayData(1).StartTimeHour1 = 7;
    ClimateSystemSet set;
    set.loadFrom(project);
    EXPECT_EQ(set.hvac.HvacDayData(1).StartTimeHour1, 7);
    ClimateWindowMemory memory;
    ClimateCommitInput input;
    // A first commit settles the values the window derives; a second one of the same copy changes nothing.
    CommitClimateSystem(project, set, memory, input);
    ClimateSystemSet same;
    same.loadFrom(project);
    // Must hold before the edit below, otherwise a result of true there would not prove that the
    // two changed fields caused it.
    ASSERT_FALSE(CommitClimateSystem(project, same, memory, input));

    ClimateSystemSet changed;
    changed.loadFrom(project);
    changed.hvac.HvacDayData(2).Fantype = 2;
    changed.hvac.HvacDayData(2).MaxFlow2 = 1.25f;
    EXPECT_TRUE(CommitClimateSystem(project, changed, memory, input));
    EXPECT_EQ(project.hvac.HvacDayData(2).Fantype, 2);
    EXPECT_EQ(project.hvac.HvacDayData(2).MaxFlow2, 1.25f);
    // The commit stores the whole copy, so the day type that was not edited must come through
    // unchanged.
    EXPECT_EQ(project.hvac.HvacDayData(1).StartTimeHour1, 7);
}

}  // namespace
}  // namespace kr7
