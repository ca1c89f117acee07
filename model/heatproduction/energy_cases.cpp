// A calculation as the heat-production model sees it: prepared once, then one case after another, each
// handed to the units in list order and booked by the time of its temperature class.
#include "model/heatproduction/primar_energi.h"

namespace kr7 {

void Primärenergi::ClearEnergy()
{
    IncludeSolarcell = 0;
    for (int i = 1; i <= UnitNr; ++i) {
        if (!unit_(i))
            unit_(i) = newUnit();
        PrimärEnergiUnits& u = *unit_(i);
        u.MaxPower_Electric_Zero();
        u.AcumulatedEnergy = 0.0f;
        for (int p = 0; p <= 2; ++p)
            for (int e = 0; e <= 3; ++e)
                for (int step = 0; step <= 3; ++step) {
                    energy_(p, e, step, i) = 0.0f;
                    for (int m = 0; m <= 12; ++m)
                        energyMonth_(m)(p, e, step, i) = 0.0f;
                }
        solarSurplus_(i) = 0.0f;
        u.PowerMaxZero();
        if (u.Heater_TypeNr == 2) {
            // The heat pump's electric limit.
            if (u.LimitedPowerType == 0)
                u.LimitedPowerTemp = u.LimitedPower;
            else if (u.LimitedPowerType == 1)
                u.LimitedPowerTemp = static_cast<float>(u.LimitedPower / (u.LimitedPowerTypeData + 1e-12));
            else
                u.LimitedPowerTemp = 0.0f;
        }
        u.Right();
    }
    sufficient_ = true;
}

void Primärenergi::AddEnergy(Array<float, 2>& Powerneed, const Array<float, 2>& /*Energyneed*/, std::int16_t FTempI,
                             float& Rest, float& /*AckEnergy*/, float /*a1*/, float /*a2*/, float /*a3*/, float MFAC,
                             HeatClassTables& tables)
{
    const auto openNeed = [&] {
        float sum = 0.0f;
        for (int p = 1; p <= 2; ++p)
            for (int u = 1; u <= 3; ++u)
                sum += Powerneed(p, u);
        return sum;
    };
    maxPowerElectricAcc_.fill(0.0f);
    const std::array<float, 3> W{0.0f, tables.ClassPartTime(1, FTempI) * MFAC, tables.ClassPartTime(2, FTempI) * MFAC};
    Array<float, 2>& Produced = caseProduced_;
    Array<float, 2>& Bought = caseBought_;
    Produced.fill(0.0f);
    Bought.fill(0.0f);
    // Without a unit in use the whole demand is left over, not whatever the caller's variable held.
    Rest = openNeed();
    Array<Array<float, 4>, 1>& production = tables.UnitClassProduction;
    Array<Array<float, 4>, 1>& balance = tables.UnitClassBalance;
    for (int i = 1; i <= UnitNr; ++i) {
        PrimärEnergiUnits& unit = unitOf(i);
        if (unit.Use == 0)
            continue;
        if (unit.Heater_Nr == 14) {
            // Solar cells deliver no heat; their electricity is free power for the units after them.
            for (int k = 0; k <= 2; ++k)
                maxPowerElectricAcc_(k) += unit.SolCellEnergy(k, FTempI);
            Produced.fill(0.0f);
            Bought.fill(0.0f);
        } else {
            AddEnergyPerIndex(i, 1, Powerneed, W, FTempI, tables);
            float AckPower = 0.0f;
            // A collector's surplus is a mean power over the day; it is booked as energy over the time
            // of the class, like every other figure, so that it can relieve energies later.
            float surplusPower = 0.0f;
            unit.CalcForTemp(this, FTempI, Powerneed, Produced, Bought, AckPower, surplusPower, tables);
            solarSurplus_(i) += surplusPower * (W[1] + W[2]);
            for (int p = 1; p <= 2; ++p)
                for (int u = 1; u <= 3; ++u) {
                    production(FTempI)(i, u, 1, p) = Produced(p, u);
                    production(FTempI)(i, u, 2, p) = Bought(p, u);
                }
        }
        for (int p = 1; p <= 2; ++p)
            for (int u = 1; u <= 3; ++u) {
                balance(FTempI)(p, u, 0, i) = Produced(p, u);
                balance(FTempI)(p, u, 1, i) = Powerneed(p, u);
                balance(FTempI)(p, u, 2, i) = Bought(p, u);
                balance(FTempI)(p, u, 3, i) = Produced(p, u) / (Bought(p, u) + 1e-20f);
            }
        AddEnergyPerIndex(i, 2, Produced, W, FTempI, tables);
        AddEnergyPerIndex(i, 3, Bought, W, FTempI, tables);
        Rest = openNeed();
        if (Rest <= 0.0f)
            break;
    }
    if (!(Rest > 0.0f))
        Rest = 0.0f;
}

}  // namespace kr7
