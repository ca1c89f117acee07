/*
 * Gives the air-handling steps the values of a run without writing to the project's inputs. Flows
 * follow an overlay: a setter stores the value and raises a flag in the run's tables, and the
 * getter falls back to the project while the flag is zero. The fan schedule is likewise copied
 * into the tables on first use. These are indexed by ctx.USERDAY_I, so the current day type must
 * be set before a call.
 */
#include "engine/hvac/hvac_run.h"

#include "engine/hvac/hvac_external.h"

#include "model/envelope/external_building_part.h"
#include "model/project/project_model.h"
#include "model/schedules/shema_grupp.h"

#include "core/base/conversions.h"

namespace kr7::hvac {

float SupplyAirFlowDim(const CalcContext& ctx)
{
    const int U = ctx.USERDAY_I;
    return ctx.tables.hvac.DimSet(U) ? ctx.tables.hvac.Kr_SupplyAirFlow_Dim(U) : ctx.project.hvac.Kr_SupplyAirFlow_Dim(U);
}

void setSupplyAirFlowDim(CalcContext& ctx, float value)
{
    const int U = ctx.USERDAY_I;
    ctx.tables.hvac.Kr_SupplyAirFlow_Dim(U) = value;
    // The getter tests this flag, not the value, so a stored flow of 0 still overrides the
    // project's.
    ctx.tables.hvac.DimSet(U) = -1;
}

float SupplyAirFlowMax(const CalcContext& ctx)
{
    const int U = ctx.USERDAY_I;
    return ctx.tables.hvac.MaxSet(U) ? ctx.tables.hvac.Kr_SupplyAirFlow_Max(U) : ctx.project.hvac.Kr_SupplyAirFlow_Max(U);
}

void setSupplyAirFlowMax(CalcContext& ctx, float value)
{
    const int U = ctx.USERDAY_I;
    ctx.tables.hvac.Kr_SupplyAirFlow_Max(U) = value;
    ctx.tables.hvac.MaxSet(U) = -1;
}

FanScheduleState FanSchedule(CalcContext& ctx, Shema*& schedule)
{
    schedule = nullptr;
    const int U = ctx.USERDAY_I;
    const std::int16_t slot = ctx.GS.ExistShema(U, 0, 1, 1);
    if (slot == 0)
        return FanScheduleState::None;
    HvacTables& t = ctx.tables.hvac;
    if (!t.FanScheduleCopied(U)) {
        const ShemaRef source = ctx.GS.slotShema(U, slot);
        if (!source)
            return FanScheduleState::Missing;
        // Later calls skip this copy, so changes made through the returned pointer last for the
        // run.
        t.FanSchedule(U) = *source;
        t.FanScheduleCopied(U) = -1;
    }
    schedule = &t.FanSchedule(U);
    return FanScheduleState::Present;
}

// Ties go to the even class: 10.25 gives 20.5 and class 20, while 10.75 gives 21.5 and class 22.
std::int16_t ClassOf(double temperature) { return CInt(2 * temperature); }

bool NightCooling(CalcContext& ctx, float temperature) { return ActiveNightCoolingOn(ctx, temperature, 1); }

float AttachedSpaceMaxTemp(CalcContext& ctx, int d, float buildingTemp, float outdoorTemp)
{
    // The lambda holds ctx by reference, so this context must not outlive the call.
    const envelope::AttachedSpaceContext space{
        ctx.tables.climateStep.Kv_MeanOutTemp, ctx.tables.climateStep.Kv_FikPartOfYear, ctx.tables.Lv_InDoorTempCase,
        ctx.USERDAY_I, [&ctx](int direction, int kind, float t) { return GetVstreck(ctx, direction, kind, t); },
        ctx.project.building};
    // The space model keeps the heat and cooling of its last class; the run works on a copy so the
    // project's object stays as the user left it.
    envelope::ExternalBuildingPart copy = ctx.project.envelope.ProjectAttachedSpace;
    return copy.MaxCalcTemp(d, buildingTemp, buildingTemp, outdoorTemp, space);
}

}  // namespace kr7::hvac
