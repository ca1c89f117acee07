// The application object: it owns the program-wide objects of a run (the settings, the window state,
// the open project, the shared window routines, the result sets, the main and results windows) and the
// input windows, which it makes on first use and hands what they work on.
#pragma once

#include "core/base/desktop.h"
#include "app/qt_prompt.h"
#include "app/qt_translation.h"
#include "core/settings/settings_parts.h"
#include "core/ui/main_module.h"
#include "economy/economi_class.h"
#include "economy/multi_calkyl.h"
#include "engine/driver/calc_context.h"
#include "input/air_treatment/hvac_losses.h"
#include "input/hotwater/hot_water_window_hooks.h"
#include "input/shading/horizon_window_hooks.h"
#include "input/schedules/persol.h"
#include "model/climate/climate_file.h"
#include "model/hotwater/hot_water_environment.h"
#include "model/hotwater/hot_water_project.h"
#include "model/project/details_default.h"
#include "model/results/average_flows.h"
#include "model/results/curve_identification.h"
#include "model/schedules/month_periods.h"
#include "model/schedules/people_table.h"
#include "output/diagrams/result_diagram_hooks.h"
#include "output/reportgen/report_economy.h"
#include "output/reports/sheet_header.h"
#include "project/file/run_backups.h"
#include "results/views/duration_of_power.h"

#include <QString>
#include <QTemporaryDir>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kr7::defaults {
struct DefaultsServices;
}

namespace kr7 {

class BenamningarWindow;
class StartSelectFile;
class WindowKeeping;
class ConstructionWindows;
class GeometryWindows;
class HorizonWindows;
struct BuildingClassDemand;
class HotWaterWindows;
class InternalGainsWindows;
class AirTreatmentWindows;
class AnalysisWindows;
class BalanceViews;
class RegulationWindows;
class ExcelWindows;
class ExportWindows;
class VariableTableWindows;
class CurveExportWindows;
class BuildingImportWindows;
class InputExportWindows;
class Swedish_Roules_Class;
class EnergyBalanceWindows;
class Feby12Windows;
class TotalAnalys;
class TotalAnalysResultat;
class TotalAnalys_Reset;
class TotalAnalysAddBrukstid;
class EconomyWindows;
class PlantWindows;
class ResultViewWindows;
class CombinedRunHost;
class RunsHost;
class CALCSHOW;
class ReportGeneratorWindows;
struct CalculatedProjectFile;
struct ReadProjectFile;
class SolarWindows;
class LanguageWindows;
class ResultFigureWindows;
class MonthTableWindows;
class ScheduleWindows;
class StandardValuesWindows;
class ThermalBridgeWindows;
class ClimateControlWindows;
class EnergySupplyWindows;
class HeatProductionWindows;
class SolLoadWindows;
struct SunWindowContext;
struct SunEditorContext;
class TypeBuildingWindows;
class WindowOpeners;
class OptionForm;
class Notes;
class OptionalBlankett;
struct ReportSources;
struct ByggKonHooks;
struct UmItegatedPrint;
struct EasyInputHooks;
struct GraphMenuContext;
class Bygg_kon;
class CalcLeakForm;
class CalculateWall;
class UM;
class SetIndata;
struct ScheduleReportSource;
class EasyInput;
struct TypeBuildingStart;
class ChangeResults;
class ClimateWindows;
class ClimateDataWindows;
class UValueWindows;
struct OwnClimateState;
class ControlledArea;
struct BuildingDialogs;
class DataFileLocator;
class Formhandler;
class Grunden;
class GraphMenu;
class MonthCutOffs;
struct AirFlowProfileData;
class MonthPrint;
class PrintEngine;
class PrintPreviewWindow;
struct PrintProjectFacts;
struct PrintRunPages;
class PerList;
class PowerSche;
class ScheduleWindowsHost;
class Present;
class ProgramBackup_Class;
class Restore_OldRuns_Form;
class Registry;
class Present1;
class ShowUpdateLog;
class Welcome;
struct UpdateSettings;
class UpdateCheck;
class CheckUpdate;
class WindowTypeTable;
class AuthorityTexts;
namespace envelope {
class Material;
class UmClass;
struct EnvelopeSummary;
}
class PrimEnergyData;
class ProgramSettings;
class ProjectModel;
struct ProjectFileContext;
struct ProjectGeometry;
struct ProjectSections;
class ClimateClass;
class Res;
class ResultSetStore;
class ShemaGrupp;
class TotalAnalysClass;
class StartupWindows;
class StdLang_Class;
class TestFunctionForm;
class ReadFileWhithDate;
class SökProjekt;
class ProjectFilePreview;
class User;
class ExtraElWindow;
struct CalcResultSets;

// How a run starts its settings.
struct StartSetup {
    // The command-line text; "RESET" (any case) forgets the registry copy and the settings file.
    QString command;
    // The windows the start-up waits on; null: the program's own dialogs.
    StartupWindows* windows = nullptr;
    // How the window that asks for a missing data file is answered; empty: shown modally in an
    // interactive run, left unanswered (the file stays missing) otherwise.
    std::function<void(StartSelectFile&)> fileWindow;
    // Where the registry copy lives: empty for the user's registry, else a folder of its own.
    QString registryFolder;
    // False: a run without start-up windows: a first start takes the program folder as it is, and a
    // second settings file in the start folder is left alone.
    bool interactive = true;
    // True: the start-up registers the program for project files in the user's own data folder
    // (associationDataHome; empty for the standard one) when no entry there opens them with it.
    bool registerFileType = false;
    QString associationDataHome;
    // The program file that the association names and beside which an installation's association lies
    // (<prefix>/bin/kr7 with <prefix>/share); empty for the running executable.
    QString programFile;
    // True: the start-up runs the start sequence: run marker and restore of an interrupted run, the
    // description libraries, the start menu (interactive runs), the start project and its first
    // calculation, and the project file named on the command line.
    bool startSequence = false;
    // True: the start-up asks the update server for a newer edition when the settings ask for it.
    bool updateCheck = false;
    // The desktop's programs that documents and web addresses are handed to: the system's for the
    // desktop program, one that starts nothing for a quiet run.
    std::shared_ptr<Desktop> desktopOpener;

