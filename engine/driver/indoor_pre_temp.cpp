#include "engine/driver/indoor_pre_temp.h"

#include "engine/driver/calc_context.h"
#include "engine/driver/indoor_services.h"
#include "engine/driver/indoor_step_error.h"
#include "engine/driver/indoor_texts.h"
#include "model/project/project_model.h"

#include "core/base/fpcheck.h"

namespace kr7 {

namespace {

struct PartResult {
    float balance;
    float indoor;
};

// One day part of a class: heat needed below the lowest permitted temperature less the gain rise (plus
// the ground term), free-running up to the highest permitted temperature less the gain rise (plus the
// ground term at that temperature), overheating above. The free-running limit is taken at the highest
// permitted temperature in both day parts, so that it meets the overheating balance temperature.
PartResult SettlePart(float T, float Imin, float Imax, float G, float g, float groundMin, float V)
{
    const float heatLimit = (Imin - G) + groundMin;
    if (T < heatLimit)
        return {heatLimit, Imin};
    const float overheatBalance = (Imax - G) + g * (Imax - V);
    if (T < overheatBalance) {
        const float free = T + G;
        return {T, free - g * (free - V)};
    }
    return {overheatBalance, Imax};
}

}  // namespace

void PreTemp(CalcContext& ctx)
{
    RunTables& t = ctx.tables;
    try {
        FloatingPointStage fp;
        const ProjectModel& project = ctx.project;
        const auto& base = project.building.Kr_Base;
        const std::int16_t U = ctx.USERDAY_I;

        for (int i = 4; i <= 7; ++i)
            t.Lv_DiagramMarks(i) = 101.0f;

        const float s = t.Lv_PartUA(8) + t.Lv_PartUA(6);
        float g = base(2) * base(0);
        if (!(s < 1e-20))
            g = g / project.building.Kr_Totalyta / s;
        fp.check();

        const int lo = t.Kv_MinTempClass(0);
        const int hi = t.Kv_MaxTempClass(0);
        for (int c = lo; c <= hi; ++c) {
            const float T = static_cast<float>(c) / 2.0f;
            const float Imax_d = t.Lv_InDoorTemp_Max(U, c, 1);
            const float Imax_n = t.Lv_InDoorTemp_Max(U, c, 2);
            const float Imin_d = t.Lv_InDoorTemp_Min(U, c, 1);
            const float Imin_n = t.Lv_InDoorTemp_Min(U, c, 2);
            const float gd = g * (Imin_d - base(3));
            const float gn = g * (Imin_n - base(3));
            // The run's efficiency: where it follows a curve over the classes, its largest value.
            t.Lv_RecoveryEff(0, c) = t.Kr_Verkningsgrad(U) / 100;
            t.Lv_RecoveryEff(1, c) = t.Kr_Verkningsgrad(U) / 100;
            SetClassLossFactors(ctx, 1, static_cast<std::int16_t>(c));
            SetClassLossFactors(ctx, 2, static_cast<std::int16_t>(c));
            const float Gd = t.Lv_PowerSet(U, 0, 1, c) * t.Lv_LossResistance(0, c);
            t.Lv_GainTemp(U, 0, c) = Gd;
            const float Gn = t.Lv_PowerSet(U, 0, 2, c) * t.Lv_LossResistance(1, c);
            t.Lv_GainTemp(U, 1, c) = Gn;

            const PartResult day = SettlePart(T, Imin_d, Imax_d, Gd, g, gd, t.Lv_GroundSideTemp(0, 1, c));
            t.Lv_BalansTemp(U, 0, c) = day.balance;
            t.Lv_InDoorTempCase(U, 1, c) = day.indoor;
            t.Lv_InDoorTempCase(U, 0, c) = day.indoor;
            const PartResult night = SettlePart(T, Imin_n, Imax_n, Gn, g, gn, t.Lv_GroundSideTemp(0, 2, c));
            t.Lv_BalansTemp(U, 1, c) = night.balance;
            t.Lv_InDoorTempCase(U, 2, c) = night.indoor;
            t.Lv_InDoorTempCase(U, -1, c) = night.indoor;
            fp.check();
        }
        for (int c = -100; c < lo; ++c) {
            t.Lv_GainTemp(U, 0, c) = t.Lv_GainTemp(U, 0, lo);
            t.Lv_GainTemp(U, 1, c) = t.Lv_GainTemp(U, 1, lo);
        }
        for (int c = hi + 1; c <= 100; ++c) {
            t.Lv_GainTemp(U, 0, c) = t.Lv_GainTemp(U, 0, hi);
            t.Lv_GainTemp(U, 1, c) = t.Lv_GainTemp(U, 1, hi);
        }
    } catch (const std::exception& e) {
        ReportStepError(ctx, QStringLiteral("PreTemp"), StepErrorText(e), QStringLiteral("\nLA = "),
                        IndoorText::PreTempIncomplete);
    }
}

}  // namespace kr7
