/*
 * Works out the air flow of one outdoor class and day part, either as the design flow (mode 0) or
 * as a share of it under the control rules. CalcAirFlow is the entry: for the share it builds a
 * CaseControl, whose rules pick a fixed or a variable supply temperature and may hand over to
 * CalcFullFlowShare. Besides the returned share, the rules leave the flow in Lv_CaseFlow and the
 * rule taken in Lv_FlowCaseCode, both in the run's tables. An error raised on the way ends in
 * CalcAirFlow, which shows the last rule code and marks the run incomplete.
 */
#include "engine/hvac/air_flow_control.h"

#include "engine/hvac/design_flow.h"
#include "engine/hvac/hvac_run.h"
#include "engine/hvac/hvac_texts.h"
#include "engine/hvac/room_temp.h"
#include "engine/hvac/unit_flows.h"

#include "model/project/project_model.h"

#include "core/base/errors.h"
#include "core/base/fpcheck.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/arithmetic.h"
#include "core/numbers/number_format.h"

#include <cmath>

namespace kr7::hvac {

namespace {

// A number as the error message shows it: the plain text, with a leading blank when not negative.
QString numberText(double v)
{
    return (v < 0 ? QString() : QStringLiteral(" ")) + PlainText(DynamicValue(float(v)), QLocale::c());
}

// Serves a single class and day part. The day type and design flow are read once at construction,
// so an object must not be kept across a change of either.
class CaseControl {
public:
    CaseControl(CalcContext& ctx, float Ts, float Tout, int c, int d)
        : ctx_(ctx), h_(ctx.project.hvac), U_(ctx.USERDAY_I), Ts_(Ts), Tout_(Tout), c_(c), d_(d),
          Tc_(ClassTemp(c)), dim_(SupplyAirFlowDim(ctx))
    {
    }

    // Only the lower end is limited here. CalcFullFlowShare keeps its own result within 0..1, but
    // the proportional rules can return more than 1.
    double share()
    {
        const double s = rules();
        return s < 0 ? 0 : s;
    }

private:
    HvacTables& t() { return ctx_.tables.hvac; }
    double tpass(int p, int c, float lower) { return GetMinFlowTemp(ctx_, p, c, lower, Tout_); }
    // CalcAirFlow's error message reads this code back, so each rule sets it before its own
    // calculation starts.
    void code(int k) { t().Lv_FlowCaseCode(c_) = float(k); }
    bool vav() const { return h_.Kr_Systemval(U_) == 2; }

    double rules()
    {
        const int S = h_.Kr_Systemval(U_);
        if (S == 0)
            return 0;
        const int d = d_;
        const int c = c_;
        // The night part runs only with a night fan setting other than 99, a nonzero fan share and
        // supply air colder than the extract air; the day part needs just the last of these.
        if (d == 2) {
            if (!(h_.Kr_NightFan(U_) != 99 && t().Lv_FanDayShare(2) != 0 && SupplyAirTemp(ctx_, -2, c) < ExtractAirTemp(ctx_, 2, c)))
                return 0;
            if (NightCooling(ctx_, Tc_)) {
                // The hygiene flow as a share of what the fans deliver over the day part: 200 of a
                // design flow of 1000 at a day share of 0.5 gives 0.4. If that is not below the
                // class's Lv_CalcFlow, night cooling is passed over and the ordinary supply rules
                // below decide.
                const float x = float(h_.Kr_HygienFlow(U_, 1) / (double(dim_) * t().Lv_FanDayShare(1)));
                if (x < t().Lv_CalcFlow(1, c))
                    return CalcFullFlowShare(ctx_, d, c, RoomSetTemp(ctx_, c, d), vav(), Tout_);
            }
        } else if (SupplyAirTemp(ctx_, -1, c) >= ExtractAirTemp(ctx_, 1, c)) {
            return 0;
        }
        // A high supply temperature of -900 or lower is not used as a temperature; it selects the
        // rule for a fixed supply temperature.
        if (h_.Kr_SupplyAirTemp_high(U_) <= -900)
            return fixedSupply();
        return variableSupply();
    }

