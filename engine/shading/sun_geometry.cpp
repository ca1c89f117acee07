/*
 * Derives the sun's position from day, latitude and hour angle by small functions that feed one
 * another: the declination enters the altitude, CosZenith goes through ArcSin or ArcCos to give
 * altitude or zenith angle, and the sunset angle enters the daily radiation. Nothing is kept
 * between calls, so they need no order beyond having their arguments ready. Where a result is
 * rounded to Single is part of the result: merging or moving a rounding step can change the last
 * digits.
 */
#include "engine/shading/sun_geometry.h"

#include "model/shading/shading_factor.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"

#include <algorithm>
#include <cmath>

namespace kr7::shading {

namespace {

// Raises OverflowError when the value does not fit a Single, so the callers need no range check of
// their own for that.
float single(double v) { return CSng(v); }

// The functions of a Single are taken in double precision of its value; only the steps that round
// to Single round.
double sin(double v) { return std::sin(v); }
// An unqualified cos of a float lands here, whereas std::cos would pick its float overload and
// round too early. The same holds for sin and tan.
double cos(double v) { return std::cos(v); }
double tan(double v) { return std::tan(v); }

double checkedSqrt(double v)
{
    if (v < 0)
        throw OverflowError(QStringLiteral("square root of %1").arg(v));
    return std::sqrt(v);
}

double divide(double a, double b)
{
    if (b == 0)
        throw DivisionByZeroError();
    return a / b;
}

}  // namespace

double Declination(std::int32_t n)
{
    // Day 172 gives 456 * 360 / 365 / 180 * 3.14 = 7.8457, whose sine is almost 1, so the
    // declination comes close to its peak of 0.4091.
    const float x = single((n + 284.0) * 360.0 / 365.0 / 180.0 * Pi);
    return sin(x) * 23.45 / 180.0 * Pi;
}

double EquationOfTime(std::int16_t n)
{
    const float L = single((n * 0.985647 + 279.134) * Pi / 180.0);
    // The sum is rounded once, after all its terms; the factor 3600 is then applied in double.
    const float E = single(5.0323 - 430.847 * cos(L) + 12.47 * cos(2.0 * L) + 18.25 * cos(3.0 * L) -
                           100.976 * sin(L) + 595.275 * sin(2.0 * L) + 3.6858 * sin(3.0 * L) - 12.47 * sin(4.0 * L));
    return E * 3600.0;
}

float SolarAltitude(float LocalTime, std::int16_t JulianDay, float Latitude)
{
    // 15 degrees an hour from noon: 15.25 gives 48.75 degrees, or 0.8504 radians.
    const float w = single((LocalTime - 12.0) * 15.0 * Pi / 180.0);
    const double d = Declination(JulianDay);
    const float a = single(sin(Latitude) * sin(d));
    const float b = single(cos(d) * cos(Latitude) * cos(w));
    return ArcSin(single(b + a));
}

float SolarAltitude_Light(float t, float u, float CosHourAngle)
{
    // t and u do not depend on the hour, so a caller can reuse them through a day. As u arrives
    // already rounded, the last digit can differ from SolarAltitude's.
    return ArcSin(single(static_cast<double>(u) * CosHourAngle + t));
}

float Solar_Azimuth(float, std::int16_t, float) { return 0; }

float Solar_Azimuth_Light(float, float, float, float TS, float Alltitude)
{
    float s = Alltitude < single(6.28) ? single(TS / cos(Alltitude)) : 0.0f;
    // ArcSin raises for values above 1, which the quotient can reach at a high sun. After the
    // clamp the result lies between 0 and about 2.57.
    s = std::clamp(s, -1.0f, 1.0f);
    return max(single(1.0 - ArcSin(s)), 0.0f);
}

float CosZenith(float d, float phi, float w)
{
    const float p = single(cos(w) * (cos(d) * cos(phi)));
    const float q = single(sin(d) * sin(phi));
    return single(static_cast<double>(q) + p);
}

float Altitude(float d, float phi, float w) { return ArcSin(CosZenith(d, phi, w)); }

// A cosine of exactly 1 raises DivisionByZeroError in ArcCos, while Altitude returns 1.57 for it.
float Zenith(float d, float phi, float w) { return ArcCos(CosZenith(d, phi, w)); }

double TanAzimuth(float d, float phi, float w)
{
    const float a = single(sin(phi) * cos(w));
    const float b = single(cos(phi) * tan(d));
    double den = single(static_cast<double>(a) - b);
    // Keeps the quotient finite: at w = 0.5 it becomes 0.479 / 1e-20, very large and with the sign
    // of sin(w).
    if (den == 0)
        den = 1e-20;
    return sin(w) / den;
}

float Azimuth(float d, float phi, float w, std::int16_t Mode)
{
    // The uncorrected azimuth is not formed: the quadrant correction alone remains.
    const float uncorrected = 0;
    // Formed before Mode is looked at, so latitude 0 raises DivisionByZeroError in either mode.
    const float ew = ArcCos(single(divide(tan(d), tan(phi))));
    const int C1 = single(std::fabs(w)) < ew ? 1 : -1;
    const int C2 = single(static_cast<double>(phi) * (phi - d)) >= 0 ? 1 : -1;
    const int C3 = w >= 0 ? 1 : -1;
    if (Mode != 1)
        return max(uncorrected, 0.0f);
    const float a = single(static_cast<double>(C2 * C1) * uncorrected);
    // Equal signs C1 and C2 give 0. Opposite signs give 3.14 in the afternoon and -3.14 in the
    // morning, which the next step raises to 0.
    const float b = single((1.0 - C2 * C1) * C3 * Pi / 2.0);
    return max(single(static_cast<double>(a) + b), 0.0f);
}

float vink(float a, double minv, double maxv)
{
    while (a > maxv)
        a = single(a - 360.0);
    // Runs last, so the lower bound wins when the range is narrower than a turn: 200 in 0..100
    // goes to -160 and back to 200.
    while (a < minv)
        a = single(a + 360.0);
    return a;
}

float HAngle(const ShadingFactor& h, float D)
{
    float result = 0;
    for (int i = 1; i <= h.NrOfPart(); ++i) {
        const auto& p = h.Part(i);
        // Both ends count, so a direction shared by two parts is tried in both and the lower edge
        // wins. A part of zero width raises when its direction is asked for.
        if (p.AngleLow <= D && D <= p.AngleHigh) {
            const float f = single(divide(static_cast<double>(D) - p.AngleLow, static_cast<double>(p.AngleHigh) - p.AngleLow));
            const float height = single((static_cast<double>(p.TopAngleHigh) - p.TopAngleLow) * f + p.TopAngleLow);
            if (result >= height)
                result = height;
        }
    }
    return result;
}

void checktemp(float& Temp)
{
    if (Temp > 500)
        Temp = 500;
    else if (Temp < 0)
        Temp = 0;
}

float CosTata(float d, float phi, float beta, float gamma, float w)
{
    const float T1 = single(sin(d) * sin(phi) * cos(beta));
    const float T2 = single(sin(d) * cos(phi) * sin(beta) * cos(gamma));
    const float T3 = single(cos(d) * cos(phi) * cos(beta) * cos(w));
    const float T4 = single(cos(d) * sin(phi) * sin(beta) * cos(gamma) * cos(w));
    const float T5 = single(cos(d) * sin(beta) * sin(gamma) * sin(w));
    // At slope 0 the terms T2, T4 and T5 vanish and T1 + T3 is the cosine of the zenith angle,
    // whatever gamma is.
    return single(static_cast<double>(T1) - T2 + T3 + T4 + T5);
}

float Tata(float d, float phi, float beta, float gamma, float w) { return ArcCos(CosTata(d, phi, beta, gamma, w)); }

float CosTata2(float, float, float, float, float) { return 0; }

double Radianer(double g) { return g / 180.0 * Pi; }
double Grader(double r) { return r / Pi * 180.0; }
float Cosinus(double g) { return single(std::cos(Radianer(g))); }
float Sinus(double g) { return single(std::sin(Radianer(g))); }
float Tangus(double g) { return single(std::tan(Radianer(g))); }

float ArcSinus(double v)
{
    // Unlike ArcSin this has no branch for the ends: 1 and -1 raise DivisionByZeroError, larger
    // magnitudes OverflowError.
    return single(std::atan(divide(v, checkedSqrt(1 - v * v))) / Pi * 180.0);
}

float ArcSin(double v)
{
    // Without this branch the division by zero would give infinity and an arctangent of 1.5708 in
    // place of 1.57.
    if (v == 1)
        return single(Pi / 2);
    if (v <= -1)
        return single(-Pi / 2);
    return single(std::atan(v / checkedSqrt(1 - v * v)));
}

float ArcCos(double x)
{
    // The absolute value lets arguments beyond 1 through: 2 gives atan(-2 / 1.732) + 1.5708 =
    // 0.7137. Exactly 1 or -1 raises.
    return single(std::atan(divide(-x, std::sqrt(std::fabs(1 - x * x)))) + 2.0 * std::atan(1.0));
}

float CosSunsetAngle(float d, float phi)
{
    return single(-std::tan(static_cast<double>(phi)) * std::tan(static_cast<double>(d)));
}

float SunsetAngle(float d, float phi) { return ArcCos(CosSunsetAngle(d, phi)); }

double SolarRad(std::int16_t n, float Gsc, float d, float phi)
{
    const float ws = SunsetAngle(d, phi);
    const double E = 1 + 0.033 * std::cos(6.28 * n / 365.0);
    const double K = Gsc * 86400.0 / Pi;
    // The sines and cosines of the single-precision angles in double precision, and so the products.
    const double D = d, P = phi, W = ws;
    // The grouping of the products settles the last bits of the double, so keep the parentheses.
    const double S = std::sin(D) * (std::sin(P) * W) + std::sin(W) * (std::cos(D) * std::cos(P));
    const double result = S * (E * K);
    if (!std::isfinite(result))
        throw OverflowError();
    return result;
}

double NumValue(const QString& Datas, const QLocale& locale)
{
    bool ok = false;
    const double v = locale.toDouble(Datas.trimmed(), &ok);
    // A parsed infinity or NaN counts as no number. The caller cannot tell a text of 0 from an
    // unreadable one.
    return ok && std::isfinite(v) ? v : 0.0;
}

// SumAdd is rounded to Single before the addition. On overflow the exception comes before the
// assignment, so SumValue keeps its old value.
void SumIt(float& SumValue, double SumAdd) { SumValue = single(static_cast<double>(SumValue) + static_cast<float>(SumAdd)); }

float PartOB(double x, double xLow, double xInterval, double yLow, double yHigh)
{
    if (std::fabs(yHigh - yLow) < 1e-20 || std::fabs(xInterval) < 1e-20)
        return single(yLow);
    // For xLow 5, interval 2 and heights 1 to 3, x = 6 gives 2, while x = 5 takes the other branch
    // and gives 3. Nothing limits x to the interval: 8 gives 4.
    if (x > xLow)
        return single(yLow + (yHigh - yLow) * (x - xLow) / xInterval);
    return single(yHigh - (yHigh - yLow) * (xLow - x) / xInterval);
}

}  // namespace kr7::shading
