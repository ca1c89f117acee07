// The application object's wiring of the power and indoor-temperature analyses: they read the tables of
// the last calculation and put what the user locks or sets into the project.
#include "app/application.h"

#include "app/grunden.h"
#include "core/base/errors.h"
#include "core/settings/program_settings.h"
#include "core/ui/form_translation.h"
#include "engine/driver/design_power.h"
#include "engine/driver/driver.h"
#include "engine/driver/engine_steps.h"
#include "engine/shading/horizon_run.h"
#include "model/results/calc_results.h"
#include "model/heatproduction/primar_energi.h"
#include "model/project/project_model.h"
#include "results/views/analysis_windows.h"
#include "engine/driver/solar_factor.h"
#include "input/construction/bygg_kon.h"
#include "input/construction/construction_windows.h"
#include "input/solar/sol_load_windows.h"
#include "input/languagetool/formhandler.h"
#include "model/climate/climate_class.h"
#include "core/ui/picture_box.h"
#include "output/reports/sheet_header.h"

#include <QColorDialog>
#include <QCoreApplication>

namespace kr7 {

// Gathers what the analysis and solar-load windows need into context structs and hands these to
// AnalysisWindows and SolLoadWindows. The callbacks capture this and read the application's state
// when called: the calculated_ flag, the run tables, the project and the chosen day type. The
// windows must therefore not outlive the application object. Changed input comes back through
// calculateAfterInput, while the limited-cooling trial runs on a copy of the project with tables
// of its own. The contexts must be filled before they are moved into the window objects at the end
// of the two methods.
void Application::installAnalysisWindows()
{
    // The members are filled by position, so the empty braces hold the places of the callbacks
    // assigned below. The day type is a callback and not a value, so that a switch of day type is
    // seen by a window that already exists.
    DesignPowerWindowContext design{*prompt_, settings_->Language(), *project_, [this] { return state_.USERDAY_I; },
                                    {}, {}, {}, {}, {}, {}, {}};
    design.designPower = [this](const DimEffektData& record) -> std::optional<DimEffektData> {
        // Nothing calculated yet, or no floor area to give powers per m²: nothing to show.
        if (!calculated_ || project_->building.Kr_Totalyta == 0)
            return std::nullopt;
        // The context works on the program's own tables and results, not on fresh ones as the
        // cooling trial below does, so the design power rests on the last calculation.
        CalcContext ctx(*project_, *climateTables_, *resultSets_, scheduleSet(), *runTables_, runKeep_, *prompt_,
                        settings_->Language());
        // The constructor does not take the climate object and the day type, so they must be set
        // before CalcDesignPower gets the context.
        ctx.climateObject = climate_.get();
        ctx.USERDAY_I = state_.USERDAY_I;
        try {
            return CalcDesignPower(ctx, record);
        } catch (const RuntimeError&) {
            // A failed calculation gives the same empty answer as a missing one, so the window
            // cannot tell the two apart. Exceptions of other types pass through.
            return std::nullopt;
        }
    };
    // The sum is formed in double and rounded to float once.
    design.envelopeUA = [this] { return float(double(runTables_->Lv_PartUA(8)) + runTables_->Lv_PartUA(6)); };
    // The 1 asks for a single calculation. The diagrams are redrawn after it because they show its
    // results.
    design.recalculate = [this](const QString& origin) {
        calculateAfterInput(origin, 1);
        module_->RedrawResultDiagrams();
    };
    design.opened = [this] {
        module_->LockMainMenus(&analysisWindows_->designPower());
        mainWindow_->unsetCursor();
    };
    design.centerInMain = [this](QWidget& window) { module_->CenterFormInMain(window); };
    design.defaultText = [this](int n, const QString& text) {
        SetMissingLanguageText(settings_->Language(), std::int16_t(n), text);
    };
    // The counterpart of opened: the menus are unlocked for the same window that locked them.
    // Enabling the main window has no effect if nothing had disabled it.
    design.closed = [this] {
        module_->UnlockMainMenus(&analysisWindows_->designPower());
        mainWindow_->setEnabled(true);
        mainWindow_->unsetCursor();
    };
    // The window gets a plain pointer to the print engine, taken now. The engine must therefore be
    // made before this method runs, and printEngine_ keeps the ownership.
    PowerDurationWindowContext duration{*prompt_, settings_->Language(), durationOfPowerSettings_, {}, printEngine_.get(),
                                        {}, {}, {}, {}};
    // The struct carries pointers into runTables_, not copies, so it must not be kept longer than
    // those tables live.
    duration.results = [this] {
        PowerDurationInputs in;
        in.Kr_ClassHeatPower = &runTables_->aggregation.Kr_ClassHeatPower;
        in.Kr_ClassCoolPower = &runTables_->aggregation.Kr_ClassCoolPower;
        in.Kv_FikHours = &runTables_->climateStep.Kv_FikHours;
        in.Kv_MonthShare = &runTables_->climateStep.Kv_MonthShare;
        // Taken from the run's tables, not from the project's day switches, so it describes the
        // run being shown even if the project has changed since.
        in.Bl_TwoDayTypes = runTables_->Pl_DetailMode != 0;
        in.Kr_Totalyta = project_->building.Kr_Totalyta;
        return in;
    };
    duration.header = [this] { return sheetHeaderSource(); };
    duration.languageTool = [this](const QMouseEvent& event, QWidget& client) {
        return offerLanguageTool(event, client, languageTool());
    };
    duration.windowTexts = [this](QWidget& window) { translateFromWindowFile(window); };
    duration.chooseColor = [this](std::uint32_t current) -> std::optional<std::uint32_t> {
        // The dialog returns an invalid colour when the user cancels. That becomes an empty
        // answer, which differs from every real choice, black (0, 0, 0) included.
        const QColor chosen = QColorDialog::getColor(colorFromNumber(current), &analysisWindows_->powerDuration());
        if (!chosen.isValid())
            return std::nullopt;
        return numberFromColor(chosen);
    };
    ExtremeWindowContext extremes{*prompt_, settings_->Language(), *settings_, {}, {}, {}, {}};
    // A null pointer stands for nothing calculated; the indoor views below get this same callback
    // and so follow the same rule.
    extremes.results = [this]() -> const RunTables* { return calculated_ ? runTables_.get() : nullptr; };
    extremes.dayType = [this] { return state_.USERDAY_I; };
    // One of the two switches is enough: USERDAY 0 with HVACDAY 1 gives true, and both at 0 gives
    // false.
    extremes.dayTypesApart = [this] { return project_->kr.USERDAY != 0 || project_->kr.HVACDAY != 0; };
    extremes.centerInMain = [this](QWidget& window) { module_->CenterFormInMain(window); };
    // Copies extremes.results, so this line must come after its assignment and before extremes is
    // moved away; otherwise the indoor views would get an empty callback.
    IndoorViewsContext indoor{*prompt_, settings_->Language(), *project_, extremes.results, {}};
    auto recalculateOnce = [this](const QString& origin) {
        calculateAfterInput(origin, 1);
        module_->RedrawResultDiagrams();
    };
    indoor.limitsStored = [this](const QString& origin, bool changed) {
        // Calculated twice whether or not a limit changed (the results may be missing or stale); only a
        // change stamps the project.
        calculateAfterInput(origin, 2, changed);
        module_->RedrawResultDiagrams();
    };
    // The last callback lets Qt handle waiting events, such as repaints, while the window works.
    // User input is handled too, so other slots may run in the middle of that work.
    LimitedCoolingContext cooling{*prompt_, settings_->Language(), *project_, [this] { return state_.USERDAY_I; },
                                  {}, {}, recalculateOnce, [] { QCoreApplication::processEvents(); }};
    // The indoor temperature at the warmest outdoor class with hours, the higher of the day and the night.
    auto warmestIndoor = [](const RunTables& t, std::int16_t d) {
        // With 26.5 degrees in case 1 and 24.0 in case 2 at this class, the answer is 26.5.
        const int c = t.Kv_MaxTempClass(0);
        return std::max(t.Lv_InDoorTempCase(d, 1, c), t.Lv_InDoorTempCase(d, 2, c));
    };
    // Gives the same two measures as trial does, but from the last calculation, so the present
    // state and a trial can be compared directly.
    cooling.current = [this, warmestIndoor] {
        return LimitedCoolingTrial{MaxKylaskin(resultSets_->CalcResult, project_->building.Kr_Totalyta),
                                   warmestIndoor(*runTables_, state_.USERDAY_I)};
    };
    cooling.trial = [this, warmestIndoor](const LimitedCoolingLimits& l) {
        // A copy of the project with the limits tried, calculated with tables and results of its own.
        ProjectModel copy = *project_;
        // These limits are set for l.dayType alone; the other day type keeps the project's values
        // during the trial.
        auto& h = copy.hvac;
        h.Lv_MaxTillatenTemp(l.dayType, 1) = l.maxTemp;
        h.Lv_BörTemp(l.dayType, 1) = l.setPoint;
        h.Lv_MinTillatenTemp(l.dayType, 1) = l.minTemp;
        h.Bl_UserFlowSel(l.dayType) = l.flowSel;
        RunTables tables;
        // The run gets its own copy of the switches, so what it changes there does not reach
        // runKeep_.
        RunKeep keep = runKeep_;
        CalcResultSets results(&settings_->Language());
        CalcContext ctx(copy, *climateTables_, results, scheduleSet(), tables, keep, *prompt_, settings_->Language());
        useProgramRunHooks(ctx);
        ctx.USERDAY_I = l.dayType;
        // The run books energies and powers into the heat supply it is given. A new one made from
        // the copy leaves heatModel_ with the bookings of the last real calculation.
        HeatModelRef heat = std::make_shared<Primärenergi>(copy.heatProduction);
        mainWindow_->setCursor(Qt::WaitCursor);
        RunCalculation(heat, ctx);
        mainWindow_->unsetCursor();
        return LimitedCoolingTrial{MaxKylaskin(results.CalcResult, copy.building.Kr_Totalyta), warmestIndoor(tables, l.dayType)};
    };
    // The opened, closed and colour callbacks read analysisWindows_, which gets its value here, so
    // they must not be called while AnalysisWindows is being constructed.
    analysisWindows_ = std::make_unique<AnalysisWindows>(AnalysisWindowsContext{std::move(design), std::move(duration),
                                                                                std::move(extremes), std::move(indoor),
                                                                                std::move(cooling), mainWindow_.get()});
}

// Connects the solar load table and the solar graph. The table reads single values through small
// callbacks, and a change committed there leads to a new calculation; the graph fetches one struct
// of inputs and sends nothing back.
void Application::installSolLoadWindows()
{
    SolLoadWindowContext sol{*prompt_, settings_->Language(), *project_, [this] { return climate_->Latitude; },
                             {}, {}, {}, {}, {}};
    sol.internalShade = [this](int d) { return runTables_->InternalShadeByDir(d); };
    // The callback takes (c, p) while the table is indexed (p, c), here and in classMeanTemp.
    // Before a calculation there are 0 hours.
    sol.classHours = [this](int c, int p) { return calculated_ ? runTables_->climateStep.Kv_FikHours(p, c) : 0.0f; };
    sol.classMeanTemp = [this](int c, int p) { return runTables_->climateStep.Kv_MeanOutTemp(p, c); };
    sol.radiation = [this](int g, int q, float t) {
        // The context is made anew for each lookup and serves to collect the inputs of the solar
        // curves from the present project, climate and run tables.
        CalcContext ctx(*project_, *climateTables_, *resultSets_, scheduleSet(), *runTables_, runKeep_, *prompt_,
                        settings_->Language());
        bool shown = true;  // a lookup error gives 0 here without a message
        return GetVstreck(SolarCurveInputsOf(ctx), g, q, t, *prompt_, settings_->Language(), &shown);
    };
    sol.committed = [this] {
        // The day shares at the site follow the table; the construction window's copies are older.
        if (module_->hooks.CalcSunFactors)
            module_->hooks.CalcSunFactors();
        // The pointer is null if the window has not been made, and a hidden window is left alone.
        // A visible one is closed with reject, so its older copies are not accepted. This comes
        // before the calculation, which then runs on the new shares.
        if (Bygg_kon* construction = constructionWindows_->madeConstruction(); construction && construction->isVisible())
            construction->reject();
        calculateAfterInput(QStringLiteral("Sollastfördelning"), 1);
    };
    SolarGraphContext graph{*prompt_, settings_->Language(), {}, printEngine_.get(), {}};
    graph.results = [this] {
        // Before a calculation the curve pointer and the class range keep the defaults of
        // SolarGraphInputs; the floor area is filled in either way.
        SolarGraphInputs in;
        if (calculated_) {
            in.Lv_SolFTemp = &runTables_->solar.SolGainByClass;
            in.lo = runTables_->Kv_MinTempClass(0);
            in.hi = runTables_->Kv_MaxTempClass(0);
        }
        in.Kr_Totalyta = project_->building.Kr_Totalyta;
        return in;
    };
    graph.header = [this] { return sheetHeaderSource(); };
    solLoadWindows_ = std::make_unique<SolLoadWindows>(
        SolLoadWindowsContext{std::move(sol), std::move(graph), mainWindow_.get()});
}

}  // namespace kr7
