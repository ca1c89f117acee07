/*
 * Accumulates, scales and combines result quantities held as three-element arrays, where index 0
 * is the whole day and 1 and 2 its parts. Values enter through the bounded property writes or by
 * direct arithmetic on the arrays; only the setEne route applies the energy ceiling, so sums can
 * pass it. Several operations leave index 0 as it was, so a caller that changes one part has to
 * run a summing operation before reading the whole day. The temperature class grid is separate
 * storage that none of the summing or combining operations touch.
 */
#include "model/results/fysikal.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/texts.h"

#include <cmath>

namespace kr7 {

namespace {

constexpr double EnergyCeiling = 1e12;

// DaysInMonth: 365 for the year (month 0), 31 for any number outside 1..12.
int daysInMonth(int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 0)
        return 365;
    if (month >= 1 && month <= 12)
        return days[month - 1];
    return 31;
}

}  // namespace

// The grid takes its bounds here: day part 0 to 2 by class -100 to 100, both ends included.
FysikalClass::FysikalClass() : energy_({0, 2}, {-100, 100}) {}

void FysikalClass::setEne(double Index, double Vdata)
{
    // Only the upper side is limited; a large negative energy is stored as given.
    write(ene_, Index, Vdata > EnergyCeiling ? EnergyCeiling : Vdata);
}

void FysikalClass::throwDayPart(int dayPart)
{
    throw SubscriptError(QStringLiteral("day part %1").arg(dayPart));
}

void FysikalClass::CopyOf(const FysikalClass& in)
{
    eff_ = in.eff_;
    maxeff_ = in.maxeff_;
    ene_ = in.ene_;
    kostEff_ = in.kostEff_;
    kostEne_ = in.kostEne_;
    namn_ = in.namn_;
    sNamn_ = in.sNamn_;
}

void FysikalClass::AddTo(const FysikalClass& in)
{
    AddOneTime(in, 1.0f);
}

// Time weights the energies and energy costs only; powers are compared unweighted. Index 0 is
// added from in's own index 0, so it stays the sum of the parts only if it was so in both
// quantities.
void FysikalClass::AddOneTime(const FysikalClass& in, float Time)
{
    for (std::size_t i = 0; i < 3; ++i) {
        eff_[i] = MaxSingle(eff_[i], in.eff_[i]);
        maxeff_[i] = MaxSingle(maxeff_[i], in.maxeff_[i]);
        kostEff_[i] = MaxSingle(kostEff_[i], in.kostEff_[i]);
        ene_[i] = ene_[i] + Time * in.ene_[i];
        kostEne_[i] = kostEne_[i] + Time * in.kostEne_[i];
    }
    // Copies of both names are taken first because in may be this quantity, whose names change
    // below.
    const QString n = in.namn_;
    const QString s = in.sNamn_;
    namn_ += n;
    sNamn_ += s;
}

void FysikalClass::AddToMonth(const FysikalClass& in, float Factor)
{
    AddOneTime(in, Factor);
}

// tempi is only range-checked and does not affect what is stored. Both checks come before the
// write, so an error leaves the power unchanged. With an own power of -5 and calcul -3 the larger
// is -3, stored as -3 when Zero is 1 and as 0 when Zero is 0.
void FysikalClass::InitMax(double Period, double tempi, double calcul, double Zero)
{
    const int p = CLng(Period);
    const int t = CLng(tempi);
    checkDayPart(p);
    if (t < -100 || t > 100)
        throw SubscriptError(QStringLiteral("temperature class %1").arg(t));
    const double own = eff_[static_cast<std::size_t>(p)];
    const double m = own > calcul ? own : calcul;
    eff_[static_cast<std::size_t>(p)] = (Zero == 0.0 && m < 0.0) ? 0.0f : CSng(m);
}

void FysikalClass::EneK(std::int16_t Index, float Correc)
{
    // The arrays are indexed directly below, without the property range check, so this test is
    // what keeps a bad index out.
    if (Index < 0 || Index > 2)
        return;
    // The whole day is not derived again: correcting part 1 leaves index 0 at its old value until
    // SumEne or a similar call.
    ene_[Index] = ene_[Index] + ene_[Index] * Correc;
    eff_[Index] = eff_[Index] + eff_[Index] * Correc;
}

void FysikalClass::SumEne()
{
    ene_[0] = ene_[2] + ene_[1];
}

void FysikalClass::SetNew()
{
    eff_.fill(0.0f);
    maxeff_.fill(0.0f);
    ene_.fill(0.0f);
    kostEff_.fill(0.0f);
    kostEne_.fill(0.0f);
}

void FysikalClass::Rename(const Texts& texts, std::int16_t NameNr, std::int16_t ShortNameNr)
{
    namn_ = texts.Strings(NameNr);
    sNamn_ = texts.Strings(ShortNameNr);
}

