#include "app/application.h"
#include "app/combined_run_host.h"
#include "app/runs_host.h"
#include "input/economy/costs_konstants.h"
#include "input/economy/economy_windows.h"
#include "economy/multi_calkyl.h"

#include "app/backup/restore_old_runs_form.h"
#include "app/grunden.h"
#include "app/mainwindow/calc_notice.h"
#include "app/mainwindow/main_commands.h"
#include "app/mainwindow/program_exit.h"
#include "app/windows/notes_window.h"
#include "app/windows/check_update.h"
#include "app/windows/option_form.h"
#include "output/reportgen/data_container.h"
#include "app/windows/sheet_header_editor.h"
#include "app/windows/project_header.h"
#include "app/windows/project_search.h"
#include "app/windows/version_date_window.h"
#include "app/startup/present.h"
#include "app/windows/info_windows.h"
#include "app/windows/message_banner.h"
#include "app/startup_dialogs.h"
#include "app/test_function_form.h"
#include "core/ui/window_openers.h"
#include "input/climate_data/climate_data_menu.h"
#include "input/construction/construction_windows.h"
#include "input/geometry/geometry_windows.h"
#include "input/internal_gains/internal_gains_windows.h"
#include "input/languagetool/language_windows.h"
#include "input/schedules/schedule_windows.h"
#include "input/standard_values/standard_values_windows.h"
#include "input/thermal_bridges/thermal_bridge_windows.h"
#include "input/climate_control/climate_control_windows.h"
#include "input/energy_supply/energy_supply_windows.h"
#include "input/heatproduction/heat_production_windows.h"
#include "input/solar/solar_windows.h"
#include "input/solar/sol_load_windows.h"
#include "input/type_buildings/type_building_windows.h"
#include "results/figures/figure_menus.h"
#include "core/base/data_folder.h"
#include "core/base/errors.h"
#include "core/settings/adress.h"
#include "core/settings/kr7_enviroment.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/settings/recent_projects.h"
#include "core/files/path_helpers.h"
#include "core/settings/registry.h"
#include "core/settings/std_lang.h"
#include "core/ui/data_file_locator.h"
#include "core/files/data_folders.h"
#include "core/ui/form_translation.h"
#include "core/base/message_boxes.h"
#include "core/ui/menu_entries.h"
#include "core/ui/window_keeping.h"
#include "engine/driver/climate_step.h"
#include "engine/driver/driver.h"
#include "engine/driver/envelope_loss.h"
#include "core/base/conversions.h"
#include "engine/driver/case_setup.h"
#include "engine/driver/solar_gains.h"
#include "engine/driver/solar_sun_factors.h"
#include "input/air_treatment/air_treatment_windows.h"
#include "input/geometry/graph_menu.h"
#include "input/building_dialogs/controlled_area.h"
#include "input/construction/bygg_kon.h"
#include "input/construction/construct_spec.h"
#include "input/construction/calc_leak_form.h"
#include "input/construction/calculate_wall.h"
#include "input/ground/ground_window.h"
#include "input/climate_data/climate_data_menu.h"
#include "input/hotwater/hot_water_ben.h"
#include "input/hotwater/hot_water_form.h"
#include "input/hotwater/hot_water_ii_form.h"
#include "input/hotwater/hot_water_menu.h"
#include "input/internal_gains/user.h"
#include "input/languagetool/benamningar_window.h"
#include "input/languagetool/formhandler.h"
#include "input/schedules/main_module_host.h"
#include "input/schedules/month_cut_offs.h"
#include "input/schedules/month_print.h"
#include "output/excel/excel_windows.h"
#include "output/excel/building_import_window.h"
#include "output/export/input_data_window.h"
#include "output/export/export_settings_form.h"
#include "output/export/variable_table.h"
#include "output/export/curve_export_window.h"
#include "output/charts/graph_primitives.h"
#include "output/reports/thermal_bridge_sheets.h"
#include "input/thermal_bridges/um_window.h"
#include "input/standard_values/set_indata.h"
#include "input/type_buildings/easy_input.h"
#include "model/project/type_building_rescale.h"
#include "input/schedules/per_list.h"
#include "input/schedules/power_sche.h"
#include "input/climate/climate_windows.h"
#include "input/shading/horizon_menu.h"
#include "output/reports/material_list.h"
#include "input/uvalue/uvalue_windows.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_info.h"
#include "model/climate/climate_lib.h"
#include "model/climate/climate_tables.h"
#include "model/hotwater/hot_water_run.h"
#include "model/climate/own_climate.h"
#include "model/envelope/layered_construction.h"
#include "model/envelope/material.h"
#include "model/heatproduction/prim_energy_data.h"
#include "model/library/description_libraries.h"
#include "model/heatproduction/heat_pump_report.h"
#include "model/heatproduction/primar_energi.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/results/regulation_rule.h"
#include "model/schedules/shema_grupp.h"
#include "output/print/print_engine.h"
#include "output/print/print_preview_window.h"
#include "output/reports/horizon_page.h"
#include "results/figures/average_flow.h"
#include "results/figures/change_results.h"
#include "results/figures/figure_menus.h"
#include "results/views/energy_balance_windows.h"
#include "results/month/month_data_window.h"
#include "results/views/analysis_windows.h"
#include "results/views/balance_views.h"
#include "results/feby12/feby12_windows.h"
#include "input/totalanalysis/total_analysis_window.h"
#include "results/totalanalysis/reset_window.h"
#include "results/totalanalysis/service_life_window.h"
#include "results/totalanalysis/total_result_window.h"
#include "project/defaults/project_defaults.h"
#include "project/file/number_text.h"
#include "project/file/project_file.h"
#include "project/backup/program_backup.h"
#include "project/file/project_preview.h"
#include "project/file/run_backups.h"
#include "project/file/variable_dump.h"
#include "project/zonelist/zone_list.h"
#include "project/services/project_sections.h"
#include "rules/bbr/run_check.h"
#include "input/building_dialogs/building_dialogs.h"
#include "project/services/project_services.h"
#include "model/results/result_set_store.h"
#include "output/reports/geometry_description_print.h"
#include "output/reports/sheet_header.h"
#include "results/regulation/bbr_ask.h"
#include "rules/bbr/swedish_rules.h"
#include "app/windows/document_viewer.h"
#include "results/regulation/regulation_texts.h"
#include "results/regulation/regulation_windows.h"
#include "results/window/res.h"
#include "results/window/results_menu.h"
#include "results/views/plant/plant_windows.h"
#include "results/views/result_view_windows.h"

#include <QAction>
#include <QMenuBar>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QUrl>
#include <QClipboard>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>

namespace kr7 {

namespace {

// The start window's progress text while the heat-plant library is read.
constexpr int HeatPlantProgressText = 7908;
// The message for an error a window's handler let go, and the advice that follows it.
constexpr int UnexpectedErrorText = 4561;
// "The project %1 is already open in another KR7 program that is running. ..."
constexpr int OpenElsewhereText = 8195;
// "The file %1 cannot be saved. Do you want to choose another name?", under "Cannot save %1!".
constexpr int CannotSaveQuestionText = 8900, CannotSaveTitleText = 8901;

// Start-up windows of a run that asks nothing: the first start keeps the program folder, and of two
// settings files none is chosen (the standard one stays).
class QuietStartup : public StartupWindows {
public:
    FirstStart firstStart(ProgramSettings& settings) override
    {
        FirstStart kept;
        kept.rootDir = settings.SROOTDIR;
        return kept;
    }
    SettingsFileChoice chooseSettingsFile(const QStringList&, const QStringList&, const QString&) override
    {
        return {};
    }
};

// The program path of a desktop entry's Exec line (its first argument, unquoted); empty without one.
QString execProgram(const QString& desktopFile)
{
    QFile f(desktopFile);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (!line.startsWith(QStringLiteral("Exec=")))
            continue;
        const QString value = line.mid(5);
        if (!value.startsWith(QLatin1Char('"')))
            return value.section(QLatin1Char(' '), 0, 0);
        QString path;
        for (qsizetype i = 1; i < value.size(); ++i) {
            const QChar c = value[i];
            if (c == QLatin1Char('\\') && i + 1 < value.size()) {
                path += value[++i];
                continue;
            }
            if (c == QLatin1Char('"'))
                break;
            path += c;
        }
        return path;
    }
    return {};
}

// Pixels to twips with the screen's logical resolution.
float twips(int pixels, qreal dotsPerInch)
{
    return float(pixels * 1440.0 / (dotsPerInch > 0 ? dotsPerInch : 96.0));
}

}  // namespace

// The settings' owned objects of the model layer are the model's own classes.
class Application::ProgramEnvironment : public SettingsEnvironment {
public:
    ProgramEnvironment(const SettingsEnvironment& base, QtTranslation& qtTranslation)
        : SettingsEnvironment(base), qtTranslation_(qtTranslation)
    {
    }
    void languageChosen(const QString& name) const override { qtTranslation_.follow(name); }
    void languageLoaded(const QStringList& formerTexts) const override
    {
        if (followLanguage)
            followLanguage(formerTexts);
    }
    // Set once the windows can be made.
    std::function<void(const QStringList&)> followLanguage;
    std::shared_ptr<ScheduleSetPart> makeScheduleSet() const override { return std::make_shared<ShemaGrupp>(); }
    std::shared_ptr<SlabInputPart> makeSlabInput() const override { return std::make_shared<envelope::UvalBaseType>(); }
    std::shared_ptr<LayerPart> makeLayer() const override { return std::make_shared<envelope::LagerMaterialTyp>(); }
    std::shared_ptr<ClimateLibPart> makeClimateLib() const override { return std::make_shared<ClimateLibClass>(); }
    std::shared_ptr<ClimatInfoPart> makeClimatInfo() const override { return std::make_shared<ClimatInfoClass>(); }

private:
    QtTranslation& qtTranslation_;
};

// The schedule windows' host; a window whose OK changes more than the shared routines know of says so
// through beforeStamp.
class Application::ScheduleHost : public MainModuleScheduleHost {
public:
    using MainModuleScheduleHost::MainModuleScheduleHost;
    std::function<void()> beforeStamp;
    // A calculation started by these windows is a new result, which the results window's next
    // selection of its bar takes up.
    std::function<void()> beforeCalculate;
    std::function<void()> selectStaple;
    // The internal-gains window's OK checks its inputs again after a schedule was changed.
    std::function<void()> recheck;
    void setRecheckPending() override
    {
        if (recheck)
            recheck();
    }
    void StampProjectChange() override
    {
        if (beforeStamp)
            beforeStamp();
        MainModuleScheduleHost::StampProjectChange();
    }
    void calculate(const QString& origin) override
    {
        if (beforeCalculate)
            beforeCalculate();
        MainModuleScheduleHost::calculate(origin);
    }
    void select_staple() override
    {
        if (selectStaple)
            selectStaple();
    }
};

// What the per-window language texts read of the settings.
class Application::LanguageFolder : public StdLangSettings {
public:
    LanguageFolder(ProgramSettings& settings, QString userData) : settings_(settings), userData_(std::move(userData)) {}
    QString languageFolder() const override
    {
        const AdressSpecPtr entry = settings_.Adress().Language();
        return entry ? entry->Dir : QString();
    }
    QString& definedLanguage() override { return settings_.Language().DefinedLanguage; }
    QString currencyName() const override { return settings_.CurrencyName; }
    // The log of missing texts and the language tool's window files.
    QString userFolder() const override { return QDir(userData_).filePath(QStringLiteral("Language")); }

private:
    ProgramSettings& settings_;
    QString userData_;
};

