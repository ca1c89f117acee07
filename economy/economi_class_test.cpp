/*
 * Checks the economy figures against hand calculations: the present value rule, the current and
 * reference objects of EconomiClass, the figures EkonomiCalc works out from plain inputs, and the
 * text difference of SubString. Two helpers supply fresh inputs with round numbers, so the
 * expected costs can be followed by hand. EconomiClass and EkonomiCalc work out the same kind of
 * costs separately, so a change to the rounding or the lock rules in one has to be made in the
 * other, and in both groups of tests.
 */
#include "economy/economi_class.h"
#include "economy/ekonomi_calc.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// One row: a yearly cost, its change and the interest in percent, the period in years, and the
// whole kronor expected.
struct PresentValueCase {
    double cost, change, interest, period;
    float expected;
};

// Hand calculations of cost × (1 − f^−n) / (f − 1), f = (1 + r) / (1 + p), rounded down.
TEST(EconomyPresentValue, FollowsTheAnnuityRuleForEveryPeriod)
{
    const PresentValueCase cases[] = {
        {1234, 5, 5, 10, 12340},     // f exactly 1: period × cost
        {-10.2f, 5, 5, 1, -11},      // rounded down: Int(-10.2) = -11
        {1000, 0, 5, 10, 7721},      // 7.72173 × 1000
        {1000, 0, -2, 10, 11194},    // f = 0.98: (1 − 1.22390) / −0.02 = 11.1948
        {1000, 0, 5, 2.5, 2296},     // real power: (1 − 1.05^−2.5) / 0.05 = 2.29660
        {1000, 0, 5, 0.5, 481},      // half a year: (1 − 1.05^−0.5) / 0.05 = 0.48200
        {1000, 0, 5, 1, 952},        // one year: 1 / 1.05
        {1000, 0, 5, 0, 0},
        {1000, 0, 5, -1, 0},         // no negative period
        {1000, -100, 5, 10, 0},      // undefined factor
        {1000, 0, -100, 10, 0},
    };
    for (const PresentValueCase& c : cases)
        EXPECT_FLOAT_EQ(PresentValue(c.cost, c.change, c.interest, c.period), c.expected)
            << c.cost << " " << c.change << " " << c.interest << " " << c.period;
}

TEST(EconomyPresentValue, IsContinuousAcrossOneYear)
{
    // One rule below and above a year: no jump to 0 or to the whole cost.
    const float below = PresentValue(1000, 0, 5, 0.999);
    // Before rounding the two values are about 951.45 and 953.31, so rounding down gives 951 and
    // 953, both within the tolerance of 1.
    const float above = PresentValue(1000, 0, 5, 1.001);
    EXPECT_NEAR(below, 952, 1);
    EXPECT_NEAR(above, 952, 1);
}

// The rates reach both branches of PresentValue: cooling changes by 5 %, equal to the interest, so
// its factor is exactly 1, while the other three changes differ from the interest.
KalkylInstRecord Inputs()
{
    KalkylInstRecord d;
    d.EnergyCost(0) = 0.9f;
    d.EnergyCost(1) = 1.5f;
    d.EnergyCost(2) = 0.5f;
    d.Energiprisökning(0) = 2;
    d.Energiprisökning(1) = 1;
    d.Energiprisökning(2) = 5;
    d.Energiprisökning(3) = 0;
    d.kostnadt = 2000;
    d.InvestCost = 10000;
    d.Kalkylränta = 5;
    d.Kalkylperiod = 10;
    return d;
}