void FysikalClass::GiveDataTo(std::shared_ptr<FysikalClass>& InUnit) const
{
    if (!InUnit)
        InUnit = std::make_shared<FysikalClass>();
    FysikalClass& u = *InUnit;
    // Read everything first: InUnit may be this very quantity.
    const Parts eff = eff_, maxeff = maxeff_, ene = ene_, kostEff = kostEff_, kostEne = kostEne_;
    const QString namn = namn_, sNamn = sNamn_;
    for (int i = 0; i < 3; ++i) {
        u.setEff(i, eff[i]);
        u.setMaxeff(i, maxeff[i]);
        u.setEne(i, ene[i]);
        u.setKostEff(i, kostEff[i]);
        u.setKostEne(i, kostEne[i]);
    }
    u.namn_ = namn;
    u.sNamn_ = sNamn;
}

// Replaces the names rather than extending them. Repeated combining with the same b keeps one "*",
// but when b is this quantity each call adds another.
void FysikalClass::nameAfter(const FysikalClass& other)
{
    const QString n = other.namn_ + QLatin1Char('*');
    const QString s = other.sNamn_ + QLatin1Char('*');
    namn_ = n;
    sNamn_ = s;
}

// Combines a and b part by part: the three powers by power(a's, b's), the two energies by energy(a's, b's);
// with keepA the parts are a's. All five are computed before any is stored, so a or b may be this object.
// The names become b's followed by "*".
template <class PowerOf, class EnergyOf>
void FysikalClass::combine(const FysikalClass& a, const FysikalClass& b, bool keepA, PowerOf power, EnergyOf energy)
{
    for (std::size_t i = 0; i < 3; ++i) {
        // A zero weight needs its own branch because the power rule would not keep a's value: the
        // larger of -3 and 0 x b is 0, and AddTime's rule ignores the weight and could take b's
        // power. The names still come from b.
        if (keepA) {
            eff_[i] = a.eff_[i];
            maxeff_[i] = a.maxeff_[i];
            kostEff_[i] = a.kostEff_[i];
            ene_[i] = a.ene_[i];
            kostEne_[i] = a.kostEne_[i];
            continue;
        }
        const float e = power(a.eff_[i], b.eff_[i]);
        const float m = power(a.maxeff_[i], b.maxeff_[i]);
        const float k = power(a.kostEff_[i], b.kostEff_[i]);
        const float en = energy(a.ene_[i], b.ene_[i]);
        const float ke = energy(a.kostEne_[i], b.kostEne_[i]);
        eff_[i] = e;
        maxeff_[i] = m;
        kostEff_[i] = k;
        ene_[i] = en;
        kostEne_[i] = ke;
    }
    nameAfter(b);
}

// Powers are weighted by AreaMulti alone, energies by both factors. With a's power 2 and energy
// 22, b's 11 and 31, TimeMulti 2 and AreaMulti 3, the power is max(2, 33) = 33 and the energy 22 +
// 3 x 62 = 208.
void FysikalClass::Add(const FysikalClass& a, const FysikalClass& b, double TimeMulti, double AreaMulti)
{
    combine(
        a, b, AreaMulti == 0.0,
        [AreaMulti](float x, float y) {
            const double w = AreaMulti * y;
            return CSng(x > w ? x : w);
        },
        [AreaMulti, TimeMulti](float x, float y) { return CSng(x + AreaMulti * (TimeMulti * y)); });
}

void FysikalClass::AddTime(const FysikalClass& a, const FysikalClass& b, double TimeMulti)
{
    combine(
        a, b, TimeMulti == 0.0, [](float x, float y) { return MaxSingle(x, y); },
        [TimeMulti](float x, float y) { return CSng(x + TimeMulti * y); });
}

void FysikalClass::AddArea(const FysikalClass& a, const FysikalClass& b, double AreaMulti)
{
    // One weighted sum serves powers and energies alike, so powers add here instead of taking the
    // larger. No zero-weight branch is used, since adding 0 x b leaves a's values.
    auto add = [AreaMulti](float x, float y) { return CSng(x + AreaMulti * y); };
    combine(a, b, false, add, add);
}

// Multiplies the cost figures in place, so a second call for the same part applies Value again.
// Index 0 is not updated; SumDay derives both whole-day costs.
void FysikalClass::CalcCost(float Value, std::int16_t Period)
{
    checkDayPart(Period);
    kostEff_[Period] *= Value;
    kostEne_[Period] *= Value;
}

