// The engine tables of one calculation run, and the little a caller keeps from one run to the next.
#pragma once

#include "engine/aggregation/aggregation_tables.h"
#include "engine/aggregation/part_of_year.h"
#include "engine/driver/climate_step.h"
#include "engine/driver/envelope_loss.h"
#include "engine/driver/hot_water_power.h"
#include "engine/case_balance/case_tables.h"
#include "engine/hvac/day_course_tables.h"
#include "engine/aggregation/free_heat_tables.h"
#include "engine/hvac/hvac_tables.h"
#include "engine/driver/solar_tables.h"
#include "engine/shading/horizon_run.h"
#include "model/hotwater/hot_water.h"
#include "model/hotwater/hot_water_environment.h"
#include "model/schedules/usage_schedules.h"

#include "core/base/array.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace kr7 {

// The heating-coil powers of one case, W/m²: heat recovery, heating coil, secondary heat, building heat.
struct CaseCoilPower {
    float HeatHX = 0;
    float HeatBatt = 0;
    float SecHeat = 0;
    float BuildingHeat = 0;
    bool operator==(const CaseCoilPower&) const = default;
};

// The tables of one calculation run: every value the engine's steps write and later steps read. The
// driver resets them at the start of every run, so a run depends on its inputs only; the owner keeps the
// object afterwards, so windows can show what the last run found.
struct RunTables {
    RunTables();

    // Back to the state before any run.
    void reset();

    // ---- Run frame ----
    // False once a step could not do its work (its code is absent, or it met an error it reported and
    // went past); the driver then reports the run as incomplete, with the reasons.
    bool complete = true;
    QStringList incompleteReasons;
    void markIncomplete(const QString& reason)
    {
        complete = false;
        if (!incompleteReasons.contains(reason))
            incompleteReasons.append(reason);
    }
    std::int16_t Pl_DetailMode = 0;           // -1 when the weekday and the holiday both run
    std::int16_t Kr_FlowSort5 = 0;            // how the variable-flow unit's low flow is given: 1 as a flow
    // The month operating factors of the project (row 0..10, month 0..12); the run keeps the mean of
    // each row in month 0.
    Array<float, 2> MonthDistrub_Factors{{0, 10}, {0, 12}};
    // Operating shares of the months weighted by the class shares (row 0..12, month 0..12).
    Array<float, 2> MonthPart_Factors{{0, 12}, {0, 12}};
    std::int16_t Pl_MeanErrShown = 0;         // the climate step has shown its error in this run
    std::int16_t MissingScheduleMsgCount = 0; // missing-schedule messages of this run (shown while < 2)
    Array<float, 1> InternalShadeByDir;       // internal-shade share by direction 0..5
    Array<float, 1> Pv_HygienFlowStart;       // the four hygiene flows, (day type, day part) with day type fastest
    // The run's heat-recovery efficiency by day type, percent: the project's, or the largest per-class
    // value where it follows a curve (CalcRecoveryByClass). Later steps read this, not the project's.
    Array<float, 1> Kr_Verkningsgrad{{1, 2}};
    // Per-direction sums of the day types (direction 0..5, quantity 0..2, group 0..2: 0 combined,
    // 1 weekday, 2 holiday), cleared before the day types and the current group's at each day type.
    Array<float, 3> Lv_DirSums{{0, 5}, {0, 2}, {0, 2}};
    // Hour-weighted indoor temperatures (group 0..2: 0 the week, 1 weekday, 2 holiday; period 0..14:
    // 0 the year, 1..12 the months, 13 warm-weighted, 14 cold-weighted; part 0..2) and their weights
    // (part 1..2, period); the means once the day types are done.
    Array<float, 3> Lv_IndoorMeanAcc{{0, 2}, {0, 14}, {0, 2}};
    Array<float, 2> Lv_IndoorMeanWeight{{1, 2}, {0, 14}};
    Array<float, 1> Lv_CoolElDayType{{1, 2}};  // cooling-machine electricity of the weekday and holiday shares

    // ---- Heat storage ----
    // Storage levels of the user's own storage value, rising: the efficiency runs from its first value
    // down to its second between the first two levels, to its third up to the highest level, and
    // towards 0.5 above it, so the levels must rise (0, 250, 50000). Taken in the order they were
    // once computed (50000, 0, 250), the middle band would run backwards and every value above 250
    // would fall to 0.5 at once.
    float Pv_StoreLevel1 = 0;
    float Pv_StoreLevel2 = 250;
    float Pv_StoreLevel3 = 50000;
    // Share of a day part's surplus internal gain that stays in its own day part, and the share carried
    // to the other day part (1 - Pv_StoreEfficiency); set before the day types of every run.
    float Pv_StoreEfficiency = 0;
    float Pv_StoreLossShare = 0;

