/*
 * Turns the room temperatures of both day parts into balance temperatures by taking off the rise
 * X, which is the load's rise less the exchange with the adjacent side. The first loop fills the
 * tables for both day parts; the two later loops then derive the last balance temperature and the
 * balance heat through BalansTemp.
 */
#include "engine/hvac/balance_temps.h"

#include "engine/hvac/hvac_run.h"
#include "engine/hvac/unit_flows.h"

#include "model/project/project_model.h"

namespace kr7::hvac {

void SetCaseBalanceTemps(CalcContext& ctx, int c, float RoomTemp1, float RoomTemp2, float IndoorTemp1, float IndoorTemp2)
{
    const int U = ctx.USERDAY_I;
    const float Tc = ClassTemp(c);
    // Checks the class and day type before anything is written.
    (void)ctx.tables.Lv_BalansTemp(U, 0, c);
    (void)GetMinFlow(ctx, 1, Tc);
    (void)GetMinFlow(ctx, 2, Tc);
    const auto& base = ctx.project.building.Kr_Base;
    const float A = ctx.project.building.Kr_Totalyta;
    const float room[3] = {0, RoomTemp1, RoomTemp2};
    const float indoor[3] = {0, IndoorTemp1, IndoorTemp2};
    HvacTables& t = ctx.tables.hvac;
    for (int k = 1; k <= 2; ++k) {
        // The coupling of the single-precision inputs, in single precision.
        const float C = base(2) * base(0) / A * ReheatFactor(ctx, k, c);
        const double X = LoadTempRise(ctx, k, c) - C * (double(room[k]) - AdjacentTemp(ctx, k, c));
        ctx.tables.Lv_BalansTemp(U, k - 1, c) = float(indoor[k] - X);
        // The same X is taken off both temperatures: room 22, indoor 21 and X 4 give an offset
        // entry of 18 and a balance temperature of 17.
        t.Lv_BalansTempOffset(U, k, c) = float(room[k] - X);
    }
    for (int k = 1; k <= 2; ++k)
        t.Lv_BalansTempLast(k, c) = BalansTemp(ctx, k, c);
    for (int k = 1; k <= 2; ++k)
        t.Lv_BalanceHeat(U, k, c) =
            float((double(BalansTemp(ctx, k, c)) - Tc) * LossFactor(ctx, k, c) + InternalLoad(ctx, 0, k, c));
}

}  // namespace kr7::hvac
