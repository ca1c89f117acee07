/*
 * Checks how a result set stores, names, combines and clears its energy quantities, and how
 * day-type results are weighted into a week. Most tests fill one or more sets with known numbers,
 * run one operation, and compare against values read beforehand or against an identically filled
 * twin. The comparisons show which quantities an operation reaches and which it must leave alone,
 * since the operations differ in this. In the assertions index 0 is the whole day and 1 and 2 are
 * its parts. Many float comparisons are exact, which works because the filled values are multiples
 * of 0.25.
 */
#include "model/results/resultat.h"

#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/testing/scripted_prompt.h"
#include "model/results/calc_results.h"

#include <gtest/gtest.h>

#include <vector>

namespace kr7 {
namespace {

using Q = ResultatClass::Quantity;

// Answers a text number with the number itself, so a test can tell from a quantity's name which
// text it was given, for instance T1474.
class NumberTexts : public Texts {
public:
    QString Strings(int n) const override { return QStringLiteral("T%1").arg(n); }
};

// Fills every power, maximum power, energy and cost of every quantity (Vent 0..5) with distinct values.
void fill(const ResultatClass& r, float base)
{
    // The running value grows by 0.25 per index, so the same field differs by 0.75 between one
    // quantity and the next. With base 1 the first quantity visited gets energies 4, 4.25 and 4.5.
    // The whole-day value is therefore not the sum of the parts, which lets tests notice when a
    // sum has been made.
    float v = base;
    r.forEachQuantity(ResultatClass::AllGroups, [&](FysikalClass& f) {
        for (int i = 0; i < 3; ++i) {
            f.setEff(i, v + 1);
            f.setMaxeff(i, v + 2);
            f.setEne(i, v + 3);
            f.setKostEff(i, v + 4);
            f.setKostEne(i, v + 5);
            v += 0.25f;
        }
    });
    // The visit above does not reach these slots, so they are written by hand, and reading them
    // here also brings them into being. Base 1 gives slot 4 the energy 1005, a number several
    // tests look for afterwards.
    for (int i = 3; i <= 5; ++i)
        r.Vent(i)->setEne(1, base + 1000 + i);
}

TEST(ResultatClass, NewSetIsZeroAndNamed)
{
    NumberTexts texts;
    ResultatClass r(texts);
    r.forEachQuantity(ResultatClass::AllGroups, [](FysikalClass& f) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(f.Eff(i), 0.0f);
            EXPECT_EQ(f.Maxeff(i), 0.0f);
            EXPECT_EQ(f.Ene(i), 0.0f);
            EXPECT_EQ(f.KostEff(i), 0.0f);
            EXPECT_EQ(f.KostEne(i), 0.0f);
        }
    });
    // Names come from three sources: numbered texts, fixed words that bypass the text source, and
    // nothing at all for quantities that start unnamed.
    EXPECT_EQ(r.FanPart()->Namn(), QStringLiteral("T1474"));
    EXPECT_EQ(r.FanPart()->sNamn(), QStringLiteral("T1476"));
    EXPECT_EQ(r.CoolNeed()->sNamn(), QStringLiteral("T713"));
    EXPECT_EQ(r.user(5, 2)->Namn(), QStringLiteral("T1546"));
    EXPECT_EQ(r.Exch(0, 0)->sNamn(), QStringLiteral("T1539"));
    EXPECT_EQ(r.SolCellPart()->Namn(), QStringLiteral("SolCeller"));
    EXPECT_EQ(r.HeatWaterWaist()->sNamn(), QStringLiteral("Avloppsförluster"));
    EXPECT_TRUE(r.CoolDistrict()->Namn().isEmpty());
    EXPECT_TRUE(r.Transmission(1, 3)->Namn().isEmpty());
    EXPECT_TRUE(r.BBR()->Namn().isEmpty());
}

