/*
 * Checks the numbering and sums of the balance parts, the spreading of the year's residual and the
 * fitting and closing of the months, all on small hand-made energies. Each test fills just the
 * quantities it needs and relies on the rest of the rig's results reading zero. The expected
 * values are worked out by hand from the spreading rules, so a change to a threshold or a share
 * shows up here.
 */
#include "engine/aggregation/balance_closing.h"
#include "engine/aggregation/balance_parts.h"

#include "engine/driver/calc_rig_test.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

struct BalanceTest : ::testing::Test, CalcRig<NumberTexts> {
    // Refers into the rig's results, which are a base and so exist before this member is bound.
    ResultatClass& year = results.CalcResult;

    // Sets the energies of all three day-part indexes.
    static void set(const FysikalPtr& q, float e0, float e1, float e2)
    {
        // The three indexes are set independently, so a test can give a whole-day value that
        // differs from day plus night.
        q->setEne(0, e0);
        q->setEne(1, e1);
        q->setEne(2, e2);
    }
};

TEST_F(BalanceTest, PartNumbersNameTheirQuantityAndSide)
{
    // The leading null makes the array index equal the part number. The plain numbers 6, 11, 16,
    // 24 and 1 also pin the values of the TransIndex constants.
    const FysikalPtr* expected[] = {nullptr,
                                    &year.HeatRad(),
                                    &year.HeatBatt(),
                                    &year.SolarPart(),
                                    &year.PersonPart(),
                                    &year.FanPart(),
                                    &year.AuxPart(),
                                    &year.LightPart(),
                                    &year.CoolBatt(),
                                    &year.CoolMachWater(),
                                    &year.CoolMachWaterFree(),
                                    &year.Transmission(1, 6),
                                    &year.Transmission(1, 11),
                                    &year.Transmission(1, 16),
                                    &year.Transmission(1, 24),
                                    &year.Transmission(1, 1),
                                    &year.Vent(1),
                                    &year.OfriVent(1)};
    for (std::int16_t n = 1; n <= 17; ++n) {
        // Compares addresses, since many quantities hold equal values in a fresh result set.
        EXPECT_EQ(GetBalancePartIndex(year, n).get(), expected[n]->get()) << n;
        EXPECT_EQ(GetBalancePartSign(n), n >= 8 ? -1 : 1) << n;
    }
    for (std::int16_t n : {0, 18, -1}) {
        EXPECT_EQ(GetBalancePartIndex(ctx, n).get(), year.Transmission(1, 1).get()) << n;
        EXPECT_EQ(GetBalancePartSign(n), 1) << n;
    }
}