StartSetup StartSetup::desktop(const QString& command)
{
    StartSetup s;
    s.command = command;
    s.registerFileType = true;
    s.startSequence = true;
    s.updateCheck = true;
    s.desktopOpener = std::make_shared<SystemDesktop>();
    return s;
}

StartSetup StartSetup::quiet(const QString& registryFolder)
{
    StartSetup s;
    s.registryFolder = registryFolder;
    s.interactive = false;
    s.desktopOpener = std::make_shared<KeptDesktop>();
    return s;
}

Application::Application(QString programFolder, Prompt* prompt)
    : Application(std::move(programFolder), prompt,
                  StartSetup::quiet(QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
                                        .filePath(QStringLiteral("registry"))))
{
}

Application::Application(QString programFolder, Prompt* prompt, StartSetup setup)
    : programFolder_(std::move(programFolder)), prompt_(prompt ? prompt : &qtPrompt_), setup_(std::move(setup))
{
    // A setup without a desktop starts no program of it: every document handed over is said unshown.
    if (!setup_.desktopOpener) {
        auto none = std::make_shared<KeptDesktop>();
        none->shows = false;
        setup_.desktopOpener = std::move(none);
    }
}

Application::~Application()
{
    MessageBoxes::ActiveChildCaption() = nullptr;
    // The windows go first: they hold references into the objects below them.
    checkUpdate_.reset();
    startUpdateCheck_.reset();
    installerFetch_.reset();
    sheetHeader_.reset();
    optionForm_.reset();
    notes_.reset();
    versionDateWindow_.reset();
    projectSearch_.reset();
    resultFigureWindows_.reset();
    climateDataWindows_.reset();
    uvalueWindows_.reset();
    present_.reset();
    restoreForm_.reset();
    about_.reset();
    updateLog_.reset();
    welcome_.reset();
    testFunctionForm_.reset();
    // Windows owned here whose parent is the main window go before it, so that Qt does not delete them
    // a second time.
    heatProductionWindows_.reset();
    reportGenerator_.reset();
    solarWindows_.reset();
    energySupplyWindows_.reset();
    climateControlWindows_.reset();
    airTreatmentWindows_.reset();
    analysisWindows_.reset();
    balanceViews_.reset();
    regulationWindows_.reset();
    excelWindows_.reset();
    exportWindows_.reset();
    variableTable_.reset();
    curveExport_.reset();
    buildingImport_.reset();
    inputExport_.reset();
    energyBalanceWindows_.reset();
    feby12Windows_.reset();
    totalLife_.reset();
    totalReset_.reset();
    totalResult_.reset();
    totalAnalysis_.reset();
    totalCases_.reset();
    economyWindows_.reset();
    solLoadWindows_.reset();
    buildingDialogs_.reset();
    constructionWindows_.reset();
    thermalBridgeWindows_.reset();
    standardValuesWindows_.reset();
    typeBuildingWindows_.reset();
    languageWindows_.reset();
    // The internal-gains window works with the schedule editor, so it goes before the schedule windows.
    internalGainsWindows_.reset();
    scheduleWindows_.reset();
    geometryWindows_.reset();
    hotWaterWindows_.reset();
    horizonWindows_.reset();
    printPreviews_.clear();
    monthPrint_.reset();
    printEngine_.reset();
    res_.reset();
    if (mainWindow_)
        mainWindow_->setMainModule(nullptr);
    mainWindow_.reset();
}

bool Application::start()
{
    dataFolder_ = findDataFolder(programFolder_);
    if (dataFolder_.isEmpty()) {
        prompt_->message(missingDataFolderMessage(programFolder_), Buttons::Ok, Icon::Critical);
        return false;
    }

    // Qt's own texts in the program's language: what the system's Qt catalogue lacks is in the data folder.
    qtTranslation_.setSupplementFolder(QDir(dataFolder_).filePath(QStringLiteral("Language")));
    // The settings: the program folder of the folder table is the data folder, where the language files
    // and libraries are; it is only read. KR7.INI lies in the user's settings folder.
    environment_ = std::make_unique<ProgramEnvironment>(
        SettingsEnvironment::forProgram(dataFolder_, QCoreApplication::applicationFilePath()), qtTranslation_);
    environment_->registryFolder = setup_.registryFolder;
    QDir().mkpath(environment_->tempFolder);

    // The command line: "reset" (any case) resets the settings once the user agrees; anything else
    // names a project file to open once the main window is up.
    QString settingsCommand;
    QString startFile;
    const QString command = setup_.command.trimmed();
    if (command.compare(QLatin1String("reset"), Qt::CaseInsensitive) == 0) {
        // Asked before any language file is read: in Swedish for a Swedish user, else in English. Yes
        // deletes the settings of every edition and ends the program; the next start begins afresh.
        const bool swedish = QLocale::system().language() == QLocale::Swedish;
        const QString question = swedish
            ? QStringLiteral("Vill du ta bort inställningarna för programmet och sätta dom till standard?")
            : QStringLiteral("Do you want to delete the settings for the program and set to defalult?");
        if (prompt_->message(question, Buttons::YesNo, Icon::Question, QStringLiteral("ERROR")) == Answer::Yes) {
            deleteProgramSettings({environment_->settingsFolder, environment_->currentFolder});
            return false;
        }
    } else if (!command.isEmpty()) {
        startFile = QString(command).remove(QLatin1Char('"')).trimmed();
        settingsCommand = startFile;
        // A name that is no file is spelt out character by character with each one's code, so that a
        // character the shell mangled shows; the start project tells it again.
        if (!QFileInfo(startFile).isFile()) {
            QString listing;
            for (const QChar c : startFile)
                listing += c + QLatin1Char('(') + QString::number(c.unicode()) + QLatin1Char(')');
            prompt_->message(listing + QLatin1Char('\r') + QStringLiteral("Cant find the file"), Buttons::Ok);
        }
    }
    try {
        settings_ = std::make_unique<ProgramSettings>(*environment_);
        // The questions of the settings start-up come in the user's own language, the rest of the run
        // in the language chosen.
        qtTranslation_.follow(settings_->DefinedLanguage());
        QuietStartup quiet;
        // An installed program's first start asks nothing about the folder it is installed in.
        StartupDialogs dialogs(nullptr, isInstalledProgram(programFolder_));
        StartupWindows& windows =
            setup_.windows ? *setup_.windows : setup_.interactive ? static_cast<StartupWindows&>(dialogs) : quiet;
        if (settings_->Initialize(settingsCommand, windows, *prompt_) != ProgramSettings::StartupResult::Continue)
            return false;
        qtTranslation_.follow(settings_->DefinedLanguage());
        // The main part of the program starts: the registry copy is refreshed when the settings ask so.
        // The start sequence does it once the description libraries have settled their file names.
        if (settings_->DontUseReg == 0 && !setup_.startSequence)
            settings_->Transfer_FromTo_Reg(QStringLiteral("Save"), *prompt_);
    } catch (const RuntimeError& e) {
        prompt_->message(e.message(), Buttons::Ok, Icon::Critical);
        return false;
    }

    if (setup_.startSequence)
        openStartForm();
    makeProgramObjects();
    if (setup_.registerFileType)
        registerFileType();
    if (setup_.startSequence) {
        // A fault of the start itself is told, and the program does not start half-made.
        try {
            return runStartSequence(startFile);
        } catch (const std::exception& e) {
            prompt_->message(QStringLiteral("Error in starting the program :") + QString::fromLocal8Bit(e.what()),
                             Buttons::Ok);
            return false;
        }
    }
    mainWindow_->showPlaced(*settings_);
    return true;
}

