// The small calculation of the normalised hot-water window: the monthly temperature-lift factors, the
// seasonal weights of a year distribution, and the average power of the most intensive period.
#pragma once

#include "core/base/array.h"

namespace kr7 {

class QVV_Class;

// Lift of each month (hot minus the month's cold-water temperature of the profile) over the mean lift
// of the year, months 1..12. With a mean lift of 0 every factor is 1.
Array<float> MonthlyTempFactors(const QVV_Class& use, float hotWaterTemp);

// The two seasonal weights (index 1 the cold half, 2 the warm half) of a year-distribution choice:
// 0 even, 1 the month weights of hot-water use; other choices weigh both halves 1.
Array<float> SeasonWeights(int distribution, const Array<float>& hotWaterMonthFactors);

// Average power (kW) of the most intensive period: yearly energy (MWh) / 8760 h × the largest
// intensity of season, week part and day part, with the day share (%) and the weekday share (%).
float PeakPeriodPower(float energyMWh, float dayShare, float weekdayShare, const Array<float>& seasonWeights);

// Heat of one cubic metre of hot water (MWh/m³) from the hot and the two cold-water temperatures.
float EnergyPerCubicMetre(float hot, float coldSummer, float coldWinter, float racp);

}  // namespace kr7
