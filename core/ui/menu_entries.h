// Entries of the main window's menu bar that a window of a later part of the program puts in: found by
// objectName where the main window's menu tree has them already, made on the way where it does not.
#pragma once

#include <QList>
#include <QString>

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

}  // namespace kr7
