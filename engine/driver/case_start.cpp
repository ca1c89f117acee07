#include "engine/driver/case_start.h"

#include "engine/driver/calc_context.h"
#include "engine/driver/indoor_services.h"
#include "engine/hvac/hvac_run.h"
#include "model/heatproduction/floor_units.h"
#include "model/heatproduction/primar_energi.h"
#include "model/project/project_model.h"

#include "core/base/conversions.h"
#include "core/numbers/arithmetic.h"

namespace kr7 {


void PrepareCase(CalcContext& ctx, const Primärenergi* heatModel, std::int16_t cls, CaseStartValues& v)
{
    RunTables& t = ctx.tables;
    const ClimateStepTables& k = t.climateStep;
    const ProjectModel& project = ctx.project;
    const std::int16_t d = ctx.USERDAY_I;
    const int c = cls;

    v.work(1, 1) = 0;
    v.work(2, 1) = 0;
    t.Lv_CoilPower(1, c) = CaseCoilPower{};
    t.Lv_CoilPower(2, c) = CaseCoilPower{};

    // The detailed hot-water model's power of the class, W per m² of floor; the case balance hands the
    // heat production kW for the whole building.
    if (t.HotWater.Menu == 1) {
        const double area = project.building.Kr_Totalyta;
        v.hotWaterDay = static_cast<float>(floor_units::buildingKW(t.hotWaterPower.DetailedClassPower(1, c), area));
        v.hotWaterNight = static_cast<float>(floor_units::buildingKW(t.hotWaterPower.DetailedClassPower(2, c), area));
    }

    for (int p = 1; p <= 2; ++p) {
        t.Lv_SupplyTemp1(d, p, c) = 99;
        t.Lv_SupplyTemp2(d, p, c) = 99;
        t.Lv_SupplyTemp3(d, p, c) = 99;
        t.Lv_ExhaustTemp1(d, p, c) = 99;
        t.Lv_ExhaustTemp2(d, p, c) = 99;
        t.Lv_ExhaustTemp3(d, p, c) = 99;
    }

    v.outdoorTemps(1) = k.Kv_MeanOutTemp(1, c);
    v.outdoorTemps(2) = k.Kv_MeanOutTemp(2, c);

    const float T = static_cast<float>(c) / 2.0f;
    v.outdoorTemp = T;
    v.leakage(1) = GetLeakageLoss(ctx, 1, t.Lv_InDoorTempCase(d, 1, c), T);
    v.leakage(2) = GetLeakageLoss(ctx, 2, t.Lv_InDoorTempCase(d, 2, c), T);

    const int units = heatModel ? static_cast<int>(MinSingle(heatModel->UnitNr, 25)) : 0;
    for (int u = 1; u <= units; ++u)
        for (int item : {0, 2, 4})
            t.Lv_UnitCaseValues(u, c, item) = d == 1 ? 0.0f : t.Lv_UnitCaseStart(u, c, item);

    t.Pv_ClassValue(c, 3) = static_cast<float>(Int(t.Kv_UseHours(1, c) + 0.5));
    t.Pv_ClassValue(c, 4) = static_cast<float>(Int(t.Kv_UseHours(2, c) + 0.5));

    v.classBelow = static_cast<float>(c - 1);
    v.internal(1) = t.Lv_PowerSet(d, 0, 1, c);
    v.internal(2) = t.Lv_PowerSet(d, 0, 2, c);
    v.swing = t.Lv_InDoorTempCase(d, 1, c) - t.Lv_InDoorTempCase(d, 2, c);

    // The design flow of the run, as the day type's design step chose it (the project keeps the user's).
    // A design flow of 0 would divide by zero: the day type goes on with a tiny flow instead.
    float designFlow = hvac::SupplyAirFlowDim(ctx);
    if (designFlow < 1E-12f) {
        designFlow = 1E-12f;
        hvac::setSupplyAirFlowDim(ctx, designFlow);
    }
    const float flowFactor = t.Lv_FlowFactor(0);
    if (static_cast<float>(designFlow * flowFactor) == 0.0f) {
        v.lift = 0;
        return;
    }
    const float Q = (T - t.Lv_BalansTemp(d, 0, c)) * t.Lv_LossFactor(0, c);
    const float G = t.Lv_InDoorTempCase(d, 1, c) - t.Lv_GroundSideTemp(0, 1, c);
    const double diff = TempClassDiffValue(c, d, t.Lv_InDoorTempCase, k.Kv_FikPartOfYear);
    const double ground = (G - diff) * t.Lv_BaseUA / project.building.Kr_Totalyta;
    v.lift = static_cast<float>(((Q - ground) / AirHeatCapacity * 1000.0) / designFlow / flowFactor);
}

}  // namespace kr7
