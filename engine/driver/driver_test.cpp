/*
 * Checks whole calculation runs: which steps are called and in what order, what lands in the
 * result tables, how a run ends on an error, a cancel, an end request or an input out of range,
 * and what it leaves alone in the user's project. DriverTest puts small hooks in place of engine
 * steps; they write into the calls log, so a test can read the path of control from that list.
 * RunRepeatTest and the two-thread test use the shipped climate and compare table figures between
 * runs instead, and the last tests plug in the engine's own steps. Project, tables, results,
 * prompt and the values kept between runs live on from run to run inside one test, so a test that
 * runs twice has to clear its logs and reset its inputs itself.
 */
#include "engine/driver/driver.h"
#include "engine/driver/engine_steps.h"
#include "engine/driver/calc_rig_test.h"

#include "model/climate/climate_tables.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/schedules/shema_grupp.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/testing/scripted_prompt.h"

#include "model/heatproduction/production_unit.h"
#include "engine/hvac/hvac_run.h"
#include "engine/driver/day_type_start.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <functional>
#include <atomic>
#include <thread>
#include <vector>

namespace kr7 {
namespace {

class DriverTexts : public Texts {
public:
    QString Strings(int n) const override
    {
        switch (n) {
        case 2715: return QStringLiteral("Fel i beräkningen");
        // The warning test expects "schema för belysning, var god" from this text, so for lighting
        // two of the three places are filled with nothing.
        case 9220: return QStringLiteral("Kan ej hitta schema för %1%2%3, var god att åtgärda detta!");
        case 9221: return QStringLiteral("belysning");
        case 9227: return QStringLiteral("avbruten");
        case 9228: return QStringLiteral("saknas: %1");
        case 9236: return QStringLiteral("%1 = %2, inte %3 till %4");
        case 9717: return QStringLiteral("%1: %2 kWh/m²");
        // An unlisted number comes back as itself, for example 1927 as "text 1927". The expected
        // input names in the range test, such as "text 1927, text 1934, text 338", are therefore
        // simply the language numbers the check joined together.
        default: return QStringLiteral("text %1").arg(n);
        }
    }
};

// The time of each run unless a test moves it. Being fixed, it lets the stored end time be
// compared exactly, and it makes two runs in a row look as if no time had passed between them.
const QDateTime Clock(QDate(2024, 3, 1), QTime(12, 0, 0));

// The rig with recording hooks. The solar, climate, balance and other engine steps have no code
// here until a test supplies it, so a plain run passes over them and reports them as missing in
// its outcome.
struct DriverTest : ::testing::Test, CalcRig<DriverTexts> {
    HeatModelRef heat;
    // Hooks in the order they were called. Those set through record() carry the day type as their
    // last digit ("step1" weekday, "step2" holiday); the ones without a day type are logged by
    // bare name.
    std::vector<QString> calls;
    // The values handed to the mouse pointer hook: a normal full run gives 11 on entry and 0 at
    // its end.
    std::vector<std::int16_t> pointers;

    void SetUp() override
    {
        ctx.now = [] { return Clock; };
        ctx.locale = QLocale::c();
        ctx.hooks.MousePointer = [this](std::int16_t v) { pointers.push_back(v); };
        ctx.hooks.BBR_Calc = [this] { calls.push_back("BBR_Calc"); };
        ctx.hooks.BackupProjectFiles = [this] { calls.push_back("backup"); };
        // Days of the week per day type, 5 weekdays and 2 holidays; these are the 5/7 and 2/7
        // weights in the holiday test.
        project.kr.KR_TimePart(1) = 5;
        project.kr.KR_TimePart(2) = 2;
        // System 1 for each day type is the neutral start. Tests that depend on fans or cooling
        // overwrite the entry of the day type they look at.
        project.hvac.Kr_Systemval.fill(1);
    }

