#include "results/month/month_table_values.h"

#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/numbers/units.h"
#include "model/results/month_results.h"
#include "model/results/result_table_rows.h"
#include "model/results/resultat.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kr7 {

namespace {

constexpr std::array<std::int16_t, 13> MonthDays = {365, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Language texts of the heading: energy, power, energy cost.
constexpr int EnergyText = 2871;
constexpr int PowerText = 2875;
constexpr int EnergyCostText = 7027;
constexpr int WholeDayValuesText = 6185;

}  // namespace

MonthTableValues::MonthTableValues() : values_({0, 38}, {0, 12}) {}

const std::array<std::int16_t, 30>& MonthTableValues::Rows()
{
    static const std::array<std::int16_t, 30> rows = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 38, 11, 12, 13,
                                                      14, 15, 36, 37, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};
    return rows;
}

bool MonthTableValues::IsRow(int row)
{
    return (row >= 0 && row <= 26) || row == 36 || row == 37 || row == SolarCellRow;
}

std::int16_t MonthTableValues::OperatingDays(int month)
{
    if (month < 0 || month > 12)
        throw SubscriptError();
    return MonthDays[std::size_t(month)];
}

std::int32_t MonthTableValues::EnergyUnitOf(std::int16_t sort)
{
    switch (sort) {
    case 1: return 6;   // MWh
    case 2: return 0;   // Wh/m²
    default: return 5;  // kWh
    }
}

std::int32_t MonthTableValues::PowerUnitOf(std::int16_t sort)
{
    switch (sort) {
    case 1: return 4;   // MW
    case 2: return 0;   // W/m²
    default: return 3;  // kW
    }
}

int MonthTableValues::PriceClassOf(std::int16_t row, const std::array<bool, 5>& isEl)
{
    if (row >= 0 && row <= 4)
        return 1;
    if ((row >= 5 && row <= 11) || row == SolarCellRow)
        return 2;
    // The free heat of persons and sun is priced as cooling, the energy it makes the building remove.
    if ((row >= 12 && row <= 15) || row == 36 || row == 37)
        return 3;
    if (row >= 16 && row <= 19)
        return isEl[3] ? 2 : 1;
    if (row >= 20 && row <= 23)
        return isEl[4] ? 2 : 1;
    return 0;  // the totals are sums of priced rows
}

