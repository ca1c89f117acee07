/*
 * Checks how an edited climate system is written back to a project, and the helpers around that
 * step. A Fixture fills a project, copies it into a working set with loadFrom and keeps the shown
 * temperatures as texts; a test then edits the set, the texts or the input and calls commit, which
 * returns whether the project changed. Other tests call sett, setEqual, the temperature check and
 * the workday-to-holiday copies directly. Day type 1 is the workday and 2 the holiday, and several
 * tests edit one of them to prove that the other stays put.
 */
#include "model/hvac/climate_system.h"

#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/testing/scripted_prompt.h"
#include "model/schedules/shema_grupp.h"
#include "model/envelope/construction_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace kr7;

namespace {

// A project with a variable-air-volume system on both day types, as the window opens it.
struct Fixture {
    // Target of the commit. The set below is a copy taken in the constructor, so a later edit of
    // only one of the two makes them differ, and that difference is what a commit acts on.
    ProjectModel project;
    ClimateSystemSet set;
    ClimateWindowMemory memory;
    ClimateCommitInput input;

    // The order matters: the project must be complete before loadFrom copies it and showProject
    // turns its temperatures into texts, or the three would disagree and a commit without edits
    // would already find a change.
    Fixture()
    {
        ProjectHvac& h = project.hvac;
        for (int d = 1; d <= 2; ++d) {
            h.Kr_Systemval(d) = 2;
            h.Lv_MinTillatenTemp(d, 1) = 21;
            h.Lv_MinTillatenTemp(d, 2) = 18;
            h.Lv_MaxTillatenTemp(d, 1) = 25;
            h.Lv_MaxTillatenTemp(d, 2) = 26;
            h.Lv_BörTemp(d, 1) = 23;
            h.Lv_BörTemp(d, 2) = 24;
            h.Kr_SupplyAirFlow_Max(d) = 2.5f;
            h.Kr_SupplyAirFlow_Dim(d) = 2.0f;
            h.Kr_Fantal(d) = 2.0f;
            h.Kr_Sfp_HygDay(d) = 1.0f;
            h.Kr_SFP_HygNight(d) = 1.0f;
            h.Kr_SFP_Exponent(d) = 2.5f;
            h.Kr_CoolPowerLimit(d) = 100;
            h.Bl_ACnight(d) = 0;
            h.Kr_SupplyAirTemp_high(d) = 18;
        }
        // The stored factor agrees with the two leak values above, so a commit that works it out
        // again arrives at the same number.
        project.building.Kr_Leaking = 0.2f;
        project.building.Kr_Leaking2 = 0.3f;
        project.building.Kr_Leakfakt = envelope::LeakGrowthFactor(0.2f, 0.3f);
        set.loadFrom(project);
        showProject();
        input.coolPowerLimit = 100;
    }
    // The memory as the window fills it from the project.
    void showProject()
    {
        // Columns 0, 1 and 2 hold the lowest, highest and set-point temperature of the first
        // period, and the same numbers plus 10 those of the second: for the workday, column 0 is
        // "21" and column 10 is "18".
        for (int d = 1; d <= 2; ++d) {
            const ProjectHvac& h = project.hvac;
            memory.Memory_TVarde(d, 0) = QString::number(h.Lv_MinTillatenTemp(d, 1));
            memory.Memory_TVarde(d, 10) = QString::number(h.Lv_MinTillatenTemp(d, 2));
            memory.Memory_TVarde(d, 1) = QString::number(h.Lv_MaxTillatenTemp(d, 1));
            memory.Memory_TVarde(d, 11) = QString::number(h.Lv_MaxTillatenTemp(d, 2));
            memory.Memory_TVarde(d, 2) = QString::number(h.Lv_BörTemp(d, 1));
            memory.Memory_TVarde(d, 12) = QString::number(h.Lv_BörTemp(d, 2));
            // An unused highest temperature is stored as 999, so anything below 100 means that
            // cooling is on: 25 gives 1, 999 would give 0.
            memory.Memory_CoolOn(d) = h.Lv_MaxTillatenTemp(d, 1) < 100 ? 1 : 0;
        }
        input.setPointMode = true;
    }
    bool commit() { return CommitClimateSystem(project, set, memory, input); }
};

}  // namespace

