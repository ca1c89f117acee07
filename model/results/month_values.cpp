/*
 * Collects year and month energies into raw_ and derives from them the months in shown_, fitted to
 * the year. Start runs the steps in order; after a separate call of SetYEARdata or SetMONTHdata
 * the shown values are stale until SumAllMonths runs again.
 */
#include "model/results/month_values.h"

#include "core/base/errors.h"
#include "model/results/month_results.h"
#include "model/results/primary_energy_reader.h"
#include "model/results/result_table_rows.h"
#include "model/results/resultat.h"

#include <cmath>

namespace kr7 {

namespace {

using result_rows::forEachQuantityRow;
using result_rows::PrimaryUses;
using result_rows::QuantityRow;

}  // namespace

MonthValueToShow_Class::MonthValueToShow_Class()
    : raw_({0, Rows - 1}, {0, 15}, {0, 2}), shown_({0, Rows - 1}, {0, 15}, {0, 2})
{
}

MonthValueToShow_Class::MonthValueToShow_Class(const ResultTableSources& sources) : MonthValueToShow_Class()
{
    Start(sources);
}

void MonthValueToShow_Class::Start(const ResultTableSources& sources)
{
    TypeVal = 2;
    for (std::int16_t day = 0; day <= 2; ++day)
        SetYEARdata(sources, day, TypeVal);
    for (std::int16_t month = 1; month <= 12; ++month)
        for (std::int16_t day = 0; day <= 2; ++day)
            SetMONTHdata(sources, day, month, TypeVal);
    // Has to come last, since the fit needs the year value and all twelve months.
    SumAllMonths();
}

void MonthValueToShow_Class::SetYEARdata(const ResultTableSources& s, std::int16_t Day, std::int16_t typeVal)
{
    forEachQuantityRow(
        [&](const QuantityRow& r) { raw_(r.row, 0, Day) = s.CalcResult.quantity(r.quantity)->Ene(Day); });
    // The heat-production model keeps Wh per m² of floor, the unit of the rows above: taken as they are.
    for (int u = 0; u < 4; ++u)
        raw_(16 + u, 0, Day) = s.Primary.Energy(Day, PrimaryUses[u], 2, 1);
    for (int u = 0; u < 4; ++u)
        raw_(20 + u, 0, Day) = s.Primary.Energy(Day, PrimaryUses[u], 2, typeVal);
}

void MonthValueToShow_Class::SetMONTHdata(const ResultTableSources& s, std::int16_t Day, std::int16_t Month,
                                          std::int16_t typeVal)
{
    const ResultatClass& work = s.MonthResults(1, Month);
    // This assignment must precede the holiday addition: it clears the previous snapshot's value,
    // which would otherwise keep growing with each Start.
    forEachQuantityRow([&](const QuantityRow& r) { raw_(r.row, Month, Day) = work.quantity(r.quantity)->Ene(Day); });
    if (s.HolidayDiffers) {
        // The calculation has already weighted the two day types by their shares of the week.
        const ResultatClass& holiday = s.MonthResults(2, Month);
        forEachQuantityRow(
            [&](const QuantityRow& r) { raw_(r.row, Month, Day) += holiday.quantity(r.quantity)->Ene(Day); });
    }
    for (int u = 0; u < 4; ++u)
        raw_(16 + u, Month, Day) = s.Primary.EnergyMonth_CAL(Day, PrimaryUses[u], 2, 1, Month);
    for (int u = 0; u < 4; ++u)
        raw_(20 + u, Month, Day) = s.Primary.EnergyMonth_CAL(Day, PrimaryUses[u], 2, typeVal, Month);
}

void MonthValueToShow_Class::SumAllMonths()
{
    for (int day = 0; day <= 2; ++day)
        for (int rad = 0; rad < Rows; ++rad) {
            float sum = 0.0f;
            for (int m = 1; m <= 12; ++m)
                sum += raw_(rad, m, day);
            raw_(rad, 13, day) = sum;
            const float year = raw_(rad, 0, day);
            // The absolute value lets a negative sum scale too. A year of 240 over a sum of 120
            // gives factor 2, so a month of 10 is shown as 20; a year of 0 turns every month into
            // 0.
            if (std::fabs(sum) > 0.00001f) {
                raw_(rad, 14, day) = 1.0f;
                raw_(rad, 15, day) = year / sum;
            } else {
                // With a sum near zero a factor is useless, so the year is spread evenly. Months
                // of 5 and -5 in a year of 24 get 2 each and show 7 and -3, the other ten show 2,
                // and the total is 24. Unfilled rows stay 0 this way.
                raw_(rad, 14, day) = 0.0f;
                raw_(rad, 15, day) = year / 12.0f;
            }
            const bool proportional = raw_(rad, 14, day) == 1.0f;
            const float term = raw_(rad, 15, day);
            // The raw months are left untouched, so the fit can be repeated without scaling twice.
            for (int m = 1; m <= 12; ++m)
                shown_(rad, m, day) = proportional ? raw_(rad, m, day) * term : raw_(rad, m, day) + term;
            shown_(rad, 0, day) = year;
        }
}

}  // namespace kr7