TEST(ResultatClass, UnitSelectsByExactName)
{
    testing::ScriptedPrompt prompt;
    ResultatClass r;
    // The result is compared as a pointer, so the lookup must hand out the stored object itself
    // and not an equal one.
    EXPECT_EQ(r.Unit(prompt, "User", 5, 2), r.user(5, 2));
    EXPECT_EQ(r.Unit(prompt, "SolarCollector"), r.PrimEnergy_SolarCollector());
    // A quantity without subscripts ignores the ones passed, so 4 and 9 do no harm here.
    EXPECT_EQ(r.Unit(prompt, "SolCell", 4, 9), r.SolCellPart());
    EXPECT_EQ(r.Unit(prompt, "Transmission", 2, 24), r.Transmission(2, 24));
    EXPECT_EQ(r.Unit(prompt, "OfriVent", 2), r.OfriVent(2));
    EXPECT_TRUE(prompt.messages().isEmpty());

    // Lookup is case-sensitive, and its names are not the accessor names: "SolarCollector" is
    // known, while "PrimEnergy_SolarCollector" is not. An unknown name gives null and one message
    // instead of an exception.
    EXPECT_EQ(r.Unit(prompt, "user", 5, 2), nullptr);
    EXPECT_EQ(r.Unit(prompt, "PrimEnergy_SolarCollector"), nullptr);
    EXPECT_EQ(prompt.messages(), (QStringList{"Cant understand Resultclass get unit call user",
                                              "Cant understand Resultclass get unit call PrimEnergy_SolarCollector"}));
    r.setUnit(prompt, "Nothing", 0, 0, std::make_shared<FysikalClass>());
    EXPECT_EQ(prompt.messages().last(), QStringLiteral("Cant understand Resultclass set unit call Nothing"));

    // A known name with a subscript out of range throws, unlike an unknown name. The first
    // subscript of Transmission ends at 2 and that of user at 5.
    EXPECT_THROW(r.Unit(prompt, "Transmission", 3, 0), SubscriptError);
    EXPECT_THROW(r.user(6, 0), SubscriptError);
}

TEST(ResultatClass, VentSlotsAboveTwoAppearOnFirstRead)
{
    testing::ScriptedPrompt prompt;
    ResultatClass r;
    // Lookup by name does not create a missing slot, so callers must expect null until the direct
    // accessor has been used once.
    EXPECT_EQ(r.Unit(prompt, "Vent", 4), nullptr);
    const FysikalPtr v4 = r.Vent(4);
    EXPECT_EQ(r.Unit(prompt, "Vent", 4), v4);
    // HeatWaterWaist creates itself even through Unit.
    r.setHeatWaterWaist(nullptr);
    EXPECT_NE(r.Unit(prompt, "HeatWaterWaist"), nullptr);
}

TEST(ResultatClass, QuantitiesAreSharedByReference)
{
    testing::ScriptedPrompt prompt;
    ResultatClass a, b;
    // The set takes over the pointer itself, so both sets now hold one object and a later write
    // through b shows up in a.
    a.setUnit(prompt, "HotWater", 0, 0, b.HotWater());
    b.HotWater()->setEne(1, 42);
    EXPECT_EQ(a.HotWater()->Ene(1), 42.0f);
    FysikalPtr kept;
    {
        ResultatClass c;
        // The shared pointer keeps the quantity alive after its set has been destroyed at the end
        // of the block.
        kept = c.FanPart();
        kept->setEne(2, 7);
    }
    EXPECT_EQ(kept->Ene(2), 7.0f);
}

TEST(ResultatClass, ResetKeepsVentAboveTwo)
{
    ResultatClass r;
    fill(r, 1);
    r.Reset();
    // The visitor covers what Reset clears, but neither of them reaches Vent 3 to 5. That is why
    // slot 4 keeps 1005 and has to be checked separately.
    r.forEachQuantity(ResultatClass::AllGroups, [](FysikalClass& f) {
        EXPECT_EQ(f.Ene(1), 0.0f);
        EXPECT_EQ(f.Maxeff(2), 0.0f);
        EXPECT_EQ(f.KostEne(0), 0.0f);
    });
    EXPECT_EQ(r.Vent(4)->Ene(1), 1005.0f);
}

// One result set filled with a, one with b; the operation runs on a copy of a.
struct CombineCase {
    const char* name;
    void (*op)(ResultatClass& self, const ResultatClass& other);
    // Each flag tells whether the operation must change the part-1 energy of that quantity. The
    // test compares it with what happened, so a false flag demands that the old value survives.
    bool solCell, transmission, ventilation;
};

