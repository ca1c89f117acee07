// What one calculation run works on. The calculation driver reaches the project, the climate tables, the
// result sets, the schedule set, the prompt and the texts through a CalcContext, never through globals;
// the engine tables that the driver's steps share between runs live in a DriverState that the owner of
// the context keeps. Two contexts with their own DriverState, project and result sets can calculate side
// by side.
//
// The steps that belong to other parts of the engine (solar gains, air handling, the case heat balance,
// the energy aggregation) and to windows (backup, the results window, the main window's pointer) are
// hooks. A hook left empty is not called, so the driver runs with whatever parts exist.
#pragma once

#include "engine/driver/climate_step.h"
#include "engine/driver/hot_water_power.h"
#include "engine/shading/horizon_run.h"
#include "model/hotwater/hot_water_environment.h"
#include "model/schedules/usage_schedules.h"

#include "core/base/array.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace kr7 {

class ProjectModel;
class Prompt;
class ShemaGrupp;
class Texts;
struct CalcResultSets;
struct ClimateTables;

// The heat-production model of a run. Its class comes with the heat-production part of the program; the
// driver only hands it to the steps that use it and back to its caller.
class Primärenergi;
using HeatModelRef = std::shared_ptr<Primärenergi>;

struct CalcContext;

// The steps and services of other parts of the program, in the order the driver calls them.
struct DriverHooks {
    using Step = std::function<void(CalcContext&)>;
    using HeatStep = std::function<void(CalcContext&, HeatModelRef&)>;

    // ---- Windows and files ----
    std::function<void(std::int16_t)> MousePointer;  // main window's pointer: 11 hourglass, 0 default
    std::function<void()> BackupProjectFiles;       // the project backups written before a run
    std::function<void()> BBR_Calc;                  // results window: regulation check of the current results
    std::function<void()> ReportGenerateStar;        // report generator: a Star of 1 becomes 2
    std::function<void()> AirFlowViewReload;         // air-flow view: shows the new flows

    // ---- Entry ----
    Step CalcSunFactors;

    // ---- Before the day-type loop ----
    // Holiday schedule copy, horizon shading, weekday-to-holiday copies, design-case flow and the
    // direction sums (the driver sets the storage efficiency itself, just before).
    HeatStep PrepareBeforeLoops;

    // ---- Each day type ----
    Step DayTypeStart;            // direction sums of the group, diagram copies, diagnostic tables, attached-space UA
    Step ResetClassArrays;
    Step SetEnvelopeAreas;        // step 1
    Step SetTotalUA;              // step 2
    Step CalcLeakageGain;         // step 3
    // Step 4: the moving-mean climate step. It fills the climate statistics, among them the class hours and
    // shares of DriverState::hotWaterEnv that the hot-water preparation reads, the storage class, the
    // temperature range and the month shares. The driver follows it with its own per-class month factors
    // and the use hours.
    Step CalcFikClimate;
    // After the driver's ground and intake-air step: the heat-recovery efficiency by class.
    Step CalcRecoveryByClass;
    Step DesignSupplyAirFlow;
    Step Sol4;                    // step 5, when the run asks for the solar step
    Step PresetClassTemps;        // step 6
    Step Dd_PowerSet;             // step 7
    Step CalcGainUtilisation;     // step 8
    // A pass (one, or two when the fans heat the building).
    Step CalcAirFlow;             // step 5.6
    Step PreTemp;                 // step 5.6
    // Steps 11.1 and 11.2: the air flow of day part 1 and 2.
    std::function<float(CalcContext&, std::int16_t dayPart)> DayPartAirFlow;
    Step SetDesignFlow;           // step 8
    Step ActivCool;               // step 9
    Step ClearStepValues;         // step 0.950531
    HeatStep Df_MainFlowCalc;     // step 0.950531: the case heat balance
    Step CalcAiringIndoorTemp;
    // End of a day type: indoor-temperature means, weights and direction ratios (before the day type's
    // result joins the combined set), then the day-type copies of the case results, the month grid and
    // the hot-water waste per month (after).
    Step DayTypeWeights;
    Step DayTypeCopies;

    // ---- After the last day type ----
    Step SumYearResults;
    // The year balance and its breakdown by part and facade, and the transmission by part.
    Step YearBalance;
    // Summary table, combined heat production, regulation transfer, economy and the results window.
    HeatStep FinishFullRun;
};

// The engine state of the driver: the run frame's values and the tables its own steps write. Kept by the
// owner of the context from one run to the next (the backup rule and the night set-back read what the
// previous run left).
struct DriverState {
    DriverState();

    // ---- Run frame ----
    double Pv_LastCalcTime = 0;               // date serial of the end of the last successful run
    std::int16_t Pl_MeanErrShown = 0;         // the climate step has shown its error in this run
    std::int16_t MissingScheduleMsgCount = 0; // missing-schedule messages of this run (shown while < 2)
    Array<float, 1> InternalShadeByDir;       // internal-shade share by direction 0..5
    Array<float, 1> Pv_HygienFlowStart;       // the four hygiene flows, (day type, day part) with day type fastest
    std::int16_t Pl_AutoCalc = 0;             // 1: an automatic run, stopped after the year sums
    QString Ps_AutoCalcStatus;
    std::int16_t Pl_NoAirFlowView = 0;        // set while the total analysis runs

    // ---- Heat storage ----
    // Storage levels of the user's own storage value (program data, set once at start: the levels
    // (100000 + 0) / 2, (0 + 0) / 2 and (500 + 0) / 2).
    float Pv_StoreLevel1 = 50000;
    float Pv_StoreLevel2 = 0;
    float Pv_StoreLevel3 = 250;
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
    Array<float, 2> Lv_MovingFactor;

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
    // The hot-water power and gain per class, month and day part, and the profile line.
    HotWaterPowerTables hotWaterPower;
    // The horizons of the run: the solar-gain step and the solar collectors read their factors here
    // (shading::BuildingShade, shading::CollectorShade).
    shading::HorizonRunTables horizons;
};

struct CalcContext {
    CalcContext(ProjectModel& project, ClimateTables& climate, CalcResultSets& results, ShemaGrupp& GS,
                DriverState& state, std::int16_t& USERDAY_I, Prompt& prompt, const Texts& texts)
        : project(project), climate(climate), results(results), GS(GS), state(state), USERDAY_I(USERDAY_I),
          prompt(prompt), texts(texts)
    {
    }

    ProjectModel& project;
    ClimateTables& climate;
    CalcResultSets& results;      // CalcResult is the result set the running calculation fills
    ShemaGrupp& GS;               // the program's schedule set
    DriverState& state;
    std::int16_t& USERDAY_I;      // the day type the calculation works on (1 weekday, 2 holiday)
    Prompt& prompt;
    const Texts& texts;

    // True while the program starts up: the driver then leaves the pointer alone on entry and on an error.
    const std::int16_t* NewStart = nullptr;
    // True when the user has asked the program to end; the driver stops at the next day type.
    std::function<bool()> endRequested;
    // The clock of the backup rule and of the end time; tests set a fixed one.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    // How numbers are written in the error message.
    QLocale locale = QLocale::system();

    DriverHooks hooks;
};

}  // namespace kr7
