// The shipped data (language files, libraries, climate files, templates) lies in the folder "data"
// beside the executable (the build tree, a copied program folder), or, for an installed program
// (<prefix>/bin/kr7), in <prefix>/share/kr7. Either is only read.
#pragma once

#include <QString>

namespace kr7 {

// The data folder for a program folder, or an empty text when neither place exists.
QString findDataFolder(const QString& programFolder);

// True when the program runs installed: its data is <prefix>/share/kr7 beside its <prefix>/bin, there is
// no data folder beside the program itself.
bool isInstalledProgram(const QString& programFolder);

// The message shown when the data folder is missing.
QString missingDataFolderMessage(const QString& programFolder);

}  // namespace kr7
