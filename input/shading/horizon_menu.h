// Opening the horizon windows and the main window's horizon entries.
#pragma once

#include "input/shading/horizon_window_hooks.h"

#include <cstdint>
#include <functional>

class QAction;
class QMainWindow;
class QWidget;

namespace kr7 {

class Prompt;
class ShadingFactor;
class Texts;

// Opens the window that edits a horizon (Mode 1 the building's, 2 the collectors'): the simplified
// window while its WorkingMode is 1, the detailed editor otherwise; a hand-over from one to the other
// opens the other. A window that cannot be opened is reported and the program goes on.
void OpenHorizonWindows(ShadingFactor& horizon, std::int16_t Mode, const HorizonWindowHooks& hooks, Prompt& prompt,
                        const Texts& texts, QWidget* parent);

// The main window's entries under the building menu: "MNUEdit_sun" opens the building's horizon,
// "MNUEdit_sunDelete" deletes it (visible while the horizon is in use).
struct HorizonMenuEntries {
    QAction* open = nullptr;
    QAction* remove = nullptr;
};
HorizonMenuEntries installHorizonMenu(QMainWindow& main, std::function<void()> open, std::function<void()> remove);

// The question of the delete entry (titled with TextDeleteTitle): the detailed horizon will be lost.
inline constexpr int TextDeleteHorizon = 7275, TextDeleteTitle = 4014;
// The delete entry: after a Yes to TextDeleteHorizon the building's horizon becomes open and the
// simplified window edits it again (true); any other answer leaves it as it was (false).
bool DeleteBuildingHorizon(ShadingFactor& horizon, Prompt& prompt, const Texts& texts);

}  // namespace kr7