    // One room type with the whole floor, lighting load 10 W/m² and diversity factors 1.
    void oneRoomType()
    {
        // Only one room type is in use, so its share must be the full 100 %; results per floor
        // area then equal the load of this room type without further weighting.
        auto& lv = project.lv;
        lv.Ll_Max_rumstyper = 1;
        lv.Lv_diff_area(1) = 100;
        for (int d = 1; d <= 2; ++d)
            for (int p = 1; p <= 2; ++p)
                for (int s = 1; s <= 2; ++s)
                    for (int k = 1; k <= 3; ++k) {
                        // The indices are day type, kind of load (1 lighting, 3 machines), day
                        // part, season and room type. Note that the kind stands second although it
                        // is the innermost loop.
                        lv.Lv_Load(d, k, p, s, 1) = 10;
                        lv.Lv_SamEne(d, k, p, s, 1) = 1;
                        lv.Lv_SamEff(d, k, p, s, 1) = 1;
                    }
    }
    void lightingSchedule(int d = 1)
    {
        // The arguments after the texts start with the day type and the kind of schedule, where 1
        // is lighting; the fan schedule test further down uses kind 0.
        ShemaRef sh = GS.LShema(prompt, texts, d, 1, 1, 1);
        // Minute of the day and the level that holds from there to the next point: 2 until 10:00,
        // 4 until 20:00, then 1 until midnight.
        const float points[][2] = {{0, 2}, {600, 4}, {1200, 1}, {1440, 1}};
        for (int i = 0; i < 4; ++i) {
            sh->Mat(i, 0) = points[i][0];
            sh->Mat(i, 1) = points[i][1];
        }
        sh->Ntal = 2;
    }
    // For tests that look only at the tables, logs and prompt; the outcome is dropped. Use run2()
    // where completeness or the reasons matter.
    void run(std::int16_t balanceOnly = 0) { D____M_A_I_N({}, {}, true, heat, 1, balanceOnly, ctx); }
    RunOutcome run2() { return D____M_A_I_N({}, {}, true, heat, 1, 0, ctx); }
    void record(DriverHooks::Step& hook, const QString& name)
    {
        // The name is captured by value because the hook is called long after record() has
        // returned. The day type is read from the context at the call, which is how one hook can
        // tell weekday from holiday.
        hook = [this, name](CalcContext& c) { calls.push_back(name + QString::number(c.USERDAY_I)); };
    }
    int count(const QString& name) const { return int(std::count(calls.begin(), calls.end(), name)); }
    // Composes the expected error message: language text 2715, the description, then the step on a
    // line of its own. An empty step means the error came before the first numbered step.
    QString errorText(const QString& description, const QString& step) const
    {
        return QStringLiteral("Fel i beräkningen : ") + description + QStringLiteral("\n  Step = ") + step;
    }
};

// Runs the same project twice. If the averages of the schedule were written back over the constant
// loads, the second run would start from other input than the first.
TEST_F(DriverTest, UsageSchedulesFillTheCurrentResultSetAndARepeatGivesTheSameFigures)
{
    oneRoomType();
    lightingSchedule();
    run();
    ASSERT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join('|').toStdString();
    // A reference, not a copy: after the second run the same name reads the new figures.
    const ResultatClass& r = results.CalcResult;
    // The schedule's day-part average 3.6 and night-part average 2 replace the constant 10; its peak is 4.
    EXPECT_FLOAT_EQ(r.user(1, 1)->Ene(1), 3.6f);
    // A day part from 08 to 18 gives exactly these averages. Day: 2 hours at 2 and 8 hours at 4
    // make 36 / 10 = 3.6. Night: 2 hours at 4, 4 hours at 1 and 8 hours at 2 make 28 / 14 = 2.
    EXPECT_FLOAT_EQ(r.user(1, 1)->Ene(2), 2.0f);
    // Index 0 holds the sum of the two day parts: 3.6 + 2.0.
    EXPECT_FLOAT_EQ(r.user(1, 1)->Ene(0), 5.6f);
    EXPECT_FLOAT_EQ(r.user(1, 0)->Maxeff(1), 4.0f);
    EXPECT_FLOAT_EQ(r.LightPart()->Eff(1), 3.6f);
    // The night part peaks at 4 as well, since level 4 lasts until 20:00 and so reaches past the
    // end of the day part.
    EXPECT_FLOAT_EQ(r.LightPart()->Maxeff(2), 4.0f);
    // Persons and machines have no schedule: their constant load holds.
    EXPECT_FLOAT_EQ(r.PersonPart()->Eff(1), 10.0f);
    EXPECT_FLOAT_EQ(r.AuxPart()->Eff(2), 10.0f);

    // A full copy of the loads, taken after the first run, to show that the second one does not
    // alter them either.
    const ProjectLoads loadsBefore = project.lv;
    // A minute later, so that the second run counts as a separate run and not as one following
    // within three seconds.
    ctx.now = [] { return Clock.addSecs(60); };
    run();
    EXPECT_TRUE(project.lv == loadsBefore);
    EXPECT_FLOAT_EQ(r.user(1, 1)->Ene(1), 3.6f);
    EXPECT_FLOAT_EQ(r.user(1, 1)->Ene(0), 5.6f);
    EXPECT_FLOAT_EQ(r.LightPart()->Eff(1), 3.6f);
    EXPECT_FLOAT_EQ(r.PersonPart()->Eff(1), 10.0f);
}

TEST_F(DriverTest, HolidayUsageJoinsTheYearWithItsShareOfTheWeek)
{
    oneRoomType();
    // Splits the internal loads between weekday and holiday, which makes the run go through day
    // type 2 as well.
    project.kr.USERDAY = 1;
    lightingSchedule(1);
    // Holiday lighting: a constant 5 W/m² without schedule.
    for (int p = 1; p <= 2; ++p)
        for (int s = 1; s <= 2; ++s)
            project.lv.Lv_Load(2, 1, p, s, 1) = 5;
    run();
    ASSERT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join('|').toStdString();
    // Weekday 3.6 × 5/7 = 2.571 and holiday 5 × 2/7 = 1.429 add up to 4.0. The tolerance leaves
    // room for sums kept in single precision.
    EXPECT_NEAR(results.CalcResult.user(1, 1)->Ene(1), 3.6 * 5 / 7 + 5.0 * 2 / 7, 1e-5);
    // After the last day type the context points at the weekday again; code that reads by day type
    // after the run relies on this.
    EXPECT_EQ(ctx.USERDAY_I, 1);
}

TEST_F(DriverTest, TheUsersHotWaterModelIsPreparedAfterTheClimateStepInTheRunsCopyWhichTakesTheUseProfile)
{
    project.HotWater.SetStartupValues();
    // Menu 1 is the detailed hot-water model; the value -999 in the two limits below marks them as
    // not set, which asks the run to find them from the climate.
    project.HotWater.Menu = 1;
    project.HotWater.SommerTemp = -999;
    project.HotWater.WinterTemp = -999;
    // The climate step puts 40 % of the hours at 0 °C, 20 % at 0.5 °C and 40 % at 1 °C.
    ctx.hooks.CalcFikClimate = [](CalcContext& c) {
        // The table is cumulative, so a class's share is the difference from its neighbour: 40,
        // then 60 - 40 = 20, then 100 - 60 = 40, and nothing beyond. It is filled inside the
        // climate hook because the limits can be found only after that step.
        for (int n = -100; n <= 100; ++n)
            c.tables.hotWaterEnv.ClimateCumulativeShare(0, n) = n < 0 ? 0.0f : n == 0 ? 40.0f : n == 1 ? 60.0f : 100.0f;
    };
    run();
    ASSERT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join('|').toStdString();
    // The run's copy takes the use profile; the project keeps the detailed model as its choice.
    EXPECT_EQ(tables.HotWater.Menu, 0);
    // Both limits differ from -999 in the run's tables, so they were worked out after the hook had
    // filled the shares; prepared earlier, they could not follow this climate.
    EXPECT_FLOAT_EQ(tables.HotWater.SommerTemp, 0.75f);
    EXPECT_FLOAT_EQ(tables.HotWater.WinterTemp, -0.25f);
    // The unset limits stay unset in the project, so the next climate finds them again.
    EXPECT_EQ(project.HotWater.SommerTemp, -999);
    EXPECT_EQ(project.HotWater.WinterTemp, -999);
    // A second run from the same project must meet the detailed model again, not the use profile
    // that the first run switched its own copy to.
    run();
    EXPECT_EQ(project.HotWater.Menu, 1);
}

// The run hands the hot-water model the zone at the temperatures the last full run found (20 °C before
// any) and unheated space at half the class's outdoor temperature; as the run takes the use profile, the
// detailed model's class table of losses stays empty.
TEST_F(DriverTest, TheHotWaterSurroundingsFollowTheZoneTemperaturesOfTheLastRun)
{
    // The zone temperatures are filled in on both passes and only the lastTaken flag differs. The
    // first pass thus shows that stored values are ignored as long as no full run has marked them
    // as taken.
    for (bool before : {false, true}) {
        SCOPED_TRACE(before);
        project.HotWater.SetStartupValues();
        project.HotWater.Menu = 1;
        project.HotWater.UA = 0;
        project.HotWater.HeatBalance_i = 12;  // W/K to the heated zone
        project.HotWater.HeatBalance_o = 6;   // W/K to unheated space
        keep.lastTaken = before;
        for (int c = -100; c <= 100; ++c) {
            // Day part 1 gets 22 °C and day part 2 gets 18 °C, apart from each other and from the
            // default 20, so a mix-up of day and night or a fallback to the default would show.
            keep.Lv_LastIndoorTemp(1, 1, c) = 22;
            keep.Lv_LastIndoorTemp(1, 2, c) = 18;
        }
        run();
        ASSERT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join('|').toStdString();
        const double day = before ? 22 : 20, night = before ? 18 : 20;
        const HotWaterEnvironment& env = tables.hotWaterEnv;
        for (int c : {-40, 0, 30}) {
            // Column 3 carries the day temperature and column 4 the night temperature of the zone.
            EXPECT_FLOAT_EQ(env.IndoorTempByClass(1, 3, c), float(day)) << c;
            EXPECT_FLOAT_EQ(env.IndoorTempByClass(1, 4, c), float(night)) << c;
            EXPECT_FLOAT_EQ(env.UnheatedTempByClass(c, 1), c / 2.0f) << c;
            for (int q : {7, 8, 13, 14})
                EXPECT_EQ(env.HotWaterClassTable(1, q, c), 0.0f) << c << " " << q;
        }
    }
}

// Turns on one weekday/holiday split at a time. Each one alone must bring in the second day type,
// and without a split the holiday must not run at all.
TEST_F(DriverTest, DayTypesFollowTheWeekdayHolidaySplits)
{
    // The three split switches, the hook calls they should lead to, and the flag the run should
    // leave: -1 with a split, 0 without.
    struct Case {
        std::int16_t loads, system, hotWater;
        std::vector<QString> expected;
        std::int16_t flag;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, {"step1"}, 0},
        {1, 0, 0, {"step1", "step2"}, -1},
        {0, 1, 0, {"step1", "step2"}, -1},
        // The hot-water split alone runs the holiday too, so that the week weights combine two day types.
        {0, 0, 1, {"step1", "step2"}, -1},
    };
    for (const Case& c : cases) {
        calls.clear();
        project.kr.USERDAY = c.loads;
        project.kr.HVACDAY = c.system;
        project.kr.HotWaterDaySplit = c.hotWater;
        record(ctx.hooks.SetEnvelopeAreas, "step");
        // The hooks at the start and tail of a run are taken out so that the log holds nothing but
        // the day types.
        ctx.hooks.BBR_Calc = nullptr;
        ctx.hooks.BackupProjectFiles = nullptr;
        run();
        EXPECT_EQ(calls, c.expected) << c.loads << c.system << c.hotWater;
        // The flag is checked in the run's tables, where it tells later steps whether weekday and
        // holiday differ.
        EXPECT_EQ(tables.Pl_DetailMode, c.flag);
        EXPECT_EQ(ctx.USERDAY_I, 1);
    }
}

// Pins the fixed order of the steps and shows that air flow, cooling and balance form the part
// that is repeated when the fans heat the air, while the steps before and after it run once.
TEST_F(DriverTest, StepsRunInTheirOrderAndThePassesFollowTheFans)
{
    auto& h = ctx.hooks;
    h.BBR_Calc = nullptr;
    h.BackupProjectFiles = nullptr;
    record(h.SetEnvelopeAreas, "areas");
    record(h.CalcFikClimate, "climate");
    record(h.Sol4, "sun");
    record(h.PresetClassTemps, "preset");
    record(h.CalcAirFlow, "flow");
    record(h.ActivCool, "cool");
    // Set by hand because this hook also takes the heat model, a signature that record() does not
    // accept.
    h.Df_MainFlowCalc = [this](CalcContext& c, HeatModelRef&) { calls.push_back("balance" + QString::number(c.USERDAY_I)); };
    record(h.DayTypeWeights, "weights");
    // Exhaust-air system whose fan motor (80 %) sits in the air stream: a fifth of the fan power heats.
    project.hvac.Kr_Systemval(1) = 4;
    // Fan power in field 4 and the motor's percentage in field 1: 1 - 80/100 leaves 0.2 of the
    // power as heat in the air, the share expected below.
    project.hvac.Kr_Details(1, 4, 4) = 1.0f;
    project.hvac.Kr_Details(1, 4, 1) = 80;
    run();
    EXPECT_FLOAT_EQ(tables.Pv_ComponentShare, 0.2f);
    // The fan heat changes the air flow's own input, hence the second round of flow, cool and
    // balance. The preparation steps are not repeated, and the day type weights come after the
    // last pass.
    const std::vector<QString> twoPasses = {"areas1", "climate1", "sun1",  "preset1", "flow1", "cool1",
                                            "balance1", "flow1", "cool1", "balance1", "weights1"};
    EXPECT_EQ(calls, twoPasses);

    // Both supply fans at 100 %: nothing heats, one pass; and without the solar step.
    calls.clear();
    // System 2 reads both fans, so both need a percentage of 100 here. One left at 80 would still
    // give off heat and call for the second pass.
    project.hvac.Kr_Systemval(1) = 2;
    project.hvac.Kr_Details(1, 3, 4) = 1.0f;
    project.hvac.Kr_Details(1, 3, 1) = 100;
    project.hvac.Kr_Details(1, 4, 1) = 100;
    // The third argument is false this time, which is what takes "sun1" out of the expected list;
    // the other steps keep their order.
    D____M_A_I_N({}, {}, false, heat, 1, 0, ctx);
    const std::vector<QString> onePass = {"areas1", "climate1", "preset1", "flow1", "cool1", "balance1", "weights1"};
    EXPECT_EQ(calls, onePass);
}

// Two separate settings can ask for a repeat of the whole day type. The steps can tell the repeat
// by Pl_SecondRun, which is 0 the first time and -1 the second.
TEST_F(DriverTest, ADayTypeRunsOnceMoreWhenItsSystemAsksForIt)
{
    std::vector<std::int16_t> secondRun;
    // Logs the flag at each energy balance. No fan heats here, so there is one balance per round
    // and the length of the list equals the number of rounds.
    ctx.hooks.Df_MainFlowCalc = [&](CalcContext& c, HeatModelRef&) { secondRun.push_back(c.tables.Pl_SecondRun); };
    project.hvac.Kr_VerkningsgradVariUse(1, 4) = 1.0f;
    run();
    EXPECT_EQ(secondRun, (std::vector<std::int16_t>{0, -1}));

    secondRun.clear();
    // The first trigger is switched off again before the second is set; otherwise the repeat could
    // still come from the old one.
    project.hvac.Kr_VerkningsgradVariUse(1, 4) = 0;
    project.hvac.Kr_Systemval(1) = 3;
    project.hvac.Kr_DiffrentInAirTemp(0, 1) = -1;
    run();
    EXPECT_EQ(secondRun, (std::vector<std::int16_t>{0, -1}));
}

// A water-borne cooling system designs its supply air for the larger hygiene flow, or, with the day
// type's first supply-air switch on, for the low flow when that is larger; the outdoor-controlled flow's
// switch has no say in it. The solar step, next after the choice, sees the run's design flow.
TEST_F(DriverTest, TheDesignFlowOfAWaterCooledSystemFollowsItsFirstSupplyAirSwitch)
{
    struct Case {
        int first;
        int outdoorFlow;
        float expected;
    };
    // Hygiene flows are 1.0 and 1.5, the low flow is 2.5. With the first switch on, the low flow
    // wins as the larger, 2.5; with it off, the larger hygiene flow, 1.5, is kept. The rows with
    // the second switch on show that it changes neither result.
    const Case cases[] = {{1, 0, 2.5f}, {0, 1, 1.5f}, {0, 0, 1.5f}, {1, 1, 2.5f}};
    // The choice under test is made by this step, so the real one is needed; the other slots may
    // stay empty.
    ctx.hooks.DesignSupplyAirFlow = DesignSupplyAirFlow;  // the program's own step
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "switches " << c.first << c.outdoorFlow);
        std::vector<float> seen;
        // Reads the flow through the same function the engine steps use, at the point where the
        // solar step would need it, rather than from a table after the run.
        ctx.hooks.Sol4 = [&](CalcContext& r) { seen.push_back(hvac::SupplyAirFlowDim(r)); };
        project.hvac.Kr_Systemval(1) = 3;
        project.hvac.Kr_HygienFlow(1, 1) = 1.0f;
        project.hvac.Kr_HygienFlow(1, 2) = 1.5f;
        project.hvac.Kr_MinFlow(1, 0) = 2.5f;
        // The day type's switches lie side by side: index 1 is the first supply-air switch, index
        // 2 the one for the outdoor-controlled flow.
        project.hvac.Kr_SpecialInairI(1, 1) = std::int16_t(c.first);
        project.hvac.Kr_SpecialInairI(1, 2) = std::int16_t(c.outdoorFlow);
        run();
        // Without a call of the hook the loop below would have nothing to compare and would pass
        // for no reason.
        ASSERT_FALSE(seen.empty());
        for (float f : seen)
            EXPECT_FLOAT_EQ(f, c.expected);
    }
}

