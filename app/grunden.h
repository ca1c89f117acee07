// The main window: an MDI frame for the input and result windows, with the program's menus. Its menu
// items carry the names the shared routines use (objectName) and their language-text numbers (Tag).
// The whole menu tree is built at once (app/mainwindow/menu_tree.*); an entry whose window the program
// does not have yet stays disabled with a tooltip saying it comes in a later version.
#pragma once

#include "core/settings/recent_projects.h"
#include "core/ui/main_module.h"

#include <QMainWindow>
#include <QToolBar>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QAction;
class QTimer;

namespace kr7 {

class Language;
class ProgramSettings;
struct ExportMenuSettingsRecord;

// Program-wide switches that decide entries of the main window at each activation.
struct MainWindowFlags {
    std::int16_t ShowAllMenus = 0;           // shows nine extra entries
    std::int16_t DetailedClimateLoaded = 0;  // the climate has detailed monthly data
    std::int16_t HumidityFileFound = 0;      // the climate has a humidity file
    bool DetaljedTemp = false;               // the climate has detailed temperatures
    std::int16_t ViewTextCodes = 0;          // language texts shown as their numbers
    // Help boxes: (1) in tables, (2) and (3) in diagrams.
    std::array<std::int16_t, 4> HelpBoxShown{0, -1, -1, -1};
};

class Grunden : public QMainWindow, public MainWindowAccess, public RecentFilesMenu {
    Q_OBJECT
public:
    explicit Grunden(QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return mdi_; }

    // The shared routines and program-wide state the window works with: the window becomes their main
    // window and what ends the program, and is translated.
    void setMainModule(MainModule* module);
    MainModule* mainModule() const { return module_; }
    // The language whose missing menu texts the window fills with its defaults at each activation.
    void setLanguage(Language* language) { language_ = language; }
    // The export menu's switches of the open project, which lay out the export entries.
    // The export entries follow the settings from the moment the window has them.
    void setExportMenuSettings(const ExportMenuSettingsRecord* settings)
    {
        exportMenu_ = settings;
        SetExportMenu();
    }

    // Puts the results window into the MDI area.
    void addResultsWindow(QWidget* results);
    // Puts the results window, with its frame, away from the MDI area (false) or back (true).
    void showResultsWindow(bool shown);
    bool resultsWindowShown() const;

    // The texts of the file-memory areas (kind 0..3, entry 0..25), kept for the recent-project list.
    QString FileMemmoryAreas(int kind, int entry) const;
    void setFileMemmoryAreas(int kind, int entry, const QString& text);

    // The recent-project entry n (1..15) of the File menu.
    QAction* MNUFile_last(int n) const;

    // Gives the entry of that name its command: it is enabled and no longer marked as coming later. The
    // main window's own commands; the windows' entries come through the table of openers.
    QAction* connectEntry(const char* name, std::function<void()> command);

    // How End_Program_Execute ends the program: by default the event loop ends as soon as it runs
    // (also when the end comes during start-up, before it has started).
    std::function<void()> endProgram;
    // The exit sequence the main window's close runs; false keeps the window open (the user cancelled).
    std::function<bool()> closing;
    // The results window switches to its diagram view before a diagram kind is chosen; may be empty.
    std::function<void()> showDiagramView;
    // Reads the language file again (the language switch); may be empty.
    std::function<void()> reloadLanguage;
    // The results window became the active window of the main window (after another one was).
    std::function<void()> resultsActivated;
    // Runs the results window's building-regulation check again; called at the end of each activation.
    std::function<void()> regulationRefresh;
    // Shows the undo entry while an older backup generation exists; called at each activation.
    std::function<void()> showRestorePos;

    // Stores the window's place (twips), size and state into the settings.
    void storePlacement(ProgramSettings& settings) const;
    // Stores the window's place and size as it stands now (twips), and its state (normal or maximised)
    // when withState.
    void storePlace(ProgramSettings& settings, bool withState) const;
    // Shows the window where the settings placed it: maximised when it was, and on a first start (the
    // settings' design size), so that it fills the screen; else at its stored place, kept on the screen.
    void showPlaced(const ProgramSettings& settings);
    // The tool strip along the frame, shown while the settings' toolbar switch is on.
    QToolBar* toolStrip() const { return panel3D1_; }
    void setToolStripVisible(bool visible);

    // Saves the enabled state of the main menus and disables them (while the welcome window is up), and
    // gives the saved states back.
    void LOCKME();
    void UNLOCKME();
    // Gives language text n the default text when the language file has none.
    void SetString(int n, const QString& text);
    // Lays out the export entries by the project's export-menu switches.
    void SetExportMenu();

    MainWindowFlags flags;
    // Public members other windows coordinate with.
    std::int16_t CostTo = 0;
    bool ShowBBR = false;
    bool Show16 = false;
    std::int16_t Go = 0;
    // The type buildings of the start (office, dwelling, school): a name and the project file it opens.
    QString File1N, File1F, File2N, File2F, File3N, File3F;

    // Shows a notice beside the program (the window "Message_ok") and waits, letting the program's events
    // run, until its OK is pressed or TimerShutdown ends the wait: nobody has to be there to answer it.
    void waitForNotice(const QString& text);

    // The one-shot timers.
    QTimer* grunTimer() const { return grunTimer_; }
    QTimer* TimerShutdown() const { return timerShutdown_; }

    // MainWindowAccess
    QWidget& widget() override { return *this; }
    void Resize() override;
    void MDIForm_Activate() override;
    void End_Program_Execute() override;
    RecentFilesMenu* recentFilesMenu() override { return this; }

    // RecentFilesMenu: the recent-project entries of the File menu
    void setSeparatorsVisible(bool visible) override;
    void setEntryVisible(int entry, bool visible) override;
    void setEntryCaption(int entry, const QString& caption) override;
    void setEntryToolTip(int entry, const QString& toolTip) override;
    void setFileMemmoryArea(int kind, int entry, const QString& text) override { setFileMemmoryAreas(kind, entry, text); }

    // The diagram kind of the results window's pictures (-3..4): redraws them.
    void chooseDiagramKind(std::int16_t kind);

public slots:
    void MNUEdit_exit_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The active child window (the results window) is translated after this window.
    void translateActiveChild();

private:
    QAction* item(const char* name) const;
    void showEntry(const char* name, bool visible);
    // The entries of all menus, shown exactly when ShowAllMenus is set.
    void showAllMenusEntries();
    // The captions that the load and every activation give the Excel import and the sensitivity entries.
    void captionEntries();
    void enable(const char* name, bool enabled);
    void toggleHelpBoxes(const char* name, int first, int last);
    void info(int text);

    MainModule* module_ = nullptr;
    Language* language_ = nullptr;
    const ExportMenuSettingsRecord* exportMenu_ = nullptr;
    QMdiArea* mdi_;
    QMdiSubWindow* resultsFrame_ = nullptr;
    // The child window active last; the program's own dialogs in front of the main window leave it.
    QMdiSubWindow* lastActive_ = nullptr;
    QTimer* grunTimer_;
    QToolBar* panel3D1_;
    QTimer* timerShutdown_;
    QTimer* climateTimer_;
    QTimer* timerToViewBBR_;
    bool inRezise_ = false;
    // The enabled state of the locked menus, saved by LOCKME.
    std::array<bool, 13> lockRecord_{};
    std::array<QAction*, 15> fileLast_{};
    std::array<std::array<QString, 26>, 4> fileMemoryAreas_;
};

// An export entry's check mark: in quick mode the entry carries one, otherwise it shows no tick box.
void SetExportCheckMark(QAction& entry, bool on);

}  // namespace kr7
