// The application object's wiring of the heat balance by outdoor temperature and of the heat production
// and energy distribution views: they read the tables and results of the last calculation and change
// nothing.
#include "app/application.h"

#include "app/grunden.h"
#include "app/transmission_source.h"

#include "core/settings/program_settings.h"
#include "core/ui/window_openers.h"
#include "engine/driver/calc_context.h"
#include "input/uvalue/uvalue_windows.h"
#include "input/languagetool/formhandler.h"
#include "engine/driver/driver.h"
#include "engine/driver/run_tables.h"
#include "model/results/calc_results.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_tables.h"
#include "model/heatproduction/primar_energi.h"
#include "model/project/project_model.h"
#include "output/print/print_engine.h"
#include "output/reports/sheet_header.h"
#include "results/views/balance_views.h"
#include "results/views/energy_balance_windows.h"

namespace kr7 {

// Connects four result views to the last calculation and hands them to BalanceViews. Their results
// callbacks test calculated_ first and return an empty or null answer when there is nothing to
// show; otherwise they give pointers into the run tables or results together with a few plain
// values. Those pointers hold only as long as the application keeps the objects behind them. The
// distribution view can also open the transmission calculator on the run's tables, or make a
// separate calculation for an export. The callbacks must be assigned before the contexts are moved
// at the end.
void Application::installBalanceViews()
{
    TempBalanceWindowContext temp{*prompt_, settings_->Language(), state_.TempBalanceOption, {}, {}, {}, {}, {}};
    temp.results = [this]() -> std::optional<TempBalanceInputs> {
        if (!calculated_)
            return std::nullopt;
        TempBalanceInputs in;
        in.Kv_FikBalance = &runTables_->caseBalance.Lv_BalanceByTemp;
        in.Kv_FikHours = &runTables_->climateStep.Kv_FikHours;
        // The two ends of the outdoor temperature classes that belong to these tables, so the
        // window knows which part of them to read.
        in.Kv_FikLow = runTables_->Kv_MinTempClass(0);
        in.Kv_FikHigh = runTables_->Kv_MaxTempClass(0);
        in.Kr_Totalyta = project_->building.Kr_Totalyta;
        return in;
    };
    // The value 1 alone counts as month data in order; another nonzero value gives false.
    temp.monthValues = [this] { return climateTables_->Kv_MonthDataOk == 1; };
    temp.detailedTemperatures = [this] { return climate_->DetaljedTemp; };
    // Goes by openers() alone, so the three entries that open handles itself must be registered
    // there as well to count as possible to open.
    temp.canOpen = [this](const QString& entry) { return openers().contains(entry); };
    temp.open = [this](const QString& entry) {
        // The balance window the temperature window switches to is shown modally.
        if (energyBalanceWindows_) {
            // The return matters: without it the request would go on to openers() below after the
            // window had been shown. Other entries, and all entries while energyBalanceWindows_
            // does not exist, do go there.
            if (entry == QLatin1String(EnergybalanceTemp::YearEntry))
                return energyBalanceWindows_->openYear(true);
            if (entry == QLatin1String(EnergybalanceTemp::MonthEntry))
                return energyBalanceWindows_->openMonth(true);
            if (entry == QLatin1String(EnergybalanceTemp::DayEntry))
                return energyBalanceWindows_->openDay();
        }
        openers().open(entry);
    };
    HeatDistributionWindowContext heat{*prompt_, settings_->Language(), {}, {}, {}};
    heat.results = [this]() -> std::optional<HeatDistributionRun> {
        if (!calculated_)
            return std::nullopt;
        const RunTables& t = *runTables_;
        HeatDistributionRun run;
        // The inputs point into the run's tables and copy nothing, so a view must fetch them again
        // rather than hold on to them past the life of the tables.
        run.inputs.Kvi_HeatGenW = &t.caseBalance.Kvi_HeatGenW;
        run.inputs.Kv_FikHours = &t.climateStep.Kv_FikHours;
        run.inputs.Kv_FikMonthPart = &t.climateStep.Kv_MonthShare;
        // Whether the run calculated workdays and weekends apart.
        run.inputs.AnyWorkHolidaySplit = t.Pl_DetailMode != 0 ? 1 : 0;
        // The hot water profile and its month factors come from the project as it stands now,
        // while the day split above and the class range below come from the run.
        run.inputs.HotWaterYearProfile = project_->kr.DistSTAR_Aktiv;
        run.inputs.HotWaterMonthFactor = &project_->kr.HotWaterMonthFactors;
        run.inputs.Kv_FikLow = t.Kv_MinTempClass(0);
        run.inputs.Kv_FikHigh = t.Kv_MaxTempClass(0);
        // The heat supply of the last run, which holds the energies and powers booked there. The
        // project's own heat production does not carry them.
        run.heat = heatModel_;
        run.Kr_Totalyta = project_->building.Kr_Totalyta;
        return run;
    };
    heat.projectFile = [this] { return activeProject_.Ps_AktuelProjectFile; };
    heat.changeStamp = [this] { return activeProject_.ChangeStamp; };
    HeatCurvesWindowContext curves{*prompt_, settings_->Language(), {}, printEngine_.get(), {}, {}, {}};
    curves.results = [this]() -> std::optional<HeatCurvesRun> {
        if (!calculated_)
            return std::nullopt;
        const RunTables& t = *runTables_;
        HeatCurvesRun run;
        run.heat = heatModel_;
        run.Kr_Totalyta = project_->building.Kr_Totalyta;
        // Index 0 is the range the other views here use. Indexes 1 and 2 have ranges of their own,
        // which may be narrower, so they are stored apart and not derived from index 0.
        for (int p = 0; p <= 2; ++p) {
            run.Kv_FikLow[std::size_t(p)] = t.Kv_MinTempClass(p);
            run.Kv_FikHigh[std::size_t(p)] = t.Kv_MaxTempClass(p);
        }
        // The real temperature limits are taken for index 0 alone, unlike the class ranges above.
        run.Kv_TempLow = t.climateStep.Kv_MinTempClassReal(0);
        run.Kv_TempHigh = t.climateStep.Kv_MaxTempClassReal(0);
        return run;
    };
    curves.header = [this] { return sheetHeaderSource(); };
    curves.languageTool = [this](const QMouseEvent& event, QWidget& client) {
        return offerLanguageTool(event, client, languageTool());
    };
    curves.windowTexts = [this](QWidget& window) { translateFromWindowFile(window); };
    EnergyDistributionWindowContext distribution{*prompt_, settings_->Language(), {}, printEngine_.get(), {}, {}, {}, {}, {}};
    // The view reads the results in place through this pointer; null stands for nothing
    // calculated.
    distribution.results = [this]() -> const ResultatClass* { return calculated_ ? &resultSets_->CalcResult : nullptr; };
    distribution.header = [this] { return sheetHeaderSource(); };
    // The data lives in the application object, not in the window, so it remains when the window
    // is closed and made again.
    distribution.detailedPageTypeData = &detailedDistributionTypeData_;
    distribution.projectFile = [this] { return activeProject_.Ps_AktuelProjectFile; };
    distribution.changeStamp = [this] { return activeProject_.ChangeStamp; };
    // Without a calculation the request is dropped silently, as there are no run tables to build
    // the source from.
    distribution.openTransmission = [this] {
        if (!calculated_)
            return;
        // The leakage reads the project only.
        auto leakage = std::make_shared<const CalcContext>(*project_, *climateTables_, *resultSets_, scheduleSet(),
                                                           *runTables_, runKeep_, *prompt_, settings_->Language());
        // The source is used after this callback has returned, so the leakage context is held by a
        // shared pointer; a local one would be gone by then. The run tables and the project are
        // the application's own.
        uvalueWindows().openTransmissionCalculator(
            TransmissionSourceOfRun(*runTables_, *project_, std::move(leakage), state_.USERDAY_I));
    };
    distribution.exportRun = [this]() -> std::optional<casebalance::DistributionExport> {
        if (!calculated_)
            return std::nullopt;
        // The export's calculation has tables, switches and results of its own: the rows it asks the case
        // balance for never reach the program's run, whatever becomes of the export.
        auto tables = std::make_unique<RunTables>(*runTables_);
        RunKeep keep = runKeep_;
        // Set in the copy, and before the context is built from it. The switch asks the run for
        // the export rows, and runKeep_ stays without it, so ordinary calculations do not collect
        // them.
        keep.Kv_ExportCases = 1;
        CalcResultSets results(&settings_->Language());
        CalcContext ctx(*project_, *climateTables_, results, scheduleSet(), *tables, keep, *prompt_, settings_->Language());
        // The new context has to be given the program's hooks before the run starts, so that the
        // export is calculated in the same way as an ordinary run.
        useProgramRunHooks(ctx);
        // A heat supply of its own for the same reason: passing heatModel_ would let this run book
        // into the object that the heat distribution and heat curve views read.
        HeatModelRef heat = std::make_shared<Primärenergi>(project_->heatProduction);
        mainWindow_->setCursor(Qt::WaitCursor);
        // The call returns when the calculation is finished, so the wait cursor set above covers
        // the whole run and the outcome can be tested at once.
        const RunOutcome outcome = D____M_A_I_N(QString(), QString(), true, heat, 1, 0, ctx);
        mainWindow_->unsetCursor();
        // A run the program accepts with steps still missing gives its rows too; an error or a cancel none.
        if (outcome.cancelled || !outcome.error.isEmpty())
            return std::nullopt;
        // The rows are copied into the answer, which is needed because the tables are released
        // when this callback ends.
        return tables->caseBalance.distribution;
    };
    // The views get the main window as a plain pointer, while mainWindow_ keeps the ownership. The
    // two last callbacks let them be placed and reported as the current form without knowing
    // module_.
    balanceViews_ = std::make_unique<BalanceViews>(BalanceViewsContext{
        std::move(temp), std::move(heat), std::move(curves), std::move(distribution), mainWindow_.get(),
        [this](std::int16_t mode, QWidget& window) { module_->PlaceForm(mode, window); },
        [this](QWidget* window) { module_->SetCurrentForm(window); }});
}

}  // namespace kr7
