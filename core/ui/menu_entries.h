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

// The entry at the end of the path (top-level menu, submenus, entry), made where missing. An entry of
// that name anywhere in the menu bar is taken as it is, and becomes a working entry.
QAction* ensureMainMenuEntry(QMainWindow& main, const QList<MenuStep>& path);

// An entry that the main window's menu tree holds as coming in a later version (disabled, with a
// tooltip saying so) gets its command: it is enabled and loses that tooltip.
void markMenuEntryWorking(QAction* entry);

}  // namespace kr7