void Application::makeProgramObjects()
{
    const Texts& texts = settings_->Language();
    // A file window whose caller knows no folder of its own starts in the user's projects folder, the
    // folder the project windows follow.
    prompt_->setStartFolder([this] {
        const AdressSpecPtr projects = settings_->Adress().Project();
        return projects ? projects->Dir : QString();
    });
    state_.runState.set(ProgramRunState::Idle);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        state_.ScreenAreaWidth = twips(area.width(), screen->logicalDotsPerInchX());
        state_.ScreenAreaHeight = twips(area.height(), screen->logicalDotsPerInchY());
    }
    project_ = std::make_unique<ProjectModel>(&texts);
    project_->HotWater.SetStartupValues();
    resultSets_ = std::make_unique<CalcResultSets>(&texts);
    climate_ = std::make_unique<ClimateClass>();
    geometry_ = std::make_unique<ProjectGeometry>(&texts);
    sections_ = std::make_unique<ProjectSections>(
        TotalAnalysEnvironment{environment_->tempFolder, QLocale::system(), {}, &texts});
    // The per-user data folder holds what the program writes for the user beside the settings: the
    // temporary project copy, the run backups and the log of missing window texts.
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(userData);
    languageFolder_ = std::make_unique<LanguageFolder>(*settings_, userData);
    stdLang_ = std::make_unique<StdLang_Class>(*languageFolder_, texts, *prompt_);
    locator_ = std::make_unique<DataFileLocator>(*settings_, state_, *prompt_);
    // A run without windows of its own to wait on leaves a missing data file unlocated instead of
    // waiting on the file window.
    if (setup_.fileWindow)
        locator_->showWindow = setup_.fileWindow;
    else if (!setup_.interactive)
        locator_->showWindow = [](StartSelectFile&) {};
    // The heat-plant library, then the project's heat-production model, which takes its standard unit
    // from it; the library file is read once the description files are there: in the start sequence
    // after the other description libraries, with its own progress text.
    heatPlants_ = std::make_unique<PrimEnergyData>(prompt_, &texts, settings_->CurrencyName);
    // A Yes to the library's index question ends the program at once; an automatic run asks nothing.
    heatPlants_->setEnding(nullptr, [this] { return runKeep_.Pl_AutoCalc == 1; });
    project_->heatProduction.setLibrary(heatPlants_.get());
    project_->heatProduction.setUnitTexts(&texts, settings_->CurrencyName);
    if (!setup_.startSequence)
        readHeatPlantLibrary();
    // The reference climates, which the climate-data windows list, once for the run; the start sequence
    // reads them after the decimal-sign check and the libraries, so that a start ended there reads none.
    if (!setup_.startSequence)
        loadReferenceClimates();
    heatModel_ = std::make_shared<Primärenergi>(project_->heatProduction);
    climateTables_ = std::make_unique<ClimateTables>();
    // The zone question's setting is read at every climate file, so a change takes effect at once.
    ClimateReadServices climateServices{settings_->Adress(), settings_->Wsx, [this] { return settings_->GetBBRZone; },
                                        dynamic_cast<ClimatInfoClass*>(settings_->ClimatInfo().get()),
                                        texts, *prompt_, {}, {}, {}};
    climateServices.LStrings = [this](int n) { return settings_->Language().LStrings(n); };
    climateServices.OpenFileAtNear = [this](const QString& kind, QString& description, QString& found) {
        std::unique_ptr<QFile> file;
        const std::int16_t located = locator_->OpenFileAtNear(file, kind, QStringLiteral("INPUT"), description);
        if (located == 1)
            found = state_.FoundClimateFileName;
        return located;
    };
    // The zone question: modal, the reading goes on when it closes.
    climateServices.BBRASK = [this](ClimateTables& t) {
        BBRASK question(t.Kv_BBRZone2006, t.Kv_BBRZone2008, settings_->GetBBRZone, settings_->Language(),
                        mainWindow_.get());
        question.Form_Load();
        question.exec();
    };
    climateReader_ = std::make_unique<ClimateReader>(*climate_, *climateTables_, climateChoice_,
                                                     std::move(climateServices));
    module_ = std::make_unique<MainModule>(state_, activeProject_, texts, *prompt_);
    module_->settings = settings_.get();
    scheduleHost_ = std::make_unique<ScheduleHost>(*module_);
    monthHost_ = std::make_unique<ScheduleHost>(*module_);
    for (ScheduleHost* host : {scheduleHost_.get(), monthHost_.get()}) {
        host->beforeCalculate = [this] { project_->file.Pl_NewResultPending = 1; };
        host->selectStaple = [this] {
            if (res_)
                res_->select_staple();
        };
    }
    // The flag belongs to the internal-gains window: its next OK asks its seasonal questions, and its
    // next opening starts without it.
    scheduleHost_->recheck = [this] {
        if (User* gains = internalGainsWindows_ ? internalGainsWindows_->openUser() : nullptr)
            gains->setRecheckPending();
    };
    monthHost_->beforeStamp = [this] {
        ProjectBuilding& kr = project_->kr;
        kr.MonthDistrub_Control = monthTables_.MonthDistrub_Control;
        kr.MonthDistrub_FactorsInd = monthTables_.MonthDistrub_FactorsInd;
        kr.MonthDistrub_Factors = monthTables_.MonthDistrub_Factors;
        kr.DaysOnMonth = monthTables_.DaysOnMonth;
    };

    fileCtx_ = std::make_unique<ProjectFileContext>(ProjectFileContext{
        *project_, *settings_, scheduleSet(), settings_->languageEnvironment().Benämningar(), *climate_, *prompt_,
        texts, state_.USERDAY_I, userData, environment_->tempFolder, {}});
    fileCtx_->services = MakeProjectFileServices(*geometry_, *prompt_, texts);
    ConnectSectionServices(fileCtx_->services, *sections_, *project_, *prompt_, texts);
    fileCtx_->services.ReadClimateFile = [this](std::int32_t& n) { readClimateFile(n); };
    fileCtx_->services.systemTypeMenus = [this](std::int16_t kind, bool oldFile) { systemTypeMenus(kind, oldFile); };
    fileCtx_->services.SignificantStr = [this](double v, int digits) { return significantText(v, digits); };
    fileCtx_->services.ReportMessage = [this](const QString& text) { reportMessage(text); };
    // The banner of the file being read, over the main window.
    fileCtx_->services.information = [this](const QString& text) {
        // Only a read of the window thread shows it; the case pool's copies of these services read quietly.
        if (mainWindow_ && QThread::currentThread() == mainWindow_->thread())
            ShowFileInformation(*mainWindow_, settings_->Language(), text);
    };
    // The notice of an old file waits on the main window, never longer than its shutdown timer.
    fileCtx_->services.waitNotice = [this](const QString& text) {
        if (mainWindow_ && QThread::currentThread() == mainWindow_->thread())
            mainWindow_->waitForNotice(text);
        else
            prompt_->message(text, Buttons::Ok);
    };
    fileCtx_->services.detailDefaults = [this](int kind, int component, int parameter) {
        return DetailsDefault(Kr_DetailsDefault_, kind, component, parameter);
    };
    fileCtx_->services.projectOpen = [this] { return !startingUp_; };
    // A file without identification texts gives the project their default texts.
    fileCtx_->services.SetDefaultIdTexts = [this](ProjectModel& m) { defaults::SetDefaultIdTexts(m, settings_->Language()); };
    // The figures of the project open before are gone once another is read.
    fileCtx_->services.resetResultSet = [this] { resultSets_->CalcResult.SetNew(); };
    fileCtx_->services.watchFolderActive = [this] { return runs_ && runs_->watchFolderRunning(); };
    fileCtx_->services.backupMade = [this] {
        undo_.written(activeProject_.ChangeStamp, QFileInfo(NewestBackupPath(*fileCtx_)).lastModified());
    };
    fileCtx_->services.activateProject = [this](std::int16_t clearStoredResults) {
        modelToActive();
        // True: the project was just read from its file. The open of the start form (no clearing of the
        // stored results) activates quietly: the start goes on with its own calculations and display.
        module_->AktivateProj(-1, clearStoredResults != 0);
        // The results window is built again for the project opened and captioned with it.
        if (clearStoredResults != 0)
            res_->StoredataAreaCancel_Click();
    };
    runTables_ = std::make_unique<RunTables>();
    module_->hooks.calculate = [this] { calculate(); };
    // Activation and start-up: the day shares of the solar heat at the site, kept with the project; the
    // internal shading is what the last calculation used.
    module_->hooks.CalcSunFactors = [this] {
        SunFactorTables sun;
        CalcSunFactors(SunFactorInputs{climate_->Latitude, project_->building.Lv_MaxStoreEffekt,
                                       runTables_->InternalShadeByDir, project_->kr.Pv_SolLastFlyttningFacLat},
                       sun);
        StoreSunFactors(sun, project_->kr);
    };
    module_->hooks.SaveProject = [this] {
        // A file that could not be written is not the project's: its copy here keeps the file it had.
        const QString before = project_->file.Ps_AktuelProjectFile;
        const bool written = saveProjectFile();
        if (!written)
            project_->file.Ps_AktuelProjectFile = before;
        return written;
    };
    // The installation's user identity, which a change, a new project and a start from a type building
    // stamp on the project: this installation has no registered user, so it is the unregistered one, the
    // same a new project's creator stamp takes.
    module_->hooks.installationIdentity = [] { return UserIdentity{}; };
    // A building without envelope or without heat loss cannot be calculated: activation tells so first.
    module_->hooks.envelopeArea = [this] {
        const auto& b = project_->building;
        return CSng(double(b.Kr_Roof(0)) + b.Kr_Wall(0, 0) + b.Kr_Wall(1, 0) + b.Kr_Wall(2, 0) + b.Kr_Wall(3, 0));
    };
    module_->hooks.heatLossFactor = [this] { return BuildingHeatLossFactor(*project_, *prompt_); };
    // A window that locks the main menus takes away the start form that still stands over the main window
    // (an offer of a newer edition keeps it up). Only once the start is through does the form have its own
    // way out; until then the start sequence owns it.
    module_->hooks.unloadStartForm = [this] {
        if (present_ && present_->unload)
            present_->unload();
    };
    module_->hooks.WriteArchFile = [this](const QString& path) {
        activeToModel();
        return WriteTemplateFile(*fileCtx_, *geometry_, path);
    };

    mainWindow_ = std::make_unique<Grunden>();
    qtPrompt_.setParent(mainWindow_.get());
    windowKeeping_ = std::make_unique<WindowKeeping>(*mainWindow_);
    res_ = std::make_unique<Res>();
    mainWindow_->setMainModule(module_.get());
    res_->setMainModule(module_.get());
    mainWindow_->resultsActivated = [this] {
        HideFileInformation(*mainWindow_);
        res_->Form_Activate();
    };
    mainWindow_->regulationRefresh = [this] {
        if (res_ && settings_)
            res_->SETBBR();
    };
    // The backup generations may have been removed meanwhile (the backup options delete them).
    mainWindow_->showRestorePos = [this] { ShowRestorePos(); };
    mainWindow_->addResultsWindow(res_.get());
    // The modal windows' help box is headed by the main window's active child window.
    MessageBoxes::ActiveChildCaption() = [this] {
        const QMdiSubWindow* child = mainWindow_ ? mainWindow_->mdiArea()->currentSubWindow() : nullptr;
        return child && child->isVisible() ? WithoutAccessMarks(child->windowTitle()) : QString();
    };
    connectResultsWindow();
    diagramDrawer_ = std::make_unique<ResultDiagramDrawer>(
        *module_, *settings_, curveRegister_,
        ResultDiagramSources{[this]() -> const RunTables& { return *runTables_; },
                             [this]() -> RunKeep& { return runKeep_; },
                             [this]() -> const ProjectModel& { return *project_; }, [this] { return climate_->Name; },
                             [this] { mainWindow_->unsetCursor(); }});
    diagramDrawer_->install();
    mainWindow_->endProgram = [this] { endProgram(); };
    mainWindow_->closing = [this] { return mainWindowClosing(); };
    mainWindow_->setLanguage(&settings_->Language());
    // Windows are made on first use and kept: on a change of language each one made so far follows it.
    environment_->followLanguage = [this](const QStringList& formerTexts) {
        // The result sets name their quantities in the language: the windows showing them read the new
        // names.
        renameResults();
        // The reasons why the last run is incomplete were told in the former language: the results
        // window names them in the new one.
        incompleteReasons_ = FollowFormerTexts(incompleteReasons_, settings_->Language(), formerTexts);
        // The comparison of alternatives names an alternative not yet described by a language text: it is
        // the new language's at the comparison's next opening. A description the user gave stays.
        // The text is named by its number: the former language may give other texts the same words.
        constexpr int AlternativeText = 3663;
        if (GlobalMultiCalkyl_ && formerTexts.size() > AlternativeText + 1)
            GlobalMultiCalkyl_->RenameStartDescriptions(formerTexts[AlternativeText + 1],
                                                        settings_->Language().Strings(AlternativeText));
        // A project without a file of its own (or whose file is gone) is named by a language text: its
        // name, which the captions and the save dialog show, is the new language's. A file's own name is
        // no language text and stays.
        {
            const QStringList names = FollowFormerTexts(
                {activeProject_.ProjectName, activeProject_.ProjectFileTitle}, settings_->Language(), formerTexts);
            activeProject_.ProjectName = names[0];
            activeProject_.ProjectFileTitle = names[1];
        }
        // The last run named the columns of its class table in the former language too: the table and
        // its file name them in the new one without another calculation.
        if (runTables_) {
            auto& names = runTables_->dayCourse.Pv_ClassValueText;
            QStringList columns;
            for (int j = 1; j <= 40; ++j)
                columns << names(j);
            columns = FollowFormerTexts(columns, settings_->Language(), formerTexts);
            for (int j = 1; j <= 40; ++j)
                names(j) = columns[j - 1];
        }
        // The per-window texts are read again, in the language chosen now: a window, a backup's name,
        // never mixes the former language's texts with the new one's.
        if (stdLang_)
            stdLang_->Reset();
        FollowLanguageInWindows(*mainWindow_, settings_->Language(), formerTexts);
        // File > New opens the type buildings of the language chosen now, and the results window names
        // the start-up type building in it.
        if (present_) {
            readStartIni();
            const int entry = (startData_.kind - 1) / 2;
            if (startData_.kind % 2 == 1 && entry >= 0 && entry <= 2)
                startData_.name = entry == 0 ? present_->File1N : entry == 1 ? present_->File2N : present_->File3N;
        }
    };
    mainWindow_->setExportMenuSettings(&project_->ExportMenuSettings);
    mainWindow_->reloadLanguage = [this] {
        if (const AdressSpecPtr entry = settings_->Adress().Language()) {
            QString file = entry->FileName;
            settings_->switchLanguage(file);
        }
    };

    printEngine_ = std::make_unique<PrintEngine>(*settings_, *prompt_, mainWindow_.get());
    printEngine_->printer().setSink([this](const PrintDocument& document) {
        // Every ended job shows its pages in a window of its own, so a printout of one job per page can be
        // seen page by page; from there they are saved as PDF or sent to a printer. Closed windows go, once
        // the events the window system still holds for them (an activation, say) have been delivered: a
        // window deleted under such an event takes the program down with it.
        for (auto it = printPreviews_.begin(); it != printPreviews_.end();) {
            if ((*it)->isVisible()) {
                ++it;
                continue;
            }
            it->release()->deleteLater();
            it = printPreviews_.erase(it);
        }
        auto window = std::make_unique<PrintPreviewWindow>(document, settings_->Language(), *prompt_, mainWindow_.get());
        window->setWindowFlag(Qt::Window);
        // Saved as PDF, the pages are offered under the project's name.
        if (const QString file = activeProject_.Ps_AktuelProjectFile; !file.isEmpty())
            window->setFileName(QFileInfo(file).completeBaseName());
        window->show();
        printPreviews_.push_back(std::move(window));
    });
    monthPrint_ = std::make_unique<MonthPrint>(*printEngine_, [this] { return sheetHeaderSource(); });
    // The diagram routines draw through the graph primitives onto the results window or paper.
    InstallResultGraphDrawing(*module_, *printEngine_);
    installMenus();
}