// Throws from different places of a run and checks that each error ends the same way: one message
// with the right step, the pointer put back, no common tail and no new end time.
TEST_F(DriverTest, AnErrorEndsTheRunWithTheStepUnderWay)
{
    struct Case {
        const char* name;
        std::function<void(DriverHooks&)> arm;
        QString description;
        QString step;
    };
    // Shared by several rows, so that they differ only in where the error arises and hence in the
    // step the message names.
    auto subscript = [](CalcContext&) { throw SubscriptError(QStringLiteral("test")); };
    const std::vector<Case> cases = {
        // An error on entry is reported the same way instead of escaping to the window that asked.
        {"entry", [&](DriverHooks& h) { h.CalcSunFactors = subscript; }, "Subscript out of range", ""},
        {"before the first step", [&](DriverHooks& h) { h.PrepareBeforeLoops = [&](CalcContext& c, HeatModelRef&) { subscript(c); }; },
         "Subscript out of range", ""},
        {"climate step", [&](DriverHooks& h) { h.CalcFikClimate = subscript; }, "Subscript out of range", "4"},
        {"air flow of the night part",
         [](DriverHooks& h) {
             // Part 1 succeeds and part 2 fails, so the message must say 11.2; a step number that
             // did not follow the day part could not give this text.
             h.DayPartAirFlow = [](CalcContext&, std::int16_t part) -> float {
                 if (part == 2)
                     throw OverflowError();
                 return 1;
             };
         },
         "Overflow", "11.2"},
        {"finish", [&](DriverHooks& h) { h.SumYearResults = subscript; }, "Subscript out of range", "0.950531"},
        {"a number fault of the solar step",
         [](DriverHooks& h) {
             // Nothing is thrown here: the division only raises the processor's divide-by-zero
             // status, and the driver has to turn that into an error of step 5. The volatile
             // variables keep the compiler from working out or dropping the division.
             h.Sol4 = [](CalcContext&) {
                 volatile float zero = 0;
                 volatile float x = 1 / zero;
                 (void)x;
             };
         },
         "Division by zero", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompt.clear();
        calls.clear();
        pointers.clear();
        // Emptying the hooks removes the fault armed by the previous row. It also removes the
        // recorders of the fixture, which is why they are set again right after.
        ctx.hooks = {};
        ctx.hooks.MousePointer = [this](std::int16_t v) { pointers.push_back(v); };
        ctx.hooks.BBR_Calc = [this] { calls.push_back("BBR_Calc"); };
        ctx.hooks.ReportGenerateStar = [this] { calls.push_back("star"); };
        c.arm(ctx.hooks);
        // Set to 0 before each row so that the check at the end can tell whether a failed run
        // stored its time; it must not.
        keep.Pv_LastCalcTime = 0;
        run();
        ASSERT_EQ(prompt.shown().size(), 1u);
        const auto& shown = prompt.shown().front();
        EXPECT_EQ(shown.text, errorText(c.description, c.step));
        EXPECT_EQ(shown.title, "Module:GLOBAL-D____M_A_I_N");
        EXPECT_EQ(shown.icon, Icon::Exclamation);
        // The report's star is still updated after an error, while BBR_Calc, part of the normal
        // tail, is left out.
        EXPECT_EQ(calls, std::vector<QString>{"star"});
        // The busy pointer set on entry is taken back although the run broke off; otherwise the
        // window would stay busy after the message.
        EXPECT_EQ(pointers, (std::vector<std::int16_t>{11, 0}));
        EXPECT_EQ(keep.Pv_LastCalcTime, 0);
    }
}

TEST_F(DriverTest, AnErrorOfTheUsageStepIsReportedAsStep5_5AndTheRunReturns)
{
    oneRoomType();
    // The lighting of the room type refers to a slot past the schedule set's 0..100.
    GS.setExistShema(1, 1, 1, 1, 101);
    // The class temperatures are preset after the usage step, so this log entry must be missing
    // once step 5.5 has failed.
    record(ctx.hooks.PresetClassTemps, "preset");
    run();
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown().front().text, errorText("Subscript out of range", "5.5"));
    EXPECT_EQ(prompt.shown().front().title, "Module:GLOBAL-D____M_A_I_N");
    EXPECT_EQ(prompt.shown().front().icon, Icon::Exclamation);
    // No later step and no common tail.
    EXPECT_EQ(count("preset1"), 0);
    EXPECT_EQ(count("BBR_Calc"), 0);
    EXPECT_EQ(keep.Pv_LastCalcTime, 0);
    // A run after the input is put right succeeds.
    GS.setExistShema(1, 1, 1, 1, 0);
    prompt.clear();
    run();
    EXPECT_TRUE(prompt.shown().empty());
    // The calls log was not cleared between the two runs, so a count of 1 means that the second
    // run reached the tail and the failed one did not.
    EXPECT_EQ(count("BBR_Calc"), 1);
}

