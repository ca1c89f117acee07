#include "app/windows/version_date_window.h"

#include "app/application.h"
#include "app/backup/restore_old_runs_form.h"
#include "app/wiring_fixture.h"
#include "core/files/binary_file.h"
#include "core/settings/program_settings.h"
#include "project/file/project_body.h"
#include "project/file/project_file_context.h"
#include "model/project/project_model.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstring>

#include <gtest/gtest.h>

using namespace kr7;

namespace {

QString fileWithDate(const QTemporaryDir& dir, const QString& name, float date)
{
    const QString path = QDir(dir.path()).filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    quint32 bits;
    std::memcpy(&bits, &date, sizeof bits);
    char bytes[4];
    qToLittleEndian(bits, bytes);
    f.write(bytes, 4);
    f.write("rest of the file");
    return path;
}

struct VersionDate : ::testing::Test {
    QTemporaryDir dir;
    kr7::testing::MapTexts texts{{2431, QStringLiteral("Version")}, {8212, QStringLiteral("Versionen är ")}};
    kr7::testing::ScriptedPrompt prompt;
    std::optional<QString> chosen;
    QString opened;
    std::int32_t openedAs = 0;
    ReadFileWhithDate w{texts, prompt,
                        ReadFileWhithDate::Hooks{[this] { return chosen; },
                                                 [this](const QString& p, std::int32_t v) {
                                                     opened = p;
                                                     openedAs = v;
                                                 }}};
    QListWidget* list() { return w.findChild<QListWidget*>(QStringLiteral("VersionPoss")); }
    QPushButton* button(const char* name) { return w.findChild<QPushButton*>(QString::fromLatin1(name)); }
};

}  // namespace

TEST_F(VersionDate, TheStoredDateSelectsItsEntryAndLoadReadsTheFileAsTheChosenDate)
{
    ASSERT_EQ(list()->count(), 31);
    EXPECT_EQ(list()->item(0)->text(), QStringLiteral("Version 200001"));
    // Written by this program (201605): no entry, said so while none is selected.
    chosen = fileWithDate(dir, QStringLiteral("ny.kr7"), 201605.0f);
    button("SelectFile")->click();
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Versionen är 201605")});
    EXPECT_FALSE(button("LoadFile")->isVisibleTo(&w));

    chosen = fileWithDate(dir, QStringLiteral("gammal.kr7"), 200905.0f);
    button("SelectFile")->click();
    EXPECT_EQ(list()->currentRow(), 13);
    EXPECT_TRUE(button("LoadFile")->isVisibleTo(&w));
    // A second file outside the list keeps the entry, without a message; the match is exact.
    prompt.clear();
    chosen = fileWithDate(dir, QStringLiteral("halv.kr7"), 200905.5f);
    button("SelectFile")->click();
    EXPECT_EQ(list()->currentRow(), 13);
    EXPECT_TRUE(prompt.messages().isEmpty());

    // Cancelling the dialog changes nothing; a chosen entry decides the date the file is read as.
    chosen.reset();
    button("SelectFile")->click();
    list()->setCurrentRow(0);
    button("LoadFile")->click();
    EXPECT_EQ(opened, QDir(dir.path()).filePath(QStringLiteral("halv.kr7")));
    EXPECT_EQ(openedAs, 200001);
}

TEST_F(VersionDate, ANameThatNamesNoFileOpensNothing)
{
    w.findChild<QLineEdit*>(QStringLiteral("FileName"))->setText(QDir(dir.path()).filePath(QStringLiteral("saknas.kr7")));
    list()->setCurrentRow(3);
    button("LoadFile")->click();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(StoredVersionDate(QDir(dir.path()).filePath(QStringLiteral("saknas.kr7"))).has_value());
}

namespace {

struct VersionDateFromTheMenu : kr7::testing::WiredProgram {
    VersionDateFromTheMenu() : WiredProgram({QStringLiteral("Language"), QStringLiteral("Climate")}) {}
};

}  // namespace

// A file whose stored date is in no entry is told by its date, in the words of the window's language.
TEST_F(VersionDateFromTheMenu, AStoredDateInNoEntryIsToldInTheLanguageChosen)
{
    choose("MNUFile_new1");
    QTemporaryDir projects;
    const QString path = QDir(projects.path()).filePath(QStringLiteral("kontor.kr7"));
    app->saveProjectTo(path);
    for (const bool english : {false, true}) {
        app->settings().setDefinedLanguage(english ? QStringLiteral("ENGLISH") : QStringLiteral("SVENSKA"), prompt);
        app->mainWindow().MDIForm_Activate();
        choose("MNUBackUp_Free");
        Restore_OldRuns_Form* restore = app->restoreOldRunsForm();
        ASSERT_NE(restore, nullptr);
        control<QPushButton>(*restore, QStringLiteral("Command3"))->click();
        ReadFileWhithDate* w = app->versionDateWindow();
        ASSERT_NE(w, nullptr);
        prompt.clear();
        prompt.file(path);
        control<QPushButton>(*w, QStringLiteral("SelectFile"))->click();
        EXPECT_TRUE(prompt.showed(english ? QStringLiteral("Version are 201605") : QStringLiteral("Versionen är 201605")))
            << prompt.messages().join(u'|').toStdString();
        w->close();
    }
}