    // The desktop program: its dialogs, the user's registry and the file association.
    static StartSetup desktop(const QString& command);
    // A run that asks nothing at start-up and keeps its registry copy in the given folder.
    static StartSetup quiet(const QString& registryFolder);
};

class Application {
public:
    // programFolder: the folder of the executable; the data folder lies beside it. Without a prompt of
    // the caller's, the application talks to the user through dialogs. Without a setup, the start-up
    // asks nothing and keeps its registry copy in the user's cache folder.
    explicit Application(QString programFolder, Prompt* prompt = nullptr);
    Application(QString programFolder, Prompt* prompt, StartSetup setup);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the start-up: the data folder, the settings (settings file, language texts), the program-wide
    // objects and the main window with its menus. False when the program cannot or is not to start; the
    // reason has been shown.
    bool start();
    // How the start project was obtained: 1/3/5 office, dwelling or school read from its file, 2/4/6
    // built in; 0 for the other start choices. Stamp: the project's change stamp after a type-building
    // file was read, NeverChanged for a built-in one; name: the type building's name.
    struct StartData {
        int kind = 0;
        double stamp = 0;
        QString name;
    };
    const StartData& startData() const { return startData_; }
    // The start form while the start-up runs (null afterwards).
    Present* startForm() { return present_.get(); }
    // The run marker, backup settings and run backups of the per-user data folder.
    ProgramBackup_Class& programBackup();
    // The end of a normal run: removes the run marker, so the next start does not offer a restore. The
    // main window's exit calls it.
    void removeRunMarker();
    // The restore window of earlier runs (shown modeless, made anew at each opening).
    void openRestoreOldRuns();
    Restore_OldRuns_Form* restoreOldRunsForm() { return restoreForm_.get(); }
    ReadFileWhithDate* versionDateWindow() { return versionDateWindow_.get(); }
    // Reads the backup generation (1 the newest, 2, 3) of the per-user data folder and recalculates; the
    // next run makes a new backup.
    void RestoreBackUp(std::int16_t generation);
    // The undo entry: the project goes back to the state before its last change and says which change
    // it undid; the generations that held the undone state go, so a second undo goes further back.
    void MnuBackUp_1_Click();
    // Shows the undo entry exactly when an older backup generation exists.
    void ShowRestorePos();

    // The about window, the update log and the welcome window.
    void openAbout();
    void openUpdateLog();
    void openWelcome();
    Present1* aboutWindow() { return about_.get(); }
    Welcome* welcomeWindow() { return welcome_.get(); }
    // 1 after start-up, 899 while the welcome window is opened from the menu, 1001 once a presentation
    // was chosen, 1002 while the stored one is applied.
    std::int32_t WelcomeState = 1;
    // The update server's addresses and the program's version.
    UpdateSettings updateSettings() const;
    // The update check of the Help menu (modeless, made afresh), and the window of the last opening.
    void openCheckUpdate();
    CheckUpdate* checkUpdateWindow() { return checkUpdate_.get(); }
    // Fetches the verified installer and starts it; the program then ends.
    void startVerifiedUpdate();

    // The description libraries read at start-up.
    const WindowTypeTable& windowLibrary() const { return *windowLibrary_; }
    const AuthorityTexts& authorityTexts() const { return *authorityTexts_; }
    envelope::Material& materialLibrary() { return *materialLibrary_; }
    const PeopleTable& peopleLibrary() const { return people_; }

    // Runs the event loop until the program ends; returns at once when the end came during start-up.
    int exec();
    // Ends the program: the event loop stops (or, before it runs, will not start).
    void endProgram();
    // Tells the user that a window's handler let an error go (its text `what`): the program goes on and the
    // project can be saved.
    void showUnexpectedError(const QString& what);
    bool endRequested() const { return endRequested_; }

    Grunden& mainWindow() { return *mainWindow_; }
    Res& resultsWindow() { return *res_; }
    ProgramSettings& settings() { return *settings_; }
    Prompt& prompt() { return *prompt_; }
    // The program's registry (or its copy), as the settings use it.
    std::unique_ptr<Registry> openRegistry() const;
    // The user's data folder of the desktop's association of project files (empty: the standard one).
    const QString& associationDataHome() const { return setup_.associationDataHome; }
    // The program file of the association: the running executable unless the setup names another.
    QString associationProgramFile() const;
    UiState& uiState() { return state_; }
    ActiveProject& activeProject() { return activeProject_; }
    ProjectSections& projectSections() { return *sections_; }
    ProjectGeometry& geometry() { return *geometry_; }
    ProjectModel& project() { return *project_; }
    MainModule& mainModule() { return *module_; }
    DataFileLocator& dataFileLocator() { return *locator_; }
    CalcResultSets& resultSets() { return *resultSets_; }
    // The result sets the results window keeps side by side (the project file keeps the first twelve).
    ResultSetStore& resultStore() { return *resultStore_; }
    // Why the latest run was not complete; empty after a complete run.
    const QStringList& incompleteReasons() const { return incompleteReasons_; }
    StdLang_Class& stdLang() { return *stdLang_; }
    // The heat-plant library read at start-up, and the program's heat-production model.
    PrimEnergyData& heatPlantLibrary() { return *heatPlants_; }
    HeatModelRef& heatModel() { return heatModel_; }
    // The program's schedule set (the settings' one).
    ShemaGrupp& scheduleSet();
    const QString& programFolder() const { return programFolder_; }
    const QString& dataFolder() const { return dataFolder_; }