QString Application::heatPlantFileName() const
{
    // The library's questions name the file of the settings' heat-plant entry.
    const AdressSpecPtr entry = settings_->Adress().HeatPlant();
    return entry ? entry->FileName : QString();
}

void Application::readHeatPlantLibrary()
{
    // The data-file locator finds the library whatever the letter case of its language part; when it
    // is missing the user may find it or go on without it, and the library stays empty.
    if (const AdressSpecPtr entry = settings_->Adress().HeatPlant(); entry && entry->FileName.isEmpty())
        entry->FileName = QStringLiteral("Data [Selected language].KR7HPData");
    std::unique_ptr<QFile> file;
    QString description = settings_->Language().Strings(9075);
    if (locator_->OpenFileAtNear(file, QStringLiteral("HeatPlant"), QStringLiteral("INPUT"), description) != 1 || !file)
        return;
    if (present_)
        present_->showProgress(settings_->Language().Strings(HeatPlantProgressText));
    heatPlants_->ReadData(*file, heatPlantFileName());
    // A new project's heat supply starts from the library's standard heater type.
    project_->heatProduction.TypeNr = heatPlants_->Heaters().StandardNr;
    if (heatModel_)
        heatModel_->TypeNr = heatPlants_->Heaters().StandardNr;
}

void Application::toggleFigures()
{
    ProgramSettings& s = *settings_;
    const std::int32_t G = s.Precentation_Mode_G;
    const bool wasOn = s.Precentation_Mode_D != 0;
    if (wasOn)
        s.Precentation_Mode_D = 0;
    else if (G == 1 || G == 2 || G == 3 || G == 6)
        s.Precentation_Mode_D = G;
    // Asking for the figures checks the entry even in a view that has none to show.
    if (QAction* figures = mainWindow_ ? menuItem(*mainWindow_, QStringLiteral("MNUHelp_ShowResInSiff")) : nullptr)
        figures->setChecked(!wasOn);
    if (res_)
        res_->Redisplay();
}

bool Application::mainWindowClosing()
{
    // The exit sequence: a changed project is saved or given up first; Cancel keeps the program running.
    const Texts& texts = settings_->Language();
    try {
        while (activeProject_.hasUnsavedChanges()) {
            const QString question = texts.Strings(211) + QStringLiteral("\n\n") + texts.Strings(212) +
                                     QStringLiteral("\n\n") + texts.Strings(213);
            // Enter answers Yes: a key pressed by habit keeps the work; only No, chosen, ends without it.
            const Answer answer = prompt_->ask(question, Buttons::YesNoCancel, Icon::Question,
                                               QStringLiteral("- * KR⁷ * -"), Answer::Yes);
            if (answer == Answer::Cancel)
                return false;
            if (answer != Answer::Yes)
                break;
            // A project without a file of its own (a new one, or one made from a type building) asks for
            // a name first; a name whose file cannot be written is not the project's, and the next Yes
            // asks again.
            const ActiveProject named = activeProject_;
            if (activeProject_.Ps_AktuelProjectFile.isEmpty()) {
                FileChoice choice;
                choice.title = texts.Strings(216);
                choice.folder = settings_->Adress().DirName(QStringLiteral("Project"), *prompt_);
                choice.fileName = activeProject_.ProjectFileTitle;
                choice.filter = texts.Strings(214);
                // A name typed without its extension is a project file all the same.
                std::optional<QString> chosen =
                    SaveFileWithExtension(*prompt_, choice, QStringLiteral("kr7"), texts.Strings(2359));
                if (!chosen || chosen->isEmpty())
                    continue;
                // The exit saves the project: a name of another kind ("Kv. Tallen", "Huset.kri") would be
                // written as a template, which holds a part of it only, and the program would end.
                if (chosen->right(3).toUpper() != QLatin1String("KR7")) {
                    *chosen += QStringLiteral(".kr7");
                    if (QFileInfo::exists(*chosen) &&
                        prompt_->message(texts.Strings(2359), Buttons::YesNo, Icon::Question) != Answer::Yes)
                        continue;
                }
                activeProject_.ProjectFileTitle = QFileInfo(*chosen).fileName();
                activeProject_.ProjectName = *chosen;
                activeProject_.Ps_AktuelProjectFile = *chosen;
            }
            // A project that cannot be written is reported by the writer; the question comes again.
            const double savedBefore = activeProject_.SavedStamp;
            activeProject_.SavedStamp = activeProject_.ChangeStamp;
            mainWindow_->setCursor(Qt::WaitCursor);
            const bool saved = saveProjectFile();
            mainWindow_->unsetCursor();
            if (saved) {
                recordSavedProject();
                break;
            }
            activeProject_.SavedStamp = savedBefore;
            activeProject_.ProjectFileTitle = named.ProjectFileTitle;
            activeProject_.ProjectName = named.ProjectName;
            activeProject_.Ps_AktuelProjectFile = named.Ps_AktuelProjectFile;
            activeToModel();
        }
    } catch (const std::exception& e) {
        // Whatever went wrong is told, and the program goes on with the project as it is: nothing is lost.
        prompt_->message(texts.Strings(ExitFailedText) + QLatin1Char('\n') + QString::fromLocal8Bit(e.what()),
                         Buttons::Ok, Icon::Exclamation, QStringLiteral("- * KR⁷ * -"));
        return false;
    }
    // A library the material editor changed is written once more: an earlier write that failed (the
    // editor said so) gets its second chance, and the library on disk is the one of this run.
    storeMaterialLibrary();
    // The window's place goes into the settings, and the settings into their file (a file that cannot
    // be written is reported there). The run ended as it should: its marker goes, on every way out.
    mainWindow_->storePlacement(*settings_);
    QString folder;
    settings_->saveIniFileOrReport(folder, *prompt_, ProgramSettings::ExitSettingsVersion);
    forgetNotesWorkingCopy(QString());
    removeRunMarker();
    endProgram();
    return true;
}

QString Application::associationProgramFile() const
{
    return setup_.programFile.isEmpty() ? QCoreApplication::applicationFilePath() : setup_.programFile;
}

void Application::registerFileType()
{
    // Only the user's own data folder is touched, and only when no entry there opens project files with
    // this program.
    const XdgAssociation association(setup_.associationDataHome);
    const QString program = associationProgramFile();
    if (!XdgAssociation::installedBeside(program).isEmpty()) {
        // An installed program is associated by its package's desktop entry and MIME type: it writes no
        // copy of its own. An entry in the user's folder left by a copy of the program that is gone would
        // hide the package's (the user's own entry comes first): it goes.
        const QString other = association.installed() ? execProgram(association.desktopFile()) : QString();
        if (QFileInfo(other).isAbsolute() && !QFileInfo::exists(other))
            association.remove();
        return;
    }
    if (association.installed() && execProgram(association.desktopFile()) == program)
        return;
    QString error;
    association.install(program, association.icon(), &error);
}

std::unique_ptr<Registry> Application::openRegistry() const
{
    return environment_ ? environment_->openRegistry() : nullptr;
}

void Application::showUnexpectedError(const QString& what)
{
    const Texts& texts = settings_->Language();
    QString text = texts.Strings(UnexpectedErrorText);
    if (!what.isEmpty())
        text += QStringLiteral("\n\n") + what;
    prompt_->message(text + QStringLiteral("\n\n") + texts.Strings(UnexpectedErrorText + 1), Buttons::Ok,
                     Icon::Critical);
}

int Application::exec()
{
    if (endRequested_)
        return 0;
    running_ = true;
    const int code = QApplication::exec();
    running_ = false;
    return code;
}

void Application::endProgram()
{
    endRequested_ = true;
    if (running_)
        QCoreApplication::exit(0);
}

ShemaGrupp& Application::scheduleSet()
{
    return dynamic_cast<ShemaGrupp&>(settings_->GS());
}

ScheduleWindowsHost& Application::scheduleWindowsHost()
{
    return *scheduleHost_;
}

ScheduleWindowsHost& Application::monthWindowsHost()
{
    return *monthHost_;
}

void Application::calculateAfterInput(const QString& origin, int runs, bool changed)
{
    // The road of a change: stamp, name the run, calculate, and the new result selected.
    mainWindow_->setCursor(Qt::WaitCursor);
    if (changed)
        module_->StampProjectChange();
    activeProject_.BackupTag = origin;
    project_->file.Pl_NewResultPending = 1;
    for (int run = 0; run < runs; ++run)
        if (module_->hooks.calculate)
            module_->hooks.calculate();
    if (res_)
        res_->select_staple();
    mainWindow_->unsetCursor();
}

TestFunctionForm& Application::testFunctionForm()
{
    if (!testFunctionForm_) {
        testFunctionForm_ = std::make_unique<TestFunctionForm>(&settings_->Language(), prompt_);
        // A button works when a folder registered an opener under its design caption.
        for (const QString& name : openers_->names())
            testFunctionForm_->actions[name] = openers_->opener(name);
        testFunctionForm_->Form_Load();
    }
    return *testFunctionForm_;
}

void Application::closeStartForm()
{
    present_.reset();
}

void Application::readPeopleLibrary()
{
    // Named as the start names it (text 1429 is the energy references').
    readLibrary(QStringLiteral("People"), 3692, peopleRead_,
                [this](const QString& path, const QString& end) { return people_.read(path, end); });
}

void Application::readWindowLibrary()
{
    if (!windowLibrary_)
        windowLibrary_ = std::make_unique<WindowTypeTable>();
    readLibrary(QStringLiteral("Window"), 1425, windowRead_,
                [this](const QString& path, const QString& end) { return windowLibrary_->read(path, end); });
}

void Application::readLibrary(const QString& key, int description, bool& done,
                              const std::function<bool(const QString&, const QString&)>& read)
{
    // A description library is read from the folder table's file when a window first needs it.
    if (done)
        return;
    const QString endMarker = settings_->Language().Strings(1427);
    // The data-file locator finds the library whatever the letter case of its language part
    // ("People [Svenska].KRI" for the language SVENSKA); a library that cannot be read is named.
    std::unique_ptr<QFile> file;
    QString what = settings_->Language().Strings(description);
    if (locator_->OpenFileAtNear(file, key, QStringLiteral("INPUT"), what) == 1) {
        file.reset();
        done = read(locator_->locatedPath(), endMarker);
    }
    if (!done) {
        const Adress& table = settings_->Adress();
        const QString expected = QDir(table.DirName(key, *prompt_)).filePath(table.FileName(key, *prompt_));
        prompt_->message(settings_->Language().Strings(8951) + QLatin1Char('\n') + QDir::toNativeSeparators(expected),
                         Buttons::Ok, Icon::Exclamation);
    }
}

