#include "engine/driver/day_type_start.h"
#include "model/hvac/special_inair.h"

#include "engine/driver/calc_context.h"
#include "engine/hvac/air_flow_control.h"
#include "engine/hvac/hvac_run.h"
#include "engine/hvac/leakage_loss.h"
#include "model/project/project_model.h"

#include "core/base/conversions.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"

namespace kr7 {

namespace {
// "The design flow cannot be chosen: unknown choice" of the design-flow step.
constexpr int TextUnknownFlowChoice = 1194;
}  // namespace

void DayTypeStart(CalcContext& ctx)
{
    RunTables& t = ctx.tables;
    RunKeep& k = ctx.keep;
    const std::int16_t d = ctx.USERDAY_I;
    for (int c = -100; c <= 100; ++c) {
        // The diagram copies come from the previous run: this run's tables are still empty here.
        for (int p = 1; p <= 2 && k.lastTaken; ++p) {
            if (k.Pl_DiagBalans != 0) {
                k.Lv_DiagBalansTemp(p, c) = k.Lv_LastBalansTemp(d, p, c);
                k.Lv_DiagBalansB(p, c) = k.Lv_LastBalansB(d, p, c);
            }
            if (k.Pl_DiagIndoor != 0)
                k.Lv_DiagIndoorTemp(p, c) = k.Lv_LastIndoorTemp(d, p, c);
            if (k.Pl_DiagPower != 0) {
                k.Lv_DiagPartOfYear(p, c) = k.Lv_LastPartOfYear(p, c);
                k.Lv_DiagPower(p, c) = k.Lv_LastPower(d, p, c);
            }
        }
        t.Lv_ActivCoolFlow(0, c) = 0;
        t.Lv_ActivCoolFlow(1, c) = 0;
        for (int row = 1; row <= 25; ++row)
            t.Pv_ClassValue(c, row) = 0;
        // The day-course trace holds what this day type's run writes, a repeated run's included.
        for (int item = 1; item <= 224; ++item)
            t.dayCourse.Pv_DayCourseTrace(c, item) = 0;
    }
    const envelope::ExternalBuildingPart& space = ctx.project.envelope.ProjectAttachedSpace;
    t.Lv_PartUA(7) = CSng(double(space.Uval(6)) * space.Area(6));
}

void CalcLeakageGain(CalcContext& ctx)
{
    RunTables& t = ctx.tables;
    const std::int16_t d = ctx.USERDAY_I;
    for (int c = -100; c <= 100; ++c)
        t.envelopeLoss.Lv_LeakLoss(c, 0) = GetLeakageLoss(ctx, 1, t.Lv_InDoorTemp_Min(d, c, 1), c / 2.0);
}

void DesignSupplyAirFlow(CalcContext& ctx)
{
    const ProjectHvac& h = ctx.project.hvac;
    RunTables& t = ctx.tables;
    const std::int16_t d = ctx.USERDAY_I;
    const ClimateStepTables& k = t.climateStep;
    const float designCase = hvac::CalcAirFlow(ctx, 0, h.Kr_SupplyAirTemp_low(d), k.Kv_MaxTempReal(0),
                                               CInt(2.0 * k.Kv_MaxTempFik(0)), 1)
                                 .value_or(0.0f);
    t.Kr_SupplyAirFlow_Need(d) = CSng(10.0 * designCase);

    const int system = h.Kr_Systemval(d);
    const float hygiene = std::max(t.Pv_HygienFlowStart(d - 1), t.Pv_HygienFlowStart(d - 1 + 2));
    // These systems' "own largest flow" option is the day type's first supply-air switch, the one the
    // intake-air curve also reads; the outdoor-controlled flow's switch does not choose the design flow.
    const bool ownMax = h.Kr_SpecialInairI(d, ahu::IntakeCurveSwitch) == 1;
    if (system == 3) {
        float largest = hygiene;
        if (ownMax && h.Kr_MinFlow(d, 0) > largest)
            largest = h.Kr_MinFlow(d, 0);
        hvac::setSupplyAirFlowMax(ctx, largest);
        // Without the option the unit's speed control is off for this day type; the fan part-load
        // law reads the speed control of variable-flow systems only, so nothing in the run changes.
    }
    // Systems with water-borne cooling, exhaust air and natural ventilation always take the largest
    // flow (or the hygiene flow) as their design flow; the choice is the run's, the user's stays.
    const bool fixedSystem = system == 3 || system == 4 || system == 5;
    const std::int16_t choice = fixedSystem ? std::int16_t(1) : h.Bl_UserFlowSel(d);
    switch (choice) {
    case -1:
        hvac::setSupplyAirFlowDim(ctx, t.Kr_SupplyAirFlow_Need(d));
        break;
    case 1:
        hvac::setSupplyAirFlowDim(ctx, hvac::SupplyAirFlowMax(ctx));
        break;
    case 0:
        hvac::setSupplyAirFlowDim(ctx, std::min(t.Kr_SupplyAirFlow_Need(d), hvac::SupplyAirFlowMax(ctx)));
        break;
    default:
        ctx.prompt.message(ctx.texts.Strings(TextUnknownFlowChoice), Buttons::Ok, Icon::Question,
                           QStringLiteral("Modul: Darire Vovovoro"));
        break;
    }
    if (fixedSystem)
        hvac::setSupplyAirFlowDim(ctx, ownMax ? hvac::SupplyAirFlowMax(ctx) : hygiene);
}

}  // namespace kr7

namespace kr7 {

void SetTempAfterHX(CalcContext& ctx)
{
    RunTables& t = ctx.tables;
    const std::int16_t U = ctx.USERDAY_I;
    auto& after = t.hvac.Lv_TempAfterHX;
    for (int c = -100; c <= 100; ++c) {
        const double eta = t.Lv_VerkningsgradClass(U, c) / 100.0;
        for (int d = 1; d <= 2; ++d) {
            const double intake = t.Lv_IntakeAirTemp(U, d, c);
            const double extract = t.Lv_InDoorTempCase(U, d, c);
            after(U, d, c) = CSng(extract > intake ? intake + eta * (extract - intake) : intake);
        }
        after(U, 0, c) = CSng((double(after(U, 1, c)) + after(U, 2, c)) / 2);
    }
}

}  // namespace kr7
