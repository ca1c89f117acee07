// The shipped data (language files, libraries, climate files, templates) lies in the folder "data"
// beside the executable.
#pragma once

#include <QString>

namespace kr7 {

// The data folder for a program folder, or an empty text when it does not exist.
QString findDataFolder(const QString& programFolder);

// The message shown when the data folder is missing.
QString missingDataFolderMessage(const QString& programFolder);

}  // namespace kr7