    // The table of window openers every folder registers its windows in at start-up: a menu entry or
    // launcher button opens its window through it.
    WindowOpeners& openers() { return *openers_; }

    // The input windows of the folders, each made on first use.
    PowerSche& scheduleEditor();
    // What the schedule windows ask of the program (the main module's schedule host).
    ScheduleWindowsHost& scheduleWindowsHost();
    // The folder the schedule windows' template-file dialogs open in: the authority descriptions'.
    QString templateFolder() const;
    // The template-file dialogs' folders of a schedule editor: the folder table's.
    void configureScheduleEditor(PowerSche& editor);
    MonthCutOffs& monthCutOffs();
    // The air flows of the last calculation, for the air-flow profile view.
    AirFlowProfileData airFlowProfile() const;
    // The air-handling dialogs: the open climate-control window's working copy (none while it is closed),
    // the supply flow the unit of a day type needs at its lowest supply-air temperature (l/s m²), and the
    // last calculation's values along the air paths of a class.
    ProjectHvac* climateSystemCopy();
    float necessaryAirFlow(int dayType);
    std::optional<ahu::UnitClassTemperatures> lossesRunValues(int dayType, int cls) const;
    AirTreatmentWindows& airTreatment() { return *airTreatmentWindows_; }
    PerList& perList();
    User& internalGains();
    ExtraElWindow& extraElectricity();
    Formhandler& languageTool();
    // The language text tool pointed at a window, shown modally.
    void showLanguageTool(QWidget& window);
    // A window that offers the language text tool takes the texts of its own language file, when it has one.
    void translateFromWindowFile(QWidget& window);
    BenamningarWindow& benamningar();
    ControlledArea& controlledArea();
    // The building input dialogs (regulation settings, building category, leakage, schedule viewer, ...).
    BuildingDialogs& buildingDialogs() { return *buildingDialogs_; }
    Bygg_kon& buildingConstruction();
    // The average U-value window of the main menu.
    UM& averageUValue();
    // The standard input values window of the building menu.
    SetIndata& standardValues();
    // The type-building quick start of the file menu.
    EasyInput& typeBuildingStart();
    TestFunctionForm& testFunctionForm();
    // The report generator (application_reportgen.cpp).
    ReportGeneratorWindows& reportGeneratorWindows() { return *reportGenerator_; }
    // The climate windows (site choice, Sveby places).
    ClimateWindows& climateWindows() { return *climateWindows_; }
    // The geometry editor (graphic input of the building).
    GraphMenu& geometryEditor();
    ChangeResults* changeResultsWindow();
    // The power and indoor-temperature analyses.
    AnalysisWindows& analysisWindows() { return *analysisWindows_; }
    // The heat balance by outdoor temperature and the heat production and energy distribution views.
    BalanceViews& balanceViews() { return *balanceViews_; }
    RegulationWindows& regulationWindows() { return *regulationWindows_; }
    ExcelWindows& excelWindows() { return *excelWindows_; }
    ExportWindows& exportWindows() { return *exportWindows_; }
    // The building import from a workbook and the input-data export.
    BuildingImportWindows& buildingImport() { return *buildingImport_; }
    InputExportWindows& inputExport() { return *inputExport_; }
    VariableTableWindows& variableTable() { return *variableTable_; }
    CurveExportWindows& curveExport() { return *curveExport_; }
    // The rule set with the climate link table, read on first use.
    Swedish_Roules_Class& regulationRules();
    // The energy balance windows (yearly, monthly, daily).
    EnergyBalanceWindows& energyBalanceWindows() { return *energyBalanceWindows_; }
    // The FEBY12 criteria windows.
    Feby12Windows& feby12Windows() { return *feby12Windows_; }
    // The total analysis windows, made on first use.
    TotalAnalys& totalAnalysisWindow();
    TotalAnalysResultat* totalAnalysisResult() { return totalResult_.get(); }
    TotalAnalys_Reset* totalAnalysisReset() { return totalReset_.get(); }
    TotalAnalysAddBrukstid* totalAnalysisServiceLife() { return totalLife_.get(); }
    // The folder of the stored cases of the last total analysis (empty before one).
    QString totalAnalysisCaseFolder() const;
    // The economy and price windows.
    EconomyWindows& economyWindows() { return *economyWindows_; }
    // The current and the reference object of the economy comparison, as of the last refresh.
    const EconomyPair& economy() const { return economy_; }
    // The program's comparison of alternatives.
    MultiCalkyl& GlobalMultiCalkyl() { return *GlobalMultiCalkyl_; }
    // The year of the last calculation as the economy reads it (zeros before the first).
    EconomyYear economyYear() const;
    PlantWindows& plantWindows();
    ResultViewWindows& resultViewWindows();
    // The combined run of zone files: its setup, calculation and results window.
    CombinedRunHost& combinedRun() { return *combinedRun_; }
    RunsHost& runs() { return *runs_; }
    // Whether the figures in the result sets are those of a calculation.
    bool isCalculated() const { return calculated_; }
    // The floor area the figures of the last result are per, m²: the open project's, or the combined
    // building's while a combined run's figures stand in for the last calculation.
    float resultFloorArea() const;
    // The four average air flows of the last result (kinds 0..3, the whole day of both day types,
    // l/s m²): the open project's calculation's, or the combined building's; zeros before a calculation.
    std::array<float, 4> resultAverageFlows() const;
    // The outdoor-air flow at DVUT of the combined building while a combined run's figures stand in for
    // the last calculation (the zones' stored flows by their weights, l/s m²); nothing otherwise, when
    // the open project's own stored flow holds.
    std::optional<float> resultDvutFlow() const;
    // A combined run's figures now stand in for the last calculation: the combined building's floor area,
    // air flows and flow at DVUT go with them, until the open project is calculated again. The user's
    // project keeps its own.
    // The zone file calculated last stands for the combined building in its regulation check: its
    // regulation choices and its climate, as the file a combined run leaves as its building.
    struct CombinedRegulation {
        std::shared_ptr<const ProjectModel> project;
        std::shared_ptr<const ClimateClass> site;
        std::shared_ptr<const ClimateTables> climate;
    };
    void showCombinedBuilding(float area, const std::array<float, 4>& airFlows, float dvutFlow,
                              CombinedRegulation regulation = {});
    // The combined building's floor area given anew in the combined-run window; nothing without one.
    void setCombinedBuildingArea(float area);
    EnergySupplyWindows& energySupplyWindows() { return *energySupplyWindows_; }
    // The solar-load distribution window.
    SolLoadWindows& solLoadWindows() { return *solLoadWindows_; }
    // The program options window, opened afresh at each opening (modal from the results window); the
    // window of the last opening, none before the first.
    void openOptionForm(bool modal = false);
    OptionForm* optionForm() { return optionForm_.get(); }
    // The project notes, opened afresh at each opening; the window of the last opening.
    void openNotes();
    Notes* notesWindow() { return notes_.get(); }
    // The sheet-header editor of the printed pages (modal from the project header), made afresh.
    void openSheetHeader(bool modal);
    OptionalBlankett* sheetHeaderEditor() { return sheetHeader_.get(); }
    // A click on a result graph opens an information menu (an option kept for the run).
    bool ShowGraphInfoMenu = false;
    // The advanced input of the options (extra input choices in other windows, for the run).
    bool advancedInput() const;
    // After a switch of the language: the result sets' quantities take their names in it.
    void renameResults();