    double fixedSupply()
    {
        const int d = d_;
        const int c = c_;
        const float Tex = ExtractAirTemp(ctx_, d, c);
        const float Tset = CoolSetTemp(ctx_, c, 1);
        const int cmax = OutTempMaxClass(ctx_, d);
        (void)tpass(d, c, RoomSetTemp(ctx_, c, d));
        const double T2 = tpass(d, cmax, RoomSetTemp(ctx_, c, d));
        // The order of these tests matters. Extract air no warmer than the supply can't be cooled
        // by it, so the flow is 0 even where the next test would also hold and ask for the full
        // design flow.
        if (Tex <= Ts_) {
            code(3);
            t().Lv_CaseFlow(d, c) = 0;
            return 0;
        }
        if (Tset <= Ts_) {
            code(2);
            t().Lv_CaseFlow(d, c) = dim_;
            return 1;
        }
        if (Tex <= Tset) {
            if (ctx_.project.building.Kr_Totalyta == 0)
                ctx_.prompt.message(ctx_.texts.Strings(hvactext::NoFloorArea), Buttons::Ok, Icon::Information,
                                    ctx_.texts.Strings(hvactext::AirFlowTitle));
            if (Tex == Ts_)
                ctx_.prompt.message(ctx_.texts.Strings(hvactext::SameTempLine1) + QLatin1Char('\n') +
                                        ctx_.texts.Strings(hvactext::SameTempLine2) + QLatin1Char('\n') +
                                        ctx_.texts.Strings(hvactext::SameTempLine3),
                                    Buttons::Ok, Icon::Information, ctx_.texts.Strings(hvactext::AirFlowTitle));
            code(0);
            return 0;
        }
        code(1);
        const double q = (T2 - h_.Kr_SupplyAirTemp_low(U_)) / (double(Tex) - SupplyAirTemp(ctx_, d, c));
        const float top = BalansTemp(ctx_, d, cmax);
        // The span is the divisor below, so a span of zero ends the rule here. This return and the
        // one for a negative load give 0 without writing Lv_CaseFlow.
        if (OutTempMax(ctx_, d) == top)
            return 0;
        // The class's distance above its balance temperature, relative to the same distance at the
        // warmest class, scaled by q. With 5 of 20 degrees and q = 0.8, p is 0.2, and a design
        // flow of 1000 gives a case flow of 200.
        const double p = q * (Tc_ - double(BalansTemp(ctx_, d, c))) / (double(OutTempMax(ctx_, d)) - top);
        if (p < 0)
            return 0;
        // The load figure scales the design flow.
        const double flow = double(dim_) * p;
        t().Lv_CaseFlow(d, c) = float(flow);
        return flow / dim_;
    }

    double variableSupply()
    {
        const int d = d_;
        const int c = c_;
        // The fan share is a divisor in minimumFlowRule, so a share of zero must leave before
        // that.
        if (t().Lv_FanDayShare(d) == 0)
            return 0;
        const double T1 = tpass(d, c, RoomSetTemp(ctx_, c, d));
        const int cmax = OutTempMaxClass(ctx_, d);
        // The difference is rounded to a Single before the comparison, so a span too small for a
        // Single to hold counts as zero too.
        if (T1 < CoolSetTemp(ctx_, c, 1) || float(OutTempMax(ctx_, d) - BalansTemp(ctx_, 1, cmax)) == 0) {
            code(4);
            // Night cooling aims at the room set temperature and follows the system's own VAV
            // setting; otherwise the cooling set temperature is the limit and the flow is treated
            // as variable.
            if (d == 2 && NightCooling(ctx_, Tc_))
                return CalcFullFlowShare(ctx_, d, c, RoomSetTemp(ctx_, c, d), vav(), Tout_);
            return CalcFullFlowShare(ctx_, d, c, CoolSetTemp(ctx_, c, d), true, Tout_);
        }
        if (ExtractAirTemp(ctx_, d, c) > SupplyAirTemp(ctx_, -d, c)) {
            code(6);
            return CalcFullFlowShare(ctx_, d, c, CoolSetTemp(ctx_, c, d), true, Tout_);
        }
        code(5);
        return minimumFlowRule();
    }

