#include "engine/driver/day_type_copies.h"

#include "model/project/project_model.h"
#include "model/schedules/shema_grupp.h"

#include "core/base/errors.h"
#include "engine/case_balance/unit_inputs.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

struct LoadCopyTest : ::testing::Test {
    ProjectModel project;
    ShemaGrupp GS;

    // Three room types whose weekday and holiday values differ everywhere.
    void SetUp() override
    {
        auto& lv = project.lv;
        lv.Ll_Max_rumstyper = 3;
        for (int d = 1; d <= 2; ++d)
            for (int rum = 0; rum <= 4; ++rum)
                for (int k = 1; k <= 3; ++k) {
                    lv.LI_Different_in_Year(d, k, rum) = std::int16_t(d);
                    for (int p = 1; p <= 2; ++p)
                        for (int s = 1; s <= 2; ++s) {
                            lv.Lv_Load(d, k, p, s, rum) = float(10 * d);
                            lv.Lv_SamEne(d, k, p, s, rum) = float(d);
                            lv.Lv_SamEff(d, k, p, s, rum) = float(d);
                        }
                    lv.Lv_Load(d, -2, 1, 1, rum) = float(d);
                }
    }
    bool copied(int k, int p, int rum) const
    {
        const auto& lv = project.lv;
        return lv.Lv_Load(2, k, p, 2, rum) == 10 && lv.Lv_SamEne(2, k, p, 1, rum) == 1 && lv.Lv_SamEff(2, k, p, 2, rum) == 1;
    }
};

TEST_F(LoadCopyTest, WithoutSchedulesEveryKindPartAndRoomTypeIsCopied)
{
    CopyLoadsToHoliday(project, nullptr);
    for (int rum = 1; rum <= 3; ++rum)
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(project.lv.LI_Different_in_Year(2, k, rum), 1);
            for (int p = 1; p <= 2; ++p)
                EXPECT_TRUE(copied(k, p, rum)) << k << p << rum;
        }
    // Room type 0, room types past the count and the other value kinds are not touched.
    EXPECT_FALSE(copied(1, 1, 0));
    EXPECT_FALSE(copied(1, 1, 4));
    EXPECT_EQ(project.lv.Lv_Load(2, -2, 1, 1, 1), 2);
}

TEST_F(LoadCopyTest, AWeekdayScheduleKeepsTheHolidayValuesOfItsCombination)
{
    GS.setExistShema(1, 2, 1, 3, 1);
    CopyLoadsToHoliday(project, &GS);
    EXPECT_FALSE(copied(2, 1, 3));
    EXPECT_TRUE(copied(2, 2, 3));
    EXPECT_TRUE(copied(1, 1, 3));
    // The in-year switch follows the part without a schedule.
    EXPECT_EQ(project.lv.LI_Different_in_Year(2, 2, 3), 1);
}

TEST_F(LoadCopyTest, NoRoomTypesCopyNothing)
{
    project.lv.Ll_Max_rumstyper = 0;
    const ProjectLoads before = project.lv;
    CopyLoadsToHoliday(project, nullptr);
    EXPECT_TRUE(project.lv == before);
}

