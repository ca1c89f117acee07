/*
 * Finds the air flow that carries off the peak internal gain, less the heat losses, at the highest
 * allowed indoor temperature, and derives the unit's design and low-speed flows. Both flow
 * calculations refresh the loss factors first, then take the peak gain and solve the heat balance.
 * CalcDesignAirFlow also fills the design fields and rescales the fan schedule, while
 * CalcAirFlowForm tries a given temperature limit and turns a runtime error into an empty result.
 * SetDesignFlow applies a found flow according to the system kind, with the hygiene flows as lower
 * bounds.
 */
#include "engine/hvac/design_flow.h"

#include "engine/hvac/hvac_external.h"
#include "engine/hvac/hvac_run.h"
#include "engine/hvac/hvac_texts.h"
#include "engine/hvac/supply_air_calc.h"

#include "model/project/project_model.h"
#include "model/schedules/shema.h"
#include "model/schedules/shema_grupp.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/base/fpcheck.h"
#include "core/numbers/arithmetic.h"
#include "core/numbers/number_format.h"

#include <cmath>

namespace kr7::hvac {

namespace {

// Heat lost at the indoor temperature Tin by case (c, d) through the envelope, toward the adjacent space
// and toward the attached space, W.
double LossesAt(CalcContext& ctx, double Tin, int c, int d)
{
    // Each term is positive when heat leaves the room. A warmer neighbour makes its term negative,
    // which lowers the losses and so raises the flow needed.
    const float Tout = ClassTemp(c);
    double J = 0;
    J += float((UA(ctx, 8) + UA(ctx, 6)) * (float(Tin) - Tout));
    J += (Tin - AdjacentTemp(ctx, d, c)) * UAGround(ctx);
    // The attached space's temperature depends on Tin itself, so it has to be found anew for each
    // indoor temperature tried.
    const double Ta = AttachedSpaceMaxTemp(ctx, d, float(Tin), OutTempPeak(ctx, 0));
    J += (Tin - Ta) * UA(ctx, 7);
    return J;
}

// In the diagnostic work mode the design case shows its figures as soon as its flow is found: the
// highest allowed indoor temperature, the flow and the air's heat factor.
void ShowDesignCase(CalcContext& ctx, double Tin, float F)
{
    if (ctx.Ps_DebugWord != ctx.texts.Strings(hvactext::DiagnosticMode))
        return;
    const auto number = [](double v) {
        return (v < 0 ? QString() : QStringLiteral(" ")) + PlainText(DynamicValue(float(v)), QLocale::c());
    };
    const QString nl(QLatin1Char('\n'));
    ctx.prompt.message(ctx.texts.Strings(hvactext::DesignCaseFigures) + nl + QStringLiteral("Lv_InDoorTemp_Max=") +
                       number(Tin) + nl + QStringLiteral("F=") + number(F) + nl + QStringLiteral("1215.6 / 1000=") +
                       number(AirHeat / 1000));
}

}  // namespace

// Starting from the warmest class gives a valid result even if the class range is empty; the loop
// then compares both day parts of each class.
float FindPeakGain(CalcContext& ctx)
{
    float g = InternalLoad(ctx, 0, 1, OutTempMaxClass(ctx, 0));
    for (int i = OutTempMinClass(ctx, 0); i <= OutTempMaxClass(ctx, 0); ++i) {
        if (InternalLoad(ctx, 0, 1, i) > g)
            g = InternalLoad(ctx, 0, 1, i);
        if (InternalLoad(ctx, 0, 2, i) > g)
            g = InternalLoad(ctx, 0, 2, i);
    }
    return g;
}

float GetFlowForIndoorTemp(CalcContext& ctx, double SupplyTemp, int c, int d, double Gain)
{
    const double Tin = InDoorTempMax(ctx, c, d);
    const double J = LossesAt(ctx, Tin, c, d);
    // Gain is per m² but the losses are for the whole building, hence the division by the area.
    // With a gain of 40 W/m², losses of 500 W on 100 m² and an air heat of 1215.6, X is 1000 * 35
    // / 1215.6 = 28.8; at 26 °C indoors and 16 °C supply the flow is 2.88 l/s per m².
    const double X = 1000 * (Gain - J / ctx.project.building.Kr_Totalyta) / AirHeat;
    // A difference near zero or below would make the quotient explode or change sign, so X is
    // returned undivided, as if the difference were one degree. Losses above the gain give 0 on
    // both paths.
    if (Tin - SupplyTemp < 0.01)
        return MaxSingle(X, 0);
    return MaxSingle(X / (Tin - SupplyTemp), 0);
}

float CalcDesignAirFlow(CalcContext& ctx, float SupplyTemp, float /*OutdoorTemp*/, int c, int d)
{
    const ProjectHvac& h = ctx.project.hvac;
    HvacTables& t = ctx.tables.hvac;
    const int U = ctx.USERDAY_I;
    const double A = ctx.project.building.Kr_Totalyta;

    SetTotalUA(ctx);
    SetClassLossFactors(ctx, 0, std::int16_t(c));
    const float g = FindPeakGain(ctx);
    t.Lv_DesignGain = g;

    float F;
    // A limit above 100 degrees counts as no limit: the heat balance is skipped and the maximum
    // flow is taken.
    if (InDoorTempMax(ctx, c, d) > 100) {
        F = SupplyAirFlowMax(ctx);
    } else {
        F = GetFlowForIndoorTemp(ctx, SupplyTemp, c, d, g);
        SupplyAirCalc(ctx, std::int16_t(c));
        ShowDesignCase(ctx, InDoorTempMax(ctx, c, d), F);
    }
    if (F < 0)
        F = 1;

    // The supply temperature is read for the class of the day's peak outdoor temperature, which
    // may differ from the class c that the rest of the balance uses.
    const int c1 = ClassOf(OutTempMax(ctx, 1));
    // Supply air that is not colder than the room could not cool it, so the design value is then
    // set 5 degrees below the limit: room 24 and supply 26 give 19. This also keeps the divisors
    // further down positive.
    if (InDoorTempMax(ctx, c, 1) > SupplyAirTemp(ctx, 1, c1))
        t.Lv_DesignSupplyTemp = SupplyAirTemp(ctx, 1, c1);
    else
        t.Lv_DesignSupplyTemp = InDoorTempMax(ctx, c, 1) - 5;
    t.Lv_NeededFlow = GetFlowForIndoorTemp(ctx, t.Lv_DesignSupplyTemp, c, d, g);

    if (h.Kr_MaximeraCoolingPower(U) == 1 && h.Kr_Systemval(U) == 3) {
        // X is the cooling power in W spent on the hygiene flow of day part 1, and L is the limit
        // converted to W.
        const double X = (double(t.Lv_CoilInTemp(U, 1, c1)) - SupplyAirTemp(ctx, 1, c1)) * A * AirHeat / 1000 /
                         h.Kr_CoolFactor(U) * h.Kr_HygienFlow(U, 1);
        const double L = double(h.Kr_MaxCoolingPower(U)) * 1000;
        if (X > L) {
            ctx.prompt.message(ctx.texts.Strings(hvactext::CoolingAboveLimit) + Format(X, QStringLiteral("0"), ctx.locale));
        } else {
            // The power left after the hygiene flow is turned into a flow. With 12156 W left, a
            // cool factor of 1, 100 m², 10 degrees and an air heat of 1215.6, Y is 10 l/s per m².
            const double Y = h.Kr_CoolFactor(U) * 1000.0 * (L - X) /
                             (A * (double(InDoorTempMax(ctx, c, 1)) - t.Lv_DesignSupplyTemp) * AirHeat);
            ctx.prompt.message(ctx.texts.Strings(hvactext::CoolingNewFlow) +
                               Format(t.Lv_NeededFlow, QStringLiteral("0.0"), ctx.locale) + QStringLiteral(" newflow=") +
                               Format(Y, QStringLiteral("0.0"), ctx.locale));
            // Y can raise the needed flow but not lower it, and the raised value is then held at
            // or above both hygiene flows.
            if (Y > t.Lv_NeededFlow) {
                t.Lv_NeededFlow = float(Y);
                if (h.Kr_HygienFlow(U, 1) > t.Lv_NeededFlow)
                    t.Lv_NeededFlow = h.Kr_HygienFlow(U, 1);
                if (h.Kr_HygienFlow(U, 2) > t.Lv_NeededFlow)
                    t.Lv_NeededFlow = h.Kr_HygienFlow(U, 2);
            }
        }
    } else if (h.Kr_NightFan(U) == 0) {
        t.Lv_NeededFlow *= 100;
    }

    Shema* S = nullptr;
    switch (FanSchedule(ctx, S)) {
    case FanScheduleState::None:
        t.Lv_FanDayShare(1) = 1;
        t.Lv_FanDayShare(2) = 1;
        return F;
    case FanScheduleState::Missing:
        // The counter keeps rising on each call, but the message stops once it has reached 2.
        if (ctx.tables.MissingScheduleMsgCount < 2)
            ctx.prompt.message(ctx.texts.Strings(hvactext::FanScheduleMissing));
        ++ctx.tables.MissingScheduleMsgCount;
        t.Lv_FanDayShare(1) = 1;
        t.Lv_FanDayShare(2) = 1;
        return F;
    case FanScheduleState::Present:
        break;
    }
    S->Vag = true;
    S->VagHalv = h.Kr_MinFlow(U, 0);
    // A full level near zero cannot serve as a divisor, so F itself is then used for the averages
    // instead of a scaled value.
    const bool noLevel = std::fabs(S->VagHel) <= 0.0001f;
    // System 3 keeps the schedule's own averages when it has a level, without scaling them to F,
    // and leaves VagHel as it was.
    if (h.Kr_Systemval(U) == 3) {
        if (noLevel) {
            S->Avg(1) = F;
            S->Avg(2) = F;
        }
        t.Lv_FanDayShare(1) = 1;
        t.Lv_FanDayShare(2) = 1;
        t.Lv_FanAverage(U, 1) = S->Avg(1);
        t.Lv_FanAverage(U, 2) = S->Avg(2);
        return F;
    }
    // The averages must be rescaled before VagHel is overwritten below, since they are relative to
    // the old level: 1.5 at level 2 becomes 2.25 at F = 3.
    for (int n = 1; n <= 2; ++n)
        S->Avg(n) = noLevel ? F : S->Avg(n) / S->VagHel * F;
    S->VagHel = F;
    S->VagHygNatt = h.Kr_HygienFlow(U, 2);
    S->VagHygDag = h.Kr_HygienFlow(U, 2);
    S->MaxEVärdeAuto = 0;
    S->CalcAverFan();
    for (int n = 1; n <= 2; ++n) {
        // The small addend keeps the division defined when F is 0; at ordinary flows it barely
        // matters, 2.25 / 3.0001 being just under 0.75.
        t.Lv_FanDayShare(n) = float(S->Avg(n) / (double(F) + 0.0001));
        t.Lv_FanAverage(U, n) = h.Kr_HygienFlow(U, n);
    }
    return F;
}

std::optional<float> CalcAirFlowForm(CalcContext& ctx, float SupplyTemp, int c, int d)
{
    // The limit comes from day part 1 whatever d is.
    return CalcAirFlowForm(ctx, SupplyTemp, c, d, ctx.project.hvac.Lv_MaxTillatenTemp(ctx.USERDAY_I, 1));
}

std::optional<float> CalcAirFlowForm(CalcContext& ctx, float SupplyTemp, int c, int d, float Tmax)
{
    try {
        FloatingPointStage stage;
        const int U = ctx.USERDAY_I;
        SetTotalUA(ctx);
        SetClassLossFactors(ctx, 0, std::int16_t(c));
        const float g = FindPeakGain(ctx);
        float F;
        if (Tmax > 100) {
            F = SupplyAirFlowMax(ctx);
        } else {
            // Unlike GetFlowForIndoorTemp, a difference of zero or less gives the maximum flow
            // here, and the quotient is not floored at 0: losses above the gain make F negative,
            // and it is then replaced by 1.
            if (double(Tmax) - SupplyTemp <= 0) {
                F = SupplyAirFlowMax(ctx);
            } else {
                const double J = LossesAt(ctx, Tmax, c, d);
                F = float(1000 * (g - J / ctx.project.building.Kr_Totalyta) / AirHeat / (double(Tmax) - SupplyTemp));
            }
            SupplyAirCalc(ctx, std::int16_t(c));
            ShowDesignCase(ctx, Tmax, F);
        }
        if (F < 0)
            F = 1;
        HvacTables& t = ctx.tables.hvac;
        const std::int16_t slot = ctx.GS.ExistShema(U, 0, 1, 1);
        const ShemaRef S = slot ? ctx.GS.slotShema(U, slot) : nullptr;
        if (S && ctx.project.hvac.Kr_Systemval(U) != 3) {
            // A zero flow has no day share, so the error is raised here on purpose; the handler
            // below marks the run incomplete and returns no value.
            if (F == 0)
                throw DivisionByZeroError();
            t.Lv_FanDayShare(1) = S->Avg(1) / F;
            t.Lv_FanDayShare(2) = S->Avg(2) / F;
        } else {
            t.Lv_FanDayShare(1) = 1;
            t.Lv_FanDayShare(2) = 1;
        }
        // The check has to stay inside the try block, before the return, so that a runtime error
        // it raises ends in the same handler.
        stage.check();
        return F;
    } catch (const RuntimeError&) {
        ctx.tables.markIncomplete(ctx.texts.Strings(hvactext::DesignProposalFailed));
        return std::nullopt;
    }
}

void SetDesignFlow(CalcContext& ctx, float& DesignFlow)
{
    const ProjectHvac& h = ctx.project.hvac;
    const int U = ctx.USERDAY_I;
    const auto ask = [&](int text) {
        ctx.prompt.message(ctx.texts.Strings(text), Buttons::Ok, Icon::Question, ctx.texts.Strings(hvactext::DesignFlowTitle));
    };
    const auto chosenFlow = [&](bool vav) {
        // With a high supply temperature of -900 or below, the user's flow choice is not consulted
        // and the maximum flow is taken.
        if (h.Kr_SupplyAirTemp_high(U) > -900) {
            switch (h.Bl_UserFlowSel(U)) {
            case -1:
                setSupplyAirFlowDim(ctx, DesignFlow);
                if (vav) {
                    setSupplyAirFlowMax(ctx, DesignFlow);
                    ctx.tables.hvac.Lv_AutoFlow(U) = DesignFlow;
                }
                break;
            // The found flow is capped at the maximum: 4 with a maximum of 3 gives 3. Choice -1
            // has no such cap and, for system 2, moves the maximum to the found flow instead.
            case 0:
                setSupplyAirFlowDim(ctx, DesignFlow);
                if (SupplyAirFlowDim(ctx) > SupplyAirFlowMax(ctx))
                    setSupplyAirFlowDim(ctx, SupplyAirFlowMax(ctx));
                break;
            case 1:
                setSupplyAirFlowDim(ctx, SupplyAirFlowMax(ctx));
                break;
            default:
                ask(hvactext::UnknownFlowChoice);
                break;
            }
        } else {
            setSupplyAirFlowDim(ctx, SupplyAirFlowMax(ctx));
        }
    };
    // Runs after the flow choice, so a hygiene flow above the maximum wins over the cap: a maximum
    // of 3 and a hygiene flow of 3.5 end at 3.5.
    const auto hygieneFloors = [&] {
        if (SupplyAirFlowDim(ctx) < h.Kr_HygienFlow(U, 1))
            setSupplyAirFlowDim(ctx, h.Kr_HygienFlow(U, 1));
        if (SupplyAirFlowDim(ctx) < h.Kr_HygienFlow(U, 2))
            setSupplyAirFlowDim(ctx, h.Kr_HygienFlow(U, 2));
    };
    HvacTables& t = ctx.tables.hvac;
    switch (h.Kr_Systemval(U)) {
    case 0:
        setSupplyAirFlowDim(ctx, 0);
        // The optional can be dereferenced unchecked here and in cases 1 and 2, because
        // LowSpeedFlow returns a value for exactly these three systems.
        t.Lv_LowFlow = *LowSpeedFlow(ctx.project, U, 0);
        break;
    case 1:
        chosenFlow(false);
        t.Lv_LowFlow = *LowSpeedFlow(ctx.project, U, SupplyAirFlowDim(ctx));
        hygieneFloors();
        break;
    case 2:
        chosenFlow(true);
        if (const int sort = ctx.project.kr.Kr_FlowSort(5); sort != 0 && sort != 1)
            ask(hvactext::UnknownLowFlowKind);
        // Taken before the hygiene floors, so a share refers to the chosen flow: 40 % of 5 is 2,
        // even if the floors then lift the design flow to 6.
        t.Lv_LowFlow = *LowSpeedFlow(ctx.project, U, SupplyAirFlowDim(ctx));
        hygieneFloors();
        break;
    case 3:
    case 4:
    case 5:
        // These systems ignore DesignFlow and keep Lv_LowFlow; their existing design flow is just
        // lifted to the hygiene flows.
        hygieneFloors();
        break;
    default:
        break;
    }
}

std::optional<float> LowSpeedFlow(const ProjectModel& project, int U, float designFlow)
{
    const ProjectHvac& h = project.hvac;
    switch (h.Kr_Systemval(U)) {
    case 0:
        return 0.0f;
    case 1:
        return h.Kr_MinFlow(U, 0);
    case 2:
        // A share of the design flow, or the flow as typed (also for a kind the program does not know).
        if (project.kr.Kr_FlowSort(5) == 0)
            return h.Kr_MinFlow(U, 0) * designFlow / 100;
        return h.Kr_MinFlow(U, 1);
    default:
        return std::nullopt;
    }
}

}  // namespace kr7::hvac
