#include "model/heatproduction/production_unit.h"

#include "model/heatproduction/heat_pump_report.h"
#include "model/heatproduction/primar_energi.h"

#include "core/base/fpcheck.h"
#include "core/ui/test_texts.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using Matrix = std::array<std::array<std::int16_t, 3>, 3>;  // level 1..3 by use 1..3

struct HeatPumpSplit : ::testing::Test {
    PrimärEnergiUnits unit;
    Array<float, 2> need{{1, 2}, {1, 3}};
    Array<float, 2> prod{{1, 2}, {1, 3}};
    Array<float, 2> cons{{1, 2}, {1, 3}};
    Array<std::int16_t, 2> prior{{1, 3}, {1, 3}};
    std::array<float, 3> budget{0.0f, 100.0f, 100.0f};
    const float energyPart = 1.0f;

    void setPrior(const Matrix& m)
    {
        for (int k = 1; k <= 3; ++k)
            for (int u = 1; u <= 3; ++u)
                prior(k, u) = m[k - 1][u - 1];
    }
    void setBoth(float cop, float n1, float n2, float n3)
    {
        for (int i = 1; i <= 2; ++i) {
            for (int u = 1; u <= 3; ++u)
                unit.COPResAll(i, u) = cop;
            need(i, 1) = n1;
            need(i, 2) = n2;
            need(i, 3) = n3;
        }
    }
    void run() { unit.DistrubHeatPump(1, budget, 0.0f, energyPart, prior, need, prod, cons, energyPart); }
    float electricity(int i, bool pair) const
    {
        float e = 0.0f;
        for (int u = 1; u <= 3; ++u)
            e += prod(i, u) / unit.COPResAll(i, pair && u == 2 ? 1 : u);
        return e;
    }
};

TEST_F(HeatPumpSplit, DefaultUnitSpreadsHotWaterOverTheDay)
{
    setPrior({{{1, 1, 1}, {0, 0, 0}, {0, 0, 0}}});
    setBoth(3, 2, 1, 0);
    need(1, 3) = 1.2f;
    need(2, 3) = 2.4f;
    run();
    const float mean = (1.2f * 10 + 2.4f * 14) / 24;
    for (int i = 1; i <= 2; ++i) {
        EXPECT_FLOAT_EQ(prod(i, 3), mean);
        EXPECT_FLOAT_EQ(prod(i, 1), 2);
        EXPECT_FLOAT_EQ(prod(i, 2), 1);
        EXPECT_FLOAT_EQ(cons(i, 3), mean / 3);
        for (int u = 1; u <= 3; ++u)
            EXPECT_NEAR(need(i, u), 0.0f, 1e-6);
    }
}

TEST_F(HeatPumpSplit, HotWaterFirstByEitherRoute)
{
    // Hot water at level 1, radiators at level 2: one fixed order (ventilation at no level) or the
    // level-by-level walk (ventilation at level 2) serve in the same order.
    const Matrix matrices[] = {{{{0, 0, 1}, {1, 0, 0}, {0, 0, 0}}}, {{{0, 0, 1}, {1, 1, 0}, {0, 0, 0}}}};
    for (const Matrix& m : matrices) {
        setPrior(m);
        setBoth(2, 4, 2, 2);
        budget = {0.0f, 2.0f, 2.0f};
        run();
        for (int i = 1; i <= 2; ++i) {
            EXPECT_NEAR(prod(i, 3), 2.0f, 1e-5);
            EXPECT_NEAR(prod(i, 1), 4.0f / 3, 1e-5);
            EXPECT_NEAR(prod(i, 2), 2.0f / 3, 1e-5);
            EXPECT_NEAR(electricity(i, true), 2.0f, 1e-5);
        }
    }
}

TEST_F(HeatPumpSplit, WalkNeverSpendsMoreThanTheBudget)
{
    // Radiators with ventilation at level 1, hot water at level 2 in the walk: the pair takes the whole
    // budget and hot water gets nothing, never a negative amount.
    setPrior({{{1, 1, 0}, {0, 0, 1}, {1, 0, 0}}});
    setBoth(2, 4, 4, 3);
    budget = {0.0f, 2.0f, 2.0f};
    run();
    for (int i = 1; i <= 2; ++i) {
        EXPECT_NEAR(electricity(i, true), 2.0f, 1e-5);
        EXPECT_GE(prod(i, 3), 0.0f);
        EXPECT_NEAR(prod(i, 3), 0.0f, 1e-5);
        EXPECT_NEAR(need(i, 3), 3.0f, 1e-5);
    }
}