    double minimumFlowRule()
    {
        const int d = d_;
        const int c = c_;
        const float share = t().Lv_FanDayShare(d);
        // The minimum flow relative to the design flow and the fans' share of the day part: 300 of
        // 1000 at a share of 0.5 gives 0.6. The next line multiplies both back, so the stored flow
        // is 300 again.
        const double m = GetMinFlow(ctx_, d, Tc_) / dim_ / share;
        t().Lv_CaseFlow(d, c) = float(share * double(dim_) * m);

        const auto ratio = [&](int p, int slot, int supplyPlane) {
            const double A = tpass(p, c, RoomSetTemp(ctx_, c, p));
            const double B = tpass(p, OutTempMaxClass(ctx_, 1), RoomSetTemp(ctx_, c, p));
            const double D = A - SupplyAirTemp(ctx_, supplyPlane, c);
            if (D == 0)
                return 0.0;
            const float cold = SupplyAirTemp(ctx_, slot, c);
            const double S = cold >= CoolSetTemp(ctx_, c, p) ? h_.Kr_SupplyAirTemp_low(U_) : cold;
            return (B - S) / D;
        };
        const double R1 = ratio(1, -1, -1);
        const double R2 = ratio(2, -2, 2);
        // The smaller ratio counts, but a negative night ratio is ignored: 0.5 and 0.3 give 0.3,
        // while 0.5 and -0.1 give 0.5.
        const double R = (R2 < 0 || R1 < R2) ? R1 : R2;
        const double E1 = double(OutTempMax(ctx_, 1)) - BalansTemp(ctx_, 1, OutTempMaxClass(ctx_, 1));
        const double E2 = double(OutTempMax(ctx_, 2)) - BalansTemp(ctx_, 2, OutTempMaxClass(ctx_, 2));
        const double E = E1 > E2 ? E1 : E2;
        if (E == 0)
            return m;
        const double P = (Tc_ - double(BalansTemp(ctx_, d, c))) / E;
        if (P < 0)
            return m;
        if (ExtractAirTemp(ctx_, d, c) > CoolSetTemp(ctx_, c, 1))
            return 1;
        // The load figure scales the design flow.
        const double flow = double(dim_) * P * R;
        return flow / dim_ / share;
    }

