/*
 * Exercises the quantity through its public members, mostly with small whole numbers whose results
 * are exact as floats. The filled helper gives every array a different range of values, so that a
 * mix-up between power, energy and cost shows as a wrong number. Expected values are compared
 * exactly, including those for whole-day elements that an operation deliberately leaves alone.
 */
#include "model/results/fysikal.h"

#include "core/base/errors.h"
#include "core/base/texts.h"

#include <gtest/gtest.h>

#include <map>

namespace kr7 {
namespace {

// Returns the number itself as text, so a test can see which number was looked up.
class NumberTexts : public Texts {
public:
    QString Strings(int n) const override { return QStringLiteral("T%1").arg(n); }
};

// For base 1 the powers are 1, 2, 3, the maximum powers 11 to 13, the energies 21 to 23 and the
// costs 31 to 33 and 41 to 43. Index 0 is not the sum of the other two, which shows whether an
// operation derives it.
FysikalClass filled(float base)
{
    FysikalClass f;
    for (int i = 0; i < 3; ++i) {
        f.setEff(i, base + i);
        f.setMaxeff(i, base + 10 + i);
        f.setEne(i, base + 20 + i);
        f.setKostEff(i, base + 30 + i);
        f.setKostEne(i, base + 40 + i);
    }
    f.setNamn(QStringLiteral("n%1").arg(base));
    f.setSNamn(QStringLiteral("s%1").arg(base));
    return f;
}

TEST(FysikalClass, IndexedPropertiesIgnoreOutsideAndRoundInside)
{
    FysikalClass f;
    f.setEff(3, 7);
    f.setEff(-1, 7);
    // The range is tested before rounding, so 2.4 is refused although it would round to 2.
    f.setEff(2.4, 7);  // above 2: ignored
    EXPECT_EQ(f.Eff(3), 0.0f);
    EXPECT_EQ(f.Eff(-1), 0.0f);
    EXPECT_EQ(f.Eff(2), 0.0f);
    f.setEff(1.5, 4);  // rounds to 2 (halves to even)
    f.setEff(0.5, 3);  // rounds to 0
    EXPECT_EQ(f.Eff(2), 4.0f);
    EXPECT_EQ(f.Eff(0), 3.0f);
    EXPECT_EQ(f.Eff(1), 0.0f);
}

TEST(FysikalClass, OnlyEnergyWriteHasCeiling)
{
    FysikalClass f;
    f.setEne(1, 5e12);
    f.setMaxeff(1, 5e12);
    EXPECT_EQ(f.Ene(1), 1e12f);
    EXPECT_EQ(f.Maxeff(1), 5e12f);
    f.setEne(2, -5e12);
    EXPECT_EQ(f.Ene(2), -5e12f);

    // A combine may exceed the ceiling, and a copy keeps what it finds.
    FysikalClass big;
    big.setEne(1, 1e12);
    // Adding the quantity to itself doubles the energy each time, 1e12 to 2e12 to 4e12, without
    // passing setEne.
    big.AddOne(big);
    big.AddOne(big);
    FysikalClass copy;
    copy.CopyOf(big);
    EXPECT_EQ(copy.Ene(1), 4e12f);
    // GiveDataTo writes through the receiver's write forms.
    std::shared_ptr<FysikalClass> target;
    big.GiveDataTo(target);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->Ene(1), 1e12f);
}

TEST(FysikalClass, TypedIndexesRaiseSubscriptError)
{
    FysikalClass f;
    EXPECT_THROW(f.Energy(3, 0), SubscriptError);
    EXPECT_THROW(f.Energy(0, 101), SubscriptError);
    EXPECT_THROW(f.AddEnergy(0, -101, 1), SubscriptError);
    EXPECT_THROW(f.CalcCost(2, 3), SubscriptError);
    EXPECT_THROW(f.AddSimpX(1, 1, -1), SubscriptError);
    // Class 101 is one past the upper bound. The power expected to be 0 on the next line shows
    // that the check comes before the write.
    EXPECT_THROW(f.InitMax(0, 101, 5), SubscriptError);
    EXPECT_EQ(f.Eff(0), 0.0f);
    f.AddEnergy(2, -100, 1.5f);
    f.AddEnergy(2, -100, 1.5f);
    EXPECT_EQ(f.Energy(2, -100), 3.0f);
    // EneK has a typed index too but returns silently; an exception here would fail the test.
    f.EneK(3, 1);  // outside: nothing
}

TEST(FysikalClass, InitMaxClipsNegativeOnlyWithZeroFlag)
{
    struct Case { double zero; bool given; float expect; };
    // The case with given false leaves the last argument out and so checks that its default acts
    // like 1. In all three the larger of -5 and -3 is -3, which only Zero = 0 turns into 0.
    for (const Case c : {Case{1, false, -3}, Case{1, true, -3}, Case{0, true, 0}}) {
        FysikalClass f;
        f.setEff(1, -5);
        if (c.given)
            f.InitMax(1, 0, -3, c.zero);
        else
            f.InitMax(1, 0, -3);
        EXPECT_EQ(f.Eff(1), c.expect);
    }
}

TEST(FysikalClass, SumDayDerivesWholeDay)
{
    FysikalClass f;
    f.setEff(1, 3);
    f.setEff(2, 5);
    // The 99 must be replaced by 2 + 4 = 6, while the maximum power 7 set below must survive.
    f.setEne(0, 99);
    f.setEne(1, 2);
    f.setEne(2, 4);
    f.setMaxeff(0, 7);
    f.SumDay();
    EXPECT_EQ(f.Eff(0), 5.0f);
    EXPECT_EQ(f.Ene(0), 6.0f);
    EXPECT_EQ(f.Maxeff(0), 7.0f);
}

TEST(FysikalClass, AddOneTwiceFromNew)
{
    FysikalClass m = filled(-1);  // Eff(1) = 0, Eff(0) = -1, Eff(2) = 1
    FysikalClass f;
    f.AddOne(m);
    f.AddOne(m);
    EXPECT_EQ(f.Ene(1), 2 * m.Ene(1));
    EXPECT_EQ(f.Ene(2), 2 * m.Ene(2));
    EXPECT_EQ(f.KostEne(1), 2 * m.KostEne(1));
    EXPECT_EQ(f.Ene(0), f.Ene(1) + f.Ene(2));
    EXPECT_EQ(f.KostEne(0), f.KostEne(1) + f.KostEne(2));
    // The larger of the initial 0 and m's -1 is 0. The maximum power stays 0 although m's is 10,
    // since AddOne does not carry it over.
    EXPECT_EQ(f.Eff(0), 0.0f);
    EXPECT_EQ(f.Eff(2), 1.0f);
    EXPECT_EQ(f.Maxeff(1), 0.0f);
    EXPECT_TRUE(f.Namn().isEmpty());
}

// Every value of b exceeds a's, so taking the larger power despite the zero weight would show at
// once, as 100 instead of 1 for Eff(0).
TEST(FysikalClass, AddTimeWithZeroWeightCopiesFirstAndNamesAfterSecond)
{
    const FysikalClass a = filled(1), b = filled(100);
    FysikalClass f;
    f.AddTime(a, b, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.Eff(i), a.Eff(i));
        EXPECT_EQ(f.Maxeff(i), a.Maxeff(i));
        EXPECT_EQ(f.Ene(i), a.Ene(i));
        EXPECT_EQ(f.KostEff(i), a.KostEff(i));
        EXPECT_EQ(f.KostEne(i), a.KostEne(i));
    }
    EXPECT_EQ(f.Namn(), QStringLiteral("n100*"));
    EXPECT_EQ(f.sNamn(), QStringLiteral("s100*"));
}

