// What one calculation run works on. The calculation driver reaches the project, the climate tables, the
// result sets, the schedule set, the prompt and the texts through a CalcContext, never through globals;
// the engine tables that the driver's steps share between runs live in a RunTables that the owner of
// the context keeps. Two contexts with their own RunTables, project and result sets can calculate side
// by side.
//
// The steps that belong to other parts of the engine (solar gains, air handling, the case heat balance,
// the energy aggregation) and to windows (backup, the results window, the main window's pointer) are
// hooks. A hook left empty is not called: the driver runs with whatever parts exist, and a run that
// missed an engine step reports itself incomplete (the window services are optional).
#pragma once

#include "engine/driver/run_tables.h"

#include "core/base/array.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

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
struct Bbr24Figures;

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
    // A horizon is being computed before the loops: the caption to show meanwhile; empty when it is done.
    std::function<void(const QString& caption)> HorizonProgress;
    // How far that computation has come: -N starts N steps, positive values are steps, 256 ends it.
    std::function<void(float pos)> HorizonStep;
    std::function<void()> ResultsWindowNewData;      // results window: takes the new figures of a full run
    // Regulation check of a finished full run on its own results and heat model: the figures the year result
    // carries in its BBR quantity. Without it the result stays unchecked.
    std::function<Bbr24Figures(CalcContext&, const Primärenergi&)> RegulationFigures;

    // ---- Entry ----
    Step CalcSunFactors;

    // ---- Before the day-type loop ----
    // Holiday schedule copy, horizon shading, weekday-to-holiday copies, design-case flow and the
    // direction sums (the driver sets the storage efficiency itself, just before).
    HeatStep PrepareBeforeLoops;

    // ---- Each day type ----
    Step DayTypeStart;            // diagram copies, diagnostic tables, attached-space UA
    Step SetEnvelopeAreas;        // step 1
    Step SetTotalUA;              // step 2
    Step CalcLeakageGain;         // step 3
    // Step 4: the moving-mean climate step. It fills the climate statistics, among them the class hours and
    // shares of RunTables::hotWaterEnv that the hot-water preparation reads, the storage class, the
    // temperature range and the month shares. The driver follows it with its own per-class month factors
    // and the use hours.
    Step CalcFikClimate;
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
    // End of a day type: the week weights of the case results (before the day type's result joins the
    // combined set; the driver forms the indoor means and direction ratios itself), then the day-type
    // copies of the case results, the month grid and the hot-water waste per month (after).
    Step DayTypeWeights;          // the week weights of the case results and the regulation parts
    Step DayTypeCopies;

    // ---- After the last day type ----
    Step SumYearResults;
    // The year balance and its breakdown by part and facade, and the transmission by part.
    Step YearBalance;
    // Summary table, combined heat production, regulation transfer, economy and the results window.
    HeatStep FinishFullRun;
};

// The hooks of a run of the open project, each of which the program sets: a step of the run or a
// window the run tells. The report generator's Star is left out: the program's report generator
// calculates its files itself and waits on no run.
inline std::vector<std::pair<const char*, bool>> HookStates(const DriverHooks& h)
{
    return {{"MousePointer", bool(h.MousePointer)},
            {"BackupProjectFiles", bool(h.BackupProjectFiles)},
            {"BBR_Calc", bool(h.BBR_Calc)},
            {"AirFlowViewReload", bool(h.AirFlowViewReload)},
            {"HorizonProgress", bool(h.HorizonProgress)},
            {"HorizonStep", bool(h.HorizonStep)},
            {"ResultsWindowNewData", bool(h.ResultsWindowNewData)},
            {"RegulationFigures", bool(h.RegulationFigures)},
            {"CalcSunFactors", bool(h.CalcSunFactors)},
            {"PrepareBeforeLoops", bool(h.PrepareBeforeLoops)},
            {"DayTypeStart", bool(h.DayTypeStart)},
            {"SetEnvelopeAreas", bool(h.SetEnvelopeAreas)},
            {"SetTotalUA", bool(h.SetTotalUA)},
            {"CalcLeakageGain", bool(h.CalcLeakageGain)},
            {"CalcFikClimate", bool(h.CalcFikClimate)},
            {"DesignSupplyAirFlow", bool(h.DesignSupplyAirFlow)},
            {"Sol4", bool(h.Sol4)},
            {"PresetClassTemps", bool(h.PresetClassTemps)},
            {"Dd_PowerSet", bool(h.Dd_PowerSet)},
            {"CalcGainUtilisation", bool(h.CalcGainUtilisation)},
            {"CalcAirFlow", bool(h.CalcAirFlow)},
            {"PreTemp", bool(h.PreTemp)},
            {"DayPartAirFlow", bool(h.DayPartAirFlow)},
            {"SetDesignFlow", bool(h.SetDesignFlow)},
            {"ActivCool", bool(h.ActivCool)},
            {"ClearStepValues", bool(h.ClearStepValues)},
            {"Df_MainFlowCalc", bool(h.Df_MainFlowCalc)},
            {"CalcAiringIndoorTemp", bool(h.CalcAiringIndoorTemp)},
            {"DayTypeWeights", bool(h.DayTypeWeights)},
            {"DayTypeCopies", bool(h.DayTypeCopies)},
            {"SumYearResults", bool(h.SumYearResults)},
            {"YearBalance", bool(h.YearBalance)},
            {"FinishFullRun", bool(h.FinishFullRun)}};
}