    // ---- Day-type loop ----
    std::int16_t Pv_FirstDayType = 1;
    std::int16_t Pv_LastDayType = 1;
    std::int16_t Pl_SecondRun = 0;            // -1 during the repeated run of a day type
    float Pv_StepLoad = 0;
    float Pv_StepLoadMax = 0;
    std::int16_t Pv_StepCount = 0;
    float Pv_ComponentShare = 0;              // share of the fan power that heats the building
    std::int16_t Bl_NoExtraFlow = 0;          // true: no day-part and night-part air flows in a pass
    Array<float, 1> Kr_SupplyAirFlow_Need;    // (day type 1..2)
    Array<float, 1> Lv_ActualInDoorTemp;      // day part 0, night part 1

    // ---- Tables of the day-type set-up steps ----
    Array<float, 3> Lv_InDoorTemp_Min;        // (day type 1..2, class -100..100, plane -2..2)
    Array<float, 3> Lv_InDoorTemp_Max;
    Array<float, 3> Lv_InDoorTemp_Set;
    Array<float, 3> Lv_BalansTemp;            // (day type 1..2, day part 0..1, class -100..100)
    Array<std::int16_t, 1> Kv_MinTempClass;   // lowest and highest outdoor class of the climate (0 whole day)
    Array<std::int16_t, 1> Kv_MaxTempClass;
    Array<float, 2> Lv_MonthCutOffFactor;     // (row 0..10, month 0..12); rows 1..6 written
    // The storage of solar heat between days (storage class 0..3, direction 0..5): 0 none, 1 every day
    // receives the mean solar heat. Program data, not stored with the project; the built-in values are
    // 0, 0, 0.1 and 0.5 for the storage classes 0..3 in every direction.

    // ---- Per-class tables that several parts of the engine share ----
    // The writer of each is named; the day-part index is 0 day, 1 night where it says "part 0..1", and
    // 1 day, 2 night where it says "day part 1..2". Callers that count the other way convert at the call.
    Array<std::int16_t, 2> Lv_VerkningsgradClass{{1, 2}, {-100, 100}};  // heat-recovery efficiency, %, by class
    Array<float, 1> Lv_PartUA{{0, 12}};       // envelope UA by part, W/K (SetTotalUA)
    Array<float, 2> Lv_LossFactor{{0, 1}, {-100, 100}};      // (part 0..1, class), W/(m²·K) (SetClassLossFactors)
    Array<float, 2> Lv_LossResistance{{0, 1}, {-100, 100}};  // 1 / Lv_LossFactor
    // Indoor (room, extract-air) temperature of a class (day type 1..2, plane -2..2, class); planes 1 and 2
    // are the means of the day and the night part.
    Array<float, 3> Lv_InDoorTempCase{{1, 2}, {-2, 2}, {-100, 100}};
    // Indoor-temperature frequency (day type 1..2, plane -2..2, class).
    Array<float, 3> Lv_InDoorTempFreq{{1, 2}, {-2, 2}, {-100, 100}};
    // Internal heat power of the case, W/m² (day type 1..2, component 0..4: 0 total, 1 lighting, 2 persons,
    // 3 equipment, 4 solar; day part 1..2; class) (Dd_PowerSet; the solar step writes component 4).
    Array<float, 4> Lv_PowerSet{{1, 2}, {0, 4}, {1, 2}, {-100, 100}};
    Array<float, 1> Lv_PowerSetSum{{0, 8}};
    Array<float, 3> Lv_GainTemp{{1, 2}, {0, 1}, {-100, 100}};  // indoor rise from internal heat (day type, part 0..1, class)
    Array<float, 2> Lv_RecoveryEff{{0, 1}, {-100, 100}};       // heat-recovery efficiency as a fraction (part 0..1, class)
    Array<float, 3> Lv_AirFlowCase{{1, 2}, {1, 2}, {-100, 100}};  // air flow of the case, l/(s·m²) (day type, day part 1..2, class)
    // Supply-air temperature (day type 1..2, plane -2..2, class); planes 1 and 2 the day and the night part.
    Array<float, 3> Lv_SupplyAirTemp{{1, 2}, {-2, 2}, {-100, 100}};
    Array<float, 1> Lv_AirFlowFlag{{-100, 100}};  // 1 or 0 by class, set by the air-flow step

