#include "engine/hvac/demand_supply_temp.h"

#include "engine/hvac/hvac_run.h"
#include "engine/hvac/room_temp.h"

#include "model/project/project_model.h"

#include <cmath>

namespace kr7::hvac {

namespace {

// The temperature rise the fans give the supply air at Flow: the fan power at that flow (square law
// outside a 1 % band around the design flow), less what the motors and fans lose outside the air stream.
double FanRise(const CalcContext& ctx, double Flow)
{
    const ProjectHvac& h = ctx.project.hvac;
    const int U = ctx.USERDAY_I;
    const double Dim = SupplyAirFlowDim(ctx);
    // Without air or without a design flow the fans heat nothing: the rise tends to 0 as the flow does.
    if (Flow <= 0 || Dim <= 0)
        return 0;
    const double g = (Flow - Dim) / Dim;
    const double v = std::fabs(float(g)) <= 0.01f ? Dim : std::exp(2 * std::log(Flow / Dim)) * Dim;
    const double K = v / Flow / AirHeat * 1000 * h.Kr_Fantal(U);
    const auto loss = [&](int i, int j) { return double(h.Kr_Details(U, i, j)); };
    const float L1 = float(1 - (loss(4, 2) * loss(4, 1) + loss(3, 2) * loss(3, 1)) / 20000);
    const float S = float((loss(1, 2) + loss(1, 1) + loss(1, 3)) / 100);
    const float L2 = loss(3, 4) != 0 ? float(1 - loss(3, 2) / 100) : float(1 - loss(3, 2) * loss(3, 1) / 10000);
    return (K - L1 * K) * S + L2 * K;
}

}  // namespace

float CalcDemandSupplyTemp(CalcContext& ctx, float Flow, float SurroundTemp, int c, int d)
{
    const ProjectHvac& h = ctx.project.hvac;
    const int U = ctx.USERDAY_I;
    float& cell = SupplyAirTemp(ctx, d, c);
    const float E = cell;
    const float Lo = h.Kr_SupplyAirTemp_low(U);
    const float Hi = h.Kr_SupplyAirTemp_high(U);
    const float Troom = RoomSetTemp(ctx, c, d);

    double Tup;
    if (Hi > -50) {
        Tup = Hi;
    } else {
        Tup = SurroundTemp + FanRise(ctx, Flow);
        if (Tup < Troom)
            Tup = Troom;
    }

    if (d == 2 && NightCooling(ctx, ClassTemp(c))) {
        const AktivNattKylaRecord& n = ctx.project.AktivNattKyla;
        return n.MinInAirTempSet != 1 ? n.MinInAirTemp : Lo;
    }

    cell = Lo;
    if (h.Kr_Systemval(U) == 3) {
        const HvacTables& t = ctx.tables.hvac;
        if (h.Kr_DiffrentInAirTemp(0, U) != 0 && ctx.tables.Pl_SecondRun != 0 && t.Lv_RoomCoolNeedMax > 0) {
            cell = float(Hi - double(float(Hi - Lo)) * t.Lv_RoomCoolNeed / t.Lv_RoomCoolNeedMax);
            return cell;
        }
        return E;
    }

    const float Tout = OutdoorTemp(ctx, d, c);
    double T = GetPassiveTempLimited(ctx, d, c, Tout);
    const auto holds = [&](int k) { return T <= CoolSetTemp(ctx, c, k) && cell < Troom && cell < Tup; };
    const auto roomAtCell = [&] { T = GetPassiveTempAtFlow(ctx, d, c, Tout, Flow); };

    // One step of the search; false when the cell cannot move by that little any more (a temperature
    // so large that the step is lost in its precision), which ends the stage instead of looping forever.
    const auto step = [&](double delta) {
        const float next = float(cell + delta);
        if (next == cell)
            return false;
        cell = next;
        return true;
    };
    bool stepped = false;
    while (holds(1) && step(1.0)) {
        roomAtCell();
        stepped = true;
    }
    if (stepped) {
        cell = float(cell - 1.0);
        for (;;) {
            roomAtCell();
            if (!holds(d) || !step(0.1))
                break;
        }
        cell = float(cell - 0.1);
        roomAtCell();
        while (holds(1) && step(0.01))
            roomAtCell();
    }
    cell = float(cell + h.Kr_DiffrentInAirTempValue(U));
    if (cell > Tup)
        cell = float(Tup);
    if (cell > Troom)
        cell = Troom;
    const float result = cell;
    cell = E;
    return result;
}

}  // namespace kr7::hvac