TEST_F(DriverTest, BackupOnlyWhenTheLastRunEndedThreeSecondsAgoOrMore)
{
    struct Case {
        int secondsSinceLast;
        std::int16_t noBackup;
        bool backup;
    };
    // Three seconds is the first gap that counts. A gap of -10 is a last run that lies in the
    // future, as after a clock set back, and gives no backup; in the last row the project's own
    // field holds it back although the gap is long enough.
    const Case cases[] = {{3, 0, true}, {100, 0, true}, {2, 0, false}, {0, 0, false}, {-10, 0, false}, {3, 1, false}};
    project.hvac.Lv_MinTillatenTemp(1, 1) = 21;
    project.hvac.Lv_MinTillatenTemp(1, 2) = 21;
    for (const Case& c : cases) {
        calls.clear();
        // A value no run would produce from the permitted 21 °C. If it survives, the per-class
        // temperatures were not worked out afresh.
        tables.Lv_InDoorTemp_Min(1, 10, 1) = -5;
        // Written anew for each row, because every successful run overwrites it with its own time.
        keep.Pv_LastCalcTime = toDateSerial(Clock.addSecs(-c.secondsSinceLast));
        project.file.Pl_ReadVersionField = c.noBackup;
        run();
        EXPECT_EQ(count("backup"), c.backup ? 1 : 0) << c.secondsSinceLast << " " << c.noBackup;
        // The per-class temperatures come from the permitted ones in every run, quick or not.
        EXPECT_FLOAT_EQ(tables.Lv_InDoorTemp_Min(1, 10, 1), 21.0f) << c.secondsSinceLast;
        // The time is stored whether or not a backup was made, so a series of quick runs keeps
        // pushing the next backup ahead.
        EXPECT_DOUBLE_EQ(keep.Pv_LastCalcTime, toDateSerial(Clock));
    }
}

// Goes through the four ways a run can end without an error: full, balance only, automatic and
// stopped on request. Each has its own tail, but BBR_Calc is the last call in all four.
TEST_F(DriverTest, ExitsEndAsTheirKindAsks)
{
    auto& h = ctx.hooks;
    h.ReportGenerateStar = [this] { calls.push_back("star"); };
    h.AirFlowViewReload = [this] { calls.push_back("airflow"); };
    h.YearBalance = [this](CalcContext&) { calls.push_back("balance"); };
    h.FinishFullRun = [this](CalcContext&, HeatModelRef&) { calls.push_back("full"); };
    record(h.SetEnvelopeAreas, "step");

    run();
    // The backup comes before the first step. It is absent from the later lists because the clock
    // stands still, which makes the time since the last run 0 seconds.
    EXPECT_EQ(calls, (std::vector<QString>{"backup", "step1", "balance", "full", "star", "airflow", "BBR_Calc"}));
    EXPECT_EQ(pointers, (std::vector<std::int16_t>{11, 0}));

    calls.clear();
    pointers.clear();
    run(1);
    // Balance only stops after the year balance: no year finish, no star, no reload of the air
    // flow view.
    EXPECT_EQ(calls, (std::vector<QString>{"step1", "balance", "BBR_Calc"}));
    // In this kind of run the pointer is not put back to 0, unlike in the other exits.
    EXPECT_EQ(pointers, std::vector<std::int16_t>{11});

    calls.clear();
    pointers.clear();
    keep.Pl_AutoCalc = 1;
    run();
    // An automatic run does not even reach the year balance; it reports through the status text
    // instead.
    EXPECT_EQ(calls, (std::vector<QString>{"step1", "BBR_Calc"}));
    EXPECT_EQ(keep.Ps_AutoCalcStatus, "Passed");
    EXPECT_EQ(pointers, (std::vector<std::int16_t>{11, 0}));
    // Must be reset, as the value outlives the run and would turn the end-request run below into
    // an automatic one.
    keep.Pl_AutoCalc = 0;

    // An end request stops before the first step and clears the heat results of the run.
    calls.clear();
    pointers.clear();
    // Two results are marked beforehand: the total heat has to be cleared by the stopped run, the
    // transmission has to stay, which shows that the clearing is limited to the heat results.
    results.CalcResult.TotalHeat()->setEne(1, 7);
    results.CalcResult.Transmission(0, 1)->setEne(1, 3);
    // Asked before the first step, hence no "step1" in the log below.
    ctx.endRequested = [] { return true; };
    run();
    EXPECT_EQ(calls, std::vector<QString>{"BBR_Calc"});
    EXPECT_EQ(pointers, (std::vector<std::int16_t>{11, 0}));
    EXPECT_FLOAT_EQ(results.CalcResult.TotalHeat()->Ene(1), 0);
    EXPECT_FLOAT_EQ(results.CalcResult.Transmission(0, 1)->Ene(1), 3);
}

TEST_F(DriverTest, DuringStartUpThePointerIsLeftAloneOnEntryAndOnAnError)
{
    const std::int16_t starting = -1;
    // The context keeps only the address, so the variable has to live until the last run of the
    // test.
    ctx.NewStart = &starting;
    run();
    // The 11 of the entry is missing, but a run that succeeds still sets the pointer to 0 at its
    // end.
    EXPECT_EQ(pointers, std::vector<std::int16_t>{0});

    pointers.clear();
    ctx.hooks.Sol4 = [](CalcContext&) { throw OverflowError(); };
    run();
    EXPECT_TRUE(pointers.empty());
    // Only the pointer is left alone during start-up; the error message is shown as usual.
    EXPECT_EQ(prompt.shown().size(), 1u);
}

TEST_F(DriverTest, WithoutTheClimatesMonthHoursTheOperatingPeriodsAreOffInTheRunOnly)
{
    // The case balance books 10 of lighting and of equipment in each day part.
    ctx.hooks.Df_MainFlowCalc = [](CalcContext& c, HeatModelRef&) {
        // The hook writes the same 10 in every run, so a factor from an earlier run cannot build
        // up and each run's figure can be compared with the first.
        for (int k = 1; k <= 2; ++k) {
            c.results.CalcResult.LightPart()->setEne(k, 10);
            c.results.CalcResult.AuxPart()->setEne(k, 10);
        }
    };
    const ResultatClass& r = results.CalcResult;
    climate.Kv_MonthDataOk = 0;
    run();
    // Copied as plain numbers, since r keeps pointing at the results that the next run overwrites.
    const float light = r.LightPart()->Ene(1), aux = r.AuxPart()->Ene(2);
    ASSERT_EQ(light, 10.0f);
    ASSERT_EQ(aux, 10.0f);

    // Operating periods that would halve lighting and equipment in every month.
    project.kr.MonthDistrub_Control(1) = 1;
    for (int m = 1; m <= 12; ++m) {
        project.kr.MonthDistrub_Factors(0, m) = 1;
        project.kr.MonthDistrub_Factors(1, m) = 0.5f;
        project.kr.MonthDistrub_Factors(3, m) = 0.5f;
    }
    ctx.now = [] { return Clock.addSecs(60); };
    run();
    EXPECT_FLOAT_EQ(r.LightPart()->Ene(1), light);
    EXPECT_FLOAT_EQ(r.AuxPart()->Ene(2), aux);
    EXPECT_EQ(project.kr.MonthDistrub_Control(1), 1);  // the user's choice stays

    // A climate with its hours by month takes the periods into account.
    climate.Kv_MonthDataOk = 1;
    ctx.now = [] { return Clock.addSecs(120); };
    run();
    // All twelve months have the factor 0.5, so the split of the hours between the months does not
    // matter: 10 × 0.5 = 5.
    EXPECT_FLOAT_EQ(r.LightPart()->Ene(1), light * 0.5f);
    EXPECT_FLOAT_EQ(r.AuxPart()->Ene(2), aux * 0.5f);
}

TEST_F(DriverTest, EntryCopiesTheRunValues)
{
    project.building.Lv_InternalShade = 0.3f;
    // Four different numbers, so that the order of the copy can be read off the result: day types
    // 1 and 2 of the first level come first, then both of the second level, as 1, 2, 3, 4.
    project.hvac.Kr_HygienFlow(1, 1) = 1;
    project.hvac.Kr_HygienFlow(2, 1) = 2;
    project.hvac.Kr_HygienFlow(1, 2) = 3;
    project.hvac.Kr_HygienFlow(2, 2) = 4;
    // A count left over from an earlier run. If it were not put back to 0, the missing-schedule
    // warning could stay silent in the next run.
    tables.MissingScheduleMsgCount = 5;
    run();
    for (int i = 0; i <= 5; ++i)
        EXPECT_FLOAT_EQ(tables.InternalShadeByDir(i), 0.3f);
    for (int i = 0; i <= 3; ++i)
        EXPECT_FLOAT_EQ(tables.Pv_HygienFlowStart(i), float(i + 1));
    EXPECT_EQ(tables.MissingScheduleMsgCount, 0);
}