    // Reads the people library once, naming it when it cannot be read.
    void readPeopleLibrary();
    void readWindowLibrary();
    // The library of the folder table's entry `key`, named by language text `description` when it has to
    // be found.
    void readLibrary(const QString& key, int description, bool& done,
                     const std::function<bool(const QString&, const QString&)>& read);
    // After an input window put values into the project: stamp, name the origin, calculate `runs` times.
    // Calculates after an input window's OK; the project is stamped as changed when the input changed it.
    void calculateAfterInput(const QString& origin, int runs, bool changed = true);
    void openTestFunctionForm();
    // The project search: a file browser that shows what identifies a project file without opening it.
    void openProjectSearch();
    SökProjekt* projectSearchWindow() { return projectSearch_.get(); }
    // The start form stays up while it offers a newer edition; the help menu takes it away.
    void closeStartForm();
    // Figures on or off: the results window's number table follows the chart view it shows, or none.
    void toggleFigures();
    // The project commands of the File menu.
    // Asks for a project file (the proposed name first in the dialog) and opens it; the result options
    // window asks with save mode 1. A non-zero clearStoredResults rebuilds the results window for the
    // project opened; the start form, whose results window is yet to be shown, passes 0.
    void MNUFile_load_Click(const QString& proposed = QStringLiteral("*.kr7"), std::int16_t saveMode = 1,
                            std::int16_t clearStoredResults = -1);
    void MNUFile_save_Click();
    void MNUFile_save_as_Click();
    // The geometry section alone to a geometry file of the user's choice.
    void MNUFile_save_graph_Click();
    // Opens a file named without the file dialog as one the user chose, after the question about
    // unsaved changes; false when the user kept the open project.
    bool openChosenProject(const QString& path);
    // Makes the path the project's file and saves the project there; a file that cannot be written
    // leaves the project with its old file and marked as changed (the writer has said why).
    void saveProjectTo(const QString& path);
    // Reopens entry index of the recent-project list.
    void MNUFile_last_Click(std::int16_t index);
    // Reads the project file at path as the open project, under the file's name, and enters it in the
    // recent-files list. A file that could not be read (the reader has said why) leaves the open
    // project, its name and its file as they were and the list unchanged: it never becomes the file a
    // save writes to. True when the file was read.
    bool openNamedProject(const QString& path, int displayMode);
    // A new project from the built-in defaults of the type (1 office, 2 dwelling, 3 school).
    void MNU_File_new_(std::int16_t type);
    // A new project of the type: from the type building's project file when the main window names one,
    // else from the built-in defaults. The project has no file of its own until it is saved.
    void newFromTypeBuilding(std::int16_t type);
    // Opens a library project as a new project without a file of its own, titled `title`.
    void openLibraryProject(const QString& file, const QString& title);
    // Asks, over a changed project, whether to save it before a new one replaces it; false when the user
    // cancelled (or the save failed) and the project must stay.
    bool askSaveBeforeNewProject();
    // False when the project file is open in another program that runs and the user, told so, does not
    // open it here too.
    bool openingThoughOpenElsewhere(const QString& path);
    void startFromTypeBuilding(const TypeBuildingStart& start);
    // Recalculates the open project and redraws the result diagrams; the project stays unchanged.
    void MNU_recalc_Click();
    // Opens the manual of the program's language; a manual that cannot be opened is reported.
    void MNUManual_Click();
    // The manual's PDF: the one of the program's language in the data folder's "Manual" folder, else a
    // "kr7_manual.PDF" in the program folder of the folder table (the data folder), else the English
    // one; empty when there is none. Names match without regard to letter case.
    QString manualFile() const;
    // Says that the manual could not be shown, with the folder it belongs in: the one of the manual
    // found, or the data folder's "Manual" folder when there is none.
    void reportManualNotShown(const QString& manual);
    // The desktop's programs that the manual, templates, written files and web pages are handed to.
    Desktop& desktop() { return *setup_.desktopOpener; }
    // The folder a window of the report generator that writes starts in: the folder asked for, or the
    // user's reports folder in place of one of the program's own (only read) or of none.
    QString writableReportsFolder(const QString& folder) const;
    // The folder itself, or, when it is empty or lies in the program's data folder (which is only read),
    // the user's own folder KR7/<own> under the documents, made on first use.
    QString writableFolder(const QString& folder, const QString& own) const;
    // Writes the air-handling trace dump "KR7_deb.TXT" into the program's temporary folder.
    void MNU_ex_Click();
    // Writes the dump of the project's variables "prfil.txt" into the data folder, of the project as it
    // stands (its latest change stamp and file name included).
    void MNUPrinta_Click();
    // The window that opens a project file as a file of a chosen version date (the restore window's).
    void openVersionDateWindow();
    ProjectFileContext& projectFile() { return *fileCtx_; }
    // The project's climate: the current climate object, the tables the calculation works from and the
    // reader that fills both (New project and opening a project read through it).
    ClimateClass& climate() { return *climate_; }
    ClimateTables& climateTables() { return *climateTables_; }
    ClimateReader& climateReader() { return *climateReader_; }
    // Reads the climate of number n for the open project: the reader works on the project's climate
    // choice, which it may correct (a standard-climate place found again by its name).
    void readClimateFile(std::int32_t& n);
    // The climate data views, the own-climate editor and the user-defined curves.
    ClimateDataWindows& climateDataWindows() { return *climateDataWindows_; }
    // The U-value calculators of the Edit menu.
    UValueWindows& uvalueWindows() { return *uvalueWindows_; }

