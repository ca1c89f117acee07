/*
 * Calls the steps that split a heat pump's electric budget over radiators (1), ventilation (2) and
 * hot water (3) one at a time, without the full run around them. A test sets COPs and needs for
 * day part 1 and hands the arrays and the budget to a step, which lowers the need by the heat it
 * makes, takes the electricity from the budget and writes prod and cons in place. The expected
 * numbers follow from two relations: heat is electricity times COP, and prod plus remaining need
 * equals the need at the start.
 */
#include "model/heatproduction/production_unit.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// One day part of a heat pump: COPs, needs and the case tables.
struct StepCase : ::testing::Test {
    PrimärEnergiUnits unit;
    // The first index is the day part, the second the use; need, prod and cons share these bounds
    // because a step addresses the three with the same pair.
    Array<float, 2> need{{1, 2}, {1, 3}};
    Array<float, 2> prod{{1, 2}, {1, 3}};
    Array<float, 2> cons{{1, 2}, {1, 3}};
    float budget = 0.0f;
    // Divides the consumption: cons = prod / energyPart / COP, so 6 of heat at COP 3 gives cons 4
    // here, while the budget falls by only 2.
    const float energyPart = 0.5f;

    // Leaves prod, cons and budget alone, so in a table test the results of one row are still
    // there when the next row starts; a step has to overwrite them, also with 0.
    void setDay(float cop1, float cop2, float cop3, float n1, float n2, float n3)
    {
        const float cops[4] = {0, cop1, cop2, cop3};
        const float needs[4] = {0, n1, n2, n3};
        for (int u = 1; u <= 3; ++u) {
            unit.COPResAll(1, u) = cops[u];
            need(1, u) = needs[u];
        }
    }
    // Electricity the productions of day part 1 took, each at its COP (radiators and ventilation at
    // the radiators' COP when pair is set).
    float electricity(bool pair) const
    {
        float e = 0.0f;
        for (int u = 1; u <= 3; ++u)
            e += prod(1, u) / unit.COPResAll(1, pair && u == 2 ? 1 : u);
        return e;
    }
};

