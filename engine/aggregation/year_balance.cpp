#include "engine/aggregation/year_balance.h"

#include "engine/aggregation/balance_common.h"
#include "engine/aggregation/day_parts.h"
#include "engine/aggregation/extra_el.h"
#include "engine/driver/calc_context.h"

#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"

#include <cmath>

namespace kr7 {

namespace {

// The case power of greatest magnitude of kind k and day part p over the classes, with its sign; the
// first one met wins a tie (the lower class, the weekday before the holiday).
float extremePower(const Array<float, 4>& T, int k, int p, int low, int high, bool twoDayTypes)
{
    float m = 0;
    for (int c = low; c <= high; ++c) {
        if (std::fabs(T(1, k, p, c)) > std::fabs(m))
            m = T(1, k, p, c);
        if (twoDayTypes && std::fabs(T(2, k, p, c)) > std::fabs(m))
            m = T(2, k, p, c);
    }
    return m;
}


void yearBalance(CalcContext& ctx)
{
    const ProjectModel& project = ctx.project;
    RunTables& t = ctx.tables;
    AggregationTables& a = t.aggregation;
    ResultatClass& R = ctx.results.CalcResult;
    const int low = t.Kv_MinTempClass(0);
    const int high = t.Kv_MaxTempClass(0);
    const bool twoDayTypes = t.Pl_DetailMode != 0;

    FysikalClass& BuildingHeat = *R.BuildingHeat();
    FysikalClass& HeatRad = *R.HeatRad();
    FysikalClass& SecHeat = *R.SecHeat();
    FysikalClass& HeatBatt = *R.HeatBatt();
    FysikalClass& HeatHX = *R.HeatHX();
    FysikalClass& CoolCh = *R.CoolCh();

    // The case results that later steps switch off are taken once per run, so that a second call
    // starts from the same figures as the first.
    if (!a.yearInputsKept) {
        const DayPartValues c = FourValues(CoolCh);
        for (int i = 0; i < 4; ++i)
            a.keptCoolCh[i] = static_cast<float>(c[i]);
        a.keptHeatBattEne[0] = HeatBatt.Ene(1);
        a.keptHeatBattEne[1] = HeatBatt.Ene(2);
        a.yearInputsKept = true;
    }
    for (int p = 1; p <= 2; ++p)
        HeatBatt.setEne(p, a.keptHeatBattEne[p - 1]);

    // 1. Heating design powers. Locked, the year's building heat and radiators both take the locked
    // radiator power (the summed design power of the building); the locked net building heat is the
    // months' figure and plays no part here.
    const LockedDesignPower lock = LockedDesignPowerOf(project);
    const auto& heat = a.Kr_ClassHeatPower;
    for (int p = 1; p <= 2; ++p) {
        if (lock.locked) {
            BuildingHeat.setEff(p, lock.HeatRad[p - 1]);
            HeatRad.setEff(p, lock.HeatRad[p - 1]);
            SecHeat.setEff(p, 0);
            HeatBatt.setEff(p, lock.HeatBatt[p - 1]);
            HeatHX.setEff(p, lock.HeatHX[p - 1]);
        } else {
            BuildingHeat.setEff(p, extremePower(heat, 3, p, low, high, twoDayTypes));
            SecHeat.setEff(p, extremePower(heat, 2, p, low, high, twoDayTypes));
            HeatBatt.setEff(p, extremePower(heat, 1, p, low, high, twoDayTypes));
            HeatHX.setEff(p, extremePower(heat, 0, p, low, high, twoDayTypes));
        }
    }

    // 2. Cooling powers; the weekday's cooling factor serves both day types here.
    const float F1 = project.hvac.Kr_CoolFactor(1);
    const auto& cool = a.Kr_ClassCoolPower;
    FysikalClass& CoolBatt = *R.CoolBatt();
    FysikalClass& CoolMachEl = *R.CoolMachEl();
    FysikalClass& CoolMachWater = *R.CoolMachWater();
    FysikalClass& CoolMachWaterEl = *R.CoolMachWaterEl();
    for (int p = 1; p <= 2; ++p) {
        CoolBatt.setEff(p, extremePower(cool, 0, p, low, high, twoDayTypes));
        CoolMachEl.setEff(p, F1 < 0.01f ? 0.0f : CoolBatt.Eff(p) / F1);
        CoolMachWater.setEff(p, extremePower(cool, 1, p, low, high, twoDayTypes));
        CoolMachWaterEl.setEff(p, F1 < 0.01f ? 0.0f : CoolMachWater.Eff(p) / F1);
    }

    // 3. Day-part consistency.
    for (FysikalClass* q : {&BuildingHeat, &SecHeat, &HeatBatt, &HeatHX})
        rederive(*q);
    for (int p = 1; p <= 2; ++p)
        HeatRad.setEne(p, BuildingHeat.Ene(p) + SecHeat.Ene(p));
    // Locked, the secondary heat is 0 and the sum leaves the radiators at the locked radiator power.
    for (int p = 1; p <= 2; ++p)
        HeatRad.setEff(p, BuildingHeat.Eff(p) + SecHeat.Eff(p));
    rederive(HeatRad);
    for (FysikalClass* q : {&CoolBatt, &CoolMachEl, &CoolMachWater, &CoolMachWaterEl})
        rederive(*q);

    // 4. Extra electricity: the full power in both day parts, 10 of the 24 hours' energy in the day part.
    const ExtraElSum extra = ExtraElOf(project);
    SetDayParts(*R.ExtraEl(), extra.power, extra.power, extra.energy * 5 / 12, extra.energy * 7 / 12);

    // 5. Hot water, from the detailed model or the use profile. On Auto the profile's design power is
    // sized for the floor the project has now: the power per m² it stores is that of the floor it was
    // last sized for, which a type building started at another size no longer has.
    const HotWater_Class& detailed = t.HotWater;
    const QVV_Class& QVV = project.QVV;
    FysikalClass& HotWater = *R.HotWater();
    const TotalHeatWater profile{{0.0f, ProfileHotWaterPower(project, 1), ProfileHotWaterPower(project, 2)},
                                 {0.0, double(QVV.Ene(0)) * 10 * QVV.ford, (100.0 - QVV.ford) * QVV.Ene(0) * 10}};
    if (detailed.Menu == 1)
        SetDayParts(HotWater, detailed.q(1), detailed.q(2), detailed.q(3), detailed.q(4));
    else
        SetDayParts(HotWater, profile.power[1], profile.power[2], profile.energy[1], profile.energy[2]);

    // 6. Total heat: the hot water of the use profile in both hot-water models.
    SetTotalHeat(R, profile);

    // 7. Building cooling, from the cases' cooling as the run found it.
    SetDayParts(*R.BuildingCool(), -a.keptCoolCh[0], -a.keptCoolCh[1], -a.keptCoolCh[2], -a.keptCoolCh[3]);

    // 8. Plants and the cooling factor in force.
    const CoolingPlants plants = CoolingPlantsOf(project);
    const float factor = UpdateCoolFactorUsed(ctx);

    // 9 to 11. Heating coil, delivered cooling of the machines and of the water-borne system.
    SettleCoilAndDeliveredCooling(R, plants, factor);
    FysikalClass& CoolMach = *R.CoolMach();

    // 12.
    FysikalClass* cooling[] = {&CoolMach, &CoolBatt, R.CoolNeed().get(), R.CoolHX().get(), &CoolCh};
    if (plants.noCooling) {
        for (FysikalClass* q : cooling)
            ZeroDayParts(*q);
        ZeroDayParts(*R.CoolTotal());
    } else {
        for (FysikalClass* q : cooling)
            SumDayParts(*q);
    }

    // 13 to 15. District cooling, the machines' electricity and water-borne cooling by the plants there are.
    SettleCoolingPlants(R, plants);

    // 16.
    FysikalClass& LightPart = *R.LightPart();
    FysikalClass& FanPart = *R.FanPart();
    FysikalClass& PersonPart = *R.PersonPart();
    FysikalClass& AuxPart = *R.AuxPart();
    for (FysikalClass* q : {&HeatBatt, &LightPart, &FanPart, &PersonPart, &AuxPart, &SecHeat})
        SumDayParts(*q);

    // 17. Electricity total: the parts' maximum powers, the energies less what solar cells produce.
    FysikalClass& SolCellPart = *R.SolCellPart();
    SumDayParts(SolCellPart);
    const bool solarCells = HasSolarCells(project.heatProduction);
    SetElectricityTotal(R, !plants.noChillers, !plants.noWater, solarCells ? &SolCellPart : nullptr);

    // 18. Cooling total.
    SetFourValues(*R.CoolTotal(), sum(CoolMachWater, CoolBatt));
}

}  // namespace

void CalcEnergyBalance(CalcContext& ctx)
{
    RunBalance(ctx, [&] { yearBalance(ctx); });
}

}  // namespace kr7