QString Application::userMaterialFolder() const
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("Material_Descript"));
}

bool Application::storeMaterialLibrary()
{
    if (!materialLibrary_)
        return true;
    const AdressSpecPtr entry = settings_->Adress().Material();
    const DataFolders folders{entry ? entry->Dir : QString(), userMaterialFolder()};
    return materialLibrary_->store(materialChanged_, folders, settings_->Language().DefinedLanguage,
                                   settings_->Language());
}

void Application::openTestFunctionForm()
{
    TestFunctionForm& w = testFunctionForm();
    w.show();
    w.raise();
}

void Application::openProjectSearch()
{
    if (!projectSearch_) {
        projectPreview_ = std::make_unique<ProjectFilePreview>(*environment_, settings_->SDECIMAL, settings_->Language());
        projectSearch_ = std::make_unique<SökProjekt>(settings_->Language(), *prompt_, *projectPreview_,
                                                      settings_->Adress().DirName(QStringLiteral("Project"), *prompt_));
        projectSearch_->Form_Load();
    }
    projectSearch_->show();
    projectSearch_->raise();
}

void Application::saveCorrectedProjectAs()
{
    // The project with the corrected figures goes to a file of the user's choice; the open project keeps
    // its own name and file.
    FileChoice choice;
    choice.title = settings_->Language().Strings(216);
    choice.folder = settings_->Adress().DirName(QStringLiteral("Project"), *prompt_);
    choice.filter = QtFileFilter(settings_->Language().Strings(215));
    // A name typed without an extension is of the kind of the filter chosen.
    const std::optional<QString> chosen =
        SaveFileOfChosenKind(*prompt_, choice, QStringLiteral("kr7"), settings_->Language().Strings(2359));
    if (!chosen || chosen->isEmpty())
        return;
    const QString target = *chosen;
    mainWindow_->setCursor(Qt::WaitCursor);
    activeToModel();
    // A name of the project kind is a project file; any other (a template name) a template file, whose
    // save says what a template holds.
    if (target.right(3).toUpper() == QLatin1String("KR7"))
        WriteProjectFile(*fileCtx_, target);
    else
        module_->writeTemplate(target);
    mainWindow_->unsetCursor();
}

void Application::useProgramRunHooks(CalcContext& ctx)
{
    ctx.endRequested = [this] { return endRequested_; };
    UseCaseSteps(ctx, *climate_);
}

float Application::resultFloorArea() const
{
    return combinedBuilding_ ? combinedBuilding_->area : project_->building.Kr_Totalyta;
}

std::array<float, 4> Application::resultAverageFlows() const
{
    if (combinedBuilding_)
        return combinedBuilding_->airFlows;
    std::array<float, 4> flows{};
    if (calculated_)
        for (int k = 0; k < 4; ++k)
            flows[std::size_t(k)] = runTables_->caseBalance.Lv_AverageFlows(k, 0, 0);
    return flows;
}

std::optional<float> Application::resultDvutFlow() const
{
    if (combinedBuilding_)
        return combinedBuilding_->dvutFlow;
    return std::nullopt;
}

void Application::showCombinedBuilding(float area, const std::array<float, 4>& airFlows, float dvutFlow,
                                       CombinedRegulation regulation)
{
    combinedBuilding_ = CombinedBuilding{area, airFlows, dvutFlow, std::move(regulation)};
    refreshEconomy();
}

void Application::setCombinedBuildingArea(float area)
{
    if (!combinedBuilding_)
        return;
    combinedBuilding_->area = area;
    refreshEconomy();
}

void Application::useOpenProjectRunHooks(CalcContext& ctx)
{
    useProgramRunHooks(ctx);
    ctx.hooks.MousePointer = [this](std::int16_t pointer) {
        if (!mainWindow_)
            return;
        if (pointer == 11)
            mainWindow_->setCursor(Qt::WaitCursor);
        else
            mainWindow_->unsetCursor();
    };
    ctx.hooks.BackupProjectFiles = [this] {
        // The backup carries the name of the action that started the run.
        activeToModel();
        project_->file.Ps_ActionText = activeProject_.BackupTag;
        BackupProjectFiles(*fileCtx_);
    };
    // The calculation notice belongs to the class loop of the active-cooling step: made at its first bar
    // width, moved at every class and removed after the loop (or with the run when the step fails). The
    // events that wait meanwhile are left for after the run: run in its middle, queued work of the
    // windows (a new project's sample measures, named in the language just chosen) would meet a half-done
    // calculation.
    ctx.calcNotice = [this](int twips) {
        if (twips < 0) {
            calcNotice_.reset();
            return;
        }
        if (!calcNotice_)
            calcNotice_ = std::make_unique<CALCSHOW>(settings_->Language(), &settings_->Language());
        calcNotice_->setBarWidth(twips);
    };
    // A full run hands its figures to the results window, which keeps them as a result set.
    ctx.hooks.ResultsWindowNewData = [this] {
        calculated_ = true;
        if (res_)
            res_->Staples_NewData();
    };
    ctx.hooks.RegulationFigures = [this](CalcContext& c, const Primärenergi& heat) {
        return RunRegulationCheck(c, heat, *sections_);
    };
    // An open air-flow profile view follows every full run.
    ctx.hooks.AirFlowViewReload = [this] {
        if (airTreatmentWindows_)
            airTreatmentWindows_->airFlowViewReload();
    };
    // While the run computes a horizon for the site, a small window says which one.
    ctx.hooks.HorizonProgress = [this](const QString& caption) {
        horizonNotice_.reset();
        if (!caption.isEmpty())
            horizonNotice_ = ShowShadinCalculation(caption, mainWindow_.get());
    };
    ctx.hooks.HorizonStep = [this](float pos) {
        if (horizonNotice_)
            ShowShadinProgress(*horizonNotice_, pos);
    };
    // The regulation panel of the results window follows every run and the end of a step simulation.
    ctx.hooks.BBR_Calc = [this] {
        if (res_)
            res_->BBR_Calc();
    };
}

void Application::calculate(const Primärenergi* heat)
{
    // The open project's figures take the place of a combined run's.
    combinedBuilding_.reset();
    // A change calculated within the few seconds after the run before, whose backup the driver leaves
    // out, has its backup all the same: the newest generation is to hold the state the user has, for
    // Undo and for the resume after a crash. So has the state whose newest generation another program
    // of the user's wrote over since.
    if (undo_.newest() != activeProject_.ChangeStamp ||
        !undo_.stillOwn(1, QFileInfo(NewestBackupPath(*fileCtx_)).lastModified()))
        runKeep_.Pv_LastCalcTime = 0;
    // Local schedule slots that no room refers to any longer are let go before the run.
    scheduleSet().CheckShema_All();
    CalcContext ctx(*project_, *climateTables_, *resultSets_, scheduleSet(), *runTables_, runKeep_, *prompt_,
                    settings_->Language());
    // During the start-up the calculation leaves the mouse pointer to the start.
    ctx.NewStart = &settings_->NewStart;
    // The diagrams' memory curves follow the options of the results window.
    runKeep_.Pl_DiagBalans = settings_->Pl_BalMem;
    runKeep_.Pl_DiagIndoor = settings_->Pl_RetMem;
    runKeep_.Pl_DiagPower = settings_->Pl_OutMem;
    // The command window's switch of the heat-production check diagram.
    runKeep_.Pv_ShowPrimHeatTemp = state_.ShowPrimHeatTemp;
    // A run books its energies into a copy of the project's heat supply, so a calculated project saves
    // the same bytes as an uncalculated one; the results read the copy.
    heatModel_ = std::make_shared<Primärenergi>(heat ? *heat : project_->heatProduction);
    useOpenProjectRunHooks(ctx);
    const RunOutcome outcome = RunCalculation(heatModel_, ctx);
    // A refused run has no figures of its own: the results window, the regulation panel and the views
    // show none until a run goes through, rather than the last run's figures beside the refused run's
    // emptied ones, judged as if they were this project's.
    if (outcome.refused)
        calculated_ = false;
    ApplyRunToProject(*runTables_, *project_, scheduleSet());
    horizonNotice_.reset();
    calcNotice_.reset();
    refreshEconomy();
    incompleteReasons_ = outcome.incomplete;
    if (!outcome.complete && incompleteReasons_.isEmpty())
        incompleteReasons_ << (outcome.error.isEmpty() ? settings_->Language().Strings(8256) : outcome.error);
    // What the heat pumps' split met during the run is told once, now that the run is over.
    if (const QString split = HeatPumpSplitReport(*heatModel_, settings_->Language()); !split.isEmpty())
        prompt_->message(split, Buttons::Ok, Icon::Information);
    // After a run that went through, the windows work on the day type the results window's diagrams
    // show, whichever view that window stands in; after an error or a cancel on the weekday.
    state_.USERDAY_I = outcome.error.isEmpty() && !outcome.cancelled ? state_.DisplayDayType : std::int16_t{1};
    if (res_)
        res_->Redisplay();
    ShowRestorePos();
    // The marker of this program says which project it has open, for the other programs of the user.
    if (backup_)
        backup_->NoteOpenProject(activeProject_.Ps_AktuelProjectFile);
}

bool Application::calculateAside(HeatModelRef& heat, bool)
{
    // The solar gains are worked out afresh whatever the caller asks: every run starts from empty
    // tables, so a run told to reuse the last gains would calculate without any sun (the heat-production
    // window's tables came out half as large again). The window's copy changes nothing the gains
    // depend on, so they come out as the last run's.
    RunTables tables = *runTables_;
    RunKeep keep = runKeep_;
    CalcResultSets results(&settings_->Language());
    scheduleSet().CheckShema_All();
    CalcContext ctx(*project_, *climateTables_, results, scheduleSet(), tables, keep, *prompt_, settings_->Language());
    useProgramRunHooks(ctx);
    mainWindow_->setCursor(Qt::WaitCursor);
    const RunOutcome outcome = D____M_A_I_N(QString(), QString(), true, heat, 1, 0, ctx);
    mainWindow_->unsetCursor();
    return outcome.complete;
}

