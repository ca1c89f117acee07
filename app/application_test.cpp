/*
 * Runs the application's start in temporary installations and checks what it reads, writes, shows
 * and asks; other tests drive the start-up dialogs and the Qt translation by themselves. The
 * Installation fixture supplies a program folder, a registry folder inside it and a scripted
 * prompt, while the settings file lies in the user's configuration folder. Several tests let a
 * first Application save in an inner block and then build a second one on the same folders to see
 * what was kept. Windows that block a start are handled by timers, which have to be set before the
 * blocking call.
 */
#include "app/application.h"
#include "app/first_start_dialog.h"
#include "app/grunden.h"
#include "app/qt_translation.h"
#include "app/settings_file_dialog.h"
#include "app/windows/document_viewer.h"
#include "core/settings/adress.h"
#include "core/settings/benamningar.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/settings/registry.h"
#include "core/settings/std_lang.h"
#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "model/envelope/layered_construction.h"
#include "model/envelope/material.h"
#include "project/file/project_file_context.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFrame>
#include <QTreeView>
#include <QAbstractButton>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace kr7;
using kr7::testing::ScriptedPrompt;

namespace {

// An installation of its own: the program folder with a data folder holding the shipped language files,
// heat-plant library and climate references.
struct Installation : ::testing::Test {
    // Must stay the first member: members are initialised in the order of declaration, and the
    // three paths below call root.path(). The folder and all in it are deleted with the fixture,
    // so each test has its own.
    QTemporaryDir root;
    QString program = root.path();
    QString data = QDir(root.path()).filePath(QStringLiteral("data"));
    // Kept on disk rather than in an Application, so a later Application or a Registry object
    // opened on the same folder finds what an earlier one wrote.
    QString registry = QDir(root.path()).filePath(QStringLiteral("registry"));
    // One prompt is shared by the Applications a test passes it to. A test that wants to count the
    // messages of one start alone has to call clear() before it.
    ScriptedPrompt prompt;

