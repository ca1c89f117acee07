/*
 * Connects the combined run of several zone files to the application: it builds the run's windows
 * at first use, hands them callbacks into the application, and runs, shows, prints and closes the
 * combined result. Control passes from the setup window's run callback to verställ_Click, which
 * has the files calculated and combined, puts the outcome in place of the last calculation and
 * swaps the main window for the result window; Finish goes the opposite way. CombinedRunShown,
 * CombinedRunStamp, LastZoneChangeStamp and ZoneAreas carry what a run left to the windows and the
 * printed header. The callbacks look up the application's data when called, so the windows need no
 * rebuilding when the project changes.
 */
#include "app/combined_run_host.h"

#include "app/application.h"
#include "app/grunden.h"
#include "app/project_file_run.h"
#include "core/base/texts.h"
#include "core/settings/adress.h"
#include "core/settings/benamningar.h"
#include "core/settings/program_settings.h"
#include "core/ui/data_file_locator.h"
#include "core/ui/window_openers.h"
#include "engine/driver/driver.h"
#include "engine/driver/engine_steps.h"
#include "engine/driver/run_tables.h"
#include "engine/shading/horizon_run.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_file.h"
#include "model/climate/climate_info.h"
#include "model/climate/climate_tables.h"
#include "model/heatproduction/prim_energy_data.h"
#include "model/heatproduction/primar_energi.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/schedules/shema_grupp.h"
#include "output/print/print_engine.h"
#include "output/reports/batch_page.h"
#include "output/reports/combined_run_header.h"
#include "output/reports/results_page.h"
#include "core/settings/printer_prop.h"
#include "core/base/prompt.h"
#include "project/file/project_file.h"
#include "results/views/combined/res_siff.h"
#include "project/file/project_file_context.h"
#include "project/services/project_sections.h"
#include "project/services/project_services.h"
#include "project/zonelist/zone_list.h"
#include "runs/combined/zone_table.h"
#include "results/views/combined/batch_setup.h"
#include "results/views/combined/result_co_op.h"
#include "results/figures/change_results.h"
#include "results/views/result_view_windows.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <limits>