TEST(ResultatClass, CombiningCoversTheRightQuantities)
{
    // The lambdas capture nothing, so they convert to plain function pointers. In the first three
    // the set is both target and first operand, which also tests working in place.
    const CombineCase cases[] = {
        {"AddTime", [](ResultatClass& s, const ResultatClass& o) { s.AddTime(s, o, 2); }, true, false, false},
        {"AddArea", [](ResultatClass& s, const ResultatClass& o) { s.AddArea(s, o); }, true, false, false},
        {"Add", [](ResultatClass& s, const ResultatClass& o) { s.Add(s, o); }, false, false, false},
        {"SET_ALL", [](ResultatClass& s, const ResultatClass& o) { s.SET_ALL(o); }, true, false, false},
        {"SetResultat", [](ResultatClass& s, const ResultatClass& o) { s.SetResultat(o); }, true, false, false},
        {"AddOne", [](ResultatClass& s, const ResultatClass& o) { s.AddOne(o); }, true, true, true},
    };
    for (const CombineCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResultatClass self, other;
        fill(self, 1);
        fill(other, 500);
        // These are copied out as numbers because the operation changes the same objects in place,
        // and a kept pointer would show the new value.
        const float prim = self.PrimEnergy_Total()->Ene(1);
        const float trans = self.Transmission(2, 7)->Ene(1);
        const float vent = self.Vent(1)->Ene(1);
        const float solCell = self.SolCellPart()->Ene(1);
        const float fan = self.FanPart()->Ene(1);
        c.op(self, other);
        // Primary energy and BBR: power cleared, energies kept.
        for (Q q : {Q::PrimEnergy_Radiator, Q::PrimEnergy_Total, Q::BBR})
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(self.quantity(q)->Eff(i), 0.0f);
        EXPECT_EQ(self.PrimEnergy_Total()->Ene(1), prim);
        EXPECT_NE(self.FanPart()->Ene(1), fan);
        // Comparing the outcome of the inequality with the flag checks both directions in one
        // line: a change where one is due, and none where it is not.
        EXPECT_EQ(self.Transmission(2, 7)->Ene(1) != trans, c.transmission);
        EXPECT_EQ(self.Vent(1)->Ene(1) != vent, c.ventilation);
        EXPECT_EQ(self.SolCellPart()->Ene(1) != solCell, c.solCell);
        // The other set holds 1504 in this slot, so copying or adding it would be noticed.
        EXPECT_EQ(self.Vent(4)->Ene(1), 1005.0f);  // never touched
    }
}

TEST(ResultatClass, AddAreaInPlaceAndAddTimeZeroWeight)
{
    ResultatClass self, other, before;
    fill(self, 1);
    fill(before, 1);
    fill(other, 500);
    // The target is also the first operand, so each figure must be read before it is overwritten.
    // The expected result is the old value plus 3 times the other's, for powers as well as
    // energies.
    self.AddArea(self, other, 3);
    EXPECT_EQ(self.HeatWaterWaist()->Ene(2), before.HeatWaterWaist()->Ene(2) + 3 * other.HeatWaterWaist()->Ene(2));
    EXPECT_EQ(self.user(4, 1)->Eff(0), before.user(4, 1)->Eff(0) + 3 * other.user(4, 1)->Eff(0));

    ResultatClass a, b, target;
    fill(a, 1);
    fill(b, 500);
    b.FanPart()->setNamn("fan");
    // With weight 0 the numbers are those of the first set, yet the name is still taken from the
    // second set, with a star added.
    target.AddTime(a, b, 0);
    EXPECT_EQ(target.FanPart()->Ene(1), a.FanPart()->Ene(1));
    EXPECT_EQ(target.Exch(5, 2)->Maxeff(0), a.Exch(5, 2)->Maxeff(0));
    EXPECT_EQ(target.FanPart()->Namn(), QStringLiteral("fan*"));
}

TEST(ResultatClass, CopySetMinAndSumDayLeaveWasteWater)
{
    ResultatClass self, other;
    fill(other, 500);
    self.CopyOf(other);
    EXPECT_EQ(self.PrimEnergy_Total()->Ene(1), other.PrimEnergy_Total()->Ene(1));
    EXPECT_EQ(self.Transmission(1, 1)->Ene(1), other.Transmission(1, 1)->Ene(1));
    // The copy includes primary energy and transmission but passes over this quantity, so it keeps
    // its initial zero.
    EXPECT_EQ(self.HeatWaterWaist()->Ene(1), 0.0f);

    ResultatClass z;
    // Zeros are replaced by the tiny value given, except in the waste-water quantity and BBR,
    // which stay exactly zero.
    z.SetMin(1e-10f);
    EXPECT_EQ(z.FanPart()->Ene(0), 1e-10f);
    EXPECT_EQ(z.Transmission(0, 0)->Eff(1), 1e-10f);
    EXPECT_EQ(z.HeatWaterWaist()->Ene(0), 0.0f);
    EXPECT_EQ(z.BBR()->Ene(0), 0.0f);

    ResultatClass s;
    s.HeatWaterWaist()->setEne(1, 2);
    s.FanPart()->setEne(1, 2);
    // The whole day becomes part 1 plus part 2, here 2 + 0 = 2. The waste-water quantity holds the
    // same input but is not summed.
    s.SumDay();
    EXPECT_EQ(s.FanPart()->Ene(0), 2.0f);
    EXPECT_EQ(s.HeatWaterWaist()->Ene(0), 0.0f);
    // Zero does reach the waste-water quantity, which still held 2 in part 1 after SumDay.
    s.Zero();
    EXPECT_EQ(s.HeatWaterWaist()->Ene(1), 0.0f);
}

