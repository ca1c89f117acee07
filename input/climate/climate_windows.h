// The climate windows of the program, each made on first use and kept for the run, and the main
// window's entries that open them: "MNULoc_sel" (the site window of the chosen input mode) and
// "mnusveby16" (the Sveby site window) in the location menu "MNULoc".
#pragma once

#include "input/climate/climate_window_context.h"

#include <memory>

class QAction;
class QMainWindow;
class QWidget;

namespace kr7 {

class SelOrt;
class SelOrtInt;
class SelOrtSveby;
class SelOrtAdded;
class StandardClimateFiles;

class ClimateWindows {
public:
    ClimateWindows(ClimateWindowContext context, QWidget* parent);
    ~ClimateWindows();

    SelOrt& selOrt();
    SelOrtInt& selOrtInt();
    SelOrtSveby& selOrtSveby();
    StandardClimateFiles& standardClimateFiles();
    SelOrtAdded& selOrtAdded();

    // The climate-site command: the window with maps (input mode 0) or the one with the temperature
    // correction (mode 1), shown modally; another mode opens nothing.
    void MNULoc_sel_Click();
    // The Sveby site window, not modal.
    void mnusveby16_Click();
    // The map window and the window with the correction hand over to each other; the mode remembers
    // the one switched to.
    void openSelOrt();
    void openSelOrtInt();
    // The locality look-up of the test-function window, not modal.
    void openStandardClimateFiles();
    // The choice of an added climate source of the test-function window, not modal.
    void openSelOrtAdded();

    ClimateWindowContext& context() { return context_; }

private:
    ClimateWindowContext context_;
    QWidget* parent_;
    std::unique_ptr<SelOrt> selOrt_;
    std::unique_ptr<SelOrtInt> selOrtInt_;
    std::unique_ptr<SelOrtSveby> selOrtSveby_;
    std::unique_ptr<StandardClimateFiles> standardClimateFiles_;
    std::unique_ptr<SelOrtAdded> selOrtAdded_;
};

struct ClimateMenuEntries {
    QAction* site = nullptr;
    QAction* sveby = nullptr;
};

// Puts the climate entries into the main window's location menu and connects them.
ClimateMenuEntries installClimateMenu(QMainWindow& main, ClimateWindows& windows);

}  // namespace kr7
