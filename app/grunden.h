// The main window: an MDI frame for the input and result windows, with the program's menus. Its menu
// items carry the names the shared routines use (objectName) and their language-text numbers (Tag).
#pragma once

#include "core/settings/recent_projects.h"
#include "core/ui/main_module.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <functional>
#include <cstdint>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QAction;

namespace kr7 {

class ProgramSettings;

class Grunden : public QMainWindow, public MainWindowAccess, public RecentFilesMenu {
    Q_OBJECT
public:
    explicit Grunden(QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return mdi_; }

    // The shared routines and program-wide state the window works with: the window becomes their main
    // window and what ends the program, and is translated.
    void setMainModule(MainModule* module);
    MainModule* mainModule() const { return module_; }

    // Puts the results window into the MDI area.
    void addResultsWindow(QWidget* results);

    // The texts of the file-memory areas (kind 0..3, entry 0..25), kept for the recent-project list.
    QString FileMemmoryAreas(int kind, int entry) const;
    void setFileMemmoryAreas(int kind, int entry, const QString& text);

    // The recent-project entry n (1..15) of the File menu.
    QAction* MNUFile_last(int n) const;

    // How End_Program_Execute ends the program: by default the event loop ends as soon as it runs
    // (also when the end comes during start-up, before it has started).
    std::function<void()> endProgram;
    // The exit sequence the main window's close runs; false keeps the window open (the user cancelled).
    std::function<bool()> closing;

    // Stores the window's place (twips), size and state into the settings.
    void storePlacement(ProgramSettings& settings) const;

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

public slots:
    void MNUEdit_exit_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* addItem(QMenu* menu, const char* name, int tag);
    QMenu* addMenu(QMenu* parent, const char* name, int tag);
    // Entries whose caption is a text of their own rather than a language-text number.
    QAction* addItem(QMenu* menu, const char* name, const QString& caption);
    QMenu* addMenu(QMenu* parent, const char* name, const QString& caption);

    MainModule* module_ = nullptr;
    QMdiArea* mdi_;
    QMdiSubWindow* resultsFrame_ = nullptr;
    QMenu* mnuFile_;
    QAction* MNUEdit_exit_;
    std::array<QAction*, 15> fileLast_{};
    std::array<std::array<QString, 26>, 4> fileMemoryAreas_;
};

}  // namespace kr7