TEST(SystemCopyTest, TheHolidayTakesTheWeekdaySystemAndTheWeekdayStays)
{
    ProjectModel project;
    auto& h = project.hvac;
    h.Kr_Systemval(1) = 4;
    h.Kr_Systemval(2) = 1;
    h.Kr_Details(1, 4, 1) = 80;
    h.Kr_HygienFlow(1, 2) = 1.5f;
    h.Lv_MinTillatenTemp(1, 2) = 16;
    h.Kr_DiffrentInAirTemp(0, 1) = -1;
    h.Kr_ForcedNightCool_ON(1) = 3;
    h.Kr_SpecialInairV(1, 12) = 2;
    h.Kr_VerkningsgradVariabel(1, 1, 2) = 75;
    h.Bl_DetaljFan(1).nr = 5;
    h.Kr_FlowExcData(1, 12) = QStringLiteral("x");
    const ProjectHvac weekday = h;

    // The first copy leaves the recovery curve and the special intake air to its twin.
    ProjectHvac first = h;
    CopySystemDayType(first, 2, 1);
    EXPECT_EQ(first.Kr_Systemval(2), 4);
    EXPECT_FLOAT_EQ(first.Kr_ForcedNightCool_ON(2), 3);
    EXPECT_FLOAT_EQ(first.Kr_SpecialInairV(2, 12), 0);
    // The twin alone leaves the switch-on temperature of the night cooling.
    ProjectHvac twin = h;
    CopyDayTypeSettings(twin, 1, 2);
    EXPECT_FLOAT_EQ(twin.Kr_ForcedNightCool_ON(2), 0);
    EXPECT_FLOAT_EQ(twin.Kr_SpecialInairV(2, 12), 2);

    CopySystemDayType(h, 2, 1);
    CopyDayTypeSettings(h, 1, 2);
    EXPECT_EQ(h.Kr_Systemval(2), 4);
    EXPECT_FLOAT_EQ(h.Kr_Details(2, 4, 1), 80);
    EXPECT_FLOAT_EQ(h.Kr_HygienFlow(2, 2), 1.5f);
    EXPECT_FLOAT_EQ(h.Lv_MinTillatenTemp(2, 2), 16);
    EXPECT_EQ(h.Kr_DiffrentInAirTemp(0, 2), -1);
    EXPECT_FLOAT_EQ(h.Kr_ForcedNightCool_ON(2), 3);
    EXPECT_FLOAT_EQ(h.Kr_VerkningsgradVariabel(2, 1, 2), 75);
    EXPECT_EQ(h.Bl_DetaljFan(2).nr, 5);
    EXPECT_EQ(h.Kr_FlowExcData(2, 12), "x");
    // The weekday is as it was.
    EXPECT_EQ(h.Kr_Systemval(1), weekday.Kr_Systemval(1));
    EXPECT_FLOAT_EQ(h.Kr_Details(1, 4, 1), weekday.Kr_Details(1, 4, 1));

    // A copy onto its own day type changes nothing; a day type outside 1..2 is a subscript error.
    const ProjectHvac same = h;
    CopySystemDayType(h, 1, 1);
    CopyDayTypeSettings(h, 2, 2);
    EXPECT_TRUE(h == same);
    EXPECT_THROW(CopySystemDayType(h, 3, 1), SubscriptError);
    EXPECT_TRUE(h == same);
}

// A holiday that runs the weekday's system takes every heat-recovery option and datum the run reads, the
// duct-wall transmission among them (option 5 and more, datum 9), not only the first four of each.
TEST(SystemCopyTest, TheHolidayTakesEveryRecoveryOptionAndDatumTheRunReads)
{
    ProjectModel project;
    project.kr.USERDAY = 1;
    project.kr.HVACDAY = 0;
    auto& h = project.hvac;
    for (int k = 1; k <= 10; ++k) {
        h.Kr_VerkningsgradVariUse(1, k) = 1;
        h.Kr_VerkningsgradVariUse(2, k) = 0;
        for (int m = 0; m <= 1; ++m) {
            h.Kr_VerkningsgradVariabel(1, m, k) = float(10 * m + k);
            h.Kr_VerkningsgradVariabel(2, m, k) = 0;
        }
    }
    CopyWorkToHoliday(project, nullptr);
    for (int k = 0; k <= 9; ++k)
        EXPECT_FLOAT_EQ(casebalance::HXFlag(project, 2, k), 1) << "option " << k;
    for (int k = 0; k <= 19; ++k)
        EXPECT_FLOAT_EQ(casebalance::HXData(project, 2, k), casebalance::HXData(project, 1, k)) << "datum " << k;
    EXPECT_FLOAT_EQ(casebalance::HXData(project, 2, 9), 15);
}

TEST(SystemCopyTest, TheSwitchesDecideWhatTheHolidayTakes)
{
    const struct { std::int16_t loads, system, hotWater; bool copyLoads, copySystem; } cases[] = {
        {0, 0, 0, false, false}, {1, 0, 0, false, true}, {0, 1, 0, true, false},
        {1, 1, 0, false, false}, {0, 0, 1, false, true},
    };
    for (const auto& c : cases) {
        ProjectModel project;
        project.kr.USERDAY = c.loads;
        project.kr.HVACDAY = c.system;
        project.kr.HotWaterDaySplit = c.hotWater;
        const WorkHolidayCopies w = WorkHolidayCopiesOf(project);
        EXPECT_EQ(w.loads, c.copyLoads) << c.loads << c.system << c.hotWater;
        EXPECT_EQ(w.system, c.copySystem) << c.loads << c.system << c.hotWater;
    }
}

}  // namespace
}  // namespace kr7
