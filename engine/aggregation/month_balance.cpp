#include "engine/aggregation/month_balance.h"

#include "engine/aggregation/balance_common.h"
#include "engine/aggregation/day_parts.h"
#include "engine/aggregation/extra_el.h"
#include "engine/driver/calc_context.h"

#include "model/project/project_model.h"
#include "model/results/calc_results.h"

#include "core/numbers/arithmetic.h"

namespace kr7 {

namespace {


void monthBalance(CalcContext& ctx, std::int16_t k, std::int16_t m)
{
    const ProjectModel& project = ctx.project;
    ResultatClass& R = ctx.results.MonthResults(k, m);
    const auto& share = ctx.tables.MonthDistrub_Factors;

    // 1. Shares of the year and of the day.
    const double fM = m == 0 ? 1.0 : DaysInMonth(m) / 365.0;
    const double fD = 10.0 / 24.0;
    const float fN = 14.0f / 24.0f;
    const bool monthRun = project.kr.MonthDistrub_Control(1) == 1;

    FysikalClass& BuildingHeat = *R.BuildingHeat();
    FysikalClass& HeatRad = *R.HeatRad();
    FysikalClass& SecHeat = *R.SecHeat();
    FysikalClass& HeatBatt = *R.HeatBatt();
    FysikalClass& HeatHX = *R.HeatHX();

    // 2. Heating powers: the locked design powers, or the radiators carry building and secondary heat.
    const LockedDesignPower lock = LockedDesignPowerOf(project);
    if (lock.locked) {
        for (int p = 1; p <= 2; ++p)
            BuildingHeat.setEff(p, lock.BuildingHeat[p - 1]);
        for (int p = 1; p <= 2; ++p)
            HeatRad.setEff(p, lock.HeatRad[p - 1]);
        for (int p = 1; p <= 2; ++p)
            HeatBatt.setEff(p, lock.HeatBatt[p - 1]);
        for (int p = 1; p <= 2; ++p)
            HeatHX.setEff(p, lock.HeatHX[p - 1]);
    } else {
        for (int p = 1; p <= 2; ++p)
            HeatRad.setEff(p, BuildingHeat.Eff(p) + SecHeat.Eff(p));
    }
    // 3.
    rederive(BuildingHeat);
    rederive(HeatBatt);
    rederive(HeatHX);
    // 4. Radiator energy.
    for (int p : {0, 1, 2})
        HeatRad.setEne(p, BuildingHeat.Ene(p) + SecHeat.Ene(p));

    // 5. Extra electricity: the full connected power in both day parts, the energy by the month's share
    // of the year and, with the month operating times, by the month's operating shares (applied once:
    // a month that runs less lowers that month only).
    const ExtraElSum extra = ExtraElOf(project);
    double e1 = extra.energy * fD * fM;
    double e2 = extra.energy * fN * fM;
    if (monthRun) {
        const double s = double(share(6, m)) * share(0, m);
        e1 *= s;
        e2 *= s;
    }
    SetDayParts(*R.ExtraEl(), extra.power, extra.power, e1, e2);

    // 6. Hot water, from the detailed model or from the use profile.
    const bool monthFactors = project.kr.DistSTAR_Aktiv != 0;
    const double g = monthFactors ? project.kr.HotWaterMonthFactors(m) : 1.0;
    const HotWater_Class& detailed = ctx.tables.HotWater;
    const QVV_Class& QVV = project.QVV;
    FysikalClass& HotWater = *R.HotWater();
    if (detailed.Menu != 0) {
        SetDayParts(HotWater, detailed.Qm(m, 1) * g, detailed.Qm(m, 2) * g, detailed.Qm(m, 3) * g,
                    detailed.Qm(m, 4) * g);
    } else {
        const double ed = double(QVV.ford) * QVV.Ene(0) * 10;
        const double en = (100.0 - QVV.ford) * QVV.Ene(0) * 10;
        double f = fM * g;
        if (monthRun)
            f *= double(share(5, m)) * share(0, m);
        SetDayParts(HotWater, ProfileHotWaterPower(project, 1), ProfileHotWaterPower(project, 2), ed * f, en * f);
    }

    // 7. Total heat: the hot water's energies as step 6 gave them, its powers those of the use profile
    // whichever model gave the energies.
    SetTotalHeat(R, {{0.0f, ProfileHotWaterPower(project, 1), ProfileHotWaterPower(project, 2)},
                     {0.0, HotWater.Ene(1), HotWater.Ene(2)}});
    rederive(HeatRad);

    // 8. Building cooling: the cooling the cases took away, as a positive figure.
    FysikalClass& CoolCh = *R.CoolCh();
    SetDayParts(*R.BuildingCool(), -CoolCh.Eff(1), -CoolCh.Eff(2), -CoolCh.Ene(1), -CoolCh.Ene(2));

    // 9. Plants and cooling factor.
    const CoolingPlants plants = CoolingPlantsOf(project);
    const float factor = UpdateCoolFactorUsed(ctx);

    // 10 to 12. Heating coil, delivered machine cooling and water-borne cooling.
    SettleCoilAndDeliveredCooling(R, plants, factor);
    FysikalClass& CoolMach = *R.CoolMach();
    FysikalClass& CoolMachEl = *R.CoolMachEl();
    FysikalClass& CoolMachDi = *R.CoolMachDi();
    FysikalClass& CoolMachWater = *R.CoolMachWater();

    // 13. Cooling totals.
    FysikalClass& CoolBatt = *R.CoolBatt();
    FysikalClass& CoolTotal = *R.CoolTotal();
    FysikalClass* cooling[] = {&CoolMach, &CoolBatt, R.CoolNeed().get(), R.CoolHX().get(), &CoolCh};
    if (plants.noCooling) {
        for (FysikalClass* q : cooling)
            ZeroDayParts(*q);
        ZeroDayParts(CoolTotal);
    } else {
        for (FysikalClass* q : cooling)
            SumDayParts(*q);
        SetFourValues(CoolTotal, plants.noWater ? FourValues(CoolBatt) : sum(CoolMachWater, CoolBatt));
    }

    // 14 to 16. District cooling, the machines' electricity and water-borne cooling by the plants there are.
    SettleCoolingPlants(R, plants);

    // 17.
    SumDayParts(HotWater);
    SumDayParts(*R.ExtraEl());
    SumDayParts(HeatHX);
    SumDayParts(HeatBatt);

    // 18 - 20. Internal gains: with the month operating times the utilised energies of the month replace
    // those of the cases; the powers stay.
    // The free-heat step of the day type books them month by month.
    const auto& gain = ctx.tables.freeHeat.Kr_MonthGainEnergy;
    FysikalClass& LightPart = *R.LightPart();
    FysikalClass& PersonPart = *R.PersonPart();
    FysikalClass& AuxPart = *R.AuxPart();
    if (monthRun)
        for (int p = 1; p <= 2; ++p)
            LightPart.setEne(p, gain(p, 1, m) * share(1, m));
    SumDayParts(LightPart);
    SumDayParts(*R.FanPart());
    if (monthRun)
        for (int p = 1; p <= 2; ++p)
            PersonPart.setEne(p, gain(p, 2, m) * share(2, m));
    SumDayParts(PersonPart);
    if (monthRun)
        for (int p = 1; p <= 2; ++p)
            AuxPart.setEne(p, gain(p, 3, m) * share(3, m));
    SumDayParts(AuxPart);
    SumDayParts(SecHeat);

    // 21. Electricity total; the water-borne cooling's electricity counts only beside the chillers'. The
    // month's solar-cell electricity is taken off as the year's is off the year's total, so that the
    // month totals are the building's bought electricity month by month.
    FysikalClass& SolCellPart = *R.SolCellPart();
    SumDayParts(SolCellPart);
    SetElectricityTotal(R, !plants.noChillers, !plants.noChillers && !plants.noWater,
                        HasSolarCells(project.heatProduction) ? &SolCellPart : nullptr);

    // 22. Day types with cooling factors of their own: the machine cooling of this day type by its own.
    const ProjectHvac& h = project.hvac;
    if (h.Kr_CoolFactor(1) != h.Kr_CoolFactor(2)) {
        const float own = h.Kr_CoolFactor(k);
        const DayPartValues el = FourValues(CoolMachEl);
        const DayPartValues di = FourValues(CoolMachDi);
        DayPartValues v{};
        for (int i = 0; i < 4; ++i)
            v[i] = static_cast<float>(el[i]) * own + di[i];
        SetFourValues(CoolMach, v);
    }

    // 23.
    SetFourValues(CoolTotal, sum(CoolMachWater, CoolBatt));
}

}  // namespace

void CalcMonthBalance(CalcContext& ctx, std::int16_t k, std::int16_t m)
{
    RunBalance(ctx, [&] { monthBalance(ctx, k, m); });
}

}  // namespace kr7
