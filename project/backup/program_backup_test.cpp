#include "project/backup/program_backup.h"

#include "core/testing/disk_full.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/shipped_language.h"
#include "core/ui/test_texts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace kr7 {
namespace {

class ProgramBackupTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString area = QDir(dir.path()).filePath(QStringLiteral("KR7"));
    ProgramBackup_Class backup{area};
    const QDateTime now{QDate(2016, 4, 12), QTime(12, 0)};

    // A run backup whose file date lies the given number of days before now.
    QString runBackup(const QString& name, int daysOld)
    {
        QDir().mkpath(area);
        const QString path = QDir(area).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.flush();
        EXPECT_TRUE(f.setFileTime(now.addDays(-daysOld), QFileDevice::FileModificationTime));
        f.close();
        return path;
    }
    void writeIni(const QByteArray& body)
    {
        QDir().mkpath(area);
        QFile f(QDir(area).filePath(QStringLiteral("BackUp.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(body);
    }
    void leaveMarker()
    {
        QDir().mkpath(area);
        QFile f(backup.markerPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QByteArray iniText()
    {
        QFile f(backup.settingsPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(ProgramBackupTest, FirstStartMakesAreaSettingsAndMarker)
{
    EXPECT_FALSE(backup.StartProgram(now));
    EXPECT_TRUE(QFile::exists(backup.markerPath()));
    EXPECT_EQ(iniText(), QByteArray("\"<NumberOfDaysToStore>1</>\"\r\n\"<DeleteWhenStart>True</>\"\r\n"
                                    "\"<DeleteWhenEnd>True</>\"\r\n\"<MinimumFreeStorage>1000</>\"\r\n"));
    EXPECT_FALSE(backup.CrashDetect);
    EXPECT_EQ(backup.BackUpList_NrOf, 0);
    backup.QuitSafe();
    EXPECT_FALSE(QFile::exists(backup.markerPath()));
}

TEST_F(ProgramBackupTest, NormalStartPrunesBackupsOlderThanTheDaysToKeep)
{
    runBackup(QStringLiteral("KR7_20160412-093015&Kontor&Recalc.krb"), 0);
    runBackup(QStringLiteral("KR7_20160411-093015&Kontor.krb"), 1);
    const QString old = runBackup(QStringLiteral("KR7_20160410-093015&Kontor.krb"), 2);
    // An extension in capitals is no run backup of the program's and is left alone.
    const QString upper = runBackup(QStringLiteral("KR7_20160401-093015&Kontor.KRB"), 10);
    EXPECT_FALSE(backup.StartProgram(now));
    EXPECT_FALSE(QFile::exists(old));
    EXPECT_TRUE(QFile::exists(upper));
    EXPECT_EQ(backup.BackUpList_NrOf, 2);
    EXPECT_EQ(backup.BackUpList_ActIndex, 1);
    EXPECT_EQ(backup.backUpList.last(), QStringLiteral("KR7_20160412-093015&Kontor&Recalc.krb"));
}

// The marker of an interrupted run is looked at before anything is pruned, so the interrupted run's
// backups all stay, whatever their age and the days setting.
TEST_F(ProgramBackupTest, InterruptedRunKeepsEveryBackupAndAsksForResume)
{
    leaveMarker();
    writeIni("\"<NumberOfDaysToStore>0</>\"\r\n");
    const QString a = runBackup(QStringLiteral("KR7_20160402-093015&Kontor.krb"), 10);
    const QString b = runBackup(QStringLiteral("KR7_20160412-093015&Kontor.krb"), 0);
    EXPECT_TRUE(backup.StartProgram(now));
    EXPECT_TRUE(backup.CrashDetect);
    EXPECT_TRUE(QFile::exists(a));
    EXPECT_TRUE(QFile::exists(b));
    EXPECT_TRUE(QFile::exists(backup.markerPath()));
}

TEST_F(ProgramBackupTest, InterruptedRunWithoutBackupsOffersNothing)
{
    leaveMarker();
    EXPECT_FALSE(backup.StartProgram(now));
    EXPECT_TRUE(backup.CrashDetect);
}

// Programs that run at once, each in a process of its own (stood in for by their ids): each keeps a
// marker of its own, which says the project it has open; the end of one removes its own marker only, so
// the interruption of another is still found at the next start, after the one that ended normally.
TEST_F(ProgramBackupTest, EachRunningProgramKeepsItsOwnMarker)
{
    QSet<qint64> running{101, 202};
    auto program = [&](qint64 pid) {
        auto p = std::make_unique<ProgramBackup_Class>(area);
        p->processId = pid;
        p->bootId = QStringLiteral("boot-1");
        p->processRuns = [&running](qint64 id) { return running.contains(id); };
        return p;
    };
    runBackup(QStringLiteral("KR7_20160412-093015&Kontor.krb"), 0);
    const std::unique_ptr<ProgramBackup_Class> first = program(101), second = program(202);
    EXPECT_FALSE(first->StartProgram(now));
    EXPECT_FALSE(second->StartProgram(now));
    EXPECT_FALSE(second->CrashDetect);
    EXPECT_EQ(first->markerPath(), QDir(area).filePath(QStringLiteral("KR7_RUNNING.tmp")));
    EXPECT_EQ(second->markerPath(), QDir(area).filePath(QStringLiteral("KR7_RUNNING_2.tmp")));
    EXPECT_EQ(ReadRunMarker(first->markerPath())->pid, 101);

    // Each says what the other has open, not what it has itself.
    const QString project = QDir(dir.path()).filePath(QStringLiteral("Skola.kr7"));
    QFile(project).open(QIODevice::WriteOnly);
    first->NoteOpenProject(project);
    EXPECT_TRUE(second->OpenInAnotherProgram(project));
    EXPECT_TRUE(second->OpenInAnotherProgram(QDir(dir.path()).filePath(QStringLiteral("./Skola.kr7"))));
    EXPECT_FALSE(first->OpenInAnotherProgram(project));
    EXPECT_FALSE(second->OpenInAnotherProgram(QDir(dir.path()).filePath(QStringLiteral("Kontor.kr7"))));
    EXPECT_EQ(ReadRunMarker(first->markerPath())->project, project);

    // The second ends normally; then the first is killed.
    second->QuitSafe();
    EXPECT_FALSE(QFile::exists(QDir(area).filePath(QStringLiteral("KR7_RUNNING_2.tmp"))));
    EXPECT_TRUE(QFile::exists(first->markerPath()));
    running.remove(101);
    EXPECT_FALSE(program(202)->OpenInAnotherProgram(project));

    // The next start finds the first's interrupted run, keeps its run backups and takes the marker's place.
    const std::unique_ptr<ProgramBackup_Class> next = program(303);
    running.insert(303);
    EXPECT_TRUE(next->StartProgram(now));
    EXPECT_TRUE(next->CrashDetect);
    // A backup of the interrupted run's project is told from one of another project's (the resume
    // takes the first's).
    EXPECT_EQ(next->InterruptedProjects, QStringList{project});
    EXPECT_TRUE(next->OfAnInterruptedRun(QDir(dir.path()).filePath(QStringLiteral("./Skola.kr7"))));
    EXPECT_FALSE(next->OfAnInterruptedRun(QDir(dir.path()).filePath(QStringLiteral("Kontor.kr7"))));
    EXPECT_FALSE(next->OfAnInterruptedRun(QString()));
    EXPECT_EQ(next->markerPath(), QDir(area).filePath(QStringLiteral("KR7_RUNNING.tmp")));
    EXPECT_EQ(ReadRunMarker(next->markerPath())->pid, 303);
    EXPECT_EQ(next->BackUpList_NrOf, 1);
    next->QuitSafe();
    EXPECT_TRUE(QDir(area).entryList({QStringLiteral("KR7_RUNNING*")}).isEmpty());

    // A marker of a process that runs, but made before the last boot, is an interrupted run's; so is one
    // that names no process (an empty one, as earlier editions made it).
    for (const QByteArray& left : {QByteArray("202\nboot-0\n\n"), QByteArray()}) {
        QFile marker(QDir(area).filePath(QStringLiteral("KR7_RUNNING_2.tmp")));
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        marker.write(left);
        marker.close();
        const std::unique_ptr<ProgramBackup_Class> after = program(303);
        EXPECT_TRUE(after->StartProgram(now)) << left.constData();
        EXPECT_FALSE(QFile::exists(marker.fileName()));
        // The first names a project without a file; the empty one names none, so any backup is its.
        EXPECT_TRUE(after->OfAnInterruptedRun(QString()));
        EXPECT_EQ(after->OfAnInterruptedRun(project), left.isEmpty());
        after->QuitSafe();
    }
}

// Without a StartProgram (a program started without its start sequence), the end removes the markers of
// its own process and no other.
TEST_F(ProgramBackupTest, AnEndWithoutAStartRemovesOnlyTheMarkersOfItsOwnProcess)
{
    ProgramBackup_Class other(area);
    other.processId = 909;
    other.processRuns = [](qint64) { return true; };
    other.StartProgram(now);
    ProgramBackup_Class started(area);
    started.processRuns = [](qint64) { return true; };
    started.StartProgram(now);
    EXPECT_FALSE(started.CrashDetect);
    const QString mine = started.markerPath();
    ProgramBackup_Class(area).QuitSafe();
    EXPECT_FALSE(QFile::exists(mine));
    EXPECT_TRUE(QFile::exists(other.markerPath()));
}

// Settings files whose days value cannot be read keep the default of one day instead of reading as 0,
// which would delete every run backup.
TEST_F(ProgramBackupTest, UnreadableDaysKeepTheDefault)
{
    const QByteArray bodies[] = {
        "\"<NumberOfDaysToStore>abc</>\"\r\n",
        "\"<NumberOfDaysToStore></>\"\r\n",
        "\"<NumberOfDaysToStore>5\"\r\n",  // no closing mark
        "\"<DeleteWhenStart>False</>\"\r\n",  // no days line at all
        "\"<NumberOfDaysToStore>-3</>\"\r\n",
    };
    for (const QByteArray& body : bodies) {
        writeIni(body);
        const QString fresh = runBackup(QStringLiteral("KR7_20160412-093015&Kontor.krb"), 0);
        const QString dayOld = runBackup(QStringLiteral("KR7_20160411-093015&Kontor.krb"), 1);
        const QString old = runBackup(QStringLiteral("KR7_20160405-093015&Kontor.krb"), 7);
        backup.StartProgram(now);
        EXPECT_TRUE(QFile::exists(fresh)) << body.constData();
        EXPECT_TRUE(QFile::exists(dayOld)) << body.constData();
        EXPECT_FALSE(QFile::exists(old)) << body.constData();
        backup.QuitSafe();
    }
}

TEST_F(ProgramBackupTest, SettingsLinesInAnyOrderAndZeroDaysPrunesAll)
{
    writeIni("\"<MinimumFreeStorage>250</>\"\r\n\"<DeleteWhenEnd>False</>\"\r\n\"<NumberOfDaysToStore>0</>\"\r\n");
    const QString fresh = runBackup(QStringLiteral("KR7_20160412-093015&Kontor.krb"), 0);
    EXPECT_FALSE(backup.StartProgram(now));
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_EQ(backup.MinimumFreeStorage, 250);
    EXPECT_FALSE(backup.DeleteWhenEnd);
    EXPECT_TRUE(backup.DeleteWhenStart);
}

TEST_F(ProgramBackupTest, OptionSetWritesThreeLinesAndWriteIniFour)
{
    QDir().mkpath(area);
    ASSERT_TRUE(backup.Option_Set(7, false, true));
    EXPECT_EQ(iniText(), QByteArray("\"<NumberOfDaysToStore>7</>\"\r\n\"<DeleteWhenStart>False</>\"\r\n"
                                    "\"<DeleteWhenEnd>True</>\"\r\n"));
    backup.MinimumFreeStorage = 42;
    ASSERT_TRUE(backup.WriteIni());
    BackupSettings read;
    ASSERT_TRUE(ReadBackupSettings(backup.settingsPath(), read));
    EXPECT_EQ(read.NumberOfDaysToStore, 7);
    EXPECT_FALSE(read.DeleteWhenStart);
    EXPECT_EQ(read.MinimumFreeStorage, 42);
}

// A settings file that could not be written must stay as it was: an emptied one reads as the defaults
// at the next start, which keep one day of run backups and so delete older ones.
TEST_F(ProgramBackupTest, SettingsThatCannotBeWrittenKeepTheOldFileAndTheRunBackups)
{
    const QStringList runs = {runBackup(QStringLiteral("KR7_20160409-093015&A.krb"), 3),
                              runBackup(QStringLiteral("KR7_20160410-093015&B.krb"), 2),
                              runBackup(QStringLiteral("KR7_20160411-093015&C.krb"), 2)};
    BackupSettings kept;
    kept.NumberOfDaysToStore = 7;
    ASSERT_TRUE(WriteBackupSettings(backup.settingsPath(), kept));
    const QByteArray old = iniText();
    BackupSettings changed = kept;
    changed.NumberOfDaysToStore = 9;

    QString error;
    bool ok = true;
    {
        testing::DiskFull disk(0);
        ASSERT_TRUE(disk.active());
        ok = WriteBackupSettings(backup.settingsPath(), changed, true, &error);
    }
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(iniText(), old);

    backup.StartProgram(now);
    EXPECT_EQ(backup.BackUpList_NrOf, 3);
    for (const QString& run : runs)
        EXPECT_TRUE(QFile::exists(run)) << run.toStdString();

    // A folder in the way of the file.
    QTemporaryDir other;
    const QString taken = QDir(other.path()).filePath(QStringLiteral("BackUp.ini"));
    ASSERT_TRUE(QDir().mkpath(QDir(taken).filePath(QStringLiteral("inside"))));
    error.clear();
    EXPECT_FALSE(WriteBackupSettings(taken, changed, true, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(taken).isDir());
}

TEST_F(ProgramBackupTest, RemoveAllDeletesEveryRunBackup)
{
    for (int i = 0; i < 5; ++i)
        runBackup(QStringLiteral("KR7_2016041%1-093015&P.krb").arg(i), 0);
    const QString kept = runBackup(QStringLiteral("KR7_BackUp.kr7"), 0);
    EXPECT_EQ(backup.RemoveAll(), 0);
    EXPECT_TRUE(backup.runBackups().isEmpty());
    EXPECT_TRUE(QFile::exists(kept));
}

// Stepping through the run backups: the restore reads the file the list names and moves the current
// index; a file gone since the start is named and the index stays; a step that cannot be taken is
// told with the index, the count and the step.
TEST_F(ProgramBackupTest, RestoreIndexAndDiffRestoreStepThroughTheRunBackups)
{
    const QStringList names{QStringLiteral("KR7_20160410-093015&P.krb"), QStringLiteral("KR7_20160411-093015&P.krb"),
                            QStringLiteral("KR7_20160412-093015&P&Recalc.krb")};
    for (const QString& name : names)
        runBackup(name, 0);
    backup.StartProgram(now);
    ASSERT_EQ(backup.BackUpList_NrOf, 3);
    ASSERT_EQ(backup.BackUpList_ActIndex, 2);
    testing::ScriptedPrompt prompt;
    const testing::MapTexts texts{{8191, QStringLiteral("Kan inte")},
                                  {8192, QStringLiteral("index ")}, {8193, QStringLiteral("antal ")},
                                  {8194, QStringLiteral("steg ")}};
    QStringList restored;
    const auto restore = [&restored](const QString& path) { restored << QFileInfo(path).fileName(); };

    const struct {
        std::int16_t step;
        std::int16_t index;      // the current index afterwards
        const char* restored;    // the file restored, or none
        const char* message;     // the message shown, or none
    } steps[] = {
        {-1, 1, "KR7_20160411-093015&P.krb", nullptr},
        {-1, 0, "KR7_20160410-093015&P.krb", nullptr},
        // Before the oldest: told, nothing restored.
        {-1, 0, nullptr, "index 0\nantal 3\nsteg -1"},
        // From the oldest forwards.
        {2, 2, "KR7_20160412-093015&P&Recalc.krb", nullptr},
        // Past the newest: nothing, no message.
        {1, 2, nullptr, nullptr},
        {0, 2, nullptr, "index 2\nantal 3\nsteg 0"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        restored.clear();
        prompt.clear();
        backup.DiffRestore(s.step, restore, prompt, texts);
        EXPECT_EQ(backup.BackUpList_ActIndex, s.index);
        EXPECT_EQ(restored, s.restored ? QStringList{QString::fromUtf8(s.restored)} : QStringList{});
        EXPECT_EQ(prompt.messages(), s.message ? QStringList{QString::fromUtf8(s.message)} : QStringList{});
        if (s.message) {
            EXPECT_EQ(prompt.shown().back().title, QStringLiteral("Kan inte"));
        }
    }
    EXPECT_TRUE(backup.LastAction.startsWith(QStringLiteral("Återställning av backup 0 from 2016-04-")))
        << backup.LastAction.toStdString();

    // A run backup deleted since the start is named and the current index stays.
    QFile::remove(QDir(area).filePath(names[0]));
    prompt.clear();
    restored.clear();
    EXPECT_EQ(backup.RestoreIndex(0, restore, prompt, texts), 2);
    EXPECT_TRUE(restored.isEmpty());
    EXPECT_EQ(prompt.messages(), QStringList{texts.Strings(8196) + names[0]});
    // In the words of the language files.
    for (const auto& [file, words] : {std::pair{"English.cod", "Don't find the file "}, std::pair{"Svenska.cod", "Hittar ej filen "}}) {
        testing::ShippedLanguageTable language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded()) << file;
        prompt.clear();
        EXPECT_EQ(backup.RestoreIndex(0, restore, prompt, language.texts()), 2);
        EXPECT_EQ(prompt.messages(), QStringList{QString::fromUtf8(words) + names[0]}) << file;
    }
    EXPECT_EQ(backup.RestoreIndex(-1, restore, prompt, texts), 2);
    EXPECT_EQ(backup.RestoreIndex(3, restore, prompt, texts), 2);
    // A restore that fails keeps the current index.
    EXPECT_EQ(backup.RestoreIndex(1, [](const QString&) { throw std::runtime_error("read"); }, prompt, texts), 2);
}

TEST_F(ProgramBackupTest, DeleteSomeListDeletesTheSelectedRowsOfTheList)
{
    const QStringList names{QStringLiteral("KR7_20160410-093015&P.krb"), QStringLiteral("KR7_20160411-093015&P.krb"),
                            QStringLiteral("KR7_20160412-093015&P&Recalc.krb")};
    for (const QString& name : names)
        runBackup(name, 0);
    const QString kept = runBackup(QStringLiteral("KR7_BackUp.kr7"), 0);
    const QStringList rows = backup.FillList();
    EXPECT_EQ(rows, (QStringList{QStringLiteral("10/4 2016 - 09:30:15 &P"), QStringLiteral("11/4 2016 - 09:30:15 &P"),
                                 QStringLiteral("12/4 2016 - 09:30:15 &P&Recalc")}));
    // Row 1 and one past the list; a selected row whose file is gone already is passed over.
    QFile::remove(QDir(area).filePath(names[2]));
    EXPECT_EQ(backup.DeleteSomeList({1, 2, 7}), 0);
    EXPECT_EQ(backup.runBackups(), QStringList{names[0]});
    EXPECT_TRUE(QFile::exists(kept));
    // Nothing listed: nothing deleted.
    ProgramBackup_Class other(area);
    EXPECT_EQ(other.DeleteSomeList({0}), 0);
    EXPECT_EQ(backup.runBackups(), QStringList{names[0]});
}

TEST_F(ProgramBackupTest, ChangedPartsAreNamedOnceTheFirstInFull)
{
    const auto label = [](const QString& key) {
        if (key == QStringLiteral("Ground slab"))
            return QStringLiteral("Platta mot mark");
        if (key == QStringLiteral("Ground slab_Short"))
            return QStringLiteral("Platta");
        if (key == QStringLiteral("Roof_Short"))
            return QStringLiteral("Tak");
        return key;
    };
    backup.SetAux_One(QStringLiteral("Ground slab"), label);
    EXPECT_EQ(backup.LastAction_Aux_1, QStringLiteral("Platta mot mark"));
    // The short label is part of the long one: it is not added again.
    backup.SetAux_One(QStringLiteral("Ground slab"), label);
    EXPECT_EQ(backup.LastAction_Aux_1, QStringLiteral("Platta mot mark"));
    backup.SetAux_One(QStringLiteral("Roof"), label);
    backup.SetAux_One(QStringLiteral("Roof"), label);
    EXPECT_EQ(backup.LastAction_Aux_1, QStringLiteral("Platta mot mark,Tak"));
}

TEST(RunBackupText, ListAndRowTexts)
{
    struct Case {
        const char* name;
        const char* list;
        const char* row;
    };
    const Case cases[] = {
        {"KR7_20160412-093015&Kontor&Recalc.krb", "12/4 2016 - 09:30:15 &Kontor&Recalc",
         "12/4 2016 - 09:30:15 - Fil : Kontor - Åtgärd : Recalc"},
        {"KR7_20160412-093015&Kontor.krb", "12/4 2016 - 09:30:15 &Kontor", "12/4 2016 - 09:30:15 - Kontor"},
        {"KR7_20161105-230001&EjLagrad.krb", "5/11 2016 - 23:00:01 &EjLagrad", "5/11 2016 - 23:00:01 - EjLagrad"},
        {"KR7_20161105-230001.krb", "5/11 2016 - 23:00:01 ", "5/11 2016 - 23:00:01 "},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(RunBackupListText(name), QString::fromUtf8(c.list)) << c.name;
        EXPECT_EQ(RunBackupRowText(name, QStringLiteral("Fil"), QStringLiteral("Åtgärd")), QString::fromUtf8(c.row))
            << c.name;
    }
}

}  // namespace
}  // namespace kr7
