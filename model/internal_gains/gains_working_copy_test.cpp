/*
 * Tests the editable copy of a project's internal gains: fill takes the project's values in, the
 * test changes the copy, and store writes it back and reports whether anything changed. The tests
 * in between run single steps on the filled copy, such as rescaling shares or converting persons.
 * Each test that uses the copy sets up the project first and fills afterwards. Loads are indexed
 * by day type, kind of load, a 1..2 index, season (1 summer, 2 winter) and room type.
 */
#include "model/internal_gains/gains_working_copy.h"

#include "core/testing/scripted_prompt.h"
#include "core/base/texts.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// GoogleTest builds a new fixture for each test, so nothing carries over between tests, while
// several fills within one test share the same project and copy.
struct Copy : ::testing::Test {
    testing::ScriptedPrompt prompt;
    struct : Texts {
        QString Strings(int n) const override { return QString::number(n); }
    } texts;
    ProjectModel project;
    ShemaGrupp GS;
    GainsWorkingCopy w;

    // Shares go to room types 1, 2, 3 in the order given; room types past the list keep the share
    // they had.
    void rooms(float n, std::initializer_list<float> shares)
    {
        project.lv.Ll_Max_rumstyper = n;
        int I = 1;
        for (float s : shares)
            project.lv.Lv_diff_area(I++) = s;
    }
};

TEST_F(Copy, FillCountsAtLeastOneRoomTypeAndReadsPersonsAsACountWhenCounted)
{
    rooms(0, {});
    w.fill(project, GS, prompt, texts);
    EXPECT_FLOAT_EQ(w.Llt_Max_rumstyper, 1);

    rooms(2, {50, 50});
    // With persons counted, the project holds the count under load kind 5 and the W/m² under kind
    // 2. The copy shows the count in kind 2, so 12 must come out there, not 3.
    project.kr.Lv_PersonAntal = 1;
    project.lv.Lv_Load(1, 5, 1, 1, 2) = 12;
    project.lv.Lv_Load(1, 2, 1, 1, 2) = 3;
    w.fill(project, GS, prompt, texts);
    EXPECT_FLOAT_EQ(w.Lvt_Load(1, 2, 1, 1, 2), 12);
}

TEST_F(Copy, StoreWithoutAChangeChangesNothingAndAStoredChangeIsReported)
{
    rooms(2, {60, 40});
    RestoreCoolDispFlags(project.lv);
    w.fill(project, GS, prompt, texts);
    GainsWindowState state;
    state.Ene_Eff = project.kr.Kr_Ene_Eff;
    state.A_Sam = project.kr.Kr_A_Sam;
    state.PersonVariated = project.kr.Kr_PersonVariated;
    state.TwoZone = project.kr.USERDAY;
    const ProjectLoads before = project.lv;
    EXPECT_FALSE(w.store(project, GS, state, prompt, texts));
    EXPECT_TRUE(project.lv == before);

    w.Lvt_Load(2, 1, 1, 1, 2) = 7;
    EXPECT_TRUE(w.store(project, GS, state, prompt, texts));
    EXPECT_FLOAT_EQ(project.lv.Lv_Load(2, 1, 1, 1, 2), 7);
    // The changed load was stored by the call before, so the flipped flag is the one difference
    // left to report.
    state.TwoZone = 1 - state.TwoZone;
    EXPECT_TRUE(w.store(project, GS, state, prompt, texts));
}

TEST_F(Copy, ASingleRoomTypeStoresAllOfTheArea)
{
    rooms(1, {40});
    w.fill(project, GS, prompt, texts);
    w.store(project, GS, GainsWindowState{}, prompt, texts);
    EXPECT_FLOAT_EQ(project.lv.Lv_diff_area(1), 100);
}