TEST(ResultatClass, SetNewClearsWhatACalculationAccumulates)
{
    ResultatClass r, before;
    fill(r, 1);
    fill(before, 1);
    // With the slot emptied first, the test also shows that SetNew copes with a null quantity and
    // that a zero one can be read afterwards.
    r.setHeatWaterWaist(nullptr);
    r.SetNew();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.FanPart()->Eff(i), 0.0f);
        EXPECT_EQ(r.FanPart()->Ene(i), 0.0f);
        EXPECT_EQ(r.FanPart()->KostEne(i), 0.0f);
        // What is cleared differs by quantity. The fan part loses power, energy and energy cost
        // but keeps its maximum power, and the cooling quantity below loses energy but keeps its
        // cost. Heat, user, exchanger and Vent figures stay, and total primary energy loses only
        // its power.
        EXPECT_EQ(r.FanPart()->Maxeff(i), before.FanPart()->Maxeff(i));
        EXPECT_EQ(r.CoolDistrict()->Ene(i), 0.0f);
        EXPECT_EQ(r.CoolDistrict()->KostEne(i), before.CoolDistrict()->KostEne(i));
        EXPECT_EQ(r.TotalHeat()->Ene(i), before.TotalHeat()->Ene(i));
        EXPECT_EQ(r.HeatRad()->Eff(i), before.HeatRad()->Eff(i));
        EXPECT_EQ(r.user(3, 1)->Ene(i), before.user(3, 1)->Ene(i));
        EXPECT_EQ(r.Exch(0, 2)->Eff(i), before.Exch(0, 2)->Eff(i));
        EXPECT_EQ(r.Vent(2)->Ene(i), before.Vent(2)->Ene(i));
        EXPECT_EQ(r.OfriVent(0)->Eff(i), 0.0f);
        EXPECT_EQ(r.Transmission(2, 24)->KostEne(i), 0.0f);
        EXPECT_EQ(r.PrimEnergy_Total()->Eff(i), 0.0f);
        EXPECT_EQ(r.PrimEnergy_Total()->Ene(i), before.PrimEnergy_Total()->Ene(i));
        EXPECT_EQ(r.HeatWaterWaist()->Ene(i), 0.0f);
    }

    ResultatClass x, xb;
    fill(x, 1);
    fill(xb, 1);
    // This variant spares more than SetNew does: solar and hot-water energy and total electric
    // power survive. For the solar cells it keeps the power but clears the energy.
    x.SetNewX();
    EXPECT_EQ(x.SolarPart()->Ene(1), xb.SolarPart()->Ene(1));
    EXPECT_EQ(x.HotWater()->Ene(1), xb.HotWater()->Ene(1));
    EXPECT_EQ(x.ElTotal()->Eff(1), xb.ElTotal()->Eff(1));
    EXPECT_EQ(x.SolCellPart()->Eff(1), xb.SolCellPart()->Eff(1));
    EXPECT_EQ(x.SolCellPart()->Ene(1), 0.0f);
}

// Builds an array with bounds 1 to 2, so its subscripts match the day parts the factors apply to.
Array<float, 1> factors(float a1, float a2)
{
    Array<float, 1> f({1, 2});
    f(1) = a1;
    f(2) = a2;
    return f;
}

TEST(ResultatClass, Sum2ScalesByHourFactors)
{
    for (int system : {0, 1, 3}) {
        ResultatClass r;
        fill(r, 1);
        // Sum2 works in place, so the values are read before the call, and each system gets a
        // freshly filled set.
        const float trans1 = r.Transmission(1, 5)->Ene(1), trans2 = r.Transmission(2, 5)->Ene(1);
        const float sec = r.SecHeat()->Ene(1);
        // Factors of 1 leave the scaled quantities unchanged, so the sums can be checked alone:
        // transmission group 0 becomes group 1 plus group 2, and the whole day becomes the sum of
        // its parts.
        r.Sum2(system, factors(1, 1), factors(1, 1));
        EXPECT_EQ(r.SecHeat()->Ene(1), sec);
        EXPECT_EQ(r.Transmission(0, 5)->Ene(1), trans1 + trans2);
        EXPECT_EQ(r.Transmission(1, 5)->Ene(0), r.Transmission(1, 5)->Ene(1) + r.Transmission(1, 5)->Ene(2));
    }
    ResultatClass r, before;
    fill(r, 1);
    fill(before, 1);
    // Four different factors reveal which one was used. The first pair scales SecHeat and CoolCh,
    // the second scales the fan, OfriVent and waste-water quantities, and within a pair the
    // position is the day part.
    r.Sum2(1, factors(2, 3), factors(5, 7));
    EXPECT_EQ(r.SecHeat()->Ene(1), 2 * before.SecHeat()->Ene(1));
    EXPECT_EQ(r.CoolCh()->Ene(2), 3 * before.CoolCh()->Ene(2));
    EXPECT_EQ(r.FanPart()->Ene(2), 7 * before.FanPart()->Ene(2));
    EXPECT_EQ(r.OfriVent(1)->Ene(1), 5 * before.OfriVent(1)->Ene(1));
    EXPECT_EQ(r.HeatWaterWaist()->Ene(2), 7 * before.HeatWaterWaist()->Ene(2));
    // Scaling touches only the day parts here; the whole-day energy keeps its old value until a
    // separate summation.
    EXPECT_EQ(r.SecHeat()->Ene(0), before.SecHeat()->Ene(0));
}