    // An ASSERT that fails in here ends SetUp, and GoogleTest then does not run the test body, so
    // no test starts on a half-copied installation.
    void SetUp() override
    {
        const QDir shipped(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/Language")));
        // QFile::copy creates no folders, so each target folder is made before its files are
        // copied.
        QDir().mkpath(QDir(data).filePath(QStringLiteral("Language")));
        // Only the language files and the Qt supplements are taken, not the rest of the folder.
        // The copies let a test change permissions or contents without touching the files beside
        // the test executable.
        for (const QString& name : shipped.entryList({QStringLiteral("*.cod"), QStringLiteral("qt_extra_*.txt")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(shipped.filePath(name), QDir(data).filePath(QStringLiteral("Language/") + name)));
        // The heat-plant library ships with the program; without it a start waits on the user to find it.
        const QDir plants(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/HeatPlants")));
        QDir().mkpath(QDir(data).filePath(QStringLiteral("HeatPlants")));
        for (const QString& name : plants.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(plants.filePath(name), QDir(data).filePath(QStringLiteral("HeatPlants/") + name)));
        // So do the climate references; without them an interactive start asks the user to find them.
        const QDir references(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/Climate/InfoFiles")));
        QDir().mkpath(QDir(data).filePath(QStringLiteral("Climate/InfoFiles")));
        for (const QString& name : references.entryList({QStringLiteral("*.KRI")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(references.filePath(name), QDir(data).filePath(QStringLiteral("Climate/InfoFiles/") + name)));
    }
    // The user's settings folder (in the test's own home) holds the settings file.
    static QString config() { return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation); }
    static QString ini() { return QDir(config()).filePath(QStringLiteral("KR7.INI")); }

    // Acts on the message box once one is up.
    static void whenMessageBox(std::function<void(QMessageBox*)> action)
    {
        // The timer only fires inside an event loop, and the loop that runs is the one the modal
        // box starts for itself. So this is called before the code that opens the box, and it
        // returns at once.
        QTimer::singleShot(10, [action] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The cast also gives null when no modal widget is up or when it is something other
            // than a message box. A new single-shot timer is then set, so one call runs its action
            // once at most.
            if (!box)
                return whenMessageBox(action);
            action(box);
        });
    }

    // Acts on the modal window of that name once it is up (looking again until it is).
    static void whenModal(const QString& window, std::function<void(QWidget*)> action)
    {
        QTimer::singleShot(10, [window, action] {
            QWidget* modal = QApplication::activeModalWidget();
            // The object name is compared, not the title, because titles change with the language.
            // Another modal window on top is left alone and the search goes on 10 ms later.
            if (!modal || modal->objectName() != window)
                return whenModal(window, action);
            action(modal);
        });
    }
};

// Settings environment for dialogs tested without an Application. The locale is fixed to British
// English, so the windows begin in English whatever the machine's locale is, and the registry is
// kept inside the given temporary folder.
SettingsEnvironment dialogEnvironment(const QString& folder)
{
    SettingsEnvironment env;
    env.programFolder = folder;
    env.currentFolder = folder;
    env.locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
    env.registryFolder = QDir(folder).filePath(QStringLiteral("registry"));
    return env;
}

}  // namespace

TEST_F(Installation, StartsWithAFreshDataFolderAndWritesItsSettingsFile)
{
    Application app(program, &prompt, StartSetup::quiet(registry));
    // The checks that follow read settings and windows of a started program, so a failed start
    // ends the test here instead of adding misleading failures.
    ASSERT_TRUE(app.start());
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_EQ(app.dataFolder(), data);
    EXPECT_EQ(app.settings().SROOTDIR, data);
    EXPECT_EQ(app.settings().SettingsFolder, config());
    EXPECT_TRUE(QFile::exists(ini()));
    // The program speaks the language of the user's locale.
    EXPECT_EQ(app.settings().Language().Strings(7963), QLocale::system().language() == QLocale::Swedish
                                                           ? QStringLiteral("Inställningsfil")
                                                           : QStringLiteral("Settings file"));
    EXPECT_TRUE(app.mainWindow().isVisible());
    // The settings' layer table holds the model's layer records.
    EXPECT_NE(dynamic_cast<envelope::LagerMaterialTyp*>(app.settings().LagerMaterial(12).get()), nullptr);
    EXPECT_FLOAT_EQ(app.settings().LagerMaterial(12)->Tjocklek, 0.13f);
    EXPECT_NE(dynamic_cast<envelope::UvalBaseType*>(app.settings().UvalBase().get()), nullptr);
    // A separate Registry on the same folder reads what the start stored there. Only the presence
    // of FirstDate is checked, since its value depends on the day.
    Registry reg(registry);
    EXPECT_TRUE(reg.GetRegString(RegRoot::CurrentUser, Registry::programKey(), QStringLiteral("FirstDate")).has_value());
}

// An installed program's data folder is read only and shared by all users: a first start and the
// next one work and write nothing there; settings, registry copy and the user's data go to the user's
// own folders.
TEST_F(Installation, StartsOnAReadOnlyDataFolderAndWritesNothingThere)
{
    // Files of its own: the test takes their write permissions.
    ASSERT_TRUE(kr7::testing::copyShippedData(data, {QStringLiteral("Climate"), QStringLiteral("People_Descript")},
                                              kr7::testing::ShippedFiles::Copied));
    // Taken after all files are copied and before the first start, so any difference at the end
    // comes from the two starts.
    const QStringList before = kr7::testing::folderSnapshot(program);
    kr7::testing::setTreeWritable(program, false);
    // The two starts take different paths: the first can create the user's files, the second finds
    // them already there. Neither may need to write to the data folder.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        // No start setup is passed here, so the fixture's registry folder is not named to the
        // program and the defaults of the constructor apply.
        Application app(program, &prompt);
        ASSERT_TRUE(app.start()) << prompt.messages().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(prompt.shown().empty());
        EXPECT_EQ(app.settings().SROOTDIR, data);
        EXPECT_EQ(app.settings().SettingsFolder, config());
        EXPECT_TRUE(QFile::exists(ini()));
        const QString userData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // The user's own data goes to the platform's application data folder, while SROOTDIR above
        // still names the shared, read-only one. The two must not be mixed up when a path is
        // built.
        EXPECT_EQ(app.projectFile().dataFolder, userData);
        EXPECT_EQ(app.settings().Adress().Project()->Dir,
                  QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("KR7")));
        // Texts that no language file holds are logged in the user's data folder, where the language
        // tool's window files go too.
        EXPECT_EQ(QFileInfo(app.stdLang().logFile()).absolutePath(), QDir(userData).filePath(QStringLiteral("Language")));
        // The own names of the result categories lie beside the rest of the user's data.
        EXPECT_EQ(QFileInfo(app.settings().languageEnvironment().Benämningar().namesFilePath()).absolutePath(),
                  userData);
    }
    // Write permission has to come back before the fixture ends, or the temporary folder could not
    // be deleted. It also brings the tree back to the state in which the first snapshot was taken.
    kr7::testing::setTreeWritable(program, true);
    EXPECT_EQ(kr7::testing::folderSnapshot(program), before);
}

TEST_F(Installation, StartsWithAnExistingSettingsFile)
{
    {
        // The inner block destroys the first Application before the second is built, so the values
        // can only reach the second start through what was stored on disk.
        Application first(program, &prompt, StartSetup::quiet(registry));
        ASSERT_TRUE(first.start());
        // 15000 differs from the default width of 10000, so finding it again shows that the stored
        // value was read and not the default.
        first.settings().Grunden_Width = 15000;
        first.settings().Language().DefinedLanguage = QStringLiteral("Svenska");
        first.settings().SaveIniFile(prompt);
    }
    Application app(program, &prompt, StartSetup::quiet(registry));
    ASSERT_TRUE(app.start());
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_EQ(app.settings().Grunden_Width, 15000);
    EXPECT_EQ(app.settings().Language().Strings(7963), QStringLiteral("Inställningsfil"));
}

TEST_F(Installation, QtsOwnButtonsSpeakTheChosenLanguage)
{
    {
        // The language is stored by a first run because the second has to take it from its
        // settings file while starting, before any dialog is shown.
        Application first(program, &prompt, StartSetup::quiet(registry));
        ASSERT_TRUE(first.start());
        first.settings().Language().DefinedLanguage = QStringLiteral("Svenska");
        first.settings().SaveIniFile(prompt);
    }
    // The program's own dialogs: a question shows Qt's standard Yes and No buttons.
    Application app(program, nullptr, StartSetup::quiet(registry));
    ASSERT_TRUE(app.start());
    // Asks one question and returns the captions of its Yes and No buttons. The watcher is set
    // first, then message() blocks until the watcher clicks No. The captured list stays valid
    // because message() returns only after that click.
    auto questionButtons = [&app] {
        QStringList texts;
        whenMessageBox([&texts](QMessageBox* box) {
            // The & that marks the shortcut key is removed, so "&Ja" is compared as "Ja". A
            // missing button adds an empty entry, which keeps the list at two entries and shows
            // which button was lacking.
            for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No})
                texts << (box->button(b) ? box->button(b)->text().remove(QLatin1Char('&')) : QString());
            // A question of Yes and No ends with one of its buttons only.
            box->button(QMessageBox::No)->click();
        });
        // The question goes through app.prompt(), not the fixture's prompt: this Application was
        // built with a null prompt, so real message boxes appear.
        app.prompt().message(QStringLiteral("?"), Buttons::YesNo, Icon::Question);
        return texts;
    };
    EXPECT_EQ(questionButtons(), (QStringList{QStringLiteral("Ja"), QStringLiteral("Nej")}));
    // Another language chosen while the program runs takes Qt's texts along.
    app.settings().setDefinedLanguage(QStringLiteral("ENGLISH"), prompt);
    EXPECT_EQ(questionButtons(), (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
    // Going back to Swedish shows that the change works in both directions, and that taking
    // English has not removed the Swedish texts for the rest of the run.
    app.settings().setDefinedLanguage(QStringLiteral("SVENSKA"), prompt);
    EXPECT_EQ(questionButtons(), (QStringList{QStringLiteral("Ja"), QStringLiteral("Nej")}));
}

TEST_F(Installation, QtsFileDialogSpeaksTheChosenLanguage)
{
    {
        Application first(program, &prompt, StartSetup::quiet(registry));
        ASSERT_TRUE(first.start());
        first.settings().Language().DefinedLanguage = QStringLiteral("Svenska");
        first.settings().SaveIniFile(prompt);
    }
    Application app(program, nullptr, StartSetup::quiet(registry));
    ASSERT_TRUE(app.start());
    // The labels of the file dialog and the name the folder list gives the computer.
    auto dialogTexts = [](const QString& picture) {
        QFileDialog dialog(nullptr, QStringLiteral("KR7"), QDir::homePath(), QStringLiteral("KR7 (*.kr7)"));
        // The labels and the folder model searched for below exist only in the dialog Qt draws
        // itself. A native dialog of the platform has no such child widgets.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();
        // Lets the shown dialog handle its pending layout and paint events before the picture is
        // taken. The dialog is shown without exec(), so no watcher is needed to close it.
        QApplication::processEvents();
        kr7::testing::SaveScreenshot(dialog, picture);
        QStringList texts;
        // These are the object names Qt gives the labels inside its own dialog. A label that is
        // not found gives an empty entry, so the comparison fails with a readable list instead of
        // a crash.
        for (const char* label : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
            const QLabel* l = dialog.findChild<QLabel*>(QString::fromLatin1(label));
            texts << (l ? l->text().remove(QLatin1Char('&')) : QString());
        }
        // The name of the computer is not a label but comes from the file system model, so it is a
        // text of another Qt class and has to be translated separately.
        const QFileSystemModel* model = dialog.findChild<QFileSystemModel*>();
        texts << (model ? model->myComputer().toString() : QString());
        return texts;
    };
    EXPECT_EQ(dialogTexts(QStringLiteral("file_dialog_Svenska")),
              (QStringList{QStringLiteral("Leta i:"), QStringLiteral("Filnamn:"), QStringLiteral("Filer av typen:"),
                           QStringLiteral("Dator")}));
    app.settings().setDefinedLanguage(QStringLiteral("ENGLISH"), prompt);
    EXPECT_EQ(dialogTexts(QStringLiteral("file_dialog_English")),
              (QStringList{QStringLiteral("Look in:"), QStringLiteral("File name:"), QStringLiteral("Files of type:"),
                           QStringLiteral("Computer")}));
}

TEST(QtTranslation, TheSupplementGivesWhatQtsCatalogueLacks)
{
    // Left empty and given as the folder of Qt's catalogues, so the result does not depend on
    // which catalogues the machine's Qt has.
    QTemporaryDir qt;
    QTemporaryDir own;
    QFile extra(QDir(own.path()).filePath(QStringLiteral("qt_extra_sv.txt")));
    ASSERT_TRUE(extra.open(QIODevice::WriteOnly));
    // Each entry is context, source text and translation, separated by tabs. The doubled backslash
    // puts the two characters \n in the file, and the reader has to turn them into a line break:
    // the lookup of the cursor text below uses a real one. A comment line and a line without tabs
    // are mixed in to show that neither stops the reading.
    extra.write("# comment\nQFileDialog\tLook in:\tLeta i:\nQColorDialog\tCursor at %1, %2\\nPress ESC\tMark\\nTryck\nbroken line\n");
    // Closing flushes the text to disk; the supplement is read from there by follow().
    extra.close();
    // No catalogue of Qt's own: the supplement alone is installed.
    QtTranslation translation(qt.path());
    translation.setSupplementFolder(own.path());
    // The name "Svenska" leads to the code sv and so to qt_extra_sv.txt. The call succeeds with
    // the supplement alone, and file() stays empty because no catalogue of Qt's was found.
    ASSERT_TRUE(translation.follow(QStringLiteral("Svenska")));
    EXPECT_TRUE(translation.file().isEmpty());
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Leta i:"));
    EXPECT_EQ(QCoreApplication::translate("QColorDialog", "Cursor at %1, %2\nPress ESC"), QStringLiteral("Mark\nTryck"));
    // translate() returns the source text when it finds no entry, so the faulty line adds no
    // translation and leaves the entries before it in force.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "broken line"), QStringLiteral("broken line"));
    // English needs none, and takes the Swedish texts away.
    EXPECT_TRUE(translation.follow(QStringLiteral("English")));
    // The translators are global to the application, so a supplement left installed would also
    // reach the tests that run later.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}

TEST(QtTranslation, KnowsTheProgramsLanguageNames)
{
    // Case plays no part, and both a language's own name and its English name are known:
    // "SVENSKA", "Svenska" and "Swedish" each give "sv".
    const struct { const char* name; const char* code; } cases[] = {
        {"SVENSKA", "sv"}, {"Svenska", "sv"}, {"ENGLISH", "en"}, {"Eesti", "et"}, {"Swedish", "sv"}, {"Klingon", ""}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QtTranslation::languageCode(QString::fromLatin1(c.name)), QString::fromLatin1(c.code)) << c.name;
}

TEST_F(Installation, ResetOnTheCommandLineIsAskedAndEndsTheProgramAndTheNextStartBeginsAfresh)
{
    {
        Application first(program, &prompt, StartSetup::quiet(registry));
        ASSERT_TRUE(first.start());
        first.settings().Grunden_Width = 15000;
        first.settings().SaveIniFile(prompt);
    }
    // An earlier edition's settings key, and a shell-cache value naming its program among other values.
    const QString oldKey = QStringLiteral("Software\\Tallbacken Data AB\\KR7_2010");
    // In this key the full path of a program is the name of a value and the text shown for it is
    // the data. A reset therefore has to pick out single values and may not remove the whole key.
    const QString cache = QStringLiteral("Software\\Classes\\Local Settings\\Software\\Microsoft\\Windows\\Shell\\MuiCache");
    const QString oldProgram = QStringLiteral("C:\\Program Files\\KR7 2010\\KR7_2010.EXE");
    {
        Registry reg(registry);
        reg.SetRegString(RegRoot::CurrentUser, oldKey, QStringLiteral("FirstDate"), QStringLiteral("2010/03/04"));
        reg.SetRegString(RegRoot::CurrentUser, cache, oldProgram, QStringLiteral("KR7_2010.EXE"));
        reg.SetRegString(RegRoot::CurrentUser, cache, QStringLiteral("other.exe"), QStringLiteral("Other"));
    }
    StartSetup setup = StartSetup::quiet(registry);
    // The same setup with the command serves both the declined and the agreed start, so the answer
    // alone makes the difference between them.
    setup.command = QStringLiteral("Reset");
    {
        // Declined: the settings and the earlier edition's traces stay.
        prompt.answer(Answer::No);
        Application app(program, &prompt, setup);
        // After No the start goes on as an ordinary one and reads the stored width.
        ASSERT_TRUE(app.start());
        EXPECT_EQ(app.settings().Grunden_Width, 15000);
        EXPECT_TRUE(Registry(registry).keyExists(RegRoot::CurrentUser, oldKey));
    }
    // Drops the record of the declined question, so the count of one message below belongs to the
    // second start alone.
    prompt.clear();
    prompt.answer(Answer::Yes);
    {
        // Agreed: the settings go and the program ends; the question is the program's own, titled ERROR.
        Application app(program, &prompt, setup);
        // A false return here means that the program should end, not that something failed: the
        // reset was carried out.
        EXPECT_FALSE(app.start());
        // No scripted answer is left over, so the Yes was really asked for.
        EXPECT_EQ(prompt.unused(), 0u);
        // An ASSERT, because the next lines index the first message.
        ASSERT_EQ(prompt.shown().size(), 1u);
        const bool swedish = QLocale::system().language() == QLocale::Swedish;
        EXPECT_EQ(prompt.shown()[0].text,
                  swedish ? QStringLiteral("Vill du ta bort inställningarna för programmet och sätta dom till standard?")
                          : QStringLiteral("Do you want to delete the settings for the program and set to defalult?"));
        EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("ERROR"));
    }
    // The next start begins with the default settings.
    {
        Application app(program, &prompt, StartSetup::quiet(registry));
        ASSERT_TRUE(app.start());
        EXPECT_EQ(app.settings().Grunden_Width, 10000);
    }
    // The earlier edition's key is gone, its shared value now names the 2012 edition, and the other
    // program's value stays.
    Registry reg(registry);
    // The key was still there after the declined start, so it was the agreed reset that removed
    // it.
    EXPECT_FALSE(reg.keyExists(RegRoot::CurrentUser, oldKey));
    // The name of the value, the old path, is unchanged; only its data went from KR7_2010.EXE to
    // KR7_2012.EXE.
    EXPECT_EQ(reg.GetRegString(RegRoot::CurrentUser, cache, oldProgram), std::optional<QString>(QStringLiteral("KR7_2012.EXE")));
    EXPECT_EQ(reg.GetRegString(RegRoot::CurrentUser, cache, QStringLiteral("other.exe")), std::optional<QString>(QStringLiteral("Other")));
}

TEST_F(Installation, TheFirstStartWindowIsConfirmedOrClosed)
{
    StartSetup setup = StartSetup::quiet(registry);
    // A quiet setup otherwise keeps the registry in the test's folder and starts nothing on the
    // desktop. This turns on the windows that wait for the user.
    setup.interactive = true;
    {
        // Closed from its title bar: the program goes on as after Yes.
        Application app(program, &prompt, setup);
        // Set by the watcher, so the test also fails when the start succeeds without showing the
        // window at all.
        bool closed = false;
        // Set before start(), which blocks in the window's own event loop until the watcher has
        // closed it.
        whenModal(QStringLiteral("FirstWindow"), [&closed](QWidget* w) {
            closed = true;
            w->close();
        });
        EXPECT_TRUE(app.start()) << prompt.messages().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(closed);
        app.removeRunMarker();
    }
    // A first start again: the window shows once more (a watcher left waiting for a window that never
    // came would press the OK of a later test's window).
    QFile::remove(ini());
    // A date stored by the earlier start would mark this as a later one, so it is overwritten as
    // well as the settings file being removed.
    Registry(registry).SetRegString(RegRoot::CurrentUser, Registry::programKey(), QStringLiteral("FirstDate"),
                                    QStringLiteral("-"));
    Application app(program, &prompt, setup);
    bool confirmed = false;
    whenModal(QStringLiteral("FirstWindow"), [&confirmed](QWidget* w) {
        confirmed = true;
        w->findChild<QPushButton*>(QStringLiteral("DefaultWindowOk"))->click();
    });
    ASSERT_TRUE(app.start()) << prompt.messages().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(confirmed);
    // The file was deleted above, so its presence now shows that this start wrote it anew.
    EXPECT_TRUE(QFile::exists(ini()));
}

TEST_F(Installation, TheLanguagePickedInTheFirstStartWindowDecidesTheRunAndIsStored)
{
    // With a Swedish locale the program would speak Swedish without the click, and the test would
    // prove nothing about the choice.
    if (Language::localeLanguageName(QLocale::system()).toUpper() == QLatin1String("SVENSKA"))
        GTEST_SKIP() << "the user's locale is Swedish already";
    StartSetup setup = StartSetup::quiet(registry);
    setup.interactive = true;
    {
        Application app(program, &prompt, setup);
        whenModal(QStringLiteral("FirstWindow"), [](QWidget* w) {
            // The flag is clicked before OK, because OK closes the window and lets the start go on
            // with the language set at that moment.
            w->findChild<QPushButton*>(QStringLiteral("flag_1"))->click();
            w->findChild<QPushButton*>(QStringLiteral("DefaultWindowOk"))->click();
        });
        ASSERT_TRUE(app.start()) << prompt.messages().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(app.settings().Language().Strings(7963), QStringLiteral("Inställningsfil"));
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The file is opened without text mode, so its CR LF line ends stay as they are. The line
        // break in front ties the match to the start of a line, and the one behind it rules out a
        // longer value.
        EXPECT_TRUE(f.readAll().contains("\r\nDefinedLanguage:\tSVENSKA\r\n"));
    }
    // The next start keeps the choice.
    Application app(program, &prompt, setup);
    // No watcher is set although the setup is interactive: if the first-start window came up
    // again, this call would block. That it returns is part of the check.
    ASSERT_TRUE(app.start());
    EXPECT_EQ(app.settings().Language().Strings(7963), QStringLiteral("Inställningsfil"));
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(Installation, AStartInALanguageTheProgramSpeaksWritesNoLanguageLog)
{
    const QString system = Language::withoutCountryPart(Language::localeLanguageName(QLocale::system()));
    if (!Language::hasStartupTexts(system))
        GTEST_SKIP() << "the user's locale is a language the program has no texts for";
    const QString log = QDir(Registry::TempWorkFolder()).filePath(QStringLiteral("Language_Error.Err"));
    // A log left by an earlier run would look like one written by this start.
    QFile::remove(log);
    StartSetup setup = StartSetup::quiet(registry);
    setup.interactive = true;
    QFile::remove(ini());
    Application app(program, &prompt, setup);
    whenModal(QStringLiteral("FirstWindow"), [](QWidget* w) {
        w->findChild<QPushButton*>(QStringLiteral("flag_0"))->click();
        w->findChild<QPushButton*>(QStringLiteral("DefaultWindowOk"))->click();
    });
    ASSERT_TRUE(app.start()) << prompt.messages().join(QLatin1Char('|')).toStdString();
    // Makes sure the path watched is in the folder this run uses for its temporary files. Without
    // it the next check would pass simply by looking in the wrong place. cleanPath removes a
    // closing slash before the comparison.
    EXPECT_EQ(QDir::cleanPath(app.settings().environment().tempFolder), QFileInfo(log).path());
    EXPECT_FALSE(QFile::exists(log)) << system.toStdString();
}

TEST(StartupWindows, FirstStartWindowShowsTheProgramFolderAndSwitchesLanguage)
{
    QTemporaryDir dir;
    SettingsEnvironment env = dialogEnvironment(dir.path());
    ProgramSettings settings(env);
    FirstStartDialog w(settings);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Welcome to KR7"));
    auto* info = w.findChild<QLabel*>(QStringLiteral("DefaultWindowInfo_1"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->text(), QDir::toNativeSeparators(dir.path()));
    auto* swedish = w.findChild<QPushButton*>(QStringLiteral("flag_1"));
    auto* english = w.findChild<QPushButton*>(QStringLiteral("flag_0"));
    ASSERT_NE(swedish, nullptr);
    ASSERT_NE(english, nullptr);
    // The chosen language's flag is marked and framed, the other one not.
    auto marked = [&w, swedish, english] {
        const auto* frameSv = w.findChild<QFrame*>(QStringLiteral("SelectLanguage_1"));
        const auto* frameEn = w.findChild<QFrame*>(QStringLiteral("SelectLanguage_0"));
        if (!frameSv || !frameEn)
            return QStringLiteral("no frames");
        QString m;
        if (swedish->isChecked() && frameSv->frameShape() == QFrame::Box)
            m += QStringLiteral("sv");
        if (english->isChecked() && frameEn->frameShape() == QFrame::Box)
            m += QStringLiteral("en");
        // When the two signs disagree, such as English checked but Swedish framed, nothing was
        // added and one frame is still a box. The text then stays empty and matches no expected
        // value.
        if (frameSv->frameShape() != QFrame::Box && frameEn->frameShape() != QFrame::Box && m.isEmpty())
            m = QStringLiteral("none");
        return m;
    };
    EXPECT_EQ(marked(), QStringLiteral("en"));
    // In English only the Swedish flag acts, in Swedish only the English one.
    english->click();
    EXPECT_EQ(marked(), QStringLiteral("en"));
    // The texts of the open window change at once, and the settings take the language name in
    // capitals.
    swedish->click();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Välkommen till KR7"));
    EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("DefaultWindowNo"))->text(), QStringLiteral("Nej (Ändra det)"));
    EXPECT_EQ(settings.DefinedLanguage(), QStringLiteral("SVENSKA"));
    EXPECT_EQ(marked(), QStringLiteral("sv"));
    swedish->click();
    EXPECT_EQ(marked(), QStringLiteral("sv"));
    english->click();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Welcome to KR7"));
    EXPECT_EQ(marked(), QStringLiteral("en"));
    swedish->click();

    // The question first; No shows the folder choice under it.
    w.show();
    auto* rootDir = w.findChild<QLineEdit*>(QStringLiteral("RootDir"));
    auto* standard = w.findChild<QCheckBox*>(QStringLiteral("DefaultCheck"));
    ASSERT_NE(rootDir, nullptr);
    ASSERT_NE(standard, nullptr);
    // isVisible() is true only when the window itself is shown too, which is why the window is
    // shown before these checks.
    EXPECT_FALSE(rootDir->isVisible());
    w.findChild<QPushButton*>(QStringLiteral("DefaultWindowNo"))->click();
    EXPECT_TRUE(rootDir->isVisible());
    EXPECT_FALSE(w.findChild<QWidget*>(QStringLiteral("DefaultWindow"))->isVisible());
    // The standard-place box is ticked from the start; OK makes the typed folder the program folder.
    EXPECT_TRUE(standard->isChecked());
    // The path need not exist: the dialog takes the text as typed, so the test creates no folder
    // for it.
    rootDir->setText(QStringLiteral("/opt/kr7data"));
    w.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_EQ(w.StatusString, QStringLiteral("Selected"));
    // With the box ticked, OK writes to the settings itself, and SROOTDIRTOT has to move along
    // with SROOTDIR.
    EXPECT_EQ(settings.SROOTDIR, QStringLiteral("/opt/kr7data"));
    EXPECT_EQ(QFileInfo(settings.SROOTDIRTOT).absolutePath(), QStringLiteral("/opt/kr7data"));
    EXPECT_TRUE(w.madeStandard());

    // OK without the box: this run's folder only.
    FirstStartDialog once(settings);
    // Each new dialog starts with the box ticked, so it has to be cleared for this case.
    once.findChild<QCheckBox*>(QStringLiteral("DefaultCheck"))->setChecked(false);
    once.findChild<QLineEdit*>(QStringLiteral("RootDir"))->setText(QStringLiteral("/srv/other"));
    once.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_EQ(once.StatusString, QStringLiteral("Selected"));
    // Without the box the folder is found only in the dialog's rootDir(), while the settings keep
    // /opt/kr7data from the dialog before. A caller has to ask the dialog and cannot rely on
    // SROOTDIR here.
    EXPECT_EQ(once.rootDir(), QStringLiteral("/srv/other"));
    EXPECT_EQ(settings.SROOTDIR, QStringLiteral("/opt/kr7data"));
    EXPECT_FALSE(once.madeStandard());

    // Yes and a close keep the folder shown and go on; the end buttons end the program.
    FirstStartDialog yes(settings);
    yes.findChild<QPushButton*>(QStringLiteral("DefaultWindowOk"))->click();
    EXPECT_EQ(yes.StatusString, QStringLiteral("Start"));
    EXPECT_EQ(yes.result(), QDialog::Accepted);
    for (const char* button : {"ends", "EndProgram"}) {
        // A new dialog for each button, since one click already ends it and sets its StatusString.
        FirstStartDialog ended(settings);
        ended.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        EXPECT_EQ(ended.StatusString, QStringLiteral("End")) << button;
    }
    FirstStartDialog closed(settings);
    closed.findChild<QLineEdit*>(QStringLiteral("RootDir"))->setText(QStringLiteral("/srv/closed"));
    closed.show();
    // QDialog by itself treats a close as rejected. Here it has to count as Start and Accepted and
    // also keep the folder typed in, so the dialog handles the close in its own way.
    closed.close();
    EXPECT_EQ(closed.StatusString, QStringLiteral("Start"));
    EXPECT_EQ(closed.result(), QDialog::Accepted);
    EXPECT_EQ(closed.rootDir(), QStringLiteral("/srv/closed"));
}

// Under a third language (one whose language file the installation has), the English flag is the one
// framed and the one that takes English; the Swedish flag takes Swedish.
TEST(StartupWindows, FirstStartWindowUnderAThirdLanguageTakesEitherFlag)
{
    QTemporaryDir dir;
    SettingsEnvironment env = dialogEnvironment(dir.path());
    for (const int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        // Made anew for each flag, because the click changes the defined language and the second
        // round would no longer begin under the third one.
        ProgramSettings settings(env);
        // Set before the dialog is built: the frame is checked right after construction, without
        // showing the window.
        settings.Language().DefinedLanguage = QStringLiteral("Deutsch");
        FirstStartDialog w(settings);
        EXPECT_EQ(w.findChild<QFrame*>(QStringLiteral("SelectLanguage_0"))->frameShape(), QFrame::Box);
        w.findChild<QPushButton*>(QStringLiteral("flag_%1").arg(flag))->click();
        EXPECT_EQ(settings.DefinedLanguage(), flag == 0 ? QStringLiteral("ENGLISH") : QStringLiteral("SVENSKA"));
        EXPECT_EQ(w.windowTitle(), flag == 0 ? QStringLiteral("Welcome to KR7") : QStringLiteral("Välkommen till KR7"));
    }
}

TEST(StartupWindows, FirstStartWindowChoosesAFolderFromTheListOrGoesBackToTheStandard)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Projekt/Kontor")));
    SettingsEnvironment env = dialogEnvironment(dir.path());
    ProgramSettings settings(env);
    FirstStartDialog w(settings);
    w.show();
    w.findChild<QPushButton*>(QStringLiteral("DefaultWindowNo"))->click();
    auto* rootDir = w.findChild<QLineEdit*>(QStringLiteral("RootDir"));
    auto* list = w.findChild<QTreeView*>(QStringLiteral("ShowDir"));
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isVisible());
    w.findChild<QPushButton*>(QStringLiteral("Change"))->click();
    EXPECT_TRUE(list->isVisible());
    // A folder typed is shown in the list; one picked in the list becomes the root folder.
    const QString office = QDir(dir.path()).filePath(QStringLiteral("Projekt/Kontor"));
    // Setting the text is enough to move the list; no button is pressed. Native separators are
    // typed, while the model gives paths with forward slashes, so the comparison uses the
    // unconverted path.
    rootDir->setText(QDir::toNativeSeparators(office));
    auto* model = qobject_cast<QFileSystemModel*>(list->model());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->filePath(list->currentIndex()), office);
    list->setCurrentIndex(model->index(QDir(dir.path()).filePath(QStringLiteral("Projekt"))));
    // Selecting an index from code is not a mouse click, so the handler for the released button is
    // called directly. It copies the folder selected in the list to the root folder box.
    w.ShowDir_MouseUp();
    EXPECT_EQ(w.rootDir(), QDir(dir.path()).filePath(QStringLiteral("Projekt")));
    // A text that names no folder leaves the list where it is.
    rootDir->setText(QStringLiteral("/no/such/folder"));
    // The list still stands on Projekt, picked a moment ago, although the text box now holds
    // something else.
    EXPECT_EQ(model->filePath(list->currentIndex()), QDir(dir.path()).filePath(QStringLiteral("Projekt")));
    w.findChild<QPushButton*>(QStringLiteral("Change_to_standard"))->click();
    // The standard is the program folder given in the environment, here the temporary folder.
    EXPECT_EQ(w.rootDir(), dir.path());
    w.findChild<QPushButton*>(QStringLiteral("ChangeWindowOk"))->click();
    EXPECT_FALSE(list->isVisible());

