// Opening the horizon windows and the main window's horizon entries.
#pragma once

#include "input/shading/horizon_window_hooks.h"

#include <QDialog>
#include <QPointer>

#include <cstdint>
#include <functional>

class QAction;
class QMainWindow;
class QWidget;

namespace kr7 {

class Prompt;
class ShadingFactor;
class Texts;
class WindowOpeners;

// Opens the window that edits a horizon (Mode 1 the building's, 2 the collectors'): the simplified
// window while its WorkingMode is 1, the detailed editor otherwise; a hand-over from one to the other
// opens the other. A window that cannot be opened is reported and the program goes on.
void OpenHorizonWindows(ShadingFactor& horizon, std::int16_t Mode, const HorizonWindowHooks& hooks, Prompt& prompt,
                        const Texts& texts, QWidget* parent);

// The horizon windows of the program: the building's horizon from the building menu, the collectors'
// horizon from the heat-production windows.
struct HorizonWindowsContext {
    // The horizon of mode 1 (the building's) or 2 (the solar collectors').
    std::function<ShadingFactor&(std::int16_t mode)> horizon;
    HorizonWindowHooks hooks;
    Prompt& prompt;
    const Texts& texts;
    QWidget* mainWindow = nullptr;
    // Shows the delete entry exactly while the building's horizon is in use.
    std::function<void()> showDeleteEntry;
    // After the building's horizon was deleted: the change is stamped and the project calculated.
    std::function<void()> deleted;
};

class HorizonWindows {
public:
    explicit HorizonWindows(HorizonWindowsContext context) : c_(std::move(context)) {}
    // Mode 1 (the building's horizon, from the main menu) opens the window modeless; mode 2 modal.
    void open(std::int16_t mode);
    void deleteBuildingHorizon();
    // Another project was opened or made: an open window on the building's horizon closes unstored.
    void projectReplaced();
    // The window on the building's horizon while it is open.
    QDialog* buildingWindow() const { return building_; }

private:
    HorizonWindowsContext c_;
    QPointer<QDialog> building_;
};

// The main window's entries under the building menu: "MNUEdit_sun" opens the building's horizon,
// "MNUEdit_sunDelete" deletes it (visible while the horizon is in use); made where the menus lack them.
void registerHorizonEntries(WindowOpeners& openers, std::function<void()> open, std::function<void()> remove);
void registerHorizonWindows(WindowOpeners& openers, HorizonWindows& windows);

// The question of the delete entry (titled with TextDeleteTitle): the detailed horizon will be lost.
inline constexpr int TextDeleteHorizon = 7275, TextDeleteTitle = 4014;
// The delete entry: after a Yes to TextDeleteHorizon the building's horizon becomes open and the
// simplified window edits it again (true); any other answer leaves it as it was (false).
bool DeleteBuildingHorizon(ShadingFactor& horizon, Prompt& prompt, const Texts& texts);

}  // namespace kr7
