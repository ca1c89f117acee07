// The operation of one production unit in one calculation case: it records the demand that reaches it,
// lets its heater kind cover what it can, records what it delivered and bought, and raises its maxima.
// What it leaves open stays in the demand table for the next unit in the list.
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"

#include "core/numbers/arithmetic.h"

#include <array>
#include <cmath>

namespace kr7 {

namespace {

float sourcePowerOfDayPart(PrimärEnergiUnits& u, int p, int t, const Array<float, 2>& ScaledNeed)
{
    // Heat taken from the source: the part of the heat that the compressor does not supply.
    const std::int16_t flags[4] = {0, u.DoRad, u.DoVent, u.DoWater};
    float sum = 0.0f;
    for (int k = 1; k <= 3; ++k) {
        if (flags[k] == 1) {
            const float cop = u.COPResAll(p, k);
            u.DayPower(5, p, k, t) = cop != 0.0f ? (1.0f - 1.0f / cop) * ScaledNeed(p, k) : 0.0f;
        }
        sum += u.DayPower(5, p, k, t);
    }
    u.DayPower(5, p, 0, t) = sum;
    return sum;
}

}  // namespace

void PrimärEnergiUnits::CalcForTemp(Primärenergi* System, std::int16_t FTempI, Array<float, 2>& Powerneed,
                                    Array<float, 2>& PowerProd, Array<float, 2>& PowerCons, float& /*AckPower*/,
                                    float& ToMuch, HeatClassTables& tables)
{
    const int t = FTempI;
    DoUse(1) = DoRad;
    DoUse(2) = DoVent;
    DoUse(3) = DoWater;
    // The source limit runs straight from its value at -10 °C to its value at +10 °C.
    if (LimetedSourcePower == 1)
        LimetedSourcePowerValue = static_cast<float>(
            InterpolateClamped(t / 2.0, -10.0, 10.0, LimetedSourcePowerValue_v, LimetedSourcePowerValue_s));
    for (int k = 1; k <= 5; ++k)
        for (int p = 0; p <= 2; ++p)
            for (int u = 0; u <= 3; ++u)
                DayPower(k, p, u, t) = 0.0f;

    // Delivered and bought start at nothing: a branch that leaves a use alone must not pass on what
    // the previous unit bought for it.
    float TotalNeed = 0.0f;
    std::array<float, 3> PartNeed{0.0f, 0.0f, 0.0f};  // the served demand of day part 1 and 2
    for (int p = 1; p <= 2; ++p) {
        float sum = 0.0f;
        for (int u = 1; u <= 3; ++u) {
            DayPower(1, p, u, t) = Powerneed(p, u);
            sum += Powerneed(p, u);
            if (DoUse(u) != 0) {
                TotalNeed += Powerneed(p, u);
                PartNeed[std::size_t(p)] += Powerneed(p, u);
                if (Powerneed(p, u) > PowerMax(1, p, u))
                    PowerMax(1, p, u) = Powerneed(p, u);
            }
            PowerProd(p, u) = 0.0f;
            PowerCons(p, u) = 0.0f;
        }
        DayPower(1, p, 0, t) = sum;
    }
    for (int u = 0; u <= 3; ++u)
        DayPower(1, 0, u, t) = MaxSingle(DayPower(1, 1, u, t), DayPower(1, 2, u, t));

    if (TotalNeed == 0.0f) {
        // Nothing to do for the uses this unit serves; the demand of the uses it does not serve stays
        // for the units that follow.
        for (int p = 1; p <= 2; ++p)
            for (int u = 1; u <= 3; ++u)
                if (DoUse(u) != 0)
                    Powerneed(p, u) = 0.0f;
    } else {
        float EnergyPart = Efficiency * Energy;
        if (std::fabs(EnergyPart) < 1e-7f)
            EnergyPart = 1e-7f;
        switch (Heater_TypeNr) {
        case 0:
        case 1: {
            const float limit = CalcLimitedPower(tables);
            float factor = 0.0f;
            Distrub(Limited, limit, PartNeed, EnergyPart, factor, Prior, Powerneed, PowerProd, PowerCons, EnergyPart);
            break;
        }
        case 2: {
            // The electric and source limits are typed in kW for the building; the case is per m².
            // A pump whose power is not limited is held to no compressor power, in every calculation
            // alike, however the limit it last had was prepared.
            const float electricLimit = Limited == 1 ? tables.casePower(LimitedPowerTemp) : 1e14f;
            std::array<float, 3> PartPowerLimit{0.0f, electricLimit, electricLimit};
            Array<float, 2> ScaledNeed = Powerneed;
            CalcHeatPumpCOPAll(0, FTempI, ScaledNeed, tables);
            for (int p = 1; p <= 2; ++p)
                sourcePowerOfDayPart(*this, p, t, ScaledNeed);
            if (LimetedSourcePower == 1) {
                const float L = tables.casePower(LimetedSourcePowerValue);
                for (int p = 1; p <= 2; ++p) {
                    if (!(DayPower(5, p, 0, t) > L))
                        continue;
                    if (L > 0.0001f) {
                        // Halving search for the share of the demand whose source power meets the limit.
                        float f = 1.0f, s = 1.0f;
                        for (int n = 1;; ++n) {
                            s /= 2.0f;
                            f = L < DayPower(5, p, 0, t) ? f - s : f + s;
                            for (int u = 1; u <= 3; ++u)
                                ScaledNeed(p, u) = f * Powerneed(p, u);
                            if (EfficencyMode == 1)
                                CalcHeatPumpCOPAll(0, FTempI, ScaledNeed, tables);
                            const float source = sourcePowerOfDayPart(*this, p, t, ScaledNeed);
                            if (std::fabs(source - L) / L < 0.01f || n >= 11)
                                break;
                        }
                        if (DayPower(5, p, 0, t) <= 0.0001f) {
                            PartPowerLimit[p] = 0.0f;
                        } else {
                            const std::int16_t flags[4] = {0, DoRad, DoVent, DoWater};
                            float compressor = 0.0f;
                            for (int u = 1; u <= 3; ++u)
                                if (flags[u] == 1 && COPResAll(p, u) != 0.0f)
                                    compressor += ScaledNeed(p, u) / COPResAll(p, u);
                            PartPowerLimit[p] = std::min(electricLimit, compressor);
                        }
                    } else {
                        for (int u = 1; u <= 3; ++u)
                            ScaledNeed(p, u) = 0.0f;
                        if (EfficencyMode == 1)
                            CalcHeatPumpCOPAll(0, FTempI, ScaledNeed, tables);
                        for (int u = 0; u <= 3; ++u)
                            DayPower(5, p, u, t) = 0.0f;
                        PartPowerLimit[p] = 0.0f;
                    }
                }
            }
            for (int u = 0; u <= 3; ++u)
                DayPower(5, 0, u, t) = MaxSingle(DayPower(5, 1, u, t), DayPower(5, 2, u, t));
            DistrubHeatPump(1, PartPowerLimit, TotalNeed, EnergyPart, Prior, Powerneed, PowerProd, PowerCons,
                            EnergyPart);
            break;
        }
        case 3: {
            // The collector's mean power is in W of its whole surface; the case is per m² of floor.
            const float CollectorPower = tables.casePower(SolarProdFast(FTempI, tables) / 1000.0f);
            // The circuit pump's power is in W for the whole collector too.
            const float PumpPower = tables.casePower(SolarCirkPumpCap / 1000.0f);
            if (!(tables.ClassPartTemperature(2, t) < OutdoorTempMin) && CollectorPower > 0.0f) {
                if (SolarOptimation != 1.0f) {
                    if (TotalNeed > 1e-7f && CollectorPower > 1e-7f) {
                        // The collector's power is its estimate of the day's sun over 24 hours: it is
                        // weighed against the demand of both day parts together.
                        const std::array<float, 3> wholeDay{0.0f, TotalNeed, TotalNeed};
                        float factor = 0.0f;
                        Distrub(1, CollectorPower, wholeDay, EnergyPart, factor, Prior, Powerneed, PowerProd,
                                PowerCons, EnergyPart);
                    }
                } else {
                    // Hot water only, over the whole day (10 hours day part, 14 hours night part).
                    const float DailyHotWater = (Powerneed(1, 3) * 10.0f + Powerneed(2, 3) * 14.0f) / 24.0f;
                    if (CollectorPower > DailyHotWater) {
                        ToMuch += CollectorPower - DailyHotWater;
                        for (int p = 1; p <= 2; ++p) {
                            PowerProd(p, 3) = SolarCirkPumpEff * PumpPower * DailyHotWater / CollectorPower +
                                              DailyHotWater;
                            Powerneed(p, 3) = 0.0f;
                        }
                        setUseTime(0, 3, DailyHotWater * 24.0f / CollectorPower);
                        setUseTime(1, 3, UseTime(0, 3) * 10.0f / 24.0f);
                        setUseTime(2, 3, UseTime(0, 3) * 14.0f / 24.0f);
                    } else {
                        for (int p = 1; p <= 2; ++p) {
                            PowerProd(p, 3) = SolarCirkPumpEff * PumpPower + CollectorPower;
                            Powerneed(p, 3) = DailyHotWater - CollectorPower;
                        }
                        setUseTime(0, 3, 24.0f);
                        setUseTime(1, 3, 10.0f);
                        setUseTime(2, 3, 14.0f);
                    }
                    for (int p = 1; p <= 2; ++p) {
                        PowerProd(p, 1) = 0.0f;
                        PowerProd(p, 2) = 0.0f;
                    }
                }
            }
            for (int p = 1; p <= 2; ++p)
                for (int u = 1; u <= 3; ++u)
                    PowerCons(p, u) = 0.0f;  // a collector buys nothing
            break;
        }
        default:
            break;  // an unknown kind records the demand and delivers nothing
        }
    }

    // Bookkeeping: delivered, bought and their ratio by day part and use, with the use sums.
    const auto ratio = [](float prod, float cons) { return std::fabs(cons) < 0.00001f ? 0.0f : prod / cons; };
    for (int p = 1; p <= 2; ++p) {
        DayPower(2, p, 0, t) = 0.0f;
        DayPower(3, p, 0, t) = 0.0f;
        DayPower(4, p, 0, t) = 0.0f;
        for (int u = 1; u <= 3; ++u) {
            if (PowerProd(p, u) > PowerMax(2, p, u))
                PowerMax(2, p, u) = PowerProd(p, u);
            if (PowerCons(p, u) > PowerMax(3, p, u))
                PowerMax(3, p, u) = PowerCons(p, u);
            DayPower(2, p, u, t) = PowerProd(p, u);
            DayPower(3, p, u, t) = PowerCons(p, u);
            DayPower(4, p, u, t) = ratio(PowerProd(p, u), PowerCons(p, u));
            DayPower(2, p, 0, t) += PowerProd(p, u);
            DayPower(3, p, 0, t) += PowerCons(p, u);
        }
        DayPower(4, p, 0, t) = ratio(DayPower(2, p, 0, t), DayPower(3, p, 0, t));
    }
    for (int k = 2; k <= 4; ++k)
        for (int u = 0; u <= 3; ++u)
            DayPower(k, 0, u, t) = MaxSingle(DayPower(k, 1, u, t), DayPower(k, 2, u, t));
    for (int p = 0; p <= 2; ++p)
        for (int u = 0; u <= 3; ++u)
            if (DayPower(3, p, u, t) > maxPowerTot()(p, u))
                maxPowerTot()(p, u) = DayPower(3, p, u, t);
    if (Fuel().nr == 3)
        Heater_is_electric = true;

    for (int p = 1; p <= 2; ++p) {
        const float bought = DayPower(3, p, 0, t);
        // The free solar-cell power of the case is used up in list order; the unit's own figures stay.
        if (System && System->IncludeSolarcell == 1) {
            const float acc = System->MaxPower_Electric_Acc(p);
            if (acc > 0.0f)
                System->setMaxPower_Electric_Acc(p, bought >= acc ? 0.0f : acc - bought);
        }
        if (bought > maxPowerElectric()(0))
            maxPowerElectric()(0) = bought;
        if (bought > maxPowerElectric()(p))
            maxPowerElectric()(p) = bought;
    }
}

}  // namespace kr7
