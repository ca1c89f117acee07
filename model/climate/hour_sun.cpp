/*
 * Turns the beam and diffuse radiation on the horizontal into the radiation on a tilted surface,
 * from the sun's place in the sky. SurfaceSunOf does the geometry for one hour; SurfaceSun adds
 * its two parts, and SurfaceSunByClass runs it over a whole table and sums the results by class,
 * day part and month. ClearSkySunByMonth needs no measured hours: it follows a modelled sun
 * through one day of each month with formulas of its own. No state is kept between calls.
 */
#include "model/climate/hour_sun.h"

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double GroundReflectance = 0.2;

double radians(double degrees) { return degrees * Pi / 180.0; }

}  // namespace

double SurfaceSun(const ClimateHourSun& h, double latitude, double longitude, double tilt, double direction)
{
    const SurfaceSunParts parts = SurfaceSunOf(h, latitude, longitude, tilt, direction);
    return parts.beam + parts.skyAndGround;
}

SurfaceSunParts SurfaceSunOf(const ClimateHourSun& h, double latitude, double longitude, double tilt, double direction)
{
    // The year as an angle in radians, 0 on day 1; the series below gives the declination in
    // radians as well, so it needs no conversion.
    const double g = 2 * Pi * (h.dayOfYear - 1) / 365.0;
    const double declination = 0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g) -
                               0.006758 * std::cos(2 * g) + 0.000907 * std::sin(2 * g) -
                               0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g);
    const double equationOfTime = 229.18 * (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g) -
                                            0.014615 * std::cos(2 * g) - 0.040849 * std::sin(2 * g));
    // Standard time is that of 15° east.
    const double solarTime = h.hour + 0.5 + (longitude - 15.0) / 15.0 + equationOfTime / 60.0;
    // The sun turns 15° an hour, with omega 0 at solar noon and positive after it. For hour 12 of
    // day 80 at 15° east the solar time is about 12.37, so omega is about 5.6°.
    const double omega = radians(15.0 * (solarTime - 12.0));
    const double phi = radians(latitude);
    const double cosZenith =
        std::sin(phi) * std::sin(declination) + std::cos(phi) * std::cos(declination) * std::cos(omega);
    // The sun's azimuth from south, west positive.
    const double azimuth = std::atan2(std::sin(omega), std::cos(omega) * std::sin(phi) - std::tan(declination) * std::cos(phi));
    const double beta = radians(tilt);
    // The surface's azimuth from south, west positive (its direction counts east positive).
    const double gamma = radians(-direction);
    double beamOn = 0;
    // Below a sun of 1° (cos 0.017) the beam on the horizontal is no measure of the beam on a surface.
    if (h.beam > 0 && cosZenith > 0.017) {
        // Rounding can lift cosZenith just above 1, and the root of a negative number would be
        // NaN.
        const double sinZenith = std::sqrt(std::max(0.0, 1 - cosZenith * cosZenith));
        const double cosIncidence = cosZenith * std::cos(beta) + sinZenith * std::sin(beta) * std::cos(azimuth - gamma);
        // A cosine of 0 or less means that the sun stands behind the surface, which then gets no
        // beam.
        if (cosIncidence > 0)
            beamOn = h.beam / cosZenith * cosIncidence;
    }
    const double global = double(h.beam) + h.diffuse;
    // A flat surface sees the whole sky and no ground, a wall half of each: beam 400 and diffuse
    // 100 give a wall 50 from the sky and 0.2 * 500 / 2 = 50 from the ground.
    return {beamOn, h.diffuse * (1 + std::cos(beta)) / 2 + GroundReflectance * global * (1 - std::cos(beta)) / 2};
}

std::array<double, 13> ClearSkySunByMonth(double latitude, double tilt, double direction)
{
    // Element 0 is a filler, so that the month number is the index.
    static constexpr int MiddleDay[13] = {0, 17, 47, 75, 105, 135, 162, 198, 228, 258, 288, 318, 344};
    const double phi = radians(latitude);
    const double beta = radians(tilt);
    const double gamma = radians(-direction);  // from south, west positive
    std::array<double, 13> out{};
    for (int m = 1; m <= 12; ++m) {
        const double declination = radians(23.45) * std::sin(2 * Pi * (284 + MiddleDay[m]) / 365.0);
        const double normal = 1367.0 * (1 + 0.033 * std::cos(2 * Pi * MiddleDay[m] / 365.0));
        // Minute by minute of solar time over the day.
        double sum = 0;
        // The day is taken in 240 steps of six minutes, each sampled at its middle. A step is 0.1
        // hour, the factor that turns W/m² into Wh/m² in the sum.
        for (int minute = 0; minute < 24 * 60; minute += 6) {
            const double omega = radians(15.0 * ((minute + 3) / 60.0 - 12.0));
            const double cosZenith =
                std::sin(phi) * std::sin(declination) + std::cos(phi) * std::cos(declination) * std::cos(omega);
            // This also keeps the zenith angle below 90°, so the base of the power in the air mass
            // stays positive.
            if (cosZenith <= 0)
                continue;
            const double south = std::sin(phi) * std::cos(declination) * std::cos(omega) - std::cos(phi) * std::sin(declination);
            const double west = std::cos(declination) * std::sin(omega);
            const double cosIncidence =
                cosZenith * std::cos(beta) + std::sin(beta) * (south * std::cos(gamma) + west * std::sin(gamma));
            // Through a clear sky: the beam is weakened by the air mass it passes (Meinel's clear-sky
            // beam), so the low winter sun gives the months much less than above the atmosphere.
            const double zenith = std::acos(std::min(1.0, cosZenith)) * 180 / Pi;
            // About 1 with the sun overhead and about 38 at the horizon, where a plain 1 /
            // cosZenith would grow without bound.
            const double airMass = 1 / (cosZenith + 0.50572 * std::pow(96.07995 - zenith, -1.6364));
            if (cosIncidence > 0)
                sum += normal * std::pow(0.7, std::pow(airMass, 0.678)) * cosIncidence * 0.1;
        }
        out[std::size_t(m)] = sum;
    }
    return out;
}

std::optional<SurfaceSunClasses> SurfaceSunByClass(const ClimateHourSunTable& sun, double tilt, double direction,
                                                   int lowClass, int highClass)
{
    if (sun.empty())
        return std::nullopt;
    SurfaceSunClasses out;
    out.sun.fill(0.0);
    out.hours.fill(0.0);
    lowClass = std::clamp(lowClass, -100, 100);
    // The lower end is settled first and the upper end is held at or above it, because std::clamp
    // in the loop needs its bounds in order.
    highClass = std::clamp(highClass, lowClass, 100);
    for (const ClimateHourSun& h : sun.hours) {
        if (h.cls < -100 || h.cls > 100 || h.month < 1 || h.month > 12)
            continue;
        const int c = std::clamp(int(h.cls), lowClass, highClass);
        const int part = h.hour > 7 && h.hour < 18 ? 1 : 2;
        const SurfaceSunParts v = SurfaceSunOf(h, sun.latitude, sun.longitude, tilt, direction);
        // Each hour is added twice, to the year (month 0) and to its own month, so month 0 equals
        // the sum of the twelve.
        for (int m : {0, int(h.month)}) {
            out.sun(1, part, m, c) += v.beam;
            out.sun(2, part, m, c) += v.skyAndGround;
        }
        out.hours(0, c) += 1;
        out.hours(part, c) += 1;
    }
    return out;
}

}  // namespace kr7