TEST_F(DriverTest, TheMissingScheduleWarningIsShownOnceAfterTheRun)
{
    oneRoomType();
    project.lv.Ll_Max_rumstyper = 1;
    // Lighting and machines are marked as scheduled, but the schedules are gone: the step warns for
    // each day part and season it meets, the run shows the warning once.
    GS.setExistShema(1, 1, 1, 1, 7);
    // The machines (kind 3) lack their schedule too, yet they add no second message: the one shown
    // speaks of the lighting.
    GS.setExistShema(1, 3, 1, 1, 7);
    RunOutcome outcome = run2();
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_TRUE(prompt.showed(QStringLiteral("Kan ej hitta schema för belysning, var god")));
    EXPECT_EQ(outcome.messages.size(), 1);
    prompt.clear();
    run();
    // The limit of one warning holds per run, so a new run says it again.
    EXPECT_EQ(prompt.shown().size(), 1u);
}

// Every engine step set to do nothing, so a run goes through all of them.
void allSteps(DriverHooks& h)
{
    // Slots of three different signatures exist, so one empty function cannot serve them all; the
    // loop handles the largest group and the others are set one by one.
    const auto none = [](CalcContext&) {};
    const auto noneHeat = [](CalcContext&, HeatModelRef&) {};
    // The list must name every step slot that takes just the context. A slot added to the hooks
    // and forgotten here would be reported as missing, and the tests that expect a complete run
    // would fail.
    for (DriverHooks::Step* step : {&h.CalcSunFactors, &h.DayTypeStart, &h.SetEnvelopeAreas, &h.SetTotalUA,
                                    &h.CalcLeakageGain, &h.CalcFikClimate, &h.DesignSupplyAirFlow, &h.Sol4,
                                    &h.PresetClassTemps, &h.Dd_PowerSet, &h.CalcGainUtilisation, &h.CalcAirFlow,
                                    &h.PreTemp, &h.SetDesignFlow, &h.ActivCool, &h.ClearStepValues,
                                    &h.CalcAiringIndoorTemp, &h.DayTypeWeights, &h.DayTypeCopies,
                                    &h.SumYearResults, &h.YearBalance})
        *step = none;
    h.PrepareBeforeLoops = noneHeat;
    h.Df_MainFlowCalc = noneHeat;
    h.FinishFullRun = noneHeat;
    h.DayPartAirFlow = [](CalcContext&, std::int16_t) { return 0.0f; };
}

// A step without code is skipped, not treated as an error, so the run reaches its end but has to
// list the step by name as a reason for being incomplete.
TEST_F(DriverTest, ARunIsCompleteOnlyWhenEveryStepIsThere)
{
    RunOutcome outcome = D____M_A_I_N({}, {}, true, heat, 1, 0, ctx);
    EXPECT_FALSE(outcome.complete);
    EXPECT_TRUE(outcome.incomplete.contains(QStringLiteral("saknas: Df_MainFlowCalc")));
    EXPECT_TRUE(outcome.incomplete.contains(QStringLiteral("saknas: Sol4")));

    allSteps(ctx.hooks);
    outcome = D____M_A_I_N({}, {}, true, heat, 1, 0, ctx);
    EXPECT_TRUE(outcome.complete) << outcome.incomplete.join('|').toStdString();
    EXPECT_TRUE(outcome.incomplete.isEmpty());

    // One step missing is enough, and an error ends the run incomplete whatever else is there.
    ctx.hooks.ActivCool = nullptr;
    outcome = D____M_A_I_N({}, {}, true, heat, 1, 0, ctx);
    // Compares the whole list, not just one entry: exactly the step that was removed may be
    // reported.
    EXPECT_EQ(outcome.incomplete, QStringList{QStringLiteral("saknas: ActivCool")});
    allSteps(ctx.hooks);
    ctx.hooks.ActivCool = [](CalcContext&) { throw OverflowError(); };
    outcome = D____M_A_I_N({}, {}, true, heat, 1, 0, ctx);
    EXPECT_FALSE(outcome.complete);
    EXPECT_EQ(outcome.error, errorText("Overflow", "9"));
}

// A run whose year figure no building has (inputs each within its range that make no building together)
// is said once and is not complete; 10 000 kWh/m² a year is still a figure.
TEST_F(DriverTest, AYearFigureBeyondWhatABuildingUsesLeavesTheRunIncomplete)
{
    struct Case {
        float whPerM2;  // the year's heating, Wh/m²
        bool complete;
        const char* said;
    };
    // The limit of 1e7 Wh/m² is itself still allowed, and the sign does not matter. 1.0001e7 /
    // 1000 = 10001 kWh/m² is the first to be named, and -2.5e7 is named as -25000.
    const Case cases[] = {
        {1.0e7f, true, ""},
        {-1.0e7f, true, ""},
        {1.0001e7f, false, "heating: 10001 kWh/m²"},
        {-2.5e7f, false, "heating: -25000 kWh/m²"},
        {3.0e7f, false, "heating: 30000 kWh/m²"},
    };
    allSteps(ctx.hooks);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.whPerM2);
        // Set in the finishing step, at index 0, which holds the year's value, so that no later
        // summing up can replace it before the check.
        ctx.hooks.FinishFullRun = [&c](CalcContext& cc, HeatModelRef&) { cc.results.CalcResult.TotalHeat()->setEne(0, c.whPerM2); };
        results.CalcResult.TotalHeat()->setNamn(QStringLiteral("heating"));
        prompt.clear();
        const RunOutcome outcome = D____M_A_I_N({}, {}, true, heat, 1, 0, ctx);
        EXPECT_EQ(outcome.complete, c.complete) << outcome.incomplete.join('|').toStdString();
        if (c.complete) {
            EXPECT_TRUE(outcome.incomplete.isEmpty());
            EXPECT_TRUE(prompt.messages().isEmpty());
        } else {
            EXPECT_EQ(outcome.incomplete, QStringList{QString::fromUtf8(c.said)});
            // The same sentence goes to the user and into the reasons of the outcome, once each.
            EXPECT_EQ(prompt.messages(), QStringList{QString::fromUtf8(c.said)});
        }
    }
}