// Guards the round trip from project to set and texts and back: a field lost, rounded or defaulted
// on the way would break the equality or turn the result to true.
TEST(ClimateSystem, OkWithoutEditsChangesNothing)
{
    Fixture f;
    const ProjectModel before = f.project;
    EXPECT_FALSE(f.commit());
    EXPECT_TRUE(f.project.hvac == before.hvac);
    // The fan-power exponent keeps its decimals through the copy and back.
    EXPECT_FLOAT_EQ(f.project.hvac.Kr_SFP_Exponent(1), 2.5f);
    EXPECT_FLOAT_EQ(f.project.building.Kr_Leakfakt, before.building.Kr_Leakfakt);
}

TEST(ClimateSystem, CommitTakesBothDayTypesAndTheDerivedValues)
{
    Fixture f;
    f.set.hvac.Kr_Systemval(2) = 4;
    // Typed with a decimal comma on purpose; the commit has to read it as 20.5.
    f.memory.Memory_TVarde(1, 0) = QStringLiteral("20,5");
    f.input.calcAirFlow = [](int, float) { return 3.0f; };
    EXPECT_TRUE(f.commit());
    const ProjectHvac& h = f.project.hvac;
    EXPECT_FLOAT_EQ(h.Lv_MinTillatenTemp(1, 1), 20.5f);
    EXPECT_EQ(h.Kr_Systemval(2), 4);
    // Exhaust air: the hygiene-flow SFP stays as set, the design flow from the hygiene flows.
    EXPECT_FLOAT_EQ(h.Kr_Sfp_HygDay(2), f.set.hvac.Kr_Sfp_HygDay(2));
    EXPECT_FLOAT_EQ(h.Kr_SFP_HygNight(2), f.set.hvac.Kr_SFP_HygNight(2));
    EXPECT_EQ(h.Bl_UserFlowSel(2), 1);
    // The workday changed too (its lowest temperature): computed flow 3.0 capped by the choice 0 at 2.5.
    EXPECT_FLOAT_EQ(h.Kr_SupplyAirFlow_Dim(1), 2.5f);
    EXPECT_FLOAT_EQ(h.Kr_SupplyAirFlow_Calc(1), 3.0f);
    // For leaks of 0.2 and 0.3 the factor is 0.5 / sqrt(20) * 100, about 11.18.
    EXPECT_NEAR(f.project.building.Kr_Leakfakt, 11.18f, 0.01f);
}

// Cooling is turned off for the workday alone. Both periods must then get the 999 marker, the
// largest supply flow drops from 2.5 to 1 together with its text and unit, and the holiday keeps
// its 25.
TEST(ClimateSystem, WithoutCoolingTheHighestTemperaturesAndSetPointsAreUnused)
{
    Fixture f;
    f.memory.Memory_CoolOn(1) = 0;
    EXPECT_TRUE(f.commit());
    const ProjectHvac& h = f.project.hvac;
    for (int p = 1; p <= 2; ++p) {
        EXPECT_EQ(h.Lv_MaxTillatenTemp(1, p), 999.0f);
        EXPECT_EQ(h.Lv_BörTemp(1, p), 999.0f);
    }
    EXPECT_EQ(h.Kr_SupplyAirFlow_Max(1), 1.0f);
    // Its text says so, in l/s per m², so that the file gives the same flow back.
    EXPECT_EQ(h.Kr_FlowExcData(1, 1), QStringLiteral("1"));
    EXPECT_EQ(h.Kr_FlowExcSort(1, 1), 0);
    EXPECT_EQ(h.Kr_SupplyAirTemp_high(1), -999.0f);
    EXPECT_EQ(h.Bl_AC(1), 0);
    EXPECT_EQ(h.Lv_MaxTillatenTemp(2, 1), 25.0f);
}

TEST(ClimateSystem, SetPointsFollowTheRegulationMode)
{
    Fixture f;
    // Without set-point mode the project's set points become the highest temperatures, 25 and 26,
    // while the working set is marked -999. The second fixture starts afresh, since this commit
    // has already altered the first, and shows a typed set point of 22 being taken.
    f.input.setPointMode = false;
    f.commit();
    EXPECT_EQ(f.project.hvac.Lv_BörTemp(1, 1), 25.0f);
    EXPECT_EQ(f.project.hvac.Lv_BörTemp(1, 2), 26.0f);
    EXPECT_EQ(f.set.hvac.Lv_BörTemp(1, 1), -999.0f);
    Fixture g;
    g.memory.Memory_TVarde(2, 12) = QStringLiteral("22");
    g.commit();
    EXPECT_EQ(g.project.hvac.Lv_BörTemp(2, 2), 22.0f);
}