    // A network share typed into the drive box shows the network panel; one that cannot be reached
    // says so and keeps the panel.
    auto* drive = w.findChild<QLineEdit*>(QStringLiteral("ShowDrive"));
    w.findChild<QPushButton*>(QStringLiteral("Change"))->click();
    drive->setText(QStringLiteral("\\\\server\\share"));
    // Setting the text sends no key event, so the handler is called as after a typed key. The text
    // it sees is \\server\share.
    w.ShowDrive_KeyUp();
    auto* net = w.findChild<QWidget*>(QStringLiteral("NetAdress"));
    EXPECT_TRUE(net->isVisible());
    w.findChild<QPushButton*>(QStringLiteral("confirm"))->click();
    EXPECT_TRUE(net->isVisible());
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("confirmInfo"))->text(), QStringLiteral("Not a correct directory!"));
    // A reachable one is taken.
    drive->setText(dir.path());
    // Confirming takes any folder that can be reached, not just a share. It hides the panel,
    // clears the earlier message and moves the list to that folder.
    w.findChild<QPushButton*>(QStringLiteral("confirm"))->click();
    EXPECT_FALSE(net->isVisible());
    EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("confirmInfo"))->text().isEmpty());
    EXPECT_EQ(model->filePath(list->currentIndex()), dir.path());
}

