/*
 * Solves the steady heat balance of the room in both directions: CalcRoomTemp gives the
 * temperature that a supply flow leads to, GetFlowForRoomTemp the flow that a temperature needs.
 * The other functions choose flow, supply temperature and assumed indoor temperature by system
 * type and pass them to CalcRoomTemp. GetPassiveTemp and GetMinFlowTemp also leave a flow in
 * Lv_PassiveFlow, one value per day part, so each call replaces that of the class handled before
 * it.
 */
#include "engine/hvac/room_temp.h"

#include "engine/hvac/hvac_external.h"
#include "engine/hvac/hvac_run.h"
#include "engine/hvac/unit_flows.h"

#include "model/project/project_model.h"

#include <algorithm>
#include <cmath>

namespace kr7::hvac {

namespace {

int systemType(const CalcContext& ctx) { return ctx.project.hvac.Kr_Systemval(ctx.USERDAY_I); }

// Water-borne cooling runs its design flow and supply temperature, except at night with the night fans off.
bool designCase(const CalcContext& ctx, int p) { return ctx.project.hvac.Kr_NightFan(ctx.USERDAY_I) != 0 || p != 2; }

// The design flow of water-borne cooling is the air flow that would hold the room at its highest
// temperature; where the room needs none (no highest temperature, or gains below the losses there) it
// is 0. The unit still moves its ventilation air through the room, so the flow is never below that.
double designFlow(CalcContext& ctx, int p, float Tc)
{
    return std::max(double(ctx.tables.hvac.Lv_NeededFlow), GetMinFlow(ctx, p, Tc));
}

double passiveFlowTemp(CalcContext& ctx, int p, int c, double flow, double indoor, double LeakTemp)
{
    ctx.tables.hvac.Lv_PassiveFlow(p) = float(flow);
    return CalcRoomTemp(ctx, p, c, flow, SupplyAirTemp(ctx, p, c), indoor, LeakTemp);
}

}  // namespace

double CalcRoomTemp(CalcContext& ctx, int p, int c, double Flow, double SupplyTemp, double IndoorTemp, double LeakTemp)
{
    const double A = ctx.project.building.Kr_Totalyta;
    const double Tc = ClassTemp(c);
    const HotWater_Class& hw = ctx.tables.HotWater;
    // The leakage is taken at the assumed IndoorTemp, not at the temperature found below; the
    // result is not fed back for another pass.
    const double leak = GetLeakageLoss(ctx, std::int16_t(p), IndoorTemp, Tc);
    // Flow is in l/s per m²: / 1000 makes it m³/s, and the floor area scales it to the whole
    // building.
    const double vent = Flow * AirHeat / 1000 * A;
    const double K = vent + leak + UA(ctx, 6) + UA(ctx, 8) + UA(ctx, 5) + UA(ctx, 7) + hw.HeatBalance / A / 100;
    // Without any notable coupling there is no balance to solve, so a fixed 1 avoids dividing by
    // nearly 0.
    if (std::fabs(K) < 0.0001)
        return 1;
    // Part 5 of the envelope is the ground construction: it couples the room to the space beside it, as
    // Lv_BaseUA does in GetFlowForRoomTemp.
    const double T5 = AdjacentTemp(ctx, p, c);
    // Each coefficient in K returns here multiplied by the temperature on its far side, and the
    // internal load is added as plain heat. A coupling added to one sum must be added to the
    // other, or the room is drawn towards 0°.
    const double N = A * InternalLoad(ctx, 0, p, c) + hw.HeatBalance / A * hw.HotWatertemp / 100 + UA(ctx, 5) * T5 +
                     double(ctx.project.envelope.ProjectAttachedSpace.Temp(p - 1)) * UA(ctx, 7) +
                     Tc * (double(UA(ctx, 8)) + UA(ctx, 6)) + LeakTemp * leak + SupplyTemp * vent;
    return N / K;
}

double GetFlowForRoomTemp(CalcContext& ctx, int p, int c, double RoomTemp, double SupplyTemp, double LeakTemp)
{
    const double A = ctx.project.building.Kr_Totalyta;
    const double Tc = ClassTemp(c);
    const double Tr = RoomTemp;
    const double Text = ctx.project.envelope.ProjectAttachedSpace.Temp(p - 1);
    const double Tadj = AdjacentTemp(ctx, p, c);
    const double UAout = double(UA(ctx, 8)) + UA(ctx, 6);
    const double load = A * InternalLoad(ctx, 0, p, c);
    const double leak = GetLeakageLoss(ctx, std::int16_t(p), Tr, Tc);
    const double K = leak + UA(ctx, 6) + UA(ctx, 8) + UAGround(ctx) + UA(ctx, 7);
    // T0 is the temperature the room would take with no supply air at all.
    const double T0 = std::fabs(K) < 0.0001
                          ? 1.0
                          : (load + Text * UA(ctx, 7) + Tadj * UAGround(ctx) + Tc * UAout + LeakTemp * leak) / K;
    // Supply air at that same temperature could not move the room, so no flow is asked for.
    if (std::fabs(T0 - SupplyTemp) < 0.0001)
        return 0;
    // S is the heat left over with the room held at Tr: the load less the losses through ground,
    // envelope, leakage and attached space.
    const double S = load - (Tr - Tadj) * UAGround(ctx) - UAout * (Tr - Tc) - (Tr - LeakTemp) * leak - (Tr - Text) * UA(ctx, 7);
    // A surplus of 500 W with the room at 25° and supply air at 15° needs G = 50 W/K. When the two
    // temperatures coincide, 1000 gives a finite flow in place of the division.
    const double G = std::fabs(Tr - SupplyTemp) < 0.0001 ? 1000.0 : S / (Tr - SupplyTemp);
    const double flow = 1000 * G / AirHeat / A;
    // A negative flow means the supply air would push the room the wrong way, for example cool air
    // with a heat deficit, so it becomes 0.
    return flow < 0 ? 0 : flow;
}

double GetPassiveTemp(CalcContext& ctx, int p, int c, float LeakTemp)
{
    const float Tc = ClassTemp(c);
    switch (systemType(ctx)) {
    case 0:
        // System 0 gets no passive temperature: -999 marks that, and the stored flow is cleared so
        // no earlier value remains.
        ctx.tables.hvac.Lv_PassiveFlow(p) = 0;
        return -999;
    case 3:
        if (designCase(ctx, p)) {
            const double flow = designFlow(ctx, p, Tc);
            ctx.tables.hvac.Lv_PassiveFlow(p) = float(flow);
            return CalcRoomTemp(ctx, p, c, flow, ctx.tables.hvac.Lv_DesignSupplyTemp, CoolSetTemp(ctx, c, p), LeakTemp);
        }
        return passiveFlowTemp(ctx, p, c, GetMinFlow(ctx, p, Tc), CoolSetTemp(ctx, c, p), LeakTemp);
    case 4:
    case 5:
        // Systems 4 and 5 take the extract air temperature as the indoor temperature for the
        // leakage, where the others take the cooling set temperature.
        return passiveFlowTemp(ctx, p, c, GetUnitFlow(ctx, p, Tc, true), ExtractAirTemp(ctx, p, c), LeakTemp);
    default:
        return passiveFlowTemp(ctx, p, c, GetUnitFlow(ctx, p, Tc, true), CoolSetTemp(ctx, c, p), LeakTemp);
    }
}

double GetPassiveTempLimited(CalcContext& ctx, int p, int c, float LeakTemp)
{
    const double t = GetPassiveTemp(ctx, p, c, LeakTemp);
    const double low = RoomSetTemp(ctx, c, p);
    // The -999 of system 0 is below any real set temperature, so it comes back as the set
    // temperature and callers cannot tell it apart.
    return t >= low ? t : low;
}

// Makes the same choice of temperatures as GetPassiveTemp but with the caller's flow, and leaves
// Lv_PassiveFlow as it was.
double GetPassiveTempAtFlow(CalcContext& ctx, int p, int c, float LeakTemp, float Flow)
{
    switch (systemType(ctx)) {
    case 0:
        return -999;
    case 3: {
        const double supply = designCase(ctx, p) ? ctx.tables.hvac.Lv_DesignSupplyTemp : SupplyAirTemp(ctx, p, c);
        return CalcRoomTemp(ctx, p, c, Flow, supply, CoolSetTemp(ctx, c, p), LeakTemp);
    }
    case 4:
    case 5:
        return CalcRoomTemp(ctx, p, c, Flow, SupplyAirTemp(ctx, p, c), ExtractAirTemp(ctx, p, c), LeakTemp);
    default:
        return CalcRoomTemp(ctx, p, c, Flow, SupplyAirTemp(ctx, p, c), CoolSetTemp(ctx, c, p), LeakTemp);
    }
}

double GetMinFlowTemp(CalcContext& ctx, int p, int c, float Lower, double LeakTemp)
{
    const float Tc = ClassTemp(c);
    double t;
    switch (systemType(ctx)) {
    case 0:
        ctx.tables.hvac.Lv_PassiveFlow(p) = 0;
        // With a flow of 0 the supply temperature of 16 has no weight in the balance. This return
        // also bypasses the Lower limit at the end.
        return CalcRoomTemp(ctx, p, c, 0, 16, CoolSetTemp(ctx, c, p), LeakTemp);
    case 3: {
        const double m = GetMinFlow(ctx, p, Tc);
        // The minimum flow stays stored even when the design case supplies the temperature below.
        ctx.tables.hvac.Lv_PassiveFlow(p) = float(m);
        const double atMin = CalcRoomTemp(ctx, p, c, m, SupplyAirTemp(ctx, p, c), CoolSetTemp(ctx, c, p), LeakTemp);
        if (designCase(ctx, p)) {
            const HvacTables& h = ctx.tables.hvac;
            const double design = CalcRoomTemp(ctx, p, c, designFlow(ctx, p, Tc), h.Lv_DesignSupplyTemp, CoolSetTemp(ctx, c, p), LeakTemp);
            // The warmer result wins: 21° at the design flow and 23° at the minimum flow give 23°.
            t = design < atMin ? atMin : design;
        } else {
            t = atMin;
        }
        break;
    }
    case 4:
    case 5:
        t = passiveFlowTemp(ctx, p, c, GetMinFlow(ctx, p, Tc), ExtractAirTemp(ctx, p, c), LeakTemp);
        break;
    default:
        t = passiveFlowTemp(ctx, p, c, GetMinFlow(ctx, p, Tc), CoolSetTemp(ctx, c, 1), LeakTemp);
        break;
    }
    return t >= Lower ? t : Lower;
}

}  // namespace kr7::hvac