TEST_F(Copy, SharesAboveAHundredShrinkTheOtherRoomTypes)
{
    rooms(3, {50, 40, 30});
    w.fill(project, GS, prompt, texts);
    const float S = w.shareSum();
    EXPECT_FLOAT_EQ(S, 120);
    // The excess of 20 is taken from room types 2 and 3, which hold 70 together, by the factor 1 -
    // 20/70 = 0.714: 40 becomes 28.57 and 30 becomes 21.43. Room type 1 keeps its 50.
    w.rescaleShares(S);
    EXPECT_FLOAT_EQ(w.Lvt_diff_area(1), 50);
    EXPECT_FLOAT_EQ(w.Lvt_diff_area(2), 40 * (1 - 20.0f / 70));
    EXPECT_NEAR(w.Lvt_diff_area(3), 30 * (1 - 20.0f / 70), 1e-4);
    EXPECT_FLOAT_EQ(w.shareSum(), 100);

    // Room type 1 alone holds the excess: the others have nothing to give up.
    rooms(2, {120, 0});
    w.fill(project, GS, prompt, texts);
    // The other shares sum to 0 here, so a proportional factor would divide by zero; a NaN in room
    // type 2 would fail the comparison with 0.
    w.rescaleShares(w.shareSum());
    EXPECT_FLOAT_EQ(w.Lvt_diff_area(1), 100);
    EXPECT_FLOAT_EQ(w.Lvt_diff_area(2), 0);
}

TEST_F(Copy, PersonsTurnIntoACountAndBack)
{
    rooms(2, {50, 50});
    w.fill(project, GS, prompt, texts);
    for (int p = 1; p <= 2; ++p)
        for (int s = 1; s <= 2; ++s)
            w.Lvt_Load(1, 2, p, s, 2) = 10;
    // Load x floor x share / power per person gives the count: 10 x 600 x 0.5 / 80 = 37.5. The way
    // back is 37.5 x 80 / 300 = 10.
    w.convertPersons(1, true, 80, 600);
    EXPECT_FLOAT_EQ(w.Lvt_Load(1, 2, 1, 1, 2), 37.5f);
    w.convertPersons(1, false, 80, 600);
    EXPECT_FLOAT_EQ(w.Lvt_Load(1, 2, 2, 2, 2), 10);
    // A room type without floor area counts no persons (4 x 0 / 80), and its count keeps its value when
    // turned back into W/m².
    w.Lvt_diff_area(1) = 0;
    w.Lvt_Load(1, 2, 1, 1, 1) = 4;
    w.convertPersons(1, true, 80, 600);
    EXPECT_FLOAT_EQ(w.Lvt_Load(1, 2, 1, 1, 1), 0);
    w.Lvt_Load(1, 2, 1, 1, 1) = 3;
    w.convertPersons(1, false, 80, 600);
    EXPECT_FLOAT_EQ(w.Lvt_Load(1, 2, 1, 1, 1), 3);
}

TEST_F(Copy, CountedPersonsStoreTheLoadTheCalculationMakesOfThem)
{
    // 10 persons of 80 W in room type 1 (all the floor) and 5 in room type 2 (no floor): the persons' load
    // stored beside the counts is 80 x 10 / A W/m² for room type 1 (1.3333 at 600 m², 0.3333 at 2400) and
    // 0 for room type 2, as the calculation takes them, whatever room type 2 held before.
    for (const float floor : {600.0f, 2400.0f}) {
        SCOPED_TRACE(floor);
        // A new project for each floor area keeps the second round from passing on loads stored by
        // the first.
        project = ProjectModel();
        project.building.Kr_Totalyta = floor;
        rooms(2, {100, 0});
        project.lv.Lv_Load(1, 2, 1, 1, 2) = 7;
        w.fill(project, GS, prompt, texts);
        w.Lvt_PersonAntal = 1;
        w.Lvt_PersonVärmeValue = 80;
        for (int p = 1; p <= 2; ++p)
            for (int s = 1; s <= 2; ++s) {
                w.Lvt_Load(1, 2, p, s, 1) = 10;
                w.Lvt_Load(1, 2, p, s, 2) = 5;
            }
        w.store(project, GS, GainsWindowState{}, prompt, texts);
        EXPECT_FLOAT_EQ(project.lv.Lv_Load(1, 5, 1, 1, 1), 10);
        EXPECT_FLOAT_EQ(project.lv.Lv_Load(1, 5, 1, 1, 2), 5);
        EXPECT_FLOAT_EQ(project.lv.Lv_Load(1, 2, 1, 1, 1), 800 / floor);
        EXPECT_FLOAT_EQ(project.lv.Lv_Load(1, 2, 1, 1, 2), 0);
    }
}

