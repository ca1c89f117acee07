/*
 * Checks the usage-schedule step against figures worked out by hand, and the hand-over of its sums
 * to the result set. The fixture holds the inputs, a schedule set, the output tables and a counter
 * of missing schedules; a test fills in loads, shares and schedules, calls run() and reads the
 * output. Googletest builds a new fixture for each test, but inside one test later runs share the
 * same output, counter and stored schedules. Area shares are in percent, so an expected sum is
 * load x share x factor / 100.
 */
#include "model/schedules/usage_schedules.h"

#include "core/base/texts.h"
#include "core/testing/scripted_prompt.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace kr7 {
namespace {

class NoTexts : public Texts {
public:
    QString Strings(int n) const override
    {
        // Numbers without a case come back as digits, so an unexpected text in a message is easy
        // to recognise.
        switch (n) {
        case 9220: return QStringLiteral("Kan ej hitta schema för %1%2%3, var god att åtgärda detta!");
        case 9221: return QStringLiteral("Belysning");
        case 9226: return QStringLiteral(",Rum %1 ");
        default: return QString::number(n);
        }
    }
};

struct UsageTest : ::testing::Test {
    testing::ScriptedPrompt prompt;
    NoTexts texts;
    ShemaGrupp gs;
    UsageScheduleInputs in;
    UsageScheduleResult out;
    std::int16_t missing = 0;