// The factor is 0 when the first leak value is 0, and also when it is as small as 0.005, so
// callers must expect 0 for a nearly tight building.
TEST(ClimateSystem, LeakFactor)
{
    EXPECT_NEAR(envelope::LeakGrowthFactor(0.2f, 0.3f), 0.5 / std::sqrt(20.0) * 100, 1e-4);
    EXPECT_EQ(envelope::LeakGrowthFactor(0.005f, 0.3f), 0.0f);
    EXPECT_EQ(envelope::LeakGrowthFactor(0.0f, 0.3f), 0.0f);
}

TEST(ClimateSystem, HygieneFlowSfpIsCommittedAsSetWhateverTheKind)
{
    // The SFP at the hygiene flows (or -999, by the fan-power curve) reaches the project as the unit
    // window set it; the total SFP is no source of it.
    for (Integer kind : {Integer(0), Integer(3), Integer(4), Integer(5)}) {
        for (Integer split : {Integer(0), Integer(1)}) {
            Fixture f;
            f.set.hvac.Kr_Systemval(1) = kind;
            f.set.hvac.Bl_FanSplit = split;
            f.set.hvac.Kr_Fantal(1) = 3.0f;
            // The three values are chosen so that a derived one would stand out: half of the total
            // 3.0 would be 1.5, neither -999 nor 1.25.
            f.set.hvac.Kr_Sfp_HygDay(1) = -999.0f;
            f.set.hvac.Kr_SFP_HygNight(1) = 1.25f;
            f.commit();
            EXPECT_FLOAT_EQ(f.project.hvac.Kr_Sfp_HygDay(1), -999.0f) << kind;
            EXPECT_FLOAT_EQ(f.project.hvac.Kr_SFP_HygNight(1), 1.25f) << kind;
            EXPECT_FLOAT_EQ(f.project.hvac.Kr_Fantal(1), 3.0f) << kind;
        }
    }
}

TEST(ClimateSystem, SupplyControlByCoolingDemandReachesTheProject)
{
    Fixture f;
    f.set.hvac.Kr_SupplyTempByDemand(1) = 1;
    f.commit();
    EXPECT_EQ(f.project.hvac.Kr_SupplyTempByDemand(1), 1);
    // The holiday was not edited, so its 0 shows that the workday's choice does not spill over.
    EXPECT_EQ(f.project.hvac.Kr_SupplyTempByDemand(2), 0);
}

TEST(ClimateSystem, DesignFlowByTheFlowChoice)
{
    // With a computed flow of 3.0, a largest flow of 2.5 and an old design flow of 2.0: choice -1
    // takes the computed 3.0, 0 caps it at 2.5, 1 takes the largest flow, and the unknown 7 keeps
    // 2.0 and reports once.
    struct Case { Integer choice; float expected; int messages; };
    for (const Case& c : {Case{-1, 3.0f, 0}, Case{0, 2.5f, 0}, Case{1, 2.5f, 0}, Case{7, 2.0f, 1}}) {
        Fixture f;
        f.set.hvac.Bl_UserFlowSel(1) = c.choice;
        f.project.hvac.Bl_UserFlowSel(1) = c.choice == 7 ? 0 : c.choice;
        // For the known choices the set and the project hold the same choice, so this efficiency
        // is the edit that makes the workday differ and its flows be worked out again.
        f.set.hvac.Kr_Verkningsgrad(1) = 75;
        int messages = 0;
        f.input.calcAirFlow = [](int, float) { return 3.0f; };
        f.input.unknownFlowChoice = [&messages] { ++messages; };
        f.commit();
        EXPECT_FLOAT_EQ(f.project.hvac.Kr_SupplyAirFlow_Dim(1), c.expected) << c.choice;
        EXPECT_EQ(messages, c.messages) << c.choice;
    }
}

