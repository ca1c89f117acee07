/*
 * Creates the windows that calculate many cases (multiruns, scenario, watch folder and the two
 * parametric studies) when they are first asked for, and keeps them for later calls. Each window
 * gets a context of callbacks that look up the open application's state when called, so a window
 * that outlives a change of project still sees the current one. Scenario cases, parametric steps
 * and watched files run in a CasePool on project objects of their own; multiruns go through
 * multirun::RunColumns. The exception is the parametric context's recalculate, which calculates
 * the open project itself. registerRuns ties the windows to the names they are opened by.
 */
#include "app/runs_host.h"

#include "app/application.h"
#include "app/grunden.h"
#include "core/numbers/units.h"
#include "core/settings/program_settings.h"
#include "core/ui/window_openers.h"
#include "engine/driver/case_pool.h"
#include "engine/driver/envelope_loss.h"
#include "input/energy_supply/energy_supply_windows.h"
#include "input/runs/auto_calc.h"
#include "input/runs/multiruns.h"
#include "input/runs/parametric_windows.h"
#include "input/runs/scenario_window.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_tables.h"
#include "model/heatproduction/primar_energi.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "app/project_file_run.h"

#include <QDateTime>
#include <QAction>
#include <QDir>
#include <QStandardPaths>
#include <QFileInfo>
#include <QPointer>
#include <QScopedValueRollback>
#include <QUrl>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace kr7 {

RunsHost::RunsHost(Application& app) : app_(app) {}

// Defined here because deleting the windows through their unique_ptr members needs the complete
// classes, which this file includes.
RunsHost::~RunsHost() = default;

Multiruns& RunsHost::multiruns()
{
    if (!multiruns_) {
        Application& a = app_;
        // The context is filled by position, so the order here must follow the struct's fields.
        // The empty braces stand for the callbacks assigned below.
        MultirunsContext c{a.prompt(), a.settings().Language(), {}, {}, {}, {}, QString()};
        c.project = [&a]() -> const ProjectModel& { return a.project(); };
        c.dayType = [&a] { return int(a.uiState().USERDAY_I); };
        c.units = [&a] {
            const ProgramSettings& s = a.settings();
            multirun::OutputUnits u;
            u.powerSort = s.StaplesPropPSort;
            u.energySort = s.StaplesPropESort;
            // The headings name the units the figures are converted into: the texts of the indexes,
            // not the stored texts, which the results window brings up to date only when it shows.
            u.powerText = PowerSortText(s.StaplesPropPSort);
            u.energyText = EnergySortText(s.StaplesPropESort, s.Language().Strings(735));
            return u;
        };
        // `threads` is read when a run starts, not when the window is built, so a later change of
        // it counts from the next run.
        c.run = [this](const multirun::RunRequest& request, const multirun::InputCell& cell, const std::atomic<bool>* cancel,
                       std::function<void(int)> progress) { return runColumns(request, cell, threads, cancel, progress); };
        // Worked out once, when the window is first built; a project folder chosen later does not
        // change this default.
        c.defaultWorkbook = QDir(a.settings().Adress().Project()->Dir).filePath(QStringLiteral("Multiruns.xlsx"));
        multiruns_ = std::make_unique<Multiruns>(std::move(c));
    }
    return *multiruns_;
}

std::vector<multirun::ColumnOutcome> RunsHost::runColumns(const multirun::RunRequest& request, const multirun::InputCell& cell,
                                                          int threadCount, const std::atomic<bool>* cancel,
                                                          const std::function<void(int)>& progress)
{
    Application& a = app_;
    const CaseShared shared{a.climateTables(), a.climate(), a.scheduleSet(), a.settings().Language()};
    return multirun::RunColumns(a.project(), shared, request, cell, a.settings().Language(), threadCount, cancel, progress);
}

QString RunsHost::typeBuildingFolder() const { return QDir(app_.dataFolder()).filePath(QStringLiteral("Scenario")); }

// A type building file of the same name in the project's temporary folder takes precedence over
// the one in the installation's Scenario folder. The path returned is not checked in the second
// case, so the file may be absent.
QString RunsHost::typeBuildingPath(int building) const
{
    const QString name = scenario::TypeBuildingFileName(building);
    const QString own = QDir(app_.projectFile().tempFolder).filePath(name);
    return QFileInfo::exists(own) ? own : QDir(typeBuildingFolder()).filePath(name);
}

