// Guards the user's work against a crash. The per-user data folder (the backup area) holds a run marker
// for each program that runs, the backup settings file "BackUp.ini" and the dated run backups
// ("KR7_<yyyymmdd-hhnnss>&<project>[&<action>].krb") that the calculation writes before each run.
//
// At start the class tells whether a previous run was interrupted (its marker is still there, and no
// program that runs made it), and only then prunes old run backups: after an interrupted run nothing is
// deleted, so every run backup stays available for the resume. Ending the program normally removes its
// own marker (QuitSafe), never that of another program that still runs or was interrupted.
//
// The markers: "KR7_RUNNING.tmp", and "KR7_RUNNING_2.tmp", "KR7_RUNNING_3.tmp", ... while more programs
// run at once. Each holds three lines: the id of the process that made it, the id of the system's boot
// it ran in and the project file the program has open. A marker whose process does not run any more,
// made before the last boot, or holding no process (an empty one, as earlier editions made it) is an
// interrupted run's.
#pragma once

#include "core/files/system_helpers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QSysInfo>

#include <cstdint>
#include <functional>
#include <optional>

namespace kr7 {

class Prompt;
class Texts;

// The settings of "BackUp.ini": tagged lines, each a quoted text "<Tag>value</>".
struct BackupSettings {
    std::int32_t NumberOfDaysToStore = 1;   // run backups older than this are pruned; 0 prunes all
    bool DeleteWhenStart = true;
    bool DeleteWhenEnd = true;
    std::int32_t MinimumFreeStorage = 1000;  // megabytes
};

// Reads the settings file over the given values: a line's tag sets its value; a tag that is missing, not
// closed by "</>" or whose value is not a whole number (days, storage) or True/False (flags) keeps the
// value given. Returns false when the file cannot be read.
bool ReadBackupSettings(const QString& path, BackupSettings& settings);
// Writes the settings file anew: the days line, the two flag lines and, with withStorage, the storage
// line. Written to a temporary name and renamed when complete; false (with the reason in *error when
// given) when it could not be written, the old file then unchanged.
bool WriteBackupSettings(const QString& path, const BackupSettings& settings, bool withStorage = true,
                         QString* error = nullptr);

// The list text of a run backup's file name: "12/4 2016 - 09:30:15 &Kontor&Recalc" for
// "KR7_20160412-093015&Kontor&Recalc.krb" (day and month without a leading zero).
QString RunBackupListText(const QString& fileName);
// The row text of the restore window: "12/4 2016 - 09:30:15 - Fil : Kontor - Åtgärd : Recalc"; with
// one "&" the row ends " - " and the project name; without any "&" it ends in a blank. fileWord and
// actionWord are the two labels ("Fil", "Åtgärd").
QString RunBackupRowText(const QString& fileName, const QString& fileWord, const QString& actionWord);

// What a run marker says: the process that made it, the boot it ran in, the project it has open.
struct RunMarker {
    qint64 pid = 0;
    QString boot;
    QString project;
};
// The marker's lines; nothing when it names no process.
std::optional<RunMarker> ReadRunMarker(const QString& path);

class ProgramBackup_Class {
public:
    // area: the per-user data folder.
    explicit ProgramBackup_Class(QString area);

    // The marker of the first program that runs; further programs number theirs from 2.
    static QString markerName() { return QStringLiteral("KR7_RUNNING.tmp"); }
    static QString markerName(int slot)
    {
        return slot <= 1 ? markerName() : QStringLiteral("KR7_RUNNING_%1.tmp").arg(slot);
    }
    static QString settingsName() { return QStringLiteral("BackUp.ini"); }

    // Start of a run: notes whether an interrupted run left its marker (CrashDetect; the markers of
    // programs that still run are theirs) and makes this program's own marker in place of the
    // interrupted ones; reads the settings (writing the defaults when the file is missing); prunes run
    // backups older than the days to keep, but only after a normal end; lists the run backups.
    // True when a previous run was interrupted and at least one run backup exists.
    bool StartProgram(const QDateTime& now = QDateTime::currentDateTime());
    // End of a normal run: removes this program's marker (without a StartProgram, the markers this
    // process made).
    void QuitSafe();
    // Notes in this program's marker the project file it has open ("" for one without a file); nothing
    // before StartProgram has made the marker.
    void NoteOpenProject(const QString& projectFile);
    // Whether another program that runs now has that project file open.
    bool OpenInAnotherProgram(const QString& projectFile) const;
    // Whether a backup of that project file ("" for a project without one) is of a run that StartProgram
    // found interrupted: true for any file when no interrupted marker named its project (an earlier
    // edition's empty marker, or no interrupted run).
    bool OfAnInterruptedRun(const QString& projectFile) const;

