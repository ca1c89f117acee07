// The climate windows of the program, each made on first use and kept for the run, and the main
// window's entries that open them: "MNULoc_sel" (the site window of the chosen input mode) and
// "mnusveby16" (the Sveby site window) in the location menu "MNULoc".
#pragma once

#include "input/climate/climate_window_context.h"

#include <QPointer>

#include <memory>

class QWidget;

namespace kr7 {

class SelOrt;
class SelOrtInt;
class SelOrtSveby;
class SelOrtAdded;
class StandardClimateFiles;
class WindowOpeners;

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
    // Owned here, unless the main window that parents them goes first.
    QPointer<SelOrt> selOrt_;
    QPointer<SelOrtInt> selOrtInt_;
    QPointer<SelOrtSveby> selOrtSveby_;
    QPointer<StandardClimateFiles> standardClimateFiles_;
    QPointer<SelOrtAdded> selOrtAdded_;
};

// The climate entries of the location menu "MNULoc" (made there where the menus lack them), and the
// launcher's "StandardClimateFiles" and "Egen klimatfil".
void registerClimateWindows(WindowOpeners& openers, ClimateWindows& windows);

}  // namespace kr7
