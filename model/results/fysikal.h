// One physical result quantity of a calculation: power, maximum power, energy and two cost figures for
// the whole day (index 0), the day part (1) and the night part (2), a long and a short display name, and
// the energy by day part and outdoor-temperature class.
//
// Powers combine by taking the larger value, energies and energy costs by weighted addition. The whole-day
// element is derived from the two parts only by the operations that say so (SumDay, SumEne, SetSumEne,
// MultiplyEnergy, AddOne, AddSimpMonth); every other operation treats index 0 like 1 and 2.
//
// Indexed properties (Eff, Maxeff, Ene, KostEff, KostEne) take any number as index: outside 0..2 a read
// gives 0 and a write does nothing; inside, the index is rounded to the nearest whole number (halves to
// even). Members with typed indexes (Energy, AddEnergy, CalcCost, AddSimp, AddSimpX, SetMax, InitMax) raise
// kr7::SubscriptError for a day part outside 0..2 or a class outside -100..100 and change nothing.
#pragma once

#include "core/base/array.h"
#include "core/base/conversions.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace kr7 {

class Texts;

// The larger of two values as a Single: the first when it is greater, else the second.
inline float MaxSingle(float a, float b) { return a > b ? a : b; }

class FysikalClass {
public:
    FysikalClass();

    // Copies power, maximum power, energy, both cost figures (all three indexes) and both names, values as
    // they are (no energy ceiling). The class grid is not copied.
    void CopyOf(const FysikalClass& InFysikal);
    void SetTo(const FysikalClass& InFysikal) { CopyOf(InFysikal); }
    void SET_ONE(const FysikalClass& Indata) { CopyOf(Indata); }

    // Powers: the larger of own and other's; energies: own + other's (with a time or month weight);
    // names: own name followed directly by the other's.
    void AddTo(const FysikalClass& InFysikal);
    void AddOneTime(const FysikalClass& InFysikal, float Time);
    void AddToMonth(const FysikalClass& InFysikal, float Factor);

    // Raises the power of day part Period to calcul; with Zero == 0 a negative result becomes 0.
    void InitMax(double Period, double tempi, double calcul, double Zero = 1);

    float Eff(double Index) const { return read(eff_, Index); }
    void setEff(double Index, double Vdata) { write(eff_, Index, Vdata); }
    float Maxeff(double Index) const { return read(maxeff_, Index); }
    void setMaxeff(double Index, double Vdata) { write(maxeff_, Index, Vdata); }
    float Ene(double Index) const { return read(ene_, Index); }
    // A value above 1E12 is stored as 1E12.
    void setEne(double Index, double Vdata);
    float KostEff(double Index) const { return read(kostEff_, Index); }
    void setKostEff(double Index, double Vdata) { write(kostEff_, Index, Vdata); }
    float KostEne(double Index) const { return read(kostEne_, Index); }
    void setKostEne(double Index, double Vdata) { write(kostEne_, Index, Vdata); }

    // Energy by day part (0..2) and outdoor-temperature class (-100..100).
    float Energy(std::int16_t dayPart, std::int16_t tempClass) const { return energy_(dayPart, tempClass); }
    void setEnergy(std::int16_t dayPart, std::int16_t tempClass, float value) { energy_(dayPart, tempClass) = value; }
    void AddEnergy(std::int16_t dayPart, std::int16_t tempClass, float value) { energy_(dayPart, tempClass) += value; }

    const QString& Namn() const { return namn_; }
    void setNamn(const QString& Vdata) { namn_ = Vdata; }
    const QString& sNamn() const { return sNamn_; }
    void setSNamn(const QString& Vdata) { sNamn_ = Vdata; }

