#include "engine/aggregation/part_of_year.h"

#include "engine/driver/calc_context.h"

#include "model/results/calc_results.h"

namespace kr7 {

namespace {

// Calls fn(year quantity, month quantity) for every quantity that a month result rebuilds.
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
        fn(*year.quantity(q), *month.quantity(q));
    for (std::int16_t i = 0; i <= 5; ++i) {
        fn(*year.Vent(i), *month.Vent(i));
        for (std::int16_t j = 0; j <= 2; ++j) {
            fn(*year.Exch(i, j), *month.Exch(i, j));
            fn(*year.user(i, j), *month.user(i, j));
        }
    }
    for (std::int16_t a = 0; a <= 2; ++a) {
        fn(*year.OfriVent(a), *month.OfriVent(a));
        for (std::int16_t h = 0; h <= 24; ++h)
            fn(*year.Transmission(a, h), *month.Transmission(a, h));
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
    // Every rebuilt quantity starts from nothing: the year result becomes the sum of the months, also for
    // the quantities that SetNew leaves alone (the totals, the radiator heat, the internal loads).
    forEachMonthQuantity(year, ctx.results.MonthResults(d, 1), [](FysikalClass& T, FysikalClass&) {
        for (int i = 0; i <= 2; ++i) {
            T.setEff(i, 0);
            T.setMaxeff(i, 0);
            T.setEne(i, 0);
        }
    });
    for (std::int16_t m = 1; m <= 12; ++m) {
        const float n = choice.Kr_PartOfYearDays(m);
        forEachMonthQuantity(year, ctx.results.MonthResults(d, m),
                             [n, m](FysikalClass& T, FysikalClass& M) { T.AddSimpMonth(M, n, m); });
    }
}

}  // namespace kr7