Scenario& RunsHost::scenario()
{
    if (!scenario_) {
        Application& a = app_;
        ScenarioContext c{a.prompt(), a.settings().Language(), variants, {}, {}, {}, {}, a.projectFile().tempFolder};
        c.prepare = [this](const std::vector<scenario::Case>& cases, int level, QStringList& problems) {
            return prepareScenario(cases, level, problems);
        };
        c.unlockMenus = [&a] { a.mainModule().UnlockMainMenus(); };
        c.owner = &a.mainWindow();
        c.inMemory = [&a] {
            ScenarioCaseValue v;
            v.calculated = a.isCalculated();
            // The figure of the open project is element 0 of the total heat, the same element the
            // scenario cases report, so that the two can be compared. It is 0 while nothing is
            // calculated; `calculated` tells that from a true zero.
            v.value = v.calculated ? a.resultSets().CalcResult.TotalHeat()->Ene(0) : 0.0;
            v.climateName = a.climate().Name;
            return v;
        };
        // The clock is looked up at each call, so a scenarioClock set after the window was built
        // still takes effect.
        c.now = [this] { return scenarioClock ? scenarioClock() : QDateTime::currentDateTime(); };
        c.measure = [this, &a] {
            // The open project calculated over and over for a little more than two seconds, on copies.
            const CaseShared shared{a.climateTables(), a.climate(), a.scheduleSet(), a.settings().Language()};
            // One thread, so the runs follow one another and the time measured is that of a single
            // run.
            const CasePool pool(shared, 1);
            return scenario::MeasureSecondsPerRun(
                [&] {
                    // A new copy for each repetition, since the pool takes the case over. The
                    // vector is sized first and then filled because a PoolCase owns its project
                    // through a unique_ptr and cannot be copied from an initializer list.
                    std::vector<PoolCase> one(1);
                    one[0].project = std::make_unique<ProjectModel>(a.project());
                    pool.run(std::move(one));
                },
                [this] { return scenarioClock ? scenarioClock() : QDateTime::currentDateTime(); });
        };
        c.energySupply = [this, &a] {
            // A fresh spare model in slot 1; the editor speaks of the project's own model again when it
            // closes.
            auto spare = std::make_shared<Primärenergi>(a.project().heatProduction);
            spare->Clear();
            // The array shares ownership of the spare, which keeps the model the editor refers to
            // alive after this callback has returned. Slots count from 1 while the array counts
            // from 0: slot 1 is AltHeatModels[0], and slot 0 means the project's own model.
            AltHeatModels[0] = spare;
            AltHeatModelSlot = 1;
            a.energySupplyWindows().openEditorOn(*spare, [this] { AltHeatModelSlot = 0; });
        };
        scenario_ = std::make_unique<Scenario>(std::move(c));
    }
    return *scenario_;
}

// The blocking form: prepares the job and runs it at once, without cancelling or progress. `out`
// gets its full size first because the job writes results by case position and never resizes it.
std::vector<ScenarioCaseValue> RunsHost::runScenario(const std::vector<scenario::Case>& cases, int qualityLevel,
                                                     QStringList& problems)
{
    std::vector<ScenarioCaseValue> out(cases.size());
    prepareScenario(cases, qualityLevel, problems)(out, nullptr, [](std::size_t) {});
    return out;
}

