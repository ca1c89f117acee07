// The list of project files opened or saved most recently (entry 1 the newest, at most
// ProjectFileMemoryNrMax of 1..15 entries) and its entries in the main window's File menu.
//
// The settings object keeps the list; these routines work on any object with its accessors
// (projectFileMemoryEntry(i) giving the stored text of entry 0..15, ProjectFileMemoryNrMax() and the
// public field ProjectFileMemoryNrAct), so that the settings object and tests use the same code.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace kr7 {

// What the list needs of the main window's File menu (entries 1..15, two separators, and the texts the
// menu keeps per entry: kind 1 the full path, 2 the folder, 3 the file name).
class RecentFilesMenu {
public:
    virtual ~RecentFilesMenu() = default;
    virtual void setSeparatorsVisible(bool visible) = 0;
    virtual void setEntryVisible(int entry, bool visible) = 0;
    virtual void setEntryCaption(int entry, const QString& caption) = 0;
    virtual void setEntryToolTip(int entry, const QString& toolTip) = 0;
    virtual void setFileMemmoryArea(int kind, int entry, const QString& text) = 0;
};

namespace recent_projects {
constexpr int MaxEntries = 15;

// Caption of a path in the menu: the file name without ".kr7", then the folder in brackets (its first 60
// characters and "..." when longer). Folders are separated by "/" or "\". The folder and the file name
// with its extension are given back.
struct MenuText {
    bool hasFolder = false;
    QString caption;
    QString folder;
    QString fileName;
};
MenuText menuText(const QString& path);
}  // namespace recent_projects

// Entry i (1..NrMax; else empty). An entry above the count is first filled with the last entry and the
// count grows by one.
template <class S>
QString ProjectFileMemory(S& settings, int i)
{
    if (i < 1 || i > settings.ProjectFileMemoryNrMax())
        return {};
    if (i > settings.ProjectFileMemoryNrAct) {
        settings.projectFileMemoryEntry(i) = settings.projectFileMemoryEntry(settings.ProjectFileMemoryNrAct);
        settings.ProjectFileMemoryNrAct += 1;
    }
    return settings.projectFileMemoryEntry(i);
}

// Stores a path as entry i (1..NrMax; else nothing); an entry above the count makes it the count.
template <class S>
void setProjectFileMemory(S& settings, int i, const QString& path)
{
    if (i < 1 || i > settings.ProjectFileMemoryNrMax())
        return;
    if (i > settings.ProjectFileMemoryNrAct)
        settings.ProjectFileMemoryNrAct = i;
    settings.projectFileMemoryEntry(i) = path;
}

// Puts a project file at the top of the list (an entry of the same path, compared in upper case, moves up;
// a new path pushes the oldest out when the list is full). The entry at which the path stood before, or
// -1. markSaved is told that the open project counts as unchanged since this file operation.
template <class S>
std::int16_t SetMemory(S& settings, const QString& path, const std::function<void()>& markSaved = {})
{
    std::int16_t result = -1;
    try {
        const int max = settings.ProjectFileMemoryNrMax();
        if (max == 0)
            return 0;
        const QString upper = path.toUpper();
        for (int i = 1; i <= settings.ProjectFileMemoryNrAct; ++i) {
            if (settings.projectFileMemoryEntry(i).toUpper() == upper) {
                result = static_cast<std::int16_t>(i);
                break;
            }
        }
        if (max == 1) {
            settings.ProjectFileMemoryNrAct = 1;
            settings.projectFileMemoryEntry(1) = path;
        } else if (result > 0) {
            for (int j = result; j >= 2; --j)
                settings.projectFileMemoryEntry(j) = settings.projectFileMemoryEntry(j - 1);
            settings.projectFileMemoryEntry(1) = path;
        } else {
            if (settings.ProjectFileMemoryNrAct < max)
                settings.ProjectFileMemoryNrAct += 1;
            for (int k = settings.ProjectFileMemoryNrAct - 1; k >= 1; --k)
                settings.projectFileMemoryEntry(k + 1) = settings.projectFileMemoryEntry(k);
            setProjectFileMemory(settings, 1, path);
        }
        if (markSaved)
            markSaved();
    } catch (const std::exception&) {
    }
    return result;
}

// Rebuilds the menu entries from the list; empty entries are dropped from the list.
template <class S>
void SetIndivid(S& settings, RecentFilesMenu& menu)
{
    try {
        if (settings.ProjectFileMemoryNrAct == 0) {
            menu.setSeparatorsVisible(false);
            for (int i = 1; i <= recent_projects::MaxEntries; ++i)
                menu.setEntryVisible(i, false);
            return;
        }
        menu.setSeparatorsVisible(true);
        int i = 1;
        while (i <= settings.ProjectFileMemoryNrAct) {
            const QString path = settings.projectFileMemoryEntry(i);
            if (path.isEmpty()) {
                for (int j = i; j < settings.ProjectFileMemoryNrAct; ++j)
                    settings.projectFileMemoryEntry(j) = settings.projectFileMemoryEntry(j + 1);
                settings.ProjectFileMemoryNrAct -= 1;
                continue;
            }
            menu.setEntryVisible(i, true);
            const recent_projects::MenuText t = recent_projects::menuText(path);
            if (t.hasFolder)
                menu.setEntryCaption(i, t.caption);
            else
                menu.setEntryToolTip(i, path);
            menu.setFileMemmoryArea(1, i, path);
            menu.setFileMemmoryArea(2, i, t.folder);
            menu.setFileMemmoryArea(3, i, t.fileName);
            ++i;
        }
        for (int k = settings.ProjectFileMemoryNrAct + 1; k <= recent_projects::MaxEntries; ++k)
            menu.setEntryVisible(k, false);
    } catch (const std::exception&) {
    }
}

// "&" + i + " " + path, shortened to its first 10 characters, "..." and its last 17 when 30 or longer.
QString sh_name(int i, const QString& path);

}  // namespace kr7
