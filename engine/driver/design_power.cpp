#include "engine/driver/design_power.h"
#include "engine/driver/week_mean.h"

#include "engine/driver/calc_context.h"
#include "engine/driver/day_type_copies.h"
#include "engine/hvac/hvac_run.h"
#include "engine/hvac/leakage_loss.h"

#include "model/project/project_model.h"
#include "model/results/calc_results.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/numbers/arithmetic.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

// A temperature shown with one decimal, as the window reads it back.
float oneDecimal(double value) { return CSng(Val(Format(value, QStringLiteral("0.0"), QLocale::c()))); }

std::int16_t toClass(double twice) { return static_cast<std::int16_t>(LimitToRange(-100, CInt(twice), 100)); }

// The case tables of the last run as this calculation sees them: an own ventilation temperature colder
// than the climate's coldest hour lends the coldest class's flow and supply-air temperature to a class of
// its own. Those loans stay in the calculation and never reach the run's tables.
class CaseView {
public:
    CaseView(const RunTables& t, std::int16_t d) : t_(t), d_(d) {}

    float flow(int dayPart, int c) const
    {
        for (const Loan& l : loans_)
            if (l.used && l.dayPart == dayPart && l.c == c)
                return l.flow;
        return t_.Lv_AirFlowCase(d_, dayPart, c);
    }
    float supplyTemp(int dayPart, int c) const
    {
        for (const Loan& l : loans_)
            if (l.used && l.dayPart == dayPart && l.c == c)
                return l.supplyTemp;
        return t_.Lv_SupplyAirTemp(d_, dayPart, c);
    }
    void lend(int dayPart, int c, float flow, float supplyTemp)
    {
        for (Loan& l : loans_)
            if (!l.used || (l.dayPart == dayPart && l.c == c)) {
                l = Loan{true, dayPart, c, flow, supplyTemp};
                return;
            }
    }

private:
    struct Loan {
        bool used = false;
        int dayPart = 0, c = 0;
        float flow = 0, supplyTemp = 0;
    };
    const RunTables& t_;
    std::int16_t d_;
    Loan loans_[2];
};

}  // namespace

std::int16_t RealTempToFikClass(const CalcContext& ctx, float t, std::int16_t p)
{
    const ClimateStepTables& k = ctx.tables.climateStep;
    const int c = p == 1 ? 1 : 2;
    if (t > 49.5)
        return 100;
    if (t > k.Kv_MaxTempReal(p)) {
        const double shift = MaxSingle(0, double(k.Kv_MaxTempFik(p)) - k.Kv_MaxTempReal(p));
        return CInt(2 * std::min(t + shift, 50.0));
    }
    if (t < -49.5)
        return -100;
    if (t < k.Kv_MinTempReal(0)) {
        const double shift = MaxSingle(0, double(k.Kv_MinTempFik(p)) - k.Kv_MinTempReal(p));
        return CInt(2 * std::max(t + shift, -50.0));
    }
    int first = -99;
    while (first < 100 && !(k.Kv_MeanOutTemp(c, first) > t))
        ++first;
    return CInt(MaxSingle(2.0 * t, first));
}

