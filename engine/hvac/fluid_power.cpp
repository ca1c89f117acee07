/*
 * Works out the power an air or water flow carries between two temperatures, less the defrosting
 * loss, and returns it as text. The lists supply the choices whose positions are the codes
 * Calculate tests, so the order of their items must stay as it is.
 */
#include "engine/hvac/fluid_power.h"

#include "engine/hvac/hvac_texts.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"

#include <cmath>

namespace kr7 {

QStringList CalculateMaxPFF_Class::Set_Medialist(const Texts& texts)
{
    return {texts.Strings(hvactext::Air), texts.Strings(hvactext::Water)};
}

QStringList CalculateMaxPFF_Class::Set_Flowsortlist() { return {QStringLiteral("l/s.m²"), QStringLiteral("m³/h")}; }

QStringList CalculateMaxPFF_Class::Set_DefrostingSortlist(const Texts& texts)
{
    return {texts.Strings(hvactext::DefrostMinutes), texts.Strings(hvactext::DefrostFactor)};
}

QStringList CalculateMaxPFF_Class::Set_ResultSortlist() { return {QStringLiteral("KW"), QStringLiteral("W/m²")}; }

QString CalculateMaxPFF_Class::Calculate(float Kr_Totalyta, const QLocale& locale) const
{
    const float dT = High_temp - Low_temp;
    // Stays 0 for an unknown flow unit, which then gives a power of 0 instead of empty text.
    double q = 0;
    if (Flowsort == 0)
        q = double(Kr_Totalyta) * Flow;
    else if (Flowsort == 1)
        q = Flow / 3.6;
    double rho = 0;
    double c = 0;
    if (Media == 0) {
        rho = 1.293;
        c = 1.005;
    } else if (Media == 1) {
        rho = 997;
        c = 4.19;
    }
    // l/s times kg/m³ gives g/s, and c in kJ/(kg·K) equals J/(g·K), so c · m · dT is in W. The
    // default values over 100 m² give 35 l/s, 45.3 g/s and 1683 W; 3 minutes of defrosting leave
    // 95 %, shown as 1.60 kW or 15.99 W/m².
    const double m = rho * q;
    float e = 0;
    if (DefrostingSort == 0) {
        // Out-of-range minutes are limited: above 60 no power is left, below 0 nothing is
        // deducted.
        if (Defrosting > 60)
            e = 0;
        else if (Defrosting >= 0)
            e = (60 - Defrosting) * Effichency / 60;
        else
            e = Effichency;
    } else if (DefrostingSort == 1) {
        if (Defrosting < 0)
            e = Effichency;
        else if (Defrosting > 1)
            e = 0;
        else
            e = Effichency * (1 - Defrosting);
    }
    double P = 0;
    if (ResultSort == 0) {
        P = e * (c * (m * dT) / 1000);
    } else if (ResultSort == 1) {
        // Per m² of a building without floor area has no value.
        if (Kr_Totalyta == 0)
            return {};
        P = e * (c * (m * dT) / Kr_Totalyta);
    } else {
        return {};
    }
    if (!std::isfinite(P))
        return {};
    return Format(P, QStringLiteral("0.00"), locale);
}

}  // namespace kr7
