/*
 * Keeps a name-keyed table of functions that open windows and wires it to the main window's menu
 * entries. Both registration calls go through one insert, which fills a map for lookup and a list
 * that keeps the order. Registration has to come before connectMenus, which walks that list once
 * and copies each function into its entry's connection. The free functions below it do the
 * connecting and bring windows forward.
 */
#include "core/ui/window_openers.h"

#include "core/ui/main_module.h"

#include <QAction>
#include <QMainWindow>
#include <QWidget>

#include <stdexcept>

namespace kr7 {

void WindowOpeners::insert(const QString& name, Entry entry)
{
    // Two windows under one name would leave one of them out of reach without a word.
    if (name.isEmpty() || entries_.count(name) > 0)
        throw std::logic_error("window opener registered twice: " + name.toStdString());
    // Map and list grow together, so connectMenus can use at() on each listed name without a miss.
    entries_.emplace(name, std::move(entry));
    order_ << name;
}

void WindowOpeners::add(const QString& name, Open open, EntrySetup setup)
{
    insert(name, Entry{{}, std::move(open), std::move(setup)});
}

void WindowOpeners::addMenuEntry(const QList<MenuStep>& path, Open open, EntrySetup setup)
{
    // Checked first because last() needs a non-empty list.
    if (path.isEmpty())
        throw std::logic_error("window opener without a menu entry");
    insert(path.last().name, Entry{path, std::move(open), std::move(setup)});
}

bool WindowOpeners::contains(const QString& name) const
{
    return entries_.count(name) > 0;
}

bool WindowOpeners::open(const QString& name) const
{
    const auto found = entries_.find(name);
    // A name registered with an empty function still counts for contains, but gives false here.
    if (found == entries_.end() || !found->second.open)
        return false;
    found->second.open();
    return true;
}

WindowOpeners::Open WindowOpeners::opener(const QString& name) const
{
    const auto found = entries_.find(name);
    return found == entries_.end() ? Open{} : found->second.open;
}

void WindowOpeners::connectMenus(QMainWindow& main) const
{
    for (const QString& name : order_) {
        const Entry& e = entries_.at(name);
        QAction* entry = e.path.isEmpty() ? menuItem(main, name) : ensureMainMenuEntry(main, e.path);
        if (!entry)
            continue;
        connectMenuCommand(*entry, e.open);
        if (e.setup)
            e.setup(*entry);
    }
}

void connectMenuCommand(QAction& entry, std::function<void()> command)
{
    markMenuEntryWorking(&entry);
    // One command, the latest; the menu's own link to its entry stays.
    QObject::disconnect(&entry, &QAction::triggered, &entry, nullptr);
    QObject::connect(&entry, &QAction::triggered, &entry, [command = std::move(command)] {
        if (command)
            command();
    });
}

void connectMarkedCommand(QAction& entry, std::function<void(bool checked)> command)
{
    markMenuEntryWorking(&entry);
    QObject::disconnect(&entry, &QAction::triggered, &entry, nullptr);
    QObject::connect(&entry, &QAction::triggered, &entry, [&entry, command = std::move(command)](bool checked) {
        // Qt has already flipped a checkable entry when triggered arrives: a marked entry sends
        // false, so before is true, the mark is put back and the command gets true. setChecked
        // emits toggled, not triggered, so this does not run again.
        const bool before = entry.isCheckable() ? !checked : false;
        if (entry.isCheckable())
            entry.setChecked(before);
        if (command)
            command(before);
    });
}

void ShowInFront(QWidget& window)
{
    window.show();
    window.raise();
    // Comes after show, since only a visible window can be made active.
    window.activateWindow();
}

bool BringToFrontIfOpen(QWidget& window)
{
    if (!window.isVisible())
        return false;
    ShowInFront(window);
    return true;
}

}  // namespace kr7
