// The main window's menu bar as one table: every entry with its name, caption (a language-text number or
// a caption of its own), nesting level and state at design. The main window builds its menus from it, and
// the tests walk it.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class QAction;
class QMainWindow;

namespace kr7 {

namespace menu_flag {
inline constexpr unsigned Hidden = 1;      // not visible at design
inline constexpr unsigned Disabled = 2;    // not enabled at design
inline constexpr unsigned Checked = 4;     // carries a check mark at design
inline constexpr unsigned Checkable = 8;   // a switch whose check mark the program sets
inline constexpr unsigned WindowList = 16; // lists the open child windows
inline constexpr unsigned Right = 32;      // keeps to the right of the menu bar
}  // namespace menu_flag

struct MenuTreeEntry {
    int level;            // 0 on the menu bar, 1 in a drop-down, 2 and 3 in cascading submenus
    const char* name;     // objectName; the recent files are MNUFile_last_1..15, MNUBatchMode(0) MNUBatchMode_0
    int tag;              // language-text number of the caption; 0: the caption below
    const char* caption;  // the design caption (UTF-8), shown until the window is translated; "-" is a separator line
    unsigned flags;
    const char* keys;     // shortcut, or null
};

// The whole tree in the order of the window: a menu's entries follow it with a level one deeper.
const std::vector<MenuTreeEntry>& MainMenuTree();

// The language text of the tooltip that an entry whose window comes in a later version carries.
inline constexpr int MenuComesLaterText = 8200;

// Builds the menu bar of the window from the table. Every entry that is no separator and opens no
// submenu starts disabled, marked as coming later (property "kr7Later"), until a command is connected to
// it with connectMenuEntry or ensureMainMenuEntry.
void BuildMainMenuTree(QMainWindow& main);

// True while the entry has no command yet.
bool menuEntryComesLater(const QAction* entry);

// Gives the entries without a command the tooltip of MenuComesLaterText (translated), and keeps them
// disabled.
void markLaterEntries(QMainWindow& main, const QString& toolTip);

}  // namespace kr7
