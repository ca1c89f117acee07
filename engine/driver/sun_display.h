// The figures of the sun display for one outdoor temperature: the windows and facades by facade, the
// radiation on each compass direction (the calculation's own solar lookup, diffuse with the ground's
// reflection), and how much of it enters through each facade's windows per m² of floor. It computes and
// writes nothing else; the display's window shows the figures.
#pragma once

#include "core/base/array.h"

#include <array>
#include <functional>

namespace kr7 {

// What the display reads of the project. Facades 0..3 face south, east, west and north at angle 0.
struct SunDisplayProject {
    float floorArea = 0;                              // Kr_Totalyta, m²
    Array<float, 2> window{{0, 3}, {0, 3}};           // Kr_Window: 0 area m², 1 solar factor, 3 glass share %
    std::array<float, 4> facadeArea{};                // Kr_Wall(f, 0), m²
    float groundReflectance = 0;                      // Kv_MarkReflektion, fraction
    float orientation = 0;                            // Omgivning.ByggnadsVinkel, degrees
};

struct SunAreaBlock {
    std::array<float, 4> window{}, facade{}, windowShare{}, windowPerFloor{};  // m², m², %, %
    float floorArea = 0, totalShare = 0, totalPerFloor = 0;                     // m², %, %
};

// Directions d = 0..3 here stand for the compass directions south, east, west, north (1..4 of the
// lookup).
struct SunFigures {
    int temperatureClass = 0;
    float classTemperature = 0;                       // °C, the class's temperature
    std::array<float, 4> solarFactor{};               // by facade, two decimals rounded down
    std::array<float, 4> direct{}, diffuse{};         // by direction, W/m², three decimals rounded down
    std::array<std::array<float, 4>, 4> directCell{}, diffuseCell{};  // [direction][facade], W/m² floor
    std::array<double, 4> facadeSum{};                // the eight cells of a facade as shown
    double total = 0;
    // The description of the error that ended the figures after the radiation block (a floor area of 0
    // makes the grid's division fail); empty when the grid and its sums were formed.
    QString gridError;
};

// The class of a temperature: twice the temperature rounded down, or 0 outside -50..50 °C.
int SunDisplayClass(double temperature);

// The area block. A ratio whose denominator is 0 is 0.
SunAreaBlock SunDisplayAreas(const SunDisplayProject& project);

// The radiation block and the distribution grid at temperature class c. vstreck(direction 1..4, kind
// 1 direct / 2 diffuse, outdoor temperature °C) is the calculation's solar lookup. A floor area of 0
// ends the figures after the radiation block, with gridError saying so.
SunFigures SunDisplayFigures(const SunDisplayProject& project, int temperatureClass,
                             const std::function<float(int direction, int kind, float temperature)>& vstreck);

}  // namespace kr7
