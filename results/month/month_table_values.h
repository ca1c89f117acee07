// The figures of the monthly results table: for each table row (0..26, 36, 37, 38) the year column 0 and
// the months 1..12, in the unit and quantity the user chose, or as money when energy costs are on, with
// the three total rows composed from the rows that the "EL" boxes assign to them. The table window and its
// print page show these figures; nothing here touches a window.
#pragma once

#include "core/base/array.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace kr7 {

class MonthResultGrid;
class Texts;

// The five choices of the monthly table window, kept for the run; the print page reads the first four.
struct MonthTableChoice {
    std::int16_t TableType = 0;  // 0 months, 1 year periods
    std::int16_t DayPart = 0;    // 0 whole day, 1 day part, 2 night part
    std::int16_t Types = 0;      // 0 energy, 1 power (mean power over the period)
    std::int16_t Sort = 0;       // 0 kWh (kW), 1 MWh (MW), 2 Wh/m2 (W/m2)
    std::int16_t Period = 0;     // 0 the whole year, 1 part of the year (the operating days)
};

// What the figures read of the settings and the project.
struct MonthTableSettings {
    std::int32_t UseEnergyCost = 0;
    float EnergyCostHeat = 0.0f;    // money per kWh
    float EnergyCostElectr = 0.0f;
    float EnergyCostCool = 0.0f;
    float Kr_Totalyta = 0.0f;       // m²
};

// Where the energies come from (Wh/m²): the year value of a row and day part, and its month values.
struct MonthTableSource {
    std::function<float(std::int16_t row, std::int16_t dayPart)> EValTotal;
    std::function<float(std::int16_t row, std::int16_t month, std::int16_t dayPart)> EVal1;
    // The year value of a row for the workdays (group 1) or the holidays (group 2) alone; rows that the
    // results do not split by day type give 0. Read by the year table only.
    std::function<float(std::int16_t row, std::int16_t group, std::int16_t dayPart)> EValGroup;
    // The electricity a production unit bought, Wh/m²: slot 0 the unit of rows 16..19, slot 1 that of rows
    // 20..23; month 0 the year, 1..12 the months, of a day part. A unit whose "EL" box is ticked counts it
    // into Total El (a heat pump's compressor, an electric boiler), not the heat it delivered; without
    // this source such a unit adds nothing to Total El.
    std::function<float(int slot, std::int16_t month, std::int16_t dayPart)> unitElectricity;
    // The calculation ran the holidays as a day type of their own. The heat-production model does not
    // split the units' figures by day type: in the year table a unit's workday columns are its figures of
    // the whole week while the workdays stand for every day, and have no figure (NaN) once they do not.
    bool holidaysApart = false;
};

// The window's own copy of a calculation's month results (group 0..2, month 0..12), taken when the window
// loads: each month a copy of the calculation's, the year of each group the sum of its months, a figure
// of nothing raised to 1e-10. The window sums the day parts of each month copy and forms the year of
// group 0 as that of groups 1 and 2 together; the printed sheet does neither.
void TakeMonthResultCopy(const MonthResultGrid& grid, MonthResultGrid& copy, bool forWindow);

class MonthTableValues {
public:
    MonthTableValues();

    // The row of the solar cells' electricity, shown negative in the electricity group.
    static constexpr std::int16_t SolarCellRow = 38;
    // The rows of the table in display order, and whether a number is one.
    static const std::array<std::int16_t, 30>& Rows();
    static bool IsRow(int row);

    // The days of each month (February 28) and of the year.
    static std::int16_t OperatingDays(int month);

    // Fills every row for the choices. The month table (TableType 0) shows the year and the months of the
    // chosen day part; the year table (TableType 1) shows the year's periods in columns 0..8: the whole
    // day, day and night parts of all days, of the workdays and of the holidays (columns 9..12 stay 0). isEl: the five "EL" boxes (beside rows 3, 11, 14, 19 and 23).
    // A production unit whose box is ticked counts the electricity it bought into Total El; one whose
    // box is not ticked counts its total row (the heat it delivered) into Total Värme.
    // operatingDays(1..12): the days the building runs each month, used when Period is 1 (part of the
    // year): a month's energy then counts its share of days, the year column is the sum of the months, and
    // a mean power is taken over the operating hours. The figures are Single products, as shown.
    void Fill(const MonthTableSource& source, const MonthTableChoice& choice, const std::array<bool, 5>& isEl,
              const MonthTableSettings& settings, const std::array<float, 13>& operatingDays);

    // The figure of a row in column 0 (year) to 12, NaN where the row has none; rows outside the table raise
    // the subscript error.
    float Value(std::int16_t row, std::int16_t column) const { return values_(row, column); }

    // The energy unit index of the choice (units of core/numbers/units.h), and its power unit index.
    static std::int32_t EnergyUnitOf(std::int16_t sort);
    static std::int32_t PowerUnitOf(std::int16_t sort);

    // The price class of a row: 0 none, 1 heat, 2 electricity, 3 cooling. Free heat (persons, sun) costs
    // nothing; a production unit's rows cost heat, or electricity while its "EL" box counts it as such.
    static int PriceClassOf(std::int16_t row, const std::array<bool, 5>& isEl);

private:
    Array<float, 2> values_;  // rows 0..38, columns 0..12
};

// The year energy (Wh/m²) of a quantity row for the workdays (group 1) or the holidays (group 2) of a
// month grid (the window's copy); the production-unit and total rows are not split by day type and give 0.
float MonthTableGroupValue(const MonthResultGrid& grid, std::int16_t row, std::int16_t group, std::int16_t dayPart);

// The corner heading of the table: the quantity and its unit ("Energi [kWh]", "Effekt [kW]"), or the
// energy cost and its currency while costs are on.
QString MonthTableHeading(const MonthTableChoice& choice, std::int32_t useEnergyCost, const QString& energyCostSort,
                          const Texts& texts);

// The heading of the printed table: the window's, which in the first unit (kWh, kW) over the whole day
// names the whole-day values before the unit ("Energi Dygnsvärden [kWh]").
QString MonthTablePrintHeading(const MonthTableChoice& choice, std::int32_t useEnergyCost,
                               const QString& energyCostSort, const Texts& texts);

}  // namespace kr7
