#include "input/air_treatment/hygiene_flow.h"

#include "model/project/project_model.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// One room type: persons counted in kind 5, their energy coincidence in kind 2, on every day part and
// season of the working day.
ProjectLoads OneRoom(float persons, float coincidence)
{
    ProjectLoads l;
    l.Ll_Max_rumstyper = 1;
    l.Lv_diff_area(1) = 100;
    for (int p = 1; p <= 2; ++p)
        for (int s = 1; s <= 2; ++s) {
            l.Lv_Load(1, 5, p, s, 1) = persons;
            l.Lv_SamEne(1, 2, p, s, 1) = coincidence;
        }
    return l;
}

TEST(HygieneFlow, PersonsOnTheFloorAreaGiveTheRulesFlows)
{
    const ProjectLoads l = OneRoom(50, 1);
    struct Case {
        int rule;
        float flow;
    };
    // 50 persons on 1000 m²: rule 0 is 350 l/s for the persons and 350 l/s for the area.
    for (const Case& c : {Case{0, 0.70f}, Case{1, 0.40f}, Case{2, 0.50f}, Case{3, 0.60f}, Case{4, 0.75f}}) {
        const auto f = WorkdayHygieneFlows(l, 1000, c.rule);
        ASSERT_TRUE(f) << c.rule;
        for (const auto& part : *f)
            for (float v : part)
                EXPECT_FLOAT_EQ(v, c.flow) << c.rule;
    }
}

// The same occupancy per m² gives the same flow per m² on any floor: 30 persons on 600 m² and 120 on
// 2400 m² both give (7 x 30 + 0.35 x 600) / 600 = 0.70 by the work-environment rule and 0.50 at 10 l/s.
TEST(HygieneFlow, TheFlowPerSquareMetreFollowsTheOccupancyNotTheFloorArea)
{
    struct Case { float persons, area; };
    for (const Case& c : {Case{30, 600}, Case{120, 2400}}) {
        const ProjectLoads l = OneRoom(c.persons, 1);
        EXPECT_FLOAT_EQ((*WorkdayHygieneFlows(l, c.area, 0))[0][0], 0.70f) << c.area;
        EXPECT_FLOAT_EQ((*WorkdayHygieneFlows(l, c.area, 2))[1][1], 0.50f) << c.area;
    }
}

TEST(HygieneFlow, TheCoincidenceFactorScalesThePersons)
{
    // 20 persons at 0.5 count as 10: 100 l/s over 100 m².
    EXPECT_FLOAT_EQ((*WorkdayHygieneFlows(OneRoom(20, 0.5f), 100, 2))[0][0], 1.0f);
}

TEST(HygieneFlow, SeveralRoomTypesAddTheirPersonsAndTheirAreaShares)
{
    ProjectLoads l = OneRoom(0, 1);
    l.Ll_Max_rumstyper = 2;
    l.Lv_diff_area(1) = 40;
    l.Lv_diff_area(2) = 60;
    for (int p = 1; p <= 2; ++p)
        for (int s = 1; s <= 2; ++s) {
            l.Lv_Load(1, 5, p, s, 2) = p == 1 ? 10 : 0;  // persons by day only
            l.Lv_SamEne(1, 2, p, s, 2) = 1;
        }
    const auto f = WorkdayHygieneFlows(l, 200, 0);
    ASSERT_TRUE(f);
    EXPECT_FLOAT_EQ((*f)[0][1], (10 * 7 + 0.35f * 200) / 200);  // day: persons and the whole area part
    EXPECT_FLOAT_EQ((*f)[1][1], 0.35f);                         // night: the area part alone
}

TEST(HygieneFlow, NoFloorAreaGivesNoFlows)
{
    for (float area : {0.0f, -5.0f})
        EXPECT_FALSE(WorkdayHygieneFlows(OneRoom(50, 1), area, 0)) << area;
}

}  // namespace
}  // namespace kr7
