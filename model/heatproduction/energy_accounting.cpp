// The energy stores of the heat-production model: demand put to each unit, heat it delivered and energy
// bought for it, by day part, use and unit, over the year and per month (Wh/m²).
#include "model/heatproduction/primar_energi.h"

#include "core/base/errors.h"

#include <algorithm>
#include <cstddef>

namespace kr7 {

PrimärEnergiUnits& Primärenergi::unitOf(int i) const
{
    const std::shared_ptr<PrimärEnergiUnits>& unit = unit_(i);
    if (!unit)
        throw ObjectNotSetError(QStringLiteral("unit %1").arg(i));
    return *unit;
}

Array<Array<float, 4>, 1> Primärenergi::monthStore()
{
    Array<Array<float, 4>, 1> store({0, 12});
    for (auto& month : store)
        month.redim({0, 2}, {0, 3}, {0, 3}, {0, 25});
    return store;
}

float Primärenergi::Energy(int Period, int EType, int StepInEnergyCalc, int Unit) const
{
    switch (StepInEnergyCalc) {
    case 1:
    case 2:
    case 3:
        return energy_(Period, EType, StepInEnergyCalc, Unit);
    case 4:
        return unitOf(Unit).Price().Value(0) * energy_(Period, EType, 3, Unit);
    case 5:
        return unitOf(Unit).FuelCO2 * energy_(Period, EType, 3, Unit);
    default:
        return NoEnergyValue;
    }
}

float Primärenergi::BoughtEnergy(int Period, int EType, int Unit) const
{
    if (Unit != 0)
        return energy_(Period, EType, 3, Unit) * unitOf(Unit).BoughtEnergyContent();
    // Place 0, the supply as a whole: its units' energies, each by its own fuel's content.
    float sum = 0.0f;
    for (int i = 1; i <= std::min<int>(UnitNr, MaxUnits); ++i)
        if (unit_(i))
            sum += energy_(Period, EType, 3, i) * unit_(i)->BoughtEnergyContent();
    return sum;
}

void Primärenergi::setEnergy(int Period, int EType, int StepInEnergyCalc, int Unit, float Value)
{
    energy_(Period, EType, StepInEnergyCalc, Unit) = Value;
}

float Primärenergi::EnergyMonth(int Period, int EType, int StepInEnergyCalc, int Unit, int Month) const
{
    switch (StepInEnergyCalc) {
    case 1:
    case 2:
    case 3:
        return energyMonth_(Month)(Period, EType, StepInEnergyCalc, Unit);
    case 4:
        return unitOf(Unit).Price().Value(0) * energyMonth_(Month)(Period, EType, 3, Unit);
    default:
        return NoEnergyValue;  // no CO2 by month
    }
}

void Primärenergi::setEnergyMonth(int Period, int EType, int StepInEnergyCalc, int Unit, int Month, float Value)
{
    energyMonth_(Month)(Period, EType, StepInEnergyCalc, Unit) = Value;
}

void Primärenergi::MaxPower_Zero()
{
    maxPowerElectric_.fill(0.0f);
    maxPowerTot_.fill(0.0f);
}

namespace {

// The cells (day part 0..2, use 0..3) of one step and unit of an energy store: the case loops add into
// them a dozen times per class and unit, so the indexes are checked once here and the cells reached
// through their strides.
class StoreCells {
public:
    StoreCells(Array<float, 4>& e, int Index, int Unit)
        : base_(&e(0, 0, Index, Unit)),
          part_(&e(1, 0, Index, Unit) - base_),
          use_(&e(0, 1, Index, Unit) - base_)
    {
        (void)e(2, 3, Index, Unit);  // the far corner: every cell between lies in the store
    }
    float& operator()(int p, int u) const { return base_[p * part_ + u * use_]; }

