// The application object's wiring of the total analysis: the window on "Totalanalys" runs the analysis
// on copies of the open project's building, stores its cases as project files in a folder of its own
// under the temporary folder, and the reset window puts a chosen case back into the open project.
#include "app/application.h"

#include "app/combined_run_host.h"
#include "app/grunden.h"
#include "core/base/prompt.h"
#include "core/settings/program_settings.h"
#include "core/ui/main_module.h"
#include "core/ui/window_openers.h"
#include "economy/total/total_measures.h"
#include "input/totalanalysis/calcyl_sheet.h"
#include "input/totalanalysis/total_analysis_window.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_tables.h"
#include "model/results/calc_results.h"
#include "model/project/project_model.h"
#include "output/print/print_engine.h"
#include "output/reports/sheet_header.h"
#include "project/file/project_body.h"
#include "project/file/project_file.h"
#include "project/file/project_file_context.h"
#include "project/services/project_sections.h"
#include "project/zonelist/zone_list.h"
#include "project/zonelist/zone_shares.h"
#include "app/project_file_run.h"
#include "results/totalanalysis/reset_window.h"
#include "results/totalanalysis/service_life_window.h"
#include "results/totalanalysis/total_result_window.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace kr7 {

QString Application::totalAnalysisCaseFolder() const { return totalCases_ ? totalCases_->path() : QString(); }

bool Application::writeTotalAnalysisCase(const ProjectModel& model, const ShemaGrupp* schedules, const QString& path)
{
    ProjectModel copy = model;
    // The writer takes the set it could also read into: the case's own schedules go through a copy.
    std::optional<ShemaGrupp> own;
    if (schedules)
        own.emplace(*schedules);
    ProjectFileContext f{copy,          *settings_, own ? *own : scheduleSet(), settings_->languageEnvironment().Benämningar(),
                         *climate_,     *prompt_,   settings_->Language(), state_.USERDAY_I, fileCtx_->dataFolder,
                         fileCtx_->tempFolder, fileCtx_->services};
    // The heat production of the case is the case's own.
    ConnectSectionServices(f.services, *sections_, copy, *prompt_, settings_->Language());
    const ProgramFileStateSnapshot programState(*settings_);
    const bool written = WriteProjectFile(f, path);
    programState.restore(*settings_);
    return written;
}

bool Application::loadTotalAnalysisCase(const QString& path, const std::vector<int>& measures, const QString& origin,
                                        bool changed)
{
    const Texts& texts = settings_->Language();
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        prompt_->message(texts.Strings(1445) + QLatin1Char('\n') + path + QStringLiteral(" !"), Buttons::Ok,
                         Icon::Exclamation, texts.Strings(1446));
        return false;
    }
    activeToModel();
    const ActiveProject own = activeProject_;
    // The analysis stays the one that was run: the case file carries it without its results.
    const TotalAnalysClass analysis = sections_->GlobalTotalAnalys;
    const int opened = OpenProjectFile(*fileCtx_, path, 1);
    sections_->GlobalTotalAnalys = analysis;
    if (opened == 0 || project_->file.Pl_FileError != 0)
        return false;
    modelToActive();
    activeProject_.ProjectName = own.ProjectName;
    activeProject_.ProjectFileTitle = own.ProjectFileTitle;
    activeProject_.Ps_AktuelProjectFile = own.Ps_AktuelProjectFile;
    activeProject_.LastSaveAsFile = own.LastSaveAsFile;
    activeProject_.SavedStamp = own.SavedStamp;
    activeProject_.ChangeStamp = own.ChangeStamp;
    activeToModel();
    for (int m : measures)
        applyTotalAnalysisMeasure(analysis, m);
    // Two calculations in a row: the results window's previous figures are then the chosen building's
    // too, not those of the building the program held before.
    calculateAfterInput(origin, 2, changed);
    module_->RedrawResultDiagrams();
    mainWindow_->show();
    mainWindow_->raise();
    return true;
}

void Application::applyTotalAnalysisMeasure(const TotalAnalysClass& a, int m)
{
    MeasureSurroundings around;
    around.SolarArea = a.SolarArea;
    around.ElBehov = a.ElBehov;
    around.texts = &settings_->Language();
    around.schedules = [this] { return &scheduleSet(); };
    around.prompt = prompt_;
    const MeasureOutcome o = SetTotalAnalysFaktorer(a, m, *project_, around);
    for (const QString& text : o.messages)
        prompt_->message(text);
}