TEST_F(DriverTest, AnInputOutsideItsRangeIsNamedAndNothingIsCalculatedWithIt)
{
    struct Case {
        const char* what;
        std::function<void(ProjectModel&)> set;
        QString name;
        double value;
        QString range;
    };
    // No number compares as larger or smaller than this one, so a check written as "below the
    // minimum or above the maximum" would let it through; several rows make sure that it is
    // refused.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"negative wall U-value", [](ProjectModel& p) { p.building.Kr_Wall(2, 2) = -0.3f; },
         QStringLiteral("text 1927, text 1934, text 338"), double(-0.3f), QStringLiteral("0 till MAX")},
        {"heat recovery of 150 %", [](ProjectModel& p) { p.hvac.Kr_Verkningsgrad(1) = 150; },
         QStringLiteral("text 7987: text 9237"), 150, QStringLiteral("0 till 100")},
        {"floor area of 0 m2", [](ProjectModel& p) { p.building.Kr_Totalyta = 0; },
         QStringLiteral("text 8547"), 0, QStringLiteral("MIN till MAX")},
        {"leakage that is no number", [nan](ProjectModel& p) { p.building.Kr_Leaking = float(nan); },
         QStringLiteral("text 3629"), nan, QStringLiteral("0 till MAX")},
        {"a holiday system of its own", [](ProjectModel& p) {
             // The split must be on for the second day type's system to be checked; the name then
             // ends with text 9963, which marks the holiday.
             p.kr.HVACDAY = 1;
             p.hvac.Kr_Fantal(2) = -1;
         },
         QStringLiteral("text 7987: text 9238, text 9963"), -1, QStringLiteral("0 till MAX")},
        {"lighting energy coincidence of +inf", [](ProjectModel& p) {
             p.lv.Lv_SamEne(1, 1, 1, 1, 1) = std::numeric_limits<float>::infinity();
         },
         QStringLiteral("text 3066: text 876 1, text 2642 text 3123, text 3130 text 1022"),
         std::numeric_limits<double>::infinity(), QStringLiteral("0 till MAX")},
        {"a negative machine load in a winter night of the holiday", [](ProjectModel& p) {
             // The loads are not split in this row. The entry of the second day type is refused
             // all the same, but its name lacks the text 9963 that the next row, with the split
             // on, has at its end.
             p.lv.Lv_Load(2, 3, 2, 2, 1) = -1;
         },
         QStringLiteral("text 3066: text 876 1, text 2644, text 3128 text 1023"), -1, QStringLiteral("0 till MAX")},
        {"cooling cabinets running 20 h of a 14 h night, day types apart", [](ProjectModel& p) {
             // The upper end of this range is not fixed but the length of the day part: 14 hours
             // of night, so 20 running hours are too many.
             p.kr.USERDAY = 1;
             p.lv.Lv_Load(2, -2, 2, 1, 1) = 20;
         },
         QStringLiteral("text 3066: text 876 1, text 8614, text 3130 text 1023, text 9963"), 20, QStringLiteral("0 till 14")},
        {"a room share that is no number", [nan](ProjectModel& p) { p.lv.Lv_diff_area(1) = float(nan); },
         QStringLiteral("text 3066: text 876 1, text 3121"), nan, QStringLiteral("0 till 100")},
        {"a cooling set point that is no number (a climate-control file's)",
         [nan](ProjectModel& p) { p.hvac.Lv_BörTemp(1, 2) = float(nan); },
         QStringLiteral("text 3336: text 3526, text 9233"), nan, QStringLiteral("-999 till MAX")},
        // One field of each further window that edits what the run reads.
        {"a supply-air temperature just below the unit window's range", [](ProjectModel& p) {
             p.hvac.Kr_SupplyAirTemp_low(1) = -50.01f;
         },
         QStringLiteral("text 7987: text 2591, text 477"), double(-50.01f), QStringLiteral("-50 till 50")},
        {"a negative cooling requirement", [](ProjectModel& p) { p.hvac.Kr_CoolPowerLimit(1) = -1; },
         QStringLiteral("text 3336: text 3349"), -1, QStringLiteral("0 till MAX")},
        {"a glass share of 100.5 %", [](ProjectModel& p) { p.building.Kr_Window(3, 3) = 100.5f; },
         QStringLiteral("text 2008, text 2018, text 339"), double(100.5f), QStringLiteral("0 till 100")},
        {"a ground reflection that is no number", [nan](ProjectModel& p) { p.kr.Kv_MarkReflektion = float(nan); },
         QStringLiteral("text 8545: text 448"), nan, QStringLiteral("0 till 1")},
        {"a thermal bridge per metre of +inf", [](ProjectModel& p) {
             // The number of bridges goes first, so that row 2 is one of the rows in use when its
             // value is set.
             p.envelope.Um.setLength_Bridge_Nr(2);
             p.envelope.Um.setLength_Bridge_Uvalue(2, std::numeric_limits<float>::infinity());
         },
         QStringLiteral("text 4132: text 4144 2"), std::numeric_limits<double>::infinity(), QStringLiteral("-MAX till MAX")},
        {"a point thermal bridge that is no number", [nan](ProjectModel& p) {
             p.envelope.Um.setPoint_Bridge_Nr(1);
             p.envelope.Um.setPoint_Bridge_Uvalue(1, float(nan));
         },
         QStringLiteral("text 4132: text 7362 1"), nan, QStringLiteral("-MAX till MAX")},
        {"a window-airing opening degree above 1", [](ProjectModel& p) { p.Fönsteröppningar.Öppningsgr(1, 1) = 1.01f; },
         QStringLiteral("text 1159: text 1152 4"), double(1.01f), QStringLiteral("0 till 1")},
        {"an active night cooling temperature of -inf", [](ProjectModel& p) {
             p.AktivNattKyla.MinInAirTemp = -std::numeric_limits<float>::infinity();
         },
         QStringLiteral("text 3263: text 19"), -std::numeric_limits<double>::infinity(), QStringLiteral("-MAX till MAX")},
        {"a yearly hot-water energy of +inf", [](ProjectModel& p) {
             p.QVV.setEne(0, std::numeric_limits<float>::infinity());
         },
         QStringLiteral("text 2775: text 2791"), std::numeric_limits<double>::infinity(), QStringLiteral("0 till MAX")},
        // Complete but absurd: what one flipped byte of a type building gives.
        {"hot water of -8760 kWh/m2 a year", [](ProjectModel& p) { p.QVV.setEne(0, -8760.0f); },
         QStringLiteral("text 2775: text 2791"), -8760, QStringLiteral("0 till MAX")},
        {"a design power of hot water of -1e5 W/m2", [](ProjectModel& p) { p.QVV.setEff(0, -1e5f); },
         QStringLiteral("text 2775: text 2799"), -1e5, QStringLiteral("0 till MAX")},
        {"south windows larger than their facade", [](ProjectModel& p) {
             // The limit follows another input: windows may be at most as large as their facade,
             // so with a wall of 300 the value 301 is refused and the message gives the range as 0
             // to 300.
             p.building.Kr_Wall(0, 0) = 300;
             p.building.Kr_Window(0, 0) = 301;
         },
         QStringLiteral("text 2008, text 2029, text 336"), 301, QStringLiteral("0 till 300")},
        {"roof windows larger than the roof", [](ProjectModel& p) {
             p.building.Kr_Roof(0) = 500;
             p.building.Kr_Roof(3) = 4000;
         },
         QStringLiteral("text 1858, text 3624"), 4000, QStringLiteral("0 till 500")},
        {"a shading that lets 64 times the direct sun through in the cold", [](ProjectModel& p) {
             p.building.Kr_ShadeFaktorDir(1, 0) = 64;
         },
         QStringLiteral("text 3015: text 4899, text 4894, text 625, text 620"), 64, QStringLiteral("-10 till 10")},
        {"persons giving no heat", [](ProjectModel& p) { p.kr.Lv_PersonVärmeValue = 0; },
         QStringLiteral("text 3066: text 8621"), 0, QStringLiteral("MIN till MAX")},
    };
    oneRoomType();
    allSteps(ctx.hooks);
    record(ctx.hooks.DayTypeStart, "start");
    // The starting project must pass on its own. Otherwise a row could be refused for a reason
    // that has nothing to do with the value it sets.
    ASSERT_TRUE(run2().complete);
    const ProjectModel good = project;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts every row from the good project, so the one changed value is the only thing that
        // can be refused.
        project = good;
        c.set(project);
        calls.clear();
        prompt.clear();
        // Left-over heat that the refused run has to clear, so that old figures cannot be taken
        // for the result of the new input.
        results.CalcResult.TotalHeat()->setEne(1, 7);
        const RunOutcome outcome = run2();
        // MAX and MIN stand for the largest Single and the smallest one above 0, as the message writes them.
        const auto single = [this](float v) { return PlainText(DynamicValue(v), ctx.locale); };
        // Works on a copy, as replace() changes the string in place. The two words are written out
        // by the same number formatting the message uses, so the test does not depend on how many
        // digits that gives.
        const QString range = QString(c.range)
                                  .replace(QStringLiteral("MAX"), single(std::numeric_limits<float>::max()))
                                  .replace(QStringLiteral("MIN"), single(std::numeric_limits<float>::min()));
        // The value goes through float because the inputs are stored in single precision;
        // formatted from the double, it could show other digits.
        const QString text = c.name + QStringLiteral(" = ") + PlainText(DynamicValue(float(c.value)), ctx.locale) +
                             QStringLiteral(", inte ") + range;
        EXPECT_FALSE(outcome.complete);
        EXPECT_EQ(outcome.incomplete, QStringList{text});
        // A refused input counts as a reason for an incomplete run, not as a run-time error, so
        // the error text stays empty.
        EXPECT_TRUE(outcome.error.isEmpty());
        EXPECT_EQ(prompt.messages(), QStringList{text});
        EXPECT_TRUE(calls.empty());  // no step ran
        EXPECT_FLOAT_EQ(results.CalcResult.TotalHeat()->Ene(1), 0);
    }
    // A heat-production unit's curve limits and points take any finite number, as its window does: one
    // that is infinite or no number is refused by the unit's name and the field.
    for (const int what : {0, 1, 2}) {
        const bool point = what == 1;
        SCOPED_TRACE(what == 2 ? "an efficiency row that is no number"
                     : point   ? "a power curve point that is no number"
                               : "an upper power limit of +inf");
        project = good;
        auto unit = std::make_shared<PrimärEnergiUnits>();
        unit->Name = QStringLiteral("Panna");
        if (what == 2) {
            unit->Efficiency = float(nan);
        } else if (point) {
            // Two points in use, so that the bad value in point 2 lies inside the part of the
            // curve that is checked.
            unit->NrOfSetPointP = 2;
            unit->POwer(2) = float(nan);
        } else {
            unit->MaxPower = std::numeric_limits<float>::infinity();
        }
        // Room for the units is made before the unit is put in its place.
        project.heatProduction.CheckAndSetDim_Units(1);
        project.heatProduction.UnitNr = 1;
        project.heatProduction.setUnit(1, unit);
        calls.clear();
        prompt.clear();
        const RunOutcome outcome = run2();
        EXPECT_FALSE(outcome.complete);
        ASSERT_EQ(outcome.incomplete.size(), 1);
        // The three fields by their language numbers; a curve point adds its own number, so point
        // 2 reads "text 9021 2".
        const QString field = what == 2 ? QStringLiteral("text 5472") : point ? QStringLiteral("text 9021 2")
                                                                               : QStringLiteral("text 9033");
        // Only the start is compared: unit name and field. The value and the range that follow are
        // covered by the rows above.
        EXPECT_TRUE(outcome.incomplete[0].startsWith(QStringLiteral("text 7840: Panna, ") + field))
            << outcome.incomplete[0].toStdString();
        EXPECT_TRUE(calls.empty());
    }
    // The holiday's own values count only when it has a system of its own.
    project = good;
    // The same bad fan value as in the table, but with the system split off. The weekday's system
    // stands in for the holiday, so the stored value is not used and must not stop the run.
    project.hvac.Kr_Fantal(2) = -1;
    EXPECT_TRUE(run2().complete);
    // The ends of each range are inside it.
    project = good;
    project.hvac.Kr_SupplyAirTemp_low(1) = -50;
    project.hvac.Kr_CoolPowerLimit(1) = 1e10f;
    project.building.Kr_Window(3, 3) = 100;
    project.kr.Kv_MarkReflektion = 1;
    project.envelope.Um.setLength_Bridge_Nr(2);
    project.envelope.Um.setLength_Bridge_Uvalue(2, -10000);
    project.Fönsteröppningar.Öppningsgr(1, 1) = 1;
    project.AktivNattKyla.MinInAirTemp = -50;
    project.QVV.setEne(0, 1000.0f);
    project.QVV.setEff(0, 10000.0f);
    // Windows exactly as large as the facade are still accepted; only a larger area is refused.
    project.building.Kr_Window(0, 0) = project.building.Kr_Wall(0, 0);
    project.building.Kr_ShadeFaktorDiff(4, 1) = -10;
    project.building.Kr_ShadeFaktorDir(0, 1) = 10;
    EXPECT_TRUE(run2().complete) << prompt.messages().join(u'|').toStdString();
}