TEST(FysikalClass, CombiningRulesPerOperation)
{
    const FysikalClass b = filled(10);
    // AddTime in place: larger power, weighted energy.
    FysikalClass f = filled(1);
    // The target is also the first operand. Power is max(2, 11) = 11 and energy 22 + 0.5 x 31 =
    // 37.5.
    f.AddTime(f, b, 0.5);
    EXPECT_EQ(f.Eff(1), 11.0f);
    EXPECT_EQ(f.Ene(1), 22.0f + 0.5f * 31.0f);
    // AddArea adds powers too.
    FysikalClass g = filled(1);
    g.AddArea(g, b, 2);
    EXPECT_EQ(g.Eff(1), 2.0f + 2 * 11.0f);
    EXPECT_EQ(g.Maxeff(0), 11.0f + 2 * 20.0f);
    // Add: larger of a's and AreaMulti x b's; energy a + AreaMulti x TimeMulti x b.
    FysikalClass h = filled(1);
    h.Add(h, b, 2, 3);
    EXPECT_EQ(h.Eff(1), 33.0f);
    EXPECT_EQ(h.Ene(1), 22.0f + 3 * 2 * 31.0f);
    FysikalClass k = filled(1);
    // AreaMulti 0 keeps the first operand's energy 22, whatever TimeMulti is, but the name still
    // comes from b.
    k.Add(k, b, 2, 0);
    EXPECT_EQ(k.Ene(1), 22.0f);
    EXPECT_EQ(k.Namn(), QStringLiteral("n10*"));
    // AddTo concatenates the names.
    FysikalClass t = filled(1);
    t.AddTo(b);
    EXPECT_EQ(t.Namn(), QStringLiteral("n1n10"));
    // Index 0 is the sum of both whole-day values, 21 + 30 = 51, not the sum of the day and night
    // parts.
    EXPECT_EQ(t.Ene(0), 21.0f + 30.0f);
}