    // ---- Ground and intake air ----
    float Pv_UpperWallUA = 0;                 // UA of the basement walls above ground, W/K
    float Pv_LowerWallUA = 0;                 // UA of the basement walls in the ground, W/K
    float Pv_WallUASum = 0;
    float Pv_UpperWallShare = 0;              // share of the walls above ground in the wall UA (0 without walls)
    float Pv_BaseUAOutdoor = 0;               // the parts of the ground UA facing the outdoor air and the ground
    float Pv_BaseUAGround = 0;
    float Lv_BaseUA = 0;                      // the ground UA, W/K
    // Temperature on the outer side of the ground construction (plane 0..2, day part 1..2, class
    // -100..100), °C: plane 0 weighted by the UAs facing outdoor air and ground, plane 1 by the outdoor
    // influence of the ground construction, plane 2 by the share of the walls above ground.
    Array<float, 3> Lv_GroundSideTemp;
    Array<float, 2> Lv_GroundSideTempMax;     // (plane 0..2, day part 1..2) at the warmest class of the part
    // Temperature of the outdoor air the air-handling unit takes in (day type 0..2, day part 1..2, class).
    Array<float, 3> Lv_IntakeAirTemp;

    // ---- Month operating periods by class and the use hours ----
    // (plane 0..2, row 0..8, class -100..100): planes 1 (day part) and 2 (night part) of rows 0..6 hold
    // the hour-weighted mean over the months of the building's month operating share for the hours of
    // the class; Lv_MonthCutOffWeight the weights (the class's month shares added up).
    Array<float, 3> Lv_MonthCutOffClass;
    Array<float, 3> Lv_MonthCutOffWeight;
    // Hours per year of each outdoor class that the steps use (part 0..2, class -100..100): the fictitious
    // hours, times the class's month operating factor when the month operating periods are in use; part 0
    // the sum of parts 1 and 2.
    Array<float, 2> Kv_UseHours;
    // First class whose cumulative fictitious share passes 80 % (20 %): (1) day part, (2) night part,
    // (0) both parts together (their sum passes 160 (40)); -999 while none does.
    Array<std::int16_t, 1> Pv_ClassHeat80;
    Array<std::int16_t, 1> Pv_ClassHeat20;

    // ---- Steps of the day type ----
    // The fictitious outdoor-temperature distribution and its statistics (the climate step).
    ClimateStepTables climateStep;
    // The climate and indoor tables the hot-water model reads, and the table its preparation writes.
    HotWaterEnvironment hotWaterEnv;
    // The usage-schedule figures of the latest day type.
    UsageScheduleResult usage;
    // The run's copy of the project's hot-water model: the run fills in unset season limits and the
    // derived shares here, never in the project.
    HotWater_Class HotWater;
    // The hot-water power and gain per class, month and day part, and the profile line.
    HotWaterPowerTables hotWaterPower;
    // The horizons of the run: the solar-gain step and the solar collectors read their factors here
    // (shading::BuildingShade, shading::CollectorShade).
    shading::HorizonRunTables horizons;

    // ---- Envelope heat loss ----
    // The envelope areas, the leakage loss by class and the run's copy of the average-U-value record.
    EnvelopeLossTables envelopeLoss;

    // ---- Week mean of the weekday and the holiday ----
    // Five times the weekday's heat-loss figures (month 0 the year, 1..12 the months; day part 0..2;
    // part -2 leakage, -1 ventilation, 1..24 transmission) and balance items (day part, item 0..19,
    // class), kept from the end of the weekday to the end of the holiday.
    Array<float, 3> Lv_WeekdayStore{{0, 12}, {0, 2}, {-2, 24}};
    Array<float, 3> Lv_WeekdayClassStore{{0, 2}, {0, 19}, {-100, 100}};
    // Step energies the regulation check reads (quantity 0..3, 0..2), and the weekday's 5/7 of
    // elements (0..2, 0) until the holiday joins them.
    Array<float, 2> Lv_BBRParts{{0, 3}, {0, 2}};
    Array<float, 1> Lv_BBRWeekday{{0, 2}};
    // The zone option the regulation form of edition 24 found for a chosen Sveby place (0..3, 4 - the
    // place's zone); -1 when it found none. The run's own: the project's choices keep what they hold.
    std::int16_t BBR24ZoneChoice = -1;

