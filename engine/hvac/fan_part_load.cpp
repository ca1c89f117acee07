#include "engine/hvac/fan_part_load.h"

#include "engine/driver/calc_context.h"
#include "engine/driver/run_tables.h"
#include "engine/hvac/exp_log_memo.h"
#include "model/project/project_model.h"

#include "core/base/errors.h"

#include <cmath>

namespace kr7::hvac {

namespace {

// exp(n · ln(base)), as the part-load curves have always formed their powers: a base of 0 or below is
// the logarithm's error.
double Power(ExpLogMemo& memo, double base, double n)
{
    if (base <= 0)
        throw OverflowError();
    return memo.exp(n * memo.log(base));
}

// 1 when the VAV law takes the exponent of the day type instead of the one of its speed control.
constexpr int FanExponentOwn = 0;

double Divide(double a, double b)
{
    if (b == 0)
        throw DivisionByZeroError();
    return a / b;
}

}  // namespace

float GetControlledValue(const CalcContext& ctx, float type, float x, float y, float z, float w)
{
    // The unit's fan part-load control: (0) the type, (1) the low-flow value, (2) the flow below which
    // the low-flow value holds.
    const auto& control = ctx.project.kr.Kr_SFP_Curve;
    const float R1 = control(1);
    const float R2 = control(2);
    ExpLogMemo& memo = ctx.tables.hvac.partLoadMemo;

    if (type == 1 || type == 2 || type == 3) {
        if (x < R2)
            return float(Divide(double(R1) * x, z));
        const float B = y - 0.1f;
        if (x > B)
            return x;
        const double f = Divide(double(x) - R2, double(y) - R2);
        double g;
        if (type == 1) {
            g = f;
        } else {
            const float m = f > 0.000001 ? float(f) : 0.000001f;
            g = type == 2 ? Power(memo, m, 1.5) : m;
        }
        return float(Divide(x * (R1 + g * (double(z) - R1)), z));
    }
    if (type == 4 || type == 5) {
        const double k = type == 4 ? 2.5 : 2.0;
        const float r = float(Divide(x, y));
        double F = Power(memo, r, k);
        // Below a quarter of the design flow the fan runs less efficiently: an addition that grows from
        // 0.01 just below r = 0.25 to about 3.2 at no flow.
        if (r < 0.25f)
            F += Power(memo, 4.0, (25.0 - 100.0 * r) / 6.0) / 100.0;
        const double limit = Divide(R1, z);
        return float(x * (F < limit ? F : limit));
    }

    const ProjectHvac& h = ctx.project.hvac;
    const int d = ctx.USERDAY_I;
    if (h.Kr_Systemval(d) != 2)
        return x;
    // The VAV law follows the fan's speed control, as the fan-power window draws its standard curve; the
    // exponent choice of the fan-power panel is not the law's (no window gives the law an exponent of its
    // own).
    double n;
    if (FanExponentOwn == 1)
        n = h.Kr_SFP_Exponent(d);
    else
        n = h.Kr_FreqContr(d) != 0 ? 1.5 : 1.0;
    return float(w + (double(y) - w) * Power(memo, Divide(x, y), n));
}

}  // namespace kr7::hvac