namespace {

DimEffektData designPower(const CalcContext& ctx, const DimEffektData& in)
{
    DimEffektData r = in;
    const RunTables& t = ctx.tables;
    const ClimateStepTables& k = t.climateStep;
    const ProjectModel& project = ctx.project;
    const auto& hvac = project.hvac;
    const std::int16_t d = ctx.USERDAY_I;
    const double area = project.building.Kr_Totalyta;
    if (area == 0)
        throw DivisionByZeroError(QStringLiteral("CalcDesignPower: Kr_Totalyta"));
    const bool diff = in.DiffDayNight != 0;
    const bool bitOwnGain = in.GainFlags & 1, bitRecovery = in.GainFlags & 32, bitFan = in.GainFlags & 64;
    auto S = [&](int component, int parameter) -> double { return hvac.Kr_Details(d, component, parameter); };
    CaseView cases(t, d);

    // The colder day part by the real minimum (the night part on a tie).
    const std::int16_t cStar = k.Kv_MinTempClassReal(1) < k.Kv_MinTempClassReal(2) ? 1 : 2;

    // Kept from one day part to the next, as the callers always set one option.
    float reference = 0, DUT = 0;
    std::int16_t designClass = 0, sunClass = 0, sunDayPart = 2;

    for (std::int16_t p = 1; p <= 2; ++p) {
        const int g = p - 1;

        // 1. Design outdoor temperature of the building and the classes of the gains.
        bool optionSet = true;
        if (in.DutOption[0] != 0) {
            const std::int16_t dp = diff ? p : cStar;
            reference = CSng(k.Kv_MinTempClassReal(dp) / 2.0);
            DUT = CSng(t.Kv_MinTempClass(dp) / 2.0);
            designClass = t.Kv_MinTempClass(dp);
            sunClass = k.Kv_MinTempClassReal(p);
            sunDayPart = diff ? p : 2;
        } else if (in.DutOption[1] != 0) {
            reference = in.OwnDut[g];
            const std::int16_t c = TempToClass(reference);
            DUT = CSng(c / 2.0);
            designClass = sunClass = c;
            sunDayPart = diff ? p : 2;
        } else if (in.DutOption[2] != 0) {
            reference = in.OwnDut[g];
            sunClass = TempToClass(reference);
            designClass = RealTempToFikClass(ctx, reference, p);
            DUT = CSng(designClass / 2.0);
            sunDayPart = p;
        } else {
            optionSet = false;
        }
        if (optionSet) {
            r.DutShown[2 + g] = oneDecimal(reference);
            r.DutShown[4 + g] = oneDecimal(DUT);
        }

        // 2. The lowest real outdoor temperature.
        r.CalcEut[g] = CSng(k.Kv_MinTempClassReal(diff ? p : cStar) / 2.0);

        // 3. Design outdoor temperature for ventilation and the class of its air.
        float EUT;
        std::int16_t a;
        if (in.EutOption[0] != 0) {
            EUT = r.CalcEut[g];
            a = t.Kv_MinTempClass(diff ? p : cStar);
        } else {
            EUT = in.OwnEut[g];
            if (EUT < -49.5 || EUT > 49.5) {
                r.CoilPower[g] = CoilPowerOutOfRange;
                return r;
            }
            const std::int16_t coldest = t.Kv_MinTempClass(p);
            if (k.Kv_MinTempClassReal(p) / 2.0 > EUT) {
                // Colder than the coldest hour: the class scaled as the fictitious range scales the real one.
                if (k.Kv_MinTempClassReal(0) == 0)
                    throw DivisionByZeroError(QStringLiteral("CalcDesignPower: Kv_MinTempClassReal(0)"));
                const double f = double(EUT) * coldest / k.Kv_MinTempClassReal(0);
                a = toClass(2 * f);
                const std::int16_t s = diff ? p : cStar;
                cases.lend(p, a, cases.flow(p, coldest), cases.supplyTemp(s, coldest));
            } else if (k.Kv_MeanOutTemp(p, -99) > EUT) {
                // Below the class means: the first class where the means start to differ (the coldest
                // class of the part when they never do).
                a = coldest;
                for (int c = -99; c < 100; ++c)
                    if (k.Kv_MeanOutTemp(p, c) != k.Kv_MeanOutTemp(p, c + 1)) {
                        a = static_cast<std::int16_t>(c);
                        break;
                    }
            } else {
                // The first class whose mean is warmer (the warmest class of the part when none is).
                a = t.Kv_MaxTempClass(p);
                for (int c = -99; c < 100; ++c)
                    if (k.Kv_MeanOutTemp(p, c) > EUT) {
                        a = static_cast<std::int16_t>(c);
                        break;
                    }
            }
        }
        const float q = diff ? cases.flow(p, a) : MaxSingle(cases.flow(1, a), cases.flow(2, a));

        // 4. Supply-air temperature by the system type.
        float Ts;
        switch (hvac.Kr_Systemval(d)) {
        case 0: Ts = -999; break;
        case 1:
        case 2:
        case 3: Ts = cases.supplyTemp(p, a); break;
        case 4:
        case 5: Ts = EUT; break;
        default: Ts = 0; break;
        }

        // 5. Pre-heating up to the lowest permitted temperature before the heat recovery.
        const float low = hvac.Kr_LowLimit(d);
        float Pp = 0, T = EUT;
        if (EUT <= low) {
            Pp = CSng((double(low) - EUT) * q * AirHeatCapacity / 1000);
            T = low;
        }

        // 6. Fan heat: the part-flow factor of the fan power, the rise, and where the supply and the
        // exhaust fans' losses reach the air.
        // The design flow and the heat-recovery efficiency are those the last run worked with: the run
        // chooses its design flow by the system type, and an efficiency that follows a curve counts with
        // the curve's largest value.
        const double dim = hvac::SupplyAirFlowDim(ctx);
        double ratio = 1;
        if (q <= 1e-10)
            ratio = 0;
        else if (q < dim)
            ratio = 0.3 + 0.7 * std::exp(2.5 * std::log(q / dim));
        const float dF = CSng((S(4, 2) * S(4, 1) + S(3, 2) * S(3, 1)) / 20000 * hvac.Kr_Fantal(d) * ratio * 1000 /
                              AirHeatCapacity);
        float sA = CSng(dF * S(1, 1) / 100);
        float sB = CSng(dF * S(1, 3) / 100);
        const double eS = S(3, 4) != 0 ? S(3, 2) / 100 : S(3, 2) * S(3, 1) / 10000;
        const float mS = CSng((1 - eS) * dF / 2);
        if (S(3, 3) != 0)
            sB = CSng(double(sB) + mS);
        else
            sA = CSng(double(sA) + mS);
        float xA = CSng(dF * S(2, 1) / 100);
        const double eX = S(4, 4) != 0 ? S(4, 2) / 100 : S(4, 2) * S(4, 1) / 10000;
        const float mX = CSng((1 - eX) * dF / 2);
        if (S(4, 3) != 0)
            xA = CSng(double(xA) + mX);

        // 7. Heat recovery and the coil's inlet temperature. The exhaust-fan heat is recovered with the
        // efficiency of the class of the ventilation air. Exhaust air and natural draught have no supply
        // air for a heat recovery to warm: its rise is none, whatever efficiency the unit holds.
        const std::int16_t system = hvac.Kr_Systemval(d);
        const bool supplyAir = system != 4 && system != 5;
        if (bitFan)
            T = CSng(double(T) + sA);
        const double Tx = bitFan ? double(in.IndoorTemp) + xA : double(in.IndoorTemp);
        r.HrRise[g] = supplyAir ? CSng((Tx - T) * t.Kr_Verkningsgrad(d) / 100) : 0.0f;
        r.FanRise[g] = CSng(double(t.Lv_VerkningsgradClass(d, a)) * xA / 100 + sB);
        if (bitRecovery)
            T = CSng(double(T) + r.HrRise[g]);
        if (bitFan)
            T = CSng(double(T) + sB);

        // 8. Coil power, pre-heating included.
        auto coil = [&] { return CSng(Pp + (double(Ts) - T) * q * AirHeatCapacity / 1000); };
        float Pc = coil();

        // 9. Calibration against the coil power of the last run, when it only differs by rounding.
        if (bitRecovery && bitFan && in.EutOption[0] != 0 && Pc != 0 && q != 0) {
            const double E = ctx.results.CalcResult.HeatBatt()->Eff(p);
            const double dT = (double(Ts) - T) - E * 1000 / (double(q) * AirHeatCapacity);
            if (std::fabs(dT) < 0.1) {
                T = CSng(T + dT);
                // Without supply air the remainder is the fans' heat, no recovery's: taken into the rise,
                // it showed a heat recovery of -0.06 °C on an exhaust-air system with SFP 1.
                if (supplyAir)
                    r.HrRise[g] = CSng(r.HrRise[g] + dT);
                Pc = coil();
            }
        }
        r.CoilInletTemp[g] = T;
        // Exhaust air and natural draught take the outdoor air in as it is: no coil heats it, and the
        // formula's remainder is only the fan heat of the exhaust side, negative, which made the total
        // less than the building's own power.
        if (!supplyAir)
            Pc = 0;

        // 11. The building per m² of floor: transmission and leakage, and the gains.
        const double dIn = double(in.IndoorTemp) - DUT;
        const double L = GetLeakageLoss(ctx, p, in.IndoorTemp, DUT);
        double B = dIn * in.UA / area * 1000 + dIn * L / area;
        double gains[4] = {
            (double(project.building.Kr_Base(3)) - in.IndoorTemp) * t.Lv_BaseUA / area,
            (double(Ts) - in.IndoorTemp) * q * AirHeatCapacity / 1000,
            t.Lv_PowerSet(d, 4, sunDayPart, sunClass),
            double(t.Lv_PowerSet(d, 1, p, designClass)) + t.Lv_PowerSet(d, 2, p, designClass) +
                t.Lv_PowerSet(d, 3, p, designClass),
        };

        // 12. Units.
        double coilPower = Pc;
        if (in.WholeBuilding == 1) {
            const double kW = area / 1000;
            coilPower *= kW;
            B *= kW;
            for (double& gain : gains)
                gain *= kW;
            r.AirFlow[g] = CSng(double(q) * area);
        } else {
            r.AirFlow[g] = q;
        }

        // 13., 14. The outputs and the net powers.
        r.CoilPower[g] = CSng(coilPower);
        r.BuildingPower[2 + g] = CSng(B);
        r.DutShown[g] = DUT;
        r.GainGround[g] = CSng(gains[0]);
        r.GainVent[g] = CSng(gains[1]);
        r.GainSun[g] = CSng(gains[2]);
        r.GainInternal[g] = CSng(gains[3]);
        double sum = 0;
        const float counted[4] = {r.GainGround[g], r.GainVent[g], r.GainSun[g], r.GainInternal[g]};
        for (int i = 0; i < 4; ++i)
            if (in.GainFlags & (2 << i))
                sum += counted[i];
        r.GainSum[g] = CSng(sum);
        r.BuildingPower[g] = CSng(double(r.BuildingPower[2 + g]) - (bitOwnGain ? double(in.OwnGain[g]) : 0) - r.GainSum[g]);
        r.TotalPower[g] = CSng(double(r.CoilPower[g]) + r.BuildingPower[g]);
    }
    return r;
}

}  // namespace

DimEffektData CalcDesignPower(const CalcContext& ctx, const DimEffektData& in)
{
    // A holiday whose system is not split from the weekday's ran with the weekday's system, in the run's
    // own copy of the project: its design power takes the system that the run calculated, not the
    // holiday settings the project keeps unused.
    if (ctx.USERDAY_I == 2 && WorkHolidayCopiesOf(ctx.project).any()) {
        ProjectModel asRun = ctx.project;
        CopyWorkToHoliday(asRun, &ctx.GS);
        const CalcContext same(ctx, asRun, ctx.GS, ctx.prompt);
        return designPower(same, in);
    }
    return designPower(ctx, in);
}

}  // namespace kr7