void MonthTableValues::Fill(const MonthTableSource& source, const MonthTableChoice& choice,
                            const std::array<bool, 5>& isEl, const MonthTableSettings& settings,
                            const std::array<float, 13>& operatingDays)
{
    values_.fill(0.0f);
    const bool costs = settings.UseEnergyCost != 0;
    const bool power = !costs && choice.Types == 1;
    const bool partYear = choice.Period == 1 && choice.TableType == 0;
    const std::int16_t d = choice.TableType == 0 ? choice.DayPart : std::int16_t(0);

    auto price = [&](std::int16_t row) -> float {
        if (!costs)
            return 1.0f;
        switch (PriceClassOf(row, isEl)) {
        case 1: return settings.EnergyCostHeat;
        case 2: return settings.EnergyCostElectr;
        case 3: return settings.EnergyCostCool;
        default: return 0.0f;
        }
    };
    // Hours of a column: the month's (or the year's) hours, or its operating hours for part of the year.
    auto hours = [&](int column) -> float {
        if (choice.TableType != 0)
            return 8760.0f;
        if (!partYear)
            return float(MonthDays[std::size_t(column)]) * 24.0f;
        if (column > 0)
            return operatingDays[std::size_t(column)] * 24.0f;
        float days = 0.0f;
        for (int m = 1; m <= 12; ++m)
            days += operatingDays[std::size_t(m)];
        return days * 24.0f;
    };
    // An energy per m² in the shown form: money, mean power or energy in the chosen unit.
    auto shown = [&](std::int16_t row, float energy, int column) -> float {
        if (costs)
            return EnergySortValue(energy, 5, settings.Kr_Totalyta) * price(row);
        if (power) {
            const float h = hours(column);
            return h > 0.0f ? PowerSortValue(energy / h, PowerUnitOf(choice.Sort), settings.Kr_Totalyta) : 0.0f;
        }
        return EnergySortValue(energy, EnergyUnitOf(choice.Sort), settings.Kr_Totalyta);
    };
    // The year table's group of a column (0 all days, 1 workdays, 2 holidays) and its day part.
    auto groupOf = [](int column) { return std::int16_t(column / 3); };
    auto partOf = [](int column) { return std::int16_t(column % 3); };
    // A production unit's figure in a year-table column from its figure of the whole week: the workdays
    // stand for every day unless the holidays were calculated apart, when neither group has a figure.
    auto unitGroup = [&](int column, float whole) -> float {
        const std::int16_t group = groupOf(column);
        if (group == 0)
            return whole;
        if (source.holidaysApart)
            return std::numeric_limits<float>::quiet_NaN();
        return group == 1 ? whole : 0.0f;
    };
    // The energy of a row in a column, before conversion.
    auto energy = [&](std::int16_t row, int column) -> float {
        if (choice.TableType != 0) {
            if (column > 8)
                return 0.0f;
            const std::int16_t group = groupOf(column);
            const std::int16_t part = partOf(column);
            if (row >= 16 && row <= 23)
                return unitGroup(column, source.EValTotal(row, part));
            if (group == 0)
                return source.EValTotal(row, part);
            return source.EValGroup ? source.EValGroup(row, group, part) : 0.0f;
        }
        if (column > 0) {
            const float month = source.EVal1(row, std::int16_t(column), d);
            if (!partYear)
                return month;
            const float days = float(MonthDays[std::size_t(column)]);
            return month * (operatingDays[std::size_t(column)] / days);
        }
        if (!partYear)
            return source.EValTotal(row, d);
        float sum = 0.0f;
        for (int m = 1; m <= 12; ++m)
            sum += source.EVal1(row, std::int16_t(m), d) * (operatingDays[std::size_t(m)] / float(MonthDays[std::size_t(m)]));
        return sum;
    };

    // The electricity a production unit bought in a column, before conversion, read as energy() reads a
    // row: the year table's day types do not split the units' figures.
    auto bought = [&](int slot, int column) -> float {
        if (!source.unitElectricity)
            return 0.0f;
        if (choice.TableType != 0) {
            if (column > 8)
                return 0.0f;
            return unitGroup(column, source.unitElectricity(slot, 0, partOf(column)));
        }
        if (column > 0) {
            const float month = source.unitElectricity(slot, std::int16_t(column), d);
            if (!partYear)
                return month;
            return month * (operatingDays[std::size_t(column)] / float(MonthDays[std::size_t(column)]));
        }
        if (!partYear)
            return source.unitElectricity(slot, 0, d);
        float sum = 0.0f;
        for (int m = 1; m <= 12; ++m)
            sum += source.unitElectricity(slot, std::int16_t(m), d) *
                   (operatingDays[std::size_t(m)] / float(MonthDays[std::size_t(m)]));
        return sum;
    };

    for (std::int16_t row : Rows()) {
        if (row >= 24 && row <= 26)
            continue;  // the totals, composed below
        for (int c = 0; c <= 12; ++c)
            values_(row, c) = shown(row, energy(row, c), c);
    }
    // The electricity total is the building's use less what its solar cells make: their row stands with
    // a minus sign, so that the electricity rows add up to their total in every column.
    for (int c = 0; c <= 12; ++c)
        values_(SolarCellRow, c) = -values_(SolarCellRow, c);
    // The cooling machines' electricity belongs to cooling unless its box counts cooling as electricity.
    if (!isEl[2]) {
        for (int c = 0; c <= 12; ++c) {
            values_(11, c) = values_(11, c) - values_(5, c) - values_(6, c);
            values_(5, c) = 0.0f;
            values_(6, c) = 0.0f;
        }
    }
    auto add = [](float& sum, float v) {
        if (!std::isnan(v))
            sum += v;
    };
    for (int c = 0; c <= 12; ++c) {
        // The totals add the rows as shown; the electricity total takes the cooling machines off with the
        // electricity row, never again on its own, so that it does not fall below zero when the electricity
        // row is not counted.
        float el = 0.0f, heat = 0.0f, cool = 0.0f;
        if (isEl[0])
            el += values_(3, c);
        if (isEl[1])
            el += values_(11, c);
        // A unit counted as electricity adds what it bought of it, priced as its rows are.
        if (isEl[3])
            add(el, shown(19, bought(0, c), c));
        else
            add(heat, values_(19, c));
        if (isEl[4])
            add(el, shown(23, bought(1, c), c));
        else
            add(heat, values_(23, c));
        if (!isEl[2])
            cool += values_(14, c);
        values_(24, c) = el;
        values_(25, c) = heat;
        values_(26, c) = cool;
    }
}

