#include "engine/aggregation/part_of_year.h"

#include "engine/driver/calc_context.h"

#include "model/results/calc_results.h"

namespace kr7 {

namespace {

// Calls fn(year quantity, month quantity, sum) for every quantity that a month result rebuilds; sum is
// false for the internal loads (user, Exch), which the year result holds as the day type's own input and
// the months do not hold at all.
template <typename Fn>
void forEachMonthQuantity(const ResultatClass& year, const ResultatClass& month, Fn&& fn)
{
    using Q = ResultatClass::Quantity;
    static constexpr Q singles[] = {
        Q::AuxPart, Q::BuildingCool, Q::BuildingHeat, Q::CoolBatt, Q::CoolCh, Q::CoolHX, Q::CoolMach,
        Q::CoolMachDi, Q::CoolMachEl, Q::CoolMachWater, Q::CoolMachWaterDi, Q::CoolMachWaterEl,
        Q::CoolMachWaterFree, Q::CoolNeed, Q::CoolTotal, Q::ElTotal, Q::ExtraEl, Q::FanPart, Q::HeatBatt,
        Q::HeatHX, Q::HeatRad, Q::HotWater, Q::LightPart, Q::PersonPart, Q::SecHeat, Q::SolarPart, Q::TotalHeat,
    };
    for (Q q : singles)
        fn(*year.quantity(q), *month.quantity(q), true);
    for (std::int16_t i = 0; i <= 5; ++i) {
        fn(*year.Vent(i), *month.Vent(i), true);
        for (std::int16_t j = 0; j <= 2; ++j) {
            fn(*year.Exch(i, j), *month.Exch(i, j), false);
            fn(*year.user(i, j), *month.user(i, j), false);
        }
    }
    for (std::int16_t a = 0; a <= 2; ++a) {
        fn(*year.OfriVent(a), *month.OfriVent(a), true);
        for (std::int16_t h = 0; h <= 24; ++h)
            fn(*year.Transmission(a, h), *month.Transmission(a, h), true);
    }
}

}  // namespace

void ApplyPartOfYear(CalcContext& ctx, const PartOfYearChoice& choice)
{
    if (choice.Bl_PartOfYear < 1)
        return;
    const int d = ctx.USERDAY_I;
    ResultatClass& year = ctx.results.CalcResult;
    year.SetNew();
    // Every sum of the cases starts from nothing: the year result becomes the sum of the months, also for
    // the quantities that SetNew leaves alone (the totals, the radiator heat), which already hold the
    // year. The internal loads keep the day type's input, and every quantity its maximum power, which the
    // months do not rebuild (the year balance takes the electricity powers from it).
    forEachMonthQuantity(year, ctx.results.MonthResults(d, 1), [](FysikalClass& T, FysikalClass&, bool sum) {
        if (!sum)
            return;
        for (int i = 0; i <= 2; ++i) {
            T.setEff(i, 0);
            T.setEne(i, 0);
        }
    });
    for (std::int16_t m = 1; m <= 12; ++m) {
        const float n = choice.Kr_PartOfYearDays(m);
        forEachMonthQuantity(year, ctx.results.MonthResults(d, m),
                             [n, m](FysikalClass& T, FysikalClass& M, bool) { T.AddSimpMonth(M, n, m); });
    }
}

}  // namespace kr7
