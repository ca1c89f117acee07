// One call of the case heat balance: the heat balance of one day type over every outdoor-temperature
// class and both day parts. Df_MainFlowCalc runs the stages below in order; they share one CaseCall,
// which holds what the stages of a call hand each other (the class and day part being balanced, the
// temperatures of the class, the heat demand handed to the heat production). The tables that outlive a
// class are in RunTables (tables.caseBalance and the shared per-class tables).
//
// A stage never opens a window: messages go to ctx.prompt, which the driver shows after the run, and a
// stage that cannot do its work calls ctx.tables.markIncomplete.
#pragma once

#include "engine/case_balance/case_parts.h"
#include "engine/driver/case_start.h"

#include "core/base/array.h"

#include <cstdint>

namespace kr7 {

struct CalcContext;
struct HeatClassTables;
struct CaseBalanceTables;
class Primärenergi;

namespace casebalance {

struct CaseCall {
    CaseCall(CalcContext& ctx, Primärenergi& PrimEnergi, HeatClassTables& heatTables)
        : ctx(ctx), PrimEnergi(PrimEnergi), heatTables(heatTables)
    {
    }

    CalcContext& ctx;
    Primärenergi& PrimEnergi;     // the run's heat-production model (a copy of the project's)
    HeatClassTables& heatTables;  // the run's tables that the heat-production model reads and writes

    // ---- The frame ----
    std::int16_t FtempI = 0;      // outdoor class, twice the outdoor temperature
    std::int16_t Dag_ = 1;        // day part: 1 day (08-18), 2 night
    std::int16_t nivo = 0;        // how far the call came; shown with an error
    std::int16_t NotCovered = 0;  // 1 once the heat production left part of a class's demand uncovered
    bool NoVentilation = false;   // no design flow and no hygiene flows
    bool ended = false;           // a stage ended the call (the closing does not run)
    float Tout = 0;               // outdoor temperature of the class, FtempI / 2
    Array<float, 1> SurroundTemp{{1, 2}};  // temperature around the unit by day part, °C
    float HotWaterDayKW = 0;      // mean hot-water power of the day part and the night part, kW
    float HotWaterNightKW = 0;
    // Heat demand of the class handed to the heat production (day part 1..2, kind 1..3 = room heat,
    // heating coil, hot water), kW for the whole building; what the production left over comes back in
    // Unmet.
    Array<float, 2> HeatDemandKW{{1, 2}, {1, 3}};
    float Unmet = 0;
    Array<float, 1> FanRise{{1, 2}};       // fan temperature rise of the day part, K (of the previous class
                                           // until the fan stage of this class runs)
    Array<float, 1> LeakageLoss{{1, 2}};   // air-leakage loss of the day part, W/K
    float StepPower = 0;                   // heat power figure of the class start

    // ---- Set-up, flows, fans, air path and cooling coil ----
    CaseStartValues start;          // what the driver's class start hands back
    float SfpZeroFlow = 0;          // flow at which the fans' SFP curve reaches zero, l/s per m²
    // Heater type of the heat production that the fan stage of an exhaust-air unit tests; the set-up
    // leaves it 0 (no solar-collector summation runs before the classes).
    std::int16_t HeaterType = 0;
    // Shares of the fan temperature rise at the points of the supply and exhaust paths, and the fans'
    // own losses, by day part, K.
    Array<float, 1> SupplyRise1{{1, 2}};
    Array<float, 1> SupplyRise2{{1, 2}};
    Array<float, 1> SupplyRise3{{1, 2}};
    Array<float, 1> ExhaustRise1{{1, 2}};
    Array<float, 1> ExhaustRise2{{1, 2}};
    Array<float, 1> ExhaustRise3{{1, 2}};
    Array<float, 1> SupplyFanLoss{{1, 2}};
    Array<float, 1> ExhaustFanLoss{{1, 2}};
    Array<float, 1> CoolCoilLoad{{1, 2}};  // cooling-coil power of the day part, W/m²
    // Heat the exchanger moved from the exhaust air to the supply air in the day part, W/m²; negative
    // when it cooled the supply air. 0 when the case has no recovery.
    Array<float, 1> Recovered{{1, 2}};
    // The part of the cooling coil's power of the day part that dries the air, W/m²: the coil's inlet
    // temperature counts the moisture of the outdoor air as heat (the climate's moisture factor).
    Array<float, 1> CoilMoisture{{1, 2}};
    // False when the cooling stage settled the case: the heat recovery and the heating coil are passed
    // over and the room heat stage follows.
    bool ToHeatingSide = true;
    Array<std::int16_t, 1> EfficiencyReduced{{-100, 101}};  // classes whose recovery efficiency was lowered