TEST(EconomiClass, CurrentObjectFromTheYearAndTheInputs)
{
    EconomyYear year;
    year.heat = 100;        // MWh
    year.electricity = 20;
    year.cooling = 4;
    EconomiClass c;
    c.SetPrecent(year, Inputs());
    EXPECT_FLOAT_EQ(c.HeatCost, 90000);          // 100 MWh × 0.9 kr/kWh
    EXPECT_FLOAT_EQ(c.ElectricalCost, 30000);
    EXPECT_FLOAT_EQ(c.CoolingCost, 2000);
    EXPECT_FLOAT_EQ(c.MantinenceCost, 2000);
    EXPECT_FLOAT_EQ(c.MantinencePrice, 0);
    // 90000 + 30000 + 2000 + 2000; the investment comes in only with TotalCost.
    EXPECT_FLOAT_EQ(c.OpCost, 124000);
    EXPECT_FLOAT_EQ(c.CoolingNuValue, 20000);    // change 5 = interest 5: 10 × 2000
    EXPECT_FLOAT_EQ(c.MantinenceNuValue, 15443); // 2000 × 7.72173
    EXPECT_FLOAT_EQ(c.OpNuvalue, c.HeatNuValue + c.ElectricalNuValue + c.CoolingNuValue + c.MantinenceNuValue);
    EXPECT_FLOAT_EQ(c.TotalNuvalue, c.OpNuvalue + 10000);
    // The current object carries its whole cost too.
    EXPECT_FLOAT_EQ(c.TotalCost, 134000);
}

TEST(EconomiClass, ReferenceTakesEachUnlockedQuantityFromTheCurrentObject)
{
    EconomyYear year;
    year.heat = 100;
    EconomiClass current;
    current.SetPrecent(year, Inputs());
    // The values stored here differ from the current object's, so the expectations below show
    // which side each figure came from.
    RefKalkylRecord r;
    r.värmemängd = 120;
    r.pris(0) = 0.5f;
    r.ökning(0) = 7;
    r.Ränta = 3;
    r.Period = 20;
    r.Kost(3) = 4;
    r.Mantinence = 500;
    r.Investment = 300;

    EconomiClass open;
    open.SetRef(current, r);
    EXPECT_FLOAT_EQ(open.HeatPrice, 0.9f);
    EXPECT_FLOAT_EQ(open.HeatAlteration, 2);
    EXPECT_FLOAT_EQ(open.InterestRate, 5);
    EXPECT_FLOAT_EQ(open.LifeTime, 10);
    // The stored 120 MWh at the current object's 0.9 kr/kWh; the stored price of 0.5 has no effect
    // until it is locked.
    EXPECT_FLOAT_EQ(open.HeatCost, 108000);
    EXPECT_FLOAT_EQ(open.Mantinence, 500);
    EXPECT_FLOAT_EQ(open.OpCost, 108500);
    EXPECT_FLOAT_EQ(open.TotalCost, 108800);

    // The same record with all four locks on: 120 MWh at the stored 0.5 kr/kWh now costs 60000.
    r.prisfix = r.Ökningsfix = r.rentfix = r.periodfix = 1;
    EconomiClass locked;
    locked.SetRef(current, r);
    EXPECT_FLOAT_EQ(locked.HeatPrice, 0.5f);
    EXPECT_FLOAT_EQ(locked.MantinencePrice, 4);
    EXPECT_FLOAT_EQ(locked.HeatAlteration, 7);
    EXPECT_FLOAT_EQ(locked.InterestRate, 3);
    EXPECT_FLOAT_EQ(locked.LifeTime, 20);
    EXPECT_FLOAT_EQ(locked.HeatCost, 60000);
    // A reference without cooling costs nothing for cooling whatever its price.
    EXPECT_FLOAT_EQ(locked.CoolingCost, 0);
    EXPECT_FLOAT_EQ(locked.CoolingNuValue, 0);

    // The differences are the reference minus the current object.
    EXPECT_FLOAT_EQ(current.DiffHeatCost(locked), 60000 - 90000);
    EXPECT_FLOAT_EQ(current.DiffTotalCost(locked), locked.TotalCost - current.TotalCost);
}

TEST(EconomiClass, PayBackTimeDividesOnlyARealInvestment)
{
    EconomiClass current, reference;
    current.TotalNuvalue = 1000;
    reference.TotalNuvalue = 1100;
    // The limit itself is excluded: an investment of 0.01 still gives 0, while the 0.02 further
    // down is divided by.
    for (const float investment : {0.0f, 0.01f}) {
        current.Investment = investment;
        EXPECT_FLOAT_EQ(current.PayBackTime(reference), 0);
    }
    current.Investment = 0.02f;
    EXPECT_FLOAT_EQ(current.PayBackTime(reference), 100 / 0.02f);
}

