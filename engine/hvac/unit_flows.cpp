/*
 * Settles the air flow of the unit for the current day type by switching on its system type, then
 * lets the night rules and the hygiene flow correct the result. GetUnitFlow and GetMinFlow both
 * send system type 1 through GetCavFlow, so a change there moves the minimum flow as well as the
 * running flow. System type 3 takes its flow from the fan schedule, and type 4 gives the same flow
 * from both functions. Where night cooling and the night fan setting both apply, the order of the
 * tests decides which one wins.
 */
#include "engine/hvac/unit_flows.h"
#include "model/hvac/special_inair.h"

#include "engine/hvac/hvac_run.h"
#include "engine/hvac/room_temp.h"

#include "model/project/project_model.h"
#include "model/schedules/shema.h"

#include "core/numbers/arithmetic.h"

namespace kr7::hvac {

namespace {

// No window sets the night-flow source of forced night cooling; every project runs with 0: the night
// flow of a constant-volume unit comes from the unit's own operation.
constexpr std::int16_t Bl_ActiveNightCoolMode = 0;

// Short-lived view of one unit's settings. It refers to the project's data instead of copying it,
// so it must not outlive the call that builds it.
struct Unit {
    const ProjectHvac& h;
    int U;
    bool outdoorComp() const { return h.Kr_SpecialInairI(U, ahu::OutdoorFlowSwitch) == 1; }
    // The compensation curve between its two outdoor temperatures (elements 5 and 4 of the values).
    double comp(double x, double y5, double y4) const
    {
        // y5 is the flow at the temperature in element 5 and y4 the flow at the one in element 4;
        // swapping them turns the curve round.
        return InterpolateEitherOrder(x, h.Kr_SpecialInairV(U, 5), h.Kr_SpecialInairV(U, 4), y5, y4);
    }
    float hyg(int p) const { return h.Kr_HygienFlow(U, p); }
    float min() const { return h.Kr_MinFlow(U, 0); }
};

double atLeast(double flow, double hyg) { return flow < hyg ? hyg : flow; }

double scheduleFlow(CalcContext& ctx, const Unit& u, int p)
{
    Shema* schedule = nullptr;
    // The pointer is followed only in the Present state; otherwise the flow is 0 and GetUnitFlow
    // lifts it to the hygiene flow.
    if (FanSchedule(ctx, schedule) == FanScheduleState::Present)
        return FanScheduleAverage(p, u.hyg(1), u.hyg(2), *schedule);
    return 0;
}

double exhaustFlow(const CalcContext& ctx, const Unit& u, int p, int c)
{
    // The compensated flow runs between the hygiene and the minimum flow and carries the day
    // share; no hygiene floor is put under it afterwards.
    if (u.outdoorComp())
        return ctx.tables.hvac.Lv_FanDayShare(p) * u.comp(OutdoorTemp(ctx, p, c), u.hyg(p), u.min());
    return atLeast(0, u.hyg(p));
}

}  // namespace

double GetCavFlow(CalcContext& ctx, int p, float t, bool UseDayShare)
{
    const Unit u{ctx.project.hvac, ctx.USERDAY_I};
    const int c = ClassOf(t);
    const auto& share = ctx.tables.hvac.Lv_FanDayShare;
    const double dim = SupplyAirFlowDim(ctx);
    const auto scaled = [&](double flow) { return UseDayShare ? flow * share(p) : flow; };
    const int U = u.U;
    if (p == 1) {
        // Compensated flows take the day share even when UseDayShare is false, both here and at
        // night; the other flows obey the flag through scaled.
        if (u.outdoorComp())
            return share(1) * u.comp(OutdoorTemp(ctx, 1, c), dim, u.min());
        // By day the low speed needs three things: it is not reserved for the night, the unit has
        // two flows, and it is colder outdoors than the break temperature.
        if (u.h.Kr_NightOnlyLowFlow(U) == 0 && u.h.Bl_TwoFlow(U) == 1 && OutdoorTemp(ctx, 1, c) < u.h.Kr_DFlowBreak(U, 1))
            return scaled(u.min());
        return scaled(dim);
    }
    if (p == 2) {
        double flow;
        if (u.outdoorComp() && u.h.Kr_NightOnlyLowFlow(U) == 1)
            flow = share(2) * u.min();
        else if (u.outdoorComp())
            flow = share(2) * u.comp(OutdoorTemp(ctx, 2, c), dim, u.min());
        else if (u.h.Kr_NightOnlyLowFlow(U) == 1 && u.h.Bl_TwoFlow(U) == 1)
            flow = scaled(u.min());
        else if (u.h.Bl_TwoFlow(U) == 1 && OutdoorTemp(ctx, 2, c) < u.h.Kr_DFlowBreak(U, 1))
            flow = scaled(u.min());
        else
            flow = scaled(dim);
        // These two tests override the chain above, and their order matters: with a full flow of 2
        // and a night hygiene flow of 0.1, a stopped night fan gives 0.1, but night cooling then
        // raises it to the unscaled 2.
        if (u.h.Kr_NightFan(U) == 0)
            flow = u.hyg(2);
        if (NightCooling(ctx, t))
            flow = dim;
        return flow;
    }
    return 0;
}

double GetUnitFlow(CalcContext& ctx, int p, float t, bool UseDayShare)
{
    const Unit u{ctx.project.hvac, ctx.USERDAY_I};
    switch (u.h.Kr_Systemval(u.U)) {
    case 0:
        return 10000;
    case 1:
        return GetCavFlow(ctx, p, t, UseDayShare);
    case 2: {
        const double dim = SupplyAirFlowDim(ctx);
        double flow = UseDayShare ? dim * ctx.tables.hvac.Lv_FanDayShare(p) : dim;
        // With a full flow of 1.5, a night share of 0.5 and a hygiene flow of 0.35, the night
        // gives 0.75 with the fan running, 0.35 with it stopped (0 lifted by the floor) and 1.5
        // under night cooling.
        if (p == 2) {
            if (u.h.Kr_NightFan(u.U) == 0)
                flow = 0;
            if (NightCooling(ctx, t))
                flow = dim;
        }
        return atLeast(flow, u.hyg(p));
    }
    case 3:
        return atLeast(scheduleFlow(ctx, u, p), u.hyg(p));
    case 4:
        return exhaustFlow(ctx, u, p, ClassOf(t));
    case 5:
        return atLeast(0, u.hyg(p));
    default:
        return 0;
    }
}

double GetMinFlow(CalcContext& ctx, int p, float t)
{
    const Unit u{ctx.project.hvac, ctx.USERDAY_I};
    const int U = u.U;
    switch (u.h.Kr_Systemval(U)) {
    case 0:
        return 0;
    case 1: {
        double flow = GetCavFlow(ctx, p, t, false);
        // Under night cooling GetCavFlow has returned the full flow even with the night fan off.
        // As a minimum that is too high, so the hygiene flow takes its place.
        if (Bl_ActiveNightCoolMode == 0 && u.h.Kr_NightFan(U) == 0 && p == 2 && NightCooling(ctx, t))
            flow = u.hyg(p);
        return flow;
    }
    case 2: {
        double flow = 0;
        // Outside night cooling the flow stays 0, and the floor below makes the minimum the
        // hygiene flow.
        if (p == 2 && NightCooling(ctx, t)) {
            if (Bl_ActiveNightCoolMode == 1) {
                flow = SupplyAirFlowDim(ctx);
            } else {
                const int c = ClassOf(t);
                // The leakage air is outdoor air: it enters at the outdoor temperature of the class, as
                // in the other room-temperature routines.
                flow = GetFlowForRoomTemp(ctx, 2, c, RoomSetTemp(ctx, c, 2), SupplyAirTemp(ctx, 2, c), t);
            }
        }
        return atLeast(flow, u.hyg(p));
    }
    case 3: {
        Shema* schedule = nullptr;
        // The schedule's average is returned as it stands, while GetUnitFlow also holds it up to
        // the hygiene flow.
        if (FanSchedule(ctx, schedule) == FanScheduleState::Present)
            return FanScheduleAverage(p, u.hyg(1), u.hyg(2), *schedule);
        return u.hyg(p) > 0 ? u.hyg(p) : 0;
    }
    case 4:
        return exhaustFlow(ctx, u, p, ClassOf(t));
    case 5:
        return atLeast(0, u.hyg(p));
    default:
        return 0;
    }
}

double GetCompensatedFlow(CalcContext& ctx, int p, float t, double DayFlow, double NightFlow)
{
    const Unit u{ctx.project.hvac, ctx.USERDAY_I};
    const int c = ClassOf(t);
    const double x = ctx.tables.hvac.Lv_TempAfterHX(u.U, 1, c);
    // The minimum flow belongs to element 5 here and the caller's flow to element 4, the reverse
    // of GetCavFlow.
    if (p == 1)
        return u.outdoorComp() ? u.comp(x, u.min(), DayFlow) : DayFlow;
    if (p == 2) {
        double flow;
        if (u.outdoorComp() && u.h.Kr_NightOnlyLowFlow(u.U) == 1)
            flow = 0;
        else if (u.outdoorComp())
            flow = u.comp(x, u.min(), NightFlow);
        else
            flow = NightFlow;
        // With the night fan off the caller's NightFlow comes back unchanged, whatever the
        // branches above chose, the 0 included.
        if (u.h.Kr_NightFan(u.U) == 0)
            flow = NightFlow;
        return flow;
    }
    return 0;
}

float FanScheduleAverage(int p, float Hyg1, float Hyg2, Shema& Schedule)
{
    // The levels must be set before CalcAverFan, which Avg then reads from. Hygiene flows of 0.35
    // and 0.1 give 0.35 for VagHel and 0.1 for the other two, in whichever order they are passed.
    Schedule.VagHel = MaxSingle(Hyg1, Hyg2);
    Schedule.VagHygNatt = MinSingle(Hyg1, Hyg2);
    Schedule.VagHygDag = MinSingle(Hyg1, Hyg2);
    Schedule.MaxEVärdeAuto = 0;
    Schedule.CalcAverFan();
    return Schedule.Avg(p);
}

}  // namespace kr7::hvac