// The user's road: the menu's restore of earlier runs, its button for the version when reading, then the
// window, which reads the chosen file as the date picked and closes the restore window on its way in.
TEST_F(VersionDateFromTheMenu, TheRestoreWindowOpensItAndTheFileIsReadAsTheDatePicked)
{
    choose("MNUFile_new1");
    QTemporaryDir projects;
    const QString path = QDir(projects.path()).filePath(QStringLiteral("kontor.kr7"));
    app->saveProjectTo(path);
    ASSERT_TRUE(QFileInfo(path).isFile());
    prompt.clear();

    choose("MNUBackUp_Free");
    Restore_OldRuns_Form* restore = app->restoreOldRunsForm();
    ASSERT_NE(restore, nullptr);
    ASSERT_TRUE(restore->isVisible());
    QPushButton* offer = control<QPushButton>(*restore, QStringLiteral("Command3"));
    ASSERT_TRUE(offer->isVisible());
    EXPECT_EQ(offer->text(), app->settings().Language().Strings(8169));
    offer->click();

    ReadFileWhithDate* w = app->versionDateWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(restore->isVisible());
    QPushButton* load = control<QPushButton>(*w, QStringLiteral("LoadFile"));
    EXPECT_FALSE(load->isVisible());

    // The file dialog is the project dialog; this program's own date (201605) is in no entry.
    prompt.file(path);
    control<QPushButton>(*w, QStringLiteral("SelectFile"))->click();
    ASSERT_FALSE(prompt.shown().empty());
    EXPECT_EQ(prompt.shown().front().kind, kr7::testing::ScriptedPrompt::Kind::Open);
    // Titled "open project", as the project's own open dialog is; text 220 reads "Save geometry".
    EXPECT_EQ(prompt.shown().front().text, app->settings().Language().Strings(4366));
    EXPECT_EQ(control<QLineEdit>(*w, QStringLiteral("FileName"))->text(), path);
    EXPECT_TRUE(prompt.showed(app->settings().Language().Strings(8212) + QStringLiteral("201605")));

    QListWidget* dates = control<QListWidget>(*w, QStringLiteral("VersionPoss"));
    dates->setCurrentRow(29);  // 201601
    ASSERT_TRUE(load->isVisible());
    const QString projectName = app->activeProject().ProjectName;
    prompt.clear();
    load->click();
    // Read as a file of 201601, this program's own file does not fit that layout: the reader says so and
    // keeps the open project. Read by its own date it opens (the file is sound).
    EXPECT_TRUE(prompt.showed(app->settings().Language().Strings(1463))) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(app->activeProject().ProjectName, projectName);
    // The forced date served this one read.
    EXPECT_EQ(app->project().file.Pl_ForcedFileVersion, 0);
    EXPECT_FALSE(w->isVisible());

    prompt.clear();
    prompt.file(path);
    choose("MNUFile_load");
    EXPECT_FALSE(prompt.showed(app->settings().Language().Strings(1463))) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(app->settings().FileVersion, 201605);
}

// Reading a file at a chosen date replaces the open project, as Open does: a changed project is offered
// for saving first. Cancel keeps it as it is and reads nothing; No gives the change up for the file.
TEST_F(VersionDateFromTheMenu, AChangedProjectIsOfferedForSavingBeforeTheFileIsRead)
{
    choose("MNUFile_new1");
    QTemporaryDir projects;
    // A file of version 201205, which the list's entry of that date reads.
    const QString path = QDir(projects.path()).filePath(QStringLiteral("kontor.kr7"));
    app->project().kr.Lv_PersonVärmeValue = 71.0f;
    {
        BinaryFile file;
        ASSERT_TRUE(file.open(path, BinaryFile::Mode::Write));
        file.writeSingle(201205.0f);
        WriteProjectBody(file, app->projectFile(), path, path, 201205.0f);
        ASSERT_TRUE(file.commit());
    }
    const Texts& texts = app->settings().Language();
    for (const Answer answer : {Answer::Cancel, Answer::No}) {
        SCOPED_TRACE(answer == Answer::Cancel ? "Cancel" : "No");
        app->project().kr.Lv_PersonVärmeValue = 72.0f;
        app->mainModule().StampProjectChange();
        ASSERT_TRUE(app->activeProject().hasUnsavedChanges());
        choose("MNUBackUp_Free");
        Restore_OldRuns_Form* restore = app->restoreOldRunsForm();
        ASSERT_NE(restore, nullptr);
        control<QPushButton>(*restore, QStringLiteral("Command3"))->click();
        ReadFileWhithDate* w = app->versionDateWindow();
        ASSERT_NE(w, nullptr);
        prompt.clear();
        prompt.file(path);
        control<QPushButton>(*w, QStringLiteral("SelectFile"))->click();
        ASSERT_EQ(control<QListWidget>(*w, QStringLiteral("VersionPoss"))->currentRow(), 25);
        prompt.clear();
        prompt.answer(answer);
        control<QPushButton>(*w, QStringLiteral("LoadFile"))->click();
        EXPECT_TRUE(prompt.showed(texts.Strings(1742))) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(prompt.unused(), 0u);
        EXPECT_EQ(app->project().file.Pl_ForcedFileVersion, 0);
        if (answer == Answer::Cancel) {
            EXPECT_FLOAT_EQ(app->project().kr.Lv_PersonVärmeValue, 72.0f);
            EXPECT_TRUE(app->activeProject().hasUnsavedChanges());
        } else {
            EXPECT_FLOAT_EQ(app->project().kr.Lv_PersonVärmeValue, 71.0f);
            EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, path);
        }
        w->close();
    }
}
