/*
 * Leaves the marker's removal to the backup class.
 */
#include "app/mainwindow/program_exit.h"

#include "project/backup/program_backup.h"

namespace kr7 {

// The temporary is destroyed once QuitSafe returns.
void RemoveRunMarker(const QString& userDataFolder) { ProgramBackup_Class(userDataFolder).QuitSafe(); }

}  // namespace kr7
