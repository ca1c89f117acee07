// The sun of a climate that is read with its hour file (a place of the standard reference climates): the
// file's beam and diffuse radiation on the horizontal, hour by hour, with the class of each hour's
// outdoor temperature and the place's position. From it the sun on a surface of any tilt and direction is
// worked out hour by hour, and with it the sun of each outdoor class and the months it fell in: the climate
// file gives its radiation by outdoor class only, as curves that hold a whole day's sun in the day part,
// which puts a cold class's sun of March into December as well; the hours give each class its own sun and
// put it where it fell.
#pragma once

#include "core/base/array.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kr7 {

// One hour of the hour file.
struct ClimateHourSun {
    std::int8_t month = 1;      // 1..12
    std::int8_t hour = 0;       // 0..23, the clock hour (standard time) that the hour begins
    std::int16_t dayOfYear = 1; // 1..365
    std::int16_t cls = 0;       // class of the hour's outdoor temperature, -100..100 (half degrees)
    float beam = 0;             // beam radiation on the horizontal, W/m²
    float diffuse = 0;          // diffuse radiation on the horizontal, W/m²
};

// The hours of a climate and the place they were measured at; empty for a climate without an hour file.
struct ClimateHourSunTable {
    std::vector<ClimateHourSun> hours;
    float latitude = 0;   // degrees north
    float longitude = 0;  // degrees east
    bool empty() const { return hours.empty(); }
};

// The radiation (W/m²) on a surface in one hour: the beam on the surface by its angle of incidence, the
// sky's diffuse radiation as from an even sky, and the ground's reflection (ground reflectance 0.2). The
// tilt is degrees from the horizontal (0 facing up, 90 vertical), the direction degrees from south with
// east positive (90 east, 180 north, 270 west), as the solar cells' direction is counted. The sun's place
// is taken at the middle of the clock hour, in solar time from the place's longitude and the equation of
// time (Spencer 1971).
double SurfaceSun(const ClimateHourSun& h, double latitude, double longitude, double tilt, double direction);

// The same radiation in its two parts: the beam on the surface, and the sky's and the ground's.
struct SurfaceSunParts {
    double beam = 0;
    double skyAndGround = 0;
};
SurfaceSunParts SurfaceSunOf(const ClimateHourSun& h, double latitude, double longitude, double tilt, double direction);

// The beam of a clear sky on a surface of that tilt and direction (as SurfaceSun counts them) at the
// latitude, over the middle day of each month 1..12 (element 0 unused), Wh/m² of surface: by how it
// changes over the months, a climate that gives its sun by outdoor class only is spread over the months.
std::array<double, 13> ClearSkySunByMonth(double latitude, double tilt, double direction);

// The sun on a surface summed over the hours of each outdoor class: sun(part 1 the beam / 2 the sky and
// the ground, day part 1..2, month 0..12, class) in Wh/m² of surface, month 0 the year; hours(day part,
// class) the class's hours of the day part, 0 both. The day part 1 is the hours 8..17, 2 the others, as the climate's class
// hours count them. An hour of a class outside lowClass..highClass counts in the nearer end class, so
// that the classes a calculation goes through hold all the year's sun.
struct SurfaceSunClasses {
    Array<double, 4> sun{{1, 2}, {1, 2}, {0, 12}, {-100, 100}};
    Array<double, 2> hours{{0, 2}, {-100, 100}};
};
// Nothing for a climate without hours.
std::optional<SurfaceSunClasses> SurfaceSunByClass(const ClimateHourSunTable& sun, double tilt, double direction,
                                                   int lowClass = -100, int highClass = 100);

}  // namespace kr7