// An energy price of 1 kr/kWh makes each MWh cost 1000 kr. Cooling has price 0 here, so a test
// that needs its cost sets a price of its own.
EkonomiInputs WindowInputs()
{
    EkonomiInputs in;
    in.year.heat = 100;
    in.year.electricity = 20.4567;
    in.PriceValue = {1.0f, 1.0f, 0.0f};
    in.interest = 5;
    in.period = 10;
    return in;
}

TEST(EkonomiCalc, PaybackIsTheExtraInvestmentOverTheYearlySaving)
{
    EkonomiInputs in = WindowInputs();
    RefKalkylRecord r;
    r.värmemängd = 101;   // 1000 kr a year more than the current object
    r.elmängd = float(in.year.electricity);
    in.investment = 12345;
    EkonomiFigures f = EkonomiCalc(in, r);
    // The shown energy is cut to two decimals, 20.4567 to 20.45, while the cost is worked out from
    // the uncut value.
    EXPECT_FLOAT_EQ(f.energy[1], 20.45f);
    EXPECT_FLOAT_EQ(f.diffOpCost, 1000 + f.refCost[1] - f.cost[1]);
    ASSERT_TRUE(f.payOff);
    // 12345 / 1000 = 12.345, rounded down to tenths.
    EXPECT_NEAR(*f.payOff, 12.3f, 1e-5);

    // A lower investment than the reference's gives a negative time, rounded down.
    in.investment = 0;
    r.Investment = 2350;
    r.elmängd = 0;
    in.year.electricity = 0;
    f = EkonomiCalc(in, r);
    ASSERT_TRUE(f.payOff);
    // -2350 / 1000 = -2.35, and rounding down moves away from zero to -2.4.
    EXPECT_NEAR(*f.payOff, -2.4f, 1e-5);

    // No saving: no payback time.
    r.värmemängd = 100.00001f;
    // The extra heat costs a small fraction of a krona, which rounding the cost down to whole
    // kronor removes, so the saving is exactly 0.
    f = EkonomiCalc(in, r);
    EXPECT_FALSE(f.payOff);
    // A saving of 0.01 kr a year is none; 0.02 is one.
    r.Mantinence = 0.01f;
    // Near 100000 a float moves in steps of 0.0078125. Adding 0.01 therefore raises the sum by one
    // step, which is under the limit, and adding 0.02 raises it by three, about 0.023, which is
    // over it.
    EXPECT_FALSE(EkonomiCalc(in, r).payOff);
    r.Mantinence = 0.02f;
    EXPECT_TRUE(EkonomiCalc(in, r).payOff);
}

TEST(EkonomiCalc, BothSidesUseOnePresentValueRule)
{
    EkonomiInputs in = WindowInputs();
    in.year.electricity = 0;
    // A period below one year, where a different rule on one of the sides would show.
    in.period = 0.5f;
    RefKalkylRecord r;
    r.värmemängd = 100;
    const EkonomiFigures f = EkonomiCalc(in, r);
    // Equal objects: equal present values, whatever the period.
    EXPECT_FLOAT_EQ(f.refOpNuValue, f.opNuValue);
    EXPECT_FLOAT_EQ(f.opNuValue, PresentValue(100000, 0, 5, 0.5));
    EXPECT_FLOAT_EQ(f.diffTotalNuValue, 0);
}