TEST(ResultatClass, Sum2ForExhaustAirAndNaturalDraughtClearsMechanicalParts)
{
    for (int system : {4, 5}) {
        ResultatClass r, before;
        fill(r, 1);
        fill(before, 1);
        // Factors of 2 make unwanted scaling visible, since for these systems CoolCh must come out
        // unchanged and not doubled.
        r.Sum2(system, factors(2, 2), factors(2, 2));
        for (Q q : {Q::CoolMachEl, Q::CoolMachDi, Q::CoolMachWaterEl, Q::CoolMachWaterDi, Q::CoolHX, Q::CoolBatt,
                    Q::HeatHX, Q::HeatBatt}) {
            for (int k = 1; k <= 2; ++k) {
                EXPECT_EQ(r.quantity(q)->Ene(k), 0.0f);
                EXPECT_EQ(r.quantity(q)->Eff(k), 0.0f);
            }
            // Only parts 1 and 2 of power and energy are cleared. The whole-day energy and the
            // maximum power stay, so the whole day no longer matches its parts after this call.
            EXPECT_EQ(r.quantity(q)->Ene(0), before.quantity(q)->Ene(0));
            EXPECT_EQ(r.quantity(q)->Maxeff(1), before.quantity(q)->Maxeff(1));
        }
        EXPECT_EQ(r.CoolCh()->Ene(1), before.CoolCh()->Ene(1));
        // The transmission summation made for the other systems does not happen here, so the
        // filled whole-day value remains.
        EXPECT_EQ(r.Transmission(1, 0)->Ene(0), before.Transmission(1, 0)->Ene(0));
    }
}

TEST(ResultatClass, Sum1AndTotals)
{
    ResultatClass r;
    r.CoolMachEl()->setEff(1, 10);
    r.CoolMachEl()->setKostEff(0, 9);
    Array<float, 2> prices({1, 2}, {1, 3});
    // Only this price is non-zero. Power 10 in part 1 times 0.5 gives the cost 5, and the maximum
    // power is raised to 10. The whole-day cost set to 9 is not recalculated.
    prices(1, 2) = 0.5f;
    r.Sum1(prices);
    EXPECT_EQ(r.CoolMachEl()->KostEff(1), 5.0f);
    EXPECT_EQ(r.CoolMachEl()->Maxeff(1), 10.0f);
    EXPECT_EQ(r.CoolMachEl()->KostEff(0), 9.0f);
    // A price table whose second dimension stops at 1 lacks the needed column, which gives a
    // subscript error and not a zero cost.
    EXPECT_THROW(r.Sum1(Array<float, 2>({1, 2}, {1, 1})), SubscriptError);

    r.SolarPart()->setEff(1, 3);
    r.SolarPart()->setEff(2, 7);
    // The whole-day solar power becomes 7, the larger part, and not the sum 10.
    r.SetSumSolar();
    EXPECT_EQ(r.SolarPart()->Eff(0), 7.0f);

    // The 99 is there to be overwritten: slot 0 is replaced by slots 1 and 2, 2 + 3 = 5, and not
    // added to. Its whole day is then 5 + 0 = 5.
    r.Vent(0)->setEne(1, 99);
    r.Vent(1)->setEne(1, 2);
    r.Vent(2)->setEne(1, 3);
    r.SetSumEne_Transmission();
    EXPECT_EQ(r.Vent(0)->Ene(1), 5.0f);
    EXPECT_EQ(r.Vent(0)->Ene(0), 5.0f);

    r.BBR()->setEne(0, 80);
    r.BBR()->setEff(0, 1);
    r.FanPart()->setEne(1, 1);
    r.FanPart()->setEne(2, 2);
    r.SumEne();
    EXPECT_EQ(r.BBR()->Ene(0), 0.0f);
    EXPECT_EQ(r.BBR()->Eff(0), 0.0f);
    EXPECT_EQ(r.FanPart()->Ene(0), 3.0f);
}

