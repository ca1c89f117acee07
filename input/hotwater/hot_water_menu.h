// The main window's hot-water entry: it opens the detailed hot-water window while the detailed model
// is the one in force (Menu 1) and the hot-water window otherwise. The entry is made where the main
// window's menus do not have it yet, and found by objectName where they do.
#pragma once

#include <functional>

class QAction;
class QMainWindow;

namespace kr7 {

class HotWater_Class;

// MNUEDit_m15 ("&Indata") > MNUQtvv.
QAction* installHotWaterMenu(QMainWindow& main, const HotWater_Class& projectHotWater, std::function<void()> openHotWater,
                             std::function<void()> openDetailed);

// What the main window's hot-water command opens.
void MNUQtvv_Click(const HotWater_Class& projectHotWater, const std::function<void()>& openHotWater,
                   const std::function<void()>& openDetailed);

}  // namespace kr7