// Works in two stages. The files are read here, during the call, and this is the only stage that
// adds to `problems`; the job returned does the calculating and can be run later. It holds its own
// copy of the cases, so the caller's list may be gone by then.
ScenarioJob RunsHost::prepareScenario(const std::vector<scenario::Case>& cases, int qualityLevel, QStringList& problems)
{
    Application& a = app_;
    const Texts& texts = a.settings().Language();
    // What the calculation shares, read-only: each scenario climate and each type building read once,
    // here, into objects of their own.
    struct Prepared {
        std::vector<scenario::Case> cases;
        std::map<int, std::pair<std::unique_ptr<ClimateClass>, std::unique_ptr<ClimateTables>>> climates;
        // An empty optional marks a file that was refused. The entry stays in the map, so further
        // cases with that building neither read the file again nor add the same problem twice.
        std::map<int, std::optional<ReadProjectFile>> buildings;
        // Held by pointer so that the addresses handed to the pool stay the same while the vector
        // grows.
        std::vector<std::unique_ptr<CaseShared>> shared;
        // Runs parallel to `shared`: place k is the pool's case number, the value its place in the
        // caller's list. With three cases of which the second has an unreadable building, index is
        // {0, 2}, and the pool's case 1 writes to out[2].
        std::vector<std::size_t> index;
    };
    auto p = std::make_shared<Prepared>();
    p->cases = cases;
    for (const scenario::Case& k : cases) {
        if (!p->climates.count(k.climate)) {
            auto site = std::make_unique<ClimateClass>();
            auto tables = std::make_unique<ClimateTables>();
            a.readClimateNumber(scenario::ScenarioClimateNumber(k.climate), *site, *tables, a.prompt());
            p->climates[k.climate] = {std::move(site), std::move(tables)};
        }
        if (!p->buildings.count(k.building)) {
            const QString path = typeBuildingPath(k.building);
            QString error;
            // A file the reader refuses (another version, a damaged body) is named once, in the run's
            // closing message; the reader's own boxes would stop the run's start for each such file.
            RecordingPrompt quiet;
            p->buildings[k.building] = a.readProjectFile(path, error, quiet);
            if (!p->buildings[k.building])
                problems << texts.Strings(6043).arg(path);
        }
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The loop above has made an entry for each building and climate in the list, so these
        // lookups find one and insert nothing.
        const std::optional<ReadProjectFile>& b = p->buildings[cases[i].building];
        if (!b)
            continue;
        const auto& [site, tables] = p->climates[cases[i].climate];
        p->shared.push_back(std::make_unique<CaseShared>(CaseShared{*tables, *site, *b->GS, texts}));
        p->index.push_back(i);
    }
    // The quality and the thread count are fixed at preparation. `out` must have at least as many
    // entries as there were cases; those of cases left out keep what the caller put there.
    return [p, qualityLevel, threadCount = threads](std::vector<ScenarioCaseValue>& out, const std::atomic<bool>* cancel,
                                                    const std::function<void(std::size_t)>& caseDone) {
        // With no readable building `shared` is empty too, and front() on it would be undefined.
        if (p->index.empty())
            return;
        // The pool needs one set of shared data to be built with, and the first case's serves;
        // each case then names its own through `one.shared`.
        CasePool pool(*p->shared.front(), threadCount);
        pool.cancel = cancel;
        pool.prepare = [&p](std::size_t k, CalcContext& ctx) {
            // The case's UA factor and quality stay in the case's own context.
            ctx.keep.Pl_ScenarioItem(ScenarioItemEnvelopeUA) = 1;
            ctx.keep.Pv_ScenarioFactor(ScenarioItemEnvelopeUA) = p->cases[p->index[k]].uaFactor;
        };
        pool.collect = [&](std::size_t k, const CalcContext&, CaseResult& r) {
            const std::size_t i = p->index[k];
            ScenarioCaseValue& v = out[i];
            // at() only looks up, where operator[] could insert and so change the map while other
            // cases are being calculated. The climate's name is filled in even for a case that
            // gives no result.
            v.climateName = p->climates.at(p->cases[i].climate).first->Name;
            // A case stopped halfway has no result.
            v.calculated = r.results && !r.outcome.cancelled;
            if (v.calculated)
                v.value = r.results->CalcResult.TotalHeat()->Ene(0);
            // Reports the place in the caller's list, for cancelled cases as well. Cases dropped
            // in preparation are not reported, so the number of calls can be lower than the number
            // of cases.
            caseDone(i);
        };
        pool.run(p->index.size(), [&p, qualityLevel](std::size_t k) {
            const scenario::Case& c = p->cases[p->index[k]];
            PoolCase one;
            // A copy per case, since several cases may share one building and the quality set next
            // must not reach the model that was read.
            one.project = std::make_unique<ProjectModel>(*p->buildings.at(c.building)->project);
            one.project->file.Pl_ScenarioQuality = std::int16_t(qualityLevel);
            one.shared = p->shared[k].get();
            return one;
        });
    };
}

// Returns "Passed" or the reason for failing. `loaded` tells a file that could not be read from
// one that was read but did not calculate through.
QString RunsHost::calculateFile(const QString& path, bool& loaded)
{
    Application& a = app_;
    RecordingPrompt quiet;
    QString error;
    const std::optional<ReadProjectFile> read = a.readProjectFile(path, error, quiet);
    loaded = read.has_value();
    if (!read)
        return error.isEmpty() && !quiet.shown().empty() ? quiet.shown().front().text : error;
    // The climate and schedules come from the file itself, not from the open project as in
    // runColumns.
    const CaseShared shared{*read->climate, *read->site, *read->GS, a.settings().Language()};
    CasePool pool(shared, 1);
    std::vector<PoolCase> one(1);
    one[0].project = std::make_unique<ProjectModel>(*read->project);
    // The file's own copy runs unattended; the open project's settings stay as they are.
    one[0].project->file.Pl_Unattended = 1;
    const PoolOutcome done = pool.run(std::move(one));
    const CaseResult& r = done.cases.front();
    if (r.ran && r.outcome.complete)
        return QStringLiteral("Passed");
    // What the calculation lists as incomplete goes first, then its error text, and last the first
    // message it would have shown; the result is empty if there is none of these.
    if (!r.outcome.incomplete.isEmpty())
        return r.outcome.incomplete.join(QLatin1Char(' '));
    return r.outcome.error.isEmpty() && !r.shown.empty() ? r.shown.front().text : r.outcome.error;
}

