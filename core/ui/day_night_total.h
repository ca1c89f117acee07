// Writing the day, night and whole-day values of one result quantity into a result table.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace kr7 {

// A result table with day, night and total columns (the result co-operation window).
class DayNightTable {
public:
    virtual ~DayNightTable() = default;
    virtual std::int16_t NrOfDecimals() const = 0;
    virtual void setResdag(std::int16_t row, const QString& text) = 0;
    virtual void setResnatt(std::int16_t row, const QString& text) = 0;
    virtual void setRestot(std::int16_t row, const QString& text) = 0;
};

// The display text of a result: (number of decimals, value, digits, format mode).
using NumberToTextFunction = std::function<QString(std::int16_t, double, std::int16_t, std::int16_t)>;

// Mode 1 writes the quantity's maximum power (powerRow) and energy (energyRow) for the day part, the
// night part and the whole day; mode 2 the same multiplied by the total floor area (totals instead of
// values per m²); any other mode writes nothing. Quantity: anything with Maxeff(i) and Ene(i),
// i = 0 whole day, 1 day part, 2 night part.
template <typename Quantity>
void ShowDayNightTotal(DayNightTable& form, std::int16_t powerRow, std::int16_t energyRow, const Quantity& quantity,
                       std::int16_t powerDigits, std::int16_t energyDigits, std::int16_t mode,
                       std::int16_t formatMode, float Kr_Totalyta, const NumberToTextFunction& NumberToText)
{
    if (mode != 1 && mode != 2)
        return;
    const std::int16_t d = form.NrOfDecimals();
    const double factor = mode == 2 ? double(Kr_Totalyta) : 1.0;
    auto power = [&](int i) { return NumberToText(d, quantity.Maxeff(i) * factor, powerDigits, formatMode); };
    auto energy = [&](int i) { return NumberToText(d, quantity.Ene(i) * factor, energyDigits, formatMode); };
    form.setResdag(powerRow, power(1));
    form.setResnatt(powerRow, power(2));
    form.setRestot(powerRow, power(0));
    form.setResdag(energyRow, energy(1));
    form.setResnatt(energyRow, energy(2));
    form.setRestot(energyRow, energy(0));
}

}  // namespace kr7
