/*
 * Works out the normalised hot-water figures in free functions that keep no state. The monthly
 * lifts read the temperature profile held by the use object, so a change to that profile must come
 * before the call. The season weights made from month factors feed the peak search, which takes
 * the largest product of season, week and day intensity.
 */
#include "model/hotwater/normalised.h"

#include "model/hotwater/qvv.h"

#include <algorithm>

namespace kr7 {

Array<float> MonthlyTempFactors(const QVV_Class& use, float hot)
{
    Array<float> f{{0, 13}};
    float mean = 0;
    for (int m = 1; m <= 12; ++m)
        mean += hot - use.Profile_Temp(m);
    mean /= 12;
    for (int m = 1; m <= 12; ++m)
        f(m) = mean != 0 ? (hot - use.Profile_Temp(m)) / mean : 1.0f;
    return f;
}

Array<float> SeasonWeights(int distribution, const Array<float>& F)
{
    Array<float> s{{1, 2}};
    s(1) = s(2) = 1;
    if (distribution == 1) {
        // April and October count half to each side. The two deviations from m cancel, so the
        // weights sum to 2: the factors of DefaultHotWaterMonthFactors give warm 4.85, cold 7.15
        // and m 6, hence 1.2875 and 0.7125.
        const float warm = F(6) + F(7) + F(8) + F(4) / 2 + F(5) + F(9) + F(10) / 2;
        const float cold = F(12) + F(1) + F(2) + F(4) / 2 + F(3) + F(11) + F(10) / 2;
        const float m = (warm + cold) / 2;
        if (m != 0) {
            s(1) = 1 + 1.5f * (cold - m) / m;
            s(2) = 1 + 1.5f * (warm - m) / m;
        }
    }
    return s;
}

float PeakPeriodPower(float energyMWh, float dayShare, float weekdayShare, const Array<float>& S)
{
    // Both factors are 1 at an even spread, 500 / 7 = 71.43 % for the week and 1000 / 24 = 41.67 %
    // for the day.
    const float wd = 7 * weekdayShare / 500;
    const float dp = 24 * dayShare / 1000;
    float imax = 0;
    for (int s = 1; s <= 2; ++s)
        for (float wf : {wd, 2 - wd})
            for (float df : {dp, 2 - dp})
                imax = std::max(imax, S(s) * wf * df);
    // MWh a year over 8760 h is MW; the design power of the window is in kW.
    return energyMWh / 8760 * imax * 1000;
}

float EnergyPerCubicMetre(float hot, float coldSummer, float coldWinter, float racp)
{
    return (hot - (coldSummer + coldWinter) / 2) * racp / 3600;
}

}  // namespace kr7