    // ---- Day-type copies of the case results for the result views ----
    // (day type, value 0..3: heat recovery, heating coil, building heat, secondary heat; day part 1..2;
    // class), the cooling-coil power and the cooling need left to a machine (value 0..1), and the hours.
    Array<float, 4> Lv_DayCase{{1, 2}, {0, 3}, {1, 2}, {-100, 100}};
    Array<float, 4> Lv_DayCaseB{{1, 2}, {0, 1}, {1, 2}, {-100, 100}};
    Array<float, 3> Lv_DayHours{{1, 2}, {1, 2}, {-100, 100}};
    // The temperature rise the fans gave the air in the cases of each day type (day type, day part 1..2,
    // class), K: the case tables keep only the latest day type's.
    Array<float, 3> Lv_DayFanRise{{1, 2}, {1, 2}, {-100, 100}};

    // ---- Case heat balance ----
    CaseBalanceTables caseBalance;

    // ---- Month and year energy balance ----
    AggregationTables aggregation;

    // ---- Air handling: design flows, fan schedule, case flows and balance temperatures ----
    HvacTables hvac;
    // ---- Air handling: indoor-temperature day courses, supply air and fan values by class ----
    DayCourseTables dayCourse;
    // ---- Solar gains ----
    // The day share of the solar heat, the facades' direction weights and the gains through the windows
    // by class (Lv_PowerSet component 4 holds the gains per m² of floor).
    SolarGainTables solar;
    // ---- Indoor steps: power set-points, pre-temperatures, active cooling, airing, indoor-temperature
    // frequency and the start values of a case ----
    // Marker temperatures of the climate-system diagram (0..7); entries 4..7 are set here, 101 = no marker.
    Array<float, 1> Lv_DiagramMarks{{0, 7}};
    // Fan heat that reaches the building in a case (part 0 day, 1 night; class), W/m².
    Array<float, 2> Lv_ActivCoolFlow{{0, 1}, {-100, 100}};
    float Pv_NightCoolExcess = 0;             // how far the night supply air was cooled below its need, K
    // The night-cooling start temperature of a day type as the run uses it: the active-cooling step sets
    // it (51) where the project keeps its own value; ..._Set is -1 once the run has set it.
    Array<float, 1> Kr_ForcedNightCool_ON{{1, 2}};
    Array<std::int16_t, 1> Kr_ForcedNightCool_ON_Set{{1, 2}};
    // -1 when the run has switched active night cooling off for the day type (a water-borne cooling
    // system cannot use it); the project's switch stays as the user set it.
    Array<std::int16_t, 1> Bl_ForcedNightCoolOff{{1, 2}};
    // Lowest outdoor temperature of the current day type at which active night cooling has started;
    // the day type's set-up puts it back to 9999 (not started).
    float Lv_NightCoolOnFrom = 9999;
    // True (-1) where the balance rule set the supply-air temperature of a case (part 0..1, class).
    Array<std::int16_t, 2> Lv_AboveBalance{{0, 1}, {-100, 100}};
    // Relative air flow of the day part (0) and the night part (1); 1 is the design flow.
    Array<float, 1> Lv_FlowFactor{{0, 1}};
    // Powers of the heating coils of a case (day part 1..2, class), W/m².
    Array<CaseCoilPower, 2> Lv_CoilPower{{1, 2}, {-100, 100}};
    // Air temperatures along the air-handling unit in a case (day type, plane -2..2, class), °C: the
    // supply side before the supply-air temperature and the exhaust side after the extract air; 99
    // marks a temperature the case has not calculated yet.
    Array<float, 3> Lv_SupplyTemp1{{1, 2}, {-2, 2}, {-100, 100}};
    Array<float, 3> Lv_SupplyTemp2{{1, 2}, {-2, 2}, {-100, 100}};
    Array<float, 3> Lv_SupplyTemp3{{1, 2}, {-2, 2}, {-100, 100}};
    Array<float, 3> Lv_ExhaustTemp1{{1, 2}, {-2, 2}, {-100, 100}};
    Array<float, 3> Lv_ExhaustTemp2{{1, 2}, {-2, 2}, {-100, 100}};
    Array<float, 3> Lv_ExhaustTemp3{{1, 2}, {-2, 2}, {-100, 100}};
    // Air temperatures of the air path that the case heat balance keeps from the first run of a day
    // type (day type, point 1..7, day part 1..2, class); point 5 is the exhaust air leaving the room.
    Array<float, 4> Lv_AirPathTemps{{1, 2}, {1, 7}, {1, 2}, {-100, 100}};
    // Values of a class for the air-handling diagram and the class export (class, column 1..40).
    Array<float, 2> Pv_ClassValue{{-100, 100}, {1, 40}};
    // The production units' values of a case (unit 1..25, class, item 0..23), and the copy the weekday
    // leaves for the holiday to start from.
    Array<float, 3> Lv_UnitCaseValues{{1, 25}, {-100, 100}, {0, 23}};
    Array<float, 3> Lv_UnitCaseStart{{1, 25}, {-100, 100}, {0, 23}};

