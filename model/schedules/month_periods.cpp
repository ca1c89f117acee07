/*
 * Turns monthly operating times, entered as percent or as days, into one share per month and
 * derives the operating days from that share. Both units thus end in the same tables. Month 0 of a
 * row holds the year's figure, and the calendar table supplies the month lengths for every
 * conversion.
 */
#include "model/schedules/month_periods.h"

namespace kr7 {

int MonthDaysTable(int m)
{
    static const int days[] = {365, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Subscript 0 is valid and gives the 365 days of the year; anything outside 0 to 12 is
    // reported as a subscript error.
    if (m < 0 || m > 12)
        throwSubscript(1, m, 0, 12);
    return days[m];
}

Array<float, 2> CalendarMonthDays()
{
    Array<float, 2> days{{0, 10}, {0, 12}};
    for (int r = 0; r <= 10; ++r)
        for (int m = 0; m <= 12; ++m)
            days(r, m) = static_cast<float>(MonthDaysTable(m));
    return days;
}

MonthDistrubTables::MonthDistrubTables() = default;

void MonthDistrubTables::initDays() { DaysOnMonth = CalendarMonthDays(); }

void MonthDistrubTables::newProject()
{
    for (int i = 1; i <= 20; ++i)
        MonthDistrub_Control(i) = 0;
    for (int r = 1; r <= 10; ++r)
        for (int m = 1; m <= 12; ++m) {
            MonthDistrub_Factors(r, m) = 0;
            MonthDistrub_FactorsInd(0, r, m) = 0;
            MonthDistrub_FactorsInd(1, r, m) = 0;
        }
}

void MonthDistrubTables::useMonthTimes(int unit, const Array<float, 2>& values,
                                       const Array<std::int16_t, 1>& copyChoice)
{
    MonthDistrub_Control(1) = 1;
    // Any unit other than days is treated as percent.
    MonthDistrub_Control(2) = static_cast<std::int16_t>(unit == Days ? Days : Percent);
    for (int r = 0; r < Rows; ++r) {
        // The year figures are accumulated in the month loop, so they must start from zero or a
        // second call would add to the first.
        MonthDistrub_Factors(r, 0) = 0;
        DaysOnMonth(r, 0) = 0;
        for (int m = 1; m <= 12; ++m) {
            const float v = values(r, m);
            float f;
            if (unit == Days) {
                MonthDistrub_FactorsInd(1, r, m) = v;
                // For example, 14 days in February give 14 / 28 = 0.5, and 50 percent in January
                // gives 0.5 and so 15.5 operating days.
                f = v / static_cast<float>(MonthDaysTable(m));
            } else {
                MonthDistrub_FactorsInd(0, r, m) = v;
                f = v / 100;
            }
            MonthDistrub_Factors(r, m) = f;
            MonthDistrub_Factors(r, 0) += f;
            DaysOnMonth(r, m) = static_cast<float>(MonthDaysTable(m)) * f;
            DaysOnMonth(r, 0) += DaysOnMonth(r, m);
        }
    }
    for (int r = 0; r < Rows; ++r)
        MonthDistrub_Control(r + 3) = copyChoice(r);
}

void MonthDistrubTables::dontUseMonthTimes(const Array<std::int16_t, 1>& copyChoice)
{
    MonthDistrub_Control(1) = 0;
    MonthDistrub_Control(2) = Percent;
    for (int r = 0; r < Rows; ++r) {
        DaysOnMonth(r, 0) = static_cast<float>(MonthDaysTable(0));
        // Twelve full months of share 1 add up to 12.
        MonthDistrub_Factors(r, 0) = 12;
        for (int m = 1; m <= 12; ++m) {
            MonthDistrub_FactorsInd(0, r, m) = 100;
            MonthDistrub_Factors(r, m) = 1.0f;
        }
        MonthDistrub_Control(r + 3) = copyChoice(r);
    }
    static const std::int16_t defaults[] = {0, 0, 2, 2, 0, 2, 2};
    for (int i = 0; i < 7; ++i)
        MonthDistrub_Control(i + 3) = defaults[i];
}

}  // namespace kr7
