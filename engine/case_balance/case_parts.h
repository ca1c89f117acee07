// The small calculations the stages of the case heat balance call: duct-wall transmission, reheat
// temperature, envelope transmission by building part, usable solar-cell electricity, the class row of
// the energy-distribution export, the monthly mean temperatures and the person and solar gain parts.
#pragma once

#include "core/base/array.h"
#include "model/results/solar_cell_uses.h"

#include <array>
#include <cstdint>

namespace kr7 {

struct CalcContext;
class Primärenergi;
class ResultatClass;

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

// What the solar-cell share of a class reads besides the heat-production model and the cooling
// electricity of the result set: the solar weights of the two day parts and the building's own
// electricity of the case by day part, per m².
struct SolarCellClass {
    std::int16_t cls = 0;
    float W1 = 0, W2 = 0;
    float userEl1 = 0, userEl2 = 0;  // the building's electricity of the class, Wh/m² of floor
    float hours1 = 0, hours2 = 0;    // the class's hours of the day part
    // The parts of userEl by day part 1..2 (index 0 unused): lighting, machines and extra users; and the
    // fans' electricity of the class, Wh/m² of floor.
    std::array<std::array<float, 3>, 3> userParts{};
    std::array<float, 3> fans{};
};

// The building's electricity of a class and day part that the solar cells may cover, Wh/m² of floor, by
// use (SolarCellUse), with what the solar-cell units before the unit already cover of it.
struct SolarCellDemand {
    std::array<double, SolarCellUseCount> uses{};
    double covered = 0;
    double total() const;
    // What is left for the unit; 0 when nothing is (below 1e-10 Wh/m²).
    double left() const;
};
SolarCellDemand SolarCellDemandOf(const ResultatClass& result, const Primärenergi& PrimEnergi, const SolarCellClass& in,
                                  std::int16_t unit, std::int16_t dayPart);
SolarCellClass SolarCellClassOf(CalcContext& ctx, std::int16_t cls);
float UsableSolarCellEnergy(const ResultatClass& result, const Primärenergi& PrimEnergi, const SolarCellClass& in,
                            float production, std::int16_t unit, std::int16_t dayPart, bool limited);
// The same for the unit's production in the day part itself (share, per m² of floor): what of it the
// building uses.
float UsableSolarCellPartEnergy(const ResultatClass& result, const Primärenergi& PrimEnergi, const SolarCellClass& in,
                                float share, std::int16_t unit, std::int16_t dayPart, bool limited);

// Adds the class's row to the energy-distribution export (ctx.tables.caseBalance; the export window
// writes the rows to its workbook after the run).
void WriteDistributionRow(CalcContext& ctx, std::int16_t cls, const CaseTransmission& t);

// Monthly day-night means of Lv_MonthMeans, in place.
void MonthMeanTemps(CalcContext& ctx);
// Person and solar gain parts of the run's year result.
void SetGainParts(CalcContext& ctx);

// The useful person and solar heat of a day type (day part, night part) and the day part's peaks.
struct GainItems {
    float personDay = 0, personNight = 0, personPeak = 0;
    float solarDay = 0, solarNight = 0, solarPeak = 0;
};
// Writes the solar part, and the person part when withPerson is set, into result.
void SetGainParts(ResultatClass& result, const GainItems& items, bool withPerson);
// True when an outdoor-temperature limit of the free heat (°C) lies below the temperature of the
// climate's highest class, so that the limit leaves classes out.
bool FreeHeatLimitBites(const CalcContext& ctx, float limit);

}  // namespace casebalance
}  // namespace kr7
