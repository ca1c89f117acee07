#include "engine/driver/indoor_step_error.h"

#include "engine/driver/calc_context.h"

#include "core/base/errors.h"
#include "core/base/fpcheck.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"

namespace kr7 {

QString StepErrorText(const std::exception& e)
{
    if (const auto* runtime = dynamic_cast<const RuntimeError*>(&e))
        return runtime->description();
    return QString::fromUtf8(e.what());
}

void ReportStepError(CalcContext& ctx, const QString& routine, const QString& description,
                     const QString& details, int reasonText)
{
    clearFloatingPointFaults();
    // The marker of the climate step's progress is what this message has always shown as the day part.
    const QString marker = QString::number(ctx.tables.climateStep.Pv_ClimateStepMarker);
    ctx.prompt.message(description + QStringLiteral("  Pv_DayPart = ") + marker + details, Buttons::Ok,
                       Icon::Exclamation, routine + QStringLiteral("_error"));
    ctx.tables.markIncomplete(ctx.texts.Strings(reasonText));
}

}  // namespace kr7