TEST(StartupWindows, TheDriveBoxShowsTheDriveOrShareOfTheRootFolder)
{
    // A path with a colon gives what stands before it, even if that is longer than one letter:
    // "abc:def" gives "abc". A share path gives server and share without the folders below, and a
    // server without a share gives nothing. A null drive stands for no result.
    const struct { const char* root; const char* drive; } cases[] = {
        {"D:\\KR7\\Data", "D"},
        {"\\\\server\\share\\KR7", "\\\\server\\share"},
        {"\\\\server\\share", "\\\\server\\share"},
        {"\\\\server", nullptr},
        {"/home/user/KR7", nullptr},
        {"abc:def", "abc"},
    };
    for (const auto& c : cases) {
        const std::optional<QString> drive = DriveOfRootFolder(QString::fromLatin1(c.root));
        if (c.drive)
            EXPECT_EQ(drive.value_or(QStringLiteral("(none)")), QString::fromLatin1(c.drive)) << c.root;
        else
            EXPECT_FALSE(drive.has_value()) << c.root;
    }
}

TEST(StartupWindows, TheFirstStartWindowShowsOneLanguage)
{
    QTemporaryDir dir;
    SettingsEnvironment env = dialogEnvironment(dir.path());
    ProgramSettings settings(env);
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        settings.Language().DefinedLanguage = QString::fromLatin1(language);
        // Both calls are needed for the loop: the settings live through both rounds, so the start
        // texts of the round before would otherwise still be loaded.
        settings.Language().SetInitLanguage(QString::fromLatin1(language));
        FirstStartDialog w(settings);
        w.show();
        QApplication::processEvents();
        kr7::testing::SaveScreenshot(w, QStringLiteral("first_start_%1").arg(QLatin1String(language)));
        w.findChild<QPushButton*>(QStringLiteral("DefaultWindowNo"))->click();
        // Opens the folder list too, so that the captions and the window size are checked with
        // this part unfolded.
        w.findChild<QPushButton*>(QStringLiteral("Change"))->click();
        QApplication::processEvents();
        kr7::testing::SaveScreenshot(w, QStringLiteral("first_start_folders_%1").arg(QLatin1String(language)));
        // The visible captions are the start texts of the language chosen.
        QStringList shown;
        // Buttons on hidden panels are left out, since only what the user sees counts here.
        for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
            if (b->isVisible() && !b->text().isEmpty())
                shown << b->text();
        const bool swedish = QLatin1String(language) == QLatin1String("SVENSKA");
        EXPECT_TRUE(shown.contains(swedish ? QStringLiteral("Avsluta programmet") : QStringLiteral("End program")))
            << shown.join(u'|').toStdString();
        // The list compares whole captions, so "End program" does not count as "End".
        EXPECT_FALSE(shown.contains(QStringLiteral("End")));
        EXPECT_FALSE(shown.contains(QStringLiteral("apply")));
        // The frame geometry includes the title bar and borders, so the whole window has to fit in
        // 1366 by 740.
        EXPECT_LE(w.frameGeometry().width(), 1366);
        EXPECT_LE(w.frameGeometry().height(), 740);
    }
}

