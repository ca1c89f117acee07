// What the hot-water model reads of the rest of the project and of the calculation: the floor area and
// building type of the project, and the climate and indoor-temperature tables that the calculation
// driver prepares. The caller fills it in; the model never reaches for project globals. Outdoor-
// temperature classes run from -100 to 100, class n standing for n/2 °C.
#pragma once

#include "core/base/array.h"

#include <QLocale>

#include <cstdint>

namespace kr7 {

struct HotWaterEnvironment {
    float Kr_Totalyta = 600;                  // total heated floor area, m²
    std::int16_t ProjectBuildingType = 0;     // 2 = dwelling ("Bostad")
    std::int16_t ApartmentCount = 0;
    std::int16_t USERDAY_I = 1;               // day type of the calculation pass, 1..2

    // Climate tables (row 0 whole day, 1 day part, 2 night part).
    Array<float, 2> TempClassHours{{0, 2}, {-100, 100}};          // hours per year in the class
    Array<float, 2> ClimateCumulativeShare{{0, 2}, {-100, 100}};  // % of the year up to and including the class
    Array<float, 2> ClimateClassShare{{0, 2}, {-100, 100}};       // % of the year in the class
    std::int16_t ClimateLowestClass = -40;
    std::int16_t ClimateHighestClass = 60;

    // Temperatures of the last calculation: zone by (day type 1..2, quantity 0..4, class) with
    // quantity 3 the day part and 4 the night part; unheated space by (class, part 0..2).
    Array<float, 3> IndoorTempByClass{{1, 2}, {0, 4}, {-100, 100}};
    Array<float, 2> UnheatedTempByClass{{-100, 100}, {0, 2}};

    // Written by PreSet: losses to the zone and to unheated space and use power per class.
    Array<float, 3> HotWaterClassTable{{1, 2}, {0, 17}, {-100, 100}};

    // Number texts of the results (decimal sign of the user).
    QLocale locale = QLocale::system();
};

}  // namespace kr7