TEST(EkonomiCalc, LocksKeepTheReferencesOwnValues)
{
    EkonomiInputs in = WindowInputs();
    in.PriceValue = {0.75f, 1.0f, 0.0f};
    RefKalkylRecord r;
    r.pris(0) = 0.5f;
    r.Ränta = 3;
    r.Period = 20;
    // EkonomiCalc reads the locks from the inputs and not from the record, so `r` stays the same
    // for both halves of the test.
    in.prisfix = in.rentfix = in.periodfix = true;
    EkonomiFigures f = EkonomiCalc(in, r);
    EXPECT_FLOAT_EQ(f.refPrice[0], 0.5f);
    EXPECT_FLOAT_EQ(f.refInterest, 3);
    EXPECT_FLOAT_EQ(f.refPeriod, 20);
    in.prisfix = in.rentfix = in.periodfix = false;
    f = EkonomiCalc(in, r);
    EXPECT_FLOAT_EQ(f.refPrice[0], 0.75f);
    EXPECT_FLOAT_EQ(f.refInterest, 5);
    EXPECT_FLOAT_EQ(f.refPeriod, 10);
}

TEST(EkonomiCalc, CaptureTakesTheCurrentObject)
{
    EkonomiInputs in = WindowInputs();
    in.year.cooling = 3;
    in.PriceValue = {1.0f, 1.0f, 2.0f};
    in.maintenance = 700;
    in.investment = 900;
    RefKalkylRecord old;
    // The lock and Kost(3) are not taken from the current object, so the capture has to carry them
    // over from the old record.
    old.prisfix = 1;
    old.Kost(3) = 8;
    RefKalkylRecord r = CaptureReference(in, old, true);
    EXPECT_EQ(r.Cool, 1);
    EXPECT_FLOAT_EQ(r.kylmängd, 3);   // the cooling the current object is priced on
    // Just captured, the reference equals the current object.
    in.prisfix = true;
    // The price lock makes this run price the reference with the captured prices instead of those
    // in the inputs.
    const EkonomiFigures same = EkonomiCalc(in, r);
    EXPECT_FLOAT_EQ(same.diffOpCost, 0);
    EXPECT_FLOAT_EQ(same.diffTotalNuValue, 0);
    EXPECT_FLOAT_EQ(r.pris(2), 2);
    EXPECT_FLOAT_EQ(r.Kost(0), 100000);
    EXPECT_FLOAT_EQ(r.Mantinence, 700);
    EXPECT_FLOAT_EQ(r.Investment, 900);
    EXPECT_EQ(r.prisfix, 1);
    EXPECT_FLOAT_EQ(r.Kost(3), 8);
    // Without cooling the flag, amount, price and cost all become 0, though the inputs still hold
    // 3 MWh at 2 kr/kWh.
    r = CaptureReference(in, old, false);
    EXPECT_EQ(r.Cool, 0);
    EXPECT_FLOAT_EQ(r.kylmängd, 0);
    EXPECT_FLOAT_EQ(r.pris(2), 0);
    EXPECT_FLOAT_EQ(r.Kost(2), 0);
}

TEST(EkonomiSubString, DecimalsFollowTheMorePreciseOperand)
{
    const QLocale comma(QLocale::Swedish, QLocale::Sweden);
    const QLocale point(QLocale::English, QLocale::UnitedStates);
    struct Case {
        SubOperand first, second;
        int decimals;
        const QLocale* locale;
        const char* expected;
    };
    // The first operand is tested with IsNumericRegional and counts as 0 when it fails, as "abc"
    // does; the second is read without that test, so "12 kr" counts as 12. Seven decimals are over
    // the limit and give an empty text.
    const Case cases[] = {
        {12.5f, QStringLiteral("10,25"), 2, &comma, "2,25"},
        {QStringLiteral("1200"), QStringLiteral("1000"), 2, &comma, "200"},
        {QStringLiteral("abc"), QStringLiteral("1000"), 2, &comma, "-1000"},
        {QStringLiteral("1000"), QStringLiteral("12 kr"), 2, &comma, "988"},
        {std::int32_t(5), QStringLiteral("3"), 2, &comma, "2"},
        {1.5f, 0.25f, 7, &comma, ""},
        {0.5f, QStringLiteral("0.75"), 2, &point, "-0.25"},
        {QStringLiteral("1,5"), QStringLiteral("0,5"), 1, &comma, "1,0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SubString(c.first, c.second, c.decimals, *c.locale), QString::fromUtf8(c.expected)) << c.expected;
}

}  // namespace
}  // namespace kr7