    // Runs the calculation of the open project (every OK handler's recalculation) with the program's
    // heat-production model, which the run may hand back replaced. With `heat` given the run books into a
    // copy of that model instead of the project's (the heat-production system window's trial of its copy).
    void calculate(const Primärenergi* heat = nullptr);
    // What a run of the open project uses beside the program's run hooks: the windows it tells (pointer,
    // backups, notices, the results window and its regulation panel, the air-flow view) and the
    // regulation figures of its results.
    void useOpenProjectRunHooks(CalcContext& ctx);
    // What a new project takes from the rest of the program (its settings, its climate, its number texts).
    defaults::DefaultsServices projectDefaultsServices();
    // Deletes the program's registry entries of every edition and the settings file in each folder.
    void deleteProgramSettings(const QStringList& folders);
    // A whole calculation of the open project with the heat-production model `heat`, on tables and result
    // sets of its own: the project, its backups and the results window's figures stay as they are. The
    // model handed back keeps the run's energies. False when the run did not complete.
    bool calculateAside(HeatModelRef& heat, bool solar);
    RunTables& runTables() { return *runTables_; }
    const RunKeep& runKeep() const { return runKeep_; }
    RunKeep& runKeep() { return runKeep_; }
    // The last message a project read reported, also when the automatic calculation kept it from showing.
    const QString& lastReportedMessage() const { return Ps_LastMessage_; }
    // The print state of the run; ended print jobs open in the program's preview window.
    PrintEngine& printEngine() { return *printEngine_; }
    // What the print dialog reads of the open project.
    PrintProjectFacts printProjectFacts() const;
    // What the operating-schedule report and its page count read.
    ScheduleReportSource scheduleReportSource() const;
    // The text listing of the project's geometry and template section; nothing when it has more lines
    // than the listing holds.
    std::optional<QStringList> graphicInputListing() const;
    // The preview of the last ended job; every ended job keeps its own window until it is closed.
    PrintPreviewWindow* printPreview() { return printPreviews_.empty() ? nullptr : printPreviews_.back().get(); }
    const std::vector<std::unique_ptr<PrintPreviewWindow>>& printPreviews() const { return printPreviews_; }
    ResultDiagramDrawer& diagramDrawer() { return *diagramDrawer_; }

    // Shows the horizon's delete entry exactly while the building's horizon is in use.
    void showHorizonDeleteEntry();
    HorizonWindowHooks horizonHooks();
    // The solar factor of the last run's climate and project (direction, kind, outdoor temperature); a
    // fault in the curves is shown once while *shown is false.
    float lastRunVstreck(int direction, int kind, float temperature, bool* shown);
    // What the last calculation left for the energy supply editor's tests on the building, with the
    // project's horizons and solar factors.
    // The U-value summary of the printed pages over a working copy of the project; `bridges` receives the
    // copy's thermal bridges, worked out.
    envelope::EnvelopeSummary printedUValueSummary(envelope::UmClass& bridges) const;
    BuildingClassDemand lastBuildingDemand();
    // What the header of a printed page reads.
    SheetHeaderSource sheetHeaderSource() const;

private:
    // The start sequence (setup_.startSequence); false when the program is to end.
    bool runStartSequence(const QString& startFile);
    // The start form, made (and shown when the run has windows) before the program's data is read, so
    // that it tells what is being read.
    void openStartForm();
    // The module defaults, the description libraries and a new project with the general defaults.
    // False when the user chose to end the program.
    bool initProgram();
    // Reads the reference climates (Ashrae, energy, average year) into the settings' climate library.
    void loadReferenceClimates();
    void readDescriptionLibraries();
    // The user's own folder of the material library, where the material editor keeps a changed library.
    QString userMaterialFolder() const;
    // Writes the material library into the user's folder when the material editor changed it in this run.
    bool storeMaterialLibrary();
    void readStartIni();
    // Loads the start project of the start menu's entry; false when the program is to end.
    bool loadStartProject(int entry);
    // Makes the project a new one with the built-in defaults of the type (0 general, 1 office, 2
    // dwelling, 3 school), without activating it.
    void applyProjectDefaults(std::int16_t type);
    void openStartFile(const QString& path);
    // Reads a run backup as the open project (unsaved work of its own) and recalculates it without a new
    // backup.
    void restoreRun(const QString& path);
    // Runs the calculation count times with the action label.
    void calculateTimes(int count, const QString& action);

