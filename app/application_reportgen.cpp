// The report generator's wiring: its window with the open project's values and a reader of reference
// projects, and the reading and calculating of a project file apart from the open project, which the
// combined run uses too.
#include "app/application.h"
#include "app/grunden.h"
#include "app/project_file_run.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/path_helpers.h"
#include "core/settings/adress.h"

#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <future>
#include "core/settings/benamningar.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/settings/registry.h"
#include "core/ui/data_file_locator.h"
#include "engine/driver/driver.h"
#include "engine/driver/case_pool.h"
#include "engine/driver/case_setup.h"
#include "engine/driver/run_tables.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_file.h"
#include "model/climate/climate_info.h"
#include "model/climate/climate_tables.h"
#include "model/heatproduction/prim_energy_data.h"
#include "model/heatproduction/primar_energi.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/results/result_set_store.h"
#include "model/schedules/shema_grupp.h"
#include "output/graphoptions/graph_option.h"
#include "output/reportgen/window/report_generator_windows.h"
#include "output/reportgen/window/report_graphs.h"
#include "project/file/project_file.h"
#include "project/file/project_file_context.h"
#include "project/services/project_sections.h"
#include "rules/bbr/run_check.h"
#include "project/services/project_services.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QFile>
#include <QFileInfo>

namespace kr7 {

namespace {

// The prompt of a reference project's read and calculation: nobody watches it, questions take the answer
// that reads on, and what was said is kept for the message of a file that fails.
class ReadingPrompt : public Prompt {
public:
    QStringList messages;

protected:
    Answer showMessage(const QString& text, Buttons buttons, Icon, const QString&) override
    {
        messages << text;
        switch (buttons) {
        case Buttons::YesNo:
        case Buttons::YesNoCancel: return Answer::Yes;
        case Buttons::AbortRetryIgnore: return Answer::Ignore;
        case Buttons::RetryCancel:
        case Buttons::OkCancel: return Answer::Cancel;
        default: return Answer::Ok;
        }
    }
    std::optional<QString> askText(const QString& text, const QString&, const QString&) override
    {
        messages << text;
        return std::nullopt;
    }
    std::optional<QString> chooseFile(bool, const FileChoice&) override { return std::nullopt; }
};

}  // namespace

ClimateReadServices Application::climateReadServices(Prompt& prompt)
{
    Application& a = *this;
    ClimateReadServices services{a.settings_->Adress(), a.settings_->Wsx, 0,
                                 dynamic_cast<ClimatInfoClass*>(a.settings_->ClimatInfo().get()), a.settings_->Language(),
                                 prompt, {}, {}, {}};
    services.LStrings = [&a](int n) { return a.settings_->Language().LStrings(n); };
    services.OpenFileAtNear = [&a](const QString& kind, QString& description, QString& found) {
        std::unique_ptr<QFile> file;
        const std::int16_t located = a.locator_->OpenFileAtNear(file, kind, QStringLiteral("INPUT"), description);
        if (located == 1)
            found = a.state_.FoundClimateFileName;
        return located;
    };
    return services;
}

void Application::readClimateNumber(std::int32_t number, ClimateClass& site, ClimateTables& tables, Prompt& prompt)
{
    ClimateChoice choice;
    choice.Kr_ClimateSite = number;
    ClimateReader reader(site, tables, choice, climateReadServices(prompt));
    reader.ReadClimateFile(number);
}

std::optional<ReadProjectFile> Application::readProjectFile(const QString& path, QString& error, Prompt& prompt)
{
    Application& a = *this;
    const Texts& texts = a.settings_->Language();
    if (!QFileInfo::exists(path)) {
        error = texts.Strings(ProjectFileText::NoSuchFile);
        return std::nullopt;
    }
    // The zone file goes into objects of its own: the open project, its schedules, climate and results
    // stay as they are.
    auto owned = std::make_shared<ProjectModel>(&texts);
    ProjectModel& project = *owned;
    project.HotWater.SetStartupValues();
    // The heat-production model takes its standard unit and unit texts from the library, as at start-up.
    project.heatProduction.setLibrary(a.heatPlants_.get());
    project.heatProduction.setUnitTexts(&texts, a.settings_->CurrencyName);
    project.heatProduction.TypeNr = a.heatPlants_->Heaters().StandardNr;
    auto GSOwned = std::make_shared<ShemaGrupp>();
    auto climateOwned = std::make_shared<ClimateClass>();
    auto tablesOwned = std::make_shared<ClimateTables>();
    ShemaGrupp& GS = *GSOwned;
    ClimateClass& climate = *climateOwned;
    ClimateTables& tables = *tablesOwned;
    BenämningarClass names;
    ClimateChoice choice;
    ClimateReader reader(climate, tables, choice, climateReadServices(prompt));
    bool climateRead = false;
    auto readClimate = [&](std::int32_t& n) {
        ProjectClimate& kv = project.kv;
        choice.Kr_ClimateSite = kv.Kr_ClimateSite;
        choice.SVEBY16 = kv.SVEBY16;
        choice.SVEBY16_Generation = kv.SVEBY16_Generation;
        choice.Ps_Sveby16SiteName = kv.Ps_Sveby16SiteName;
        reader.ReadClimateFile(n);
        kv.Kr_ClimateSite = choice.Kr_ClimateSite;
        kv.SVEBY16 = choice.SVEBY16;
        kv.SVEBY16_Generation = choice.SVEBY16_Generation;
        kv.Ps_Sveby16SiteName = choice.Ps_Sveby16SiteName;
        climateRead = true;
    };
    std::int16_t USERDAY_I = 1;
    ProjectGeometry geometry(&texts);
    auto sectionsOwned = std::make_shared<ProjectSections>();
    ProjectSections& sections = *sectionsOwned;
    ProjectFileContext f{project, *a.settings_, GS, names, climate, prompt, texts, USERDAY_I,
                         a.fileCtx_->tempFolder, a.fileCtx_->tempFolder, {}};
    f.services = MakeProjectFileServices(geometry, prompt, texts);
    ConnectSectionServices(f.services, sections, project, prompt, texts);
    f.services.ReadClimateFile = readClimate;
    // The program's built-in values that older files lack, and its number texts.
    f.services.detailDefaults = a.fileCtx_->services.detailDefaults;
    f.services.SignificantStr = a.fileCtx_->services.SignificantStr;
    // What the read writes into the program-wide settings is put back: the open project keeps its own.
    const ProgramFileStateSnapshot programState(*a.settings_);
    const int opened = OpenProjectFile(f, QFileInfo(path).absoluteFilePath(), 0);
    programState.restore(*a.settings_);
    if (opened == 0 || project.file.Pl_FileError != 0) {
        error = texts.Strings(ProjectFileText::ReadError);
        return std::nullopt;
    }
    if (!climateRead) {
        std::int32_t n = project.kv.Kr_ClimateSite;
        readClimate(n);
    }

    return ReadProjectFile{owned, GSOwned, climateOwned, tablesOwned, sectionsOwned};
}

std::optional<CalculatedProjectFile> Application::calculateProjectFile(const QString& path, QString& error, Prompt& prompt,
                                                                       int runs)
{
    const std::optional<ReadProjectFile> read = readProjectFile(path, error, prompt);
    if (!read)
        return std::nullopt;
    ProjectModel& project = *read->project;
    const Texts& texts = settings_->Language();
    CalculatedProjectFile out;
    out.results = std::make_shared<CalcResultSets>(&texts);
    RunTables run;
    RunKeep keep;
    CalcContext ctx(project, *read->climate, *out.results, *read->GS, run, keep, prompt, texts);
    UseCaseSteps(ctx, *read->site);
    ctx.endRequested = [this] { return endRequested_; };
    // The driver's signal at the end of each run counts the runs.
    ctx.hooks.ReportGenerateStar = [&out] { ++out.runs; };
    // Each run is checked against the file's own regulation settings, as a run of the open project is.
    ProjectSections& sections = *read->sections;
    ctx.hooks.RegulationFigures = [&sections](CalcContext& c, const Primärenergi& h) {
        return RunRegulationCheck(c, h, sections);
    };
    HeatModelRef heat;
    for (int r = 0; r < std::max(1, runs); ++r) {
        // Each run books its energies into a fresh copy of the file's heat supply.
        heat = std::make_shared<Primärenergi>(project.heatProduction);
        const RunOutcome outcome = RunCalculation(heat, ctx);
        if (!outcome.complete) {
            error = outcome.incomplete.join(QLatin1Char('\n'));
            return std::nullopt;
        }
    }
    out.heat = heat;
    for (int k = 0; k < 4; ++k)
        out.airFlows[std::size_t(k)] = run.caseBalance.Lv_AverageFlows(k, 0, 0);
    out.project = read->project;
    out.site = read->site;
    out.climate = read->climate;
    return out;
}

std::vector<std::optional<CalculatedProjectFile>> Application::calculateProjectFiles(const QStringList& paths,
                                                                                      QStringList& errors, int threads,
                                                                                      const std::function<void()>& pendingEvents)
{
    const Texts& texts = settings_->Language();
    errors.clear();
    // The files are read here, each once, into objects of their own; the pool only reads them.
    std::vector<std::optional<ReadProjectFile>> read;
    std::vector<std::unique_ptr<CaseShared>> shared;
    for (const QString& path : paths) {
        QString error;
        ReadingPrompt quiet;
        read.push_back(readProjectFile(path, error, quiet));
        if (!read.back() && error.isEmpty())
            error = quiet.messages.join(QLatin1Char('\n'));
        errors << error;
        shared.push_back(read.back() ? std::make_unique<CaseShared>(CaseShared{*read.back()->climate, *read.back()->site,
                                                                               *read.back()->GS, texts})
                                     : nullptr);
    }
    std::vector<std::optional<CalculatedProjectFile>> out(paths.size());
    std::vector<std::size_t> index;
    for (std::size_t i = 0; i < read.size(); ++i)
        if (read[i])
            index.push_back(i);
    if (index.empty())
        return out;
    CasePool pool(*shared[index.front()], threads);
    // Each case is checked against its file's own regulation settings, as a run of the open project is,
    // on a copy of its records of its own (the check writes its checked record there).
    std::vector<std::shared_ptr<ProjectSections>> sections(index.size());
    for (std::size_t k = 0; k < index.size(); ++k)
        sections[k] = std::make_shared<ProjectSections>(*read[index[k]]->sections);
    pool.prepare = [&sections](std::size_t k, CalcContext& ctx) {
        ProjectSections* own = sections[k].get();
        ctx.hooks.RegulationFigures = [own](CalcContext& c, const Primärenergi& h) { return RunRegulationCheck(c, h, *own); };
    };
    std::vector<std::array<float, 4>> flows(index.size());
    pool.collect = [&flows](std::size_t k, const CalcContext& ctx, CaseResult&) {
        for (int f = 0; f < 4; ++f)
            flows[k][std::size_t(f)] = ctx.tables.caseBalance.Lv_AverageFlows(f, 0, 0);
    };
    const auto runAll = [&] {
        return pool.run(index.size(), [&](std::size_t k) {
            PoolCase c;
            c.project = std::make_unique<ProjectModel>(*read[index[k]]->project);
            c.shared = shared[index[k]].get();
            return c;
        });
    };
    PoolOutcome done;
    if (pendingEvents) {
        // The pool only reads what was read above, so it can work on a thread of its own while this
        // thread lets the windows repaint.
        std::future<PoolOutcome> running = std::async(std::launch::async, runAll);
        while (running.wait_for(std::chrono::milliseconds(25)) != std::future_status::ready)
            pendingEvents();
        done = running.get();
    } else {
        done = runAll();
    }
    for (std::size_t k = 0; k < index.size(); ++k) {
        CaseResult& r = const_cast<CaseResult&>(done.cases[k]);
        const std::size_t i = index[k];
        if (!r.ran || !r.outcome.complete) {
            errors[qsizetype(i)] = r.outcome.incomplete.isEmpty() ? r.outcome.error : r.outcome.incomplete.join(QLatin1Char('\n'));
            continue;
        }
        CalculatedProjectFile f;
        f.project = std::shared_ptr<ProjectModel>(std::move(r.project));
        f.results = std::shared_ptr<CalcResultSets>(std::move(r.results));
        f.heat = r.heat;
        f.airFlows = flows[k];
        f.site = read[i]->site;
        f.climate = read[i]->climate;
        out[i] = std::move(f);
    }
    return out;
}

ReportSources Application::presentReportSources() const
{
    ReportSources s;
    s.project = project_.get();
    s.YearResult = calculated_ ? &resultSets_->CalcResult : nullptr;
    s.res = resultStore_.get();
    s.CurrentEconomy = &currentEconomyFigures_;
    s.ReferenceEconomy = &referenceEconomyFigures_;
    s.prompt = prompt_;
    s.texts = &settings_->Language();
    s.YearWord = settings_->languageEnvironment().YearWord;
    s.USERDAY_I = state_.USERDAY_I;
    s.SharedPrices = SharedCentralPrices(*settings_);
    return s;
}

QString Application::writableFolder(const QString& folder, const QString& own) const
{
    // The program's data folder is only read: what the user makes there goes to a folder of the user's
    // own under the documents, beside the projects.
    const QString data = QDir::cleanPath(QFileInfo(dataFolder_).absoluteFilePath());
    const QString asked = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (!folder.isEmpty() && asked.compare(data, Qt::CaseInsensitive) != 0
        && !asked.startsWith(data + QLatin1Char('/'), Qt::CaseInsensitive))
        return folder;
    const QString mine = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                             .filePath(QStringLiteral("KR7/") + own);
    QDir().mkpath(mine);
    return mine;
}

QString Application::writableReportsFolder(const QString& folder) const
{
    // The reports, definitions and diagrams the user makes go to the user's own reports folder.
    return writableFolder(folder, QStringLiteral("Reports"));
}

void Application::installReportGenerator()
{
    reportGenerator_ = std::make_shared<ReportGeneratorWindows>([this] {
        // The run log lies in the program's own temporary folder, beside its other logs.
        ReportGenerateContext c{*prompt_, settings_->Language(), {}, {}, {}, {}, {},
                                fileCtx_ ? fileCtx_->tempFolder : Registry::TempWorkFolder()};
        c.reportsFolder = [this] { return settings_->Adress().Reports()->Dir; };
        c.projectFolder = [this] { return settings_->Adress().Project()->Dir; };
        c.presentSources = [this] { return presentReportSources(); };
        c.calculate = [this](const QString& path, QString& error) -> std::optional<ReportProject> {
            ReadingPrompt quiet;
            // Twice, as for the open project: the second run starts from the memory curves of the first.
            std::optional<CalculatedProjectFile> file = calculateProjectFile(path, error, quiet, 2);
            if (!file) {
                if (error.isEmpty())
                    error = quiet.messages.join(QLatin1Char('\n'));
                return std::nullopt;
            }
            ReportProject p;
            p.runs = file->runs;
            p.project = file->project;
            p.results = file->results;
            p.heat = file->heat;
            // The result sets the file keeps, as the results window would show them.
            auto store = std::make_shared<ResultSetStore>();
            std::shared_ptr<ProjectModel> project = file->project;
            store->bindKept({[project](int slot) -> QString& { return project->keptResults(slot).name; },
                             [project](int slot) -> QString& { return project->keptResults(slot).fileName; },
                             [project](int slot, int key) -> float& { return project->keptResults(slot).values(key); }});
            p.store = store;
            return p;
        };
        c.pendingEvents = [] { QCoreApplication::processEvents(); };
        c.openDocument = [this](const QString& path) { desktop().openFile(path, {}); };
        // The folders follow the user's choices where their entries say so.
        const auto follow = [](const AdressSpecPtr& entry, const QString& file) {
            if (entry && entry->Update != 0)
                entry->Dir = PathFolderPart(QFileInfo(file).absoluteFilePath());
        };
        c.projectChosen = [this, follow](const QString& file) { follow(settings_->Adress().Project(), file); };
        c.definitionChosen = [this, follow](const QString& file) { follow(settings_->Adress().Reports(), file); };
        c.shippedReportsFolder = [this] { return QDir(dataFolder_).filePath(QStringLiteral("Reports")); };
        c.writableFolder = [this](const QString& folder) { return writableReportsFolder(folder); };
        // The report-diagram editor: one window for the run, made when the Options button first asks.
        c.graphOptions = [this, editor = std::make_shared<std::unique_ptr<GraphOption>>()](
                             const QString& path, const ReportDefinition& definition, const ReportDataMemory& memory) {
            if (!*editor)
                *editor = std::make_unique<GraphOption>(GraphOptionContext{
                    *prompt_, settings_->Language(), [this] { return settings_->Adress().Reports()->Dir; }, {}, {},
                    [this](const QString& folder) { return writableReportsFolder(folder); }});
            OpenGraphOption(**editor, path, [&](Graph& graph) { SetReportDataToGraph(graph, definition, memory, settings_->Language()); });
        };
        return c;
    }, [this] { return static_cast<QWidget*>(mainWindow_.get()); });
    registerReportGeneratorWindows(*openers_, *reportGenerator_);
}

}  // namespace kr7
