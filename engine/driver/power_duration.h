// The power duration of the last calculation: for every outdoor-temperature class (t/2 °C, t -100..100)
// the heating or cooling power of a chosen selection, split into kinds, and the hours per year the class
// holds in a chosen part of the year. The calculation leaves no hourly series; a duration curve is the
// classes placed by their power with the class hours as widths.
#pragma once

#include "core/base/array.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kr7 {

// What the power duration reads of the last calculation.
struct PowerDurationInputs {
    // Heating powers (day type 1..2, kind 0..3, day part 1..2, class), W/m²: kind 1 the heating coil,
    // 2 secondary heat, 3 building heat.
    const Array<float, 4>* Kr_ClassHeatPower = nullptr;
    // Cooling powers (day type, kind 0..1, day part, class), W/m²: kind 0 the cooling coil, 1 the water
    // circuit.
    const Array<float, 4>* Kr_ClassCoolPower = nullptr;
    // Hours per year of the class (part 0..2, class): 0 the whole day, 1 the day part, 2 the night part.
    const Array<float, 2>* Kv_FikHours = nullptr;
    // Share of the class's hours in each month (plane, month 0..12, class). The run writes plane 0 only,
    // which holds the share of the whole day; it stands for the day and the night part too.
    const Array<float, 3>* Kv_MonthShare = nullptr;
    // Weekdays and holidays were calculated apart.
    bool Bl_TwoDayTypes = false;
    float Kr_Totalyta = 0;
};

// The choices of the power duration window, as list indexes.
struct PowerDurationSelection {
    // 0 heating total, 1 heating specified, 2 cooling total, 3 cooling specified.
    std::int16_t TypeOfPower = 0;
    // 0 W/m², 1 kW for the whole building.
    std::int16_t SortToShow = 0;
    // 0 the year, 1..12 a month, 13 the user's own part of the year (MonthPercent).
    std::int16_t YearPeriod = 0;
    // 0 the whole day, 1 the day part, 2 the night part.
    std::int16_t DayPeriod = 0;
    // 0 all days, 1 weekdays, 2 holidays.
    std::int16_t WeekPeriod = 0;
};

inline constexpr int PowerDurationOwnPartOfYear = 13;

// One row of the power duration table: a class with hours, from the largest power down.
struct PowerDurationRow {
    int t = 0;
    float cumulativeHours = 0;
    float hours = 0;
    std::array<float, 3> kinds{};  // kinds 1..3
    float total = 0;               // kinds 1..5
    double temperature = 0;        // t / 2, °C
};

class PowerDuration {
public:
    PowerDuration();

    // Rebuilds the per-class powers of the selection from the results. Kind 1 is the radiators (heating)
    // or the ventilation air's cooling, kind 2 the ventilation air's heating or the water circuit, kind 3
    // local heaters or coolers (nothing calculates them: 0), kinds 4 and 5 are 0 and kind 0 their sum.
    // The whole day takes for every class the larger of the day and the night power, all days the larger
    // of the weekday and the holiday power (the weekday alone without a holiday calculation).
    void SetPrimP(const PowerDurationInputs& in, const PowerDurationSelection& s);

    // Hours per year of class t in the selected part of the year and of the day. The user's own part of
    // the year weighs each month's day and night hours by its percentages, whatever part of the day.
    float PeriodHours(const PowerDurationInputs& in, const PowerDurationSelection& s, int t) const;

    // The classes with a power above 0, from the largest down (ascending: from the smallest up); of two
    // equal powers the lower class comes first either way.
    std::vector<int> ClassesByPower(bool descending) const;

    // The table of the selection: every class with a power above 0 and hours above 0, from the largest
    // power down, with the running sum of hours. Rebuilds the powers first.
    std::vector<PowerDurationRow> Table(const PowerDurationInputs& in, const PowerDurationSelection& s);

    float UnitFactor = 1;
    // Group g = day type + 2 × day part (0 weekday day, 1 holiday day, 2 weekday night, 3 holiday night).
    Array<float, 3> GroupPower{{-100, 100}, {0, 3}, {0, 5}};
    Array<float, 3> DayPartPower{{-100, 100}, {0, 1}, {0, 5}};
    Array<float, 2> KindPower{{-100, 100}, {0, 5}};
    // Kind k holds the sum of kinds k..5: the boundaries of the stacked bands.
    Array<float, 2> StackedPower{{-100, 100}, {1, 5}};
    Array<float, 1> TotalPower{Bounds{-100, 100}};
    // The user's own part of the year: per month 1..12 the day and the night percentage.
    std::array<std::array<float, 2>, 13> MonthPercent{};
};

}  // namespace kr7