void Application::connectResultsWindow()
{
    resultStore_ = std::make_unique<ResultSetStore>();
    resultStore_->bindKept({[this](int slot) -> QString& { return project_->keptResults(slot).name; },
                            [this](int slot) -> QString& { return project_->keptResults(slot).fileName; },
                            [this](int slot, int key) -> float& { return project_->keptResults(slot).values(key); }});
    ResultsSources src;
    src.store = resultStore_.get();
    src.latest = [this]() -> std::optional<LatestResult> {
        if (!calculated_)
            return std::nullopt;
        return LatestResult{resultSets_->CalcResult, runKeep_.Lv_ResultSummary};
    };
    src.totalArea = [this] { return project_->building.Kr_Totalyta; };
    src.designPowerApplied = [this] { return project_->designPower.Bl_DimLocked; };
    src.climateName = [this] { return climate_->Name; };
    src.projectFileName = [this] { return activeProject_.Ps_AktuelProjectFile; };
    src.changeStamp = [this] { return activeProject_.ChangeStamp; };
    src.startState = [this] {
        return figures::StartState{activeProject_.ChangeStamp, startData_.stamp, std::int16_t(startData_.kind), startData_.name};
    };
    src.lastStaple = [this]() -> std::int16_t& { return project_->file.Pv_StapleIndex; };
    src.newResultPending = [this]() -> std::int16_t& { return project_->file.Pl_NewResultPending; };
    src.incompleteReasons = [this] { return incompleteReasons_; };
    // While the watch-folder run calculates dropped files, no waiting result is offered a column.
    src.busy = [this] { return runs_ && (runs_->watchFolderRunning() || runs_->unitStudyRunning()); };
    src.regulation = [this]() -> std::optional<std::array<float, 3>> {
        if (!calculated_)
            return std::nullopt;
        const FysikalPtr& bbr = resultSets_->CalcResult.BBR();
        return std::array<float, 3>{bbr->Ene(0), bbr->Ene(1), bbr->Ene(2)};
    };
    src.regulationEnergy = [this]() -> std::optional<float> {
        const BBR_Class& r = sections_->CheckedBBR;
        if (!calculated_ || r.Byggnads_Kod == 0 || !RegulationChecked(resultSets_->CalcResult.BBR()->Ene(1)))
            return std::nullopt;
        return r.SpecifikEnergi_ÄrVärde;
    };
    src.regulationPowerAndUm = [this]() -> std::optional<std::array<float, 4>> {
        const BBR_Class& r = sections_->CheckedBBR;
        // A check that judged the run has its building code; before one, nothing is shown as met.
        if (!calculated_ || r.Byggnads_Kod == 0 || !RegulationChecked(resultSets_->CalcResult.BBR()->Ene(1)))
            return std::nullopt;
        return std::array<float, 4>{r.Effekt_MaxInstallerad, r.Effekt_ÄrVärde, r.UM_Max, r.UM_Ärvärde};
    };
    src.regulationNames = [this]() -> std::optional<RegulationNames> {
        const BBR_Class& r = sections_->CheckedBBR;
        if (!calculated_ || r.Byggnads_Kod == 0)
            return std::nullopt;
        // The edition and the category in the program's language; the zone is its Roman numeral.
        const Texts& texts = settings_->Language();
        return RegulationNames{RegulationEditionName(r, texts), RegulationCategoryName(r, texts), r.ZonNamnet(),
                               r.ElUppvärmt == 1, r.NormalStorlek == 1};
    };
    src.dayTypeSplit = [this] { return WorkHolidayFlag(*project_) != 0; };
    src.heatModel = [this]() -> const Primärenergi* { return calculated_ ? heatModel_.get() : nullptr; };
    src.energySiffPerM2 = [this] { return EnergySiffM2 == 1; };
    src.editTariff = [this](int n) {
        if (heatProductionWindows_)
            heatProductionWindows_->openTariffOfUnit(n, QStringLiteral("Res"));
    };
    src.curveRegister = [this] { return &curveRegister_; };
    // The main menu's help-box switches (1 tables and panels, 2 and 3 diagrams).
    src.showHelpBox = [this](int which) {
        return !mainWindow_ || which < 1 || which > 3 || mainWindow_->flags.HelpBoxShown[std::size_t(which)] != 0;
    };
    // The program option of a click in a graph, and the fictitious outdoor-temperature classes of the
    // latest run that the information window reads (day part 1, night part 2).
    src.showInfoOnClick = [this] { return ShowGraphInfoMenu && calculated_; };
    src.classTables = [this] {
        const RunTables* r = runTables_.get();
        ClassTables t;
        t.duration = [r](int part, int c) { return r->climateStep.Kv_FikHours(part, c); };
        t.outdoorTemp = [r](int part, int c) { return r->climateStep.Kv_MeanOutTemp(part, c); };
        t.lowest = [r](int part) { return int(r->Kv_MinTempClass(part)); };
        t.highest = [r](int part) { return int(r->Kv_MaxTempClass(part)); };
        return t;
    };
    src.solarCellsInUse = [this] { return calculated_ && runTables_->caseBalance.Lv_SolarCellFound == 1; };
    src.heatProductionDiagram = [this]() -> const casebalance::HeatProductionDiagramData* {
        return calculated_ ? &runTables_->caseBalance.heatDiagram : nullptr;
    };
    src.storedHeat = [this]() -> std::int16_t& { return runKeep_.Bl_ViewInput; };
    src.calculate = [this] {
        activeProject_.BackupTag = QStringLiteral("Res");
        calculate();
    };
    src.saveProjectAs = [this](const QString& proposed) {
        QString name = proposed.isEmpty() ? QStringLiteral("*.kr7") : proposed;
        return module_->SaveProjectAs(name, 1) ? activeProject_.Ps_AktuelProjectFile : QString();
    };
    src.openProject = [this](const QString& proposed) { MNUFile_load_Click(proposed, 1); };
    src.mainWindow = [this]() -> QWidget* { return mainWindow_.get(); };
    src.printChart = [this](const QString& title, const QImage& chart, QString*) {
        printEngine_->InitPrint();
        PrintBlanketHeader(*printEngine_, sheetHeaderSource(), title, std::int16_t{1}, QString());
        // The chart, 16.9 cm by 13.4 cm, at 2 cm from the left and 9 cm from the top of the sheet.
        double left = 2, top = 9, width = 16.9, height = 13.4;
        std::int16_t slot = 1;
        printEngine_->PrintPicture(chart, 16.9, 13.4, left, top, slot, width, height);
        printEngine_->printer().EndDoc();
        return true;
    };
    src.editPrices = [this](QWidget* over) {
        return economyWindows_->openPrices(over);
    };
    res_->setSources(std::move(src));
}

HotWaterEnvironment Application::hotWaterEnvironment() const
{
    // The climate and indoor tables of the last calculation, with the project's own values.
    HotWaterEnvironment env = runTables_->hotWaterEnv;
    env.Kr_Totalyta = project_->building.Kr_Totalyta;
    // The building type and the apartments of the building data, which size a dwelling's hot water and
    // fill the detailed window's sizing tip.
    env.ProjectBuildingType = project_->kr.Kr_Byggnad_Typ(0);
    env.ApartmentCount = project_->kr.Kr_Byggnad_Typ(1);
    env.USERDAY_I = state_.USERDAY_I;
    env.locale = QLocale::system();
    // Before any run the zone is at the engine's starting 20 °C, not at the 0 °C of an empty table.
    if (!calculated_)
        SetHotWaterSurroundings(env, nullptr);
    return env;
}

HotWaterWindowHooks Application::hotWaterHooks()
{
    HotWaterWindowHooks hooks;
    hooks.ResultStampPending = [this] { project_->file.Pl_NewResultPending = 1; };
    hooks.StampProjectChange = [this] { module_->StampProjectChange(); };
    hooks.setCalcCause = [this](const QString& cause) { activeProject_.BackupTag = cause; };
    hooks.calculate = [this] {
        if (module_->hooks.calculate)
            module_->hooks.calculate();
    };
    hooks.defaultText = [this](int n, const QString& text) {
        SetMissingLanguageText(settings_->Language(), std::int16_t(n), text);
    };
    hooks.centerInMain = [this](QWidget& window) { module_->CenterFormInMain(window); };
    return hooks;
}

HotWaterProject Application::hotWaterProject()
{
    ProjectBuilding& kr = project_->kr;
    return {project_->HotWater, project_->QVV, kr.HotWaterMonthFactors, kr.DistSTAR_Aktiv, kr.HotWaterDaySplit};
}

SheetHeaderSource Application::sheetHeaderSource() const
{
    SheetHeaderSource source;
    source.project = project_.get();
    source.USERDAY_I = state_.USERDAY_I;
    source.ClimateName = climate_->Name;
    if (module_->hooks.installationIdentity) {
        const UserIdentity user = module_->hooks.installationIdentity();
        source.UserName = user.Ps_ChangeUser;
        source.UserNumber = user.Pl_ChangeUserNr;
    }
    if (combinedRun_)
        source.combinedRun = combinedRun_->sheetHeader(source);
    // A field of a report variable shows its current value, formatted as the header prints it.
    source.FormatedValue = [this](int number, int direction) {
        DataContainer catalogue;
        catalogue.setSources(presentReportSources());
        return catalogue.FormatedValue(number, direction, 1, 1, 0, 1, 1);
    };
    return source;
}

HorizonWindowHooks Application::horizonHooks()
{
    HorizonWindowHooks hooks;
    hooks.siteLatitude = [this] { return climate_->Latitude; };
    // The share of the year by outdoor-temperature class that the last calculation found, class by class.
    hooks.yearDistribution = [this] { return &runTables_->climateStep.Kv_FikPercent; };
    hooks.StampProjectChange = [this] { module_->StampProjectChange(); };
    hooks.setCalcCause = [this](const QString& cause) { activeProject_.BackupTag = cause; };
    hooks.calculate = [this] {
        // A changed horizon is changed input: its result is offered as a new result set.
        project_->file.Pl_NewResultPending = 1;
        if (mainWindow_)
            mainWindow_->setCursor(Qt::WaitCursor);
        if (module_->hooks.calculate)
            module_->hooks.calculate();
        if (mainWindow_)
            mainWindow_->unsetCursor();
    };
    hooks.deleteEntryVisible = [this](bool) { showHorizonDeleteEntry(); };
    // Horizon files are looked for with the climate files.
    hooks.horizonFolder = [this] {
        const AdressSpecPtr climate = settings_->Adress().Climate();
        return climate ? climate->Dir : QString();
    };
    hooks.horizonFileChosen = [this](const QString& file) {
        const AdressSpecPtr climate = settings_->Adress().Climate();
        if (climate && climate->Update == 1)
            climate->Dir = QFileInfo(file).absolutePath();
    };
    hooks.print = [this](const ShadingFactor& horizon) {
        printEngine_->InitPrint();
        PrintHorizonPage(*printEngine_, sheetHeaderSource(), horizon, false, climate_->Latitude);
        printEngine_->printer().EndDoc();
    };
    return hooks;
}

void Application::showHorizonDeleteEntry()
{
    if (mainWindow_)
        if (QAction* a = menuItem(*mainWindow_, QStringLiteral("MNUEdit_sunDelete")))
            a->setVisible(project_->BuildingHorizon.EditData == 1);
}

void Application::activeToModel()
{
    project_->file.Ps_AktuelProjectFile = activeProject_.Ps_AktuelProjectFile;
    project_->bs.ChangeStamp = activeProject_.ChangeStamp;
    project_->bs.SavedStamp = activeProject_.SavedStamp;
    project_->bs.PendingChange = activeProject_.PendingChange;
}

void Application::modelToActive(UndoHistory history)
{
    // The backups written so far hold the project that was open, not this one. Its first calculation
    // writes a backup of it however soon it follows the last run, so that the first change after the
    // open has a state to go back to.
    if (history == UndoHistory::Forget) {
        undo_.forget();
        runKeep_.Pv_LastCalcTime = 0;
    }
    // The project that was open is closed: its working copy of the formatted notes goes with it.
    forgetNotesWorkingCopy(project_->bs.NotesTempFile);
    // An open extra-electricity window shows the list of the project now open.
    if (internalGainsWindows_)
        internalGainsWindows_->projectReplaced();
    if (solLoadWindows_)
        solLoadWindows_->projectReplaced();
    if (scheduleWindows_)
        scheduleWindows_->projectReplaced();
    if (horizonWindows_)
        horizonWindows_->projectReplaced();
    if (feby12Windows_)
        feby12Windows_->projectReplaced();
    activeProject_.Ps_AktuelProjectFile = project_->file.Ps_AktuelProjectFile;
    activeProject_.ChangeStamp = project_->bs.ChangeStamp;
    activeProject_.SavedStamp = project_->bs.SavedStamp;
    // A project just read has no edit waiting to be stamped; a failed read leaves the flag as it was.
    activeProject_.PendingChange = project_->bs.PendingChange;
    // The project's own horizon decides whether it can be deleted.
    showHorizonDeleteEntry();
}