TEST(FysikalClass, AddSimpMonth)
{
    FysikalClass year, month;
    month.setEne(1, 28);
    month.setEne(2, 56);
    month.setEff(1, 4);
    year.setEne(1, 1);
    // February has 28 days, so the factor is 20 / 28: 28 becomes 20 and 56 becomes 40. The year
    // then holds 1 + 20 = 21 and 40, giving 61 for the whole day.
    year.AddSimpMonth(month, 20, 2);
    EXPECT_EQ(month.Ene(1), 20.0f);
    EXPECT_EQ(month.Ene(2), 40.0f);
    EXPECT_EQ(month.Ene(0), 60.0f);
    EXPECT_EQ(year.Ene(1), 21.0f);
    EXPECT_EQ(year.Ene(0), 61.0f);
    EXPECT_EQ(year.Eff(0), 4.0f);

    FysikalClass y2, m2;
    y2.setEff(1, -3);
    y2.setEne(1, 5);
    m2.setEff(1, 9);
    m2.setEne(1, 9);
    // Factor 0 takes the other branch: the year's power rises from -3 to 0 and its energy 5 stays,
    // while the month is emptied.
    y2.AddSimpMonth(m2, 0, 1);
    EXPECT_EQ(y2.Eff(1), 0.0f);
    EXPECT_EQ(y2.Ene(1), 5.0f);
    EXPECT_EQ(m2.Eff(1), 0.0f);
    EXPECT_EQ(m2.Ene(1), 0.0f);
}

TEST(FysikalClass, SetMinRaisesSmallMagnitudes)
{
    FysikalClass f;
    f.setEne(1, -1e-12);
    f.setEne(2, -5);
    f.SetMin(1e-10f);
    EXPECT_EQ(f.Ene(1), 1e-10f);
    // Index 0 was 0 and is raised on its own; it is not derived from the parts, one of which is
    // -5.
    EXPECT_EQ(f.Ene(0), 1e-10f);
    EXPECT_EQ(f.Eff(2), 1e-10f);
    EXPECT_EQ(f.Ene(2), -5.0f);
    EXPECT_EQ(f.Maxeff(0), 0.0f);
}

TEST(FysikalClass, SubWithMovesNegativePartIntoTheOther)
{
    struct Case { float e1, e2, x1, x2, x0; };
    // own - 1 x other: start from (0, e1, e2) and subtract nothing.
    for (const Case c : {Case{-2, 5, 0, 3, 3}, Case{5, -2, 3, 0, 3}, Case{-2, -1, 0, 0, 0}, Case{-3, 2, 0, 0, 0},
                         Case{2, -3, 0, 0, 0}}) {
        FysikalClass f, none;
        f.setEne(1, c.e1);
        f.setEne(2, c.e2);
        f.SubWith(none, 1);
        EXPECT_EQ(f.Ene(1), c.x1) << c.e1 << " " << c.e2;
        EXPECT_EQ(f.Ene(2), c.x2);
        EXPECT_EQ(f.Ene(0), c.x0);
    }
}

TEST(FysikalClass, SmallOperations)
{
    // The steps on f build on each other: part 1 goes from 22 to 33 by EneK, and MultiplyEnergy
    // then gives 66 + 46 = 112 for the whole day.
    FysikalClass f = filled(1);
    f.EneK(1, 0.5f);
    EXPECT_EQ(f.Ene(1), 22.0f * 1.5f);
    EXPECT_EQ(f.Eff(1), 2.0f * 1.5f);
    f.CalcCost(2, 2);
    EXPECT_EQ(f.KostEff(2), 66.0f);
    EXPECT_EQ(f.KostEne(2), 86.0f);
    f.MultiplyEnergy(2);
    EXPECT_EQ(f.Ene(0), 2 * 33.0f + 2 * 23.0f);
    f.SetNew();
    EXPECT_EQ(f.Maxeff(0), 0.0f);
    EXPECT_EQ(f.Namn(), QStringLiteral("n1"));
    FysikalClass g = filled(1);
    EXPECT_EQ(g.SelectType(1, 2), 13.0f);
    EXPECT_EQ(g.SelectType(0, 2), 23.0f);
    // An index outside 0 to 2 reads as 0 because SelectType goes through the property reads.
    EXPECT_EQ(g.SelectType(0, 5), 0.0f);
    g.Rename(NumberTexts(), 1474, 1476);
    EXPECT_EQ(g.Namn(), QStringLiteral("T1474"));
    EXPECT_EQ(g.sNamn(), QStringLiteral("T1476"));
}

}  // namespace
}  // namespace kr7
