#include "engine/hvac/class_table_value.h"

#include "engine/driver/calc_context.h"

#include "core/numbers/arithmetic.h"

namespace kr7::hvac {

float GetClassTableValue(const CalcContext& ctx, int p, int c)
{
    const int d = ctx.USERDAY_I;
    const auto& T = ctx.tables.Lv_InDoorTempCase;
    const float T1 = T(d, p, c - 1);
    const float T2 = T(d, p, c - 2);
    const float T3 = T(d, p, c - 3);
    // T1 plus the mean rise per class over the last two steps.
    const float E = T1 + ((T1 - T2) + (T2 - T3)) / 2;
    return MaxSingle(E, ctx.tables.Lv_InDoorTemp_Min(d, c, p));
}

}  // namespace kr7::hvac
