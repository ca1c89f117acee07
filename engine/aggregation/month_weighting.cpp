#include "engine/aggregation/month_weighting.h"

#include "engine/driver/calc_context.h"

#include "model/climate/climate_tables.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"

#include "core/base/errors.h"

namespace kr7 {

namespace {

// The month operating column that scales the energy of a quantity, or -1 for the quantities that run
// the whole year.
int monthColumnOf(const QString& name)
{
    static constexpr struct {
        const char* name;
        int column;
    } columns[] = {
        {"LightPart", 1}, {"PersonPart", 2}, {"AuxPart", 3}, {"SolarPart", 4}, {"HotWater", 5}, {"ExtraEl", 6},
    };
    for (const auto& c : columns)
        if (name == QLatin1String(c.name))
            return c.column;
    return -1;
}

// The share of class c's hours of the year that falls in month m.
float monthWeight(const CalcContext& ctx, int m, int c)
{
    return ctx.tables.climateStep.Kv_MonthShare(0, m, c);
}

// A quantity the month set does not give: a name it does not know is reported by the result set (and
// using the missing quantity is the error of the caller's step), a known one that is empty is that error.
FysikalClass& unknownQuantity(CalcContext& ctx, const ResultatClass& month, const NamedUnit& unit, std::int16_t i1,
                              std::int16_t i2)
{
    const FysikalPtr q = unit.key.known ? FysikalPtr() : month.Unit(ctx.prompt, unit.name, i1, i2);
    if (!q)
        throw ObjectNotSetError(unit.name);
    return *q;
}

// Calls fn with quantity Unit(unit, i1, i2) of each month set of the spread, in its order.
template <typename Fn>
void forEachMonthQuantity(CalcContext& ctx, const MonthSpread& months, const NamedUnit& unit, std::int16_t i1,
                          std::int16_t i2, Fn&& fn)
{
    for (int k = 0; k < months.count; ++k) {
        const ResultatClass& month = *months.set[k];
        const FysikalPtr& q = month.Unit(unit.key, i1, i2);
        fn(q ? *q : unknownQuantity(ctx, month, unit, i1, i2));
    }
}

bool classOccurs(const CalcContext& ctx, std::int16_t cls)
{
    return ctx.climate.Kv_MonthClassHours(0, cls) > 0;
}

// Calls fn(month, share) for each month class cls falls in, in month order, with the share of the
// class's hours of the year that falls in that month.
template <typename Fn>
void forEachClassMonth(const CalcContext& ctx, std::int16_t cls, Fn&& fn)
{
    if (const auto* months = ctx.tables.climateStep.MonthsOfClass(cls)) {
        for (int k = 0; k < months->count; ++k)
            fn(int(months->month[static_cast<std::size_t>(k)]), months->share[static_cast<std::size_t>(k)]);
        return;
    }
    for (int m = 1; m <= 12; ++m) {
        const float w = monthWeight(ctx, m, cls);
        if (w > 0)
            fn(m, w);
    }
}

}  // namespace

NamedUnit::NamedUnit(const QString& unitName)
    : name(unitName), key(ResultatClass::ResolveUnit(unitName)), monthColumn(monthColumnOf(unitName))
{
}

MonthSpread GainSpread(CalcContext& ctx, const NamedUnit& unit, float hours, std::int16_t cls, std::int16_t dayPart)
{
    const ProjectModel& project = ctx.project;
    const bool monthRun = project.kr.MonthDistrub_Control(1) > 0;
    // The run's copy of the month operating shares: it holds the mean of each row in month 0.
    const auto& share = ctx.tables.MonthDistrub_Factors;
    const int column = monthRun ? unit.monthColumn : -1;
    // With a building that stands still in some months the case's own hours already carry the mean
    // operating share; the month's own share replaces it.
    const bool ownHours = monthRun && share(0, 0) < 0.9999f;
    const float classHours = ownHours ? ctx.tables.climateStep.Kv_FikHours(dayPart, cls) : 0.0f;
    MonthSpread spread;
    auto add = [&](int m, float w) {
        float h = hours;
        if (monthRun) {
            const float f = column >= 0 ? share(column, m) : 1.0f;
            h = ownHours ? classHours * share(0, m) * f : f * hours;
        }
        spread.set[spread.count] = &ctx.results.MonthResults(ctx.USERDAY_I, m);
        spread.hours[spread.count] = h * w;
        ++spread.count;
    };
    forEachClassMonth(ctx, cls, add);
    return spread;
}

std::array<float, 13> ClassMonthShares(const CalcContext& ctx, std::int16_t cls)
{
    std::array<float, 13> shares{};
    forEachClassMonth(ctx, cls, [&](int m, float w) { shares[std::size_t(m)] = w; });
    return shares;
}

void AddGainPart(CalcContext& ctx, const MonthSpread& spread, const NamedUnit& unit, float power,
                 std::int16_t dayPart, std::int16_t i1, std::int16_t i2)
{
    int k = 0;
    forEachMonthQuantity(ctx, spread, unit, i1, i2,
                         [&](FysikalClass& q) { q.AddSimpX(power, spread.hours[k++], dayPart); });
}

void AddGainParts(CalcContext& ctx, const MonthSpread& spread, const NamedUnit& unit, const float* powers, int count, std::int16_t dayPart, std::int16_t i1, std::int16_t firstI2)
{
    // Each quantity of each month receives one addition, so the order of the loops leaves every sum as
    // it is; month by month the month's result set stays at hand.
    // A row of a result set's tables lies in one piece: found once per month and walked along.
    for (int k = 0; k < spread.count; ++k) {
        const ResultatClass& month = *spread.set[k];
        const float hours = spread.hours[k];
        const FysikalPtr* row = count > 0 ? &month.Unit(unit.key, i1, firstI2) : nullptr;
        if (count > 1 && &month.Unit(unit.key, i1, static_cast<std::int16_t>(firstI2 + count - 1)) != row + count - 1)
            row = nullptr;
        for (int n = 0; n < count; ++n) {
            const auto i2 = static_cast<std::int16_t>(firstI2 + n);
            const FysikalPtr& q = row ? row[n] : month.Unit(unit.key, i1, i2);
            (q ? *q : unknownQuantity(ctx, month, unit, i1, i2)).AddSimpX(powers[n], hours, dayPart);
        }
    }
}

void AddGainPart(CalcContext& ctx, const NamedUnit& unit, float power, float hours, std::int16_t cls,
                 std::int16_t dayPart, std::int16_t i1, std::int16_t i2)
{
    AddGainPart(ctx, GainSpread(ctx, unit, hours, cls, dayPart), unit, power, dayPart, i1, i2);
}

MonthSpread ClassMonths(CalcContext& ctx, std::int16_t cls)
{
    MonthSpread months;
    if (!classOccurs(ctx, cls))
        return months;
    forEachClassMonth(ctx, cls, [&](int m, float) { months.set[months.count++] = &ctx.results.MonthResults(ctx.USERDAY_I, m); });
    return months;
}

void SetMonthMax(CalcContext& ctx, const MonthSpread& months, const NamedUnit& unit, float power,
                 std::int16_t dayPart, std::int16_t i1, std::int16_t i2)
{
    forEachMonthQuantity(ctx, months, unit, i1, i2, [&](FysikalClass& q) { q.SetMax(power, dayPart); });
}

void SetMonthMax(CalcContext& ctx, const NamedUnit& unit, float power, std::int16_t cls, std::int16_t dayPart,
                 std::int16_t i1, std::int16_t i2)
{
    SetMonthMax(ctx, ClassMonths(ctx, cls), unit, power, dayPart, i1, i2);
}

void CalcMonthCost(CalcContext& ctx, const NamedUnit& unit, float factor, std::int16_t cls, std::int16_t dayPart,
                   std::int16_t i1, std::int16_t i2)
{
    forEachMonthQuantity(ctx, ClassMonths(ctx, cls), unit, i1, i2,
                         [&](FysikalClass& q) { q.CalcCost(factor, dayPart); });
}

}  // namespace kr7