    // ---- Recovery, coils, comfort cooling, gains, needs, results and sums ----
    float ReheatPower = 0;                 // reheat-coil power of the case, W/m²
    float MachCool = 0;                    // water-borne cooling by the machine, W/m²
    float FreeCool = 0;                    // water-borne free cooling, W/m²
    // Free gains of the day parts, W/m².
    Array<float, 1> FanPower{{1, 2}};
    Array<float, 1> LightPower{{1, 2}};
    Array<float, 1> PersonPower{{1, 2}};
    Array<float, 1> AuxPower{{1, 2}};
    Array<float, 1> SolarPower{{1, 2}};
    // Transmission, leakage and exhaust-air heat of both day parts of the class, W/m².
    CaseTransmission trans;
    // Hourly transmission powers of the call (kind 1..2, day part 1..2, hour 0..24), W/m², whose kind-1
    // row the class books as the hourly peaks of the gains' transmission grid. The balance runs by class,
    // not by hour: no stage fills them, so those peaks stay at the call's zero.
    Array<float, 3> HourTransmission{{1, 2}, {1, 2}, {0, 24}};
    Array<float, 1> BalanceRest{{1, 2}};   // sum of the balance items 1..17 of the day part, W/m²
    // Yearly heat of the class handed to the heat production beside HeatDemandKW (day part 1..2, kind
    // 1..3); only the hot water (kind 3) is ever set.
    Array<float, 2> HeatDemandEnergy{{1, 2}, {1, 3}};

    // ---- Class end, closing and the small calculations they call ----
    // The class demand as the heat production takes it, W/m² (the production leaves the uncovered part
    // in it); kept here so that the class loop allocates nothing.
    Array<float, 2> HandOverPower{{1, 2}, {1, 3}};
};

// ---- Set-up, class start and flows ----
void SetupDesignFlow(CaseCall& cc);       // design flow and the result sets cleared (nivo 11 -> 12)
void SetupFanSchedule(CaseCall& cc);      // fan schedule and the fan factors of the day parts
void SetupStores(CaseCall& cc);           // per-class stores, heat production and hot-water powers
void ClassStart(CaseCall& cc);            // the class's start values and Tout
void CaseAirFlowsCavVav(CaseCall& cc);    // system types 0, 1 and 2
void CaseAirFlowsOther(CaseCall& cc);     // system types 3, 4 and 5; any other type sets cc.ended
void FlowCompletion(CaseCall& cc);        // supply temperature without flow, export columns

// ---- Stages of a day part, in the order they run ----
void FanHeat(CaseCall& cc);
void AirPathTemps(CaseCall& cc);
void CoolingCoil(CaseCall& cc);
void SupplyHeatRecovery(CaseCall& cc);
void HeatingCoil(CaseCall& cc);
void RoomPeakAndReheat(CaseCall& cc);
void ComfortCooling(CaseCall& cc);
void FanAndGainPowers(CaseCall& cc);
void RoomNeed(CaseCall& cc);
void ExhaustHeatAndEnvelope(CaseCall& cc);
// The air the unit of the case draws in, before its heat exchanger, °C: the intake air for the units
// with supply and exhaust fans (types 1 to 3), the outdoor air of the day part for the others.
float UnitIntakeTemp(const CalcContext& ctx, std::int16_t dayPart, std::int16_t cls);
// The heat the ventilation carries out of the building in the case, W/m² (negative when it brings
// heat in): the air between the extract and the intake temperature, less what the heat exchanger gives
// back and the moisture the cooling coil condenses, and the fans' heat that does not reach the rooms.
double VentilationLoss(const CaseCall& cc, std::int16_t dayPart, std::int16_t cls);
void BalanceTableByTemp(CaseCall& cc);
void ClassTransmissionResults(CaseCall& cc);  // night part only
void GainPartsAndCoilPeaks(CaseCall& cc);
void PeakPowersAndCoolingSplit(CaseCall& cc);
void HeatDemandAndMonthSums(CaseCall& cc);
void FlowSumsAndPathTemps(CaseCall& cc);

// ---- End of a class and of the day type ----
void ClassEnd(CaseCall& cc);              // whole-day means, solar cells, hand-over to the heat production
void CloseDayType(CaseCall& cc);          // totals, averages, the heat production's sums and OkCalc
// The average air flows of day type u (1, 2) from the flow sums of the run so far, and the week's mean:
// 5/7 of the weekday and 2/7 of the holiday once both are calculated, the one day type's until then.
void AverageFlowsOfDayType(CaseBalanceTables& cb, int u);
void HeatProductionDiagram(CaseCall& cc); // data of the results window's heat-production diagram

}  // namespace casebalance

// The case heat balance of the current day type (ctx.USERDAY_I) with the run's heat-production model.
void Df_MainFlowCalc(CalcContext& ctx, Primärenergi& PrimEnergi, HeatClassTables& heatTables);

}  // namespace kr7
