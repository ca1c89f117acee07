/*
 * Turns wind angles and roof pitches into form factors by joining lines and curves between fixed
 * points, and turns form factors into pressures. The two factor functions and CalculatePressures
 * do not call each other: the caller puts the factors into the input, and the pressures are then
 * sampled at heights up the building and averaged. No state is kept between calls, but
 * SetFormFactorWall changes the angle passed to it.
 */
#include "model/hvac/wind_pressure.h"

#include <algorithm>
#include <cmath>

namespace kr7 {

float SetFormFactorWall(double& angle)
{
    if (!std::isfinite(angle))
        angle = 0;
    angle = std::fmod(angle, 360.0);
    while (angle > 180)
        angle -= 360;
    while (angle < -180)
        angle += 360;
    const double x = angle;
    const double a = std::fabs(x);
    auto line = [](double x0, double y0, double x1, double y1, double v) { return y0 + (y1 - y0) * (v - x0) / (x1 - x0); };
    // The two ends of the range are told apart: 540 wraps to 180 and gives -0.36, while -540 wraps
    // to -180 and gives -0.2.
    if (x == 180)
        return -0.36f;
    if (x == -180)
        return -0.2f;
    // Between 45 and 90 degrees the factor keeps near its 45-degree value until close to 90.
    if (a > 45 && a < 90) {
        // The tenth power keeps f small over most of the span: at 80 degrees f is (35/45)^10,
        // about 0.08, so the factor is still about 0.077.
        const double f = std::pow((a - 45) / 45, 10);
        return x > 0 ? float(0.11 * (1 - f) - 0.3 * f) : float(0.12 * (1 - f) - 0.34 * f);
    }
    if (x >= 0) {
        if (x <= 45)
            return float(line(0, 0.4, 45, 0.11, x));
        if (x <= 135)
            return float(line(90, -0.3, 135, -0.35, x));
        return float(line(135, -0.35, 180, -0.36, x));
    }
    if (a <= 45)
        return float(line(0, 0.4, 45, 0.12, a));
    if (a <= 135)
        return float(line(90, -0.34, 135, -0.35, a));
    return float(line(135, -0.35, 180, -0.2, a));
}

double RoofFormFactor(bool windward, double pitch, double direction)
{
    const double theta = std::clamp(pitch, -90.0, 90.0);
    const double a = std::fabs(std::clamp(direction, -90.0, 90.0));
    auto blend = [](double lower, double upper, double t) {
        t = std::clamp(t, 0.0, 1.0);
        return lower * (1 - t) + upper * t;
    };
    double A = -0.5, B = -0.5;
    if (theta >= 10 && theta < 30) {
        const double t = (theta - 10) / 20;
        A = blend(-0.5, -0.35, t);
        B = blend(-0.5, -0.45, t);
    } else if (theta >= 30 && theta < 50) {
        const double t = windward ? (theta - 30) / 20 : (theta - 30) / 30;
        A = blend(-0.35, windward ? 0.3 : -0.5, t);
        B = blend(-0.45, -0.5, t);
    } else if (theta >= 50) {
        // The power 0.1 makes the windward values rise steeply at first: at 54 degrees t is
        // 0.1^0.1, about 0.79, and A is already about 0.25.
        const double t = windward ? std::pow(std::clamp((theta - 50) / 40, 0.0, 1.0), 0.1) : (theta - 50) / 40;
        A = windward ? blend(-0.35, 0.4, t) : blend(-0.5, -0.2, t);
        B = windward ? blend(-0.45, 0.2, t) : blend(-0.5, -0.3, t);
    }
    // A is the factor at direction 0 and B the one at 45; from there B goes over to -0.6 at 90,
    // whatever the pitch.
    if (a <= 45)
        return A * (1 - a / 45) + B * a / 45;
    const double u = (a - 45) / 45;
    return B * (1 - u) - 0.6 * u;
}

WindPressureResult CalculatePressures(const WindPressureInput& in)
{
    WindPressureResult r;
    const int N = std::max(in.points, 1);
    double S = 0;
    for (double a : in.area)
        S += a;
    std::array<float, 7> sum{};
    double insideSum = 0;
    float spreadSum = 0;
    bool finite = true;
    for (int k = 1; k <= N; ++k) {
        // Dividing by N + 1 keeps the heights off the ground and the roof: a single point lies at
        // mid-height.
        const double z = k * in.height / (N + 1);
        const double V = in.windSpeed;
        double v = 0;
        switch (in.terrain) {
        case 0: v = V; break;
        case 1: v = 0.68 * V * std::pow(z, 0.17); break;
        case 2: v = 0.52 * V * std::pow(z, 0.2); break;
        case 3: v = 0.35 * V * std::pow(z, 0.25); break;
        case 4: v = 0.21 * V * std::pow(z, 0.33); break;
        // An unknown terrain leaves v at 0, so its pressures are 0 rather than missing.
        default: break;
        }
        std::array<float, 7> p{};
        double weighted = 0;
        for (int i = 0; i < 7; ++i) {
            p[std::size_t(i)] = float(1.2 * in.factor[std::size_t(i)] * v * v / 2);
            sum[std::size_t(i)] += p[std::size_t(i)];
            weighted += in.area[std::size_t(i)] * p[std::size_t(i)];
        }
        // Without area this is 0/0; the test of S after the loop keeps it out of the result.
        const double inside = weighted / S;
        double spread = 0;
        for (int i = 0; i < 7; ++i)
            spread += in.area[std::size_t(i)] * std::fabs(p[std::size_t(i)] - inside);
        insideSum += inside;
        spreadSum += float(spread / S);
        finite = finite && std::isfinite(v);
    }
    for (int i = 0; i < 7; ++i)
        if (in.area[std::size_t(i)] != 0 && std::isfinite(sum[std::size_t(i)]))
            r.pressure[std::size_t(i)] = double(sum[std::size_t(i)]) / N;
    // Without area, or with a height that gives no wind speed, there is no mean.
    if (S != 0 && finite && std::isfinite(insideSum) && std::isfinite(spreadSum)) {
        r.inside = insideSum / N;
        r.envelope = double(spreadSum) / N;
    }
    return r;
}

}  // namespace kr7