// Asks without calling autoCalc(), which would build the window just to answer no.
bool RunsHost::watchFolderRunning() const { return autoCalc_ && autoCalc_->running(); }

AutoCalc& RunsHost::autoCalc()
{
    if (!autoCalc_) {
        Application& a = app_;
        AutoCalcContext c{a.prompt(), a.settings().Language(), {}, {}, 0, {}, {}, {}};
        c.calculate = [this](const QString& path) {
            watchfolder::Calculated out;
            out.result = calculateFile(path, out.loaded);
            return out;
        };
        c.now = [&a] { return a.mainModule().now ? a.mainModule().now() : QDateTime::currentDateTime(); };
        if (a.mainModule().hooks.installationIdentity)
            c.installationNumber = a.mainModule().hooks.installationIdentity().Pl_ChangeUserNr;
        // Closing gives back each menu as it was: the results menu, the second help menu and the
        // recalculation entry are hidden in the main window and stay so.
        auto shown = std::make_shared<std::vector<std::pair<QPointer<QAction>, bool>>>();
        // The record is held through a shared_ptr so that copies of this callback work on the same
        // list; a hide through one copy can be undone through another.
        c.hideMenus = [this, &a, shown](bool hidden) {
            static const char* const menus[] = {"mnuFile", "MNUEdit",     "MNUFile_id", "MNUEKOHead", "MNUEDit_m15", "MNULoc",
                                                "MNUBuilding", "mnuRes", "MNUData",    "MNUHelp1",   "MNUHelp",     "MNU_recalc"};
            if (!hidden) {
                for (const auto& [m, visible] : *shown)
                    if (m)
                        m->setVisible(visible);
                // Emptied so that the next hide records anew; the check below takes a filled list
                // to mean that the menus are already hidden.
                shown->clear();
                // The results window has no entry of its own that shows it again: it comes back with
                // the menus.
                if (std::exchange(resultsPutAway_, false))
                    a.mainWindow().showResultsWindow(true);
                return;
            }
            if (!shown->empty())
                return;  // hidden already: what was shown before stays recorded
            for (const char* name : menus)
                if (QAction* m = menuItem(a.mainWindow(), QString::fromLatin1(name))) {
                    // The state is noted before the menu is hidden. The QPointer turns null if the
                    // action is deleted meanwhile, and the restoring loop then passes over it.
                    shown->emplace_back(m, m->isVisible());
                    m->setVisible(false);
                }
        };
        c.exitProgram = [&a] {
            if (QAction* exit = menuItem(a.mainWindow(), QStringLiteral("MNUEdit_exit")))
                exit->trigger();
        };
        // The watch folder's own folders lie under the user's documents, beside the projects folder but
        // apart from the projects; the projects folder in use may be one the user cannot write (a folder
        // of the program's type buildings, taken with the last project opened).
        c.watchFolder = [] {
            const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            // An empty path tells that the system names no documents folder; otherwise QDir would
            // make a path relative to the working folder.
            return documents.isEmpty() ? QString() : QDir(documents).filePath(QStringLiteral("KR7/Watch"));
        };
        autoCalc_ = std::make_unique<AutoCalc>(std::move(c));
    }
    return *autoCalc_;
}

void RunsHost::openAutoCalc()
{
    AutoCalc& w = autoCalc();
    // The watch folder takes the results window's place while it runs.
    if (app_.mainWindow().resultsWindowShown()) {
        app_.mainWindow().showResultsWindow(false);
        // Set only if the results window was on show, so that closing the watch folder does not
        // open one the user had closed. A second call finds it hidden and leaves the flag as it
        // is.
        resultsPutAway_ = true;
    }
    w.showMaximized();
    w.raise();
}

