// Sun geometry of the horizon calculation: declination, equation of time, the sun's altitude, zenith
// angle and azimuth, the angle of incidence on a tilted surface, degree trigonometry, the sunset hour
// angle and the daily radiation outside the atmosphere, and the small value helpers the calculation
// shares.
//
// Angles are radians unless a name says degrees; every conversion between degrees and radians takes
// 3.14 for pi (the horizon's stored results were computed so, and must come out the same). Only ArcCos
// uses the exact pi/2. Latitude is north positive, declination positive when the sun stands north of the
// equator, the hour angle 0 at solar noon and negative before it (local time is solar time). Values the
// calculation rounds to Single are rounded at the same steps here; the sines, cosines
// and tangents of a Single are taken in double precision of its value.
//
// Failures raise: a square root of a negative number (OverflowError) and a zero divisor
// (DivisionByZeroError) go to the caller.
#pragma once

#include "core/base/array.h"

#include <QLocale>
#include <QString>

#include <cstdint>

namespace kr7 {

class ShadingFactor;

namespace shading {

inline constexpr double Pi = 3.14;

// Declination of day n (1 = 1 January), radians (Cooper's relation).
double Declination(std::int32_t JulianDay);
// Equation of time of day n, scaled by 3600.
double EquationOfTime(std::int16_t JulianDay);
// Altitude at a local time (hours) of a day at a latitude (radians).
float SolarAltitude(float LocalTime, std::int16_t JulianDay, float Latitude);
// Altitude from t = sin(latitude) sin(declination), u = cos(latitude) cos(declination) and cos(hour angle).
float SolarAltitude_Light(float t, float u, float CosHourAngle);
// Always 0.
float Solar_Azimuth(float LocalTime, std::int16_t JulianDay, float Latitude);
float Solar_Azimuth_Light(float LocalTime, float t, float u, float TS, float Alltitude);

// The sun for a declination, a latitude and an hour angle (radians).
float CosZenith(float Declination, float Latittude, float HourAngle);
float Altitude(float Declination, float Latittude, float HourAngle);
float Zenith(float Declination, float Latittude, float HourAngle);
double TanAzimuth(float Declination, float Latittude, float HourAngle);
// The quadrant correction of the azimuth with the uncorrected azimuth taken as 0: 0 or 3.14 (Mode 1), else 0.
float Azimuth(float Declination, float Latittude, float HourAngle, std::int16_t Mode);

// An angle (degrees) brought towards minv..maxv by whole turns: down while above maxv, then up while below minv.
float vink(float InAngle, double minv, double maxv);
// The lowest upper edge (never above 0) of the user's parts that cover a direction (degrees).
float HAngle(const ShadingFactor& horizon, float Direction);
// 0..500.
void checktemp(float& Temp);

// Incidence on a surface of slope and surface azimuth (0 south, positive west).
float CosTata(float Declination, float Latittude, float Slope, float SurfaceAzimuthe, float HourAngle);
float Tata(float Declination, float Latittude, float Slope, float SurfaceAzimuthe, float HourAngle);
float CosTata2(float Zenith, float Latittude, float Slope, float SurfaceAzimuthe, float HourAngle);

// Degree trigonometry.
double Radianer(double degrees);
double Grader(double radians);
float Cosinus(double Degree);
float Sinus(double Degree);
float Tangus(double Degree);
float ArcSinus(double Value);   // degrees
float ArcSin(double Value);     // radians; 1 gives 1.57, -1 and below -1.57
float ArcCos(double Angel);     // radians

// Sunset hour angle and the daily radiation on a horizontal surface outside the atmosphere (J/m2 when
// Gsc is in W/m2).
float CosSunsetAngle(float Declination, float Latittude);
float SunsetAngle(float Declination, float Latittude);
double SolarRad(std::int16_t JulianDay, float Gsc, float Declination, float Latittude);

// A text that is a number under the locale's rules; 0 for any other text (no message, no leading-number
// reading).
double NumValue(const QString& Datas, const QLocale& locale);

// The value helpers of the calculation.
template <typename A, typename B>
auto max(const A& a, const B& b) { return a >= b ? a : static_cast<A>(b); }
template <typename A, typename B>
auto min(const A& a, const B& b) { return a <= b ? a : static_cast<A>(b); }
// SumValue + SumAdd in Single; OverflowError when the sum overflows.
void SumIt(float& SumValue, double SumAdd);
// A ramp of width XInterval either side of XLow, rising from YLow to YHigh.
float PartOB(double Xvalue, double XLow, double XInterval, double YLow, double YHigh);

}  // namespace shading
}  // namespace kr7