TEST(ClimateSystem, SettTakesTheSpeedControlFromTheFanControlKind)
{
    // Fan control kinds 0 and 2 give speed control 1, and kind 1 gives 0. Kind 3 changes nothing:
    // the 7 planted in both set and project is a value the other kinds never produce, so it shows
    // that the field was left alone.
    for (const auto& [kind, expected] : {std::pair{0.0f, 1}, {1.0f, 0}, {2.0f, 1}, {3.0f, 7}}) {
        Fixture f;
        f.project.hvac.Kr_SFPAdvanced(2, 0) = 1;
        f.project.hvac.Kr_SFPAdvanced(2, 6) = kind;
        f.set.hvac.Kr_FreqContr(2) = 7;
        f.project.hvac.Kr_FreqContr(2) = 7;
        f.set.sett(f.project, 2);
        EXPECT_EQ(f.set.hvac.Kr_FreqContr(2), expected) << kind;
    }
    // Without detailed fan data the unused item 6 leaves the speed control as the project has it.
    Fixture f;
    // A control kind of 0 would give 1 if it were read, so the expected 0 proves that item 6 is
    // skipped.
    f.project.hvac.Kr_FreqContr(1) = 0;
    f.set.sett(f.project, 1);
    EXPECT_EQ(f.set.hvac.Kr_FreqContr(1), 0);
}

// setEqual copies the workday over the holiday within the set, temperatures included, unlike
// CopySystemWorkdayToHoliday. The design flow is an exception: the holiday keeps its 2.0 although
// the workday now has 4.
TEST(ClimateSystem, SetEqualKeepsTheHolidaysOwnDesignFlowAndHeatRecoveryData)
{
    Fixture f;
    f.set.hvac.Kr_Systemval(1) = 1;
    f.set.hvac.Lv_MaxTillatenTemp(1, 1) = 27;
    f.set.hvac.Kr_SupplyAirFlow_Dim(1) = 4;
    f.set.hvac.Kr_VerkningsgradVariabel(1, 0, 1) = 5;
    f.set.hvac.Lv_extrem(1, 1, 3) = 40;
    f.set.setEqual(f.project, 1);
    EXPECT_EQ(f.set.hvac.Kr_Systemval(2), 1);
    EXPECT_EQ(f.set.hvac.Lv_MaxTillatenTemp(2, 1), 27.0f);
    EXPECT_EQ(f.set.hvac.Lv_extrem(2, 1, 3), 40.0f);
    EXPECT_EQ(f.set.hvac.Kr_SupplyAirFlow_Dim(2), 2.0f);
    EXPECT_EQ(f.set.hvac.Kr_VerkningsgradVariabel(2, 0, 1), 0.0f);
}

TEST(ClimateSystem, TemperatureFaults)
{
    // Check 1 is a lowest temperature above the highest, 2 a set point above the highest, 3 a set
    // point below the lowest; column is the period, 0 or 1. Empty values mean that no fault is
    // expected.
    struct Case {
        TemperatureTexts t;
        bool setPointMode;
        std::optional<int> check, column;
    };
    auto texts = [](const char* l0, const char* h0, const char* s0, const char* l1, const char* h1, const char* s1) {
        TemperatureTexts t;
        t.low[0] = QString::fromUtf8(l0), t.high[0] = QString::fromUtf8(h0), t.setPoint[0] = QString::fromUtf8(s0);
        t.low[1] = QString::fromUtf8(l1), t.high[1] = QString::fromUtf8(h1), t.setPoint[1] = QString::fromUtf8(s1);
        return t;
    };
    // The third row is wrong in both periods and must report column 0, the first. Rows with
    // set-point mode off skip checks 2 and 3 but not 1. The last row allows equal limits, mixes
    // comma and point, and accepts the markers -999 and 999.
    const Case cases[] = {
        {texts("21", "25", "23", "18", "26", "24"), true, {}, {}},
        {texts("22", "20", "21", "18", "26", "24"), true, 1, 0},
        {texts("22", "20", "21", "21", "19", "24"), false, 1, 0},
        {texts("21", "25", "23", "21", "19", "20"), true, 1, 1},
        {texts("21", "25", "27", "18", "26", "24"), true, 2, 0},
        {texts("21", "25", "27", "18", "26", "24"), false, {}, {}},
        {texts("21", "25", "20", "18", "26", "24"), true, 3, 0},
        {texts("21,5", "21.5", "21.5", "-999", "999", "24"), true, {}, {}},
    };
    for (const Case& c : cases) {
        const auto fault = FirstTemperatureFault(c.t, c.setPointMode);
        EXPECT_EQ(fault.has_value(), c.check.has_value()) << c.t.low[0].toStdString();
        // A mismatch is already reported above; this keeps an empty optional from being read.
        if (fault && c.check) {
            EXPECT_EQ(fault->check, *c.check);
            EXPECT_EQ(fault->column, *c.column);
        }
    }
}