// The whole-day energy of every quantity becomes the sum of its day parts, with nothing else changed;
// the primary-energy quantities and BBR lose their power and energy instead; Vent 3..5 keep theirs.
TEST(ResultatClass, SumEneSumsEveryQuantityAndClearsThePrimaryEnergy)
{
    ResultatClass r;
    fill(r, 10);
    const float vent4 = r.Vent(4)->Ene(0);
    // Slot 4 now has 1014 and 7 in its parts. If SumEne reached it, the whole day would become
    // 1021, so an unchanged value proves it was left out.
    r.Vent(4)->setEne(2, 7);
    struct Case {
        const char* what;
        // A plain pointer is enough because the set owns the quantity for the whole test. It also
        // means the later checks see changes made in place.
        FysikalClass* q;
        bool primary;
    };
    const Case cases[] = {
        {"CoolDistrict", r.CoolDistrict().get(), false}, {"HeatHX", r.HeatHX().get(), false},
        {"SolCellPart", r.SolCellPart().get(), false},   {"ExtraEl", r.ExtraEl().get(), false},
        {"user(5,2)", r.user(5, 2).get(), false},        {"Exch(0,0)", r.Exch(0, 0).get(), false},
        {"Transmission(2,24)", r.Transmission(2, 24).get(), false},
        {"Vent(2)", r.Vent(2).get(), false},             {"OfriVent(0)", r.OfriVent(0).get(), false},
        {"HeatWaterWaist", r.HeatWaterWaist().get(), false},
        {"PrimEnergy_Radiator", r.PrimEnergy_Radiator().get(), true},
        {"PrimEnergy_SolarCollector", r.PrimEnergy_SolarCollector().get(), true},
        {"BBR", r.BBR().get(), true},
    };
    struct Before {
        float eff[3], maxeff[3], ene[3], kostEff[3], kostEne[3];
    };
    // Snapshots are taken in the same order as the cases, since the checking loop pairs the two
    // lists by position.
    std::vector<Before> before;
    for (const Case& c : cases) {
        Before b{};
        for (int i = 0; i < 3; ++i) {
            b.eff[i] = c.q->Eff(i);
            b.maxeff[i] = c.q->Maxeff(i);
            b.ene[i] = c.q->Ene(i);
            b.kostEff[i] = c.q->KostEff(i);
            b.kostEne[i] = c.q->KostEne(i);
        }
        before.push_back(b);
    }

    r.SumEne();

    for (std::size_t n = 0; n < std::size(cases); ++n) {
        const Case& c = cases[n];
        const Before& b = before[n];
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(c.q->Maxeff(i), b.maxeff[i]);
            EXPECT_EQ(c.q->KostEff(i), b.kostEff[i]);
            EXPECT_EQ(c.q->KostEne(i), b.kostEne[i]);
            if (c.primary) {
                EXPECT_EQ(c.q->Eff(i), 0.0f);
                EXPECT_EQ(c.q->Ene(i), 0.0f);
            } else {
                EXPECT_EQ(c.q->Eff(i), b.eff[i]);
            }
        }
        if (!c.primary) {
            EXPECT_EQ(c.q->Ene(1), b.ene[1]);
            EXPECT_EQ(c.q->Ene(2), b.ene[2]);
            EXPECT_EQ(c.q->Ene(0), b.ene[2] + b.ene[1]);
            // Guards the test itself: had the filled whole day already equalled the sum, the check
            // above would pass without any summing. For the first quantity visited, base 10 gives
            // 13 against 13.25 + 13.5 = 26.75.
            EXPECT_NE(b.ene[0], b.ene[2] + b.ene[1]);
        }
    }
    EXPECT_EQ(r.Vent(4)->Ene(0), vent4);
    EXPECT_EQ(r.Vent(4)->Ene(2), 7.0f);
}

