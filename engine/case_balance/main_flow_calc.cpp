// The frame of the case heat balance: one call per day type, over every outdoor-temperature class and
// both day parts, with its error trap.
#include "engine/case_balance/case_call.h"
#include "engine/case_balance/case_inputs.h"
#include "engine/case_balance/case_setup.h"

#include "engine/driver/calc_context.h"
#include "engine/driver/indoor_step_error.h"

#include "model/heatproduction/primar_energi.h"
#include "model/project/project_model.h"

#include "core/base/fpcheck.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"

#include <cmath>
#include <exception>

namespace kr7 {
namespace casebalance {

namespace {

// Runs one stage; a floating-point fault it met becomes a run-time error of the call here.
template <typename Stage>
void run(CaseCall& cc, Stage stage)
{
    stage(cc);
    raiseFloatingPointFaults();
}

void dayPart(CaseCall& cc)
{
    run(cc, FanHeat);
    run(cc, AirPathTemps);
    run(cc, CoolingCoil);
    if (cc.ToHeatingSide) {
        run(cc, SupplyHeatRecovery);
        run(cc, HeatingCoil);
    }
    run(cc, RoomPeakAndReheat);
    run(cc, ComfortCooling);
    run(cc, FanAndGainPowers);
    run(cc, RoomNeed);
    run(cc, ExhaustHeatAndEnvelope);
    run(cc, BalanceTableByTemp);
    if (cc.Dag_ == 2)
        run(cc, ClassTransmissionResults);
    run(cc, GainPartsAndCoilPeaks);
    run(cc, PeakPowersAndCoolingSplit);
    run(cc, HeatDemandAndMonthSums);
    run(cc, FlowSumsAndPathTemps);
}

}  // namespace

bool RemainderUncovered(float rest) { return std::fabs(rest) > 1e-5f; }

FrameOutcome RunCaseFrame(CaseCall& cc)
{
    CalcContext& ctx = cc.ctx;
    FrameOutcome outcome;
    clearFloatingPointFaults();
    run(cc, SetupDesignFlow);
    run(cc, SetupFanSchedule);
    run(cc, SetupStores);

    const std::int16_t S = ctx.project.hvac.Kr_Systemval(ctx.USERDAY_I);
    // The end of the class range is read once, before the first class.
    const int first = ctx.tables.Kv_MinTempClass(0);
    const int last = ctx.tables.Kv_MaxTempClass(0);
    // The cells' sun of the climate's hours is worked out afresh for the day type: another climate or
    // class range may have been read since the last.
    ctx.tables.caseBalance.Lv_CellSun.clear();
    for (int c = first; c <= last; ++c) {
        cc.FtempI = static_cast<std::int16_t>(c);
        run(cc, ClassStart);
        if (S >= 0 && S <= 2)
            run(cc, CaseAirFlowsCavVav);
        else
            run(cc, CaseAirFlowsOther);
        if (cc.ended)
            return outcome;
        run(cc, FlowCompletion);
        for (std::int16_t d = 1; d <= 2; ++d) {
            cc.Dag_ = d;
            dayPart(cc);
        }
        cc.Unmet = 0;
        run(cc, ClassEnd);
        if (RemainderUncovered(cc.Unmet))
            cc.NotCovered = 1;
        ++outcome.classes;
    }
    // The closing draws the heat-production diagram too.
    run(cc, CloseDayType);
    outcome.closed = true;
    return outcome;
}

}  // namespace casebalance

void Df_MainFlowCalc(CalcContext& ctx, Primärenergi& PrimEnergi, HeatClassTables& heatTables)
{
    casebalance::CaseCall cc(ctx, PrimEnergi, heatTables);
    cc.nivo = 0;
    try {
        cc.nivo = 11;
        casebalance::RunCaseFrame(cc);
    } catch (const std::exception& e) {
        // The call ends here: what it wrote so far stays, the heat production's sums are not formed and
        // the run reports itself incomplete. The error goes no further.
        clearFloatingPointFaults();
        if (ctx.hooks.MousePointer && !(ctx.NewStart && *ctx.NewStart != 0))
            ctx.hooks.MousePointer(0);
        const QString text = ctx.texts.Strings(2715) + QStringLiteral(" : ") + StepErrorText(e) + QLatin1Char('\n') +
                             ctx.texts.Strings(1322) + casebalance::StrNumber(cc.FtempI) +
                             QStringLiteral("  nivo = ") + casebalance::StrNumber(cc.nivo);
        ctx.prompt.message(text, Buttons::Ok, Icon::Exclamation, QStringLiteral("Module:GLOBAL-Df_MainFlowCalc"));
        ctx.tables.markIncomplete(ctx.texts.Strings(2715) + QStringLiteral(" : ") + StepErrorText(e));
    }
}

}  // namespace kr7
