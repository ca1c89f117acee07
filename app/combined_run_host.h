// The combined run in the program: the setup window, the run itself and the results window, and the
// main window's combined-run mode. Each zone file is read into a project of its own and calculated with
// objects of its own, so the project the user has open stays as it is while the run works; the combined
// figures then take the place of the last calculation's, and Finish opens the first zone file after the
// usual question about unsaved changes.
#pragma once

#include "core/base/array.h"
#include "runs/combined/combined_run.h"

#include <QString>

class QWidget;

#include <array>
#include <memory>
#include <optional>

namespace kr7 {

struct SheetHeaderSource;
class Application;
class Batch;
struct BatchContext;
class ChangeResults;
class CombinedRunHeader;
class CombinedRunSheetHeader;
class ResSiff;
class ResultCoOp;
class WindowOpeners;

class CombinedRunHost {
public:
    explicit CombinedRunHost(Application& app);
    ~CombinedRunHost();

    Batch& setup();
    // The newer setup window (the launcher's "Control batch"): each chosen file is calculated at once;
    // RUN combines the kept results and shows them in a result editor of their own.
    Batch& setupNew();
    void openSetupNew();
    // True while one of the set-up windows is open.
    bool Kr_BatchOpen() const;
    // The project's zone list becomes `list`; an open set-up window shows it at once, so that it never
    // stores its older copy over it.
    void storeZoneList(const zonelist::ZoneList& list);
    ChangeResults* combinedResultsWindow() { return combinedResults_.get(); }
    ResultCoOp& window();
    // The net demand figures window of the last result, made on first use; no entry of the program opens
    // it, its opener is registered by its name "ResSiff" only.
    ResSiff& netDemand();
    void openNetDemand();
    // The setup window, modeless: MNUBatch and a new run from the results window.
    void openSetup();
    // MNUBatchLoad: a zone list read from its file into the project, shown in the setup window.
    void loadZoneList();
    // The results window shown again, unchanged (the building editor's ShowResult).
    void showResult();
    // The combined calculation of the project's zone list and the results window; false when it stopped.
    bool verställ_Click();
    // One zone file loaded and calculated on its own.
    std::optional<combined::ZoneFigures> calculateZoneFile(const QString& path, QString& error);
    // Every zone file read once and calculated on its own, side by side on `threads` (0: all cores).
    combined::ZoneBatchCalculator zoneFilesCalculator(int threads = 0, std::function<void()> pendingEvents = {});
    // Closes the combined-run display: the main window and its menus back, the first zone file opened.
    void Finish(const QString& mode);

    // True while combined-run results are on display; the page header reads it.
    bool CombinedRunShown = false;
    QString CombinedRunStamp;
    // The change stamp of the zone file calculated last: the combined figures' exports carry it.
    double LastZoneChangeStamp = 0;
    Array<float, 1> ZoneAreas{{0, 10}};
    // Where the run log lies.
    QString logPath() const;

    // The sheet header's description of the run while its results are on display, brought up to date
    // with the header's other sources; null otherwise.
    CombinedRunHeader* sheetHeader(const SheetHeaderSource& base) const;
    // The print commands of the results window: the batch page and the results page in one document,
    // for the whole building or per m².
    void printResults(bool wholeBuilding);

private:
    void modeMenus(bool combined);
    // The setup windows' project folder and what a chosen file tells it.
    void projectFolders(BatchContext& c);
    void centre(QWidget& window);
    // The title of a combined run started now: the run text, the installation's user number and the time.
    QString runStamp() const;

    Application& app_;
    std::unique_ptr<Batch> setup_;
    std::unique_ptr<Batch> setupNew_;
    std::unique_ptr<ChangeResults> combinedResults_;
    std::unique_ptr<ResultCoOp> window_;
    std::unique_ptr<ResSiff> netDemand_;
    // Keeps the page state of a long batch table from the batch page to the pages after it.
    mutable std::unique_ptr<CombinedRunSheetHeader> sheetHeader_;
    bool SavedShowResInSiff = false;
};

// MNUBatch opens the setup window.
void registerCombinedRun(WindowOpeners& openers, CombinedRunHost& host);

}  // namespace kr7
