// Run backups: before a calculation changes the results, the project is written to the newest of three
// rotating backups in the per-user data folder ("KR7_BackUp.kr7", "KR7_BackUp_2.kr7",
// "KR7_BackUp_3.kr7"), and a dated copy "KR7_<yyyymmdd-hhnnss>&<project>[&<action>].krb" is made beside
// them when the disk has room.
#pragma once

#include "project/file/project_file_context.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace kr7 {

// The notes a backup keeps beside itself: its name with the extension "rtf". A generation moves and a
// dated copy is made together with its notes.
QString BackupNotesFile(const QString& backupFile);

// The name of the dated copy for a moment, a project path and an action text.
QString DatedBackupName(const QDateTime& moment, const QString& projectPath, const QString& actionText);

// The project file a backup was written of, from the path its header names: a project file (".kr7") in
// a folder that exists, outside the data folder of the backups and the temporary copy; empty for a
// project that had no file (or a backup of an earlier edition, whose header names the backup itself).
QString BackedUpProjectFile(const QString& headerPath, const QString& dataFolder);

// Rotates the generations, writes the project to the newest and adds the dated copy. Nothing happens
// while Pl_ReadVersionField is set. A data folder that takes no file or a failed rotation ends the
// backup with a message naming the file and the reason, once until a backup is written again; a failed
// write of the newest is told by the project writer and a failed dated copy here, with the file and the
// reason; Pl_WritingBackup is cleared in every case.
void BackupProjectFiles(ProjectFileContext& ctx, const QDateTime& now = QDateTime::currentDateTime());

// What the undo entry goes back to. A calculation writes the newest generation before it runs, so once a
// change has been calculated the newest generation already holds it, and so may the generations that
// calculations without a change wrote after it: the state before the last change is the newest
// generation that holds another state than the project's now. The program keeps, for each generation
// written since the open project was opened, the change stamp of the state it holds; a generation of
// another project, or of an earlier run of the program, is never gone back to (its state would be saved
// under the open project's name).
//
// Another program of the user's that runs at the same time writes and rotates the same generations: the
// program keeps the time each generation's file had when it wrote it (a rotation moves a file with its
// time), so that a generation another program wrote since is told apart from its own.
class UndoGenerations {
public:
    // The newest generation was written of the open project at this change stamp; its file then had
    // that time (none: not compared).
    void written(double changeStamp, const QDateTime& fileTime = {});
    // Another project is open: no generation written so far is its own.
    void forget() { stamps_ = {}; times_ = {}; }
    // The change stamp of the state the newest generation holds, when it was written of the open project.
    std::optional<double> newest() const { return stamps_[0]; }
    // Whether the generation's file, whose time is now fileTime, is still the one this program wrote of
    // the open project: false once another program wrote or moved a generation there.
    bool stillOwn(int generation, const QDateTime& fileTime) const;
    struct Step {
        int generation;  // 1..3
        double stamp;    // the change stamp of the state that generation holds
    };
    // The generation that holds the state before the last change of the open project, whose change
    // stamp is now currentStamp; nullopt when there is none.
    std::optional<Step> before(double currentStamp) const;
    // The project went back to that generation: the newer generations, which hold the state undone,
    // are gone and the older ones move up.
    void wentBackTo(int generation);

private:
    std::array<std::optional<double>, 3> stamps_;
    std::array<QDateTime, 3> times_;
};

// Drops the newest `count` generations (1 or 2) of the data folder and moves the older ones up, so that
// the newest generation holds the state undone to. False, with the reason, when a file could not be
// removed or moved; the generations not yet moved stay as they were.
bool DropNewestBackups(const QString& dataFolder, int count, QString* error = nullptr);

// Resets the calculation's work tables, stores an automatic backup through the backup class and runs
// the calculation, each through the caller's routine.
void RunWithBackup(const std::function<void()>& resetWorkTables, const std::function<void()>& saveBackup,
                   const std::function<void()>& calculate);

}  // namespace kr7