// The holiday starts empty, so the zeros at the end show which fields the copy leaves out: the
// temperatures, the cooling power limit and the details.
TEST(ClimateSystem, CopySystemWorkdayToHolidayLeavesTemperaturesAndLimits)
{
    ProjectHvac h;
    h.Kr_Systemval(1) = 3;
    h.Kr_Fantal(1) = 2.2f;
    h.Lv_extrem(1, 0, 2) = 30;
    h.Lv_MinTillatenTemp(1, 1) = 21;
    h.Kr_CoolPowerLimit(1) = 80;
    h.Kr_Details(1, 3, 1) = 90;
    CopySystemWorkdayToHoliday(h);
    EXPECT_EQ(h.Kr_Systemval(2), 3);
    EXPECT_FLOAT_EQ(h.Kr_Fantal(2), 2.2f);
    EXPECT_EQ(h.Lv_extrem(2, 0, 2), 30.0f);
    EXPECT_EQ(h.Lv_MinTillatenTemp(2, 1), 0.0f);
    EXPECT_EQ(h.Kr_CoolPowerLimit(2), 0.0f);
    EXPECT_EQ(h.Kr_Details(2, 3, 1), 0.0f);
}

// Two room types: the lighting of room 1 has a workday schedule, room 2 none (its holiday has a stale one
// of its own); the persons of both rooms have none.
TEST(ClimateSystem, CopySchedulesWorkdayToHolidayFollowsTheWorkdayByKindSeasonAndRoom)
{
    struct NumberTexts : Texts {
        QString Strings(int n) const override { return QString::number(n); }
    } texts;
    kr7::testing::ScriptedPrompt prompt;
    ProjectLoads lv;
    lv.Ll_Max_rumstyper = 2.0f;
    ShemaGrupp gs;
    Shema workday;
    workday.Namn = QStringLiteral("Kontor");
    ASSERT_TRUE(gs.Tilldela_PShema(prompt, texts, 1, 1, 1, 1, workday));
    Shema stale;
    stale.Namn = QStringLiteral("Gammalt");
    ASSERT_TRUE(gs.Tilldela_PShema(prompt, texts, 2, 1, 1, 2, stale));
    // The holiday's loads start at -1, which no workday load equals, so a load that was copied can
    // be told from one that was kept.
    for (int r = 1; r <= 2; ++r)
        for (int k = 1; k <= 3; ++k) {
            for (int j = 1; j <= 2; ++j) {
                lv.Lv_Load(1, k, 1, j, r) = float(10 * r + k + j);
                lv.Lv_SamEne(1, k, 1, j, r) = 0.5f;
                lv.Lv_SamEff(1, k, 1, j, r) = 0.7f;
                lv.Lv_Load(2, k, 1, j, r) = -1.0f;
            }
            lv.LI_Different_in_Year(1, k, r) = 1;
        }

    CopySchedulesWorkdayToHoliday(lv, gs, prompt, texts);

    // A workday schedule: the holiday gets a copy of its own and keeps its loads.
    ASSERT_GT(gs.ExistShema(2, 1, 1, 1), 0);
    const ShemaRef holiday = gs.LShema(prompt, texts, 2, 1, 1, 1);
    ASSERT_TRUE(holiday);
    EXPECT_EQ(holiday->Namn, QStringLiteral("Kontor"));
    // Two separate objects: with a shared one, a later edit of the holiday's schedule would change
    // the workday's as well.
    EXPECT_NE(holiday.get(), gs.LShema(prompt, texts, 1, 1, 1, 1).get());
    EXPECT_EQ(lv.Lv_Load(2, 1, 1, 1, 1), -1.0f);
    // No workday schedule: the stale holiday one goes and the workday's loads come.
    EXPECT_EQ(gs.ExistShema(2, 1, 1, 2), 0);
    for (int k : {1, 2, 3})
        for (int j = 1; j <= 2; ++j) {
            EXPECT_EQ(lv.Lv_Load(2, k, 1, j, 2), float(20 + k + j)) << k << ' ' << j;
            EXPECT_EQ(lv.Lv_SamEne(2, k, 1, j, 2), 0.5f);
            EXPECT_EQ(lv.Lv_SamEff(2, k, 1, j, 2), 0.7f);
        }
    EXPECT_EQ(lv.LI_Different_in_Year(2, 2, 1), 1);
    // The choice is made per kind, not per room: room 1 keeps its loads for kind 1, which has a
    // schedule, but takes the workday's 13 for kind 2, which has none.
    EXPECT_EQ(lv.Lv_Load(2, 2, 1, 1, 1), float(10 + 2 + 1));
    EXPECT_TRUE(prompt.messages().isEmpty());
}