TEST_F(HeatPumpSplit, NothingIsDeliveredWhen)
{
    struct Row {
        const char* what;
        std::int16_t connect;
        Matrix m;
        float cop, budget;
    };
    const Row rows[] = {
        {"switched off", 0, {{{1, 1, 1}, {0, 0, 0}, {0, 0, 0}}}, 3, 100},
        {"level 1 is empty", 1, {{{0, 0, 0}, {1, 1, 1}, {1, 0, 0}}}, 3, 100},
        {"COP equals MinCOP", 1, {{{1, 1, 1}, {0, 0, 0}, {0, 0, 0}}}, 0.8f, 100},
        {"budget 0", 12, {{{1, 1, 1}, {0, 0, 0}, {0, 0, 0}}}, 3, 0},
        {"common COP not above MinCOP", 123, {{{1, 1, 1}, {0, 0, 0}, {0, 0, 0}}}, 0.5f, 100},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        unit.Connect = r.connect;
        unit.setDayAcc(3, 0);
        setPrior(r.m);
        setBoth(r.cop, 1, 2, 3);
        budget = {0.0f, r.budget, r.budget};
        prod.fill(9);
        run();
        for (int i = 1; i <= 2; ++i)
            for (int u = 1; u <= 3; ++u) {
                EXPECT_FLOAT_EQ(prod(i, u), 0.0f);
                EXPECT_FLOAT_EQ(cons(i, u), 0.0f);
                EXPECT_FLOAT_EQ(need(i, u), static_cast<float>(u));
            }
    }
}

TEST_F(HeatPumpSplit, CommonCOPOfZeroDividesNothing)
{
    unit.Connect = 123;
    setPrior({{{1, 1, 1}, {0, 0, 0}, {0, 0, 0}}});
    setBoth(3, 1, 2, 3);
    unit.COPResAll(1, 2) = 0.0f;
    clearFloatingPointFaults();
    run();
    EXPECT_NO_THROW(raiseFloatingPointFaults());
    for (int u = 1; u <= 3; ++u) {
        EXPECT_FLOAT_EQ(prod(1, u), 0.0f);
        EXPECT_FLOAT_EQ(need(1, u), static_cast<float>(u));
        EXPECT_FLOAT_EQ(prod(2, u), static_cast<float>(u));
    }
    // The zero COP was raised so that no later reader divides by it.
    EXPECT_FLOAT_EQ(unit.COPResAll(1, 2), 0.001f);
}

TEST_F(HeatPumpSplit, AllUsesTogetherNeverBuyMoreThanTheBudget)
{
    // Mode 123, all uses at level 1, 10 kW open per use and an electric budget of 5 kW per day part. At a
    // common COP of 3 the budget is shared: 15 kW of heat for 5 kW. At a common COP of 0.5, below MinCOP
    // 0.8, the pump does not run: covering the whole need would buy 60 kW, twelve times its budget, and
    // the worse COP would deliver twice the heat of the better one.
    struct Row {
        float cop, heat, electricity;
    };
    const Row rows[] = {{3.0f, 15.0f, 5.0f}, {0.5f, 0.0f, 0.0f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.cop);
        unit.Connect = 123;
        unit.setDayAcc(3, 0);
        setPrior({{{1, 1, 1}, {0, 0, 0}, {0, 0, 0}}});
        setBoth(r.cop, 10, 10, 10);
        budget = {0.0f, 5.0f, 5.0f};
        run();
        for (int i = 1; i <= 2; ++i) {
            float heat = 0.0f, bought = 0.0f;
            for (int u = 1; u <= 3; ++u) {
                heat += prod(i, u);
                bought += cons(i, u);
                EXPECT_NEAR(need(i, u), 10.0f - prod(i, u), 1e-4);
            }
            EXPECT_NEAR(heat, r.heat, 1e-4);
            EXPECT_NEAR(bought, r.electricity, 1e-4);
            EXPECT_LE(bought, budget[i] + 1e-4f);
        }
    }
}

