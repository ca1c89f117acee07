/*
 * Tests the comparison of alternatives: start values, the sources of the heat price, typed costs,
 * discounting, differences and copying. Most cases start from Plain, set a few inputs, call Calc
 * and read the results of single columns.
 */
#include "economy/multi_calkyl.h"

#include "core/base/errors.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// A new object has heat energy 1 at price 1, which Calc would turn into 1 × 1000 = 1000 a year,
// and an investment of 1. Clearing both leaves only the costs a test sets itself.
MultiCalkyl Plain()
{
    MultiCalkyl m(QStringLiteral("Alternativ"));
    for (int i = 0; i <= 4; ++i) {
        m.energivh(i) = 0;
        m.InvestCost(i) = 0;
    }
    return m;
}

TEST(MultiCalkyl, StartsWithItsDefaults)
{
    const MultiCalkyl m(QStringLiteral("Alternativ"));
    EXPECT_EQ(m.NrCol, 2);
    EXPECT_EQ(m.ShowGraph, 1);
    EXPECT_EQ(m.FetchOption, 1);
    EXPECT_EQ(m.Descript(4), QStringLiteral("Alternativ"));
    EXPECT_EQ(m.Descript(5), QString());
    EXPECT_FLOAT_EQ(m.Kalkylränta(4), 5);
    EXPECT_FLOAT_EQ(m.Kalkylränta(5), 0);
    // Before the first Calc the payback column holds its start value 1, not 0.
    EXPECT_FLOAT_EQ(m.PayOffTid()(0), 1);
    EXPECT_THROW(m.InvestCost(6), SubscriptError);
}

struct HeatCase {
    float prim, price, energy, cost;
};

TEST(MultiCalkyl, HeatCostFollowsItsPriceSource)
{
    const HeatCase cases[] = {
        {-1, 1, 12345, 12345},  // the energy field carries the yearly cost
        {800, 5, 10, 8000},     // the heat production's price per MWh; the own price is ignored
        {0, 0.9f, 100, 90000},  // 0.9 kr/kWh × 100 MWh
    };
    for (const HeatCase& c : cases) {
        MultiCalkyl m = Plain();
        // Without this, Calc would copy the price of column 0 over the one set in column 1.
        m.EqualEnergyprice = 0;
        m.EnergyCostHPrim(1) = c.prim;
        m.EnergyCostH(1) = c.price;
        m.energivh(1) = c.energy;
        m.Calc();
        EXPECT_FLOAT_EQ(m.kostnadh(1), c.cost) << c.prim;
    }
}

TEST(MultiCalkyl, TypedCostsStayAndArePresentValued)
{
    MultiCalkyl m = Plain();
    m.energivE(0) = NoEnergyValue;
    m.kostnadE(0) = 5000;
    m.Kalkylränta(0) = 5;
    // Price rise and interest are equal, so they cancel out and ten years of 5000 come to 50000.
    m.EnergiprisökningE(0) = 5;
    m.Kalkylperiod(0) = 10;
    m.Calc();
    EXPECT_FLOAT_EQ(m.kostnadE(0), 5000);
    EXPECT_FLOAT_EQ(m.nuvärdeE()(0), 50000);
}

TEST(MultiCalkyl, DifferencesAndPaybackAgainstTheReference)
{
    MultiCalkyl m = Plain();
    m.EqualEnergyprice = 0;
    m.NrCol = 3;
    m.Reference = 0;
    m.kostnadt(0) = 5000;
    m.kostnadt(1) = 3000;      // 2000 a year cheaper to run ...
    m.InvestCost(1) = 10000;   // ... for 10000 more
    // The difference to column 0 is about 0.0005, inside the ±0.001 band, so the payback is
    // expected to be 0.
    m.kostnadt(2) = 5000.0005f;
    m.Calc();
    EXPECT_FLOAT_EQ(m.DiffKostnad()(1), -2000);
    EXPECT_FLOAT_EQ(m.DiffInvest()(1), 10000);
    EXPECT_FLOAT_EQ(m.PayOffTid()(1), 5);
    EXPECT_FLOAT_EQ(m.DiffKostnad()(0), 0);
    EXPECT_FLOAT_EQ(m.PayOffTid()(0), 0);
    EXPECT_FLOAT_EQ(m.PayOffTid()(2), 0);
    EXPECT_FLOAT_EQ(m.DiffTotalt()(1), m.NuvärdeTot()(1) - m.NuvärdeTot()(0));
}

TEST(MultiCalkyl, OneYearIsDiscountedLikeAnyOtherPeriod)
{
    // The same rule as the two-alternative comparison: one year at 5 % is the cost over 1.05.
    MultiCalkyl m = Plain();
    m.kostnadt(0) = 1000;
    m.Kalkylperiod(0) = 1;
    m.Calc();
    // 1000 / 1.05 is 952.38; the present value comes out as a whole amount.
    EXPECT_FLOAT_EQ(m.nuvärdet()(0), 952);
    m.Kalkylränta(0) = 0;
    m.Calc();
    EXPECT_FLOAT_EQ(m.nuvärdet()(0), 1000);
}

TEST(MultiCalkyl, EqualColumnsFollowColumnA)
{
    MultiCalkyl m = Plain();
    m.Kalkylperiod(0) = 12;
    // Slot 5 gets a value of its own to show that equalising stops at column 4.
    m.Kalkylperiod(5) = 3;
    m.EnergyCostH(0) = 2;
    m.EnergyCostHPrim(0) = 800;
    m.Calc();
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FLOAT_EQ(m.Kalkylperiod(i), 12);
        EXPECT_FLOAT_EQ(m.EnergyCostH(i), 2);
        EXPECT_FLOAT_EQ(m.EnergyCostHPrim(i), 0);
    }
    EXPECT_FLOAT_EQ(m.Kalkylperiod(5), 3);
}

TEST(MultiCalkyl, SetEqualCopiesInputsButNotResults)
{
    MultiCalkyl a = Plain();
    a.kostnadt(2) = 777;
    a.Kalkylperiod(5) = 9;
    a.NrCol = 4;
    a.LastDiskFileDir = QStringLiteral("x");
    a.Calc();
    MultiCalkyl b(QStringLiteral("B"));
    b.SetEqual(a);
    EXPECT_EQ(b.NrCol, 4);
    EXPECT_FLOAT_EQ(b.kostnadt(2), 777);
    EXPECT_FLOAT_EQ(b.Kalkylperiod(5), 9);
    EXPECT_FALSE(b.IndataEnabled);
    EXPECT_EQ(b.LastDiskFileDir, QString());
    // Still the start value of b, although a has already been calculated. After b.Calc the 777 of
    // maintenance is the whole sum, as the copied heat energy is 0.
    EXPECT_FLOAT_EQ(b.SummaKostnad()(2), 1);
    b.Calc();
    EXPECT_FLOAT_EQ(b.SummaKostnad()(2), 777);
}

}  // namespace
}  // namespace kr7
