/*
 * Makes the climate windows on first use, keeps them for later openings and connects them to the
 * menu and to the openers by name. Each accessor creates its window if needed and returns it; the
 * open and click methods go through the accessors, so a window can be asked for in any order. The
 * ClimatInputMode setting decides which of the two site windows the menu entry opens, and
 * switching between those windows updates it.
 */
#include "input/climate/climate_windows.h"

#include "input/climate/site_window.h"
#include "input/climate/sel_ort_added.h"
#include "input/climate/standard_climate_files.h"
#include "input/climate/sveby_site_window.h"
#include "model/climate/climate_class.h"
#include "model/climate/map_outlines.h"

#include <QDir>

#include "core/settings/program_settings.h"
#include "core/ui/form_translation.h"
#include "core/ui/window_openers.h"

#include <QAction>
#include <QScreen>

#include <algorithm>
#include <QMainWindow>

namespace kr7 {

namespace {

// A window of its own opens over the middle of the main window, kept on the screen.
void showOverMiddle(QWidget& window, QWidget* main)
{
    // A window already on screen is not moved, so it keeps the place the user gave it and is just
    // brought to the front.
    if (!window.isVisible() && main && main->isVisible()) {
        const QRect m = main->frameGeometry();
        QPoint at(m.left() + (m.width() - window.width()) / 2, m.top() + (m.height() - window.height()) / 2);
        if (const QScreen* screen = main->screen()) {
            const QRect area = screen->availableGeometry();
            // The inner maximum keeps the upper limit from falling below the lower one, which
            // std::clamp does not allow. On a screen from 0 to 1023 a window 1200 wide would give
            // -177; the limit becomes 0 and the window starts at the left edge.
            at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - window.width())));
            at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - window.height())));
        }
        window.move(at);
    }
    window.show();
    window.raise();
}

}  // namespace

// The context is stored here, but its project, climate, tables, settings, prompt and texts are
// references, so those objects must outlive this one.
ClimateWindows::ClimateWindows(ClimateWindowContext context, QWidget* parent)
    : context_(std::move(context)), parent_(parent)
{
}

// Windows that were never opened are null here, and deleting null does nothing.
ClimateWindows::~ClimateWindows()
{
    delete selOrt_;
    delete selOrtInt_;
    delete selOrtSveby_;
    delete standardClimateFiles_;
    delete selOrtAdded_;
}

SelOrt& ClimateWindows::selOrt()
{
    if (!selOrt_) {
        selOrt_ = new SelOrt(context_, parent_);
        // The other window is made when the user switches, not while this one is being set up;
        // otherwise the two accessors would call each other without end. The mode is written after
        // the opening call returns: 1 stands for SelOrtInt, 0 for SelOrt.
        selOrt_->switchToOther = [this] {
            openSelOrtInt();
            context_.settings.ClimatInputMode = std::int16_t{1};
        };
    }
    return *selOrt_;
}

SelOrtInt& ClimateWindows::selOrtInt()
{
    if (!selOrtInt_) {
        selOrtInt_ = new SelOrtInt(context_, parent_);
        // The counterpart of the switch in selOrt(), storing 0 so that the menu opens SelOrt next
        // time.
        selOrtInt_->switchToOther = [this] {
            openSelOrt();
            context_.settings.ClimatInputMode = std::int16_t{0};
        };
    }
    return *selOrtInt_;
}

SelOrtSveby& ClimateWindows::selOrtSveby()
{
    if (!selOrtSveby_)
        selOrtSveby_ = new SelOrtSveby(context_, parent_);
    return *selOrtSveby_;
}

StandardClimateFiles& ClimateWindows::standardClimateFiles()
{
    if (!standardClimateFiles_) {
        // The Sveby places are prepared before the window is constructed, because its constructor
        // is given the climate data. This happens once, when the window is made.
        PrepareSvebyPlaces(context_.climate, context_.climateFolder(), context_.prompt);
        standardClimateFiles_ = new StandardClimateFiles(
            QDir(context_.climateFolder()).filePath(QStringLiteral("InfoFiles")), context_.climate.D,
            MapOutlinesPath(context_.climateFolder()), context_.texts, parent_);
    }
    return *standardClimateFiles_;
}

void ClimateWindows::openStandardClimateFiles()
{
    showOverMiddle(standardClimateFiles(), parent_);
}

SelOrtAdded& ClimateWindows::selOrtAdded()
{
    if (!selOrtAdded_) {
        PrepareSvebyPlaces(context_.climate, context_.climateFolder(), context_.prompt);
        selOrtAdded_ = new SelOrtAdded(context_.settings, context_.climate.D, context_.texts, context_.prompt, parent_);
        // The folder hook is handed over when the window is made, so the context's hooks must be
        // filled in before the first opening.
        selOrtAdded_->chooseFolder = context_.hooks.chooseFolder;
    }
    return *selOrtAdded_;
}

void ClimateWindows::openSelOrtAdded()
{
    SelOrtAdded& w = selOrtAdded();
    // Loading runs at each opening from the hidden state, but not when the window is already
    // visible and merely comes to the front.
    if (!w.isVisible())
        w.Form_Load();
    showOverMiddle(w, parent_);
}

void ClimateWindows::openSelOrt()
{
    selOrt().openModal();
}

void ClimateWindows::openSelOrtInt()
{
    selOrtInt().openModal();
}

void ClimateWindows::MNULoc_sel_Click()
{
    int mode = -1;
    try {
        // The conversion can throw when the stored setting is not a number, hence the try block
        // around it.
        mode = context_.settings.ClimatInputMode.toInteger();
    } catch (...) {
        return;  // a mode that is no number opens nothing
    }
    // Numbers other than 0 and 1 open nothing either.
    if (mode == 0)
        openSelOrt();
    else if (mode == 1)
        openSelOrtInt();
}

// Unlike the windows opened through showOverMiddle(), this one is not positioned here, but it is
// activated so that it takes the keyboard.
void ClimateWindows::mnusveby16_Click()
{
    SelOrtSveby& w = selOrtSveby();
    if (!w.isVisible())
        w.Form_Load();
    w.show();
    w.raise();
    w.activateWindow();
}

// The callbacks keep a reference to windows, which must therefore exist for as long as the openers
// can call them.
void registerClimateWindows(WindowOpeners& openers, ClimateWindows& windows)
{
    const MenuStep loc{QStringLiteral("MNULoc"), 70, QString()};
    // Passed with both menu entries to switch them on, whatever the state of the project.
    const auto enable = [](QAction& entry) { entry.setEnabled(true); };
    openers.addMenuEntry({loc, {QStringLiteral("MNULoc_sel"), 2927, QString()}}, [&windows] { windows.MNULoc_sel_Click(); },
                         enable);
    openers.addMenuEntry({loc, {QStringLiteral("mnusveby16"), 8372, QString()}}, [&windows] { windows.mnusveby16_Click(); },
                         enable);
    // These two windows are reached by name instead of through a menu entry, so the strings must
    // match what callers ask for.
    openers.add(QStringLiteral("StandardClimateFiles"), [&windows] { windows.openStandardClimateFiles(); });
    openers.add(QStringLiteral("Egen klimatfil"), [&windows] { windows.openSelOrtAdded(); });
}

}  // namespace kr7