TEST(ResultatClass, FilledCombinedAndReadBackByName)
{
    testing::ScriptedPrompt prompt;
    NumberTexts texts;
    ResultatClass zoneA(texts), zoneB(texts), building(texts);
    zoneA.Unit(prompt, "HeatRad")->setEne(1, 100);
    zoneA.Unit(prompt, "User", 2, 1)->setEff(1, 4);
    zoneB.Unit(prompt, "HeatRad")->setEne(1, 50);
    zoneB.Unit(prompt, "User", 2, 1)->setEff(1, 6);
    building.SetResultat(zoneA);
    // The building is both target and first operand. Heat becomes 100 + 0.5 × 50 = 125 and user
    // power 4 + 0.5 × 6 = 7. After both operations the name carries a single star.
    building.AddArea(building, zoneB, 0.5);
    EXPECT_EQ(building.Unit(prompt, "HeatRad")->Ene(1), 125.0f);
    EXPECT_EQ(building.Unit(prompt, "User", 2, 1)->Eff(1), 7.0f);
    EXPECT_EQ(building.Unit(prompt, "HeatRad")->Namn(), QStringLiteral("T1531*"));
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST(MultiResult, CombinesDayTypesByTheProjectsWeek)
{
    Array<float, 1> week({0, 3});
    week(1) = 6;
    week(2) = 1;
    CalcResultSets sets;
    MultiResult& multi = sets.Multi;
    EXPECT_TRUE(multi.Fact.isEmpty());
    EXPECT_EQ(multi.Name, QStringLiteral("Result"));
    multi.res().SetNew();
    ResultatClass work, holiday;
    work.FanPart()->setEne(1, 7);
    work.FanPart()->setEff(1, 3);
    holiday.FanPart()->setEne(1, 14);
    holiday.FanPart()->setEff(1, 5);
    holiday.FanPart()->setNamn("hol");
    multi.AddResult(work, 1, week);
    multi.AddResult(holiday, 2, week);
    // Energy is weighted by days of the week: 6/7 × 7 + 1/7 × 14 = 8.
    EXPECT_FLOAT_EQ(multi.res().FanPart()->Ene(1), 6.0f / 7 * 7 + 1.0f / 7 * 14);
    // Power is not weighted. It ends as 5, where a weighted mean would give 23/7.
    EXPECT_EQ(multi.res().FanPart()->Eff(1), 5.0f);
    EXPECT_EQ(multi.res().FanPart()->Namn(), QStringLiteral("hol*"));

    multi.SetFact(1, week);
    EXPECT_DOUBLE_EQ(multi.FactValue() * 7, 6.0);
    const QString before = multi.Fact;
    // A day type of 3 leaves the text as it was.
    multi.SetFact(3, week);
    EXPECT_EQ(multi.Fact, before);
    // The days now add up to 6, yet the factor is 5/7, so the divisor is the fixed length of a
    // week and not the sum of the entries.
    week(1) = 5;
    multi.SetFact(1, week);
    EXPECT_EQ(multi.FactValue(), 5.0 / 7.0);
}

// The solar cells' steps go with the cells' energy through the whole-set operations: the week's day types
// each keep their own rows at their share of the week (the weekday's run wrote row 1, the holiday's row
// 2), zones add by their share of the floor, a copy is whole, and a new calculation starts from none.
TEST(ResultatClass, TheSolarCellStepsCombineAsTheCellsEnergyDoes)
{
    Array<float, 1> week({0, 3});
    week(1) = 5;
    week(2) = 2;
    CalcResultSets sets;
    MultiResult& multi = sets.Multi;
    multi.res().SetNew();
    // A set has no steps until something stores them, so readers must be ready for null.
    EXPECT_EQ(multi.res().solarCellSteps(), nullptr);
    ResultatClass work, holiday, none;
    work.makeSolarCellSteps().at(1, 1, 10).cells[6] = 700;
    work.solarCellSteps()->at(1, 1, 10).uses[CellsLighting] = 70;
    holiday.makeSolarCellSteps().at(2, 1, 10).cells[6] = 1400;
    holiday.solarCellSteps()->at(2, 2, -4).building[12] = 350;
    multi.AddResult(work, 1, week);
    multi.AddResult(holiday, 2, week);
    const SolarCellSteps* week_ = multi.res().solarCellSteps();
    ASSERT_NE(week_, nullptr);
    EXPECT_FLOAT_EQ(week_->at(1, 1, 10).cells[6], 500);
    EXPECT_FLOAT_EQ(week_->at(1, 1, 10).uses[CellsLighting], 50);
    EXPECT_FLOAT_EQ(week_->at(2, 1, 10).cells[6], 400);
    EXPECT_FLOAT_EQ(week_->at(2, 2, -4).building[12], 100);
    // The shares are 5/7 and 2/7, giving 500 + 400 = 900. The building and per-use figures are not
    // part of this total.
    EXPECT_NEAR(week_->cells(), 900, 1e-3);

    // The year set takes the week's.
    sets.CalcResult.SET_ALL(multi.res());
    ASSERT_NE(sets.CalcResult.solarCellSteps(), nullptr);
    EXPECT_NEAR(sets.CalcResult.solarCellSteps()->cells(), 900, 1e-3);

    // Two zones, 60 and 40 % of the floor; a zone without cells adds nothing.
    ResultatClass zones;
    zones.AddArea(none, none, 0);
    zones.AddArea(zones, work, 0.6);
    zones.AddArea(zones, holiday, 0.4);
    zones.AddArea(zones, none, 0.5);
    ASSERT_NE(zones.solarCellSteps(), nullptr);
    EXPECT_FLOAT_EQ(zones.solarCellSteps()->at(1, 1, 10).cells[6], 420);
    EXPECT_FLOAT_EQ(zones.solarCellSteps()->at(2, 1, 10).cells[6], 560);
    // Own steps given as the second set are read before they are written.
    zones.AddTime(work, zones, 0.5);
    EXPECT_FLOAT_EQ(zones.solarCellSteps()->at(1, 1, 10).cells[6], 700 + 210);
    EXPECT_FLOAT_EQ(zones.solarCellSteps()->at(2, 1, 10).cells[6], 280);

    ResultatClass copy;
    copy.CopyOf(work);
    EXPECT_DOUBLE_EQ(copy.solarCellSteps()->cells(), 700);
    copy.MultiplyEnergy(2);
    EXPECT_DOUBLE_EQ(copy.solarCellSteps()->cells(), 1400);
    // Taking over a set without steps empties the figures but keeps the step object, so the
    // pointer stays usable.
    copy.SetResultat(none);
    EXPECT_DOUBLE_EQ(copy.solarCellSteps()->cells(), 0);
    work.SetNew();
    EXPECT_DOUBLE_EQ(work.solarCellSteps()->cells(), 0);
    EXPECT_THROW(holiday.solarCellSteps()->at(3, 1, 0), SubscriptError);
    EXPECT_THROW(holiday.solarCellSteps()->at(1, 1, 101), SubscriptError);
}

TEST(MultiResult, SummerAndWinterWeights)
{
    MultiResult multi;
    Array<float, 2> weights({0, 2}, {-100, 100});
    // All weight lies in class 10, and the two rows count together. The share therefore jumps from
    // 0 to 1 at that class, and the second column is its complement in class 9.
    weights(1, 10) = 3;
    weights(2, 10) = 4;
    multi.SET_SomWintFac(weights);
    EXPECT_EQ(multi.SomWintFac(9, 1), 0.0f);
    EXPECT_EQ(multi.SomWintFac(9, 2), 1.0f);
    EXPECT_EQ(multi.SomWintFac(10, 1), 1.0f);
    EXPECT_EQ(multi.SomWintFac(100, 1), 1.0f);
    EXPECT_THROW(multi.SomWintFac(101, 1), SubscriptError);

    // A linear spread: 10 classes of equal weight.
    Array<float, 2> even({0, 2}, {-100, 100});
    for (int t = 0; t < 10; ++t)
        even(1, t) = 1;
    multi.SET_SomWintFac(even);
    // R is the share of total weight up to and including the class. With ten equal classes from 0
    // to 9, class 1 gives 2/10, class 4 gives 5/10 and class 7 gives 8/10.
    EXPECT_EQ(multi.SomWintFac(1, 1), 0.0f);              // R = 0.2
    EXPECT_FLOAT_EQ(multi.SomWintFac(4, 1), 0.5f);        // R = 0.5
    EXPECT_EQ(multi.SomWintFac(7, 1), 1.0f);              // R = 0.8

    EXPECT_THROW(multi.SET_SomWintFac(Array<float, 2>({0, 2}, {-100, 100})), DivisionByZeroError);
    // The failed call with no weight at all must leave the earlier table in place.
    EXPECT_FLOAT_EQ(multi.SomWintFac(4, 1), 0.5f);
}

TEST(MonthResultGrid, CellsAppearEmptyOnFirstUse)
{
    MonthResultGrid grid;
    // The first subscript runs up to 2 and the second up to 12. Asking for a cell creates it, and
    // later calls return the same cell, so the written 4 is found again.
    EXPECT_EQ(grid(2, 12).FanPart()->Ene(0), 0.0f);
    grid(1, 3).FanPart()->setEne(1, 4);
    EXPECT_EQ(grid(1, 3).FanPart()->Ene(1), 4.0f);
    EXPECT_THROW(grid(3, 0), SubscriptError);
    EXPECT_THROW(grid(0, 13), SubscriptError);
}

TEST(ResultatClassUnitKey, AResolvedNameReachesWhatTheNameReaches)
{
    ResultatClass r;
    testing::ScriptedPrompt prompt;
    for (const char* name : {"CoolMachWater", "HeatWaterWaist", "User", "Transmission", "Vent", "OfriVent"}) {
        SCOPED_TRACE(name);
        // Resolving needs no result set, so a key can be made once and used for repeated lookups
        // without comparing names again.
        const ResultatClass::UnitKey key = ResultatClass::ResolveUnit(QString::fromLatin1(name));
        EXPECT_TRUE(key.known);
        EXPECT_EQ(r.Unit(key, 1, 2), r.Unit(prompt, QString::fromLatin1(name), 1, 2));
    }
    const ResultatClass::UnitKey unknown = ResultatClass::ResolveUnit(QStringLiteral("Nothing"));
    EXPECT_FALSE(unknown.known);
    // Lookup by key has no prompt to write to, so an unknown name shows only as a false flag and a
    // null result.
    EXPECT_EQ(r.Unit(unknown), nullptr);
    EXPECT_TRUE(prompt.messages().isEmpty());
}

}  // namespace
}  // namespace kr7