TEST(StartupWindows, SettingsFileChoiceByClickOrNone)
{
    const QStringList info{QStringLiteral("i0"), QStringLiteral("i1"), QStringLiteral("i2"), QStringLiteral("i3")};
    const QStringList options{QStringLiteral("o0"), QStringLiteral("o1"), QStringLiteral("o2")};
    IniFileselector w(info, options, QStringLiteral("force"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Info_3"))->text(), QStringLiteral("i3"));
    EXPECT_EQ(w.findChild<QCheckBox*>(QStringLiteral("Force"))->text(), QStringLiteral("force"));
    w.findChild<QCheckBox*>(QStringLiteral("Force"))->setChecked(true);
    // The click on the option is itself the choice; no OK follows. StatusString becomes the number
    // at the end of the button's name as text, so Chois_2 gives "2".
    w.findChild<QRadioButton*>(QStringLiteral("Chois_2"))->click();
    EXPECT_EQ(w.StatusString, QStringLiteral("2"));
    EXPECT_EQ(w.Force(), 1);

    IniFileselector closed(info, options, QStringLiteral("force"));
    closed.reject();
    // An empty StatusString is how the caller sees that nothing was chosen.
    EXPECT_TRUE(closed.StatusString.isEmpty());
    EXPECT_EQ(closed.Force(), 0);
}

TEST_F(Installation, TheRegistryCopyIsRefreshedAtStartOnlyWhenTheSettingsAskSo)
{
    {
        // Only there to create the settings file and the registry copy, which the loop then
        // changes.
        Application first(program, &prompt, StartSetup::quiet(registry));
        ASSERT_TRUE(first.start());
    }
    const QString key = Registry::programKey();
    // Both values run on the same files, 1 before 0. The 99 that survives the first round is
    // written again in the second, so each round starts from the same state.
    for (std::int16_t dontUseReg : {std::int16_t{1}, std::int16_t{0}}) {
        {
            SettingsEnvironment env = SettingsEnvironment::forProgram(data, {});
            // Set by hand so that this separate settings object uses the test's registry folder,
            // the same one the Application below is given.
            env.registryFolder = registry;
            ProgramSettings s(env);
            ASSERT_EQ(s.Load_ProgramImage_ADM(ini(), prompt), 1);
            s.DontUseReg = dontUseReg;
            QString folder = config();
            s.SaveIniFile(folder, prompt);
            Registry reg(registry);
            // Planted after the save, so that it is surely the value the next start finds. 99
            // differs from the 5 held by the settings.
            reg.SetRegLong(RegRoot::CurrentUser, key, QStringLiteral("ProjectFileMemoryNrMax"), 99);
        }
        Application app(program, &prompt, StartSetup::quiet(registry));
        ASSERT_TRUE(app.start());
        Registry reg(registry);
        // With DontUseReg 1 the start leaves the planted 99 alone; with 0 it writes the registry
        // copy from the settings and the value is 5 again.
        EXPECT_EQ(reg.GetRegLong(RegRoot::CurrentUser, key, QStringLiteral("ProjectFileMemoryNrMax")),
                  dontUseReg == 0 ? 5 : 99);
    }
}

TEST_F(Installation, TheProgramsSettingsFileRoundTrips)
{
    // Declared outside the block, because the text is compared after the first Application is
    // gone.
    QByteArray written;
    {
        Application first(program, &prompt, StartSetup::quiet(registry));
        ASSERT_TRUE(first.start());
        first.settings().SaveIniFile(prompt);
        // The program's schedule set gives its own block: two global schedules.
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        written = f.readAll();
        EXPECT_TRUE(written.contains("\r\nG_Antal\t2\r\n")) << written.left(400).toStdString();
    }
    Application app(program, &prompt, StartSetup::quiet(registry));
    ASSERT_TRUE(app.start());
    // Nothing is changed between loading and saving, so any difference means that a value was
    // lost, reordered or written in another form on the way.
    app.settings().SaveIniFile(prompt);
    QFile f(ini());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray again = f.readAll();
    EXPECT_EQ(again, written);
    // The comparison above already fails the test; this only adds the first line that differs,
    // numbered from one. The loop stops at the shorter file, so lines added at the end alone are
    // not named.
    if (again != written) {
        const QList<QByteArray> a = written.split('\n'), b = again.split('\n');
        for (int i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i]) {
                ADD_FAILURE() << "line " << i + 1 << ": " << a[i].toStdString() << " / " << b[i].toStdString();
                break;
            }
    }
    EXPECT_TRUE(prompt.shown().empty());
}

// The desktop program hands documents and web pages to the system's programs; a quiet run (tests,
// tools) to a desktop that starts nothing; a setup that names none starts nothing either and says that
// a document was not shown.
TEST(ApplicationDesktop, TheDesktopProgramHasTheSystemsDesktopAndAQuietRunOneThatStartsNothing)
{
    EXPECT_NE(dynamic_cast<SystemDesktop*>(StartSetup::desktop(QString()).desktopOpener.get()), nullptr);
    EXPECT_NE(dynamic_cast<KeptDesktop*>(StartSetup::quiet(QStringLiteral("r")).desktopOpener.get()), nullptr);
    QTemporaryDir root;
    kr7::testing::ScriptedPrompt prompt;
    Application app(root.path(), &prompt, StartSetup{});
    // start() is never called: the desktop is there from construction on. The ASSERT stops the
    // test before openFile() could hand the name to a real desktop.
    ASSERT_NE(dynamic_cast<KeptDesktop*>(&app.desktop()), nullptr);
    bool told = false;
    app.desktop().openFile(QStringLiteral("x.pdf"), [&told](std::optional<int>) { told = true; });
    // No event loop has run since the call, so the callback must have been called before
    // openFile() returned. The number it may carry is not checked.
    EXPECT_TRUE(told);
}
