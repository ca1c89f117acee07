/*
 * Reads from the project which cooling plants run, and combines the day-part and night-part values
 * of a result set into its heat, electricity and cooling totals. CoolingPlantsOf gives the flags
 * that SettleCoolingPlants and SettleCoilAndDeliveredCooling branch on, while UpdateCoolFactorUsed
 * keeps the cooling factor in the run tables. The totals work on indexes 1 and 2 alone and are
 * stored through SetDayParts, so an old whole-day value never enters a sum. Errors are shown to
 * the user and recorded in the tables.
 */
#include "engine/aggregation/balance_common.h"

#include "engine/aggregation/day_parts.h"
#include "engine/driver/calc_context.h"

#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/hotwater/hot_water_sizing.h"
#include "model/project/project_model.h"
#include "model/results/fysikal.h"
#include "model/results/resultat.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"


namespace kr7 {

namespace {

// The day types whose systems count: both when weekdays and holidays have systems of their own.
int countedDayTypes(const ProjectModel& project)
{
    return project.kr.HVACDAY == 1 ? 2 : 1;
}

}  // namespace

CoolingPlants CoolingPlantsOf(const ProjectModel& project)
{
    const ProjectHvac& h = project.hvac;
    const int n = countedDayTypes(project);
    // The all-flags start true and the any-flags false, so the first day type alone decides them.
    // At least one day type is counted, so no flag is left at its start value by an empty loop.
    bool allNoCoil = true, allNoCurve = true, allDistrict = true, anyDistrict = false, anyWater = false;
    for (int d = 1; d <= n; ++d) {
        const int system = h.Kr_Systemval(d);
        allNoCoil = allNoCoil && (system == 4 || system == 5);
        allNoCurve = allNoCurve && h.Kr_SupplyAirTemp_high(d) == -999.0f;
        allDistrict = allDistrict && h.Kr_CoolFactor(d) == 1.0f;
        anyDistrict = anyDistrict || h.Kr_CoolFactor(d) == 1.0f;
        anyWater = anyWater || system == 3;
    }
    CoolingPlants p;
    p.noCoil = allNoCoil;
    p.noCooling = p.noCoil || allNoCurve;
    // The flags build on each other: no coil means no cooling, and no cooling means no chillers,
    // district cooling or water-borne cooling. Chillers and district cooling can both be present:
    // factors 1 and 3 on two day types make allDistrict false and anyDistrict true, so neither is
    // ruled out.
    p.noChillers = p.noCooling || allDistrict;
    p.noDistrict = p.noCooling || !anyDistrict;
    p.noWater = p.noCooling || !anyWater;
    return p;
}

float UpdateCoolFactorUsed(CalcContext& ctx)
{
    const ProjectHvac& h = ctx.project.hvac;
    float& used = ctx.tables.aggregation.Kr_CoolFactorUsed;
    const float F1 = h.Kr_CoolFactor(1);
    const float F2 = h.Kr_CoolFactor(2);
    if (ctx.project.kr.HVACDAY != 1) {
        used = F1;
    } else if (F1 == 1.0f || F2 == 1.0f) {
        // A factor of 1 marks district cooling and must not be mixed into the machines' mean.
        // Factors 1 and 3 give 3; with 1 and 1 neither branch assigns, so the value from an
        // earlier call is returned.
        if (F1 != 1.0f)
            used = F1;
        else if (F2 != 1.0f)
            used = F2;
    } else {
        const float w1 = ctx.tables.Lv_CoolElDayType(1);
        const float w2 = ctx.tables.Lv_CoolElDayType(2);
        const float w = w1 + w2;
        // Factors 3 and 2 with electricity 30 and 10 give (90 + 20) / 40 = 2.75. With next to no
        // electricity the weights would divide by about zero, so five weekdays and two holidays
        // weigh instead: (15 + 4) / 7 = 2.71.
        used = w > 0.001f ? (F1 * w1 + F2 * w2) / w : (5 * F1 + 2 * F2) / 7;
    }
    return used;
}

LockedDesignPower LockedDesignPowerOf(const ProjectModel& project)
{
    // The per-m² column of the locked powers: the net heating power of the building, the radiators
    // (the summed design power), the heating coil and the heat recovery.
    const DesignPowerSettings& e = project.designPower;
    LockedDesignPower lock;
    lock.locked = e.Bl_DimLocked != 0;
    for (int p = 0; p <= 1; ++p) {
        // The powers are copied whether or not the lock is set, so a caller has to test locked
        // before using them.
        lock.BuildingHeat[std::size_t(p)] = e.Kr_DimBuildingHeat(p, 0);
        lock.HeatRad[std::size_t(p)] = e.Kr_DimBuildingPower(p, 0);
        lock.HeatBatt[std::size_t(p)] = e.Kr_DimVentPower(p, 0);
        lock.HeatHX[std::size_t(p)] = e.Kr_DimRecoveryPower(p, 0);
    }
    return lock;
}

DayPartValues FourValues(const FysikalClass& q)
{
    return {q.Eff(1), q.Eff(2), q.Ene(1), q.Ene(2)};
}

void SetFourValues(FysikalClass& q, const DayPartValues& v)
{
    SetDayParts(q, v[0], v[1], v[2], v[3]);
}

void ReportBalanceError(CalcContext& ctx, const QString& description)
{
    ctx.prompt.message(ctx.texts.Strings(1307) + description, Buttons::Ok, Icon::Information, ctx.texts.Strings(1308));
    ctx.tables.markIncomplete(ctx.texts.Strings(1308));
}

void rederive(FysikalClass& q)
{
    // Writes the four values back unchanged; what index 0 held before has no influence.
    SetDayParts(q, q.Eff(1), q.Eff(2), q.Ene(1), q.Ene(2));
}

void SetTotalHeat(ResultatClass& R, const TotalHeatWater& water)
{
    const FysikalClass& HeatRad = *R.HeatRad();
    const FysikalClass& HeatBatt = *R.HeatBatt();
    double P[3] = {0, 0, 0};
    double E[3] = {0, 0, 0};
    for (int p = 1; p <= 2; ++p) {
        const float w = water.power[std::size_t(p)];
        P[p] = double(HeatRad.Eff(p)) + HeatBatt.Eff(p) + w;
        // This floor acts only when radiators and coil together are negative: -2 + 0.5 + 5 gives
        // 3.5, which is raised to 5. The energy has no such floor.
        if (w > P[p])
            P[p] = w;
        E[p] = double(HeatRad.Ene(p)) + HeatBatt.Ene(p) + water.energy[std::size_t(p)];
    }
    SetDayParts(*R.TotalHeat(), P[1], P[2], E[1], E[2]);
}

float ProfileHotWaterPower(const ProjectModel& project, int p)
{
    // On Auto the profile's design power is sized for the floor the project has now.
    return HotWaterDesignPower(project.QVV, project.building.Kr_Totalyta, p);
}

bool HasSolarCells(const Primärenergi& heat)
{
    for (int i = 1; i <= heat.UnitNr; ++i) {
        const auto unit = heat.Unit(i);
        // Units are numbered from 1, and a number without a unit is passed over.
        if (unit && unit->Heater_Nr == 14)
            return true;
    }
    return false;
}

void SetElectricityTotal(ResultatClass& R, bool chillers, bool water, const FysikalClass* solarCells)
{
    const FysikalClass& CoolMachEl = *R.CoolMachEl();
    const FysikalClass& CoolMachWaterEl = *R.CoolMachWaterEl();
    double P[3] = {0, 0, 0};
    double E[3] = {0, 0, 0};
    for (int p = 1; p <= 2; ++p) {
        // Powers add up each quantity's maximum, not its mean, while energies add up normally.
        for (const FysikalClass* q : {R.LightPart().get(), R.FanPart().get(), R.AuxPart().get(), R.ExtraEl().get()}) {
            P[p] += q->Maxeff(p);
            E[p] += q->Ene(p);
        }
        if (chillers) {
            P[p] += CoolMachEl.Maxeff(p);
            E[p] += CoolMachEl.Ene(p);
        }
        if (water) {
            P[p] += CoolMachWaterEl.Maxeff(p);
            E[p] += CoolMachWaterEl.Ene(p);
        }
        // Solar cells lower the energy but not the power. The energy is not held at zero: a use of
        // 40 with a yield of 50 gives -10.
        if (solarCells)
            E[p] -= solarCells->Ene(p);
    }
    SetDayParts(*R.ElTotal(), P[1], P[2], E[1], E[2]);
}

DayPartValues sum(const FysikalClass& a, const FysikalClass& b)
{
    const DayPartValues x = FourValues(a);
    const DayPartValues y = FourValues(b);
    return {x[0] + y[0], x[1] + y[1], x[2] + y[2], x[3] + y[3]};
}

DayPartValues deliveredCooling(const FysikalClass& el, const FysikalClass& district, const CoolingPlants& plants,
                               bool skip, float factor)
{
    DayPartValues v{};
    if (skip)
        return v;
    const DayPartValues e = FourValues(el);
    const DayPartValues di = FourValues(district);
    for (int i = 0; i < 4; ++i) {
        // Electricity 10 at factor 3 plus district cooling 5 delivers 35 when both plants run. The
        // flags are tested here as well, so values left in a quantity whose plant is absent do not
        // count.
        if (!plants.noChillers)
            v[i] += static_cast<float>(e[i]) * factor;
        if (!plants.noDistrict)
            v[i] += di[i];
    }
    return v;
}

void SettleCoolingPlants(ResultatClass& R, const CoolingPlants& plants)
{
    FysikalClass& CoolMachEl = *R.CoolMachEl();
    FysikalClass& CoolMachDi = *R.CoolMachDi();
    FysikalClass& CoolMachWater = *R.CoolMachWater();
    FysikalClass& CoolMachWaterEl = *R.CoolMachWaterEl();
    FysikalClass& CoolMachWaterDi = *R.CoolMachWaterDi();
    // District cooling.
    FysikalClass& CoolDistrict = *R.CoolDistrict();
    if (plants.noDistrict) {
        ZeroDayParts(CoolMachDi);
        ZeroDayParts(CoolMachWaterDi);
        ZeroDayParts(CoolDistrict);
    } else {
        // The parts are settled before CoolDistrict is formed from them. Without water-borne
        // cooling its district share is zeroed and left out of the sum.
        SumDayParts(CoolMachDi);
        if (plants.noWater) {
            ZeroDayParts(CoolMachWaterDi);
            SetFourValues(CoolDistrict, FourValues(CoolMachDi));
        } else {
            SumDayParts(CoolMachWaterDi);
            SetFourValues(CoolDistrict, sum(CoolMachWaterDi, CoolMachDi));
        }
    }

    // The machines' electricity.
    if (plants.noChillers) {
        ZeroDayParts(CoolMachEl);
        ZeroDayParts(CoolMachWaterEl);
    } else {
        SumDayParts(CoolMachEl);
        if (plants.noWater)
            ZeroDayParts(CoolMachWaterEl);
        else
            SumDayParts(CoolMachWaterEl);
    }

    // Water-borne cooling.
    FysikalClass& CoolMachWaterFree = *R.CoolMachWaterFree();
    if (plants.noWater) {
        ZeroDayParts(CoolMachWater);
        ZeroDayParts(CoolMachWaterFree);
    } else {
        SumDayParts(CoolMachWater);
        SumDayParts(CoolMachWaterFree);
    }
}

void SettleCoilAndDeliveredCooling(ResultatClass& R, const CoolingPlants& plants, float factor)
{
    // Tests noCoil rather than noCooling, because a coil without supply-air cooling can still
    // heat.
    if (plants.noCoil)
        ZeroDayParts(*R.HeatBatt());
    else
        SumDayParts(*R.HeatBatt());
    SetFourValues(*R.CoolMach(), deliveredCooling(*R.CoolMachEl(), *R.CoolMachDi(), plants, plants.noCooling, factor));
    // Replaces all four values of CoolMachWater, including those SettleCoolingPlants summed. The
    // skip flag is noWater here, since chillers may serve the supply air alone.
    SetFourValues(*R.CoolMachWater(),
                  deliveredCooling(*R.CoolMachWaterEl(), *R.CoolMachWaterDi(), plants, plants.noWater, factor));
}

}  // namespace kr7