TEST_F(HeatPumpSplit, TooSmallBudgetOfAnUnforeseenSettingIsSharedAndCounted)
{
    // All uses at level 1 and radiators also at level 2, in mode 1: no fixed order applies.
    unit.Connect = 1;
    unit.setDayAcc(3, 0);
    setPrior({{{1, 1, 1}, {1, 0, 0}, {0, 0, 0}}});
    setBoth(2, 4, 2, 2);
    budget = {0.0f, 1.0f, 100.0f};
    unit.Right();
    run();
    EXPECT_EQ(unit.UnforeseenSplitCount, 1);
    EXPECT_NEAR(electricity(1, false), 1.0f, 1e-5);
    EXPECT_NEAR(prod(1, 1), 1.0f, 1e-5);
    EXPECT_NEAR(prod(1, 2), 0.5f, 1e-5);
    EXPECT_NEAR(prod(1, 3), 0.5f, 1e-5);
    // The night part has budget enough and is covered.
    for (int u = 1; u <= 3; ++u)
        EXPECT_NEAR(need(2, u), 0.0f, 1e-6);
    unit.Right();
    EXPECT_EQ(unit.UnforeseenSplitCount, 0);
}

TEST_F(HeatPumpSplit, DayPartsAreSplitApart)
{
    // Mode 12, all uses at level 1 and radiators again at level 2: the day part's budget is too small
    // and shared by need; the night part is covered, ventilation with the radiators.
    setPrior({{{1, 1, 1}, {1, 0, 0}, {0, 0, 0}}});
    unit.setDayAcc(3, 0);
    setBoth(3, 3, 3, 3);
    budget = {0.0f, 1.0f, 10.0f};
    run();
    for (int u = 1; u <= 3; ++u) {
        EXPECT_NEAR(prod(1, u), 1.0f, 1e-5);
        EXPECT_NEAR(need(1, u), 2.0f, 1e-5);
        EXPECT_NEAR(prod(2, u), 3.0f, 1e-5);
        EXPECT_NEAR(cons(2, u), 1.0f, 1e-5);
        EXPECT_NEAR(need(2, u), 0.0f, 1e-6);
    }
    EXPECT_EQ(unit.UnforeseenSplitCount, 0);
}

TEST_F(HeatPumpSplit, ProportionalShareAtACommonCOP)
{
    unit.Connect = 123;
    unit.setDayAcc(3, 0);
    setPrior({{{1, 1, 1}, {0, 0, 0}, {0, 0, 0}}});
    setBoth(4, 2, 2, 4);
    unit.COPResAll(1, 3) = 2;
    budget = {0.0f, 2.0f, 100.0f};
    run();
    // Common COP 2, electric need 4 against a budget of 2: half of every need.
    EXPECT_NEAR(prod(1, 1), 1.0f, 1e-5);
    EXPECT_NEAR(prod(1, 3), 2.0f, 1e-5);
    EXPECT_NEAR(cons(1, 3), 1.0f, 1e-5);
    EXPECT_NEAR(need(1, 2), 1.0f, 1e-5);
}

TEST(HeatPumpReport, TellsEachHeatPumpThatSharedAnUnforeseenBudgetOnce)
{
    Primärenergi model;
    model.UnitNr = 3;
    const char* names[3] = {"VP 1", "Panna", "VP 2"};
    const int counts[3] = {4, 0, 1};
    for (int n = 1; n <= 3; ++n) {
        auto unit = std::make_shared<PrimärEnergiUnits>();
        unit->Name = QString::fromLatin1(names[n - 1]);
        unit->UnforeseenSplitCount = counts[n - 1];
        model.setUnit(n, unit);
    }
    const testing::MapTexts texts{{9121, QStringLiteral("%1: %2 fall")}};
    EXPECT_EQ(HeatPumpSplitReport(model, texts), QStringLiteral("VP 1: 4 fall\nVP 2: 1 fall"));
    model.Unit(1)->Right();
    model.Unit(3)->Right();
    EXPECT_EQ(HeatPumpSplitReport(model, texts), QString());
}

}  // namespace
}  // namespace kr7
