// The sun geometry of the horizon calculation, with its rounding to Single and its 3.14 for pi.
#include "engine/shading/sun_geometry.h"

#include "model/shading/shading_factor.h"

#include "core/base/errors.h"

#include <cmath>

#include <gtest/gtest.h>

namespace kr7::shading {
namespace {

TEST(SunGeometry, DeclinationOfTheSolsticesAndTheEquinox)
{
    EXPECT_NEAR(Declination(172), 0.40906, 5e-6);
    EXPECT_NEAR(Declination(355), -0.40907, 5e-6);
    // This day tells the two values of pi apart: 3.14 gives -0.0083, the exact one would give
    // about -0.0070.
    EXPECT_NEAR(Declination(80), -0.0083, 5e-5);
    // The series itself is about -849.8 here; both the value and the tolerance carry the factor
    // 3600.
    EXPECT_NEAR(EquationOfTime(45), -849.8 * 3600, 0.2 * 3600);
}

TEST(SunGeometry, AltitudeAndZenith)
{
    EXPECT_EQ(CosZenith(0, 0, 0), 1.0f);
    // Exact equality holds because a cosine of exactly 1 takes the special branch of ArcSin, which
    // returns 3.14 / 2.
    EXPECT_EQ(Altitude(0, 0, 0), 1.57f);
    EXPECT_THROW(Zenith(0, 0, 0), DivisionByZeroError);  // the arccosine of exactly 1
    const float lat = static_cast<float>(59.33 / 180 * 3.14);
    // At noon the altitude is pi/2 - latitude + declination: 1.5708 - 1.03498 + 0.40906 = 0.94488.
    // In winter the declination is negative and 0.12675 remains.
    EXPECT_NEAR(Altitude(static_cast<float>(Declination(172)), lat, 0), 0.94488, 5e-5);
    EXPECT_NEAR(Altitude(static_cast<float>(Declination(355)), lat, 0), 0.12675, 5e-5);
    EXPECT_NEAR(SolarAltitude(12, 172, lat), 0.94488, 5e-5);
    // A surface of slope 0 sees the sun at the zenith angle, so the surface azimuth 0.5 must not
    // matter.
    EXPECT_NEAR(CosTata(0.3f, lat, 0, 0.5f, 0.7f), CosZenith(0.3f, lat, 0.7f), 1e-6);
}

// The sines, cosines and tangents of the Single arguments are taken in double precision, and the
// products with them; a value is rounded to Single only at the steps that say so. Written out step by
// step over a grid of suns (declination, latitude, hour angle) and every day of the year, the results
// are the same to the last bit.
TEST(SunGeometry, TheFunctionsOfASingleAreTakenInDoublePrecision)
{
    auto single = [](double v) { return static_cast<float>(v); };
    int n = 0;
    for (int i = 0; i <= 20; ++i) {
        for (int j = 0; j <= 10; ++j) {
            for (int k = 0; k <= 24; ++k) {
                // The grid covers declinations -0.41 to 0.41, latitudes 0.9 to 1.2 and hour angles
                // -3.14 to 3.10, all rounded to Single as the functions receive them.
                const float d = single(-0.41 + 0.041 * i), phi = single(0.9 + 0.03 * j), w = single(-3.14 + 0.26 * k);
                // Widened to double first, so that std::sin and its kin pick their double
                // overloads below.
                const double D = d, P = phi, W = w;
                const float cz = single(single(std::sin(D) * std::sin(P)) + double(single(std::cos(W) * (std::cos(D) * std::cos(P)))));
                ASSERT_EQ(CosZenith(d, phi, w), cz) << d << " " << phi << " " << w;
                ASSERT_EQ(Altitude(d, phi, w), ArcSin(cz));
                const float a = single(std::sin(P) * std::cos(W)), b = single(std::cos(P) * std::tan(D));
                const double den = single(double(a) - b);
                // The zero divisor is replaced exactly as in the function, should a grid point hit
                // it.
                ASSERT_EQ(TanAzimuth(d, phi, w), std::sin(W) / (den == 0 ? 1e-20 : den));
                // The slope runs from 0 to 1 and the surface azimuth from -1.5 to 1.5 on the
                // indices already in use, so the incidence needs no further loops.
                const float beta = single(0.1 * j), gamma = single(-1.5 + 0.15 * i);
                const double B = beta, G = gamma;
                const float T1 = single(std::sin(D) * std::sin(P) * std::cos(B));
                const float T2 = single(std::sin(D) * std::cos(P) * std::sin(B) * std::cos(G));
                const float T3 = single(std::cos(D) * std::cos(P) * std::cos(B) * std::cos(W));
                const float T4 = single(std::cos(D) * std::sin(P) * std::sin(B) * std::cos(G) * std::cos(W));
                const float T5 = single(std::cos(D) * std::sin(B) * std::sin(G) * std::sin(W));
                ASSERT_EQ(CosTata(d, phi, beta, gamma, w), single(double(T1) - T2 + T3 + T4 + T5));
                ++n;
            }
        }
    }
    // Confirms that the loops ran over all 5775 suns.
    EXPECT_EQ(n, 21 * 11 * 25);
    const float lat = single(59.33 / 180 * 3.14);
    for (int day = 1; day <= 365; ++day) {
        const double x = single((day + 284.0) * 360.0 / 365.0 / 180.0 * 3.14);
        ASSERT_EQ(Declination(day), std::sin(x) * 23.45 / 180.0 * 3.14) << day;
        // The value is rounded to Single but held in a double, so its multiples and their cosines
        // stay in double precision.
        const double L = single((day * 0.985647 + 279.134) * 3.14 / 180.0);
        const float E = single(5.0323 - 430.847 * std::cos(L) + 12.47 * std::cos(2 * L) + 18.25 * std::cos(3 * L) -
                               100.976 * std::sin(L) + 595.275 * std::sin(2 * L) + 3.6858 * std::sin(3 * L) -
                               12.47 * std::sin(4 * L));
        ASSERT_EQ(EquationOfTime(static_cast<std::int16_t>(day)), E * 3600.0) << day;
        // Two morning hours, noon with hour angle 0, and one afternoon hour: 7.5 gives -67.5
        // degrees, or -1.1775 radians.
        for (float t : {7.5f, 10.0f, 12.0f, 15.25f}) {
            const double W = single((t - 12.0) * 15.0 * 3.14 / 180.0);
            const double dd = Declination(day);
            const float a = single(std::sin(double(lat)) * std::sin(dd));
            const float b = single(std::cos(dd) * std::cos(double(lat)) * std::cos(W));
            ASSERT_EQ(SolarAltitude(t, static_cast<std::int16_t>(day), lat), ArcSin(single(double(b) + a))) << day;
        }
    }
}

TEST(SunGeometry, ArcFunctionsAndTheirLimits)
{
    EXPECT_EQ(ArcSin(1), 1.57f);
    EXPECT_EQ(ArcSin(-1), -1.57f);
    // Values below -1 are accepted and give the lower end, whereas values above 1 raise, as the
    // 1.5 further down shows.
    EXPECT_EQ(ArcSin(-3), -1.57f);
    EXPECT_NEAR(ArcSin(-0.5), -0.5236, 1e-4);
    EXPECT_THROW(ArcSin(1.5), OverflowError);
    // The middle value is the exact pi/2 as a Single, not 1.57.
    EXPECT_EQ(ArcCos(0), static_cast<float>(2 * std::atan(1.0)));
    EXPECT_NEAR(ArcCos(2), 0.71372, 1e-5);
    EXPECT_THROW(ArcCos(1), DivisionByZeroError);
    // The arcsine 0.5236 is divided by 3.14 and multiplied by 180, which gives 30.015 and not 30.
    EXPECT_NEAR(ArcSinus(0.5), 30.015, 1e-3);
    EXPECT_THROW(ArcSinus(1), DivisionByZeroError);
    // 60 degrees become 1.04667 radians with 3.14, slightly less than pi/3, so the cosine comes
    // out above 0.5.
    EXPECT_NEAR(Cosinus(60), 0.50046, 1e-5);
    EXPECT_NEAR(Radianer(180), 3.14, 1e-12);
    EXPECT_NEAR(Grader(3.14), 180, 1e-12);
    // Declination and latitude 0 make both parts of the divisor 0, which brings in the substitute
    // 1e-20.
    EXPECT_DOUBLE_EQ(TanAzimuth(0, 0, 0.5f), std::sin(0.5) / 1e-20);
}

TEST(SunGeometry, AnglesTemperaturesAndHorizonHeights)
{
    EXPECT_EQ(vink(370, 0, 360), 10.0f);
    EXPECT_EQ(vink(-10, 0, 360), 350.0f);
    // 200 goes down to -160, then up to 200 again, and ends above the upper bound.
    EXPECT_EQ(vink(200, 0, 100), 200.0f);
    float t = 600;
    checktemp(t);
    EXPECT_EQ(t, 500.0f);
    t = -5;
    checktemp(t);
    EXPECT_EQ(t, 0.0f);
    EXPECT_EQ(Solar_Azimuth_Light(0, 0, 0, 0, 1), 1.0f);
    // 6.28 as a Single is not below the limit, so the 0.5 is ignored; otherwise the result would
    // be about 0.476.
    EXPECT_EQ(Solar_Azimuth_Light(0, 0, 0, 0.5f, 6.28f), 1.0f);

    ShadingFactor h;
    ShadingFactorData p;
    p.AngleLow = -20;
    p.AngleHigh = 20;
    p.TopAngleLow = -10;
    p.TopAngleHigh = 30;
    h.AddPart(p);
    EXPECT_EQ(HAngle(h, 0), 0.0f);    // heights above 0 never count
    // At the start of the part the interpolation fraction is 0, which leaves TopAngleLow itself.
    EXPECT_EQ(HAngle(h, -20), -10.0f);
    p.AngleHigh = p.AngleLow;
    h.AddPart(p);
    // The part just added starts and ends at -20, so the fraction has a divisor of 0.
    EXPECT_THROW(HAngle(h, -20), DivisionByZeroError);
}

TEST(SunGeometry, SunsetAngleAndDailyRadiation)
{
    const float lat = 1.0f;
    EXPECT_NEAR(SunsetAngle(0, lat), 3.14159265 / 2, 1e-6);
    // With declination 0 the first product vanishes and the sine of the sunset angle is 1, which
    // leaves cos(lat) as the only latitude factor.
    const double expected = (1 + 0.033 * std::cos(6.28 * 100 / 365)) * 1367 * 86400 / 3.14 * std::cos(lat);
    EXPECT_NEAR(SolarRad(100, 1367, 0, lat), expected, expected * 1e-6);
    // Changing the sign of the latitude changes the sign of the cosine, so the two angles add up
    // to pi.
    EXPECT_NEAR(SunsetAngle(0.3f, 0.8f) + SunsetAngle(0.3f, -0.8f), 3.14159265, 1e-5);
    // The sines and cosines are of the single-precision angles, in double precision, and so are the
    // products: to the last bits of a double, not only to the digits of a Single.
    const float d = 0.3f, phi = 1.0f;
    // The sunset angle comes back as a Single and is widened, as SolarRad does it; a double
    // computed afresh would differ in the last bits.
    const double ws = SunsetAngle(d, phi);
    const double D = d, P = phi;
    const double S = std::sin(D) * (std::sin(P) * ws) + std::sin(ws) * (std::cos(D) * std::cos(P));
    const double exact = S * ((1 + 0.033 * std::cos(6.28 * 172 / 365.0)) * (1367.0f * 86400.0 / Pi));
    EXPECT_DOUBLE_EQ(SolarRad(172, 1367, d, phi), exact);
}

TEST(SunGeometry, NumbersFromTextsAndValueHelpers)
{
    const QLocale sv(QLocale::Swedish, QLocale::Sweden);
    EXPECT_EQ(NumValue(QString(), sv), 0.0);
    EXPECT_EQ(NumValue(QStringLiteral("abc"), sv), 0.0);
    EXPECT_EQ(NumValue(QStringLiteral("42"), sv), 42.0);
    EXPECT_EQ(NumValue(QStringLiteral("2,5"), sv), 2.5);
    // The Swedish decimal sign is the comma, so the whole text is refused; the leading 2 is not
    // used.
    EXPECT_EQ(NumValue(QStringLiteral("2.5"), sv), 0.0);
    EXPECT_EQ(max(2, 2.0), 2);
    EXPECT_EQ(PartOB(5, 5, 2, 1, 3), 3.0f);
    // Just above XLow the ramp starts again from YLow, so a step of 0.001 drops the value from 3
    // to about 1.
    EXPECT_NEAR(PartOB(5.001, 5, 2, 1, 3), 1.0f, 1e-2);
    float sum = 1;
    SumIt(sum, 0.5);
    EXPECT_EQ(sum, 1.5f);
    // The sum of 6e38 exceeds the largest Single, about 3.4e38, though each summand fits.
    float big = 3e38f;
    EXPECT_THROW(SumIt(big, 3e38), OverflowError);
}

}  // namespace
}  // namespace kr7::shading
