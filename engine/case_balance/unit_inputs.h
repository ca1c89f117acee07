// The air-handling unit's inputs as the case stages read them. The project keeps the heat-recovery options
// and data, and the electricity tariff, in the layout of their input windows; these give one value each.
#pragma once

#include "model/project/project_model.h"

#include <cmath>
#include <cstdint>

namespace kr7::casebalance {

// Heat capacity of air per litre and kelvin over 1000: l/s per m² × K × AirHeatPerLitre gives W/m².
inline constexpr double AirHeatPerLitre = 1215.6 / 1000;

// Heat-recovery option k (0..9) of day type u: 0 recovery kind (above 0 = present), 1 efficiency follows
// the outdoor temperature, 2 reduce the efficiency at low exhaust temperature, 3 no heating after the
// recovery; 1.0 = on. The project counts the options from 1.
inline float HXFlag(const ProjectModel& p, std::int16_t u, int k)
{
    return p.hvac.Kr_VerkningsgradVariUse(u, k + 1);
}

// Heat-recovery datum k (0..19) of day type u, the project's table (point 0..1, item 1..10) read point
// first: 0, 1 outdoor temperatures and 2, 3 efficiencies of the efficiency line, 4 exhaust temperature
// below which the efficiency is reduced, 5 that reduction in %, 6 lowest permitted exhaust temperature,
// 9 duct-wall transmission on (1.0).
inline float HXData(const ProjectModel& p, std::int16_t u, int k)
{
    return p.hvac.Kr_VerkningsgradVariabel(u, k % 2, k / 2 + 1);
}

// Electricity price of day part d (1..2) in season column s (1..3), currency per Wh. The project keeps the
// six prices day part first: slot (d - 1) + 2 × (s - 1).
inline float ElTaxa(const ProjectModel& p, std::int16_t d, std::int16_t s)
{
    return p.kr.ElPriceTable((d - 1) + 2 * (s - 1));
}

// Cooling factor of day type u as the run uses it: a factor within 0.001 of 0 counts as 0.01, so no
// stage divides by 0 (1.0 = purchased cooling, above 0.01 an electric chiller).
inline float RunCoolFactor(const ProjectModel& p, std::int16_t u)
{
    const float f = p.hvac.Kr_CoolFactor(u);
    return std::fabs(f) < 0.001f ? 0.01f : f;
}

// A cooling power as the cold production buys it: a chiller's (a factor above 0.01) divided by its
// cooling factor, purchased cooling (factor 1) as it is. A factor of 0.01 or below stands for no cold
// production (what a factor of 0 becomes): the cooling counts as it is, not a hundred times over.
inline double BoughtCooling(double cooling, float runFactor)
{
    return runFactor > 0.01f ? cooling / runFactor : cooling;
}

}  // namespace kr7::casebalance
