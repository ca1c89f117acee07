/*
 * Turns building values into conductances per floor area, then sums the heat lost over temperature
 * classes and day parts. BuildingConductances prepares the buildingUA that TransmissionTable uses
 * in building mode; manual mode takes its own figures from the input. Day and night are summed
 * first and the whole-day row is derived from them.
 */
#include "model/envelope/transmission_estimate.h"

#include "model/envelope/building_values.h"

namespace kr7::envelope {

TransmissionConductances BuildingConductances(const BuildingValues& b, const std::function<float(int)>& netDirectionUA,
                                              float totalArea)
{
    TransmissionConductances ua;
    // Written as a negation so that a NaN area is refused along with zero and negative ones.
    if (!(totalArea > 0))
        return ua;
    const float A = totalArea;
    for (int n = 0; n <= 4; ++n)
        ua.damped += netDirectionUA(n) / A;
    for (int d = 0; d <= 3; ++d)
        ua.undamped += b.Kr_Window(d, 2) * b.Kr_Window(d, 0) / A;
    ua.undamped += b.Kr_Roof(6) * b.Kr_Roof(3) / A;
    for (int d = 0; d <= 3; ++d)
        ua.undamped += b.Kr_PortArea(d) * b.Kr_PortUVal(d) / A;
    ua.fixed = netDirectionUA(5) / A;
    return ua;
}

Array<float, 2> TransmissionTable(const TransmissionInput& in, const TransmissionClassTables& t)
{
    Array<float, 2> table({0, 2}, {0, 3});
    // The weights add up to 7 either way, so dividing by 7 gives a weekly mean: 21 °C on weekdays
    // and 20 °C at weekends give (5 × 21 + 2 × 20) / 7 = 20.71 °C.
    const float Wd = t.weekendInUse ? 5.0f : 7.0f;
    const float We = t.weekendInUse ? 2.0f : 0.0f;
    for (int c = -100; c <= 100; ++c) {
        const float classTemp = c / 2.0f;
        for (int p = 1; p <= 2; ++p) {
            float dFixed, dDamped, dUndamped;
            TransmissionConductances ua;
            float uaLeak;
            if (in.fromBuilding) {
                const float I1 = t.indoorTemp(1, p, c);
                // Weekend temperatures are asked for only when in use; otherwise the 0 has no
                // effect, since its weight is 0.
                const float I2 = We > 0 ? t.indoorTemp(2, p, c) : 0.0f;
                const float slab = t.slabUnderTemp(p, c);
                const float outdoor = t.dayPartTemp(p, c);
                dFixed = (Wd * (I1 - slab) + We * (I2 - slab)) / 7;
                dDamped = (Wd * (I1 - classTemp) + We * (I2 - classTemp)) / 7;
                dUndamped = (Wd * (I1 - outdoor) + We * (I2 - outdoor)) / 7;
                ua = in.buildingUA;
                // The leakage of the weekday's day part for both day parts.
                uaLeak = in.totalArea > 0 ? t.leakageLoss(1, t.indoorTemp(1, 1, c), t.dayPartTemp(1, c)) / in.totalArea : 0;
            } else {
                dFixed = in.indoorTemp - in.slabUnderTemp;
                dDamped = in.indoorTemp - classTemp;
                dUndamped = in.indoorTemp - t.dayPartTemp(p, c);
                ua = in.ua;
                uaLeak = in.uaLeak;
            }
            const float H = t.dayPartHours(p, c);
            // The sign is tested after the weekly weighting, so a weekend gain can offset a
            // weekday loss within one class.
            if (dDamped > 0)
                table(p, DampedPath) += H * dDamped * ua.damped;
            if (dUndamped > 0) {
                table(p, UndampedPath) += H * ua.undamped * dUndamped;
                table(p, LeakagePath) += H * uaLeak * dUndamped;
            }
            if (dFixed > 0)
                table(p, FixedPath) += H * ua.fixed * dFixed;
        }
    }
    for (int k = 0; k <= 3; ++k)
        table(0, k) = table(2, k) + table(1, k);
    return table;
}

}  // namespace kr7::envelope
