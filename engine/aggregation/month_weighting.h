// The month results of a case: the case heat balance works out the power of each result quantity for one
// case (the current day type, one day part, one outdoor class) and these spread it over the month result
// sets of the day type (ctx.results.MonthResults(USERDAY_I, month)) by the class's share of each month.
#pragma once

#include "model/results/resultat.h"

#include <QString>

#include <array>
#include <cstdint>

namespace kr7 {

struct CalcContext;

// Adds power (W/m²) × hours of the case to quantity Unit(name, i1, i2) of each month the class occurs in,
// by the class's share of the month (and the month operating share where the month operating times are
// in use).
void AddGainPart(CalcContext& ctx, const QString& name, float power, float hours, std::int16_t cls,
                 std::int16_t dayPart, std::int16_t i1, std::int16_t i2);
// The months one case (outdoor class, day part) falls in, with each month's result set of the current day
// type and the hours AddGainPart books there; worked out once for a row of quantities booked alike.
struct MonthSpread {
    int count = 0;
    std::array<ResultatClass*, 12> set{};
    std::array<float, 12> hours{};
};
// The spread AddGainPart uses for quantity name (its month operating column decides the hours).
MonthSpread GainSpread(CalcContext& ctx, const QString& name, float hours, std::int16_t cls, std::int16_t dayPart);
// AddGainPart over a spread made for name; key is ResultatClass::ResolveUnit(name).
void AddGainPart(CalcContext& ctx, const MonthSpread& spread, const ResultatClass::UnitKey& key, const QString& name,
                 float power, std::int16_t dayPart, std::int16_t i1, std::int16_t i2);
// AddGainPart of a row of quantities booked alike: powers[n] to Unit(name, i1, firstI2 + n) for n in
// 0..count-1, month by month.
void AddGainParts(CalcContext& ctx, const MonthSpread& spread, const ResultatClass::UnitKey& key, const QString& name,
                  const float* powers, int count, std::int16_t dayPart, std::int16_t i1, std::int16_t firstI2);
// Raises the month power of quantity Unit(name, i1, i2) to power in each month the class occurs in.
void SetMonthMax(CalcContext& ctx, const QString& name, float power, std::int16_t cls, std::int16_t dayPart,
                 std::int16_t i1, std::int16_t i2);
// The months class cls occurs in, with each month's result set of the current day type (the hours are
// not used): worked out once for a row of peaks of one case.
MonthSpread ClassMonths(CalcContext& ctx, std::int16_t cls);
// SetMonthMax over the months of ClassMonths; key is ResultatClass::ResolveUnit(name).
void SetMonthMax(CalcContext& ctx, const MonthSpread& months, const ResultatClass::UnitKey& key, const QString& name,
                 float power, std::int16_t dayPart, std::int16_t i1, std::int16_t i2);
// Scales the month costs of quantity Unit(name, i1, i2) by factor in each month the class occurs in.
void CalcMonthCost(CalcContext& ctx, const QString& name, float factor, std::int16_t cls, std::int16_t dayPart,
                   std::int16_t i1, std::int16_t i2);

}  // namespace kr7
