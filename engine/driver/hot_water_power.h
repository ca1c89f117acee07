// The hot-water power step of a calculation run. The project's yearly hot-water energy per m² of floor
// area becomes an average heat power per outdoor-temperature class, month and day part, and the share of
// that power that is released as heat inside the building. The case heat balance and the gain aggregation
// only read the two tables; every call rewrites them completely.
//
// The step also keeps a least-squares line of the monthly hot-water profile against the monthly mean
// outdoor temperature. GetPiecewiseValue evaluates that line for one temperature class; the hot-water heat
// of a month multiplies by it when the use follows the real distribution over the year.
//
// Index conventions: class c -100..100 stands for c/2 °C; day part k 0 whole day, 1 day part (10 hours),
// 2 night part (14 hours); month m 1..12, slot 0 the year.
#pragma once

#include "core/base/array.h"

#include <cstdint>

namespace kr7 {

struct CalcContext;
struct ClimateTables;
struct ClimateStepTables;

// The tables of the step, kept in the driver's state between runs.
struct HotWaterPowerTables {
    HotWaterPowerTables();

    // Average hot-water heat power, W per m² floor area (k 0..2, m 0..12, c -100..100).
    Array<float, 3> Lv_HotWaterPower;
    // The part of Lv_HotWaterPower released as heat to the building: HeatBalance × power / 100.
    Array<float, 3> Lv_HotWaterGain;
    // Mean outdoor temperature of each month 1..12, °C (0 for a month without a mean).
    Array<float, 1> Kv_MonthMeanTemp;
    // -1 for a month whose hours fall in classes of the fictitious distribution, so that it has a mean;
    // 0 for a month without one (it then takes no part in the line).
    Array<std::int16_t, 1> Kv_MonthMeanTempSet;
    // The line of the last fit (profile factor against °C) and the range of monthly means it covers.
    // All 0 until the first run with the real distribution over the year.
    float Kv_ProfileFitConst = 0;
    float Kv_ProfileFitSlope = 0;
    float Kv_MonthMeanTempMin = 0;
    float Kv_MonthMeanTempMax = 0;
    // The detailed hot-water model's heat for the heat production, W per m² of floor (day part 1..2,
    // class c); written by SetDetailedHotWaterPower.
    Array<float, 2> DetailedClassPower;
};

// The whole step, for DriverHooks::CalcHotWaterPower. Reads the project's hot-water objects (QVV, HotWater)
// and year-distribution settings, the climate's month hours and the climate step's fictitious
// distribution. Monthly mode (the real distribution over the year, with the hourly climate file present)
// fills the power from the classes that have hours of their own and fits the profile line; even mode fills
// every class from the coldest one with hours upward and leaves the line as it was.
void CalcHotWaterPower(CalcContext& ctx, HotWaterPowerTables& t);

// The heat the detailed hot-water model (HotWater.Menu 1) asks of the heat production, by day part and
// class of the current day type: the shape of its class table (the use and the losses of the
// installation, which follow the season) scaled so that the day type's hours of each day part give that
// part's share of the year energy the model reports (HotWater.q(3) and q(4), Wh per m²), which is also the
// hot water of the results. Without a shape the year energy is spread evenly over the part's hours. Run
// after the model is prepared for the run and the classes' hours are known.
void SetDetailedHotWaterPower(CalcContext& ctx, HotWaterPowerTables& t);

// Monthly mean outdoor temperatures 1..12: the class temperatures weighted by the month's hours in the
// class divided by the class's hours per year in the fictitious whole-day distribution. A month none of
// whose hours lies in a class with fictitious hours gets no mean (Kv_MonthMeanTempSet 0, temperature 0).
void CalcMonthMeanOutdoorTemp(const ClimateTables& climate, const ClimateStepTables& step,
                              HotWaterPowerTables& t);

// Least-squares line of the year profile (entries 1..12 of `profile`) against the monthly means that
// exist. When fewer than two different means exist the line cannot be placed: it becomes flat at the mean
// of the twelve profile values.
void FitHotWaterYearProfile(const Array<float, 1>& profile, HotWaterPowerTables& t);

// The fitted profile factor at the temperature of class c, the line kept flat outside the range of the
// monthly means.
float GetPiecewiseValue(const HotWaterPowerTables& t, std::int16_t c);

}  // namespace kr7
