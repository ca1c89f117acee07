// Puts the entries that open the schedule windows into the main window's menu bar, where the main
// window's menu tree has them, creating a menu on the way when the main window does not have it yet.
// Menus and entries are found by objectName, so an entry that exists already is only connected.
#pragma once

#include <QList>
#include <QString>

#include <functional>

class QAction;
class QMainWindow;

namespace kr7 {

struct MenuStep {
    QString name;     // objectName of the menu or entry
    int tag = 0;      // language-text number of the caption (0: the caption below)
    QString caption;  // caption when no number is given, or until the window is translated
};

// The entry at the end of the path (top-level menu, submenus, entry), made where missing.
QAction* ensureMainMenuEntry(QMainWindow& main, const QList<MenuStep>& path);

// The main window's entries of the monthly operating times (MNUBuilding > MNUMonthLimit) and of the
// heat emission per person (MNUEDit_m15 > MNUEdit_tabeller > MNUEdit_percalc).
void installScheduleMenus(QMainWindow& main, std::function<void()> openMonthCutOffs, std::function<void()> openPerList);

}  // namespace kr7