    class ProgramEnvironment;
    class ScheduleHost;
    class LanguageFolder;

    void makeProgramObjects();
    // Hands the results window what it shows and how it prints.
    void connectResultsWindow();
    // Makes the windows of every folder, has each folder register its openers and connects the menus.
    void installMenus();
    // The wiring of each folder's windows to the program-wide objects (application_windows.cpp).
    void installWindows();
    // The monthly times window's schedule host.
    ScheduleWindowsHost& monthWindowsHost();
    // The climate-control and air-flow windows with what they need of the program.
    std::unique_ptr<ClimateControlWindows> makeClimateControlWindows();
    // The air-handling unit's loss panel printed on a sheet under the page header.
    void printUnitSheet(const QImage& picture, double widthCm, double heightCm, const QString& title);
    // The main window's climate diagram entry and energy help after a project file's system kind.
    void systemTypeMenus(std::int16_t kind, bool oldFile);
    // A number's text to the given significant digits with the user's decimal sign.
    QString significantText(double value, int digits) const;
    // Shows a message with OK alone unless the automatic calculation runs; the text is kept either way.
    void reportMessage(const QString& text);
    // What the sun display reads of the project, the climate and the latest run, and its OK.
    SunWindowContext sunWindowContext();
    // The solar curve editor's climate curves, its climate file and its calculation.
    SunEditorContext sunEditorContext();
    void installBuildingDialogs();
    // Gives the attached-space window what its balance diagram reads of the latest calculation.
    void connectControlledAreaRun(ControlledArea& window);
    // What every run the program starts uses: the engine's steps, the end request, the project's horizons
    // and the climate.
    void useProgramRunHooks(CalcContext& ctx);
    void installClimateWindows();
    void installAnalysisWindows();
    void installBalanceViews();
    void installRegulationWindows();
    void installExcelWindows();
    void installCurveExportWindows();
    void installDataExchangeWindows();
    void installEnergyBalanceWindows();
    void installFeby12Windows();
    void installTotalAnalysisWindows();
    // Writes a building of a total analysis as a project file of its own, with its own schedules when
    // it has them (the open project's otherwise).
    bool writeTotalAnalysisCase(const ProjectModel& model, const ShemaGrupp* schedules, const QString& path);
    // Applies measure m of the analysis to the open project; a climate-control system file's schedules
    // go into the project's schedule set.
    void applyTotalAnalysisMeasure(const TotalAnalysClass& a, int m);
    // Puts a stored case into the open project, keeping the project's own name and file, applies the
    // measures and calculates once.
    // changed: the building loaded is not the project as it was before the analysis (a treated case, or
    // measures applied), so the project counts as changed.
    bool loadTotalAnalysisCase(const QString& path, const std::vector<int>& measures, const QString& origin,
                               bool changed);
    void installEconomyWindows();
    void refreshEconomy();
    void installSolLoadWindows();
    void installUValueWindows();
    // The printers of the thermal-bridge window's two sheets.
    UmItegatedPrint thermalBridgePrint();
    ByggKonHooks constructionHooks();
    EasyInputHooks typeBuildingHooks();
    GraphMenuContext geometryEditorContext();
    // Graphic input: a project without a geometry in use gets a default one from its building values.
    void prepareGeometry();
    // Reads the heat-plant library of the selected language into the library object.
    void readHeatPlantLibrary();
    QString heatPlantFileName() const;
    bool mainWindowClosing();
    void registerFileType();
    HotWaterEnvironment hotWaterEnvironment() const;
    HotWaterWindowHooks hotWaterHooks();
    HotWaterProject hotWaterProject();
    // The open project's name, file and stamps live in the window state and in the project model; the
    // file routines read and write the model's copy.
    void activeToModel();
    // A project read anew (or made anew) replaces the open one: the backups written so far hold the
    // project before it and are no longer for Undo. A project changed in place, or one whose activation
    // already took it in and wrote its first backup, keeps them.
    enum class UndoHistory { Forget, Keep };
    void modelToActive(UndoHistory history = UndoHistory::Forget);
    // The working copy of the formatted notes of the project now open is `next`; the one of the project
    // before it is removed.
    void forgetNotesWorkingCopy(const QString& next);
    QString notesWorkingCopy_;
    bool saveProjectFile();
    // Puts the project just saved first in the recent list.
    void recordSavedProject();
    // Opens a file the user named (project or template) and shows it.
    void openUserFile(const QString& path, std::int16_t clearStoredResults = -1);
    void saveCorrectedProjectAs();
    // The geometry editor's open: a geometry file's section becomes the project's; false when none was read.
    bool openGeometryFile();