TEST_F(Copy, OneSeasonTakesTheSummerValuesOrTheSummerSchedule)
{
    rooms(1, {100});
    // The project has separate seasons while the copy is set to one below; the cleanup acts on
    // that change, and the winter 20 becomes the summer 8.
    project.lv.LI_Different_in_Year(1, 1, 1) = 1;
    w.fill(project, GS, prompt, texts);
    w.LIt_Different_in_Year(1, 1, 1) = 0;
    w.Lvt_Load(1, 1, 1, 1, 1) = 8;
    w.Lvt_Load(1, 1, 1, 2, 1) = 20;
    EXPECT_TRUE(w.oneSeasonCleanup(project.lv, prompt, texts));
    EXPECT_FLOAT_EQ(w.Lvt_Load(1, 1, 1, 2, 1), 8);

    // With a summer schedule the winter schedule goes and the loads wait for the schedule's means.
    w.GSt.LShema(prompt, texts, 1, 3, 1, 1)->Mat(0, 1) = 2;
    // Asking for the schedule is enough to create it, which gives the cleanup a winter schedule to
    // remove.
    w.GSt.LShema(prompt, texts, 1, 3, 2, 1);
    w.Lvt_SamEne(1, 3, 1, 1, 1) = 0.5f;
    w.oneSeasonCleanup(project.lv, prompt, texts);
    EXPECT_EQ(w.GSt.ExistShema(1, 3, 2, 1), 0);
    EXPECT_FLOAT_EQ(w.Lvt_SamEne(1, 3, 1, 1, 1), 1);
    w.scheduleAverages(prompt, texts);
    EXPECT_FLOAT_EQ(w.Lvt_Load(1, 3, 1, 1, 1), 2);
}

TEST_F(Copy, LightingQuestionsOfTheDayTypeShown)
{
    rooms(2, {50, 50});
    w.fill(project, GS, prompt, texts);
    w.Lvt_Load(1, 1, 1, 1, 2) = 25;   // summer day above winter day by more than 10
    w.Lvt_Load(1, 1, 1, 2, 2) = 10;
    const auto q = w.lightingQuestions(1);
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0].text, 3159);
    EXPECT_EQ(q[0].room, 2);
    EXPECT_EQ(q[1].text, 3161);
    EXPECT_TRUE(w.lightingQuestions(2).empty());
}

TEST_F(Copy, CabinetFlagsFollowTheStoredEntriesAfterARead)
{
    project.lv.Lv_Load(1, 0, 1, 1, 2) = 5;
    project.lv.Lv_Load(1, 0, 1, 2, 2) = 5;
    project.lv.Lv_Load(2, -2, 2, 2, 3) = 4;
    // The flags are worked out from the loads alone. Room type 2 holds 5 in both seasons, so it is
    // active without a seasonal difference; room type 3 holds 4 in winter and nothing in summer,
    // so it differs.
    RestoreCoolDispFlags(project.lv);
    EXPECT_EQ(project.lv.Ll_CoolDisp(1).Active, 0);
    EXPECT_EQ(project.lv.Ll_CoolDisp(2).Active, 1);
    EXPECT_EQ(project.lv.Ll_CoolDisp(2).Different_in_Year, 0);
    EXPECT_EQ(project.lv.Ll_CoolDisp(3).Active, 1);
    EXPECT_EQ(project.lv.Ll_CoolDisp(3).Different_in_Year, 1);
}

TEST_F(Copy, TillDelaCopiesValuesOrSchedulesBetweenDayTypes)
{
    rooms(1, {100});
    w.fill(project, GS, prompt, texts);
    w.Lvt_Load(1, 2, 1, 2, 1) = 6;
    w.LIt_Different_in_Year(1, 2, 1) = 1;
    w.GSt.LShema(prompt, texts, 1, 2, 1, 1)->Mat(0, 1) = 3;
    w.TillDela(1, 1, 2, prompt, texts);
    // Checked before LShema is called for day type 2, since that call would itself create a
    // missing schedule.
    EXPECT_NE(w.GSt.ExistShema(2, 2, 1, 1), 0);
    EXPECT_FLOAT_EQ(w.GSt.LShema(prompt, texts, 2, 2, 1, 1)->Mat(0, 1), 3);
    EXPECT_FLOAT_EQ(w.Lvt_Load(2, 2, 1, 2, 1), 6);
    EXPECT_EQ(w.LIt_Different_in_Year(2, 2, 1), 1);

    w.clearall(2, prompt, texts);
    EXPECT_EQ(w.GSt.ExistShema(2, 2, 1, 1), 0);
    EXPECT_FLOAT_EQ(w.Lvt_Load(2, 2, 1, 2, 1), 0);
}

}  // namespace
}  // namespace kr7