    // ---- Free heat of persons and sun ----
    FreeHeatTables freeHeat;
};

// What outlives a run: the time of the last run, which decides whether the next one makes a backup, and
// the automatic-run switches of the caller.
struct RunKeep {
    double Pv_LastCalcTime = 0;               // date serial of the end of the last successful run
    std::int16_t Pl_AutoCalc = 0;             // 1: an automatic run, stopped after the year sums
    QString Ps_AutoCalcStatus;                // "Passed" after an automatic run
    std::int16_t Pl_NoAirFlowView = 0;        // set while the total analysis runs
    // Program options: keep diagram copies of the balance temperatures, the indoor temperatures and the
    // internal gains at the start of each day type (non-zero = keep).
    // The summary table of the key figures (row 0..40, value 0..5) that the results window shows: this
    // run's and the previous run's (FinishFullRun); Pl_KeepPrevSummary set keeps the previous run's
    // figures beside the new ones.
    Array<float, 2> Lv_ResultSummary{{0, 40}, {0, 5}};
    std::int16_t Pl_KeepPrevSummary = 0;
    std::int16_t Pl_DiagBalans = 0;
    std::int16_t Pl_DiagIndoor = 0;
    std::int16_t Pl_DiagPower = 0;
    // The diagram copies (memory curves): the balance and indoor temperatures, the share of the year and
    // the internal gains of the day type as the previous run left them, taken when a day type starts
    // while its switch is on, and kept otherwise (day part 1..2, class). A run's own tables start empty,
    // so the copies are taken from what the previous run left at its end (Lv_Last*, by day type).
    Array<float, 2> Lv_DiagBalansTemp{{1, 2}, {-100, 100}};
    Array<float, 2> Lv_DiagIndoorTemp{{1, 2}, {-100, 100}};
    Array<float, 2> Lv_DiagPartOfYear{{1, 2}, {-100, 100}};
    Array<float, 2> Lv_DiagPower{{1, 2}, {-100, 100}};
    // The balance curve's copy (the heat at the balance temperature, W/m²), under the balance switch.
    Array<float, 2> Lv_DiagBalansB{{1, 2}, {-100, 100}};
    bool lastTaken = false;  // a full run has left its tables below
    Array<float, 3> Lv_LastBalansTemp{{1, 2}, {1, 2}, {-100, 100}};
    Array<float, 3> Lv_LastIndoorTemp{{1, 2}, {1, 2}, {-100, 100}};
    Array<float, 2> Lv_LastPartOfYear{{1, 2}, {-100, 100}};
    Array<float, 3> Lv_LastPower{{1, 2}, {1, 2}, {-100, 100}};
    Array<float, 3> Lv_LastBalansB{{1, 2}, {1, 2}, {-100, 100}};

    // ---- Case heat balance: views the caller switches on ----
    // Non-zero: each class's heat-loss breakdown goes to the energy-distribution export rows.
    std::int16_t Kv_ExportCases = 0;
    // Heat-production diagram: 0 off, 1 against the accumulated day-part hours, 2 against the outdoor
    // temperature (the command window's ShowPrimHeatTemp).
    std::int16_t Pv_ShowPrimHeatTemp = 0;

    // ---- Envelope UA factors of the caller ----
    // A parametric study (Pl_ParamStudy 1) and a scenario run (Pl_ScenarioItem of the envelope-UA item 1)
    // scale the building's total wall and roof UA by their factors.
    std::int16_t Pl_ParamStudy = 0;
    float Pv_ParamFactorUA = 1;
    Array<std::int16_t, 1> Pl_ScenarioItem{{0, 0}};
    Array<float, 1> Pv_ScenarioFactor{{0, 0}};

    // ---- Part of the year counted ----
    // The caller's choice of the days counted in each month (off: the whole year).
    PartOfYearChoice partOfYear;

    // ---- Free heat of the caller ----
    // 1 while the results window shows the stored heat (its check box, set at program start): the solar
    // heat of a case is then booked where it falls, else partly moved from the day to the night part.
    std::int16_t Bl_ViewInput = 1;
    // The internal-heat and window-solar multipliers of a parametric study (used while Pl_ParamStudy is 1).
    float ParamGainFactor = 1;
    float ParamSolarFactor = 1;

    // ---- Air-flow factor of the caller ----
    // A parametric study (Pl_FlowScale 1) multiplies the air flows of the cases by Pv_FlowScale.
    std::int16_t Pl_FlowScale = 0;
    float Pv_FlowScale = 1;
};

}  // namespace kr7
