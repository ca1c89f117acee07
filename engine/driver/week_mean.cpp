#include "engine/driver/week_mean.h"

#include "engine/driver/calc_context.h"
#include "engine/driver/driver.h"
#include "model/results/calc_results.h"

#include "core/base/conversions.h"

namespace kr7 {

float GetWeekMean(float a, float b, std::int32_t mode)
{
    switch (mode) {
    // Formed in double precision, as the mean of two Singles with whole-number weights is.
    case 0: return float((5.0 * double(a) + 2.0 * double(b)) / 7.0);
    case 1: return -9999.0f;
    case -1:
    case 2: return a;
    case 3: return b;
    case 4: return float(double(a) + double(b));
    default: return float(-1000.0 - double(mode));
    }
}

std::int16_t TempToClass(float temperature)
{
    if (double(temperature) > 49.5)
        return 100;
    if (double(temperature) < -49.5)
        return -100;
    return CInt(2.0 * double(temperature));
}

}  // namespace kr7

namespace kr7 {

namespace {

// Visits the heat-loss figures that the week mean joins, as f(month, k, part, quantity): month 0 the year
// result (its transmission taken at index 1), months 1..12 the month results of the current day type
// (their transmission at the day part's own index); part 1..24 transmission, -1 ventilation, -2 leakage.
template <typename F>
void weekFigures(CalcContext& ctx, F&& f)
{
    for (int k = 0; k <= 2; ++k) {
        const ResultatClass& year = ctx.results.CalcResult;
        for (std::int16_t b = 1; b <= 24; ++b)
            f(0, k, b, *year.Transmission(1, b));
        f(0, k, -1, *year.Vent(1));
        f(0, k, -2, *year.OfriVent(1));
        for (int m = 1; m <= 12; ++m) {
            const ResultatClass& R = ctx.results.MonthResults(ctx.USERDAY_I, m);
            for (std::int16_t b = 1; b <= 24; ++b)
                f(m, k, b, *R.Transmission(std::int16_t(k), b));
            f(m, k, -1, *R.Vent(1));
            f(m, k, -2, *R.OfriVent(1));
        }
    }
}

}  // namespace

void StoreWeekdayResults(CalcContext& ctx)
{
    RunTables& t = ctx.tables;
    weekFigures(ctx, [&t](int m, int k, int part, const FysikalClass& q) {
        t.Lv_WeekdayStore(m, k, part) = CSng(5.0 * q.Ene(k));
    });
    const auto& balance = t.caseBalance.Lv_BalanceByTemp;
    for (int k = 0; k <= 2; ++k)
        for (int q = 1; q <= 19; ++q)
            for (int c = -100; c <= 100; ++c)
                t.Lv_WeekdayClassStore(k, q, c) = CSng(5.0 * balance(k, q, c));
}

void CombineWeekResults(CalcContext& ctx)
{
    RunTables& t = ctx.tables;
    weekFigures(ctx, [&t](int m, int k, int part, FysikalClass& q) {
        q.setEne(k, (double(t.Lv_WeekdayStore(m, k, part)) + 2.0 * q.Ene(k)) / 7.0);
    });
    auto& balance = t.caseBalance.Lv_BalanceByTemp;
    for (int k = 0; k <= 2; ++k)
        for (int q = 1; q <= 19; ++q)
            for (int c = -100; c <= 100; ++c)
                balance(k, q, c) = CSng((2.0 * balance(k, q, c) + t.Lv_WeekdayClassStore(k, q, c)) / 7.0);
}

void DayTypeWeights(CalcContext& ctx)
{
    if (WorkHolidayFlag(ctx.project) == 0)
        return;
    RunTables& t = ctx.tables;
    if (ctx.USERDAY_I == 1) {
        StoreWeekdayResults(ctx);
        for (int i = 0; i <= 2; ++i)
            t.Lv_BBRWeekday(i) = CSng(double(t.Lv_BBRParts(i, 0)) * 5 / 7);
    } else {
        CombineWeekResults(ctx);
        for (int i = 0; i <= 2; ++i)
            t.Lv_BBRParts(i, 0) = CSng(double(t.Lv_BBRParts(i, 0)) * 2 / 7 + t.Lv_BBRWeekday(i));
    }
}

}  // namespace kr7
