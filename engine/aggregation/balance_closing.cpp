/*
 * Makes the energy balance add up by moving what is left over into the loss parts.
 * CalcTransmissionParts does this for the year result, first for the whole day, then for day and
 * night together. CalcBalanceParts fits the current day type's months to the year and then closes
 * each month. It takes the year as it stands, so later changes to the year do not reach the
 * months. The parts are reached by pointer, so results held by const reference are still changed.
 */
#include "engine/aggregation/balance_closing.h"

#include "engine/aggregation/balance_parts.h"
#include "engine/driver/calc_context.h"
#include "model/results/calc_results.h"

#include <cmath>

namespace kr7 {

namespace {

// A signed sum: parts of opposite sign can cancel, so callers check its size before dividing by
// it.
float LossTotal(const LossParts& parts)
{
    float L = 0;
    for (const FysikalClass* q : parts.part)
        L += q->Ene(0);
    return L;
}

// The cooling sum already carries its sign, hence the plus; 0 means that the balance for index k
// is closed.
float Residual(const ResultatClass& r, std::int16_t k) { return SumHeatParts(r, k) + SumCoolParts(r, k); }

// The quantities whose month values are fitted to the year: their component (first index) where they
// have one.
struct FittedQuantity {
    enum Kind { Single, Vent, OfriVent, Transmission } kind;
    ResultatClass::Quantity single = ResultatClass::Quantity::HeatRad;
    std::int16_t index = 0;

