// The moving-mean climate step of a calculation run. A heavy building follows a moving mean of the outdoor
// temperature rather than the hourly value, and a longer mean gives a narrower distribution. The step
// finds how heavy the envelope is and rescales the climate's smoothed class hours into the fictitious
// distribution Kv_FikHours (hours per half-degree class of the moving mean), for the day part and the night
// part. It then derives the statistics the rest of the run reads: temperature and class ranges, totals and
// year factors, per-class and cumulative percentages with their 20 % and 80 % crossings, and the mean real
// temperature that each fictitious class stands for. At its end it hands the hot-water model its climate
// tables (RunTables::hotWaterEnv). Its last stage prepares what depends on the fictitious distribution:
// the building's storage class and the temperature range with hours, which the solar-factor lookup reads,
// and, when the climate gives its hours by month, the share of each class's hours that falls in each month.
//
// Classes run from -100 to 100, class k standing for k/2 °C. Part index p: 1 the day part (3650 hours a
// year), 2 the night part (5110 hours), 0 the whole day.
#pragma once

#include "core/base/array.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kr7 {

struct CalcContext;

// The tables the climate step writes, kept in the driver's state between runs. The step rebuilds them from
// the climate tables on every call, so nothing accumulates from one run to the next.
struct ClimateStepTables {
    ClimateStepTables();

    // Working copy of the climate's class hours (part 0..2, column 0..12, class); column 1 the hourly
    // distribution, after the average-year factors and the temperature shift of the project.
    Array<std::int16_t, 3> Kv_ClimateHours;
    // Fictitious distribution (part 0..2, class): hours per class of the moving mean.
    Array<float, 2> Kv_FikHours;
    // The heaviness row of the last call that fell inside the four groups (read by the result views).
    std::int16_t Kv_HeavinessRow = 0;
    // Average-year factors (0..3, class): rows 0 and 1 scale the fictitious hours of parts 1 and 2,
    // rows 2 and 3 the hourly column of parts 1 and 2.
    Array<float, 2> Kv_AverageYearFactor;

    // Lowest and highest temperatures with hours (part 0..2), °C.
    Array<float, 1> Kv_MinTempReal, Kv_MaxTempReal;
    Array<float, 1> Kv_MinTempFik, Kv_MaxTempFik;
    // The lower and the higher of the real and the fictitious ends (element 0).
    Array<float, 1> Kv_MinTempAll, Kv_MaxTempAll;
    // Element 0: classes of Kv_MinTempAll/Kv_MaxTempAll; 1 and 2: classes of the real ends of the part.
    Array<std::int16_t, 1> Kv_MinClassAll, Kv_MaxClassAll;
    // Classes of the real ends (part 0..2). The classes of the fictitious ends are RunTables's
    // Kv_MinTempClass and Kv_MaxTempClass.
    Array<std::int16_t, 1> Kv_MinTempClassReal, Kv_MaxTempClassReal;
    // Parts 1 and 2: mean real outdoor temperature of the hours a fictitious class stands for (part, class).
    Array<float, 2> Kv_MeanOutTemp;
    // Parts 1 and 2: hour sums over the class range; element 0 is 0.
    Array<float, 1> Kv_FikHoursTotal, Kv_RealHoursTotal;
    // 3650 (part 1) and 5110 (part 2) divided by the part's total.
    Array<float, 1> Kv_FikYearFactor, Kv_RealYearFactor;
    // Percent of the part's hours in the class; part 0 in percent of 8760 hours (part, class).
    Array<float, 2> Kv_FikPercent, Kv_RealPercent;
    // Cumulative percent up to and including the class (part, class).
    Array<float, 2> Kv_FikPartOfYear, Kv_RealPartOfYear;
    // Temperatures at which the real cumulative percentage passes 20 % and 80 % (part 0..2); -999 while
    // it has not; Kv_Temp20 and Kv_Temp80 the same for the fictitious distribution.
    Array<float, 1> Kv_RealTemp20, Kv_RealTemp80;
    Array<float, 1> Kv_Temp20, Kv_Temp80;

    // Storage class of the building from its heat-storage value: 1 light, 2 normal, 3 heavy. It picks the
    // row of the project's Pv_SolLagringFac.
    std::int16_t Pv_StorageClass = 0;
    // (1) lowest and (2) highest temperature with fictitious hours, (0) their mean, °C; -999 while unset.
    Array<float, 1> Kv_SolTempRange;
    // The damped solar factor of a building that stores its sun between days is scaled by this (kind
    // 1..2, direction 0..4), so that over the year's day-part class hours it gives the sun of the
    // undamped factor: the storage moves sun from the days at the ends of the range to the others and
    // loses none. 1 where nothing is stored.
    Array<float, 2> Kv_SolStorageKeep;
    // The run's month shares (plane 0..2, month 0..12, class -100..101); only plane 0 is used. They start
    // as the climate's own shares. When the climate gives its hours by month, (0, 0, k) is the year hours
    // of class k, (0, m, k) the share of class k's hours in month m, corrected so that the fictitious hours
    // give every month its own number of days' share of the year, and (0, m, 101) the days that month m
    // received from the fictitious hours before that correction.
    Array<float, 3> Kv_MonthShare;
    // The months each class -100..100 falls in (a share above 0 in plane 0 of Kv_MonthShare), in month
    // order with the share: every case of the calculation is spread over them. Made once the shares are
    // final (IndexClassMonths); empty before.
    struct ClassMonthList {
        int count = 0;
        std::array<std::int8_t, 12> month{};
        std::array<float, 12> share{};
    };
    std::vector<ClassMonthList> classMonths;
    void IndexClassMonths();
    const ClassMonthList* MonthsOfClass(int c) const
    {
        return classMonths.empty() || c < -100 || c > 100 ? nullptr : &classMonths[static_cast<std::size_t>(c + 100)];
    }

    // Working values named by the step's error report: the progress marker (the part 1..2 while the
    // distribution is rescaled, a stage number from 56 on afterwards), the fictitious class under way and
    // the class counter of the statistics loops. The continuation hook sets them as it goes.
    std::int16_t Pv_ClimateStepMarker = -1;
    std::int16_t FTempI = 0;
    std::int16_t ClassCounter = 0;
};

// How heavy the envelope is: the area-weighted heaviness value of roof and facades, windows and doors
// counting 0.069. Small values mean a heavy construction.
struct HeavinessGroup {
    std::int16_t j = 0;   // 1..4; 0 when the value lies outside the groups
    std::int16_t q0 = 0;  // the group's first row of the moving-mean extremes
    std::int16_t q1 = 0;  // the interpolated row
};
HeavinessGroup HeavinessGroupOf(double x);

// The whole step, for DriverHooks::CalcFikClimate. It traps every run-time error of its own stages and
// reports the first one of a run.
void CalcFikClimate(CalcContext& ctx);

// The last stage of the step, after the statistics (and called by it): storage class, temperature range
// with its moving-factor warning, and the month shares. Run-time errors pass to the caller.
void SolarRangeAndMonthShares(CalcContext& ctx);

// 1 below 300000, 2 up to and including 1250000, 3 above.
std::int16_t StorageClassOf(float Lv_MaxStoreEffekt);

}  // namespace kr7
