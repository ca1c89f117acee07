// Puts the entries that open the schedule windows into the main window's menu bar, where the main
// window's menu tree has them, creating a menu on the way when the main window does not have it yet.
// Menus and entries are found by objectName, so an entry that exists already is only connected.
#pragma once

#include "core/ui/menu_entries.h"

#include <functional>

class QMainWindow;

namespace kr7 {

// The main window's entries of the monthly operating times (MNUBuilding > MNUMonthLimit) and of the
// heat emission per person (MNUEDit_m15 > MNUEdit_tabeller > MNUEdit_percalc).
void installScheduleMenus(QMainWindow& main, std::function<void()> openMonthCutOffs, std::function<void()> openPerList);

}  // namespace kr7
