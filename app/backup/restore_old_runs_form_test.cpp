#include "app/backup/restore_old_runs_form.h"

#include "core/testing/disk_full.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "project/backup/program_backup.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kr7;
using kr7::testing::ScriptedPrompt;

namespace {

struct RestoreWindow : ::testing::Test {
    QTemporaryDir dir;
    ProgramBackup_Class backup{dir.path()};
    ScriptedPrompt prompt;
    kr7::testing::ShippedLanguage english{QStringLiteral("English.cod")};
    QStringList restored;

    void SetUp() override
    {
        for (const char* name : {"KR7_20160410-080000&Kontor&Recalc.krb", "KR7_20160412-093015&Skola.krb",
                                 "KR7_20160411-120000&EjLagrad&Starting KR7.krb",
                                 "KR7_20160409-070000&EjLagrad&AktivateProjGrunden 1.krb"}) {
            QFile f(QDir(dir.path()).filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        BackupSettings s;
        s.NumberOfDaysToStore = 4;
        s.MinimumFreeStorage = 300;
        ASSERT_TRUE(WriteBackupSettings(backup.settingsPath(), s));
    }
    RestoreOldRunsHooks hooks()
    {
        RestoreOldRunsHooks h;
        h.restoreRun = [this](const QString& path) { restored << path; };
        return h;
    }
};

TEST_F(RestoreWindow, ListsNewestFirstAndRestoresTheChosenRun)
{
    Restore_OldRuns_Form w(backup, prompt, english.texts(), hooks());
    w.show();
    ASSERT_EQ(w.AllBackupFiles_ListBox->count(), 4);
    EXPECT_EQ(w.AllBackupFiles_ListBox->item(0)->text(), QStringLiteral("12/4 2016 - 09:30:15 - Skola"));
    // The project and action parts of a backup's name are shown as the name holds them.
    EXPECT_EQ(w.AllBackupFiles_ListBox->item(1)->text(),
              QStringLiteral("11/4 2016 - 12:00:00 - File : EjLagrad - Action : Starting KR7"));
    EXPECT_EQ(w.AllBackupFiles_ListBox->item(2)->text(), QStringLiteral("10/4 2016 - 08:00:00 - File : Kontor - Action : Recalc"));
    EXPECT_EQ(w.AllBackupFiles_ListBox->item(3)->text(),
              QStringLiteral("9/4 2016 - 07:00:00 - File : EjLagrad - Action : AktivateProjGrunden 1"));
    EXPECT_EQ(w.NumberOfDays_TextBox->text(), QStringLiteral("4"));
    EXPECT_FALSE(w.Ok_CommandButton->isVisible());
    EXPECT_FALSE(w.Command3->isVisible());

    w.Ok_CommandButton_Click();
    EXPECT_TRUE(prompt.showed(english.texts().Strings(8164)));
    EXPECT_EQ(english.texts().Strings(8164), QStringLiteral("No selection!"));
    EXPECT_TRUE(restored.isEmpty());

    w.AllBackupFiles_ListBox->setCurrentRow(2);
    emit w.AllBackupFiles_ListBox->itemClicked(w.AllBackupFiles_ListBox->item(2));
    ASSERT_TRUE(w.Ok_CommandButton->isVisible());
    w.Ok_CommandButton->click();
    ASSERT_EQ(restored.size(), 1);
    EXPECT_EQ(restored[0], QDir(dir.path()).filePath(QStringLiteral("KR7_20160410-080000&Kontor&Recalc.krb")));
    EXPECT_FALSE(w.isVisible());
}

TEST_F(RestoreWindow, TheDaysToKeepAreCheckedBeforeTheyAreStored)
{
    Restore_OldRuns_Form w(backup, prompt, english.texts(), hooks());
    w.show();
    for (const char* bad : {"abc", "", "-1", "1e40", "1e400", "NaN", "inf", "x7"}) {
        prompt.clear();
        w.NumberOfDays_TextBox->setText(QString::fromLatin1(bad));
        w.NumberOfDays_CommandButton->click();
        EXPECT_TRUE(prompt.showed(english.texts().Strings(8168))) << bad;
        BackupSettings read;
        ASSERT_TRUE(ReadBackupSettings(backup.settingsPath(), read));
        EXPECT_EQ(read.NumberOfDaysToStore, 4) << bad;
        EXPECT_EQ(w.NumberOfDays_TextBox->text(), QStringLiteral("4")) << bad;
    }
    w.NumberOfDays_TextBox->setText(QStringLiteral("7"));
    w.NumberOfDays_CommandButton->click();
    BackupSettings read;
    ASSERT_TRUE(ReadBackupSettings(backup.settingsPath(), read));
    EXPECT_EQ(read.NumberOfDaysToStore, 7);
    // The days are written as typed, however many (a whole number of them, a Long).
    prompt.clear();
    w.NumberOfDays_TextBox->setText(QStringLiteral("20000"));
    w.NumberOfDays_CommandButton->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    ASSERT_TRUE(ReadBackupSettings(backup.settingsPath(), read));
    EXPECT_EQ(read.NumberOfDaysToStore, 20000);
    w.NumberOfDays_TextBox->setText(QStringLiteral("7"));
    w.NumberOfDays_CommandButton->click();
    ASSERT_TRUE(ReadBackupSettings(backup.settingsPath(), read));
    // The other settings stay as they were.
    EXPECT_EQ(read.MinimumFreeStorage, 300);
}

TEST_F(RestoreWindow, DaysThatCannotBeStoredAreReportedAndTheOldSettingsKept)
{
    Restore_OldRuns_Form w(backup, prompt, english.texts(), hooks());
    w.show();
    const QByteArray old = kr7::testing::fileBytes(backup.settingsPath());
    w.NumberOfDays_TextBox->setText(QStringLiteral("9"));
    {
        kr7::testing::DiskFull disk(0);
        ASSERT_TRUE(disk.active());
        w.NumberOfDays_CommandButton->click();
    }
    EXPECT_EQ(kr7::testing::fileBytes(backup.settingsPath()), old);
    ASSERT_EQ(prompt.shown().size(), 1u);
    const QString shown = prompt.shown()[0].text;
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Could not write the file ") +
                                 QDir::toNativeSeparators(backup.settingsPath()) + QStringLiteral(": ")))
        << shown.toStdString();
    EXPECT_GT(shown.size(), english.texts().Strings(8268).size() + backup.settingsPath().size());
}

TEST_F(RestoreWindow, ShowsLanguageTextsOnly)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        kr7::testing::ShippedLanguage language(QString::fromLatin1(file));
        Restore_OldRuns_Form w(backup, prompt, language.texts(), hooks());
        w.show();
        emit w.AllBackupFiles_ListBox->itemClicked(w.AllBackupFiles_ListBox->item(0));
        const QStringList unbound = kr7::testing::UnboundTexts(w, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        kr7::testing::SaveScreenshot(w, QStringLiteral("restore_old_runs_%1").arg(QLatin1String(file)));
    }
}

}  // namespace