namespace kr7 {

namespace {

// Number of the text shown, with the log's path on the next line, when the run log cannot be
// created.
constexpr int LogFailedText = 6618;
// The main window's menus that the combined-run mode hides.
const char* const ProjectMenus[] = {"mnuFile",   "MNUEdit",     "MNUFile_id", "MNUEDit_m15",
                                    "MNULoc",    "MNUBuilding", "MNUData",    "MNUHelp_aboat"};

// The outdoor-air flow at DVUT that the specific-energy window takes for a project of its own: the
// value stored with the project's regulation choices (choice 10), l/s per m² of its floor.
float RegulationDvutFlow(const ProjectModel& project)
{
    return project.kr.BBRMinne(11);
}

// What the combined run takes of a zone file calculated on its own.
combined::ZoneFigures ZoneFiguresOf(const CalculatedProjectFile& file)
{
    // file.project must be set: the DVUT flow, the area and the change stamp are read through it.
    // The other members are handed on just as the calculation holds them.
    combined::ZoneFigures z;
    z.results = file.results;
    z.heat = file.heat;
    z.airFlows = file.airFlows;
    z.dvutFlow = RegulationDvutFlow(*file.project);
    z.area = file.project->building.Kr_Totalyta;
    z.changeStamp = file.project->bs.ChangeStamp;
    z.project = file.project;
    z.site = file.site;
    z.climate = file.climate;
    return z;
}

}  // namespace

// No window is built here. The callbacks made further down reach the application through this
// reference, so the application must outlive the host.
CombinedRunHost::CombinedRunHost(Application& app) : app_(app) {}

// Defined here, where the window classes are included, because a unique_ptr member can only delete
// a class whose definition is known.
CombinedRunHost::~CombinedRunHost() = default;

// Builds the first setup window on the first call and returns the same one afterwards, so its
// callbacks are made once.
Batch& CombinedRunHost::setup()
{
    if (!setup_) {
        BatchContext c{*app_.prompt_, app_.settings_->Language(), {}, {}, {}, QString(), &app_.settings_->Language().startupTexts()};
        // Gives the list by reference from the project held at the time of the call. What the
        // window changes in it is changed in the project directly.
        c.zones = [this]() -> zonelist::ZoneList& { return app_.project_->zones; };
        // A missing file is named by the reader itself ("No File: " and the path).
        c.fileArea = [this](const QString& path) -> std::optional<float> {
            // The reader fills a whole project context, so it gets throwaway objects and the open
            // project's model stays untouched. Settings and prompt are the application's own.
            ProjectModel scratch(&app_.settings_->Language());
            ShemaGrupp GS;
            BenämningarClass names;
            ClimateClass climate;
            std::int16_t day = 1;
            ProjectFileContext f{scratch, *app_.settings_, GS, names, climate, *app_.prompt_, app_.settings_->Language(),
                                 day, app_.fileCtx_->tempFolder, app_.fileCtx_->tempFolder, {}};
            // A file that cannot be read leaves the area it is handed: no number marks that it gave none.
            scratch.building.Kr_Totalyta = std::numeric_limits<float>::quiet_NaN();
            // NaN is unequal even to itself, so std::isnan is the test that works. A file with 120
            // m² returns 120 and one that stores 0 returns 0; only an area left as NaN becomes "no
            // value".
            const float area = ReadBatchInput(f, path);
            if (std::isnan(area))
                return std::nullopt;
            return area;
        };
        // The result of verställ_Click is not needed here, since it has shown its own message
        // wherever it returns false.
        c.run = [this] {
            // The results window takes the combined figures as a new result set.
            app_.project_->file.Pl_NewResultPending = 1;
            verställ_Click();
        };
        // Must come before the move: the context belongs to the window from then on, and a
        // callback set on c afterwards would not reach it.
        projectFolders(c);
        setup_ = std::make_unique<Batch>(std::move(c));
    }
    return *setup_;
}

// The second setup window is an object of its own, so both can be open at once. It gets no run
// callback; it has single files calculated through calculateCell and hands the finished
// combination to showCombined.
Batch& CombinedRunHost::setupNew()
{
    if (!setupNew_) {
        BatchContext c{*app_.prompt_, app_.settings_->Language(), {}, {}, {}, QString(), &app_.settings_->Language().startupTexts()};
        c.zones = [this]() -> zonelist::ZoneList& { return app_.project_->zones; };
        c.calculateCell = [this](const QString& path, QString& error) -> std::optional<CalculatedCell> {
            QStringList errors;
            // One path goes in, so one slot is looked at. An empty list and an empty slot both
            // count as failure.
            std::vector<std::optional<CalculatedProjectFile>> files = app_.calculateProjectFiles({path}, errors, 1);
            if (files.empty() || !files.front()) {
                // value(0) gives an empty string when no error text was recorded, where at(0)
                // would require an entry.
                error = errors.value(0);
                return std::nullopt;
            }
            // The pointer stored in the cell aims at CalcResult but shares ownership of the result
            // sets it lies in. It therefore stays valid when files goes out of scope at the end of
            // this callback.
            CalculatedCell cell;
            // The cell keeps the file's year result; its other result sets go with the calculation.
            cell.result = std::shared_ptr<ResultatClass>(files.front()->results, &files.front()->results->CalcResult);
            cell.area = files.front()->project->building.Kr_Totalyta;
            cell.changeStamp = files.front()->project->bs.ChangeStamp;
            return cell;
        };
        c.editResult = [this](ResultatClass& result, float& area, int t, int a) {
            // The editor works on the caller's result and area, and exec returns only when the
            // dialog is closed, so it can live on the stack. setupNew_ is read when the callback
            // runs; while this context is being filled it is still null.
            ChangeResults editor(result, area, *app_.prompt_, app_.settings_->Language(), setupNew_.get());
            editor.ForceT = std::int16_t(t);
            editor.ForceA = std::int16_t(a);
            editor.saveProjectAs = [this] { app_.saveCorrectedProjectAs(); };
            editor.PRI();
            editor.exec();
        };
        c.showCombined = [this](ResultatClass& combined, float& area, const combined::Combination& combination) {
            // The newer window's run names itself and its zone areas for the printed batch page, as the first one does.
            app_.settings_->Batch_minne = true;
            // Stamp and areas are kept in the host because sheetHeader copies them into the
            // printed header later. If the combination wrote no zone areas, ZoneAreas keeps what
            // it had.
            CombinedRunStamp = runStamp();
            if (combination.zoneAreasWritten)
                ZoneAreas = combination.Kr_ZonArea;
            // show returns at once, so the window has to be a member to live on. Assigning a new
            // one destroys the window of the combination shown before.
            combinedResults_ = std::make_unique<ChangeResults>(combined, area, *app_.prompt_, app_.settings_->Language());
            combinedResults_->saveProjectAs = [this] { app_.saveCorrectedProjectAs(); };
            combinedResults_->PRI();
            combinedResults_->show();
            combinedResults_->raise();
        };
        projectFolders(c);
        setupNew_ = std::make_unique<Batch>(std::move(c));
    }
    return *setupNew_;
}

// Shared by both setup windows, so that they start in the same project folder and a choice made in
// one is found by the other.
void CombinedRunHost::projectFolders(BatchContext& c)
{
    c.projectFolder = [this] {
        return app_.settings_->Adress().DirName(QStringLiteral("Project"), *app_.prompt_);
    };
    c.projectChosen = [this](const QString& path) {
        // The project folder follows the user's choice where its entry says so.
        const AdressSpecPtr entry = app_.settings_->Adress().Project();
        // The entry may be null, and is then left alone. absolutePath drops the file name:
        // choosing /proj/hus/zon1 makes the folder /proj/hus.
        if (entry && entry->Update != 0)
            entry->Dir = QFileInfo(path).absolutePath();
    };
}

// Without a visible main window the window keeps its position.
void CombinedRunHost::centre(QWidget& window)
{
    // Over the middle of the main window.
    if (!app_.mainWindow_ || !app_.mainWindow_->isVisible())
        return;
    // Half the difference in width and height is added to the main window's corner. With left 100
    // and width 1000, a 400 wide window goes to x = 100 + 300 = 400; one 1200 wide goes to 100 -
    // 100 = 0.
    const QRect main = app_.mainWindow_->frameGeometry();
    window.move(main.left() + (main.width() - window.width()) / 2, main.top() + (main.height() - window.height()) / 2);
}

// Looks at the members and not through setup() and setupNew(), which would build the windows just
// to answer the question.
bool CombinedRunHost::Kr_BatchOpen() const
{
    return (setup_ && setup_->isVisible()) || (setupNew_ && setupNew_->isVisible());
}

// The project's list is replaced first, since the windows read it from there when they reload. A
// hidden window is skipped: openSetup and openSetupNew run Form_Load each time they bring one up.
void CombinedRunHost::storeZoneList(const zonelist::ZoneList& list)
{
    app_.project_->zones = list;
    for (Batch* b : {setup_.get(), setupNew_.get()})
        if (b && b->isVisible())
            b->Reload();
}

// Also used on a window that is already open. show then changes nothing, and raise and
// activateWindow are what bring it to the front.
void CombinedRunHost::openSetupNew()
{
    Batch& b = setupNew();
    b.Form_Load();
    centre(b);
    b.show();
    b.raise();
    b.activateWindow();
}

// Builds the combined result window once. Finish only hides it, so the same object and callbacks
// serve the next run.
ResultCoOp& CombinedRunHost::window()
{
    if (!window_) {
        Application& a = app_;
        ResultCoOpContext c{*a.prompt_, a.settings_->Language(), *a.settings_, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
        // Null until something has been calculated. verställ_Click sets calculated_ before it
        // loads this window.
        c.result = [&a]() -> const ResultatClass* { return a.calculated_ ? &a.resultSets_->CalcResult : nullptr; };
        c.projectFile = [&a] { return a.activeProject_.Ps_AktuelProjectFile; };
        // The combined figures are stamped with the zone file calculated last, not the open project.
        c.changeStamp = [this, &a] { return CombinedRunShown ? LastZoneChangeStamp : a.activeProject_.ChangeStamp; };
        // The system type is taken for the day in USERDAY_I at the time of the call, so it follows
        // a change of day.
        c.systemType = [&a] { return int(a.project_->hvac.Kr_Systemval(a.state_.USERDAY_I)); };
        c.dimPowerSet = [&a] { return a.project_->designPower.Bl_DimLocked != 0; };
        c.yearWord = [&a] { return a.settings_->languageEnvironment().YearWord; };
        c.commands[QStringLiteral("MNUAbout")] = [&a] { a.openAbout(); };
        c.commands[QStringLiteral("MNUOptions")] = [&a] { a.openOptionForm(); };
        // Goes through the main window's own exit item, so that leaving from here takes the same
        // path as leaving from there. If the item is not found, nothing happens.
        c.commands[QStringLiteral("MNUEnd")] = [&a] {
            if (QAction* exit = menuItem(*a.mainWindow_, QStringLiteral("MNUEdit_exit")))
                exit->trigger();
        };
        c.commands[QStringLiteral("MNUPrintResHole")] = [this] { printResults(true); };
        c.commands[QStringLiteral("MNUPrintResPerM2")] = [this] { printResults(false); };
        c.commands[QStringLiteral("MNUResultCoEnergy")] = [&a] { a.resultViewWindows().openHeatProduction(); };
        // The economy window compares the combined result the run left as the last calculation.
        if (a.openers_->contains(QStringLiteral("MNUEkonomiF")))
            c.commands[QStringLiteral("MNUEkonomiF")] = a.openers_->opener(QStringLiteral("MNUEkonomiF"));
        // Looked up once, when the window is built. An opener registered after that gives this
        // window no command, so registration has to come before the first call of window().
        if (a.openers_->contains(QStringLiteral("MNU_OldSpecEn")))
            c.commands[QStringLiteral("MNUSpecEnergy")] = a.openers_->opener(QStringLiteral("MNU_OldSpecEn"));
        c.finish = [this](const QString& mode) { Finish(mode); };
        // The area box gives the combined building its floor area, never the open project.
        c.totalAreaChanged = [&a](float area) { a.setCombinedBuildingArea(area); };
        c.copyText = [](const QString& text) {
            QClipboard* clipboard = QApplication::clipboard();
            clipboard->clear();
            clipboard->setText(text);
        };
        window_ = std::make_unique<ResultCoOp>(std::move(c));
    }
    return *window_;
}

// Built once like the result window, and it reads the same result sets. Whether it shows a project
// or a combined run is decided at each call by CombinedRunShown.
ResSiff& CombinedRunHost::netDemand()
{
    if (!netDemand_) {
        Application& a = app_;
        ResSiffContext c{*a.prompt_, a.settings_->Language(), *a.settings_, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
        c.result = [&a]() -> const ResultatClass* { return a.calculated_ ? &a.resultSets_->CalcResult : nullptr; };
        c.projectFile = [&a] { return a.activeProject_.Ps_AktuelProjectFile; };
        c.changeStamp = [this, &a] { return CombinedRunShown ? LastZoneChangeStamp : a.activeProject_.ChangeStamp; };
        c.systemType = [&a] { return int(a.project_->hvac.Kr_Systemval(a.state_.USERDAY_I)); };
        // An exact comparison: only a stored factor of precisely 1 counts, not 0.999.
        c.coolFactorIsOne = [&a] { return a.project_->hvac.Kr_CoolFactor(a.state_.USERDAY_I) == 1.0f; };
        c.totalArea = [&a] { return a.resultFloorArea(); };
        c.yearWord = [&a] { return a.settings_->languageEnvironment().YearWord; };
        c.combinedRunShown = [this] { return CombinedRunShown; };
        c.PlaceForm = [&a](std::int16_t mode, QWidget& window) { a.module_->PlaceForm(mode, window); };
        c.SetCurrentForm = [&a](QWidget* window) { a.module_->SetCurrentForm(window); };
        c.copyText = [](const QString& text) {
            QClipboard* clipboard = QApplication::clipboard();
            clipboard->clear();
            clipboard->setText(text);
        };
        c.printResults = [&a] {
            if (!a.calculated_)
                return;
            PrintEngine& engine = *a.printEngine_;
            PrinterProp& p = a.settings_->prints();
            // Straight to paper, whatever the print settings say of the preview.
            const bool preview = p.preview;
            // Turned off before InitPrint and put back after EndDoc, so the whole job runs without
            // preview. A return added in between would leave the user's setting changed.
            p.preview = false;
            engine.InitPrint();
            // The results of a combined run are printed after the table of the files that make them up.
            const SheetHeaderSource source = a.sheetHeaderSource();
            // The cast gives null when the source has no combined run, and then the results are
            // printed without the table of files and its page break.
            if (auto* header = dynamic_cast<CombinedRunSheetHeader*>(source.combinedRun)) {
                PrintoutBatch(engine, source, *header);
                engine.printer().NewPage();
            }
            PrintoutResults(engine, a.sheetHeaderSource(), a.resultSets_->CalcResult, a.resultFloorArea(),
                            a.project_->designPower.Bl_DimLocked);
            engine.printer().EndDoc();
            p.preview = preview;
        };
        // A null image is turned away before InitPrint, so no print job is begun for it.
        c.printImage = [&a](const QImage& image) {
            if (image.isNull())
                return false;
            PrintEngine& engine = *a.printEngine_;
            engine.InitPrint();
            // The picture across the page's width, its height by its own proportions.
            double left = 1, top = 1, width = 19, height = 19.0 * image.height() / std::max(1, image.width());
            std::int16_t slot = 0;
            // The height was worked out from a width of 19: an image of 800 by 400 pixels gets 19
            // * 400 / 800 = 9.5. The lower limit of 1 on the pixel width prevents division by
            // zero.
            engine.PrintPicture(image, width, height, left, top, slot, width, height);
            engine.printer().EndDoc();
            return true;
        };
        netDemand_ = std::make_unique<ResSiff>(std::move(c));
    }
    return *netDemand_;
}

void CombinedRunHost::openNetDemand()
{
    ResSiff& w = netDemand();
    w.Form_Load();
    w.raise();
    w.activateWindow();
}

// Reached from the menu, from loadZoneList and from Finish. Form_Load runs each time, so the
// window starts from the current project even if it was hidden when the list changed.
void CombinedRunHost::openSetup()
{
    Batch& b = setup();
    b.Form_Load();
    centre(b);
    b.show();
    b.raise();
    b.activateWindow();
}

// Brings up the window as it stands, without loading new figures; that is done by verställ_Click.
void CombinedRunHost::showResult()
{
    ResultCoOp& w = window();
    w.show();
    w.raise();
}

// Returns null outside combined-run mode. The host owns the header and refills the same object at
// each call, so a pointer from an earlier call shows the newest facts; callers must not delete it.
CombinedRunHeader* CombinedRunHost::sheetHeader(const SheetHeaderSource& base) const
{
    if (!CombinedRunShown)
        return nullptr;
    if (!sheetHeader_)
        sheetHeader_ = std::make_unique<CombinedRunSheetHeader>(app_.settings_->Language());
    CombinedRunSheetHeader& h = *sheetHeader_;
    h.facts.zones = app_.project_->zones;
    h.facts.Kr_ZonArea = ZoneAreas;
    h.facts.Kr_BatchTitle = CombinedRunStamp;
    h.source = base;
    // The source was copied whole from base. Clearing this member keeps the header from holding a
    // pointer back to a combined header, possibly itself.
    h.source.combinedRun = nullptr;
    return &h;
}

// Prints the table of zone files, if a combined run is shown, and then the results, for the whole
// building or per m².
void CombinedRunHost::printResults(bool wholeBuilding)
{
    Application& a = app_;
    PrintEngine& engine = *a.printEngine_;
    // Tested before anything is changed, so this early return has no cursor, diagram kind or print
    // job to restore.
    if (engine.PrinterList.empty()) {
        a.prompt_->message(a.settings_->Language().Strings(2762), Buttons::Ok);
        return;
    }
    engine.InitPrint();
    if (a.mainWindow_)
        a.mainWindow_->setCursor(Qt::WaitCursor);
    // Put back after EndDoc, so that printing does not change which diagram kind is selected.
    const std::int16_t savedKind = a.state_.DiagramKind;
    PrinterProp& p = a.settings_->prints();
    p.Scale_X1 = 1.0f;
    p.Scale_Y1 = 1.0f;
    // The printed choice stays the results' choice afterwards.
    a.settings_->ResPer_m2 = wholeBuilding ? 1 : 0;
    const SheetHeaderSource source = a.sheetHeaderSource();
    if (auto* header = dynamic_cast<CombinedRunSheetHeader*>(source.combinedRun)) {
        PrintoutBatch(engine, source, *header);
        // Each page's header starts by whitening the page: the results go on a page of their own.
        engine.printer().NewPage();
    }
    const SheetHeaderSource resultsSource = a.sheetHeaderSource();
    PrintoutResults(engine, resultsSource, a.resultSets_->CalcResult, a.resultFloorArea(),
                    a.project_->designPower.Bl_DimLocked);
    engine.printer().EndDoc();
    a.state_.DiagramKind = savedKind;
    p.ActivePrint = 0;
    if (a.mainWindow_)
        a.mainWindow_->unsetCursor();
}

// Used both to create the log and to name it in the error message, so the path shown is the one
// that was tried.
QString CombinedRunHost::logPath() const
{
    return QDir(app_.fileCtx_->tempFolder).filePath(QStringLiteral("KR7_Multi.log"));
}

// Calculates a single file. An empty return means that the file gave no figures, and error is
// passed to the calculation for its text.
std::optional<combined::ZoneFigures> CombinedRunHost::calculateZoneFile(const QString& path, QString& error)
{
    std::optional<CalculatedProjectFile> file = app_.calculateProjectFile(path, error, *app_.prompt_);
    if (!file)
        return std::nullopt;
    return ZoneFiguresOf(*file);
}

// Returns a function to be called later. It holds copies of threads and pendingEvents but only a
// pointer to this host, which must therefore still exist when it is called.
combined::ZoneBatchCalculator CombinedRunHost::zoneFilesCalculator(int threads, std::function<void()> pendingEvents)
{
    return [this, threads, pendingEvents](const QStringList& paths, QStringList& errors) {
        std::vector<std::optional<CalculatedProjectFile>> files =
            app_.calculateProjectFiles(paths, errors, threads, pendingEvents);
        std::vector<std::optional<combined::ZoneFigures>> out;
        // A failed file leaves an empty slot and is not dropped, so position i in the answer still
        // belongs to position i in the calculated files. Three files with the second failing give
        // figures, empty, figures.
        for (std::optional<CalculatedProjectFile>& file : files) {
            if (!file) {
                out.emplace_back();
                continue;
            }
            out.emplace_back(ZoneFiguresOf(*file));
        }
        return out;
    };
}

// Names without a menu item are passed over. The earlier visibility is not remembered: false makes
// each menu found visible.
void CombinedRunHost::modeMenus(bool combined)
{
    for (const char* name : ProjectMenus)
        if (QAction* a = menuItem(*app_.mainWindow_, QString::fromLatin1(name)))
            a->setVisible(!combined);
}

// The identity hook and the clock are optional. Without the hook, or with a negative number from
// it, the user number is 0: -1 becomes 0 and 12 stays 12. Without a clock in the module the system
// time is used.
QString CombinedRunHost::runStamp() const
{
    const Application& a = app_;
    const int user = a.module_->hooks.installationIdentity ? a.module_->hooks.installationIdentity().Pl_ChangeUserNr : 0;
    return combined::RunStamp(a.settings_->Language(), user < 0 ? 0 : user,
                              a.module_->now ? a.module_->now() : QDateTime::currentDateTime());
}

// Runs the whole chain: empties the log, calculates and combines the zones, stores the outcome and
// switches to the result window. Where it returns false it has shown a message and has not yet put
// anything in place of the last calculation.
bool CombinedRunHost::verställ_Click()
{
    Application& a = app_;
    const Texts& texts = a.settings_->Language();
    a.settings_->Batch_minne = true;
    // The run log is made anew, empty, at every run.
    {
        // The result of mkpath needs no check, since a missing folder makes the open below fail.
        // The block ends the life of the QFile, which closes the log before the zones are
        // calculated.
        QDir().mkpath(a.fileCtx_->tempFolder);
        QFile log(logPath());
        if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            a.prompt_->message(texts.Strings(LogFailedText) + QLatin1Char('\n') + logPath(), Buttons::Ok, Icon::Exclamation);
            return false;
        }
    }
    // Taken before the calculation, so the stamp gives the time the run started, not when it
    // ended.
    const QString stamp = runStamp();
    a.mainWindow_->setCursor(Qt::WaitCursor);
    // The windows repaint while the zones are calculated and combined. Input is held back until the run
    // has ended: a click now would start a second run inside this one or close the window it fills.
    const std::function<void()> pendingEvents = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    combined::CombinedOutcome out =
        combined::RunCombined(a.project_->zones, zoneFilesCalculator(0, pendingEvents), texts, stamp, pendingEvents);
    a.mainWindow_->unsetCursor();
    // Leaving here, before the first TakeCombinedResult, is what keeps an incomplete run from
    // mixing its figures with the stored ones.
    if (!out.complete) {
        a.prompt_->message(out.message, Buttons::Ok, Icon::Exclamation);
        return false;
    }
    // The combined figures take the place of the last calculation's, the year, month and group results alike.
    CalcResultSets& sets = *a.resultSets_;
    combined::TakeCombinedResult(sets.CalcResult, out.results->CalcResult);
    // Three groups with thirteen month slots each, index 0 included: 39 results. A slot left out
    // would still show the earlier calculation beside the combined year.
    for (int g = 0; g <= 2; ++g)
        for (int m = 0; m <= 12; ++m)
            combined::TakeCombinedResult(sets.MonthResults(g, m), out.results->MonthResults(g, m));
    a.heatModel_->SetEnergy(*out.heat);
    // Set once the result sets and the heat model are filled, because from here on the windows'
    // result callbacks return CalcResult and not null.
    a.calculated_ = true;
    CombinedRunStamp = out.CombinedRunStamp;
    LastZoneChangeStamp = out.lastChangeStamp;
    ZoneAreas = out.ZoneAreas;
    // The combined building: the area sum of the zones, or with one area zone the floor area its file has.
    const float area = out.AreaSum > 0.001f ? out.AreaSum : out.lastFileArea;
    // An area sum of 200 gives a building of 200 m². A sum of 0, or anything up to 0.001, gives
    // lastFileArea. Project, site and climate come from the last file.
    a.showCombinedBuilding(area, out.airFlows, out.dvutFlow, {out.lastProject, out.lastSite, out.lastClimate});

    // Batch_Load: the main window in combined-run mode.
    QAction* figures = menuItem(*a.mainWindow_, QStringLiteral("MNUHelp_ShowResInSiff"));
    if (!a.settings_->Batch_minne && figures)
        SavedShowResInSiff = figures->isChecked();
    if (figures)
        figures->setChecked(true);
    modeMenus(true);
    // Set before the window is loaded: its change stamp callback chooses between the zone files'
    // stamp and the open project's by this flag.
    CombinedRunShown = true;
    ResultCoOp& w = window();
    w.Batch_Load();
    w.setTotalArea(area);
    w.sett();
    a.mainWindow_->hide();
    w.show();
    w.raise();
    return true;
}

// Leaves combined-run mode. mode names what to open next: "Batch.Show" opens the setup window, an
// empty string nothing, and other names give a message.
void CombinedRunHost::Finish(const QString& mode)
{
    Application& a = app_;
    // The main window has to be visible before openSetup is reached, or centre would not place the
    // setup window over it.
    a.mainWindow_->show();
    a.mainWindow_->setCursor(Qt::WaitCursor);
    if (QAction* figures = menuItem(*a.mainWindow_, QStringLiteral("MNUHelp_ShowResInSiff")))
        figures->setChecked(SavedShowResInSiff);
    // Cleared before a project is opened or calculated, so that change stamps and printed headers
    // follow the open project again.
    CombinedRunShown = false;
    modeMenus(false);
    // Kept as a copy, because opening a project below may replace the list the name comes from.
    const QString first = a.project_->zones.Kr_BatchFiler(1, 1).Filname;
    bool opened = false;
    // The question about unsaved changes is asked only if the list's first cell names a file. With
    // an empty cell or a refusal, the project already open stays.
    if (!first.isEmpty() && a.module_->AskSaveChanges(1)) {
        const bool read = a.openNamedProject(first, 1);
        a.activeProject_.BackupTag = QStringLiteral("Result CoCo");
        a.module_->AktivateProj(read || !a.activeProject_.Ps_AktuelProjectFile.isEmpty() ? -1 : 0, read);
        opened = true;
    }
    // The figures shown are the combined run's until the open project is calculated again.
    if (!opened) {
        a.calculate();
        a.module_->RedrawResultDiagrams();
    }
    a.mainWindow_->unsetCursor();
    // Tested directly, since window() would build the window only to hide it.
    if (window_)
        window_->hide();
    if (mode == QLatin1String("Batch.Show"))
        openSetup();
    else if (!mode.isEmpty())
        a.prompt_->message(QStringLiteral("Not init of ") + mode, Buttons::Ok, Icon::None);
}

// An empty answer from OpenBatchList means no list was taken in, and no window is opened or
// updated.
void CombinedRunHost::loadZoneList()
{
    Application& a = app_;
    ProgramSettings& settings = *a.settings_;
    if (zonelist::OpenBatchList(a.project_->zones, *a.prompt_, settings.Language(), settings.Language().startupTexts(),
                                settings.Adress().DirName(QStringLiteral("Project"), *a.prompt_))
            .isEmpty())
        return;
    // An open setup window shows the list read; otherwise it opens on it, after the question about
    // unsaved changes.
    if (setup_ && setup_->isVisible()) {
        setup_->UpdateFromProject();
        return;
    }
    if (a.module_->AskSaveChanges(1))
        openSetup();
}

// Registering builds no window; that waits until an opener is called. The openers keep a reference
// to the host, which must outlive them.
void registerCombinedRun(WindowOpeners& openers, CombinedRunHost& host)
{
    openers.add(QStringLiteral("MNUBatch"), [&host] { host.openSetup(); });
    openers.add(QStringLiteral("ResSiff"), [&host] { host.openNetDemand(); });
    openers.add(QStringLiteral("MNUBatchLoad"), [&host] { host.loadZoneList(); });
    openers.add(QStringLiteral("Control batch"), [&host] { host.openSetupNew(); });
}

}  // namespace kr7
