// The start menu's file KR7start.ini: the three type buildings the start menu (and the File menu's
// new-project entries) offer, as comma-separated items in pairs of a name and a file. A name that is a
// number is the language text of that number, so the shipped type buildings are named in the language
// of the run; a file is relative to the ini file's folder, and a "[Selected language]" in it stands for
// the language of the run.
#pragma once

#include <QString>

#include <array>

namespace kr7 {

class Texts;

struct StartMenuEntry {
    QString name;  // empty: the entry shows its default text
    QString file;  // empty: the entry starts from the built-in building
};

// The entries of folder/KR7start.ini; an empty folder or a file that cannot be read gives three empty
// entries.
std::array<StartMenuEntry, 3> ReadStartMenuFile(const QString& folder, const QString& language, const Texts& texts);

}  // namespace kr7
