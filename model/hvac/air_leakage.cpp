/*
 * Scales one measured point of pressure and flow along P = C · Q^1.5 to the flow under wind
 * pressure and under wind plus stack pressure, and gives an invalid result of zeros for input it
 * cannot use.
 */
#include "model/hvac/air_leakage.h"

#include <cmath>

namespace kr7 {

PressureTestResult PressureTestLeakage(const PressureTest& t)
{
    PressureTestResult r;
    const double P = t.testPressure;
    const double F = t.flow + 0.00001;
    // The negated form also turns away a NaN, since no comparison with it holds.
    if (!(P > 0.001 && F > 0.001))
        return r;
    auto orOne = [](double v) { return v == 0 ? 1.0 : v; };
    const double area = orOne(t.envelopeArea), floor = orOne(t.floorArea), V = orOne(t.volume);
    const double Ps = 0.0435 * t.height * t.deltaT / 2;
    double Pw = 0, k = 2;
    switch (t.site) {
    case 0: Pw = 10; break;
    case 1: Pw = 5; break;
    case 2: Pw = t.ownWindPressure; break;
    case 3:
        Pw = P;
        k = 1;
        break;
    default: return r;
    }
    double Q = 0;
    switch (t.flowSort) {
    case 0: Q = F * area; break;
    case 1: Q = t.flow / 3.6 * area; break;
    case 2: Q = F; break;
    case 3: Q = t.flow / 3.6; break;
    default: return r;
    }
    const double C = P / std::pow(Q, 1.5);
    // With 50 Pa, 600.01 l/s and 5 Pa of wind, the flow falls to 600.01 · 0.1^(2/3) = 129.3 l/s,
    // and k = 2 halves it to 64.63.
    const double Qw = std::pow(Pw / C, 2.0 / 3.0) / k;
    const double Qwt = std::pow((Pw + Ps) / C, 2.0 / 3.0) / k;
    // A negative pressure or flow has no leakage flow: the results stay 0.
    if (!std::isfinite(C) || !std::isfinite(Qw) || !std::isfinite(Qwt) || C <= 0)
        return r;
    r.valid = true;
    r.coefficient = C;
    r.stackPressure = Ps;
    r.testFlow = Q;
    r.windFlow = Qw;
    r.windStackFlow = Qwt;
    r.cubicMetresPerHour = t.flowSort == 1 || t.flowSort == 3;
    const double unit = r.cubicMetresPerHour ? 3.6 : 1.0;
    r.shown = {3.6 * Qw / V, unit * Qw / area, unit * Qw / floor, unit * Qw,
               unit * Qwt, unit * Qwt / floor, unit * Qwt / area, 3.6 * Qwt / V};
    return r;
}

}  // namespace kr7
