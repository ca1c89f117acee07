/*
 * Works out the hot-water design power from a use profile and the floor area. Each link of the
 * chain takes either the typed field or a figure computed from the links above it, as that field's
 * own flag says, so the order of the steps is fixed. The profile is only read, and every call
 * computes afresh.
 */
#include "model/hotwater/hot_water_sizing.h"

#include "core/base/conversions.h"
#include "core/numbers/arithmetic.h"
#include "core/numbers/number_format.h"
#include "model/hotwater/qvv.h"

#include <QLocale>

#include <cmath>
#include <cstdlib>

namespace kr7 {

namespace {

constexpr HotWaterSizingParameters MethodParameters[5] = {
    {0.2f, 0.2f, 3.1f, 0.015f}, {0.15f, 0.2f, 3.1f, 0.015f}, {0.08f, 0.25f, 3.1f, 0.015f},
    {0.07f, 0.3f, 3.1f, 0.015f}, {0.15f, 0.27f, 3.1f, 0.015f}};

// A figure as its field shows and reads it: formatted with the pattern, read back.
double Shown(double value, const char* pattern)
{
    return Format(value, QString::fromLatin1(pattern), QLocale::c()).toDouble();
}

}  // namespace

HotWaterSizingParameters HotWaterMethodParameters(int method)
{
    // Any number outside the table, 5 included, gets row 0.
    return MethodParameters[method >= 0 && method <= 4 ? method : 0];
}

int HotWaterMethodInForce(const QVV_Class& use)
{
    // The building type of the window: 0 dwelling, 1 office, 2 other (an unknown type counts as a dwelling).
    const int type = use.QVV_Type >= 0 && use.QVV_Type <= 2 ? use.QVV_Type : 0;
    if (type != 0)
        return 0;
    // The sign is dropped, so -3 sizes as 3; for a dwelling -99, 0 and anything above 5 end as
    // method 1.
    int method = use.DimType == -99 ? 0 : std::abs(int(use.DimType));
    if (method > 5)
        method = 0;
    return method == 0 ? 1 : method;
}

HotWaterSizingParameters HotWaterParametersInForce(const QVV_Class& use)
{
    const int method = HotWaterMethodInForce(use);
    if (method == 5)
        return {use.gm, use.Qm, use.a, use.Fi};
    return HotWaterMethodParameters(method);
}

double HotWaterProbableFlow(double N, double qm, double Fi, double a)
{
    // The absolute values keep the roots real when N is below qm; the limit then brings q back to
    // N, as for N = 0.1, where method 1 would give about 0.25 with qm = 0.2.
    const double q = (N - qm) * Fi + qm + a * std::sqrt(std::fabs(qm * Fi)) * std::sqrt(std::fabs(N - qm));
    return LimitToRange(0.0, q, N);
}

double HotWaterPowerKW(double q, double dT, double rhoCp) { return MaxOf(q * dT * rhoCp, 0.0); }

double HotWaterPowerPerM2(double q, double dT, double rhoCp, double area)
{
    return area != 0 ? MaxOf(q * dT * rhoCp / area * 1000, 0.0) : 0.0;
}

HotWaterSizing HotWaterSizingOf(const QVV_Class& use, float Kr_Totalyta)
{
    const HotWaterSizingParameters p = HotWaterParametersInForce(use);
    HotWaterSizing s;
    s.area = use.AreaC != 0 ? Kr_Totalyta : use.Area;
    if (use.Lägenhc != 0) {
        const double n = use.YtaPerlagenh != 0 ? double(s.area) / use.YtaPerlagenh : 0.0;
        // A quotient too large for a 16-bit count gives 0 instead of reaching CInt.
        s.apartments = std::fabs(n) < 32767.5 ? float(CInt(n)) : 0.0f;
    } else {
        s.apartments = use.Lägenh;
    }
    s.normFlowEach = use.NormflperC != 0 ? float(MaxOf(double(p.Qm), 0.0)) : use.Normflper;
    s.normFlow = use.Normflc != 0 ? float(MaxOf(double(s.apartments) * s.normFlowEach, 0.0)) : use.Normfl;
    // Rounded before use, so the power below follows from the flow as displayed.
    s.probableFlow = use.sannoflc != 0 ? float(Shown(HotWaterProbableFlow(s.normFlow, p.qm, p.Fi, p.a), "0.000"))
                                       : use.sannofl;
    const double dT = double(use.TempVarmvatten) - double(use.TempKallvatten);
    // Divides by the project's floor even when a typed area set the apartment count.
    s.powerPerM2 = use.QtvvPowc != 0 ? float(Shown(HotWaterPowerPerM2(s.probableFlow, dT, use.racp, Kr_Totalyta), "0.00"))
                                     : use.Eff(0);
    return s;
}

float HotWaterDesignPower(const QVV_Class& use, float Kr_Totalyta, int part)
{
    if (use.QtvvPowc == 0)
        return use.Eff(part);
    return HotWaterSizingOf(use, Kr_Totalyta).powerPerM2;
}

}  // namespace kr7