TotalAnalys& Application::totalAnalysisWindow()
{
    if (totalAnalysis_)
        return *totalAnalysis_;
    const Texts& texts = settings_->Language();
    TotalAnalysisWindowContext c{*prompt_, texts, {}, {}, {}, {}, {}, {}, {}, 0, {}};
    c.analysis = [this]() -> TotalAnalysClass& { return sections_->GlobalTotalAnalys; };
    c.measureBuilding = [this] {
        activeToModel();
        MeasureEditorBuilding b;
        b.values = project_->building;
        // A solar measure sized by its share of the hot water or the electricity takes the year of the
        // last calculation, as the analysis itself does.
        b.costs = MeasureBuilding::of(project_->building, calculated_ ? &resultSets_->CalcResult : nullptr);
        b.roomTypes = project_->lv.Ll_Max_rumstyper;
        b.shadeKind = project_->kr.Kr_ShadeFacadeSel;
        b.roomTypeName = [this](int t) { return t >= 0 && t <= 100 ? project_->lv.Ps_Typename(t) : QString(); };
        return b;
    };
    c.projectFolder = [this] { return settings_->Adress().Project()->Dir; };
    c.settings = settings_.get();
    c.roofArea = [this] { return project_->building.Kr_Roof(0); };
    c.fileVersion = static_cast<std::int32_t>(ProjectFileVersion);
    c.applyMeasure = [this](const TotalAnalysClass& a, int m, bool recalculate) {
        activeToModel();
        applyTotalAnalysisMeasure(a, m);
        // The open project changed: the backups written before the measure stay for Undo.
        modelToActive(UndoHistory::Keep);
        if (recalculate) {
            // Two calculations in a row, as after the other inputs that change the building's systems.
            calculateAfterInput(QStringLiteral("Totalanalys 1"), 2);
            module_->RedrawResultDiagrams();
        } else {
            module_->StampProjectChange();
        }
    };
    c.building = [this] {
        activeToModel();
        return std::shared_ptr<const ProjectModel>(std::make_shared<ProjectModel>(*project_));
    };
    c.shared = [this] { return CaseShared{*climateTables_, *climate_, scheduleSet(), settings_->Language()}; };
    // The combined building of a zone list: every zone's project file read, with its own climate.
    auto zonesOf = [this](std::shared_ptr<zonelist::ZoneList> list) -> std::shared_ptr<const CombinedZones> {
        const Texts& texts = settings_->Language();
        auto out = std::make_shared<CombinedZones>();
        out->zones = list;
        const int T = zonelist::TimeZones(*list);
        const int A = zonelist::AreaZones(*list);
        for (int t = 1; t <= T; ++t)
            for (int a = 1; a <= A; ++a) {
                const QString& path = list->Kr_BatchFiler(t, a).Filname;
                QString error;
                std::optional<ReadProjectFile> read = readProjectFile(path, error, *prompt_);
                if (!read) {
                    // The run can't go on without this zone: say which file.
                    prompt_->message(texts.Strings(6600) + QLatin1Char('\n') + path +
                                         (error.isEmpty() ? QString() : QLatin1Char('\n') + error),
                                     Buttons::Ok, Icon::Exclamation);
                    return nullptr;
                }
                out->buildings.push_back(read->project);
                out->shared.push_back(CaseShared{*read->climate, *read->site, *read->GS, texts});
                out->keep.push_back(read->climate);
                out->keep.push_back(read->site);
                out->keep.push_back(read->GS);
            }
        return out;
    };
    c.combinedBuilding = [this, zonesOf](const QString& file) -> std::shared_ptr<const CombinedZones> {
        auto list = std::make_shared<zonelist::ZoneList>();
        if (!zonelist::ReadBatchList(*list, file, *prompt_, settings_->Language(), settings_->Language().startupTexts()))
            return nullptr;
        return zonesOf(list);
    };
    c.Kr_BatchOpen = [this] { return combinedRun_->Kr_BatchOpen(); };
    c.combinedRunBuilding = [this, zonesOf]() -> std::shared_ptr<const CombinedZones> {
        // A list that names no zone file is no building to analyse.
        if (project_->zones.Kr_BatchFiler(1, 1).Filname.isEmpty()) {
            prompt_->message(settings_->Language().Strings(4753));
            return nullptr;
        }
        return zonesOf(std::make_shared<zonelist::ZoneList>(project_->zones));
    };
    c.chooseZoneList = [this](zonelist::ZoneList& list, bool& read) {
        ProgramSettings& settings = *settings_;
        return zonelist::OpenBatchList(list, *prompt_, settings.Language(), settings.Language().startupTexts(),
                                       settings.Adress().DirName(QStringLiteral("Project"), *prompt_), &read);
    };
    c.zoneList = [this]() -> const zonelist::ZoneList& { return project_->zones; };
    c.storeZoneList = [this](const zonelist::ZoneList& list) { combinedRun_->storeZoneList(list); };
    c.storeCases = [this](const std::vector<StoredCase>& cases) -> std::optional<QStringList> {
        // One folder per analysis: the previous analysis's cases go now.
        totalCases_ = std::make_unique<QTemporaryDir>(QDir(QDir::tempPath()).filePath(QStringLiteral("KR7_TotalAnalys_XXXXXX")));
        if (!totalCases_->isValid()) {
            prompt_->message(settings_->Language().Strings(4769) + totalCases_->errorString(), Buttons::Ok,
                             Icon::Exclamation);
            totalCases_.reset();
            return std::nullopt;
        }
        QStringList paths;
        for (const StoredCase& stored : cases) {
            const QString path = QDir(totalCases_->path()).filePath(TotalCaseFileName(stored));
            if (!writeTotalAnalysisCase(*stored.building, stored.schedules.get(), path))
                return std::nullopt;
            paths << path;
        }
        return paths;
    };
    c.openResult = [this](const TotalAnalysClass& a) {
        // Built afresh for every showing after a run.
        totalResult_ = std::make_unique<TotalAnalysResultat>(settings_->Language(), printEngine_.get(), totalAnalysis_.get(),
                                                             prompt_);
        // The measures left out are costed on the building as entered, which a run never changes; a
        // solar measure sized by its share of the hot water or the electricity on the year of the last
        // calculation, as the measure editor and the analysis size it.
        activeToModel();
        totalResult_->Form_Load(a, MeasureBuilding::of(project_->building, calculated_ ? &resultSets_->CalcResult : nullptr));
        totalResult_->show();
        totalResult_->raise();
    };
    c.openServiceLife = [this](TotalAnalysClass& a, TotalAnalysÅtgärd& editor) {
        // Beside the editor, which stays usable while it is open.
        totalLife_ = std::make_unique<TotalAnalysAddBrukstid>(a, *prompt_, settings_->Language(), &editor);
        totalLife_->added = [&editor](int) { editor.ServiceLifeAdded(); };
        totalLife_->show();
    };
    c.openReset = [this](const TotalAnalysClass& a) {
        TotalResetContext r{settings_->Language(), {}, {}};
        r.apply = [this](const std::vector<int>& measures, const QString& origin) {
            activeToModel();
            for (int m : measures)
                applyTotalAnalysisMeasure(sections_->GlobalTotalAnalys, m);
            modelToActive(UndoHistory::Keep);
            calculateAfterInput(origin, 2, !measures.empty());
            module_->RedrawResultDiagrams();
            mainWindow_->show();
            mainWindow_->raise();
            return true;
        };
        r.load = [this, apply = r.apply](int caseIndex, const std::vector<int>& measures, const QString& origin) {
            const TotalAnalysClass& g = sections_->GlobalTotalAnalys;
            const QString& stored = g.memory(caseIndex, 0, 0);
            // The building before the analysis (case -1) with no measure applied is the project as it
            // was: bringing it back is no change of the project.
            const bool changed = caseIndex >= 0 || !measures.empty();
            if (!stored.isEmpty())
                return loadTotalAnalysisCase(stored, measures, origin, changed);
            // A combined building's analysis stores its zones, not the open project: the project is the
            // building as entered, which the run never changed.
            return apply(measures, origin);
        };
        totalReset_ = std::make_unique<TotalAnalys_Reset>(std::move(r), mainWindow_.get());
        totalReset_->setWindowModality(Qt::ApplicationModal);
        totalReset_->Form_Load(a);
        totalReset_->show();
        totalReset_->raise();
    };
    c.openCalcyl = [this](const TotalAnalysClass& a) {
        // The floor the analysis ran on: the combined building's total when a combined run with
        // several area zones is open, else the project's own.
        activeToModel();
        double floor = project_->building.Kr_Totalyta;
        if (combinedRun_->Kr_BatchOpen() && zonelist::AreaZones(project_->zones) > 1)
            floor = project_->zones.Kr_BatchFiler(0, 0).TotArea;
        CalcylSheet sheet(*prompt_, settings_->Language(), settings_->DefinedLanguage(), SheetOfAnalysis(a, floor, &settings_->Language()),
                          totalAnalysis_.get());
        sheet.exec();
    };
    c.printEngine = printEngine_.get();
    c.header = [this] { return sheetHeaderSource(); };
    c.showMainWindow = [this](bool shown) { mainWindow_->setVisible(shown); };
    c.analysisEdited = [this] { module_->StampProjectChange(); };
    c.closeResult = [this] {
        if (totalResult_)
            totalResult_->close();
    };
    totalAnalysis_ = std::make_unique<TotalAnalys>(std::move(c), mainWindow_.get());
    return *totalAnalysis_;
}

void Application::installTotalAnalysisWindows()
{
    openers_->add(QStringLiteral("MNU_Total"), [this] {
        TotalAnalys& w = totalAnalysisWindow();
        if (!w.isVisible())
            w.Form_Load();
        w.show();
        w.raise();
        w.activateWindow();
    });
}

}  // namespace kr7