// An open use at this level closes whether or not it got heat. At COP 3, a budget of 2 buys the
// full need of 6, a budget of 1 buys 3, and a budget of -0.5 buys nothing and comes back as 0.
TEST_F(StepCase, SingleUseIsServedOnceAtItsFirstLevel)
{
    struct Row {
        const char* what;
        bool open;
        std::int16_t prior;
        float cop, need, budget;
        float prod, needLeft, budgetLeft;
        bool openAfter;
    };
    const Row rows[] = {
        {"already served", false, 1, 3, 6, 2, 7, 6, 2, false},
        {"not at this level", true, 0, 3, 6, 2, 0, 6, 2, true},
        {"COP not above MinCOP", true, 1, 0.8f, 6, 2, 0, 6, 2, false},
        {"budget exactly the need", true, 1, 3, 6, 2, 6, 0, 0, false},
        {"budget too small", true, 1, 3, 6, 1, 3, 3, 0, false},
        {"budget already overspent", true, 1, 3, 6, -0.5f, 0, 6, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        setDay(r.cop, 3, 3, r.need, 0, 0);
        // A marker that tells an untouched result from one set to 0: a closed use keeps the 7,
        // while an open use at no level here gets 0.
        prod(1, 1) = 7;
        cons(1, 1) = 7;
        bool open = r.open;
        budget = r.budget;
        unit.DistrubHeatPumpXCX(1, 1, r.prior, open, budget, energyPart, need, prod, cons);
        EXPECT_FLOAT_EQ(prod(1, 1), r.prod);
        EXPECT_FLOAT_EQ(need(1, 1), r.needLeft);
        EXPECT_FLOAT_EQ(budget, r.budgetLeft);
        EXPECT_EQ(open, r.openAfter);
        // Where the 7 survived the step wrote nothing, so cons has no relation to the COP to
        // check.
        if (r.prod != 7) {
            EXPECT_FLOAT_EQ(cons(1, 1), r.prod / energyPart / r.cop);
        }
    }
}

TEST_F(StepCase, PairStaysWithinItsBudget)
{
    // Two equal needs and a budget of half their electric need: the pair must use the budget, no more,
    // so the hot-water step after it finds nothing left rather than a negative budget.
    struct Row {
        float n1, n2, cop, budget;
    };
    const Row rows[] = {{4, 4, 2, 2}, {6, 2, 3, 1}, {1, 9, 2.5f, 0.7f}, {5, 0, 2, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.n1 << " " << r.n2 << " " << r.budget);
        // Ventilation's own COP of 1 differs from each row's radiator COP, so charging it at its
        // own COP would break the budget check below.
        setDay(r.cop, 1.0f, 3.0f, r.n1, r.n2, 3.0f);
        budget = r.budget;
        bool open = true;
        unit.DistrubHeatPumpXCX12(1, 1, 1, open, budget, energyPart, need, prod, cons);
        EXPECT_NEAR((prod(1, 1) + prod(1, 2)) / r.cop, r.budget, 1e-5);
        EXPECT_GE(budget, 0.0f);
        EXPECT_NEAR(budget, 0.0f, 1e-6);
        EXPECT_GE(prod(1, 2), 0.0f);
        // With more need than budget in each row, what is not delivered has to stay open as need
        // for a later step.
        EXPECT_FLOAT_EQ(prod(1, 1) + need(1, 1), r.n1);
        EXPECT_FLOAT_EQ(prod(1, 2) + need(1, 2), r.n2);
        bool waterOpen = true;
        unit.DistrubHeatPumpXCX(3, 1, 1, waterOpen, budget, energyPart, need, prod, cons);
        EXPECT_GE(prod(1, 3), 0.0f);
        EXPECT_NEAR(prod(1, 3), 0.0f, 1e-5);
    }
}

// Both uses are charged at the radiators' COP of 2: (3 + 5) / 2 = 4 leaves 96 of 100. Ventilation
// at its own COP of 1 would leave 93.5.
TEST_F(StepCase, PairWithoutLimitCoversBothNeeds)
{
    setDay(2, 1, 3, 3, 5, 0);
    budget = 100;
    bool open = true;
    unit.DistrubHeatPumpXCX12(1, 1, 1, open, budget, energyPart, need, prod, cons);
    EXPECT_FLOAT_EQ(prod(1, 1), 3);
    EXPECT_FLOAT_EQ(prod(1, 2), 5);
    EXPECT_FLOAT_EQ(need(1, 1), 0);
    EXPECT_FLOAT_EQ(need(1, 2), 0);
    EXPECT_FLOAT_EQ(budget, 96);
    EXPECT_FLOAT_EQ(cons(1, 2), 5 / energyPart / 2);
}

// With priority 0 the pair step returns before it writes, so the earlier 9 stays. The single-use
// step differs: it sets an open use to 0 at such a level.
TEST_F(StepCase, PairNotAtThisLevelChangesNothing)
{
    setDay(2, 1, 3, 3, 5, 0);
    prod(1, 1) = 9;
    budget = 100;
    bool open = true;
    unit.DistrubHeatPumpXCX12(1, 1, 0, open, budget, energyPart, need, prod, cons);
    EXPECT_TRUE(open);
    EXPECT_FLOAT_EQ(prod(1, 1), 9);
    EXPECT_FLOAT_EQ(need(1, 2), 5);
    EXPECT_FLOAT_EQ(budget, 100);
}

TEST_F(StepCase, FixedOrdersShareTheBudget)
{
    enum Step { WaterFirst, PairFirst, Together, All };
    struct Row {
        const char* what;
        Step step;
        float cop[3], need[3], budget;
        float prod[3], budgetLeft;
    };
    // Second row: hot water takes 2 / 2 = 1 of the budget, and the remaining 1 makes 2 of heat,
    // shared 4 to 2. Fifth row: the electric needs 4 / 2 and 3 / 3 sum to 3 against 1.5, so each
    // use gets half. Last row: ventilation is left out for its low COP, and 3 / 3 + 4 / 2 = 3 is
    // again halved.
    const Row rows[] = {
        // Hot water takes the whole budget; radiators and ventilation keep their needs.
        {"water first, small budget", WaterFirst, {2, 1, 3}, {4, 2, 9}, 2, {0, 0, 6}, 0},
        {"water first, then the pair", WaterFirst, {2, 1, 2}, {4, 2, 2}, 2, {4.0f / 3, 2.0f / 3, 2}, 0},
        {"pair first, then water", PairFirst, {2, 1, 2}, {4, 2, 2}, 4, {4, 2, 2}, 0},
        {"pair first, spent budget", PairFirst, {2, 1, 2}, {4, 2, 2}, 0, {0, 0, 0}, 0},
        {"together by electric need", Together, {2, 1, 3}, {2, 2, 3}, 1.5f, {1, 1, 1.5f}, 0},
        {"together, budget to spare", Together, {2, 1, 3}, {2, 2, 3}, 5, {2, 2, 3}, 2},
        {"each at its COP, one too low", All, {3, 0.5f, 2}, {3, 9, 4}, 1.5f, {1.5f, 0, 2}, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        setDay(r.cop[0], r.cop[1], r.cop[2], r.need[0], r.need[1], r.need[2]);
        budget = r.budget;
        switch (r.step) {
        case WaterFirst:
            unit.DistrubHeatPumpWaterFirstThen12(1, budget, energyPart, need, prod, cons);
            break;
        case PairFirst:
            unit.DistrubHeatPump12FirstThenWater(1, budget, energyPart, need, prod, cons);
            break;
        case Together:
            unit.DistrubHeatPumpWaterAnd12(1, budget, energyPart, need, prod, cons);
            break;
        case All:
            unit.DistrubHeatPumpAll(1, budget, energyPart, need, prod, cons);
            break;
        }
        for (int u = 1; u <= 3; ++u) {
            EXPECT_NEAR(prod(1, u), r.prod[u - 1], 1e-5) << "use " << u;
            EXPECT_NEAR(need(1, u), r.need[u - 1] - r.prod[u - 1], 1e-5) << "use " << u;
        }
        EXPECT_NEAR(budget, r.budgetLeft, 1e-5);
        // Recomputes the electricity from the heat, as a check independent of the budget the step
        // returns; only All charges ventilation at its own COP.
        EXPECT_NEAR(electricity(r.step != All), r.budget - r.budgetLeft, 1e-5);
    }
}

TEST_F(StepCase, TogetherWithLowWaterCOPIsPairFirst)
{
    Array<float, 2> need2 = need, prod2 = prod, cons2 = cons;
    setDay(2, 1, 0.8f, 4, 2, 3);
    // The copies were made before setDay filled the needs, so need2 is taken again; both routes
    // must start from equal arrays for the exact comparison below.
    need2 = need;
    budget = 2;
    float budget2 = 2;
    unit.DistrubHeatPumpWaterAnd12(1, budget, energyPart, need, prod, cons);
    unit.DistrubHeatPump12FirstThenWater(1, budget2, energyPart, need2, prod2, cons2);
    EXPECT_EQ(prod, prod2);
    EXPECT_EQ(cons, cons2);
    EXPECT_EQ(need, need2);
    EXPECT_FLOAT_EQ(prod(1, 3), 0);
}

TEST_F(StepCase, FullCoverageAtACommonCOPOfZeroMakesNothing)
{
    setDay(0, 3, 3, 2, 2, 2);
    unit.HeatPumpUse.fill(1);
    unit.DistrubPart_Complet_HeatPump_123(1, unit.HeatPumpUse, energyPart, prod, need, cons, 0.0f);
    for (int u = 1; u <= 3; ++u) {
        EXPECT_FLOAT_EQ(prod(1, u), 0);
        EXPECT_FLOAT_EQ(cons(1, u), 0);
        EXPECT_FLOAT_EQ(need(1, u), 2);
    }
    // The first call left the needs open, so the same arrays serve again. The COP passed in
    // counts, not ventilation's own 3: 2 / 0.5 / 2 = 2.
    unit.DistrubPart_Complet_HeatPump_123(1, unit.HeatPumpUse, energyPart, prod, need, cons, 2.0f);
    EXPECT_FLOAT_EQ(prod(1, 2), 2);
    EXPECT_FLOAT_EQ(cons(1, 2), 2 / energyPart / 2);
    EXPECT_FLOAT_EQ(need(1, 2), 0);
}

TEST_F(StepCase, FullCoverageFollowsTheRunFlags)
{
    setDay(2, 4, 3, 2, 4, 6);
    // A flag of 0 keeps ventilation's need open although its COP is the best of the three.
    unit.HeatPumpUse(1) = 1;
    unit.HeatPumpUse(2) = 0;
    unit.HeatPumpUse(3) = 1;
    unit.DistrubPart_Complet_HeatPump(1, unit.HeatPumpUse, energyPart, prod, need, cons);
    EXPECT_FLOAT_EQ(prod(1, 1), 2);
    EXPECT_FLOAT_EQ(prod(1, 2), 0);
    EXPECT_FLOAT_EQ(need(1, 2), 4);
    EXPECT_FLOAT_EQ(cons(1, 3), 6 / energyPart / 3);
}

TEST_F(StepCase, FixedSharesOfABudget)
{
    setDay(2, 4, 3, 10, 10, 10);
    // The share of use u stands in column -u, hence the lower bound of -3. Heat is share times
    // budget times the use's COP, for hot water 0.25 * 2 * 3 = 1.5.
    Array<float, 2> shares({1, 2}, {-3, 3});
    shares(1, -1) = 0.5f;
    shares(1, -2) = 0.25f;
    shares(1, -3) = 0.25f;
    unit.HeatPumpUse.fill(1);
    unit.DistrubPart_Zero_HeatPump(1, unit.HeatPumpUse, energyPart, shares, 2.0f, prod, need, cons);
    EXPECT_FLOAT_EQ(prod(1, 1), 2);
    EXPECT_FLOAT_EQ(prod(1, 2), 2);
    EXPECT_FLOAT_EQ(prod(1, 3), 1.5f);
    EXPECT_FLOAT_EQ(need(1, 3), 8.5f);
}

}  // namespace
}  // namespace kr7
