#include "engine/driver/finish_run.h"

#include "core/base/fpcheck.h"

#include "engine/driver/envelope_results.h"
#include "model/hotwater/hot_water_run.h"
#include "model/heatproduction/primar_energi.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"

#include "core/base/conversions.h"

namespace kr7 {

namespace {

using Q = ResultatClass::Quantity;

void keepPrevious(Array<float, 2>& S, int lastRow)
{
    S(0, 1) = S(0, 0);
    S(1, 1) = S(1, 0);
    for (int r = 1; r <= lastRow; ++r) {
        S(r, 3) = S(r, 2);
        S(r, 5) = S(r, 4);
    }
}

void row(Array<float, 2>& S, int r, const ResultatClass& result, Q q)
{
    const FysikalPtr& f = result.quantity(q);
    S(r, 2) = f ? f->Maxeff(0) : 0.0f;
    S(r, 4) = f ? f->Ene(0) : 0.0f;
}

}  // namespace

void FinishFullRun(CalcContext& ctx, HeatModelRef& heat)
{
    // What the diagrams' memory curves of the next run start from.
    RunKeep& keep = ctx.keep;
    const RunTables& t = ctx.tables;
    for (int c = -100; c <= 100; ++c) {
        for (int p = 1; p <= 2; ++p) {
            keep.Lv_LastPartOfYear(p, c) = t.climateStep.Kv_FikPartOfYear(p, c);
            for (int d = 1; d <= 2; ++d) {
                keep.Lv_LastBalansTemp(d, p, c) = t.Lv_BalansTemp(d, p - 1, c);
                keep.Lv_LastIndoorTemp(d, p, c) = t.Lv_InDoorTempCase(d, p, c);
                keep.Lv_LastPower(d, p, c) = t.Lv_PowerSet(d, 0, p, c);
                keep.Lv_LastBalansB(d, p, c) = t.hvac.Lv_BalanceHeat(d, p, c);
            }
        }
    }
    keep.lastTaken = true;
    // The detailed hot-water window draws its losses against the zone temperatures this run found.
    SetHotWaterSurroundings(ctx.tables.hotWaterEnv, &ctx.tables.Lv_InDoorTempCase);
    ResultatClass& result = ctx.results.CalcResult;
    Array<float, 2>& S = ctx.keep.Lv_ResultSummary;
    if (ctx.keep.Pl_KeepPrevSummary != 0)
        keepPrevious(S, 13);
    S(0, 0) = 1.0f;
    S(1, 0) = ctx.project.hvac.Kr_CoolFactor(1);
    static constexpr Q yearRows[] = {Q::TotalHeat, Q::CoolTotal,  Q::ElTotal,      Q::AuxPart, Q::LightPart,
                                     Q::ExtraEl,   Q::PersonPart, Q::SolarPart,    Q::CoolDistrict,
                                     Q::SolCellPart, Q::HeatRad,  Q::HeatBatt,     Q::HotWater};
    for (int i = 0; i < 13; ++i)
        row(S, i + 1, result, yearRows[i]);

    // The part of the hot water's heat that does not heat the building.
    const float kept = 1.0f - ctx.tables.HotWater.HeatBalance / 100.0f;
    for (int k = 0; k <= 2; ++k)
        result.HeatWaterWaist()->setEne(k, CSng(double(result.HotWater()->Ene(k)) * kept));

    if (heat) {
        heat->set_Combined();
        // The check reads the finished run; a run it cannot check stays unchecked (edition 0).
        Bbr24Figures bbr;
        if (ctx.hooks.RegulationFigures) {
            const FloatingPointPause checkWork;
            bbr = ctx.hooks.RegulationFigures(ctx, *heat);
        }
        TransferBbrResults(result, *heat, bbr);
    }
    static constexpr Q primaryRows[] = {Q::PrimEnergy_Radiator, Q::PrimEnergy_Ventilation, Q::PrimEnergy_Hotwater,
                                        Q::PrimEnergy_Total, Q::PrimEnergy_SolarCollector};
    for (int i = 0; i < 5; ++i)
        row(S, 16 + i, result, primaryRows[i]);
    row(S, 21, result, Q::BBR);
    S(21, 2) = 0;

    // The very first run has nothing before it: it is its own "before".
    if (S(0, 1) == 0)
        keepPrevious(S, 9);

    if (ctx.hooks.ResultsWindowNewData) {
        const FloatingPointPause windowWork;
        ctx.hooks.ResultsWindowNewData();
    }
}

}  // namespace kr7
