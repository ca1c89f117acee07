// The model's working copies, unit order, monthly figures, the year energies summed by heater, and the
// power maxima of the whole supply.
#include "model/heatproduction/primar_energi.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"

#include <cmath>

namespace kr7 {

namespace {
constexpr int TextUnitMissing = 9160;  // "Unit nr %1 do not exist!"
}

void Primärenergi::CopyOf(Primärenergi& invalue, Prompt* prompt, const Texts* texts)
{
    if (&invalue == this)
        return;  // releasing the units first would lose them
    Advanced = invalue.Advanced;
    MaxType = invalue.MaxType;
    SamePrimEnergi = invalue.SamePrimEnergi;
    for (int i = 2; i <= UnitNr; ++i)
        unit_(i).reset();
    UnitNr = invalue.UnitNr;
    for (int i = 1; i <= UnitNr; ++i) {
        if (!unit_(i))
            unit_(i) = newUnit();
        if (!invalue.unit_(i)) {
            if (prompt && texts)
                prompt->message(texts->Strings(TextUnitMissing).arg(i), Buttons::Ok);
            invalue.unit_(i) = invalue.newUnit();
        }
        unit_(i)->CopyOf(invalue.unit_(i).get());
    }
    frRadCurv_ = invalue.frRadCurv_;
    FrRadCurvReturShow = invalue.FrRadCurvReturShow;
    FrRadCurvLowConst = invalue.FrRadCurvLowConst;
    FrRadCurvHighConst = invalue.FrRadCurvHighConst;
    FrRadCurvFrBryt = invalue.FrRadCurvFrBryt;
    frVentCurv_ = invalue.frVentCurv_;
    FrVentCurvReturShow = invalue.FrVentCurvReturShow;
    FrVentCurvLowConst = invalue.FrVentCurvLowConst;
    FrVentCurvHighConst = invalue.FrVentCurvHighConst;
    FrVentCurvFrBryt = invalue.FrVentCurvFrBryt;
    FrMode = invalue.FrMode;
    FrWaterFram = invalue.FrWaterFram;
    FrWaterTemp = invalue.FrWaterTemp;
    FrWaterRetur = invalue.FrWaterRetur;
}

void Primärenergi::SwitchUnit(int UnitNr1, int UnitNr2)
{
    if (UnitNr1 < 1 || UnitNr1 > NrOfUnits || UnitNr2 < 1 || UnitNr2 > NrOfUnits || UnitNr1 == UnitNr2)
        return;
    std::swap(unit_(UnitNr1), unit_(UnitNr2));
}

float Primärenergi::EnergyMonth_CAL(int Period, int EType, int Kind, int Unit, int Month) const
{
    if (Kind < 1 || Kind > 5)
        return NoEnergyValue;
    const int kk = Kind <= 3 ? Kind : 3;
    float sum = 0.0f;
    for (int m = 1; m <= 12; ++m)
        sum += energyMonth_(m)(Period, EType, kk, Unit);
    const float year = energy_(Period, EType, kk, Unit);
    const float month = energyMonth_(Month)(Period, EType, kk, Unit);
    // Months without figures of their own share the year's figure evenly; otherwise each keeps its
    // share and the months add up to the year.
    const float F = std::fabs(sum) <= 1e-10f ? (year - sum) / 12.0f + month : year * month / sum;
    if (Kind == 4)
        return F * unitOf(Unit).Price().Value(0);
    if (Kind == 5)
        return F * unitOf(Unit).FuelCO2;
    return F;
}

void Primärenergi::set_Combined()
{
    for (int n = -2; n <= MaxUnits; ++n)
        for (int g = 0; g <= 3; ++g)
            for (int d = 0; d <= 2; ++d)
                for (int t = 1; t <= 4; ++t)
                    combined_(n, g, d, t) = 0.0f;
    for (int i = 1; i <= UnitNr; ++i) {
        const PrimärEnergiUnits& unit = unitOf(i);
        const int H = unit.Heater_Nr;
        const int F = unit.FuelNr;
        // Only the bought amount is in the fuel's measure; demand and delivered heat are heat already,
        // and the cost is money. A unit that buys nothing (sort -1: the solar collectors) buys nothing
        // here either, but its demand and the heat it delivers count: the regulation check's collector
        // line and the export read the collectors' heat from these groups.
        const float content = unit.BoughtEnergyContent();
        for (int g = 0; g <= 3; ++g)
            for (int t = 1; t <= 4; ++t)
                for (int d = 1; d <= 2; ++d) {
                    const float w = t == 3 ? Energy(d, g, t, i) * content : Energy(d, g, t, i);
                    for (int day : {d, 0}) {
                        combined_(0, g, day, t) += w;
                        if (F == 3)
                            combined_(-1, g, day, t) += w;
                        if (H == 10)
                            combined_(-2, g, day, t) += w;
                        // Heater 0 is the all-units row itself: a unit without a heater counts once.
                        if (H != 0)
                            combined_(H, g, day, t) += w;
                    }
                }
    }
}

void Primärenergi::Set_MaxElectricalPower()
{
    MaxPower_Zero();
    for (int i = 1; i <= UnitNr; ++i) {
        const PrimärEnergiUnits& unit = unitOf(i);
        for (int d = 0; d <= 2; ++d) {
            if (unit.MaxPower_Electric(d) > maxPowerElectric_(d))
                maxPowerElectric_(d) = unit.MaxPower_Electric(d);
            if (unit.Heater_Nr != 14)
                for (int e = 0; e <= 3; ++e)
                    maxPowerTot_(d, e) += unit.MaxPower_Tot(d, e);
        }
    }
}

}  // namespace kr7