    QString programFolder_;
    QString dataFolder_;
    QtPrompt qtPrompt_;
    // Qt's own texts in the program's language.
    QtTranslation qtTranslation_;
    Prompt* prompt_;
    StartSetup setup_;
    bool running_ = false;
    bool endRequested_ = false;
    // The start sequence runs and has no start project open yet.
    bool startingUp_ = false;
    // The backup generations written of the open project, for the undo entry.
    UndoGenerations undo_;
    std::unique_ptr<ProgramEnvironment> environment_;
    std::unique_ptr<ProgramSettings> settings_;
    UiState state_;
    ActiveProject activeProject_;
    std::unique_ptr<ProjectModel> project_;
    std::unique_ptr<ClimateClass> climate_;
    std::unique_ptr<ClimateTables> climateTables_;
    // The reader's copy of the project's climate choice, filled from the project model before each read.
    ClimateChoice climateChoice_;
    std::unique_ptr<ProjectGeometry> geometry_;
    // The total analysis, passive-house criteria and regulation check that project files store.
    std::unique_ptr<ProjectSections> sections_;
    std::unique_ptr<ProjectFileContext> fileCtx_;
    std::unique_ptr<CalcResultSets> resultSets_;
    std::unique_ptr<ResultSetStore> resultStore_;
    bool calculated_ = false;
    // The day types of the printed detailed energy-distribution page: 1 (the workdays) until the window
    // prints that page, then the window's choice of that print; kept for the session.
    int detailedDistributionTypeData_ = 1;
    // The building of the combined run whose figures stand in for the last calculation.
    struct CombinedBuilding {
        float area = 0;                   // m²
        std::array<float, 4> airFlows{};  // l/s m²
        float dvutFlow = 0;               // l/s m²
        CombinedRegulation regulation;
    };
    std::optional<CombinedBuilding> combinedBuilding_;
    QStringList incompleteReasons_;
    std::unique_ptr<LanguageFolder> languageFolder_;
    std::unique_ptr<StdLang_Class> stdLang_;
    std::unique_ptr<DataFileLocator> locator_;
    std::unique_ptr<ClimateReader> climateReader_;
    std::unique_ptr<MainModule> module_;
    std::unique_ptr<ScheduleHost> scheduleHost_;
    std::unique_ptr<ScheduleHost> monthHost_;   // the monthly times window's: its OK also stores the tables
    // The monthly operating times as the window edits them; the project model takes them on OK.
    MonthDistrubTables monthTables_;
    PeopleTable people_;
    // The built-in detailed climate-control values by system kind, filled at start-up.
    DetailsDefaultTable Kr_DetailsDefault_ = MakeDetailsDefault();
    // What the calculation keeps from one run to the next, and the heat-production model of the run.
    std::unique_ptr<RunTables> runTables_;
    RunKeep runKeep_;
    QString Ps_LastMessage_;
    // The heat-plant library; the model keeps a pointer to it, so it is declared first and ends last.
    std::unique_ptr<PrimEnergyData> heatPlants_;
    HeatModelRef heatModel_;
    // What the diagram routines drew last into the results window's duration pictures.
    CurveRegister curveRegister_;
    // Draws the results window's diagrams through the main module's diagram hooks.
    std::unique_ptr<ResultDiagramDrawer> diagramDrawer_;
    bool peopleRead_ = false;
    bool windowRead_ = false;
    std::unique_ptr<WindowTypeTable> windowLibrary_;
    std::unique_ptr<AuthorityTexts> authorityTexts_;
    std::unique_ptr<envelope::Material> materialLibrary_;
    // The material editor changed the library in this run: the exit writes it once more.
    bool materialChanged_ = false;
    std::unique_ptr<ProgramBackup_Class> backup_;
    std::unique_ptr<Present> present_;
    std::unique_ptr<Restore_OldRuns_Form> restoreForm_;
    std::unique_ptr<Present1> about_;
    std::unique_ptr<ShowUpdateLog> updateLog_;
    std::unique_ptr<Welcome> welcome_;
    // The start-time update check, in the background.
    void checkForUpdate();
    std::unique_ptr<UpdateCheck> startUpdateCheck_;
    // The fetch of a newer edition's installer while it runs.
    std::unique_ptr<UpdateCheck> installerFetch_;
    std::unique_ptr<CheckUpdate> checkUpdate_;
    StartData startData_;
    std::unique_ptr<Grunden> mainWindow_;
    // Keeps every other window in front of the window that opened it, on the screen, and closed by Escape.
    std::unique_ptr<WindowKeeping> windowKeeping_;
    std::unique_ptr<Res> res_;
    // Printing: made after the main window that parents its dialogs, so it goes first.
    std::unique_ptr<PrintEngine> printEngine_;
    // Set from the moment a print from the main window starts setting its dialog up until it has ended:
    // the dialog's set-up lets events run before its run is under way.
    bool mainPrintBusy_ = false;
    std::unique_ptr<MonthPrint> monthPrint_;
    std::vector<std::unique_ptr<PrintPreviewWindow>> printPreviews_;
    // The openers of every folder's windows, and the folders' windows, made on first use: they go before
    // the main window and the objects they work on.
    std::unique_ptr<WindowOpeners> openers_;
    std::unique_ptr<ScheduleWindows> scheduleWindows_;
    std::unique_ptr<InternalGainsWindows> internalGainsWindows_;
    std::unique_ptr<LanguageWindows> languageWindows_;
    std::unique_ptr<BuildingDialogs> buildingDialogs_;
    std::unique_ptr<ConstructionWindows> constructionWindows_;
    std::unique_ptr<ThermalBridgeWindows> thermalBridgeWindows_;
    std::unique_ptr<ClimateControlWindows> climateControlWindows_;
    std::unique_ptr<EnergySupplyWindows> energySupplyWindows_;
    std::unique_ptr<HeatProductionWindows> heatProductionWindows_;
    // 1: the results show the heat-production figures per m² of floor (the energy supply editor's
    // choice, kept for the run of the program, not in the project).
    std::int16_t EnergySiffM2 = 0;
    std::unique_ptr<SolarWindows> solarWindows_;
    std::unique_ptr<AirTreatmentWindows> airTreatmentWindows_;
    std::unique_ptr<AnalysisWindows> analysisWindows_;
    std::unique_ptr<BalanceViews> balanceViews_;
    std::unique_ptr<RegulationWindows> regulationWindows_;
    std::unique_ptr<ExcelWindows> excelWindows_;
    std::unique_ptr<ExportWindows> exportWindows_;
    std::unique_ptr<BuildingImportWindows> buildingImport_;
    std::unique_ptr<InputExportWindows> inputExport_;
    std::unique_ptr<VariableTableWindows> variableTable_;
    std::unique_ptr<CurveExportWindows> curveExport_;
    std::unique_ptr<Swedish_Roules_Class> regulationRules_;
    std::unique_ptr<EnergyBalanceWindows> energyBalanceWindows_;
    std::unique_ptr<Feby12Windows> feby12Windows_;
    std::unique_ptr<TotalAnalys> totalAnalysis_;
    std::unique_ptr<TotalAnalysResultat> totalResult_;
    std::unique_ptr<TotalAnalys_Reset> totalReset_;
    std::unique_ptr<TotalAnalysAddBrukstid> totalLife_;
    // The stored cases of the last analysis; deleted with the next analysis and when the program ends.
    std::unique_ptr<QTemporaryDir> totalCases_;
    std::unique_ptr<EconomyWindows> economyWindows_;
    EconomyPair economy_;
    // The two alternatives as the report reads them: views of economy_, which always holds the latest.
    EconomyFigures currentEconomyFigures_{economy_.EconomiCurrent};
    EconomyFigures referenceEconomyFigures_{economy_.EconomiReference};
    std::unique_ptr<MultiCalkyl> GlobalMultiCalkyl_;
    // The power duration window's display settings, kept for the run.
    DurationOfPower_Class durationOfPowerSettings_;
    std::unique_ptr<SolLoadWindows> solLoadWindows_;
    std::unique_ptr<StandardValuesWindows> standardValuesWindows_;
    std::unique_ptr<TypeBuildingWindows> typeBuildingWindows_;
    std::unique_ptr<GeometryWindows> geometryWindows_;
    std::unique_ptr<HotWaterWindows> hotWaterWindows_;
    std::unique_ptr<HorizonWindows> horizonWindows_;
    std::unique_ptr<ResultFigureWindows> resultFigureWindows_;
    std::unique_ptr<MonthTableWindows> monthTableWindows_;
    std::unique_ptr<TestFunctionForm> testFunctionForm_;
    std::unique_ptr<ReadFileWhithDate> versionDateWindow_;
    std::unique_ptr<ProjectFilePreview> projectPreview_;
    std::unique_ptr<SökProjekt> projectSearch_;
    // The average air flows of the latest calculation, as the average-flows window shows them.
    AverageFlowTable averageFlows_;
    std::unique_ptr<ClimateWindows> climateWindows_;
    // The own climate of the run and the windows that show and change the climate.
    std::unique_ptr<OwnClimateState> ownClimate_;
    std::unique_ptr<ClimateDataWindows> climateDataWindows_;
    std::unique_ptr<UValueWindows> uvalueWindows_;
    // What the solar and person heat view shows; the calculation fills it.
    PersolInputs persolInputs_;
    // The result views of the plant; they read the last calculation, so they go first.
    std::unique_ptr<PlantWindows> plantWindows_;
    std::unique_ptr<ResultViewWindows> resultViewWindows_;
    std::unique_ptr<CombinedRunHost> combinedRun_;
    std::unique_ptr<OptionForm> optionForm_;
    std::unique_ptr<Notes> notes_;
    std::unique_ptr<OptionalBlankett> sheetHeader_;
    std::unique_ptr<RunsHost> runs_;
    // The calculation notice and the horizon notice of the running calculation of the open project.
    std::unique_ptr<CALCSHOW> calcNotice_;
    std::unique_ptr<QWidget> horizonNotice_;
    void installPlantWindows();
    friend class CombinedRunHost;
    friend class RunsHost;
    // The print dialog and the main window's print commands (application_print.cpp).
    void installPrintWindows();
    // Reads and calculates a project file apart from the open project; nothing with the reason in error.
    // With more runs than one the driver runs again on the same tables, each run starting from the
    // memory curves the one before left.
    std::optional<CalculatedProjectFile> calculateProjectFile(const QString& path, QString& error, Prompt& prompt,
                                                              int runs = 1);
    // What reading a climate file needs of the program: its folders, its files' locator and the prompt.
    ClimateReadServices climateReadServices(Prompt& prompt);
    // The climate of that number read into objects of their own.
    void readClimateNumber(std::int32_t number, ClimateClass& site, ClimateTables& tables, Prompt& prompt);
    // A project file read into objects of its own, not calculated; the open project stays as it is.
    std::optional<ReadProjectFile> readProjectFile(const QString& path, QString& error, Prompt& prompt);
    // Several project files, each read here once and calculated on its own side by side (threads 0: all
    // cores); the figures and the reasons by the files' order. With pendingEvents the files are
    // calculated on a thread of their own while pendingEvents runs here again and again, so the windows
    // keep repainting during a long run.
    std::vector<std::optional<CalculatedProjectFile>> calculateProjectFiles(const QStringList& paths, QStringList& errors,
                                                                            int threads = 0,
                                                                            const std::function<void()>& pendingEvents = {});
    void installReportGenerator();
    // What the report variables read of the open project, its results and the kept result sets.
    ReportSources presentReportSources() const;
    std::shared_ptr<ReportGeneratorWindows> reportGenerator_;
    // The page forms of the print run and what their page counts read (application_page_forms.cpp).
    void installPageFormPages(PrintRunPages& pages);
    void pageFormFacts(PrintProjectFacts& facts) const;
};

}  // namespace kr7
