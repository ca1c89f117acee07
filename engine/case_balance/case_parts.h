// The small calculations the stages of the case heat balance call: duct-wall transmission, reheat
// temperature, envelope transmission by building part, usable solar-cell electricity, the class row of
// the energy-distribution export, the monthly mean temperatures and the person and solar gain parts.
#pragma once

#include "core/base/array.h"

#include <cstdint>

namespace kr7 {

struct CalcContext;
class Primärenergi;

namespace casebalance {

// Transmission tables of one case (W/m² of floor): TransTable(kind 1..2, day part 1..2, part 0..24),
// kind 1 heat lost, 2 heat gained; LeakTable and VentLoss (kind 1..2, day part 1..2).
struct CaseTransmission {
    Array<float, 3> TransTable{{1, 2}, {1, 2}, {0, 24}};
    Array<float, 2> LeakTable{{1, 2}, {1, 2}};
    Array<float, 2> VentLoss{{1, 2}, {1, 2}};
};

// Temperature change of the air in the supply (exhaust) duct from duct-wall transmission, K, for the
// case's flow (l/s per m²), the temperature around the duct and the air temperature in the duct.
float SupplyDuctRise(const CalcContext& ctx, float flow, float surrounding, float airTemp);
float ExhaustDuctRise(const CalcContext& ctx, float flow, float surrounding, float airTemp);

// Sets Lv_ReheatTemp(USERDAY_I, dayPart, cls) of the case; Tout becomes cls / 2. flow is the case's
// supply-air flow, S the outdoor temperature of the day part.
void CalcReheatTemp(CalcContext& ctx, float& Tout, std::int16_t cls, std::int16_t dayPart, float flow, float S);

// Fills the day part's column of t.TransTable and t.LeakTable for the case.
void EnvelopeTransmission(const CalcContext& ctx, CaseTransmission& t, std::int16_t dayPart, std::int16_t cls,
                          float dTday, float dTclass, float leakageCoefficient);

// Solar-cell electricity of unit (1-based) in the day part that the building uses, per m² of floor;
// production is the unit's production of the class over the whole day per m².
float UsableSolarCellEnergy(CalcContext& ctx, Primärenergi& PrimEnergi, float production, std::int16_t unit,
                            std::int16_t dayPart, std::int16_t cls, bool limited);

// Adds the class's row to the energy-distribution export (ctx.tables.caseBalance; the export window
// writes the rows to its workbook after the run).
void WriteDistributionRow(CalcContext& ctx, std::int16_t cls, const CaseTransmission& t);

// Monthly day-night means of Lv_MonthMeans, in place.
void MonthMeanTemps(CalcContext& ctx);
// Person and solar gain parts of the run's year result.
void SetGainParts(CalcContext& ctx);

}  // namespace casebalance
}  // namespace kr7
