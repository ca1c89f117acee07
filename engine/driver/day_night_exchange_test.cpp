/*
 * Tests the day and night exchange at three levels: the arithmetic on a table of cases, the range
 * of entries written, and its place in a whole driver run. The fixture joins the calculation rig
 * to the test, and the tests set the rig's tables and results before they hand over ctx. The first
 * two tests call CalcDayNightExchange directly with shares from storage(), while the last lets the
 * driver derive the shares and the gains from project input.
 */
#include "engine/driver/day_night_exchange.h"

#include "engine/driver/calc_rig_test.h"
#include "engine/driver/driver.h"

#include "core/base/texts.h"

#include <gtest/gtest.h>

#include <vector>

namespace kr7 {
namespace {

class RunTexts : public Texts {
public:
    // Number 2715 gives "Fel" and every other number gives its own tag, such as "T12" for 12, so a
    // text in a failure message can be traced to its number.
    QString Strings(int n) const override { return n == 2715 ? QStringLiteral("Fel") : QStringLiteral("T%1").arg(n); }
};

struct ExchangeTest : ::testing::Test, CalcRig<RunTexts> {
    ResultatClass& result = results.CalcResult;

    // The two shares are set together so that they add up to 1. The whole-day heat checks hold
    // only under that condition.
    void storage(float e)
    {
        tables.Pv_StoreEfficiency = e;
        tables.Pv_StoreLossShare = 1 - e;
    }
    // The whole day's heat of a day-part pair.
    static double day(double dayPart, double nightPart) { return 10 * dayPart + 14 * nightPart; }
};

TEST_F(ExchangeTest, SurplusMovesByTheStorageShares)
{
    // The floats are the input pair and its efficiency; the doubles are the expected pair before
    // scaling.
    struct Case {
        const char* name;
        float e, d, n;
        double day, night;
    };
    // In the first case the surplus is 10: 70 % of it, 7, stays in the day part, and the other 3
    // become 3 / 1.4 = 30 / 14 in the night part.
    const std::vector<Case> cases = {
        {"day surplus", 0.7f, 10, 0, 7, 30.0 / 14},
        {"opposite signs", 0.7f, 10, -5, 4.9, -3.5 + 3 / 1.4},
        {"equal parts", 0.7f, 6, 6, 6, 6},
        {"zero day part counts as the same sign", 0.7f, 0, 4, 1.68, 2.8},
        {"night surplus", 0.7f, 2, 5, 2 + 3 * 0.3 * 1.4, 2 + 3 * 0.7},
        {"both negative, day larger", 0.7f, -10, -2, -2 - 8 * 0.7, -2 - 8 * 0.3 / 1.4},
        {"night negative and larger", 0.5f, -1, -6, -1 - 5 * 0.5 * 1.4, -1 - 5 * 0.5},
        {"no storage effect", 1.0f, 10, -5, 10, -5},
        {"no storage effect, night surplus", 1.0f, 3, 8, 3, 8},
        {"no storage at all", 0.0f, 10, 0, 0, 100.0 / 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storage(c.e);
        for (std::int16_t k = 1; k <= 3; ++k)
            for (std::int16_t j = 1; j <= 2; ++j) {
                // Powers and energies go through the same rule; the energies are scaled apart from the
                // powers so that a mix-up shows.
                result.user(k, j)->setEff(1, c.d * k);
                result.user(k, j)->setEff(2, c.n * k);
                result.user(k, j)->setEne(1, c.d * 100 * j);
                result.user(k, j)->setEne(2, c.n * 100 * j);
            }
        CalcDayNightExchange(ctx);
        for (std::int16_t k = 1; k <= 3; ++k)
            for (std::int16_t j = 1; j <= 2; ++j) {
                SCOPED_TRACE(::testing::Message() << "k " << k << " j " << j);
                const FysikalClass& x = *result.Exch(k, j);
                // Each tolerance grows with the factor its value was scaled by, so all gains and
                // sets are held to the same relative precision.
                EXPECT_NEAR(x.Eff(1), c.day * k, 1e-5 * k);
                EXPECT_NEAR(x.Eff(2), c.night * k, 1e-5 * k);
                EXPECT_NEAR(x.Ene(1), c.day * 100 * j, 1e-3 * j);
                EXPECT_NEAR(x.Ene(2), c.night * 100 * j, 1e-3 * j);
                // For the pair 10 and 0 at efficiency 0.7 this compares 10 * 7 + 14 * 30 / 14 =
                // 100 with 10 * 10 + 14 * 0 = 100.
                EXPECT_NEAR(day(x.Eff(1), x.Eff(2)), day(c.d * k, c.n * k), 1e-4 * k);
                EXPECT_NEAR(day(x.Ene(1), x.Ene(2)), day(c.d * 100 * j, c.n * 100 * j), 1e-2 * j);
                // The input stays as it was.
                EXPECT_FLOAT_EQ(result.user(k, j)->Eff(1), c.d * k);
            }
    }
}

TEST_F(ExchangeTest, OnlyTheThreeGainsOfTheTwoSetsAndTheirDayPartsAreWritten)
{
    storage(0.7f);
    // The loops reach past the exchanged range on purpose: gains 0, 4 and 5, set 0 and entry 0
    // must come out untouched.
    for (std::int16_t k = 0; k <= 5; ++k)
        for (std::int16_t j = 0; j <= 2; ++j)
            for (int p = 0; p <= 2; ++p) {
                // The inputs are positive, so an exchanged value is positive too and can't be
                // mistaken for the markers -1 and -2. The powers 11 and 12, for example, become
                // 11.42 and 11.7.
                result.user(k, j)->setEff(p, 10 + p);
                result.user(k, j)->setEne(p, 20 + p);
                result.Exch(k, j)->setEff(p, -1);
                result.Exch(k, j)->setEne(p, -2);
            }
    CalcDayNightExchange(ctx);
    for (std::int16_t k = 0; k <= 5; ++k)
        for (std::int16_t j = 0; j <= 2; ++j) {
            const bool written = k >= 1 && k <= 3 && j >= 1;
            const FysikalClass& x = *result.Exch(k, j);
            EXPECT_EQ(x.Eff(0), -1) << k << " " << j;
            EXPECT_EQ(x.Ene(0), -2) << k << " " << j;
            // Comparing "still the marker" with "not written" catches both a missing write and a
            // write outside the range.
            EXPECT_EQ(x.Eff(1) == -1, !written) << k << " " << j;
            EXPECT_EQ(x.Ene(2) == -2, !written) << k << " " << j;
        }
}

TEST_F(ExchangeTest, DriverRunExchangesTheScheduledGainsAndKeepsTheWholeDay)
{
    // One room type over the whole floor with 10 W/m² of every kind of gain, and a lighting schedule
    // that gives 3.6 in the day part and 2 in the night part.
    auto& lv = project.lv;
    lv.Ll_Max_rumstyper = 1;
    lv.Lv_diff_area(1) = 100;
    for (int d = 1; d <= 2; ++d)
        for (int p = 1; p <= 2; ++p)
            for (int s = 1; s <= 2; ++s)
                for (int k = 1; k <= 3; ++k) {
                    lv.Lv_Load(d, k, p, s, 1) = 10;
                    lv.Lv_SamEne(d, k, p, s, 1) = 1;
                    lv.Lv_SamEff(d, k, p, s, 1) = 1;
                }
    ShemaRef sh = GS.LShema(prompt, texts, 1, 1, 1, 1);
    // Read as steps over the minutes of a day, with a day part from 8 to 18, the day part averages
    // (2 * 2 + 8 * 4) / 10 = 3.6 and the night part (8 * 2 + 2 * 4 + 4 * 1) / 14 = 2.
    const float points[][2] = {{0, 2}, {600, 4}, {1200, 1}, {1440, 1}};
    for (int i = 0; i < 4; ++i) {
        sh->Mat(i, 0) = points[i][0];
        sh->Mat(i, 1) = points[i][1];
    }
    sh->Ntal = 2;
    project.building.Lv_MaxStoreEffekt = 500000;  // a medium storage value: efficiency 0.7
    std::vector<float> seen;
    // The hook records the exchanged value in the middle of the run, because a check after the run
    // could not show when it was written.
    ctx.hooks.PresetClassTemps = [&](CalcContext& c) { seen.push_back(c.results.CalcResult.Exch(1, 1)->Eff(1)); };

    HeatModelRef heat;
    D____M_A_I_N({}, {}, true, heat, 1, 0, ctx);
    // A message shown during the run ends the test here and is printed, since the figures below
    // would mean little after it.
    ASSERT_TRUE(prompt.shown().empty()) << prompt.messages().join('|').toStdString();
    EXPECT_FLOAT_EQ(tables.Pv_StoreEfficiency, 0.7f);
    // The exchange is in place before the steps that follow it.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0], 2 + 1.6 * 0.7, 1e-5);

    // The heat of the whole day would also be kept by a plain copy of the input. This flag shows
    // that at least one day value really changed.
    bool moved = false;
    for (std::int16_t k = 1; k <= 3; ++k)
        for (std::int16_t j = 1; j <= 2; ++j) {
            SCOPED_TRACE(::testing::Message() << "k " << k << " j " << j);
            const FysikalClass& u = *result.user(k, j);
            const FysikalClass& x = *result.Exch(k, j);
            EXPECT_NEAR(day(x.Eff(1), x.Eff(2)), day(u.Eff(1), u.Eff(2)), 1e-4);
            EXPECT_NEAR(day(x.Ene(1), x.Ene(2)), day(u.Ene(1), u.Ene(2)), 1e-4);
            moved = moved || x.Eff(1) != u.Eff(1);
        }
    EXPECT_TRUE(moved);
    // Lighting: the day part's surplus 1.6 keeps 70 % and hands 30 % to the night part.
    EXPECT_NEAR(result.Exch(1, 1)->Eff(1), 2 + 1.6 * 0.7, 1e-5);
    // The pair 3.12 and about 2.343 still gives 10 * 3.12 + 14 * 2.343 = 64, the same as 10 * 3.6
    // + 14 * 2.
    EXPECT_NEAR(result.Exch(1, 1)->Eff(2), 2 + 1.6 * 0.3 / 1.4, 1e-5);
}

}  // namespace
}  // namespace kr7
