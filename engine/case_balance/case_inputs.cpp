#include "engine/case_balance/case_inputs.h"

#include "engine/driver/calc_context.h"

#include "model/project/project_model.h"

#include "core/base/conversions.h"
#include "core/files/typed_value_file.h"

namespace kr7::casebalance {

CaseRunInputs& RunInputs(CalcContext& ctx)
{
    CaseRunInputs& in = ctx.tables.caseBalance.inputs;
    const int U = ctx.USERDAY_I;
    if (in.taken(U) == 0) {
        const ProjectHvac& h = ctx.project.hvac;
        in.Kr_LowLimit(U) = h.Kr_LowLimit(U);
        in.Kr_CoolFactor(U) = h.Kr_CoolFactor(U);
        for (int row = 1; row <= 6; ++row)
            for (int column = 0; column <= 6; ++column)
                in.Kr_HVACLoss(U, row, column) = h.Kr_Details(U, row, column);
        in.taken(U) = -1;
    }
    return in;
}

float& Kr_LowLimit(CalcContext& ctx) { return RunInputs(ctx).Kr_LowLimit(ctx.USERDAY_I); }
float& Kr_CoolFactor(CalcContext& ctx) { return RunInputs(ctx).Kr_CoolFactor(ctx.USERDAY_I); }
float& Kr_HVACLoss(CalcContext& ctx, int row, int column)
{
    return RunInputs(ctx).Kr_HVACLoss(ctx.USERDAY_I, row, column);
}
float& Kr_Verkningsgrad(CalcContext& ctx) { return ctx.tables.Kr_Verkningsgrad(ctx.USERDAY_I); }

float Kr_HXData(const CalcContext& ctx, int item)
{
    // The project keeps the curve as (point 0..1, item 1..10); the flat index runs point fastest.
    return ctx.project.hvac.Kr_VerkningsgradVariabel(ctx.USERDAY_I, item % 2, item / 2 + 1);
}

float Kr_HXFullUse(const CalcContext& ctx) { return ctx.project.hvac.Kr_InAirProtected(ctx.USERDAY_I) == 1 ? 1.0f : 0.0f; }

float Kr_SFPCurve(const CalcContext& ctx, int item) { return ctx.project.kr.Kr_SFP_Curve(item); }

QString StrNumber(double value)
{
    const QString text = SingleText(static_cast<float>(value));
    return value >= 0 ? QLatin1Char(' ') + text : text;
}

// The thousandfold value is a Single: a stored 0.7 (0.69999999) becomes 700 and stays 0.7, where in double
// it would be 699.99998 and come out as 0.699. A value beyond a thousandth of the Single range overflows
// there, and the stage's fault check ends the call.
float RoundDown3(float value)
{
    const float thousandfold = value * 1000.0f;
    return static_cast<float>(Int(thousandfold) / 1000);
}

}  // namespace kr7::casebalance