void Application::forgetNotesWorkingCopy(const QString& next)
{
    // Only the program's own working copies in the temporary folder are removed.
    if (!notesWorkingCopy_.isEmpty() && notesWorkingCopy_ != next
        && QFileInfo(notesWorkingCopy_).fileName().startsWith(QStringLiteral("KR7_Notes_Temp")))
        QFile::remove(notesWorkingCopy_);
    notesWorkingCopy_ = next;
}

bool Application::saveProjectFile()
{
    activeToModel();
    project_->file.Pl_WritingBackup = 0;
    // A project never takes a template's name (Save As of a template and an opened template leave it
    // under its own); should it have one all the same, Save writes a template there: a project written
    // under such a name would open as a template that cannot be read.
    const QString path = project_->file.Ps_AktuelProjectFile;
    if (!path.isEmpty() && path.right(3).toUpper() != QLatin1String("KR7"))
        return WriteTemplateFile(*fileCtx_, *geometry_, path);
    const bool written = SaveProject(*fileCtx_);
    // The writer took the change stamp: a project just saved has no edit waiting to be stamped.
    if (written)
        activeProject_.PendingChange = project_->bs.PendingChange;
    return written;
}

void Application::recordSavedProject()
{
    // The project saved last stands first in the recent list: it is the next start's "last saved", also
    // when this run never opened or saved it by name (a project resumed after the program was stopped).
    const QString& path = activeProject_.Ps_AktuelProjectFile;
    if (!path.isEmpty() && path.right(3).toUpper() == QLatin1String("KR7"))
        SetMemory(*settings_, path);
}

void Application::readClimateFile(std::int32_t& n)
{
    ProjectClimate& kv = project_->kv;
    climateChoice_.Kr_ClimateSite = kv.Kr_ClimateSite;
    climateChoice_.SVEBY16 = kv.SVEBY16;
    climateChoice_.SVEBY16_Generation = kv.SVEBY16_Generation;
    climateChoice_.Ps_Sveby16SiteName = kv.Ps_Sveby16SiteName;
    climateReader_->ReadClimateFile(n);
    kv.Kr_ClimateSite = climateChoice_.Kr_ClimateSite;
    kv.SVEBY16 = climateChoice_.SVEBY16;
    kv.SVEBY16_Generation = climateChoice_.SVEBY16_Generation;
    kv.Ps_Sveby16SiteName = climateChoice_.Ps_Sveby16SiteName;
    // The moisture handling window is offered for a climate with humidity data only.
    if (mainWindow_) {
        // The climate information entries follow the side files of the climate just read.
        const ClimateMenuEntries& entries = climateReader_->menu;
        auto show = [this](const char* name, bool visible) {
            if (QAction* a = menuItem(*mainWindow_, QString::fromLatin1(name)))
                a->setVisible(visible);
        };
        if (QAction* a = menuItem(*mainWindow_, QStringLiteral("Climate_1")))
            a->setText(entries.Climate_1Caption.isEmpty() ? QString() : settings_->Language().Strings(9335));
        show("Climate_1", entries.Climate_1Visible);
        show("Climate_2", entries.Climate_2Visible);
        show("mnuclimate_sep_0", entries.mnuclimate_sep_0);
        show("mnuclimate_sep", entries.mnuclimate_sep);
        mainWindow_->flags.HumidityFileFound = climateTables_->Kv_HumidityDataOk == 1 ? 1 : 0;
        if (QAction* humidity = menuItem(*mainWindow_, QStringLiteral("mnuHumValues")))
            humidity->setVisible(mainWindow_->flags.HumidityFileFound == 1);
        // The month views need the climate's monthly data.
        mainWindow_->flags.DetailedClimateLoaded = climateTables_->Kv_MonthDataOk == 1 ? 1 : 0;
        for (const char* name : {"mnuMonthValues", "MNUEnergyBalanceMonth", "MNUMonthLimit"})
            if (QAction* entry = menuItem(*mainWindow_, QString::fromLatin1(name)))
                entry->setVisible(mainWindow_->flags.DetailedClimateLoaded == 1);
    }
}

void Application::MNUFile_load_Click(const QString& proposed, std::int16_t saveMode, std::int16_t clearStoredResults)
{
    // A start form still standing over the main window (an offer of a newer edition keeps it up) goes
    // first; during the start itself the start sequence owns it and it stays.
    if (module_->hooks.unloadStartForm)
        module_->hooks.unloadStartForm();
    if (!module_->AskSaveChanges(saveMode))
        return;
    FileChoice choice;
    // The dialog is titled with the start menu's "open project" text: text 220 titles the geometry
    // file's save dialog and reads "Save geometry".
    choice.title = settings_->Language().Strings(4366);
    choice.folder = settings_->Adress().DirName(QStringLiteral("Project"), *prompt_);
    choice.fileName = proposed.isEmpty() ? QStringLiteral("*.kr7") : proposed;
    choice.filter = settings_->Language().Strings(215);
    const std::optional<QString> chosen = prompt_->openFile(choice);
    if (!chosen || chosen->isEmpty() || !openingThoughOpenElsewhere(*chosen))
        return;
    openUserFile(*chosen, clearStoredResults);
}

bool Application::openingThoughOpenElsewhere(const QString& path)
{
    // A project that another program of the user's has open is said first: what is saved in one
    // overwrites what was saved in the other. The user may open it all the same.
    if (!backup_ || !backup_->OpenInAnotherProgram(path))
        return true;
    return prompt_->ask(settings_->Language().Strings(OpenElsewhereText).arg(QDir::toNativeSeparators(path)), Buttons::YesNo,
                        Icon::Exclamation, {}, Answer::No) == Answer::Yes;
}

void Application::openUserFile(const QString& path, std::int16_t clearStoredResults)
{
    const UndoGenerations keptUndo = undo_;
    // A file that holds no version (an empty one) or cannot be read goes to the reader all the same,
    // which tells the user why it is no project.
    mainWindow_->setCursor(Qt::WaitCursor);
    project_->file.Pl_NewResultPending = 1;
    // The opened project's result waits for the column the user picks at the next change.
    resultStore_->Witch_do = 1;
    module_->RefreshSystemView();
    activeToModel();
    OpenProjectOrTemplate(*fileCtx_, path, clearStoredResults, 1);
    // A project read was taken in by its activation, whose calculation wrote the first backup of it:
    // that backup is what the first change after the open goes back to.
    modelToActive(UndoHistory::Keep);
    // A file that was not read leaves the project open, and the undo of its changes.
    if (project_->file.Pl_FileError != 0)
        undo_ = keptUndo;
    mainWindow_->unsetCursor();
}

bool Application::openChosenProject(const QString& path)
{
    if (!module_->AskSaveChanges(1) || !openingThoughOpenElsewhere(path))
        return false;
    openUserFile(path);
    return true;
}

void Application::saveProjectTo(const QString& path)
{
    const QString fileBefore = activeProject_.Ps_AktuelProjectFile;
    const double savedBefore = activeProject_.SavedStamp;
    activeProject_.Ps_AktuelProjectFile = path;
    activeProject_.SavedStamp = activeProject_.ChangeStamp;
    if (!saveProjectFile()) {
        activeProject_.Ps_AktuelProjectFile = fileBefore;
        activeProject_.SavedStamp = savedBefore;
        activeToModel();
    }
}

void Application::MNUFile_last_Click(std::int16_t index)
{
    if (index > 0)
        settings_->NewStart = -1;
    if (module_->hooks.unloadStartForm)
        module_->hooks.unloadStartForm();
    const bool asked = settings_->NewStart != 0;
    if (asked) {
        if (!module_->AskSaveChanges(1))
            return;
        mainWindow_->setCursor(Qt::WaitCursor);
    }
    const QString entry = ProjectFileMemory(*settings_, index);
    if (!entry.isEmpty() && openingThoughOpenElsewhere(entry)) {
        const bool read = openNamedProject(entry, 1);
        activeProject_.BackupTag = QStringLiteral("Load file");
        for (int run = 0; run < 2; ++run)
            if (module_->hooks.calculate)
                module_->hooks.calculate();
        // A file that was not read leaves the project that was open, under its own name.
        module_->AktivateProj(read || !activeProject_.Ps_AktuelProjectFile.isEmpty() ? -1 : 0, read);
    }
    if (asked)
        mainWindow_->unsetCursor();
    module_->RefreshSystemView();
}

bool Application::openNamedProject(const QString& path, int displayMode)
{
    const ActiveProject kept = activeProject_;
    const UndoGenerations keptUndo = undo_;
    activeProject_.Ps_AktuelProjectFile = path;
    activeProject_.ProjectName = path;
    const QFileInfo info(path);
    activeProject_.ProjectFileTitle = info.exists() ? info.fileName() : QString();
    activeToModel();
    project_->file.Pl_OpenFailed = 0;
    LoadProject(*fileCtx_, displayMode);
    modelToActive();
    if (project_->file.Pl_FileError != 0 || project_->file.Pl_OpenFailed != 0) {
        activeProject_.Ps_AktuelProjectFile = kept.Ps_AktuelProjectFile;
        activeProject_.ProjectName = kept.ProjectName;
        activeProject_.ProjectFileTitle = kept.ProjectFileTitle;
        activeToModel();
        undo_ = keptUndo;
        return false;
    }
    SetMemory(*settings_, path, [this] { activeProject_.SavedStamp = activeProject_.ChangeStamp; });
    return true;
}

void Application::MNUFile_save_Click()
{
    if (activeProject_.Ps_AktuelProjectFile.isEmpty()) {
        MNUFile_save_as_Click();
        return;
    }
    const double savedBefore = activeProject_.SavedStamp;
    activeProject_.SavedStamp = activeProject_.ChangeStamp;
    if (saveProjectFile()) {
        recordSavedProject();
        return;
    }
    // A file that could not be written (read-only, a folder in its place, a full disk) leaves the project
    // changed, the writer having said why; the user may save it under another name, as a side file that
    // cannot be written is offered another name.
    activeProject_.SavedStamp = savedBefore;
    const QString file = activeProject_.Ps_AktuelProjectFile;
    const Texts& texts = settings_->Language();
    if (prompt_->ask(texts.Strings(CannotSaveQuestionText).arg(QDir::toNativeSeparators(file)), Buttons::YesNo,
                     Icon::Exclamation, texts.Strings(CannotSaveTitleText).arg(QFileInfo(file).fileName()),
                     Answer::Yes) != Answer::Yes)
        return;
    QString name = QFileInfo(file).fileName();
    module_->SaveProjectAs(name, 1);
}

void Application::MNUFile_save_as_Click()
{
    QString name = QStringLiteral("*.kr7");
    module_->SaveProjectAs(name, 1);
}