    CalcContext& ctx_;
    const ProjectHvac& h_;
    const int U_;
    const float Ts_;
    const float Tout_;
    const int c_;
    const int d_;
    const float Tc_;
    const float dim_;
};

}  // namespace

// Finds the flow that keeps the day part at LimitTemp by placing that limit against the extract
// temperatures at the two flow levels: below both, at the part's own value, above both or between
// them. Lv_MinFlowHours weighs the levels where both occur. The returned share is kept within
// 0..1, while the flow stored in Lv_CaseFlow is not limited.
double CalcFullFlowShare(CalcContext& ctx, int d, int c, float LimitTemp, bool VavFlag, float OutdoorTemp)
{
    HvacTables& t = ctx.tables.hvac;
    const float Tc = ClassTemp(c);
    const double Tpass = GetMinFlowTemp(ctx, d, c, -9999, OutdoorTemp);
    const double Tlow = GetPassiveTemp(ctx, d, c, OutdoorTemp);
    const double Qmin = GetMinFlow(ctx, d, Tc);

    double Ts;
    double Qmax;
    double Qdim;
    if (ctx.project.hvac.Kr_Systemval(ctx.USERDAY_I) == 3) {
        Ts = t.Lv_DesignSupplyTemp;
        Qmax = Qdim = t.Lv_NeededFlow;
    } else {
        Ts = SupplyAirTemp(ctx, d, c);
        // The full flow is the unit at full speed; the hours at the two levels weigh it below, so the
        // fans' share of the day part is not applied to it.
        Qmax = GetCavFlow(ctx, d, Tc, false);
        Qdim = SupplyAirFlowDim(ctx);
    }
    // Keeps the divisions below defined. With no design flow, a positive flow gives a huge share
    // that is cut to 1, and a flow of zero gives 0.
    if (std::fabs(Qdim) < 1e-12)
        Qdim = 1e-12;

    double Ea = ExtractAirTemp(ctx, 0, c);
    const double Eb = ExtractAirTemp(ctx, -1, c);
    // Levels less than 0.05 degrees apart are made identical, because the first case below
    // compares them with an exact ==.
    if (std::fabs(Ea - Eb) < 0.05)
        Ea = Eb;
    const double Thi = LargerOf(Ea, Eb);
    const double Tlo = SmallerOf(Ea, Eb);
    const double Te = ExtractAirTemp(ctx, d, c);
    const double TL = LimitTemp;
    // The hours of the day part. The weights tm and h - tm add up to h, so each weighted sum
    // divided by h is a mean flow.
    const double h = d == 1 ? 10 : 14;
    const double tm = t.Lv_MinFlowHours(d, c);
    const auto Qv = [&](double T) { return GetFlowForRoomTemp(ctx, d, c, T, Ts, OutdoorTemp); };

    double share;
    double caseFlow;
    // The limit is not reached, so the minimum flow is enough.
    if ((Ea == Eb && Tpass < TL) || Thi < TL) {
        share = Qmin / Qdim;
        caseFlow = VavFlag ? Qv(Te) : Qmin;
    } else if (std::fabs(float(Te - TL)) < 0.05f) {
        if (VavFlag) {
            const double Q = Qv(TL);
            share = Q / Qdim;
            caseFlow = Q;
        } else {
            // With flows of 1000 and 200, h = 10 and tm = 4, the mean is (4000 + 1200) / 10 = 520.
            const double Qa = (Qmax * tm + Qmin * (h - tm)) / h;
            share = Qa / Qdim;
            caseFlow = Qa;
        }
    } else if (Tlo > TL) {
        share = Qmax / Qdim;
        caseFlow = VavFlag ? Qv(Te) : (Qmin * (h - tm) + Qmax * tm) / h;
    } else {
        // The limit lies between the levels, so the part is split. For a variable flow Q = 600
        // with tm = 4 of 10 hours, a minimum of 200 gives (3600 + 800) / 10 = 440, and a maximum
        // of 1000 gives (3600 + 4000) / 10 = 760.
        const double Q = Qv(TL);
        double Qa;
        if (TL > Te) {
            Qa = VavFlag ? ((h - tm) * Q + tm * Qmin) / h : ((h - tm) * Qmax + tm * Qmin) / h;
            caseFlow = VavFlag ? Qv(Te) : Qmax;
        } else {
            Qa = VavFlag ? ((h - tm) * Q + tm * Qmax) / h : ((h - tm) * Qmin + tm * Qmax) / h;
            caseFlow = VavFlag ? Qv(Te) : Qmin;
        }
        // A passive temperature above the limit overrides the split and calls for the full flow.
        share = Tlow <= TL ? Qa / Qdim : Qmax / Qdim;
    }
    t.Lv_CaseFlow(d, c) = float(caseFlow);
    if (share > 1)
        return 1;
    if (share < 0)
        return 0;
    return share;
}

// Returns nothing after an error, so a caller can tell a failed calculation from a flow of zero.
std::optional<float> CalcAirFlow(CalcContext& ctx, int Mode, float SupplyTemp, float OutdoorTemp, int FtempI, int Dag_)
{
    try {
        FloatingPointStage stage;
        float result;
        if (Mode == 0)
            result = CalcDesignAirFlow(ctx, SupplyTemp, OutdoorTemp, FtempI, Dag_);
        else
            result = float(CaseControl(ctx, SupplyTemp, OutdoorTemp, FtempI, Dag_).share());
        // Checked inside the try and before the return, so that a RuntimeError raised here is
        // reported like one from the rules.
        stage.check();
        return result;
    } catch (const RuntimeError& e) {
        const HvacTables& t = ctx.tables.hvac;
        // The class or day type may lie outside the tables, so both are checked before they are
        // read for the message; 0 is shown instead.
        const double code = t.Lv_FlowCaseCode.contains(FtempI) ? t.Lv_FlowCaseCode(FtempI) : 0;
        const double dim = ctx.project.hvac.Kr_SupplyAirFlow_Dim.contains(ctx.USERDAY_I) ? SupplyAirFlowDim(ctx) : 0;
        ctx.prompt.message(ctx.texts.Strings(hvactext::AirFlowErrorRule) + numberText(code) + QLatin1Char('\n') +
                               QString::fromUtf8(e.what()) + QLatin1Char('\n') +
                               ctx.texts.Strings(hvactext::AirFlowErrorDesign) + numberText(dim),
                           Buttons::Ok, Icon::Information, ctx.texts.Strings(hvactext::AirFlowErrorTitle));
        ctx.tables.markIncomplete(ctx.texts.Strings(hvactext::AirFlowStopped));
        return std::nullopt;
    }
}

void CalcAirFlowStep(CalcContext& ctx)
{
    (void)CalcAirFlow(ctx, 0, ctx.project.hvac.Kr_SupplyAirTemp_low(ctx.USERDAY_I), OutTempPeak(ctx, 0),
                      OutTempMaxClass(ctx, 0), 1);
}

// A failed calculation gives 0 here, the same as no flow; the run's incomplete mark is what tells
// them apart.
float DayPartAirFlow(CalcContext& ctx, std::int16_t dayPart)
{
    return CalcAirFlow(ctx, 0, ctx.project.hvac.Kr_SupplyAirTemp_low(ctx.USERDAY_I), OutTempPeak(ctx, dayPart),
                       OutTempMaxClass(ctx, dayPart), dayPart)
        .value_or(0.0f);
}

void SetDesignFlowStep(CalcContext& ctx) { SetDesignFlow(ctx, ctx.tables.Kr_SupplyAirFlow_Need(ctx.USERDAY_I)); }

}  // namespace kr7::hvac
