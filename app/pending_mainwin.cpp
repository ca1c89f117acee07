/*
 * Deletes the run marker from the user data folder.
 */
#include "app/mainwindow/program_exit.h"

#include <QDir>
#include <QFile>

namespace kr7 {

// A missing marker passes silently; the result is dropped.
void RemoveRunMarker(const QString& userDataFolder) { QFile::remove(QDir(userDataFolder).filePath(QStringLiteral("KR7_RUNNING.tmp"))); }

}  // namespace kr7