// The full width of the calculation notice's bar, in twips.
inline constexpr int CalcNoticeBarWidth = 3735;

struct CalcContext {
    CalcContext(const ProjectModel& project, const ClimateTables& climate, CalcResultSets& results,
                const ShemaGrupp& GS, RunTables& tables, RunKeep& keep, Prompt& prompt, const Texts& texts)
        : project(project), climate(climate), results(results), GS(GS), tables(tables), keep(keep),
          prompt(prompt), texts(texts)
    {
    }

    // The same run with other inputs and another prompt: the driver runs its steps on such a context,
    // whose messages it collects, with its own copy of the project or the schedule set where the run
    // needs one.
    CalcContext(const CalcContext& outer, const ProjectModel& project, const ShemaGrupp& GS, Prompt& prompt)
        : project(project), climate(outer.climate), climateObject(outer.climateObject), results(outer.results),
          GS(GS), tables(outer.tables), keep(outer.keep), USERDAY_I(outer.USERDAY_I), prompt(prompt),
          texts(outer.texts), NewStart(outer.NewStart), Ps_DebugWord(outer.Ps_DebugWord),
          endRequested(outer.endRequested), now(outer.now), locale(outer.locale), progress(outer.progress),
          calcNotice(outer.calcNotice), cancel(outer.cancel), hooks(outer.hooks)
    {
    }

    // The inputs: a run reads them and never writes into them.
    const ProjectModel& project;
    const ClimateTables& climate;
    const class ClimateClass* climateObject = nullptr;  // the site of the climate (latitude, Sveby place); set by the caller
    CalcResultSets& results;      // CalcResult is the result set the running calculation fills
    const ShemaGrupp& GS;         // the project's schedule set
    // The run's own tables, reset when a run starts, and what the caller keeps from one run to the next.
    RunTables& tables;
    RunKeep& keep;
    std::int16_t USERDAY_I = 1;   // the day type the calculation works on (1 weekday, 2 holiday)
    Prompt& prompt;
    const Texts& texts;

    // True while the program starts up: the driver then leaves the pointer alone on entry and on an error.
    const std::int16_t* NewStart = nullptr;
    QString Ps_DebugWord;         // the developer's debug word: some steps then show diagnostic messages
    // True when the user has asked the program to end; the driver stops at the next day type.
    std::function<bool()> endRequested;
    // The clock of the backup rule and of the end time; tests set a fixed one.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    // How numbers are written in the error message.
    QLocale locale = QLocale::system();
    // Told how far the run has come, in percent (0 on entry, 100 at the end); may be empty.
    std::function<void(int percent)> progress;
    // The calculation notice of the class loop: the width of its bar in twips (0 to CalcNoticeBarWidth)
    // before the loop and at every class; a negative width removes the notice. Only a run on the window
    // thread sets it; may be empty.
    std::function<void(int twips)> calcNotice;
    // Set from any thread to stop the run: it ends at the next step, clears the heat results and says
    // that it was cancelled.
    const std::atomic<bool>* cancel = nullptr;

    DriverHooks hooks;
};

}  // namespace kr7
