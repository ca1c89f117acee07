/*
 * Maps the numbered balance parts to the quantities of a result set and adds up their energies as
 * signed heat-in, heat-out and net loss sums. The sums are written once for a plain result set;
 * the overloads taking a context pick the year result or a month of the current day type and pass
 * it on. Nothing here changes a value, but the pointers handed out lead to the result set's own
 * quantities, so callers can write through them.
 */
#include "engine/aggregation/balance_parts.h"

#include "engine/driver/calc_context.h"
#include "model/results/calc_results.h"

namespace kr7 {

namespace {

const ResultatClass& MonthResult(CalcContext& ctx, std::int16_t month)
{
    return ctx.results.MonthResults(ctx.USERDAY_I, month);
}

}  // namespace

const FysikalPtr& GetBalancePartIndex(const ResultatClass& r, std::int16_t n)
{
    switch (n) {
    case 1: return r.HeatRad();
    case 2: return r.HeatBatt();
    case 3: return r.SolarPart();
    case 4: return r.PersonPart();
    case 5: return r.FanPart();
    case 6: return r.AuxPart();
    case 7: return r.LightPart();
    case 8: return r.CoolBatt();
    case 9: return r.CoolMachWater();
    case 10: return r.CoolMachWaterFree();
    case 11: return r.Transmission(1, TransIndex::Walls);
    case 12: return r.Transmission(1, TransIndex::Windows);
    case 13: return r.Transmission(1, TransIndex::Doors);
    case 14: return r.Transmission(1, TransIndex::Roof);
    case 16: return r.Vent(1);
    case 17: return r.OfriVent(1);
    default: return r.Transmission(1, TransIndex::Ground);
    }
}

const FysikalPtr& GetBalancePartIndex(CalcContext& ctx, std::int16_t n)
{
    return GetBalancePartIndex(ctx.results.CalcResult, n);
}

// Outside 1..17 the sign is +1 although the quantity is the ground slab's outgoing heat, so a loop
// over the balance has to stay within 1..17.
std::int16_t GetBalancePartSign(std::int16_t n) { return n >= 8 && n <= 17 ? -1 : 1; }

LossParts LossPartsOf(const ResultatClass& r, std::int16_t component)
{
    // The pointers are borrowed from r and own nothing. Components 1 and 2 come in the same order,
    // which lets the sums below pair them by index.
    return LossParts{{r.Transmission(component, TransIndex::Walls).get(),
                      r.Transmission(component, TransIndex::Windows).get(),
                      r.Transmission(component, TransIndex::Doors).get(),
                      r.Transmission(component, TransIndex::Roof).get(),
                      r.Transmission(component, TransIndex::Ground).get(), r.Vent(component).get(),
                      r.OfriVent(component).get()}};
}

float SumHeatParts(const ResultatClass& r, std::int16_t k)
{
    float s = 0;
    for (const FysikalPtr* q : {&r.HeatBatt(), &r.HeatRad(), &r.SolarPart(), &r.PersonPart(), &r.FanPart(),
                                &r.AuxPart(), &r.LightPart()})
        s += (*q)->Ene(k);
    return s;
}

float SumCoolParts(const ResultatClass& r, std::int16_t k)
{
    float s = 0;
    s -= r.CoolMachWater()->Ene(k);
    s -= r.CoolMachWaterFree()->Ene(k);
    s -= r.CoolBatt()->Ene(k);
    // Component 1 only: incoming heat is left out here. Heat-in 110 with outgoing losses of 100
    // gives -100 here and a residual of 10.
    for (const FysikalClass* q : LossPartsOf(r, 1).part)
        s -= q->Ene(k);
    return s;
}

float SumLossPartsEnergy(const ResultatClass& r, std::int16_t k)
{
    const LossParts out = LossPartsOf(r, 1);
    const LossParts in = LossPartsOf(r, 2);
    float s = 0;
    for (int i = 0; i < LossParts::Count; ++i) {
        // Outgoing 7 and incoming 5 through the walls give -7 + 5 = -2; a negative sum means a net
        // loss.
        s -= out.part[i]->Ene(k);
        s += in.part[i]->Ene(k);
    }
    return s;
}

// Despite the similar name, this differs from SumCoolParts in adding the incoming components. It
// equals SumLossPartsEnergy less the three cooling quantities, apart from rounding.
float SumCoolPartsEnergy(const ResultatClass& r, std::int16_t k)
{
    const LossParts out = LossPartsOf(r, 1);
    const LossParts in = LossPartsOf(r, 2);
    float s = 0;
    s -= r.CoolMachWater()->Ene(k);
    s -= r.CoolMachWaterFree()->Ene(k);
    s -= r.CoolBatt()->Ene(k);
    for (int i = 0; i < LossParts::Count; ++i) {
        s -= out.part[i]->Ene(k);
        s += in.part[i]->Ene(k);
    }
    return s;
}

float SumHeatParts(CalcContext& ctx, std::int16_t k) { return SumHeatParts(ctx.results.CalcResult, k); }
float SumCoolParts(CalcContext& ctx, std::int16_t k) { return SumCoolParts(ctx.results.CalcResult, k); }

float SumHeatPartsEnergy(CalcContext& ctx, std::int16_t k, std::int16_t month)
{
    // Heat-in parts have no outgoing and incoming components, so the month uses the same sum as
    // the year.
    return SumHeatParts(MonthResult(ctx, month), k);
}

float SumCoolPartsEnergy(CalcContext& ctx, std::int16_t k, std::int16_t month)
{
    return SumCoolPartsEnergy(MonthResult(ctx, month), k);
}

float SumLossPartsEnergy(CalcContext& ctx, std::int16_t k, std::int16_t month)
{
    return SumLossPartsEnergy(MonthResult(ctx, month), k);
}

}  // namespace kr7