void TakeMonthResultCopy(const MonthResultGrid& grid, MonthResultGrid& copy, bool forWindow)
{
    // A year figure nearer zero than this is raised to it.
    constexpr float Least = 1.0E-10f;
    for (int g = 0; g <= 2; ++g) {
        ResultatClass& year = copy(g, 0);
        year.Zero();
        for (int m = 1; m <= 12; ++m) {
            ResultatClass& month = copy(g, m);
            month.CopyOf(grid(g, m));
            if (forWindow)
                month.SumDay();
            year.AddOne(grid(g, m));
        }
        year.SetMin(Least);
    }
    if (forWindow) {
        ResultatClass& all = copy(0, 0);
        all.Zero();
        all.AddOne(copy(1, 0));
        all.AddOne(copy(2, 0));
        all.SetMin(Least);
    }
}

float MonthTableGroupValue(const MonthResultGrid& grid, std::int16_t row, std::int16_t group, std::int16_t dayPart)
{
    float value = 0.0f;
    result_rows::forEachQuantityRow([&](const result_rows::QuantityRow& r) {
        if (r.row == row)
            value = grid(group, 0).quantity(r.quantity)->Ene(dayPart);
    });
    return value;
}

QString MonthTableHeading(const MonthTableChoice& choice, std::int32_t useEnergyCost, const QString& energyCostSort,
                          const Texts& texts)
{
    if (useEnergyCost != 0)
        return texts.Strings(EnergyCostText) + QStringLiteral(" [") + energyCostSort + QStringLiteral("]");
    if (choice.Types == 1)
        return texts.Strings(PowerText) + QStringLiteral(" [") +
               PowerSortText(MonthTableValues::PowerUnitOf(choice.Sort)) + QStringLiteral("]");
    // The energy label without the per-year mark it carries elsewhere ("kWh/", "Wh/m²,").
    QString unit = EnergySortText(MonthTableValues::EnergyUnitOf(choice.Sort), QString());
    while (unit.endsWith(QLatin1Char('/')) || unit.endsWith(QLatin1Char(',')))
        unit.chop(1);
    return texts.Strings(EnergyText) + QStringLiteral(" [") + unit + QStringLiteral("]");
}

QString MonthTablePrintHeading(const MonthTableChoice& choice, std::int32_t useEnergyCost,
                               const QString& energyCostSort, const Texts& texts)
{
    QString heading = MonthTableHeading(choice, useEnergyCost, energyCostSort, texts);
    if (useEnergyCost == 0 && choice.Sort == 0 && choice.DayPart == 0) {
        const qsizetype unit = heading.lastIndexOf(QStringLiteral(" ["));
        if (unit >= 0)
            heading.insert(unit, QLatin1Char(' ') + texts.Strings(WholeDayValuesText));
    }
    return heading;
}

}  // namespace kr7
