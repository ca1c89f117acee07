// The small set-up steps of the calculation driver: clearing result quantities, spreading the permitted
// indoor temperatures over the outdoor classes, limiting the night set-back, the month operating factors
// and the share of the fan power that heats the building. They work on the engine tables of RunTables
// and on the project; none has an error trap: an index out of range or a number fault reaches the driver.
#pragma once

#include <cstdint>

namespace kr7 {

class FysikalClass;
class ResultatClass;
class ProjectModel;
struct RunTables;

// Power, energy, the cost figures and the largest power of the whole day and both day parts become 0.
void ZeroQuantity(FysikalClass& quantity);

// Clears the 25 heat, cooling and electricity quantities of the running result set; transmission,
// ventilation, solar and primary-energy quantities keep their values.
void ZeroCalcResult(ResultatClass& CalcResult);

// The permitted lowest and highest and the set-point indoor temperatures of both day types (day and night
// part) become those of every outdoor class.
void CopyTempLimitsToClasses(const ProjectModel& project, RunTables& state);

// Raises the night part's lowest indoor temperature of each class of the climate by the amount the class
// lies above the balance temperature of the current day type (never above the day part's permitted
// minimum), and keeps the day and night lowest temperatures of a class within the gap that the building's
// heat storage allows (4, 7 or 12 degrees). A day type without night set-back is left as it is.
void LimitNightSetback(const ProjectModel& project, RunTables& state, std::int16_t USERDAY_I);

// The gap allowed between the day and night lowest indoor temperatures for a heat-storage value.
float NightSetbackGap(float Lv_MaxStoreEffekt);

// Rows 1..6 (lighting, persons, machines, solar radiation, hot water, external users) of the month
// operating factors: 1 - the building's share + the kind's share per month, at most 1; month 0 the mean.
void CalcMonthCutOffFactors(const ProjectModel& project, RunTables& state);

// The share of the fan power that heats the building for the day type's climate-control system: half of
// each fan's motor loss for systems 1..3, the exhaust fan's whole loss for system 4, counted only for a fan
// whose motor sits in the air stream.
float ComponentShare(const ProjectModel& project, std::int16_t dayType);

}  // namespace kr7

namespace kr7 {

// The per-class working tables of the current day type (and those without a day type) back to their
// start values before the steps of the day type run: balance, gain and indoor temperatures of the case
// (indoor 20 on planes -1..2), air flows 0, supply-air temperatures 16, frequencies 0, loss factors 0.
void ResetClassArrays(RunTables& tables, std::int16_t USERDAY_I);

// The heat-recovery efficiency of both day types per class (RunTables Lv_VerkningsgradClass, percent):
// the project's efficiency in every class when it is fixed or no curve is switched on, else the
// two-point curve of the class index, limited to its ends; the run's Kr_Verkningsgrad holds the largest
// per-class value then. The project's own efficiency is not changed.
void CalcRecoveryByClass(const ProjectModel& project, RunTables& tables);

}  // namespace kr7