    // This program, and how to tell whether another process runs (tests stand in for other programs).
    qint64 processId = QCoreApplication::applicationPid();
    QString bootId = QString::fromLatin1(QSysInfo::bootUniqueId());
    std::function<bool(qint64)> processRuns = ProcessIsRunning;
    // Writes all four settings.
    bool WriteIni();
    // Stores days and the two flags and writes the file with those three lines.
    bool Option_Set(std::int32_t days, bool deleteWhenStart, bool deleteWhenEnd);

    // The run backups of the area, oldest first (their names sort by time stamp).
    QStringList runBackups() const;
    // Deletes every run backup; the number that could not be deleted.
    int RemoveAll();

    // Reads a run backup as the open project and calculates it twice without a backup of its own, the
    // pointer showing the wait; the program's restore of an earlier run.
    using RestoreRun = std::function<void(const QString& path)>;
    // Restores the run backup at index of the backup list: the new current index, which is index when
    // its file was restored, else the current one (a missing file is named; an index outside the list
    // does nothing). LastAction names the restore with the file's date and time.
    std::int16_t RestoreIndex(std::int16_t index, const RestoreRun& restore, Prompt& prompt, const Texts& texts);
    // Restores the run backup step places from the current one (negative: older) and makes it the
    // current one. A step of 0, no current entry or a target before the oldest one is told with the
    // current index, the number of run backups and the step; a target past the newest one does nothing.
    void DiffRestore(std::int16_t step, const RestoreRun& restore, Prompt& prompt, const Texts& texts);
    // The list texts of the run backups in the area's order (RunBackupListText), their full paths kept
    // for DeleteSomeList, at most MaxListed of them.
    QStringList FillList();
    static constexpr int MaxListed = 10000;
    // Deletes the run backups of the given rows of the last FillList; the number that could not be
    // deleted.
    int DeleteSomeList(const QList<int>& selectedRows);

    // Names a changed part among the last actions: the first one in full (its label), later ones by
    // their short label (the label of idtext + "_Short"), each once. label gives an action text in the
    // user's language.
    void SetAux_One(const QString& idtext, const std::function<QString(const QString&)>& label);

    // The automatic backup before the energy-supply editor's calculation: makes the area when it is
    // missing and deletes its "Latest_Backup.KR7"; while a backup or an earlier run is restored
    // (suspended) it does nothing. The run backup itself is written by the calculation. Errors end it
    // quietly.
    void SaveBackup(bool suspended);
    static QString latestBackupName() { return QStringLiteral("Latest_Backup.KR7"); }

    QString path(const QString& name) const;
    // This program's marker, once StartProgram has made it; else the first program's.
    QString markerPath() const { return ownMarker_.isEmpty() ? path(markerName()) : ownMarker_; }
    QString settingsPath() const { return path(settingsName()); }

    std::int16_t BackUpList_NrOf = 0;
    std::int16_t BackUpList_ActIndex = -1;
    QStringList backUpList;
    QDateTime NewestFileDate;
    std::int32_t MinimumFreeStorage = 1000;
    bool CrashDetect = false;
    // The project files the markers of the interrupted runs name, as StartProgram found them.
    QStringList InterruptedProjects;
    std::int32_t NumberOfDays = 1;
    bool DeleteWhenStart = true;
    bool DeleteWhenEnd = true;
    QString BackupFileArea;
    // The area's "Latest_Backup.KR7", once SaveBackup has run.
    QString FileNameOfBackup;
    // The label of the last user action, and of the parts changed last, comma-separated (SetAux_One).
    QString LastAction;
    QString LastAction_Aux_1;

private:
    // The full paths of the rows of the last FillList.
    QStringList listedPaths_;
    void prune(std::int32_t days, const QDate& today);
    // The markers of the area, this program's own among them.
    QStringList markers() const;
    // Whether the marker is that of another program that runs now.
    bool ofAnotherRunningProgram(const std::optional<RunMarker>& marker) const;
    bool writeOwnMarker(const QString& path);
    QString ownMarker_;
    QString ownProject_;
};

}  // namespace kr7