ParametricContext RunsHost::parametricContext()
{
    Application& a = app_;
    ParametricContext c{a.prompt(), a.settings().Language(), {}, {}, {}, {}, a.settings().Adress().Project()->Dir, {}};
    c.project = [&a]() -> const ProjectModel& { return a.project(); };
    c.dayType = [&a] { return int(a.uiState().USERDAY_I); };
    c.run = [this](std::vector<ParametricCase> cases, const std::atomic<bool>* cancel, std::function<void(int)> progress,
                   std::function<void(std::size_t, const ParametricStep&)> stepDone) {
        return runSteps(std::move(cases), cancel, std::move(progress), std::move(stepDone));
    };
    c.openDocument = [&a](const QString& path) { a.desktop().openFile(path, {}); };
    // With resultBar the change takes the ordinary route after an input. Without it the project is
    // calculated directly, and unitStudyRunning_ is true for just that time; the rollback restores
    // it however the block is left.
    c.recalculate = [this, &a](const QString& origin, bool resultBar) {
        if (resultBar) {
            a.calculateAfterInput(origin, 1, false);
            return;
        }
        // A change waiting for its column is not offered this run's results.
        const QScopedValueRollback<bool> running(unitStudyRunning_, true);
        a.activeProject().BackupTag = origin;
        a.calculate();
    };
    return c;
}

ParametricstudiesGenerell& RunsHost::buildingStudy()
{
    if (!buildingStudy_)
        buildingStudy_ = std::make_unique<ParametricstudiesGenerell>(parametricContext());
    return *buildingStudy_;
}

ParametricstudiesPrimHeat& RunsHost::unitStudy()
{
    if (!unitStudy_)
        unitStudy_ = std::make_unique<ParametricstudiesPrimHeat>(parametricContext());
    return *unitStudy_;
}

// Step i of the result belongs to cases[i]. Only the projects are moved out of `cases`: the pool's
// prepare callback reads the corrections there during the run, so the vector must not be resized
// or emptied before run() returns.
std::vector<ParametricStep> RunsHost::runSteps(std::vector<ParametricCase> cases, const std::atomic<bool>* cancel,
                                               std::function<void(int)> progress,
                                               std::function<void(std::size_t, const ParametricStep&)> stepDone)
{
    Application& a = app_;
    const CaseShared shared{a.climateTables(), a.climate(), a.scheduleSet(), a.settings().Language()};
    CasePool pool(shared, threads);
    pool.cancel = cancel;
    pool.progress = std::move(progress);
    // Each step's factors go into its own context only.
    pool.prepare = [&cases](std::size_t i, CalcContext& ctx) { cases[i].corrections.applyTo(ctx.keep); };
    std::vector<PoolCase> pooled;
    for (ParametricCase& c : cases) {
        PoolCase p;
        p.project = std::move(c.project);
        p.heat = c.heat;
        pooled.push_back(std::move(p));
    }
    // A step is kept, and handed over, as soon as its run has ended; each worker writes only its own.
    std::vector<ParametricStep> out(cases.size());
    // Moving the results out leaves r.results null. The loop after the run skips null results, so
    // a step already kept is not overwritten with nothing.
    const auto keep = [&out](std::size_t i, CaseResult& r) {
        out[i].results = std::shared_ptr<CalcResultSets>(std::move(r.results));
        out[i].heat = r.heat;
    };
    // The step is stored first because stepDone is handed the stored one.
    pool.collect = [&](std::size_t i, const CalcContext&, CaseResult& r) {
        keep(i, r);
        if (stepDone)
            stepDone(i, out[i]);
    };
    PoolOutcome done = pool.run(std::move(pooled));
    // A step whose run broke off keeps what it had, as every other.
    for (std::size_t i = 0; i < done.cases.size(); ++i)
        if (done.cases[i].ran && done.cases[i].results)
            keep(i, done.cases[i]);
    return out;
}

// The openers hold a reference to the host, which must therefore outlive their use. Each window is
// built when its entry is first opened, not at registration.
void registerRuns(WindowOpeners& openers, RunsHost& host)
{
    openers.add(QStringLiteral("MNUParamStudyBuilding"), [&host] {
        ParametricstudiesGenerell& w = host.buildingStudy();
        // The window object is kept between openings, so it is loaded again each time before it is
        // shown.
        w.Form_Load();
        w.exec();
    });
    openers.add(QStringLiteral("MNUParamStudyHeat"), [&host] {
        ParametricstudiesPrimHeat& w = host.unitStudy();
        w.Form_Load();
        w.exec();
    });
    // Goes through openAutoCalc, not just the window's show(), so that the results window is put
    // away first.
    openers.add(QStringLiteral("Auto Calculation Mode"), [&host] { host.openAutoCalc(); });
    openers.add(QStringLiteral("Senario mode"), [&host] {
        Scenario& w = host.scenario();
        w.show();
        w.raise();
    });
    openers.add(QStringLiteral("MNUMultiruns"), [&host] {
        Multiruns& w = host.multiruns();
        w.show();
        // show() does nothing for a window already open; raising and activating it brings it out
        // from behind the others.
        w.raise();
        w.activateWindow();
    });
}

}  // namespace kr7
