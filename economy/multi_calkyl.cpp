/*
 * Works out the yearly cost and present value of each alternative and compares them with a
 * reference column. Calc first spreads column 0 over the others where an equal-flag is set, then
 * computes every column, and only then the differences. Callers fill the input columns, run Calc
 * and read the results, which stay unchanged until the next Calc.
 */
#include "economy/multi_calkyl.h"

#include "economy/economi_class.h"

namespace kr7 {

MultiCalkyl::Column MultiCalkyl::column(float initial)
{
    // Slot 5 starts at 0; the alternatives at their initial value.
    Column c({0, 5});
    for (int i = 0; i <= 4; ++i)
        c(i) = initial;
    return c;
}

MultiCalkyl::MultiCalkyl(const QString& description)
{
    for (int i = 0; i <= 4; ++i)
        Descript(i) = description;
}

namespace {

// Slot 5 is left alone, and an index outside the array raises SubscriptError on the first read,
// before anything is changed.
void CopyToOthers(MultiCalkyl::Column& c, int from)
{
    const float v = c(from);
    for (int i = 0; i <= 4; ++i)
        if (i != from)
            c(i) = v;
}

}  // namespace

void MultiCalkyl::SetSameEqualRealPriceAlternation(int from)
{
    CopyToOthers(EnergiprisökningH, from);
    CopyToOthers(EnergiprisökningE, from);
    CopyToOthers(EnergiprisökningC, from);
    CopyToOthers(EnergiprisökningF, from);
}

void MultiCalkyl::SetSameEnergyCost(int from)
{
    CopyToOthers(EnergyCostH, from);
    CopyToOthers(EnergyCostE, from);
    CopyToOthers(EnergyCostC, from);
}

void MultiCalkyl::SetSameEqualPeriod(int from)
{
    CopyToOthers(Kalkylperiod, from);
}

void MultiCalkyl::SetSameEqualRänta(int from)
{
    CopyToOthers(Kalkylränta, from);
}

// With an equal-flag at 1, values entered in columns 1 to 4 are overwritten by those of column 0,
// not just ignored.
void MultiCalkyl::Calc(int)
{
    if (EqualRänta == 1)
        SetSameEqualRänta(0);
    if (EqualPeriod == 1)
        SetSameEqualPeriod(0);
    if (EqualEnergyprice == 1)
        SetSameEnergyCost(0);
    if (EqualRealPriceAlternation == 1)
        SetSameEqualRealPriceAlternation(0);
    // An exact comparison works here because the marker is a whole number that a float holds
    // exactly.
    const auto typed = [](float energy) { return double(energy) == double(NoEnergyValue); };
    for (int i = 0; i <= 4; ++i) {
        // Single-precision products, as the yearly costs have always been worked out.
        float p;
        // The ordinary price is per kWh and the energy in MWh, hence the factor 1000: 0.9 × 1000 ×
        // 100 MWh = 90000. A negative EnergyCostHPrim gives price 1, so the amount in energivh
        // passes through as the cost.
        if (EnergyCostHPrim(i) == 0)
            p = EnergyCostH(i) * 1000.0f;
        else if (EnergyCostHPrim(i) < 0)
            p = 1.0f;
        else
            p = EnergyCostHPrim(i);
        if (!typed(energivh(i)))
            kostnadh(i) = p * energivh(i);
        const float r = Kalkylränta(i), n = Kalkylperiod(i);
        nuvärdeh_(i) = PresentValue(kostnadh(i), EnergiprisökningH(i), r, n);
        if (!typed(energivE(i)))
            kostnadE(i) = EnergyCostE(i) * energivE(i) * 1000.0f;
        nuvärdeE_(i) = PresentValue(kostnadE(i), EnergiprisökningE(i), r, n);
        if (!typed(energivC(i)))
            kostnadC(i) = EnergyCostC(i) * energivC(i) * 1000.0f;
        nuvärdeC_(i) = PresentValue(kostnadC(i), EnergiprisökningC(i), r, n);
        nuvärdet_(i) = PresentValue(kostnadt(i), EnergiprisökningF(i), r, n);
        SummaKostnad_(i) = kostnadE(i) + kostnadh(i) + kostnadC(i) + kostnadt(i);
        NuvärdeDrift_(i) = nuvärdeE_(i) + nuvärdeh_(i) + nuvärdeC_(i) + nuvärdet_(i);
        NuvärdeTot_(i) = InvestCost(i) + NuvärdeDrift_(i);
    }
    const int R = Reference;
    // A separate loop, since the reference may be a later column whose totals must be ready before
    // column 0 is compared with it.
    for (int i = 0; i <= 4; ++i) {
        DiffKostnad_(i) = SummaKostnad_(i) - SummaKostnad_(R);
        DiffNuvärde_(i) = NuvärdeDrift_(i) - NuvärdeDrift_(R);
        DiffInvest_(i) = InvestCost(i) - InvestCost(R);
        DiffTotalt_(i) = NuvärdeTot_(i) - NuvärdeTot_(R);
        const float d = DiffKostnad_(i);
        // 10000 more in investment and 2000 less a year gives -10000 / -2000 = 5 years. A cost
        // difference within ±0.001 gives 0, which avoids dividing by almost nothing.
        PayOffTid_(i) = (d > 0.001f || d < -0.001f) ? -DiffInvest_(i) / d : 0.0f;
    }
}

// A new input field has to be added here too, or copies will silently keep their old value.
void MultiCalkyl::SetEqual(const MultiCalkyl& s)
{
    NrCol = s.NrCol;
    ShowGraph = s.ShowGraph;
    Reference = s.Reference;
    EqualEnergyprice = s.EqualEnergyprice;
    EqualRealPriceAlternation = s.EqualRealPriceAlternation;
    EqualRänta = s.EqualRänta;
    EqualPeriod = s.EqualPeriod;
    FetchOption = s.FetchOption;
    Descript = s.Descript;
    InvestCost = s.InvestCost;
    Kalkylränta = s.Kalkylränta;
    Kalkylperiod = s.Kalkylperiod;
    energivh = s.energivh;
    EnergyCostH = s.EnergyCostH;
    EnergyCostHPrim = s.EnergyCostHPrim;
    EnergiprisökningH = s.EnergiprisökningH;
    kostnadh = s.kostnadh;
    energivE = s.energivE;
    EnergyCostE = s.EnergyCostE;
    EnergiprisökningE = s.EnergiprisökningE;
    kostnadE = s.kostnadE;
    energivC = s.energivC;
    EnergyCostC = s.EnergyCostC;
    EnergiprisökningC = s.EnergiprisökningC;
    kostnadC = s.kostnadC;
    kostnadt = s.kostnadt;
    EnergiprisökningF = s.EnergiprisökningF;
    IndataEnabled = false;
}

void MultiCalkyl::RenameStartDescriptions(const QString& former, const QString& now)
{
    for (std::int16_t i = 0; i <= 4; ++i)
        if (Descript(i) == former)
            Descript(i) = now;
}

}  // namespace kr7