    // Energy and power of one day part scaled by 1 + Correc; an Index outside 0..2 does nothing.
    void EneK(std::int16_t Index, float Correc);
    // Ene(0) = Ene(2) + Ene(1).
    void SumEne();
    // Power, maximum power, energy and both cost figures become 0; names and the class grid stay.
    void SetNew();
    // The names become the language texts with these numbers.
    void Rename(const Texts& texts, std::int16_t NameNr, std::int16_t ShortNameNr);
    // Writes this quantity into InUnit through InUnit's write forms (so its energy ceiling applies); an
    // empty InUnit receives a new quantity.
    void GiveDataTo(std::shared_ptr<FysikalClass>& InUnit) const;
    // Combines a and b into this quantity (a or b may be this quantity itself).
    void Add(const FysikalClass& InData_2, const FysikalClass& InData_3, double TimeMulti = 1, double AreaMulti = 1);
    void CalcCost(float Value, std::int16_t Period);
    void AddSimp(float Value, std::int16_t DayPart)
    {
        checkDayPart(DayPart);
        ene_[static_cast<std::size_t>(DayPart)] += Value;
    }
    void AddSimpX(float Value, float Time, std::int16_t DayPart)
    {
        checkDayPart(DayPart);
        const auto i = static_cast<std::size_t>(DayPart);
        ene_[i] += Value * Time;
        eff_[i] = MaxSingle(eff_[i], Value);
    }
    void SetMax(float Value, std::int16_t DayPart)
    {
        checkDayPart(DayPart);
        const auto i = static_cast<std::size_t>(DayPart);
        eff_[i] = MaxSingle(eff_[i], Value);
    }
    // Adds one month of Indata into this year quantity (see the source for the exact rule).
    void AddSimpMonth(FysikalClass& Indata, float Factor, std::int16_t Month);
    // Powers and energies whose magnitude is below floor become floor.
    void SetMin(float floor);
    void Zero();
    void ZeroEnergy();
    void ZeroEffect();
    void MultiplyEnergy(float Multiplic);
    void SumDay();
    void AddOne(const FysikalClass& Indata);
    void AddTime(const FysikalClass& InData_2, const FysikalClass& InData_3, double TimeMulti = 1);
    void AddArea(const FysikalClass& InData_2, const FysikalClass& InData_3, double AreaMulti = 1);
    void SubWith(const FysikalClass& Indata, float Faktor);
    void SetSumEne();
    void Equal(const FysikalClass& Indata);
    // Maxeff(index) when flag is not 0, else Ene(index).
    float SelectType(std::int16_t flag, std::int16_t index) const;

private:
    using Parts = std::array<float, 3>;
    // The accessors below run in the calculation's class loops, so they are inline; their errors are
    // raised out of line.
    static int propertyIndex(double index)
    {
        if (!(index >= 0.0 && index <= 2.0))
            return -1;
        // A whole index, as nearly every caller gives, needs no rounding.
        const int whole = static_cast<int>(index);
        return whole == index ? whole : CInt(index);
    }
    static float read(const Parts& a, double index)
    {
        const int i = propertyIndex(index);
        return i < 0 ? 0.0f : a[static_cast<std::size_t>(i)];
    }
    static void write(Parts& a, double index, double value)
    {
        const int i = propertyIndex(index);
        if (i >= 0)
            a[static_cast<std::size_t>(i)] = CSng(value);
    }
    static void checkDayPart(int dayPart)
    {
        if (dayPart < 0 || dayPart > 2) [[unlikely]]
            throwDayPart(dayPart);
    }
    [[noreturn, gnu::cold]] static void throwDayPart(int dayPart);
    void nameAfter(const FysikalClass& other);  // names become other's followed by "*"
    template <class PowerOf, class EnergyOf>
    void combine(const FysikalClass& a, const FysikalClass& b, bool keepA, PowerOf power, EnergyOf energy);

    Parts eff_{};
    Parts maxeff_{};
    Parts ene_{};
    Parts kostEff_{};
    Parts kostEne_{};
    QString namn_;
    QString sNamn_;
    Array<float, 2> energy_;
};

using FysikalPtr = std::shared_ptr<FysikalClass>;

}  // namespace kr7