    // Only Single reads `single` and only Transmission reads `index`; the other kinds carry filler
    // there. The reference is writable although the result is const.
    FysikalClass& of(const ResultatClass& r, std::int16_t component) const
    {
        switch (kind) {
        case Vent: return *r.Vent(component);
        case OfriVent: return *r.OfriVent(component);
        case Transmission: return *r.Transmission(component, index);
        case Single: break;
        }
        return *r.quantity(single);
    }
};

}  // namespace

// The part takes residual in proportion to its energy: with a residual of 10, a part of 30 in a
// total of 100 grows by 3 to 33. lossTotal must be summed before any part is changed, or the
// shares no longer add up to the residual.
void SpreadResidualWholeDay(FysikalClass& part, float residual, float lossTotal)
{
    const float E0 = part.Ene(0);
    // The negated test also leaves early on NaN.
    if (!(std::fabs(E0) > 0.001f))
        return;
    const float share = residual * E0 / lossTotal;
    part.setEne(0, E0 + share);
    const float E0new = part.Ene(0);
    if (E0new == 0) {
        // The part took its whole energy back out: nothing of it is left for the day or the night part
        // (the proportional rule below would divide by zero).
        part.setEne(1, 0);
        part.setEne(2, 0);
        return;
    }
    part.setEne(1, part.Ene(1) + share * part.Ene(1) / E0new);
    part.setEne(2, part.Ene(2) + share * part.Ene(2) / E0new);
}

// The share follows the whole-day energy and is halved between day and night: a residual of 8 and
// a part of 30 in 100 give each 1.2.
void SpreadResidualDayNight(FysikalClass& part, float residual, float lossTotal)
{
    const float E0 = part.Ene(0);
    if (!(std::fabs(E0) > 0.001f))
        return;
    const float v = residual / 2 * E0 / lossTotal;
    part.setEne(1, part.Ene(1) + v);
    part.setEne(2, part.Ene(2) + v);
}

void CalcTransmissionParts(CalcContext& ctx)
{
    const ResultatClass& r = ctx.results.CalcResult;
    const LossParts losses = LossPartsOf(r, 1);

    const float R0 = Residual(r, 0);
    AggregationTables& kept = ctx.tables.aggregation;
    kept.residualBeforeClosing = R0;
    for (int i = 0; i < LossParts::Count; ++i)
        kept.lossesBeforeClosing[i] = losses.part[i]->Ene(0);
    if (std::fabs(R0) > 0.001f) {
        const float L = LossTotal(losses);
        if (std::fabs(L) > 0.001f)
            for (FysikalClass* q : losses.part)
                SpreadResidualWholeDay(*q, R0, L);
    }

    // Read only now, because the first spread also moved the day and night values. Only their sum
    // is closed: 6 by day and 2 by night become 2 and -2.
    const float R1 = Residual(r, 1);
    const float R2 = Residual(r, 2);
    const float Rdn = R2 + R1;
    if (std::fabs(Rdn) > 0.001f) {
        // Summed anew, since the first spread changed the whole-day energies that serve as
        // weights.
        const float L = LossTotal(losses);
        if (std::fabs(L) > 0.001f)
            for (FysikalClass* q : losses.part)
                SpreadResidualDayNight(*q, Rdn, L);
    }
}

void CalcBalanceParts(CalcContext& ctx)
{
    using Q = ResultatClass::Quantity;
    const ResultatClass& year = ctx.results.CalcResult;
    const std::int16_t d = ctx.USERDAY_I;
    auto month = [&](int m) -> const ResultatClass& { return ctx.results.MonthResults(d, m); };

    // Months to year, quantity by quantity; only the whole-day values of the months are fitted.
    static constexpr Q singles[] = {Q::HeatRad, Q::HeatBatt, Q::SolarPart, Q::PersonPart, Q::FanPart,
                                    Q::AuxPart, Q::LightPart, Q::CoolBatt, Q::CoolMachWater, Q::CoolMachWaterFree};
    // Ten singles, two ventilation quantities and five transmission parts fill all 17 places; a
    // new quantity needs a larger array.
    FittedQuantity fitted[17];
    int n = 0;
    for (Q q : singles)
        fitted[n++] = FittedQuantity{FittedQuantity::Single, q, 0};
    fitted[n++] = FittedQuantity{FittedQuantity::Vent, Q::HeatRad, 0};
    fitted[n++] = FittedQuantity{FittedQuantity::OfriVent, Q::HeatRad, 0};
    for (std::int16_t i : {TransIndex::Walls, TransIndex::Windows, TransIndex::Doors, TransIndex::Roof,
                           TransIndex::Ground})
        fitted[n++] = FittedQuantity{FittedQuantity::Transmission, Q::HeatRad, i};

    for (int i = 0; i < n; ++i) {
        const FittedQuantity& f = fitted[i];
        const bool twoComponents = f.kind != FittedQuantity::Single;
        // Quantities with two components are fitted one component at a time; a single ignores the
        // component and must run once, or it would be handled twice.
        for (std::int16_t component = 1; component <= (twoComponents ? 2 : 1); ++component) {
            float M = 0;
            for (int m = 1; m <= 12; ++m)
                M += f.of(month(m), component).Ene(0);
            const float Y = f.of(year, component).Ene(0);
            if (!(std::fabs(M - Y) > 0.001f))
                continue;
            if (M > 0.001f) {
                // The relative change, not the ratio: a year of 120 against months of 100 gives
                // 0.2.
                const float factor = (Y - M) / M;
                for (int m = 1; m <= 12; ++m)
                    f.of(month(m), component).EneK(0, factor);
            } else {
                // Without a positive month sum there is no yearly profile to scale, so the year is
                // spread evenly: 24 gives 2 a month.
                for (int m = 1; m <= 12; ++m)
                    f.of(month(m), component).setEne(0, Y / 12);
            }
        }
    }

    // Each month closed through its loss parts.
    for (std::int16_t m = 1; m <= 12; ++m) {
        // Must follow the fit, which shifts the months' balances. Closing changes the loss parts
        // once more, so for them a closed month takes precedence over matching the year.
        const float B = SumHeatPartsEnergy(ctx, 0, m) + SumCoolPartsEnergy(ctx, 0, m);
        if (!(std::fabs(B) > 0.01f))
            continue;
        const float X = SumLossPartsEnergy(ctx, 0, m);
        // Again a relative change: B = 5 and X = -50 give 0.1. A month without losses gets 0 and
        // keeps its residual.
        const float factor = X != 0 ? -B / X : 0.0f;
        for (FysikalClass* q : LossPartsOf(month(m), 1).part)
            q->EneK(0, factor);
    }
}

}  // namespace kr7