TEST_F(DriverTest, MessagesOfTheStepsAreShownOnceAfterTheRunAndBeforeItsError)
{
    allSteps(ctx.hooks);
    // Notes how many messages the user had already seen while the step was speaking. Zero in both
    // day types means they were held back until the run was over.
    std::vector<std::size_t> shownDuringRun;
    ctx.hooks.PresetClassTemps = [&](CalcContext& c) {
        c.prompt.inform(QStringLiteral("varning"), Icon::Exclamation, QStringLiteral("steg"));
        c.prompt.inform(QStringLiteral("varning"), Icon::Exclamation, QStringLiteral("steg"));
        shownDuringRun.push_back(prompt.shown().size());
    };
    project.kr.USERDAY = 1;  // two day types: the step speaks four times
    RunOutcome outcome = run2();
    EXPECT_EQ(shownDuringRun, (std::vector<std::size_t>{0, 0}));
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, "varning");
    EXPECT_EQ(prompt.shown()[0].title, "steg");
    EXPECT_EQ(prompt.shown()[0].icon, Icon::Exclamation);
    EXPECT_EQ(outcome.messages, QStringList{QStringLiteral("varning")});
    EXPECT_TRUE(outcome.complete);

    prompt.clear();
    ctx.hooks.SumYearResults = [](CalcContext&) { throw OverflowError(); };
    outcome = run2();
    ASSERT_EQ(prompt.shown().size(), 2u);
    EXPECT_EQ(prompt.shown()[0].text, "varning");
    // The collected warnings come first and the error last, so that an error does not swallow what
    // the steps had to say before it.
    EXPECT_EQ(prompt.shown()[1].text, errorText("Overflow", "0.950531"));
}

TEST_F(DriverTest, AQuestionOfAStepIsAnsweredAtOnce)
{
    allSteps(ctx.hooks);
    // Starts with an answer that the script does not give, so the check can tell whether the reply
    // really reached the step.
    Answer answer = Answer::Ok;
    ctx.hooks.Sol4 = [&](CalcContext& c) { answer = c.prompt.message(QStringLiteral("fortsätta?"), Buttons::YesNo); };
    prompt.answer(Answer::No);
    run();
    EXPECT_EQ(answer, Answer::No);
    // The scripted reply was used up, which means that the question went straight to the user and
    // was not collected like a plain message.
    EXPECT_EQ(prompt.unused(), 0u);
}

TEST_F(DriverTest, ACancelledRunEndsCleanlyAndSaysSo)
{
    allSteps(ctx.hooks);
    std::atomic<bool> cancel{false};
    // The run only looks at the flag through this address; it is atomic so that another thread,
    // such as a window, may set it while a run is under way.
    ctx.cancel = &cancel;
    std::vector<int> progress;
    ctx.progress = [&](int p) { progress.push_back(p); };
    project.kr.USERDAY = 1;

    // Without a cancel the progress goes from 0 to 100 and never back.
    EXPECT_TRUE(run2().complete);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 0);
    EXPECT_EQ(progress.back(), 100);
    // Equal neighbours are allowed, as a step may report the same figure again; a fall back at the
    // second day type is not.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));

    // A cancel during the weekday's solar step: nothing after it runs and the heat results are cleared.
    keep.Pv_LastCalcTime = 0;
    calls.clear();
    // The flag is raised inside a step, which is allowed to finish. The driver notices it before
    // the next one, so the preset step must not appear in the log.
    ctx.hooks.Sol4 = [&](CalcContext&) { cancel = true; };
    record(ctx.hooks.PresetClassTemps, "preset");
    results.CalcResult.TotalHeat()->setEne(1, 7);
    const RunOutcome outcome = run2();
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_FALSE(outcome.complete);
    EXPECT_EQ(outcome.incomplete, QStringList{QStringLiteral("avbruten")});
    EXPECT_EQ(count("preset1"), 0);
    EXPECT_EQ(count("BBR_Calc"), 0);
    EXPECT_FLOAT_EQ(results.CalcResult.TotalHeat()->Ene(1), 0);
    // Set to 0 above because the complete run had stored its time; a cancelled run must not count
    // as the last calculation.
    EXPECT_EQ(keep.Pv_LastCalcTime, 0);
    // The cancel is reported through the outcome alone. The user asked for it, so no message
    // appears.
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_EQ(pointers.back(), 0);
}

TEST_F(DriverTest, TheHolidayTakesTheWeekdaysUnsplitInputsInTheRunsOwnCopy)
{
    oneRoomType();
    // The weekday and holiday values differ in both system and lighting, so the figures seen in
    // the second day type tell which of them came from the weekday.
    project.hvac.Kr_Systemval(1) = 4;
    project.hvac.Kr_Systemval(2) = 1;
    project.lv.Lv_Load(2, 1, 1, 1, 1) = 3;
    const ProjectModel before = project;
    struct Seen {
        std::int16_t system;
        float light;
    };
    std::vector<Seen> seen;
    ctx.hooks.PresetClassTemps = [&](CalcContext& c) {
        // Reads from the context's project, the one the steps work on, and not from the fixture's,
        // as only the former has the weekday's values filled in for the holiday.
        seen.push_back({c.project.hvac.Kr_Systemval(c.USERDAY_I), c.project.lv.Lv_Load(c.USERDAY_I, 1, 1, 1, 1)});
    };
    // Loads split, system not: the holiday runs the weekday's system with its own loads.
    project.kr.USERDAY = 1;
    run();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].system, 4);
    EXPECT_FLOAT_EQ(seen[1].light, 3);
    // System split, loads not: the holiday runs its own system with the weekday's loads.
    seen.clear();
    project.kr.USERDAY = 0;
    project.kr.HVACDAY = 1;
    run();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].system, 1);
    // The holiday's own load of 3 is still stored but is not in use without a split of the loads;
    // the weekday's 10 applies.
    EXPECT_FLOAT_EQ(seen[1].light, 10);
    // The user's project is as it was.
    project.kr.HVACDAY = 0;
    // Only the system and the loads are compared, since the test itself has changed the split
    // switches.
    EXPECT_TRUE(project.hvac == before.hvac);
    EXPECT_TRUE(project.lv == before.lv);
}

