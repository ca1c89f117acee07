/*
 * Works out cooling-coil figures from a climate table of hours per whole degree and whole g/kg of
 * moisture. CalcMoisture first finds Dmax, the largest enthalpy drop to the supply state; loads
 * are shares of it and set the coil temperature between supply temperature and coolant mean. From
 * those coil states come the hour-weighted ratio and, last, the figures for one looked-up point.
 * MoistureHoursFromRelative builds such a table from hours by relative humidity.
 */
#include "input/air_treatment/moisture.h"

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

constexpr double TotalPressure = 1013.0;   // hPa
constexpr int Tlow = -50, Thigh = 50, Xlow = 0, Xhigh = 100;

int roundHalfEven(double v) { return int(std::nearbyint(v)); }

}  // namespace

MoistureHoursTable EmptyMoistureHours() { return MoistureHoursTable({Tlow, Thigh}, {Xlow, Xhigh}); }

double SaturationPressure(float T) { return 6.1 * std::pow(10.0, 7.45 * double(T) / (235.0 + double(T))); }

// The result is in g/kg: at 0 °C, 0.622 * 6.1 / (1013 - 6.1) * 1000 is about 3.77.
float SaturationMoisture(float T)
{
    const float ps = float(SaturationPressure(T));
    const float x = float(0.622 * double(ps) / (TotalPressure - double(ps)));
    return 1000.0f * x;
}

double entalpi_(double Tempin, double XIn)
{
    const double T = double(float(Tempin));
    const double x = double(float(XIn / 1000.0));
    return (1.86 * T + 2500.0) * x + 1.006 * T;
}

MoistureHoursTable MoistureHoursFromRelative(const Array<std::int16_t, 2>& relativeHours)
{
    MoistureHoursTable out = EmptyMoistureHours();
    for (int t = Tlow; t <= Thigh; ++t)
        for (int rh = 0; rh <= 100; ++rh) {
            const std::int16_t h = relativeHours(t, rh);
            if (h <= 0)
                continue;
            const double pv = double(rh) / 100.0 * SaturationPressure(float(t));
            const double x = 1000.0 * 0.622 * pv / (TotalPressure - pv);
            // Classes are 1 g/kg wide: 20 °C at 50 % is about 7.3 g/kg and counts in class 7.
            const int j = int(std::floor(x));
            if (j >= Xlow && j <= Xhigh)
                out(t, j) += h;
        }
    return out;
}

MoistureResult CalcMoisture(const MoistureHoursTable& hours, const MoistureInputs& in)
{
    MoistureResult r;
    const float R = std::clamp(in.returnAirPercent, 0.0f, 100.0f);
    r.Tm = (in.coolantIn + in.coolantOut) / 2;
    r.xm = SaturationMoisture(r.Tm);
    r.Tin = in.supplyTemp;
    r.xin = SaturationMoisture(r.Tin);
    const double hSupply = entalpi_(r.Tin, r.xin);

    // The enthalpy drop that brings each warmer state to the supply state; the design load is the largest
    // drop of a state the climate has.
    Array<float, 2> D({Tlow, Thigh}, {Xlow, Xhigh});
    // Halves go to the even row: a supply of 17.5 gives 18.5 and starts at 18.
    const int first = std::max(Tlow, roundHalfEven(double(r.Tin) + 1));
    for (int i = first; i <= Thigh; ++i)
        for (int j = Xlow; j <= Xhigh; ++j) {
            const double A = entalpi_(i, j) - hSupply;
            // States drier than the supply air are taken at supply moisture, so their drop is
            // purely the temperature part.
            const double B = entalpi_(i, r.xin) - hSupply;
            D(i, j) = float(A > B ? A : B);
            // Only states with hours set Dmax, but D is filled for the others too, so a looked-up
            // state without hours can have a load above 1.
            if (D(i, j) > r.Dmax && hours(i, j) > 0)
                r.Dmax = D(i, j);
        }
    auto load = [&](int i, int j) { return r.Dmax > 0 ? D(i, j) / r.Dmax : 0.0f; };

    // The hour-weighted ratio of total to sensible cooling of the states warmer than the supply air.
    double W = 0;
    double N = 0;
    for (int i = Tlow; i <= Thigh; ++i)
        for (int j = Xlow; j <= Xhigh; ++j) {
            if (hours(i, j) <= 0 || !(float(i) > r.Tin))
                continue;
            // With Tin 18 and Tm 9, a load of 0.5 puts the coil at 13.5.
            const float Tc = r.Tin - (r.Tin - r.Tm) * load(i, j);
            // Capped at the air's own moisture: the coil dries air and never adds water.
            const float xc = std::min(SaturationMoisture(Tc), float(j));
            const double dt = entalpi_(i, j) - entalpi_(r.Tin, xc);
            const double ds = entalpi_(i, xc) - entalpi_(r.Tin, xc);
            if (ds > 0) {
                W += double(hours(i, j)) * (dt > ds ? dt : ds) / ds;
                N += hours(i, j);
            }
        }
    if (N > 0) {
        const double L = W / N - 1;
        // L = 0.5 with 20 % return air gives (0.5 * 80 - 20) / 100 = 0.2.
        r.ratio = (L * (100 - R) - R) / 100;
    }

    // Floor and not truncation, so -0.5 falls in class -1.
    const double lt = std::floor(double(in.lookTemp));
    const double lx = std::floor(double(in.lookMoisture));
    // A point outside the table has no hours and no load: it is refused.
    if (!(lt >= Tlow && lt <= Thigh && lx >= Xlow && lx <= Xhigh))
        return r;
    LookPoint p;
    p.Tl = int(lt);
    p.xl = int(lx);
    if (r.Dmax > 0)
        p.load = D(p.Tl, p.xl) / r.Dmax;
    // Without a design load the coil is taken at the supply temperature.
    const float Pl = p.load.value_or(0.0f);
    p.Tcl = r.Tin - (r.Tin - r.Tm) * Pl;
    p.xcl = SaturationMoisture(p.Tcl);
    for (int k = p.Tl; k <= 49; ++k)
        for (int j = p.xl; j <= 29; ++j)
            p.worse += hours(k, j);
    p.hours = hours(p.Tl, p.xl);
    p.enthalpy = entalpi_(p.Tl, p.xl);
    // The air after the coil lies on the straight line from coil state to point: coil 8 °C and 6
    // g/kg, point 28 °C and 10 g/kg, supply 18 °C give 6 + 4 * 10 / 20 = 8. Equal temperatures
    // leave no slope, so the coil moisture stands.
    float xa = p.xcl;
    if (p.Tcl != float(p.Tl))
        xa = p.xcl + (float(p.xl) - p.xcl) * (r.Tin - p.Tcl) / (float(p.Tl) - p.Tcl);
    if (xa > float(p.xl))
        xa = float(p.xl);
    p.xAfter = xa;
    p.enthalpyAfter = entalpi_(r.Tin, xa);
    r.look = p;
    return r;
}

}  // namespace kr7