// Changes in as well as this quantity: in's energies are left scaled by Factor / days, so passing
// the same month again scales it twice. For February with Factor 20, an energy of 28 becomes 28 x
// 20 / 28 = 20 and is then added here. Powers are compared without scaling.
void FysikalClass::AddSimpMonth(FysikalClass& in, float Factor, std::int16_t Month)
{
    if (Factor > 0.0f) {
        const float days = static_cast<float>(daysInMonth(Month));
        in.setEne(1, in.ene_[1] * Factor / days);
        in.setEne(2, in.ene_[2] * Factor / days);
        in.setEne(0, in.ene_[1] + in.ene_[2]);
        ene_[1] += in.ene_[1];
        ene_[2] += in.ene_[2];
        ene_[0] = ene_[2] + ene_[1];
        eff_[1] = MaxSingle(eff_[1], in.eff_[1]);
        eff_[2] = MaxSingle(eff_[2], in.eff_[2]);
        eff_[0] = MaxSingle(eff_[1], eff_[2]);
        return;
    }
    // Without a positive factor the month counts as having no power: negative powers here rise to
    // 0, in's powers and energies are cleared, and the energies of this quantity stay.
    eff_[1] = MaxSingle(eff_[1], 0.0f);
    eff_[2] = MaxSingle(eff_[2], 0.0f);
    eff_[0] = MaxSingle(eff_[1], eff_[2]);
    for (int i : {1, 2, 0})
        in.setEff(i, 0.0);
    for (int i : {1, 2, 0})
        in.setEne(i, 0.0);
}

// The test is on magnitude but the replacement is floor itself, so -1e-12 becomes +1e-10 for a
// floor of 1e-10, while -5 stays. Index 0 is tested by itself and need not equal the sum of the
// parts afterwards.
void FysikalClass::SetMin(float floor)
{
    for (std::size_t i : {1u, 2u, 0u})
        if (std::fabs(eff_[i]) < floor)
            eff_[i] = floor;
    for (std::size_t i : {1u, 2u, 0u})
        if (std::fabs(ene_[i]) < floor)
            ene_[i] = floor;
}

void FysikalClass::Zero()
{
    eff_.fill(0.0f);
    ene_.fill(0.0f);
}

// Clears the day part and class grid, not the three energies that Ene reads; Zero clears those.
void FysikalClass::ZeroEnergy()
{
    energy_.fill(0.0f);
}

void FysikalClass::ZeroEffect()
{
    eff_.fill(0.0f);
}

void FysikalClass::MultiplyEnergy(float Multiplic)
{
    ene_[1] *= Multiplic;
    ene_[2] *= Multiplic;
    ene_[0] = ene_[2] + ene_[1];
}

void FysikalClass::SumDay()
{
    eff_[0] = MaxSingle(eff_[1], eff_[2]);
    kostEff_[0] = MaxSingle(kostEff_[1], kostEff_[2]);
    ene_[0] = ene_[2] + ene_[1];
    kostEne_[0] = kostEne_[2] + kostEne_[1];
}

// The whole-day powers are compared with in's index 0, while the whole-day energies are rebuilt
// from the parts. Maximum powers and names stay unchanged.
void FysikalClass::AddOne(const FysikalClass& in)
{
    for (std::size_t i : {1u, 2u, 0u}) {
        eff_[i] = MaxSingle(eff_[i], in.eff_[i]);
        kostEff_[i] = MaxSingle(kostEff_[i], in.kostEff_[i]);
    }
    for (std::size_t i : {1u, 2u}) {
        ene_[i] += in.ene_[i];
        kostEne_[i] += in.kostEne_[i];
    }
    ene_[0] = ene_[2] + ene_[1];
    kostEne_[0] = kostEne_[2] + kostEne_[1];
}

void FysikalClass::SubWith(const FysikalClass& in, float Faktor)
{
    const Parts other = in.ene_;  // in may be this quantity
    for (std::size_t i = 0; i < 3; ++i)
        ene_[i] = ene_[i] - Faktor * other[i];
    // A negative part is covered by the other when the sum stays positive: (-2, 5) becomes (0, 3)
    // with whole day 3. If neither part is negative, index 0 keeps its own subtraction result.
    if (ene_[1] < 0.0f && ene_[1] + ene_[2] > 0.0f) {
        ene_[2] = ene_[1] + ene_[2];
        ene_[1] = 0.0f;
        ene_[0] = ene_[2];
    }
    if (ene_[2] < 0.0f && ene_[1] + ene_[2] > 0.0f) {
        ene_[1] = ene_[1] + ene_[2];
        ene_[2] = 0.0f;
        ene_[0] = ene_[1];
    }
    // A negative part whose sum with the other part is 0 or below leaves nothing to keep; the day part is
    // treated like the night part here, so that no negative energy survives the subtraction.
    if ((ene_[2] < 0.0f || ene_[1] < 0.0f) && ene_[1] + ene_[2] <= 0.0f)
        ene_.fill(0.0f);
}

void FysikalClass::SetSumEne()
{
    ene_[0] = ene_[2] + ene_[1];
    kostEne_[0] = kostEne_[2] + kostEne_[1];
}

// Writes through setEne, so the ceiling applies, unlike in CopyOf. Maximum powers, costs and names
// stay.
void FysikalClass::Equal(const FysikalClass& in)
{
    const Parts eff = in.eff_, ene = in.ene_;
    for (int i = 0; i < 3; ++i) {
        setEff(i, eff[i]);
        setEne(i, ene[i]);
    }
}

float FysikalClass::SelectType(std::int16_t flag, std::int16_t index) const
{
    return flag != 0 ? Maxeff(index) : Ene(index);
}

}  // namespace kr7
