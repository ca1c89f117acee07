// The table of window openers: every menu entry and launcher button that opens a window finds what it
// does here, by its objectName.
//
// How a new window is added: the window's class and the object that makes it on first use live in the
// folder of its subsystem, and that folder's registration function (`register...Windows`, called once
// by the application at start-up) gets one more line:
//
//     openers.add("MNUEntryName", [&windows] { windows.openTheNewWindow(); });
//
// The application connects the whole table to the main window's menus after every folder has registered:
// the entry of that name in the menu tree gets the opener as its one command, is enabled and loses its
// later-version tooltip. An entry the menu tree lacks is registered with its menu path (`addMenuEntry`)
// and made there. A launcher button asks the table for the opener of its own name. A name has one opener:
// registering a name twice is a fault of the program and throws std::logic_error. What a window needs of
// the program (project, prompt, texts, recalculation) comes through its folder's context, which the
// application fills; a new folder adds its registration call beside the others in the application.
#pragma once

#include "core/ui/menu_entries.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

class QAction;
class QMainWindow;
class QWidget;

namespace kr7 {

class WindowOpeners {
public:
    using Open = std::function<void()>;
    // Prepares the menu entry once it has its command (shown, checkable, checked, ...).
    using EntrySetup = std::function<void(QAction&)>;

    // The opener of the menu entry or launcher button `name`.
    void add(const QString& name, Open open, EntrySetup setup = {});
    // The opener of a menu entry that sits at the end of `path` (menus, then the entry), made there when
    // the menu bar has no entry of that name.
    void addMenuEntry(const QList<MenuStep>& path, Open open, EntrySetup setup = {});

    bool contains(const QString& name) const;
    // Runs the opener of `name`; false when there is none.
    bool open(const QString& name) const;
    // The opener of `name`, empty when there is none.
    Open opener(const QString& name) const;
    // The registered names in the order of registration.
    const QStringList& names() const { return order_; }

    // Gives each registered entry of the main window's menu bar its opener as its one command (the menu's
    // own link to the entry stays), enables it where it was marked as coming later, and runs its setup,
    // in the order of registration. Entries registered with a path are made where missing; names without
    // an entry are buttons, left to the windows that have them.
    void connectMenus(QMainWindow& main) const;

private:
    struct Entry {
        QList<MenuStep> path;  // empty: the entry is looked up by name only
        Open open;
        EntrySetup setup;
    };
    void insert(const QString& name, Entry entry);

    std::map<QString, Entry> entries_;
    QStringList order_;
};

// Gives a menu entry its one command: the menu's own link to the entry stays, an entry marked as coming
// later is enabled. The connection every registered entry gets; the main window's own commands use it too.
void connectMenuCommand(QAction& entry, std::function<void()> command);
// The same for an entry whose check mark is a setting of its own (a quick mode set elsewhere), not
// something choosing the entry toggles: the mark stays as it was, and the command is told what it was.
void connectMarkedCommand(QAction& entry, std::function<void(bool checked)> command);

// Shows a modeless window, brings it to the front and makes it the active window.
void ShowInFront(QWidget& window);

// A window that is open already is brought to the front and made active, rather than loaded again over
// what the user chose or typed in it; false when it is not open.
bool BringToFrontIfOpen(QWidget& window);

}  // namespace kr7