TEST_F(DriverTest, TheHolidayFanScheduleIsTheWeekdaysInTheRunsCopyOfTheSchedules)
{
    project.kr.USERDAY = 1;
    // Kind 0 is the fan schedule. Only the weekday gets one here; the holiday's place stays empty
    // in the user's set.
    ShemaRef fan = GS.LShema(prompt, texts, 1, 0, 1, 1);
    fan->Mat(1, 1) = 0.25f;
    fan->Ntal = 2;
    std::int16_t holidayFan = -1;
    ctx.hooks.PresetClassTemps = [&](CalcContext& c) {
        if (c.USERDAY_I == 2)
            holidayFan = c.GS.ExistShema(2, 0, 1, 1);
    };
    run();
    EXPECT_NE(holidayFan, 0);
    // The user's schedules still have no fan schedule for the holiday, so saving the project after
    // a run would not add one.
    EXPECT_EQ(GS.ExistShema(2, 0, 1, 1), 0);
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// Whole runs on the shipped Stockholm climate.
struct RunRepeatTest : ::testing::Test, CalcRig<NumberTexts> {
    HeatModelRef heat;

    // A fatal failure here keeps the test body from starting, so a climate that cannot be read
    // shows up as one clear message and not as wrong figures.
    void SetUp() override { ASSERT_TRUE(shippedClimateHouse(37416)) << prompt.messages().join('|').toStdString(); }

    // What a run leaves in the tables that later steps read.
    struct Figures {
        // Copies of the tables, as the rig's own are overwritten by the next run.
        Array<float, 2> useHours;
        Array<float, 3> indoorMin, hotWaterPower, intakeAir;
        float storeEfficiency = 0;
        // Compares member by member and exactly, without a tolerance: a repeat of the same run
        // must give the same bits, and a figure that is no number would count as different.
        bool operator==(const Figures&) const = default;
    };
    Figures run()
    {
        RunCalculation(heat, ctx);
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join('|').toStdString();
        return {tables.Kv_UseHours, tables.Lv_InDoorTemp_Min, tables.hotWaterPower.Lv_HotWaterPower,
                tables.Lv_IntakeAirTemp, tables.Pv_StoreEfficiency};
    }
};

// Runs project a, then b, then a again. What b leaves in the tables or in the values kept between
// runs must not show up in the third run.
TEST_F(RunRepeatTest, ARunBetweenTwoRunsOfOneProjectChangesNothingInTheSecond)
{
    ProjectModel a = project;
    a.hvac.Lv_MinTillatenTemp(1, 1) = 21;
    a.hvac.Lv_MinTillatenTemp(1, 2) = 16;
    a.kr.MonthDistrub_Control(1) = 1;
    for (int r = 0; r <= 10; ++r)
        for (int m = 1; m <= 12; ++m)
            a.kr.MonthDistrub_Factors(r, m) = m == 7 ? 0.0f : 1.0f;
    ProjectModel b = a;
    // Differs from the first project in its temperatures, heat storage and operating periods, the
    // inputs whose derived tables are compared.
    b.hvac.Lv_MinTillatenTemp(1, 1) = 18;
    b.hvac.Lv_MinTillatenTemp(1, 2) = 12;
    b.building.Lv_MaxStoreEffekt = 3e6f;
    b.kr.MonthDistrub_Control(1) = 0;

    // The runs follow one another within a second, as quick runs from a window do.
    const QDateTime clock(QDate(2024, 3, 1), QTime(12, 0, 0));
    // With the time standing still, the runs count as quick repeats; that must not make the driver
    // reuse tables of the run before.
    ctx.now = [&clock] { return clock; };
    project = a;
    const Figures first = run();
    project = b;
    const Figures other = run();
    project = a;
    const Figures again = run();
    EXPECT_TRUE(first == again);
    // Guards the check above it: if the figures did not react to the project at all, the repeat
    // would be equal without proving anything.
    EXPECT_FALSE(first == other);
    // The run left the project as it was.
    EXPECT_TRUE(project.kr.MonthDistrub_Factors == a.kr.MonthDistrub_Factors);
    EXPECT_TRUE(project.HotWater.SommerTemp == a.HotWater.SommerTemp);
    EXPECT_EQ(project.building.Lv_MaxStoreEffekt, a.building.Lv_MaxStoreEffekt);
}


// What a run of a rig leaves in the tables that later steps read, and the run's year figures.
struct RigFigures {
    Array<float, 2> useHours;
    Array<float, 3> indoorMin, hotWaterPower, intakeAir, groundSide;
    float storeEfficiency = 0, light = 0;
    bool operator==(const RigFigures&) const = default;
};

RigFigures runRig(CalcRig<NumberTexts>& rig)
{
    // Each call has its own heat model and otherwise touches only the rig it was given, so two
    // calls on two rigs share nothing through their arguments.
    HeatModelRef heat;
    RunCalculation(heat, rig.ctx);
    return {rig.tables.Kv_UseHours, rig.tables.Lv_InDoorTemp_Min, rig.tables.hotWaterPower.Lv_HotWaterPower,
            rig.tables.Lv_IntakeAirTemp, rig.tables.Lv_GroundSideTemp, rig.tables.Pv_StoreEfficiency,
            rig.results.CalcResult.LightPart()->Ene(0)};
}

// Compares runs on two threads with the same runs made one after the other. State shared between
// runs, such as a static variable in the engine, would let one building's figures leak into the
// other's.
TEST(TwoRunsSideBySideTest, TwoThreadsGiveTheFiguresOfTwoRunsOneAfterTheOther)
{
    CalcRig<NumberTexts> a, b;
    ASSERT_TRUE(a.shippedClimateHouse(37416));
    ASSERT_TRUE(b.shippedClimateHouse(37416));
    // Two different buildings: b is heavy, with night set-back and its own month operating periods.
    b.project.building.Lv_MaxStoreEffekt = 3e6f;
    b.project.hvac.Lv_MinTillatenTemp(1, 1) = 21;
    b.project.hvac.Lv_MinTillatenTemp(1, 2) = 16;
    b.project.kr.MonthDistrub_Control(1) = 1;
    b.project.kr.USERDAY = 1;
    for (int m = 1; m <= 12; ++m)
        b.project.kr.MonthDistrub_Factors(0, m) = m == 7 ? 0.0f : 1.0f;

    const RigFigures aAlone = runRig(a);
    const RigFigures bAlone = runRig(b);
    ASSERT_FALSE(aAlone == bAlone);
    // Repeated because an unlucky overlap of the two threads does not occur every time.
    for (int round = 0; round < 3; ++round) {
        RigFigures aThread, bThread;
        std::thread ta([&] { aThread = runRig(a); });
        std::thread tb([&] { bThread = runRig(b); });
        // Both threads must be finished before their figures are read; the checks are made on the
        // main thread only.
        ta.join();
        tb.join();
        EXPECT_TRUE(aThread == aAlone) << round;
        EXPECT_TRUE(bThread == bAlone) << round;
    }
    EXPECT_TRUE(a.prompt.messages().isEmpty()) << a.prompt.messages().join('|').toStdString();
    EXPECT_TRUE(b.prompt.messages().isEmpty()) << b.prompt.messages().join('|').toStdString();
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

TEST_F(RunRepeatTest, TheEngineStepsTakeTheirSlotsInAYearRun)
{
    UseEngineSteps(ctx.hooks);
    const RunOutcome outcome = RunCalculation(heat, ctx);
    EXPECT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    // The steps the engine has are not reported missing; the ones still to come are.
    const QString all = outcome.incomplete.join(QLatin1Char('|'));
    // Searches for the names in the joined reasons, so these steps have to be filled in by
    // UseEngineSteps; a slot dropped from it fails here under its own name.
    for (const char* step : {"SetEnvelopeAreas", "SetTotalUA", "CalcFikClimate", "Sol4", "PresetClassTemps",
                             "Dd_PowerSet", "CalcGainUtilisation", "CalcAirFlow", "PreTemp", "SetDesignFlow",
                             "ActivCool", "CalcAiringIndoorTemp", "Df_MainFlowCalc"})
        EXPECT_FALSE(all.contains(QString::fromLatin1(step))) << step;
    EXPECT_FALSE(outcome.complete);
}

// A plain production unit with no efficiency or no energy content would buy its heat without limit:
// the run names it and reports itself incomplete instead of showing figures 10 million times too large.
TEST_F(RunRepeatTest, AUnitThatCannotDeliverHeatMakesTheRunIncomplete)
{
    UseEngineSteps(ctx.hooks);
    for (const float efficiency : {0.9f, 0.0f}) {
        // A new model for each efficiency, as the run hands the model back to the caller with what
        // it holds afterwards.
        heat = std::make_shared<Primärenergi>();
        heat->Clear();
        auto unit = heat->Unit(1);
        ASSERT_TRUE(unit);
        unit->Heater_TypeNr = 1;
        unit->Efficiency = efficiency;
        unit->Energy = 1;
        const RunOutcome outcome = RunCalculation(heat, ctx);
        // Looks for one entry among the reasons, because the steps still missing are listed there
        // too. It must appear at an efficiency of 0 and must not at 0.9.
        EXPECT_EQ(outcome.incomplete.contains(QStringLiteral("T8021")), efficiency == 0.0f) << efficiency;
    }
}

// A division by zero met by a window before the run (a chart scaling an empty axis) is no fault of the
// run: the run starts from a clean status.
TEST_F(RunRepeatTest, AFaultLeftByEarlierWorkOnTheThreadIsNoErrorOfTheRun)
{
    UseEngineSteps(ctx.hooks);
    volatile double zero = 0.0;
    // Sets the thread's divide-by-zero status, which stays set until something clears it. The same
    // status raised inside a step is an error, so the driver has to clear it on entry to tell the
    // two apart.
    volatile double x = 1.0 / zero;
    (void)x;
    const RunOutcome outcome = RunCalculation(heat, ctx);
    EXPECT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
}

}  // namespace
}  // namespace kr7