// The last valid column is 12, the second period's set point, and the last day type is 2; one step
// beyond either must raise instead of writing elsewhere.
TEST(ClimateSystem, MemoryIndexesOutsideTheirRangeRaise)
{
    ClimateWindowMemory m;
    m.MemorySet_TVarde(2, 12, QStringLiteral("22"));
    EXPECT_EQ(m.Memory_TVarde(2, 12), QStringLiteral("22"));
    EXPECT_THROW(m.MemorySet_TVarde(2, 13, QStringLiteral("22")), SubscriptError);
    EXPECT_THROW(m.MemorySet_CoolOn(3, 1), SubscriptError);
}

// The curve belongs to the whole project, not to a day type, yet only the workday's flows follow
// it: the holiday keeps its 2.0.
TEST(ClimateSystem, ANewFanCurveRecomputesTheWorkdaysFlowsAlone)
{
    Fixture f;
    f.set.Kr_SFP_Curve(0) = 1;
    std::vector<int> computed;
    f.input.calcAirFlow = [&computed](int d, float) {
        computed.push_back(d);
        return 3.0f;
    };
    EXPECT_TRUE(f.commit());
    EXPECT_FLOAT_EQ(f.project.kr.Kr_SFP_Curve(0), 1.0f);
    // Comparing the whole list also proves that the workday was computed just once.
    EXPECT_EQ(computed, std::vector<int>{1});
    EXPECT_FLOAT_EQ(f.project.hvac.Kr_SupplyAirFlow_Dim(1), 2.5f);
    EXPECT_FLOAT_EQ(f.project.hvac.Kr_SupplyAirFlow_Dim(2), 2.0f);
}

// The unknown choice 7 stands in both set and project, so the changed system kind alone triggers
// the work. One message is expected, and the computed flow is stored even though the choice cannot
// be applied.
TEST(ClimateSystem, TurningToWaterBorneCoolingTellsAnUnknownFlowChoiceOnce)
{
    Fixture f;
    f.set.hvac.Kr_Systemval(1) = 3;
    f.set.hvac.Bl_UserFlowSel(1) = 7;
    f.project.hvac.Bl_UserFlowSel(1) = 7;
    int messages = 0;
    f.input.calcAirFlow = [](int, float) { return 3.0f; };
    f.input.unknownFlowChoice = [&messages] { ++messages; };
    EXPECT_TRUE(f.commit());
    EXPECT_EQ(messages, 1);
    EXPECT_FLOAT_EQ(f.project.hvac.Kr_SupplyAirFlow_Calc(1), 3.0f);
    EXPECT_EQ(f.project.hvac.Bl_AC(1), -1);
}

TEST(ClimateSystem, TheUnitOfAFlowItemIsAChangeOfTheProject)
{
    for (const int item : {1, 2, 4, 5}) {
        // A fresh fixture for each item, so that the single changed unit has to make the commit
        // return true by itself.
        Fixture f;
        f.set.hvac.Kr_FlowExcSort(2, item) = 3;
        EXPECT_TRUE(f.commit()) << item;
        EXPECT_EQ(f.project.hvac.Kr_FlowExcSort(2, item), 3) << item;
    }
}
