// The monthly operating times of a project: for each calendar month, how much of it the building as a
// whole (row 0) and each kind of use (rows 1..8: lighting, persons, machines, solar radiation, hot
// water, external electrical users, indoor temperature, air flow) is in operation. The calculation
// reads the shares of rows 0..6.
#pragma once

#include "core/base/array.h"

#include <QString>

#include <cstdint>

namespace kr7 {

// Operating days of every row at program start: each month's calendar days, 365 for the year (month 0).
Array<float, 2> CalendarMonthDays();

struct MonthDistrubTables {
    // (1) 1 = monthly times in use; (2) input unit 1 percent, 2 days, other = never set up;
    // (3..11) copy choice of rows 0..8 (0 own values, c > 0 as row c - 1).
    Array<std::int16_t, 1> MonthDistrub_Control{{0, 20}};
    // Entered value of row r and month m: (0, r, m) percent, (1, r, m) days.
    Array<float, 3> MonthDistrub_FactorsInd{{0, 1}, {0, 10}, {0, 12}};
    // Share 0..1 of month m in which row r is in operation; month 0 the sum of the twelve.
    Array<float, 2> MonthDistrub_Factors{{0, 10}, {0, 12}};
    // Operating days of row r in month m; month 0 the days of the year.
    Array<float, 2> DaysOnMonth = CalendarMonthDays();

    MonthDistrubTables();
    // Program start: every row runs every day of every month.
    void initDays();
    // A new project: the times are not in use and never set up.
    void newProject();

    static constexpr int Rows = 9;
    static constexpr int Percent = 1;
    static constexpr int Days = 2;

    // "Använd dessa månadsdrifttider": stores the month values of rows 0..8 (texts as typed, read as
    // numbers) in the unit given, with the rows' copy choices.
    void useMonthTimes(int unit, const Array<float, 2>& values, const Array<std::int16_t, 1>& copyChoice);
    // "Använd EJ månadsdrifttider": every row in operation all year.
    void dontUseMonthTimes(const Array<std::int16_t, 1>& copyChoice);
};

// The month lengths the window works with: 365, then 31, 28, 31, ... (February always 28).
int MonthDaysTable(int m);

}  // namespace kr7