TEST_F(BalanceTest, SumsCountHeatInAndOutwardHeatOut)
{
    set(year.HeatRad(), 10, 4, 6);
    set(year.LightPart(), 5, 2, 3);
    set(year.CoolBatt(), 3, 1, 2);
    set(year.Transmission(1, 6), 7, 3, 4);
    set(year.Transmission(2, 6), 100, 100, 100);  // inward: not part of the year sums
    set(year.OfriVent(1), 1, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(SumHeatParts(ctx, 0), 15);
    EXPECT_FLOAT_EQ(SumHeatParts(ctx, 2), 9);
    // Whole day: 3 + 7 + 1 = 11 going out. The day part on the next line is 1 + 3 + 0.5 = 4.5, and
    // the inward 100 would show at once in either.
    EXPECT_FLOAT_EQ(SumCoolParts(ctx, 0), -11);
    EXPECT_FLOAT_EQ(SumCoolParts(ctx, 1), -4.5f);
    EXPECT_EQ(SumHeatParts(ctx, 3), 0);
    EXPECT_EQ(SumCoolParts(ctx, 3), 0);

    // A month: the inward components count.
    const ResultatClass& march = results.MonthResults(1, 3);
    set(march.HeatBatt(), 2, 0, 0);
    set(march.CoolMachWater(), 1, 0, 0);
    set(march.Transmission(1, 1), 3, 0, 0);
    set(march.Transmission(2, 1), 5, 0, 0);
    set(march.Vent(1), 4, 0, 0);
    EXPECT_FLOAT_EQ(SumHeatPartsEnergy(ctx, 0, 3), 2);
    EXPECT_FLOAT_EQ(SumCoolPartsEnergy(ctx, 0, 3), -1 - 3 + 5 - 4);
    EXPECT_FLOAT_EQ(SumLossPartsEnergy(ctx, 0, 3), -3 + 5 - 4);
    // April was never filled, so a zero shows that the month index is honoured.
    EXPECT_EQ(SumCoolPartsEnergy(ctx, 0, 4), 0);
}

TEST_F(BalanceTest, WholeDayResidualGoesToTheLossPartsByShare)
{
    set(year.HeatRad(), 110, 60, 50);
    set(year.Transmission(1, 6), 60, 20, 40);
    set(year.Transmission(1, 11), 30, 30, 0);
    set(year.Vent(1), 10, 4, 6);
    // Heat-in 110 against losses of 60 + 30 + 10 leaves 10, of which the walls take 10 × 60 / 100
    // = 6.
    CalcTransmissionParts(ctx);
    EXPECT_FLOAT_EQ(year.Transmission(1, 6)->Ene(0), 66);
    EXPECT_FLOAT_EQ(year.Transmission(1, 11)->Ene(0), 33);
    EXPECT_FLOAT_EQ(year.Vent(1)->Ene(0), 11);
    // The day and night parts rise in proportion to the new whole-day value, then the remaining day-and-
    // night residual is shared equally by the two parts.
    const float d1 = 20 + 6 * 20 / 66.0f, d2 = 40 + 6 * 40 / 66.0f;
    // About 110 - 109.09 = 0.91 remains after the first step. Its shares use the new loss total 66
    // + 33 + 11 = 110, not the old 100.
    const float Rdn = (60 + 50) - (d1 + d2 + 30 + 3 * 30 / 33.0f + 4 + 1 * 4 / 11.0f + 6 + 1 * 6 / 11.0f);
    EXPECT_NEAR(year.Transmission(1, 6)->Ene(1), d1 + Rdn / 2 * 66 / 110, 1e-4);
    EXPECT_NEAR(year.Transmission(1, 6)->Ene(2), d2 + Rdn / 2 * 66 / 110, 1e-4);
    EXPECT_NEAR(SumHeatParts(ctx, 1) + SumCoolParts(ctx, 1) + SumHeatParts(ctx, 2) + SumCoolParts(ctx, 2), 0, 1e-4);
}

TEST_F(BalanceTest, SmallResidualsAndSmallPartsStay)
{
    // Whole-day residual 0.0005: the whole day stays, the day and night residual 3 is still spread.
    set(year.HeatRad(), 10.0005f, 10, 7);
    set(year.Transmission(1, 6), 8, 2, 2);
    set(year.Transmission(1, 1), 2, 0, 0);
    set(year.Transmission(1, 24), 0.001f, 5, 5);
    // The day residual is 10 - 7 = 3 and the night residual 7 - 7 = 0. The two are added and
    // halved, so the night gets 1.5 even though it was already closed.
    CalcTransmissionParts(ctx);
    EXPECT_FLOAT_EQ(year.Transmission(1, 6)->Ene(0), 8);
    EXPECT_NEAR(year.Transmission(1, 6)->Ene(1), 2 + 1.5f * 8 / 10.001f, 1e-5);
    EXPECT_NEAR(year.Transmission(1, 1)->Ene(2), 1.5f * 2 / 10.001f, 1e-5);
    // The roof sits exactly on the 0.001 limit and keeps its values, yet still counts in the loss
    // total of 10.001.
    EXPECT_FLOAT_EQ(year.Transmission(1, 24)->Ene(1), 5);
}

TEST_F(BalanceTest, SpreadingRules)
{
    FysikalClass part;
    part.setEne(0, 10);
    part.setEne(1, 4);
    part.setEne(2, 6);
    // Half of 3 times the share 10 / 20 gives 0.75 for the day and 0.75 for the night.
    SpreadResidualDayNight(part, 3, 20);
    EXPECT_FLOAT_EQ(part.Ene(0), 10);
    EXPECT_FLOAT_EQ(part.Ene(1), 4.75f);
    EXPECT_FLOAT_EQ(part.Ene(2), 6.75f);

    // A residual that takes the part's whole energy leaves nothing in its day parts (and never divides
    // by the zero it leaves).
    SpreadResidualWholeDay(part, -20, 20);
    // The share is -20 × 10 / 20 = -10, which cancels the whole-day energy exactly.
    EXPECT_EQ(part.Ene(0), 0);
    EXPECT_EQ(part.Ene(1), 0);
    EXPECT_EQ(part.Ene(2), 0);

    FysikalClass small;
    small.setEne(0, 0.001f);
    small.setEne(1, 1);
    SpreadResidualWholeDay(small, 5, 1);
    SpreadResidualDayNight(small, 5, 1);
    EXPECT_FLOAT_EQ(small.Ene(0), 0.001f);
    EXPECT_FLOAT_EQ(small.Ene(1), 1);
}

TEST_F(BalanceTest, MonthsAreFittedToTheYearPartByPart)
{
    set(year.HeatRad(), 100, 0, 0);
    set(year.SolarPart(), 120, 0, 0);
    set(year.Transmission(2, 11), 24, 0, 0);
    for (int m = 1; m <= 12; ++m) {
        const ResultatClass& r = results.MonthResults(1, m);
        set(r.HeatRad(), m <= 5 ? 10 : 0, 3, 4);
        r.HeatRad()->setEff(0, 2);
        r.SolarPart()->setEff(0, 7);
    }
    // The radiators' months sum to 5 × 10 = 50 against a year of 100, so their factor is 2. The
    // sun's months sum to zero and offer nothing to scale, so its 120 is split into twelve equal
    // parts of 10.
    CalcBalanceParts(ctx);
    for (int m = 1; m <= 12; ++m) {
        const ResultatClass& r = results.MonthResults(1, m);
        EXPECT_FLOAT_EQ(r.HeatRad()->Ene(0), m <= 5 ? 20 : 0) << m;
        // The factor reaches the whole-day power in months without energy too, while the day-part
        // energy on the next line stays at 3.
        EXPECT_FLOAT_EQ(r.HeatRad()->Eff(0), 4) << m;
        EXPECT_FLOAT_EQ(r.HeatRad()->Ene(1), 3) << m;
        EXPECT_FLOAT_EQ(r.SolarPart()->Ene(0), 10) << m;
        // An even split changes the energy only; the power keeps its 7.
        EXPECT_FLOAT_EQ(r.SolarPart()->Eff(0), 7) << m;
        EXPECT_FLOAT_EQ(r.Transmission(2, 11)->Ene(0), 2) << m;
    }
}

TEST_F(BalanceTest, EachMonthIsClosedThroughItsLossParts)
{
    struct Case {
        float heat, wallsOut, ventOut, groundIn;
        float wallsAfter, ventAfter;
    };
    // In the first case the residual 12 - 10 = 2 over losses of 10 gives the factor 1.2. In the
    // last, the residual is 14 - 10 + 2 = 6 and the net loss 8, so the factor is 1 + 6 / 8 = 1.75.
    for (const Case& k : {Case{12, 6, 4, 0, 7.2f, 4.8f},     // closed exactly
                          Case{10.005f, 6, 4, 0, 6, 4},      // residual 0.005: unchanged
                          Case{6, 0, 0, 0, 0, 0},            // no loss parts: factor 0
                          Case{14, 6, 4, 2, 6 * 1.75f, 4 * 1.75f}}) {  // inward 2: B 6, X -8
        // The cases share one fixture, so each rewrites all four quantities in both the month and
        // the year; otherwise the scaled losses of one case would carry into the next.
        const ResultatClass& r = results.MonthResults(1, 2);
        set(r.HeatRad(), k.heat, 0, 0);
        set(r.Transmission(1, 6), k.wallsOut, 0, 0);
        set(r.Vent(1), k.ventOut, 0, 0);
        set(r.Transmission(2, 1), k.groundIn, 0, 0);
        // The year holds the same, so the fitting leaves the month as it is.
        set(year.HeatRad(), k.heat, 0, 0);
        set(year.Transmission(1, 6), k.wallsOut, 0, 0);
        set(year.Vent(1), k.ventOut, 0, 0);
        set(year.Transmission(2, 1), k.groundIn, 0, 0);
        CalcBalanceParts(ctx);
        EXPECT_FLOAT_EQ(r.Transmission(1, 6)->Ene(0), k.wallsAfter) << k.heat;
        EXPECT_FLOAT_EQ(r.Vent(1)->Ene(0), k.ventAfter) << k.heat;
        // Incoming heat keeps its value; only the outgoing parts are scaled.
        EXPECT_FLOAT_EQ(r.Transmission(2, 1)->Ene(0), k.groundIn) << k.heat;
    }
}

}  // namespace
}  // namespace kr7
