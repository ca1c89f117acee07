// The watch-folder window: while it runs, a timer looks into the in-folder once a second, and each
// project file put there is calculated on its own, logged and moved into a dated folder of the output
// folder. Only one tick works at a time. The main window's menus are hidden while the window is open
// and come back when it closes; the open project is never changed.
#pragma once

#include "core/ui/form_translation.h"
#include "runs/watchfolder/watch_folder.h"

#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedLayout;
class QTimer;

namespace kr7 {

class Prompt;
class Texts;
class DriveList;
class FolderList;

struct AutoCalcContext {
    Prompt& prompt;
    const Texts& texts;
    // Loads and calculates a project file in objects of its own.
    watchfolder::Calculate calculate;
    std::function<QDateTime()> now;
    int installationNumber = 0;
    // Hides (true) or shows the main window's menus.
    std::function<void(bool hidden)> hideMenus;
    // Ends the program at once.
    std::function<void()> exitProgram;
    // The watch folder's own folder under the user's documents (never the user's projects folder, whose
    // files Go would move): its subfolder "In" is where the in-folder starts each time the window shows,
    // its subfolder "Out" the output folder until another is chosen; both made on first use.
    std::function<QString()> watchFolder;
};

// The hooks of the window by name and whether each is set; the program sets every one.
inline std::vector<std::pair<const char*, bool>> HookStates(const AutoCalcContext& c)
{
    return {{"calculate", bool(c.calculate)},
            {"now", bool(c.now)},
            {"hideMenus", bool(c.hideMenus)},
            {"exitProgram", bool(c.exitProgram)},
            {"watchFolder", bool(c.watchFolder)}};
}

class AutoCalc : public QWidget, public LanguageFollower {
public:
    explicit AutoCalc(AutoCalcContext context, QWidget* parent = nullptr);

    void GoButton_Click();
    void HaltButton_Click();
    void OkButton_Click();
    // The settings panel over the window, its boxes, drive and folder lists at the folders in use.
    void Control_Click();
    void CancelButton_Click();
    // Make this Dir.: the folder the box names, with every folder above it that is missing, and the
    // folder list moved to it.
    void MakeInDir_Click();
    void MakeOutDir_Click();
    // One tick; nothing while an earlier tick still works.
    void CheckForInfilesTimer_Timer();
    // 0 stopped, 1 processing, 2 idle; other codes change nothing.
    void IndicateRunState(int state);
    QString inFolder() const;
    QString outFolder() const;
    bool running() const;

public:
    // A change of language while the window is open: its captions and state words follow.
    void followLanguage() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

public:
    // What the window works with.
    const AutoCalcContext& context() const { return c_; }

private:
    // The captions, state words and tips in the language chosen.
    void translate();
    void listFolders();
    void makeFolder(QLineEdit* box, DriveList* drive, FolderList* list);
    void showFolder(DriveList* drive, FolderList* list, const QString& folder);

    AutoCalcContext c_;
    QLabel* Activity[2] = {};
    QLabel* RunningMode[3] = {};
    QLabel* PlaceForInfiles = nullptr;
    QLabel* PlaceForOutfiles = nullptr;
    QListWidget* InFiles = nullptr;
    QListWidget* OutFiles = nullptr;
    QListWidget* LoggList = nullptr;
    QWidget* ControlPanel = nullptr;
    QLineEdit* PlaceForInfilesIn = nullptr;
    QLineEdit* PlaceForOutfilesIn = nullptr;
    QStackedLayout* pages_ = nullptr;
    QWidget* mainPage_ = nullptr;
    DriveList* InDrive = nullptr;
    DriveList* OutDrive = nullptr;
    FolderList* InDir = nullptr;
    FolderList* OutDir = nullptr;
    QTimer* CheckForInfilesTimer = nullptr;
    QSet<QString> skip_;
    bool busy_ = false;
    int state_ = 0;
    // An output folder chosen with Ok: the window's own is then no longer put in its place.
    bool outChosen_ = false;
};

}  // namespace kr7