void Application::newFromTypeBuilding(std::int16_t type)
{
    const Grunden& m = *mainWindow_;
    const QString name = type == 1 ? m.File1N : type == 2 ? m.File2N : m.File3N;
    const QString file = type == 1 ? m.File1F : type == 2 ? m.File2F : m.File3F;
    if (name.isEmpty()) {
        MNU_File_new_(type);
        return;
    }
    // The type building replaces the open project as File > New does: a changed project is offered for saving.
    if (!askSaveBeforeNewProject())
        return;
    mainWindow_->setCursor(Qt::WaitCursor);
    const Texts& texts = settings_->Language();
    openLibraryProject(file, texts.Strings(type == 1 ? 5259 : type == 2 ? 5258 : 5260));
    // The new project is of the kind chosen (office, dwelling, school), whatever the file it was made from
    // says: a slot may name another file, and files older than the building kind hold none.
    project_->kr.Kr_Byggnad_Typ(0) = type;
    activeProject_.BackupTag = type == 1 ? QStringLiteral("Nytt kontor") : type == 2 ? QStringLiteral("Ny bostad")
                                                                                     : QStringLiteral("Ny skola");
    calculate();
    calculate();
    module_->RedrawResultDiagrams();
    mainWindow_->unsetCursor();
}

void Application::openLibraryProject(const QString& file, const QString& title)
{
    activeToModel();
    OpenProjectFile(*fileCtx_, file, 1);
    // A type building is a new project: the export menu's switches and the curve export's year block
    // start afresh, as after File > New; opening a file of the user's keeps them.
    project_->ExportMenuSettings = ExportMenuSettingsRecord();
    project_->CurveExportMemory(0) = 1;
    modelToActive();
    if (module_->hooks.installationIdentity)
        activeProject_.lastChangedBy = module_->hooks.installationIdentity();
    activeProject_.ProjectFileTitle = title;
    activeProject_.ProjectName = title;
    // The project is the type building's, not the user's: it has no file until it is saved, so Save asks
    // for a name instead of writing a bare name into the current folder, and it counts as changed.
    activeProject_.Ps_AktuelProjectFile.clear();
    activeProject_.ChangeStamp = ActiveProject::NeverChanged;
    activeProject_.SavedStamp = 0.0;
    activeToModel();
    res_->setWindowTitle(title);
}

void Application::startFromTypeBuilding(const TypeBuildingStart& s)
{
    if (!QFileInfo::exists(s.projectFile)) {
        prompt_->message(settings_->Language().Strings(8951) + QLatin1Char('\n') + QDir::toNativeSeparators(s.projectFile),
                         Buttons::Ok, Icon::Exclamation);
        return;
    }
    // The quick start replaces the open project: a changed one is offered for saving first.
    if (!askSaveBeforeNewProject())
        return;
    mainWindow_->setCursor(Qt::WaitCursor);
    // The construction stays the library's: the project starts without a file of its own.
    openLibraryProject(s.projectFile, QFileInfo(s.projectFile).completeBaseName());
    // The construction is calculated as it was stored before it takes the user's site and size.
    activeProject_.BackupTag = QStringLiteral("Laddning av fil");
    for (int run = 0; run < 2; ++run)
        if (module_->hooks.calculate)
            module_->hooks.calculate();
    if (s.site && *s.site != climate_->SiteNr) {
        ProjectClimate& kv = project_->kv;
        const ProjectClimate before = kv;
        kv.SVEBY16 = 0;
        kv.Kr_ClimateSite = *s.site;
        std::int32_t n = *s.site;
        readClimateFile(n);
        // A climate that could not be read (the reader has said why) leaves the construction's climate.
        if (climate_->SiteNr != *s.site)
            kv = before;
    }
    RescaleTypeBuilding(project_->building, s.length, s.width, s.storeys);
    activeProject_.BackupTag = QStringLiteral("Laddning av fil");
    for (int run = 0; run < 2; ++run)
        if (module_->hooks.calculate)
            module_->hooks.calculate();
    module_->RedrawResultDiagrams();
    mainWindow_->unsetCursor();
}

void Application::openVersionDateWindow()
{
    if (!versionDateWindow_) {
        ReadFileWhithDate::Hooks hooks;
        hooks.chooseFile = [this]() -> std::optional<QString> {
            FileChoice choice;
            // Titled as the project's own open dialog: text 220 titles the geometry file's save dialog
            // and reads "Save geometry".
            choice.title = settings_->Language().Strings(4366);
            choice.folder = settings_->Adress().DirName(QStringLiteral("Project"), *prompt_);
            choice.fileName = QStringLiteral("*.kr7");
            choice.filter = settings_->Language().Strings(215);
            return prompt_->openFile(choice);
        };
        hooks.open = [this](const QString& path, std::int32_t version) {
            // The file read takes the open project's place, as Open's does: a changed project is offered
            // for saving first, and Cancel keeps it.
            if (!module_->AskSaveChanges(1))
                return;
            if (!openingThoughOpenElsewhere(path))
                return;
            // The reader takes the forced date for this one read and forgets it.
            project_->file.Pl_ForcedFileVersion = version;
            // The results window takes up the result of the file read at its next display.
            resultStore_->Witch_do = 1;
            project_->file.Pl_NewResultPending = 1;
            resultStore_->Witch_do = 1;
            module_->RefreshSystemView();
            activeToModel();
            OpenProjectOrTemplate(*fileCtx_, path, -1, 1);
            // The activation took the project read in and wrote its first backup, for Undo.
            modelToActive(UndoHistory::Keep);
            project_->file.Pl_ForcedFileVersion = 0;
            mainWindow_->unsetCursor();
        };
        versionDateWindow_ = std::make_unique<ReadFileWhithDate>(settings_->Language(), *prompt_, std::move(hooks),
                                                                 mainWindow_.get());
    }
    versionDateWindow_->show();
    versionDateWindow_->raise();
    // The restore window that offered it has done its part.
    if (restoreForm_)
        restoreForm_->close();
}

void Application::MNU_recalc_Click()
{
    mainWindow_->setCursor(Qt::WaitCursor);
    activeProject_.BackupTag = QStringLiteral("Recalc");
    calculate();
    module_->RedrawResultDiagrams();
    mainWindow_->unsetCursor();
}

void Application::MNU_ex_Click()
{
    // The classes of the latest calculation with the codes its air-handling calculation left for them.
    const int lowest = runTables_->Kv_MinTempClass(0);
    const int highest = runTables_->Kv_MaxTempClass(0);
    const Texts& texts = settings_->Language();
    const auto& codes = runTables_->dayCourse.Pv_DayCourseTrace;
    const QString text = DebugDumpText(
        texts, lowest, highest, [&codes](int c, int i) { return int(codes(c, i)); }, QLocale::system());
    WriteDebugDump(QDir(environment_->tempFolder).filePath(QStringLiteral("KR7_deb.TXT")), text, *prompt_, texts);
}

void Application::MNUPrinta_Click()
{
    activeToModel();
    DumpProjectVariables(*fileCtx_);
}

QString Application::manualFile() const
{
    // The build tree keeps the manual in the data folder; an installation in its documentation folder,
    // share/doc/kr7 beside share/kr7.
    QString folder = QDir(dataFolder_).filePath(QStringLiteral("Manual"));
    if (!QFileInfo(folder).isDir())
        folder = QDir::cleanPath(QDir(dataFolder_).filePath(QStringLiteral("../doc/kr7")));
    auto ofLanguage = [&folder](const QString& language) {
        return FileInFolderAnyCase(folder, QStringLiteral("kr7_manual %1.PDF").arg(language));
    };
    for (const QString& found : {ofLanguage(settings_->DefinedLanguage()),
                                 FileInFolderAnyCase(dataFolder_, QStringLiteral("kr7_manual.PDF")),
                                 ofLanguage(QStringLiteral("English"))})
        if (!found.isEmpty())
            return found;
    return {};
}

namespace ManualText {
constexpr int NotOpened = 239, BelongsIn = 240, ViewerNeeded = 241;
}  // namespace ManualText

void Application::reportManualNotShown(const QString& manual)
{
    namespace T = ManualText;
    // The three texts of the manual's message; the second names the folder the manual belongs in (the
    // one it was found in), so that a user without a viewer for it can find the file by hand.
    const Texts& texts = settings_->Language();
    const QString folder = manual.isEmpty() ? QDir(dataFolder_).filePath(QStringLiteral("Manual"))
                                            : QFileInfo(manual).absolutePath();
    const QStringList lines{texts.Strings(T::NotOpened), texts.Strings(T::BelongsIn).arg(QDir::toNativeSeparators(folder)),
                            texts.Strings(T::ViewerNeeded)};
    prompt_->message(lines.join(QLatin1Char('\n')), Buttons::Ok, Icon::None);
}

void Application::MNUManual_Click()
{
    const QString manual = manualFile();
    if (manual.isEmpty()) {
        reportManualNotShown(manual);
        return;
    }
    // The viewer is started without holding the program; a machine without one is told when the opener
    // has given up.
    desktop().openFile(manual, [this, manual](std::optional<int>) { reportManualNotShown(manual); });
}

bool Application::askSaveBeforeNewProject()
{
    // File > New's own words, and its name dialog proposes the project's name.
    QString proposed = activeProject_.ProjectName;
    return module_->SaveChangesFirst(settings_->Language().Strings(221), {}, proposed, 1);
}

void Application::MNU_File_new_(std::int16_t type)
{
    project_->file.Pl_NewResultPending = 1;
    if (!askSaveBeforeNewProject())
        return;
    mainWindow_->setCursor(Qt::WaitCursor);
    applyProjectDefaults(type);
    NewProjectRegulation(*sections_, *project_);
    if (internalGainsWindows_)
        internalGainsWindows_->projectReplaced();
    if (solLoadWindows_)
        solLoadWindows_->projectReplaced();
    if (scheduleWindows_)
        scheduleWindows_->projectReplaced();
    if (horizonWindows_)
        horizonWindows_->projectReplaced();
    if (feby12Windows_)
        feby12Windows_->projectReplaced();
    module_->AktivateProj(0, true);
    mainWindow_->unsetCursor();
    module_->RefreshSystemView();
}

defaults::DefaultsServices Application::projectDefaultsServices()
{
    defaults::DefaultsServices services;
    services.DefinedLanguage = [this] { return settings_->DefinedLanguage(); };
    services.ReadClimateFile = [this](std::int32_t& n) { readClimateFile(n); };
    // The program-wide choices that a new project resets or starts from: the result parts shown, the
    // curve memories of the diagrams and the air-flow units the user chose last.
    services.setPartdesk = [this](int k, std::int16_t v) { settings_->setPartdesk(k, v); };
    services.setCurveMemory = [this](std::int16_t balance, std::int16_t room, std::int16_t outdoor) {
        settings_->Pl_BalMem = balance;
        settings_->Pl_RetMem = room;
        settings_->Pl_OutMem = outdoor;
    };
    services.SortIndexExc = [this](int k) { return settings_->SortIndexExc(k); };
    services.detailDefaults = [this](int kind, int component, int parameter) {
        return DetailsDefault(Kr_DetailsDefault_, kind, component, parameter);
    };
    // The flow texts of a new project read like those the air-handling window writes.
    services.SignificantStr = [this](double v, int digits) { return significantText(v, digits); };
    return services;
}

void Application::applyProjectDefaults(std::int16_t type)
{
    activeProject_.Ps_AktuelProjectFile.clear();
    activeProject_.ProjectName = settings_->Language().Strings(222);
    activeToModel();
    defaults::DefaultsContext ctx{*project_, scheduleSet(), *climate_, *prompt_,
                                  settings_->Language(), state_.USERDAY_I, {}, 0.5f, 0.5f, -99.0f,
                                  environment_->tempFolder, {}};
    ctx.services = projectDefaultsServices();
    defaults::NewProject(ctx, type);
    NewProjectGeometry(*project_, *geometry_, *prompt_);
    modelToActive();
}

}  // namespace kr7
