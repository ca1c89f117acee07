// Run backups: before a calculation changes the results, the project is written to the newest of three
// rotating backups in the per-user data folder ("KR7_BackUp.kr7", "KR7_BackUp_2.kr7",
// "KR7_BackUp_3.kr7"), and a dated copy "KR7_<yyyymmdd-hhnnss>&<project>[&<action>].krb" is made beside
// them when the disk has room.
#pragma once

#include "project/file/project_file_context.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace kr7 {

// The name of the dated copy for a moment, a project path and an action text.
QString DatedBackupName(const QDateTime& moment, const QString& projectPath, const QString& actionText);

// Rotates the generations, writes the project to the newest and adds the dated copy. Nothing happens
// while Pl_ReadVersionField is set. A data folder that takes no file or a failed rotation ends the
// backup with a message naming the file and the reason, once until a backup is written again; a failed
// write of the newest is told by the project writer and a failed dated copy here, with the file and the
// reason; Pl_WritingBackup is cleared in every case.
void BackupProjectFiles(ProjectFileContext& ctx, const QDateTime& now = QDateTime::currentDateTime());

// Resets the calculation's work tables, stores an automatic backup through the backup class and runs
// the calculation, each through the caller's routine.
void RunWithBackup(const std::function<void()>& resetWorkTables, const std::function<void()>& saveBackup,
                   const std::function<void()>& calculate);

}  // namespace kr7
