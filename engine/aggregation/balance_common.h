// What the month and the year energy balance share: the cooling plants of the project, the cooling factor
// in force, the locked design powers, the four day-part values of a quantity and the error report.
#pragma once

#include "core/base/errors.h"
#include "core/base/fpcheck.h"

#include <QString>

#include <array>
#include <cstdint>

namespace kr7 {

class FysikalClass;
class Primärenergi;
class ResultatClass;
class ProjectModel;
struct CalcContext;

// Which cooling plants the building has, from the climate-control systems of the counted day types
// (both when weekdays and holidays have systems of their own, else the weekday alone).
struct CoolingPlants {
    bool noCoil = false;        // every counted system is an exhaust-air or natural-draught system
    bool noCooling = false;     // no coil, or no counted day type has supply-air cooling
    bool noChillers = false;    // no cooling, or every counted day type has district cooling (factor 1)
    bool noDistrict = false;    // no cooling, or no counted day type has district cooling
    bool noWater = false;       // no cooling, or no counted day type has water-borne cooling (system 3)
};
CoolingPlants CoolingPlantsOf(const ProjectModel& project);

// Forms the cooling factor in force (RunTables aggregation.Kr_CoolFactorUsed) from the day types'
// factors, weighted by their cooling-machine electricity; with district cooling on one day type the
// other's factor; with district cooling on both the factor stays as it was.
float UpdateCoolFactorUsed(CalcContext& ctx);

// The design powers the user locked in the design-power window, W/m² (index 0 day part, 1 night part).
struct LockedDesignPower {
    bool locked = false;
    std::array<float, 2> BuildingHeat{};
    std::array<float, 2> HeatRad{};
    std::array<float, 2> HeatBatt{};
    std::array<float, 2> HeatHX{};
};
LockedDesignPower LockedDesignPowerOf(const ProjectModel& project);

// Power of the day part and the night part, energy of the day part and the night part.
using DayPartValues = std::array<double, 4>;
DayPartValues FourValues(const FysikalClass& q);
void SetFourValues(FysikalClass& q, const DayPartValues& v);

// A quantity's whole-day values formed again from its day-part and night-part values.
void rederive(FysikalClass& q);
// The hot water that the total heat counts, day part (1) and night part (2); index 0 is not read.
struct TotalHeatWater {
    std::array<float, 3> power{};    // W/m² of floor
    std::array<double, 3> energy{};  // Wh/m² of floor
};
// Total heat of result set R: radiators, heating coil and the given hot water, the power never below the
// hot-water power of the day part.
void SetTotalHeat(ResultatClass& R, const TotalHeatWater& water);
// The hot-water power of the use profile in force for day part p (1, 2), W/m² of floor: the one the
// total heat counts whichever hot-water model gives the hot water's own figures.
float ProfileHotWaterPower(const ProjectModel& project, int p);
// Electricity total of result set R: the maximum powers and the energies of lighting, fans, equipment
// and extra electricity, with chillers those of the chillers' electricity, with water those of the
// water-borne cooling's electricity; the energy of solarCells, when given, is taken off.
void SetElectricityTotal(ResultatClass& R, bool chillers, bool water, const FysikalClass* solarCells);
// True when the heat production holds a solar-cell unit (kind 14).
bool HasSolarCells(const Primärenergi& heat);
// The four values of a and b added.
DayPartValues sum(const FysikalClass& a, const FysikalClass& b);
// The plant-dependent sum of the four values of a cooling machine: its electricity times the cooling
// factor where chillers run, plus the district cooling where it is bought; nothing when skip is set.
DayPartValues deliveredCooling(const FysikalClass& el, const FysikalClass& district, const CoolingPlants& plants,
                               bool skip, float factor);
// The heating coil's whole-day values (zero without a coil), and the cooling the machines and the
// water-borne system deliver, from their electricity and district cooling.
void SettleCoilAndDeliveredCooling(ResultatClass& R, const CoolingPlants& plants, float factor);
// District cooling, the machines' electricity and the water-borne cooling of result set R: whole-day
// values where the building has the plant, zero where it has not.
void SettleCoolingPlants(ResultatClass& R, const CoolingPlants& plants);

// Shows the energy balance's error message and marks the run incomplete; the caller goes on.
void ReportBalanceError(CalcContext& ctx, const QString& description);

// Runs one energy balance with its error trap: a run-time error or a floating-point fault ends the
// balance where it happens, is reported, and the caller carries on.
template <typename Fn>
void RunBalance(CalcContext& ctx, Fn&& fn)
{
    try {
        FloatingPointStage stage;
        fn();
        stage.check();
    } catch (const RuntimeError& e) {
        clearFloatingPointFaults();
        ReportBalanceError(ctx, e.description());
    }
}

}  // namespace kr7