    // Factors of 1 leave a load unreduced and loads of 0 add nothing, so a test states only what
    // differs from that.
    void SetUp() override
    {
        in.Lv_Load.fill(0);
        in.Lv_SamEne.fill(1);
        in.Lv_SamEff.fill(1);
    }
    // Gives both day types, day parts and seasons the same figures, so a test can read whichever
    // cell it likes.
    void setLoad(int k, int r, float v, float fe = 1, float fp = 1)
    {
        for (int d = 1; d <= 2; ++d)
            for (int p = 1; p <= 2; ++p)
                for (int s = 1; s <= 2; ++s) {
                    in.Lv_Load(d, k, p, s, r) = v;
                    // Kind 5, the number of persons, has no diversity factors: those tables cover
                    // kinds 1 to 3 and reject other subscripts.
                    if (k > 3)
                        continue;
                    in.Lv_SamEne(d, k, p, s, r) = fe;
                    in.Lv_SamEff(d, k, p, s, r) = fp;
                }
    }
    // Points are pairs of minute of the day and value, in rising order of time; a value holds
    // until the next point.
    ShemaRef schedule(int k, int s, int r, std::initializer_list<std::pair<float, float>> points, int d = 1)
    {
        ShemaRef sh = gs.LShema(prompt, texts, d, k, s, r);
        int i = 0;
        for (const auto& [t, v] : points) {
            sh->Mat(i, 0) = t;
            sh->Mat(i, 1) = v;
            ++i;
        }
        // The last row has index Ntal + 1, so four points (rows 0 to 3) give Ntal = 2 and two
        // points give 0.
        sh->Ntal = static_cast<std::int16_t>(i - 2);
        return sh;
    }
    void run() { CalcUsageSchedules(in, gs, out, missing, prompt, texts); }
};

TEST_F(UsageTest, NoRoomTypesGiveZeros)
{
    // The number of room types is 0 by default, so the room loops never run and the sums stay at
    // 0.
    run();
    for (int k = 1; k <= 3; ++k)
        for (int p = 1; p <= 2; ++p) {
            EXPECT_FLOAT_EQ(out.user(k, 1).Ene(p), 0);
            EXPECT_FLOAT_EQ(out.user(k, 0).Maxeff(p), 0);
        }
}

TEST_F(UsageTest, UnscheduledRoomUsesItsConstantLoadWithDiversity)
{
    in.Ll_Max_rumstyper = 1;
    in.Lv_diff_area(1) = 100;
    setLoad(1, 1, 10, 0.8f, 0.5f);
    run();
    // Energy is 10 x 0.8 and power 10 x 0.5. A constant load's peak carries the power factor too,
    // so it equals the mean.
    EXPECT_FLOAT_EQ(out.user(1, 1).Ene(1), 8);
    EXPECT_FLOAT_EQ(out.user(1, 1).Eff(1), 5);
    EXPECT_FLOAT_EQ(out.user(1, 1).Maxeff(1), 5);
    // LightPart is copied from season 0, the larger of two seasons that are equal here.
    EXPECT_FLOAT_EQ(out.LightPart.Eff(2), 5);
}

TEST_F(UsageTest, ScheduleAverageAndPeakReplaceTheConstantLoad)
{
    in.Ll_Max_rumstyper = 2;
    in.Lv_diff_area(1) = 50;
    in.Lv_diff_area(2) = 50;
    setLoad(1, 1, 10, 0.8f, 0.5f);
    setLoad(1, 2, 4);
    // By hand the day part, 480 to 1080, averages (120 x 2 + 480 x 4) / 600 = 3.6, and the night
    // (480 x 2 + 120 x 4 + 240 x 1) / 840 = 2. The year is not split, so this season 1 schedule
    // serves season 2 as well.
    schedule(1, 1, 1, {{0, 2}, {600, 4}, {1200, 1}, {1440, 1}});
    run();
    // Room 1: day average 3.6, peak 4; room 2 constant 4.
    EXPECT_FLOAT_EQ(out.user(1, 1).Eff(1), (3.6f * 50 + 4 * 50) / 100);
    EXPECT_FLOAT_EQ(out.user(1, 1).Maxeff(1), (4 * 50 + 4 * 50) / 100.0f);
    // A schedule replaces the power factor 0.5 by 1 but leaves the energy factor 0.8 in force:
    // (144 + 200) / 100 = 3.44.
    EXPECT_FLOAT_EQ(out.user(1, 1).Ene(1), (3.6f * 50 * 0.8f + 4 * 50) / 100);
    EXPECT_FLOAT_EQ(out.user(1, 1).Eff(2), (2.0f * 50 + 4 * 50) / 100);
    EXPECT_FLOAT_EQ(out.Load(1, 1, 1, 1, 1), 3.6f);
    EXPECT_FLOAT_EQ(out.SamEff(1, 1, 1, 1, 1), 1.0f);
    // The inputs stay as entered, so a second run gives the same figures.
    EXPECT_FLOAT_EQ(in.Lv_Load(1, 1, 1, 1, 1), 10);
    const float first = out.user(1, 1).Ene(1);
    run();
    EXPECT_FLOAT_EQ(out.user(1, 1).Ene(1), first);
}

TEST_F(UsageTest, SeasonZeroIsTheLargerSeason)
{
    in.Ll_Max_rumstyper = 1;
    in.Lv_diff_area(1) = 100;
    // The two seasons are written one by one because setLoad would make them equal.
    for (int p = 1; p <= 2; ++p) {
        in.Lv_Load(1, 3, p, 1, 1) = 5;
        in.Lv_Load(1, 3, p, 2, 1) = 7;
    }
    run();
    EXPECT_FLOAT_EQ(out.user(3, 0).Eff(1), 7);
    EXPECT_FLOAT_EQ(out.AuxPart.Eff(1), 7);
}

TEST_F(UsageTest, PersonCountModeConvertsCountsAndPeaks)
{
    in.Ll_Max_rumstyper = 1;
    in.Lv_diff_area(1) = 20;
    in.Kr_Totalyta = 1000;
    in.Lv_PersonAntal = 1;
    in.Lv_PersonVärmeValue = 80;
    setLoad(5, 1, 10);
    run();
    // The room type has 1000 x 20 / 100 = 200 m², so 10 persons of 80 W give 800 / 200 = 4 W/m².
    EXPECT_FLOAT_EQ(out.Load(1, 2, 1, 1, 1), 4);
    EXPECT_FLOAT_EQ(out.user(2, 1).Eff(1), 4 * 20 / 100.0f);
    schedule(2, 1, 1, {{0, 0}, {480, 12}, {1080, 0}, {1440, 0}});
    run();
    // The schedule peaks at 12 persons: 12 x 80 / 200 = 4.8 W/m² of the room type's floor, then 20
    // % of that for the building.
    EXPECT_FLOAT_EQ(out.user(2, 1).Maxeff(1), 4.8f * 20 / 100);

    // A room type without floor holds no persons: its count gives 0 W/m², its schedule's peak too.
    in.Lv_diff_area(1) = 0;
    run();
    EXPECT_FLOAT_EQ(out.Load(1, 2, 1, 1, 1), 0);
    EXPECT_FLOAT_EQ(out.user(2, 1).Eff(1), 0);
    EXPECT_FLOAT_EQ(out.user(2, 1).Maxeff(1), 0);
}

TEST_F(UsageTest, CountedPersonsOfARoomTypeWithoutFloorAddNothing)
{
    // 10 persons of 80 W in room type 1 (all the floor), 5 in room type 2 (share 0) by a schedule and by
    // the constant count. By hand the building's persons' power is 80 x 10 / A W per m² of floor (A the
    // floor area), all of it room type 1's: 1.3333 at 600 m², 0.3333 at 2400 m².
    for (const float floor : {600.0f, 2400.0f}) {
        SCOPED_TRACE(floor);
        // A new set drops the schedule stored for the previous floor area.
        gs = ShemaGrupp();
        in.Ll_Max_rumstyper = 2;
        in.Lv_diff_area(1) = 100;
        in.Lv_diff_area(2) = 0;
        in.Kr_Totalyta = floor;
        in.Lv_PersonAntal = 1;
        in.Lv_PersonVärmeValue = 80;
        setLoad(5, 1, 10);
        setLoad(5, 2, 5);
        schedule(2, 1, 2, {{0, 5}, {1440, 5}});
        run();
        const float hand = 80 * 10 / floor;
        for (int p = 1; p <= 2; ++p) {
            EXPECT_FLOAT_EQ(out.Load(1, 2, p, 1, 1), hand);
            // Season 2 is read here although the schedule was stored for season 1, which shows
            // that the fallback between seasons gives 0 as well.
            EXPECT_FLOAT_EQ(out.Load(1, 2, p, 2, 2), 0);
            EXPECT_FLOAT_EQ(out.user(2, 0).Eff(p), hand);
            EXPECT_FLOAT_EQ(out.user(2, 0).Maxeff(p), hand);
            EXPECT_FLOAT_EQ(out.user(2, 1).Ene(p), hand);
            EXPECT_FLOAT_EQ(out.PersonPart.Eff(p), hand);
        }
        std::printf("counted persons at %g m2: %.4f W/m2 of floor, by hand %.4f\n", floor, out.PersonPart.Eff(1), hand);
    }
}

TEST_F(UsageTest, ScheduledPersonCountsGiveWattsPerSquareMetreAtEveryFloorArea)
{
    // 12 persons from 08:00 to 18:00 in a room type of 20 % of the floor, 80 W each. By hand the room
    // type's load is 80 x 12 / (A x 0.2) W/m² of its floor and the building's mean and peak power are
    // that times 0.2, per m² of the whole floor.
    struct Case { float floor; float roomLoad; float building; };
    // At 600 m² the room type has 120 m², so 960 W give 8 W/m² and 8 x 0.2 = 1.6 for the building;
    // at 2400 m² it is 960 / 480 = 2 and 0.4.
    for (const Case c : {Case{600, 8, 1.6f}, Case{2400, 2, 0.4f}}) {
        SCOPED_TRACE(c.floor);
        gs = ShemaGrupp();
        in.Ll_Max_rumstyper = 1;
        in.Lv_diff_area(1) = 20;
        in.Kr_Totalyta = c.floor;
        in.Lv_PersonAntal = 1;
        in.Lv_PersonVärmeValue = 80;
        setLoad(5, 1, 12);
        schedule(2, 1, 1, {{0, 0}, {480, 12}, {1080, 0}, {1440, 0}});
        run();
        EXPECT_FLOAT_EQ(out.Load(1, 2, 1, 1, 1), c.roomLoad);
        // The persons are present exactly from the start to the end of the day part, so nothing
        // may spill into the night.
        EXPECT_FLOAT_EQ(out.Load(1, 2, 2, 1, 1), 0);
        EXPECT_FLOAT_EQ(out.user(2, 1).Eff(1), c.building);
        EXPECT_FLOAT_EQ(out.user(2, 1).Ene(1), c.building);
        EXPECT_FLOAT_EQ(out.user(2, 1).Maxeff(1), c.building);
        EXPECT_FLOAT_EQ(out.PersonPart.Eff(1), c.building);
        // The mean power never exceeds the peak.
        EXPECT_LE(out.user(2, 0).Eff(1), out.user(2, 0).Maxeff(1));
    }
}

TEST_F(UsageTest, PeaksByDayPart)
{
    struct Case { std::vector<std::pair<float, float>> points; float day; float night; };
    // The cases sit on the limits of the day part. A point at 480 already belongs to the day, so
    // the 6 from 470 counts for the night alone. A step at 1080 is night only, while one at 1079
    // counts for both because its value still holds when the night begins. In the last case the 7
    // has ended before 1080 and leaves the night at 1.
    const std::vector<Case> cases = {
        {{{0, 3}, {1440, 3}}, 3, 3},
        {{{0, 1}, {480, 5}, {1440, 5}}, 5, 5},
        {{{0, 1}, {470, 6}, {480, 2}, {1440, 2}}, 2, 6},
        {{{0, 1}, {1080, 9}, {1440, 9}}, 1, 9},
        {{{0, 1}, {1079, 9}, {1440, 9}}, 9, 9},
        {{{0, 1}, {600, 7}, {700, 0}, {1440, 0}}, 7, 1},
    };
    for (const Case& c : cases) {
        // The schedule is built without a set, since schedulePeak needs nothing but the points and
        // Ntal.
        Shema s;
        int i = 0;
        for (const auto& [t, v] : c.points) {
            s.Mat(i, 0) = t;
            s.Mat(i, 1) = v;
            ++i;
        }
        s.Ntal = static_cast<std::int16_t>(i - 2);
        EXPECT_FLOAT_EQ(schedulePeak(s, 1), c.day) << c.points.size();
        EXPECT_FLOAT_EQ(schedulePeak(s, 2), c.night) << c.points.size();
    }
}

TEST_F(UsageTest, MissingScheduleIsToldTwiceAndFallsBackToTheConstantLoad)
{
    in.Ll_Max_rumstyper = 2;
    in.Lv_diff_area(1) = 50;
    in.Lv_diff_area(2) = 50;
    setLoad(1, 2, 6);
    // Assigns slot 9 to lighting in room type 2 without storing a schedule there, so the lookup
    // comes back empty.
    gs.setExistShema(1, 1, 1, 2, 9);
    run();
    ASSERT_EQ(prompt.messages().size(), 2);
    // The season part of the text is empty because the year is not split; the room is named
    // because there is more than one.
    EXPECT_EQ(prompt.messages()[0], QStringLiteral("Kan ej hitta schema för Belysning,Rum 2 , var god att åtgärda detta!"));
    EXPECT_EQ(missing, 4);  // both day parts of both seasons
    // Room type 1 has no load, so the building gets 6 x 50 / 100 = 3.
    EXPECT_FLOAT_EQ(out.user(1, 1).Eff(1), 3);
    EXPECT_FLOAT_EQ(out.user(1, 1).Maxeff(1), 3);
}

TEST_F(UsageTest, HolidayPassUsesWorkdaySchedulesWithoutTheSplit)
{
    in.Ll_Max_rumstyper = 1;
    in.Lv_diff_area(1) = 100;
    in.USERDAY_I = 2;
    setLoad(1, 1, 10);
    schedule(1, 1, 1, {{0, 2}, {1440, 2}});
    run();
    // The holiday loads stay; the peak comes from the workday schedule.
    EXPECT_FLOAT_EQ(out.user(1, 1).Eff(1), 10);
    EXPECT_FLOAT_EQ(out.user(1, 1).Maxeff(1), 2);
    // With the split the holiday pass looks for holiday schedules. None was stored, so the peak
    // falls back to the constant load of 10.
    in.Bl_TwoZone = 1;
    run();
    EXPECT_FLOAT_EQ(out.user(1, 1).Eff(1), 10);
    EXPECT_FLOAT_EQ(out.user(1, 1).Maxeff(1), 10);
}

}  // namespace
}  // namespace kr7

#include "model/results/resultat.h"
#include "model/schedules/usage_results.h"

namespace kr7 {
namespace {

TEST(UsageResults, FiguresGoIntoTheResultSet)
{
    // The figures are set by hand, without running the step. PersonPart needs its own value
    // because the copy reads it directly and not from user(2, 0).
    UsageScheduleResult usage;
    usage.user(2, 1).Ene(1) = 3;
    usage.user(2, 0).Eff(2) = 4;
    usage.user(2, 0).Maxeff(1) = 6;
    usage.PersonPart.Maxeff(1) = 6;
    usage.LightPart.Eff(2) = 1.5f;
    ResultatClass result;
    storeUsageSchedules(usage, result);
    EXPECT_FLOAT_EQ(result.user(2, 1)->Ene(1), 3);
    EXPECT_FLOAT_EQ(result.user(2, 0)->Eff(2), 4);
    EXPECT_FLOAT_EQ(result.PersonPart()->Maxeff(1), 6);
    EXPECT_FLOAT_EQ(result.LightPart()->Eff(2), 1.5f);
}

}  // namespace
}  // namespace kr7
