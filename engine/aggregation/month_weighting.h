// The month results of a case: the case heat balance works out the power of each result quantity for one
// case (the current day type, one day part, one outdoor class) and these spread it over the month result
// sets of the day type (ctx.results.MonthResults(USERDAY_I, month)) by the class's share of each month.
#pragma once

#include "model/results/resultat.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace kr7 {

struct CalcContext;

// A result quantity by its Unit name, with what the name decides worked out once: the slot of the result
// set it selects and the month operating column that scales its energy (-1 for the quantities that run
// the whole year). The case balance books every case into the same few quantities, and looking the name
// up per case cost more than the booking itself: the calculation's own names are made once each by
// ResultUnit<"Name">(). A name given as text converts too (and is looked up each time).
struct NamedUnit {
    NamedUnit(const QString& unitName);  // NOLINT(google-explicit-constructor): a name is a unit
    NamedUnit(const char* unitName) : NamedUnit(QString::fromLatin1(unitName)) {}
    QString name;
    ResultatClass::UnitKey key;
    int monthColumn = -1;
};

// A name of a result quantity as a template argument.
template <std::size_t N>
struct UnitNameLiteral {
    constexpr UnitNameLiteral(const char (&text)[N]) { std::copy_n(text, N, chars); }  // NOLINT
    char chars[N];
};

// The quantity of that name, resolved at its first use; later uses cost nothing.
template <UnitNameLiteral Name>
const NamedUnit& ResultUnit()
{
    static const NamedUnit unit(Name.chars);
    return unit;
}

// Adds power (W/m²) × hours of the case to quantity Unit(name, i1, i2) of each month the class occurs in,
// by the class's share of the month (and the month operating share where the month operating times are
// in use).
void AddGainPart(CalcContext& ctx, const NamedUnit& unit, float power, float hours, std::int16_t cls,
                 std::int16_t dayPart, std::int16_t i1, std::int16_t i2);
// The months one case (outdoor class, day part) falls in, with each month's result set of the current day
// type and the hours AddGainPart books there; worked out once for a row of quantities booked alike.
struct MonthSpread {
    int count = 0;
    std::array<ResultatClass*, 12> set{};
    std::array<float, 12> hours{};
};
// The spread AddGainPart uses for quantity name (its month operating column decides the hours).
MonthSpread GainSpread(CalcContext& ctx, const NamedUnit& unit, float hours, std::int16_t cls, std::int16_t dayPart);
// AddGainPart over a spread made for the unit.
void AddGainPart(CalcContext& ctx, const MonthSpread& spread, const NamedUnit& unit, float power, std::int16_t dayPart, std::int16_t i1, std::int16_t i2);
// AddGainPart of a row of quantities booked alike: powers[n] to Unit(name, i1, firstI2 + n) for n in
// 0..count-1, month by month.
void AddGainParts(CalcContext& ctx, const MonthSpread& spread, const NamedUnit& unit, const float* powers, int count, std::int16_t dayPart, std::int16_t i1, std::int16_t firstI2);
// The share of class cls's hours of the year that falls in each month 1..12 (element 0 unused).
std::array<float, 13> ClassMonthShares(const CalcContext& ctx, std::int16_t cls);
// Raises the month power of quantity Unit(name, i1, i2) to power in each month the class occurs in.
void SetMonthMax(CalcContext& ctx, const NamedUnit& unit, float power, std::int16_t cls, std::int16_t dayPart,
                 std::int16_t i1, std::int16_t i2);
// The months class cls occurs in, with each month's result set of the current day type (the hours are
// not used): worked out once for a row of peaks of one case.
MonthSpread ClassMonths(CalcContext& ctx, std::int16_t cls);
// SetMonthMax over the months of ClassMonths.
void SetMonthMax(CalcContext& ctx, const MonthSpread& months, const NamedUnit& unit, float power, std::int16_t dayPart, std::int16_t i1, std::int16_t i2);
// Scales the month costs of quantity Unit(name, i1, i2) by factor in each month the class occurs in.
void CalcMonthCost(CalcContext& ctx, const NamedUnit& unit, float factor, std::int16_t cls, std::int16_t dayPart,
                   std::int16_t i1, std::int16_t i2);

}  // namespace kr7