    // Sums: day part 0 the sum of 1 and 2, use 0 the sum of 1..3.
    void sum() const
    {
        const StoreCells& e = *this;
        for (int u = 1; u <= 3; ++u)
            e(0, u) = e(2, u) + e(1, u);
        for (int p = 1; p <= 2; ++p)
            e(p, 0) = e(p, 1) + e(p, 2) + e(p, 3);
        e(0, 0) = e(2, 0) + e(1, 0);
    }

private:
    float* base_;
    std::ptrdiff_t part_;
    std::ptrdiff_t use_;
};

}  // namespace

void Primärenergi::AddEnergyPerIndex(int Unit, int Index, const Array<float, 2>& POwer,
                                     const std::array<float, 3>& Time, std::int16_t ITemp,
                                     const HeatClassTables& tables)
{
    float power[3][4] = {};
    for (int p = 1; p <= 2; ++p)
        for (int u = 1; u <= 3; ++u)
            power[p][u] = POwer(p, u);

    const StoreCells year(energy_, Index, Unit);
    for (int p = 1; p <= 2; ++p)
        for (int u = 1; u <= 3; ++u)
            year(p, u) += power[p][u] * Time[p];
    year.sum();

    // With monthly operating times the months take the climate's class times times the month's
    // operating share; the year store keeps the class times it was given.
    const bool byMonthShare = tables.MonthCutOffSwitch > 0 && tables.MonthOperatingShare(0, 0) < 0.9999f;
    for (int m = 1; m <= 12; ++m) {
        const StoreCells e(energyMonth_(m), Index, Unit);
        const float share = tables.ClassMonthShare(0, m, ITemp);
        for (int p = 1; p <= 2; ++p) {
            const float w = byMonthShare ? tables.ClimateClassPartTime(p, ITemp) * tables.MonthOperatingShare(0, m)
                                         : Time[p];
            for (int u = 1; u <= 3; ++u)
                e(p, u) += power[p][u] * w * share;
        }
        e.sum();
    }
}

void Primärenergi::SumEnergy()
{
    const auto resplitWater = [&](int unit, int step) {
        energy_(1, 3, step, unit) = energy_(0, 3, step, unit) * 10.0f / 24.0f;
        energy_(2, 3, step, unit) = energy_(0, 3, step, unit) * 14.0f / 24.0f;
    };
    for (int b = 1; b <= UnitNr; ++b) {
        const PrimärEnergiUnits& collector = unitOf(b);
        if (collector.SolarOptimation != 1.0f || collector.Heater_TypeNr != 3 || !(solarSurplus_(b) > 0.0f))
            continue;
        // The collector delivers its whole hot-water demand, spread over the day parts by their hours.
        energy_(0, 3, 2, b) = energy_(0, 3, 1, b);
        energy_(0, 3, 3, b) = 0.0f;
        for (int step = 1; step <= 3; ++step) {
            for (int p = 1; p <= 2; ++p) {
                energy_(p, 1, step, b) = 0.0f;
                energy_(p, 2, step, b) = 0.0f;
            }
            resplitWater(b, step);
        }
        // Its surplus relieves the hot water of the units below it, from the last one upward.
        for (int g = UnitNr; g >= b + 1 && solarSurplus_(b) != 0.0f; --g) {
            if (!(energy_(0, 3, 2, g) > 0.0f))
                continue;
            if (energy_(0, 3, 2, g) > solarSurplus_(b)) {
                for (int step = 1; step <= 3; ++step) {
                    energy_(0, 3, step, g) -= solarSurplus_(b);
                    resplitWater(g, step);
                }
                solarSurplus_(b) = 0.0f;
            } else {
                solarSurplus_(b) -= energy_(0, 3, 2, g);
                for (int step = 1; step <= 3; ++step)
                    for (int p = 0; p <= 2; ++p)
                        energy_(p, 3, step, g) = 0.0f;
            }
        }
    }
    SumEnergySum();
}

void Primärenergi::SumEnergySum()
{
    for (int i = 1; i <= UnitNr; ++i) {
        if (unitOf(i).Heater_TypeNr == 14)
            continue;
        for (int step = 1; step <= 3; ++step) {
            for (int p = 1; p <= 2; ++p)
                energy_(p, 0, step, i) = energy_(p, 2, step, i) + energy_(p, 1, step, i) + energy_(p, 3, step, i);
            for (int u = 0; u <= 3; ++u)
                energy_(0, u, step, i) = energy_(2, u, step, i) + energy_(1, u, step, i);
        }
    }
    // Place 0 is the heat supply as a whole: the sum of its units.
    for (int step = 1; step <= 3; ++step)
        for (int p = 0; p <= 2; ++p)
            for (int u = 0; u <= 3; ++u) {
                float sum = 0.0f;
                for (int i = 1; i <= std::min<int>(UnitNr, MaxUnits); ++i)
                    sum += energy_(p, u, step, i);
                energy_(p, u, step, 0) = sum;
            }
}

void Primärenergi::Zero()
{
    energy_.fill(0.0f);
    for (auto& month : energyMonth_)
        month.fill(0.0f);
    for (int i = 0; i <= MaxUnits; ++i)
        if (unit_(i))
            unit_(i)->MaxPower_Electric_Zero();
}

namespace {

// this = this x keep + Indata x factor over steps 1..3, places 0..25, months 0..12.
void combineStores(Primärenergi& self, const Primärenergi& Indata, float keep, float factor)
{
    for (int p = 0; p <= 2; ++p)
        for (int u = 0; u <= 3; ++u)
            for (int step = 1; step <= 3; ++step)
                for (int n = 0; n <= Primärenergi::MaxUnits; ++n) {
                    self.setEnergy(p, u, step, n, self.Energy(p, u, step, n) * keep + factor * Indata.Energy(p, u, step, n));
                    for (int m = 0; m <= 12; ++m)
                        self.setEnergyMonth(p, u, step, n, m,
                                            self.EnergyMonth(p, u, step, n, m) * keep +
                                                factor * Indata.EnergyMonth(p, u, step, n, m));
                }
}

}  // namespace

void Primärenergi::SetEnergy(const Primärenergi& Indata)
{
    // The unit count stays as it is: the callers read nothing but the energies afterwards.
    combineStores(*this, Indata, 0.0f, 1.0f);
}

void Primärenergi::AddArea(const Primärenergi& Indata, double AreaMulti)
{
    combineStores(*this, Indata, 1.0f, static_cast<float>(AreaMulti));
}

void Primärenergi::AddTime(const Primärenergi& Indata, double TimeMulti)
{
    combineStores(*this, Indata, 1.0f, static_cast<float>(TimeMulti));
}

}  // namespace kr7
