/*
 * Runs the file locator and its file-choice window against real files in a temporary folder. A
 * shared fixture points the settings into that folder, fills the folder and file table, and
 * replaces the modal showing of the window by a function that presses its buttons at once. A test
 * first lays out files, then calls OpenFileAtNear or works a window of its own. It then reads the
 * outcome from the return value, the opened file, the scripted prompt's messages, and the settings
 * and state that locator and window both write to. Two plain tests check the path helpers and the
 * name likeness without the fixture.
 */
#include "core/ui/data_file_locator.h"

#include "core/settings/adress.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/settings/registry.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/shipped_language.h"
#include "core/ui/main_module.h"
#include "core/ui/start_select_file.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace kr7;

namespace {

// Makes the missing parent folders first, because QFile creates a file but not its folder. An
// existing file is overwritten. The assertion needs a function returning void, and when it fails
// it leaves only this function: the calling test runs on.
void touch(const QString& path, const QByteArray& content = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// Member order matters here. The locator keeps references to the settings, the state and the
// prompt, so it is declared after them and destroyed before them. The temporary folder comes first
// and is thus removed last, once the file declared below it has been closed.
struct Locator : ::testing::Test {
    QTemporaryDir dir;
    SettingsEnvironment env;
    std::unique_ptr<ProgramSettings> settings;
    UiState state;
    kr7::testing::ScriptedPrompt prompt;
    std::unique_ptr<DataFileLocator> locator;
    int windowsShown = 0;
    // What the test does with the window when it is shown. Left empty, the window is answered with
    // the skip button, so a test that expects no window still ends and sees the showing in
    // windowsShown.
    std::function<void(StartSelectFile&)> answer;
    std::unique_ptr<QFile> file;
    QString description = QStringLiteral("Fönsterbibliotek");

    Locator()
    {
        // The program, current, temporary, profile and registry folders all lie in the temporary
        // folder, so what one test writes there is gone before the next one begins.
        env.programFolder = dir.path();
        env.programFile = dir.filePath(QStringLiteral("kr7"));
        env.currentFolder = dir.path();
        env.tempFolder = dir.path();
        env.userProfile = dir.path();
        env.registryFolder = dir.filePath(QStringLiteral("registry"));
        settings = std::make_unique<ProgramSettings>(env);
        settings->Language().DefinedLanguage = QStringLiteral("Svenska");
        // The texts the locator speaks with: 151 for a library still missing after the folder told
        // its language, 152 for a path with no file to read, 153 for an unknown kind, 154 for a
        // missing climate file. The mark %1 gives way to the path, the kind or the number.
        settings->Language().setStrings(151, QStringLiteral("Kan inte hitta %1"));
        settings->Language().setStrings(152, QStringLiteral("Filen finns inte: %1"));
        settings->Language().setStrings(153, QStringLiteral("Not defined name in Modules:Global, "
                                                            "Subroutine:OpenFileAtNear(Before),FileToRead:%1"));
        settings->Language().setStrings(154, QStringLiteral("Klimatfilen med idnr=%1 saknas."));
        locator = std::make_unique<DataFileLocator>(*settings, state, prompt);
        // Answers in place of the modal showing, which would wait for a user. The function must
        // press a button or close the window itself, since OpenFileAtNear reads the outcome as
        // soon as it returns.
        locator->showWindow = [this](StartSelectFile& w) {
            ++windowsShown;
            if (answer)
                answer(w);
            else
                w.Skip_this_search_Run_KR7_without_the_file->click();
        };
        // A pointer into the table: what is written through it is what the locator reads later.
        // The folder is created but the library file is not, so a test without further files
        // starts from a missing library.
        AdressSpecPtr window = settings->Adress().Window();
        window->Dir = folder(QStringLiteral("lib"));
        window->FileName = QStringLiteral("Window [Svenska].KRI");
        settings->Adress().Climate()->Dir = folder(QStringLiteral("climate"));
    }

    // Creates the folder below the temporary one, with its parents, and returns the full path.
    // Names such as "mclm/lib" therefore work, and a folder that already exists does no harm.
    QString folder(const QString& name)
    {
        QDir(dir.path()).mkpath(name);
        return dir.filePath(name);
    }
};

}  // namespace

TEST_F(Locator, PresentLibraryFileIsOpened)
{
    touch(dir.filePath(QStringLiteral("lib/Window [Svenska].KRI")), "fönster");
    // The mode is in small letters here and in capitals elsewhere, since its letter case must not
    // count.
    EXPECT_EQ(locator->OpenFileAtNear(file, QStringLiteral("Window"), QStringLiteral("input"), description), 1);
    ASSERT_TRUE(file && file->isOpen());
    EXPECT_EQ(file->readAll(), QByteArray("fönster"));
    EXPECT_EQ(windowsShown, 0);
    EXPECT_TRUE(prompt.messages().isEmpty());
}

// The program keeps the language's name in capitals while the libraries ship as "[Svenska]": the
// language part of a library's name matches whatever its letter case, and the language stays as it is.
TEST_F(Locator, ALibraryIsFoundWhateverTheCaseOfItsLanguagePart)
{
    AdressSpecPtr people = settings->Adress().People();
    people->Dir = folder(QStringLiteral("people"));
    // The part in brackets is a placeholder that the locator fills with the program's language.
    // With SVENSKA the name sought is "People [SVENSKA].KRI", which must find "People
    // [Svenska].KRI" on disk. The English library beside it shows that the language decides and
    // not the first name in the folder.
    people->FileName = QStringLiteral("People [Selected language].KRI");
    touch(dir.filePath(QStringLiteral("people/People [English].KRI")), "english");
    touch(dir.filePath(QStringLiteral("people/People [Svenska].KRI")), "svenska");
    for (const QString& language : {QStringLiteral("SVENSKA"), QStringLiteral("svenska"), QStringLiteral("Svenska")}) {
        settings->Language().DefinedLanguage = language;
        // Drops the file of the round before, so that an old open file cannot pass for the new
        // one.
        file.reset();
        EXPECT_EQ(locator->OpenFileAtNear(file, QStringLiteral("People"), QStringLiteral("INPUT"), description), 1)
            << language.toStdString();
        ASSERT_TRUE(file && file->isOpen()) << language.toStdString();
        EXPECT_EQ(file->readAll(), QByteArray("svenska")) << language.toStdString();
        // The located path carries the spelling found on disk, not the one built from the
        // language.
        EXPECT_EQ(locator->locatedPath(), dir.filePath(QStringLiteral("people/People [Svenska].KRI")));
        EXPECT_EQ(settings->Language().DefinedLanguage, language);
    }
    EXPECT_EQ(windowsShown, 0);
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(Locator, TheFolderRevealsTheLanguage)
{
    // The table still asks for "Window [Svenska].KRI", which is not there. The bracketed part of
    // the names that are there gives Deutsch, and the second search finds "Window [Deutsch].KRI".
    touch(dir.filePath(QStringLiteral("lib/People [Deutsch].KRI")));
    touch(dir.filePath(QStringLiteral("lib/Window [Deutsch].KRI")), "Fenster");
    EXPECT_EQ(locator->OpenFileAtNear(file, QStringLiteral("Window"), QStringLiteral("INPUT"), description), 1);
    // The search has a lasting side effect: the program's language itself is changed to the one
    // the folder revealed.
    EXPECT_EQ(settings->Language().DefinedLanguage, QStringLiteral("Deutsch"));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->readAll(), QByteArray("Fenster"));
    EXPECT_EQ(windowsShown, 0);
}

TEST_F(Locator, LanguageFoundButFileStillMissingAsksTheUser)
{
    // Only another kind's library is present. It is enough to switch the language to Deutsch, but
    // "Window [Deutsch].KRI" does not exist, so the second search fails too.
    touch(dir.filePath(QStringLiteral("lib/People [Deutsch].KRI")));
    EXPECT_EQ(locator->OpenFileAtNear(file, QStringLiteral("Window"), QStringLiteral("INPUT"), description), 0);
    // The message names the path tried last, with the new language in it and the platform's own
    // separators. Comparing the whole list also proves that nothing else was said.
    EXPECT_EQ(prompt.messages(),
              QStringList{QStringLiteral("Kan inte hitta %1")
                              .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("lib/Window [Deutsch].KRI"))))});
    EXPECT_EQ(windowsShown, 1);
    // The skip button leaves this mark in the settings; closing the window leaves another,
    // "¤Unload".
    EXPECT_EQ(settings->AnserString, QStringLiteral("¤Skip"));
}

TEST_F(Locator, FolderWithoutLanguageShowsTheWindowAtOnce)
{
    touch(dir.filePath(QStringLiteral("lib/readme.txt")));
    // These checks run while the window is being shown, before the button is pressed. Without a
    // showing they would be passed over unnoticed, which is why the count of showings is checked
    // afterwards.
    answer = [&](StartSelectFile& w) {
        EXPECT_EQ(w.FileNameT->text(), QStringLiteral("Window [Svenska].KRI"));
        EXPECT_EQ(w.DirPath->text(), dir.filePath(QStringLiteral("lib")));
        // The text file does not match the window's pattern, so the list is empty and Ok has
        // nothing to accept.
        EXPECT_EQ(w.File1->count(), 0);
        EXPECT_FALSE(w.Ok->isEnabled());
        EXPECT_TRUE(w.Use_this_as_the_default_directory->isChecked());
        EXPECT_TRUE(w.Descript->text().endsWith(QStringLiteral("\nFönsterbibliotek")));
        w.Skip_this_search_Run_KR7_without_the_file->click();
    };
    EXPECT_EQ(locator->OpenFileAtNear(file, QStringLiteral("Window"), QStringLiteral("INPUT"), description), 0);
    EXPECT_EQ(windowsShown, 1);
    // No message comes before the window here: the folder revealed no language, so there was no
    // second search to report on.
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(state.DialogClosed, 1);
    EXPECT_FALSE(file);
}

// Of names alike but for their letter case, the list chooses the one of exactly the wanted name; else
// the one that begins most like it, the earlier of equals.
TEST_F(Locator, TheListChoosesTheWantedNameBeforeOneThatDiffersInLetterCase)
{
    // Traced for the wanted "Window Svenska.KRI": "Wall.KRI" shares one letter and scores 2, while
    // the English and the Norwegian library both share "Window " and score 8, so the earlier one
    // wins. Alpha and Beta both score 0, and the first entry stays chosen. The first case needs a
    // file system that keeps apart names differing only in letter case.
    struct Case { QStringList files; const char* wanted; const char* chosen; };
    const Case cases[] = {
        {{QStringLiteral("WINDOW SVENSKA.KRI"), QStringLiteral("Window Svenska.KRI")}, "Window Svenska.KRI", "Window Svenska.KRI"},
        {{QStringLiteral("Wall.KRI"), QStringLiteral("Window English.KRI"), QStringLiteral("Window Norsk.KRI")}, "Window Svenska.KRI", "Window English.KRI"},
        {{QStringLiteral("Alpha.KRI"), QStringLiteral("Beta.KRI")}, "Window Svenska.KRI", "Alpha.KRI"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A folder of its own for each case, so that files of an earlier case are not listed.
        const QString where = folder(QStringLiteral("case%1").arg(n++));
        for (const QString& f : c.files) {
            QFile out(QDir(where).filePath(f));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        }
        StartSelectFile w(*settings, state, prompt);
        // The pattern and the wanted name must be in place before the list is filled, because the
        // filling selects files by the one and picks the best match by the other.
        w.pattern = QStringLiteral("*.KRI");
        w.FileNameT->setText(QString::fromUtf8(c.wanted));
        w.DirPath->setText(where);
        w.fillList();
        EXPECT_EQ(settings->AnserString3, QString::fromUtf8(c.chosen)) << c.wanted;
        EXPECT_TRUE(w.Ok->isEnabled());
    }
}

TEST_F(Locator, ClosingTheWindowIsNoOk)
{
    answer = [](StartSelectFile& w) {
        w.show();
        w.close();
    };
    // Kept for comparison: a window closed without a choice must leave the table's folder as it
    // was.
    const QString before = settings->Adress().Window()->Dir;
    EXPECT_EQ(locator->OpenFileAtNear(file, QStringLiteral("Window"), QStringLiteral("INPUT"), description), 0);
    EXPECT_EQ(settings->AnserString, QStringLiteral("¤Unload"));
    EXPECT_EQ(state.DialogClosed, 1);
    EXPECT_EQ(settings->Adress().Window()->Dir, before);
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(Locator, AnotherFolderWithoutMakingItTheDefault)
{
    const QString other = folder(QStringLiteral("elsewhere"));
    touch(other + QStringLiteral("/Window [Svenska].KRI"), "annan");
    touch(other + QStringLiteral("/Vägg.KRI"));
    answer = [&](StartSelectFile& w) {
        // Setting the text lists the folder at once, so the list can be checked on the next line.
        // "Vägg.KRI" shares no first letter with the wanted name, and the library is selected.
        w.DirPath->setText(other);
        EXPECT_EQ(w.File1->count(), 2);
        EXPECT_EQ(w.File1->currentItem()->text(), QStringLiteral("Window [Svenska].KRI"));
        // Cleared before Ok is pressed: the chosen file is then used for this call, but its folder
        // is not written into the table.
        w.Use_this_as_the_default_directory->setChecked(false);
        w.Ok->click();
    };
    EXPECT_EQ(locator->OpenFileAtNear(file, QStringLiteral("Window"), QStringLiteral("INPUT"), description), 1);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->readAll(), QByteArray("annan"));
    // The table keeps its own folder and learns the file name with the language filled in.
    EXPECT_EQ(settings->Adress().Window()->Dir, dir.filePath(QStringLiteral("lib")));
    EXPECT_EQ(settings->Adress().Window()->FileName, QStringLiteral("Window [Svenska].KRI"));
}

TEST_F(Locator, ChosenFolderBecomesTheDefault)
{
    const QString other = folder(QStringLiteral("elsewhere"));
    // The one file here shares no first letter with "Window [Svenska].KRI" and scores 0. As the
    // first entry it is selected all the same, so Ok can be pressed.
    touch(other + QStringLiteral("/Fönster.KRI"), "valt");
    answer = [&](StartSelectFile& w) {
        w.DirPath->setText(other);
        w.Ok->click();
    };
    EXPECT_EQ(locator->OpenFileAtNear(file, QStringLiteral("Window"), QStringLiteral("INPUT"), description), 1);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->readAll(), QByteArray("valt"));
    // The box for the default folder is ticked from the start and was left so. The table therefore
    // learns the folder as well as the file name, here one without a language part.
    EXPECT_EQ(settings->Adress().Window()->Dir, other);
    EXPECT_EQ(settings->Adress().Window()->FileName, QStringLiteral("Fönster.KRI"));
}

TEST_F(Locator, ClimateFilesAreFoundByNumberAndNotOpened)
{
    touch(dir.filePath(QStringLiteral("climate/37416 Stockholm.clm")));
    // The number after CLM is matched with the number at the beginning of the file name. The state
    // gets the bare name without its folder, and the file pointer stays empty although the result
    // is 1.
    EXPECT_EQ(locator->OpenFileAtNear(file, QStringLiteral("CLM37416"), QStringLiteral("INPUT"), description), 1);
    EXPECT_EQ(state.FoundClimateFileName, QStringLiteral("37416 Stockholm.clm"));
    EXPECT_FALSE(file);
    EXPECT_EQ(windowsShown, 0);
}

TEST_F(Locator, MissingClimateFileIsExplained)
{
    touch(dir.filePath(QStringLiteral("climate/10000 Lund.clm")));
    touch(dir.filePath(QStringLiteral("climate/notes.txt")));
    answer = [&](StartSelectFile& w) {
        // For climate files the window lists by the climate pattern, which leaves out the text
        // file and offers the one climate file of another number.
        EXPECT_EQ(w.pattern, QStringLiteral("*.clm"));
        EXPECT_EQ(w.File1->count(), 1);
        w.Skip_this_search_Run_KR7_without_the_file->click();
    };
    EXPECT_EQ(locator->OpenFileAtNear(file, QStringLiteral("OneMissingCLM99999"), QStringLiteral("INPUT"), description), 0);
    // The description is written back to the caller: text 154 with the number cut from the kind,
    // 99999, put in for %1.
    EXPECT_EQ(description, QStringLiteral("Klimatfilen med idnr=99999 saknas."));
    EXPECT_EQ(windowsShown, 1);
}

TEST_F(Locator, UndefinedKind)
{
    // A kind that is neither in the table nor a climate file gives 0 and one message that carries
    // the name as it was passed.
    EXPECT_EQ(locator->OpenFileAtNear(file, QStringLiteral("Heat"), QStringLiteral("INPUT"), description), 0);
    EXPECT_EQ(prompt.messages(),
              QStringList{QStringLiteral("Not defined name in Modules:Global, "
                                         "Subroutine:OpenFileAtNear(Before),FileToRead:Heat")});
}

// The locator's messages read as the program's own texts in both languages.
TEST_F(Locator, MessagesInBothLanguages)
{
    struct Case {
        QString file, cannotFind, noFile, climate;
    };
    const QString undefined =
        QStringLiteral("Not defined name in Modules:Global, Subroutine:OpenFileAtNear(Before),FileToRead:Heat");
    for (const Case& c :
         {Case{QStringLiteral("Svenska.cod"), QStringLiteral("Kan inte hitta "), QStringLiteral("Filen finns inte: "),
               QStringLiteral("Klimatfilen med idnr=99999 saknas. Leta upp filen eller använd en annan klimatfil")},
          Case{QStringLiteral("English.cod"), QStringLiteral("Cannot find "), QStringLiteral("No File: "),
               QStringLiteral("The climate file with idnr=99999 is missing. Find the file or use another climatefile")}}) {
        SCOPED_TRACE(c.file.toStdString());
        kr7::testing::ShippedLanguageTable shipped(c.file);
        ASSERT_TRUE(shipped.loaded());
        // Puts the shipped texts in place of the short ones of the fixture, so that the real
        // wording is checked.
        for (int n = 151; n <= 154; ++n)
            settings->Language().setStrings(n, shipped.texts().Strings(n));
        // Messages pile up in the prompt, and the comparison below takes the whole list, so each
        // language starts with an empty one.
        prompt.clear();

        // A library still missing once the folder told its language.
        touch(dir.filePath(QStringLiteral("lib/People [Deutsch].KRI")));
        // Set anew in each round, so that the search starts from the placeholder whatever an
        // earlier call has left in the table.
        settings->Adress().Window()->FileName = QStringLiteral("Window [Selected language].KRI");
        EXPECT_EQ(locator->OpenFileAtNear(file, QStringLiteral("Window"), QStringLiteral("INPUT"), description), 0);
        // An old climate file named by a pattern: located, but there is no such file to read.
        touch(dir.filePath(QStringLiteral("old/Lund1.KLM")));
        // The pattern matches Lund1.KLM, but the message must name the pattern itself, as that is
        // the path that could not be read.
        const QString pattern = dir.filePath(QStringLiteral("old/Lund*.KLM"));
        EXPECT_EQ(locator->OpenFileAtNear(file, pattern, QStringLiteral("INPUT"), description), 0);
        // A kind the locator does not know.
        EXPECT_EQ(locator->OpenFileAtNear(file, QStringLiteral("Heat"), QStringLiteral("INPUT"), description), 0);
        // Three calls, three messages, in the order of the calls.
        EXPECT_EQ(prompt.messages(),
                  (QStringList{c.cannotFind + QDir::toNativeSeparators(dir.filePath(QStringLiteral("lib/Window [Deutsch].KRI"))),
                               c.noFile + QDir::toNativeSeparators(pattern), undefined}));

        // A missing climate file is described to the user in the window.
        QString shown = description;
        answer = [&](StartSelectFile& w) {
            shown = w.Descript->text();
            w.Skip_this_search_Run_KR7_without_the_file->click();
        };
        EXPECT_EQ(locator->OpenFileAtNear(file, QStringLiteral("OneMissingCLM99999"), QStringLiteral("INPUT"), description), 0);
        EXPECT_EQ(description, c.climate);
        EXPECT_TRUE(shown.endsWith(QLatin1Char('\n') + c.climate));
        EXPECT_FALSE(shown.contains(QLatin1Char('\r')));
        // The function refers to variables that end with this round. Left in place, it would write
        // to a dead string at the next round's first showing; once emptied, the skip button
        // answers again.
        answer = nullptr;
        // Undoes what the search for the library changed. With the German library left behind, or
        // the language still Deutsch, the next round would not begin from a missing Swedish
        // library.
        QFile::remove(dir.filePath(QStringLiteral("lib/People [Deutsch].KRI")));
        settings->Language().DefinedLanguage = QStringLiteral("Svenska");
    }
}

TEST(LocatorPaths, FolderAndFileParts)
{
    struct Case { QString path, folder, file; };
    // The separator itself belongs to neither part, but a colon stays with the folder: "C:b.klm"
    // gives "C:" and "b.klm". Both kinds of slash are cut on whatever platform the test runs.
    const Case cases[] = {
        {QStringLiteral("C:\\a\\b.klm"), QStringLiteral("C:\\a"), QStringLiteral("b.klm")},
        {QStringLiteral("/data/klimat/x.KLM"), QStringLiteral("/data/klimat"), QStringLiteral("x.KLM")},
        {QStringLiteral("C:b.klm"), QStringLiteral("C:"), QStringLiteral("b.klm")},
        {QStringLiteral("b.klm"), QString(), QStringLiteral("b.klm")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FolderOfPath(c.path), c.folder) << c.path.toStdString();
        EXPECT_EQ(FileOfPath(c.path), c.file) << c.path.toStdString();
    }
    QTemporaryDir dir;
    QString existing = dir.path();
    EXPECT_EQ(FolderOrCurDir(existing), dir.path() + QLatin1Char('/'));
    QString missing = dir.filePath(QStringLiteral("gone"));
    // The current folder comes back without a closing separator, unlike the existing folder above,
    // and it replaces the missing one in the caller's variable too.
    EXPECT_EQ(FolderOrCurDir(missing), QDir::currentPath());
    EXPECT_EQ(missing, QDir::currentPath());
}

// Only a climate file's name marks it as one: a library in a folder named like climate files is opened.
TEST_F(Locator, ALibraryInAFolderNamedLikeClimateFilesIsOpened)
{
    settings->Adress().Window()->Dir = folder(QStringLiteral("mclm/lib"));
    touch(dir.filePath(QStringLiteral("mclm/lib/Window [Svenska].KRI")), "fönster");
    EXPECT_EQ(locator->OpenFileAtNear(file, QStringLiteral("Window"), QStringLiteral("INPUT"), description), 1);
    ASSERT_TRUE(file && file->isOpen());
    EXPECT_EQ(file->readAll(), QByteArray("fönster"));
    // Still empty, which shows that the "clm" in the folder's name did not send the library down
    // the climate path.
    EXPECT_TRUE(state.FoundClimateFileName.isEmpty());
}

TEST_F(Locator, ClimateLibraryIsLocatedNotOpened)
{
    // Here the climate file is sought by the name in the table, not by a number in the kind. The
    // state takes over the capitals of the name on disk.
    settings->Adress().Climate()->FileName = QStringLiteral("37416 Stockholm.clm");
    touch(dir.filePath(QStringLiteral("climate/37416 STOCKHOLM.CLM")));
    EXPECT_EQ(locator->OpenFileAtNear(file, QStringLiteral("Climate"), QStringLiteral("INPUT"), description), 1);
    EXPECT_FALSE(file);
    EXPECT_EQ(state.FoundClimateFileName, QStringLiteral("37416 STOCKHOLM.CLM"));
}

TEST_F(Locator, OldClimateFileByItsPath)
{
    const QString path = dir.filePath(QStringLiteral("old/Lund.KLM"));
    touch(path, "klm");
    // The kind is the path itself, and the binary mode opens the file for writing as well as
    // reading without emptying it.
    EXPECT_EQ(locator->OpenFileAtNear(file, path, QStringLiteral("Binary"), description), 1);
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->isWritable());
    EXPECT_EQ(file->readAll(), QByteArray("klm"));
}

// Both wipes of the settings are asked first: No changes nothing; Reset then ends the program, Reset
// all leaves the window open.
// Reset asks and then ends the program; Reset all wipes the settings without a question and the window
// stays.
TEST_F(Locator, ResetAsksBeforeItWipesTheSettingsAndResetAllWipesThemAtOnce)
{
    const QString ini = dir.filePath(QStringLiteral("KR7.INI"));
    // Lays down both things a wipe must remove, the settings file and a registry value. It runs
    // before each case, because the case before may have wiped them.
    auto prepare = [&] {
        touch(ini);
        Registry reg(env.registryFolder);
        reg.SetRegString(RegRoot::CurrentUser, Registry::programKey(), QStringLiteral("FirstDate"), QStringLiteral("2016/01/01"));
    };
    auto registryKept = [&] {
        // Opened anew for each look, on the same folder the window's settings use, so that the
        // stored value is read and not one remembered by the object that wrote it.
        Registry reg(env.registryFolder);
        return reg.GetRegString(RegRoot::CurrentUser, Registry::programKey(), QStringLiteral("FirstDate")).has_value();
    };
    int ended = 0;
    StartSelectFile w(*settings, state, prompt);
    // A counter takes the place of ending the program, so that the test can go on after Reset is
    // answered with Yes.
    w.endProgram = [&ended] { ++ended; };
    struct Case {
        QPushButton* button;
        std::optional<Answer> answer;  // none: nothing is asked
        bool wiped;
        // Counts over the cases so far, as the counter is not set back: it is 0 after the first
        // two and 1 after the last.
        int endedAfter;
    };
    const Case cases[] = {
        {w.Reset, Answer::No, false, 0},
        {w.Reset_All, std::nullopt, true, 0},
        {w.Reset, Answer::Yes, true, 1},
    };
    for (const Case& c : cases) {
        prepare();
        prompt.clear();
        // An answer is laid ready only where a question is expected. That none is left over
        // afterwards proves the question was asked, and the check of the question's text proves
        // that Reset all asked nothing.
        if (c.answer)
            prompt.answer(*c.answer);
        c.button->click();
        EXPECT_EQ(prompt.unused(), 0u) << c.button->objectName().toStdString();
        EXPECT_EQ(prompt.showed(QStringLiteral("Vill du ta bort")), c.answer.has_value()) << c.button->objectName().toStdString();
        EXPECT_EQ(QFile::exists(ini), !c.wiped) << c.button->objectName().toStdString();
        EXPECT_EQ(registryKept(), !c.wiped) << c.button->objectName().toStdString();
        EXPECT_EQ(ended, c.endedAfter);
    }
}

// How alike two names begin: the length of their common beginning plus one, at most the shorter
// length plus two; 0 when the first letters differ. Letter case is ignored.
TEST(FileNameLikeness, CountsTheCommonBeginning)
{
    // "abc" and "abd" share two letters and score 3. A name that runs on past the other scores 5,
    // one more than the equal name's 4, and this is how a longer name can beat the wanted one in
    // the list.
    const struct {
        const char* a;
        const char* b;
        int score;
    } cases[] = {{"abc", "abd", 3}, {"abc", "ABC", 4}, {"abc", "xbc", 0}, {"abc", "abcaaa", 5}};
    for (const auto& c : cases)
        EXPECT_EQ(ANTALBOKSTÄVER(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.score) << c.a << " " << c.b;
}

// The first entry only seeds the best score: a later entry that begins more like the wanted name wins
// even over the wanted name itself there; the wanted name at a later entry is always chosen.
TEST_F(Locator, TheFirstEntryOnlySeedsTheBestMatch)
{
    // In the first case "abc" seeds the best score with 4 and "abca" passes it with 5. In the
    // second "ABCA" seeds 5, yet "abc" is chosen for being exactly the wanted name. That needs
    // "ABCA" listed first, as in an order by character code, where capitals come before small
    // letters.
    const struct {
        QStringList files;
        const char* chosen;
    } cases[] = {{{QStringLiteral("abc"), QStringLiteral("abca")}, "abca"},
                 {{QStringLiteral("ABCA"), QStringLiteral("abc")}, "abc"}};
    int n = 0;
    for (const auto& c : cases) {
        const QString where = folder(QStringLiteral("seed%1").arg(n++));
        for (const QString& f : c.files)
            touch(QDir(where).filePath(f));
        StartSelectFile w(*settings, state, prompt);
        w.pattern = QStringLiteral("*");
        w.FileNameT->setText(QStringLiteral("abc"));
        // Set last, since this alone fills the list; no call of fillList follows.
        w.DirPath->setText(where);
        EXPECT_EQ(settings->AnserString3, QString::fromUtf8(c.chosen));
    }
}

// The folder text: a whole file path is cut to its folder, a folder that does not exist gives way to the
// folder listed; the file dialog's folder is listed with its best match selected.
TEST_F(Locator, TheFolderTextAndTheFileDialogChooseTheFolderListed)
{
    const QString other = folder(QStringLiteral("other"));
    touch(QDir(other).filePath(QStringLiteral("Window [Svenska].KRI")));
    touch(QDir(other).filePath(QStringLiteral("Vägg.KRI")));
    StartSelectFile w(*settings, state, prompt);
    w.pattern = QStringLiteral("*.KRI");
    w.FileNameT->setText(QStringLiteral("Window [Svenska].KRI"));
    w.DirPath->setText(QDir(other).filePath(QStringLiteral("Window [Svenska].KRI")));
    EXPECT_EQ(w.DirPath->text(), other);
    EXPECT_EQ(w.File1->count(), 2);
    EXPECT_EQ(settings->AnserString3, QStringLiteral("Window [Svenska].KRI"));
    // The text goes back to the folder still listed, and the list keeps its two files.
    w.DirPath->setText(dir.filePath(QStringLiteral("nowhere")));
    EXPECT_EQ(w.DirPath->text(), other);
    EXPECT_EQ(w.File1->count(), 2);
    // The dialog picks another file of a folder: the folder is listed and its best match chosen.
    const QString lib = folder(QStringLiteral("lib2"));
    touch(QDir(lib).filePath(QStringLiteral("Window [English].KRI")));
    touch(QDir(lib).filePath(QStringLiteral("Annat.KRI")));
    // Lays ready the file that the dialog opened by the Change button will return.
    prompt.file(QDir(lib).filePath(QStringLiteral("Annat.KRI")));
    w.Change->click();
    EXPECT_EQ(w.DirPath->text(), lib);
    // The picked file only tells the folder. "Window [English].KRI" shares the eight characters
    // "Window [" with the wanted name and scores 9, while the picked "Annat.KRI" scores 0.
    EXPECT_EQ(settings->AnserString3, QStringLiteral("Window [English].KRI"));
    // A file that does not exist changes nothing.
    prompt.file(QDir(other).filePath(QStringLiteral("Saknas.KRI")));
    w.Change->click();
    EXPECT_EQ(w.DirPath->text(), lib);
}

TEST_F(Locator, EachShowingFlagsTheStartLanguageAndLogsALanguageWithoutAFlag)
{
    // The flag is an index into the window's three flags; -1 means that none is shown and that a
    // line is logged instead.
    struct Case { const char* language; int flag; };
    const Case cases[] = {{"Svenska", 1}, {"swedish", 1}, {"English", 0}, {"Deusch", 2}, {"Deutsch", -1}, {"Norsk", -1}};
    const QString log = QDir(dir.path()).filePath(QStringLiteral("Language_Error.Err"));
    QFile::remove(log);
    int logged = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        settings->Language().DefinedLanguage = QString::fromUtf8(c.language);
        StartSelectFile w(*settings, state, prompt);
        EXPECT_EQ(w.Label3->text(), QStringLiteral("Welcome to KR7"));
        w.show();
        // To be checked between show and close: Qt reports a child as visible only while its
        // window is shown.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(w.flag[std::size_t(i)]->isVisible(), i == c.flag) << i;
        if (c.flag < 0)
            ++logged;
        QFile f(log);
        // Until the first language without a flag there may be no log to open, which counts as no
        // lines.
        const QStringList lines =
            f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts) : QStringList();
        // Lines are added to the log and earlier ones kept, one for each showing without a flag.
        // The test must stop here on a mismatch, because taking the last line of an empty list is
        // not allowed.
        ASSERT_EQ(lines.size(), logged);
        if (c.flag < 0) {
            EXPECT_TRUE(lines.back().startsWith(QStringLiteral("Date")));
            EXPECT_TRUE(lines.back().endsWith(QStringLiteral(" No knowledge of you language:") +
                                              QString::fromUtf8(c.language).toUpper()));
        }
        w.close();
    }
}

// At every showing the window takes its captions from the language texts of its controls' tags: the
// heading, the folder caption, the buttons and the check box speak the program's language, Swedish or
// English, whatever the caller put there first.
TEST_F(Locator, EachShowingTakesTheCaptionsOfTheLanguage)
{
    struct Case {
        const char* file;
        const char* heading;
        const char* change;
    };
    for (const Case& c : {Case{"Svenska.cod", "Välkommen till KR7", "Ändra"}, Case{"English.cod", "Welcome to KR7", "Change"}}) {
        SCOPED_TRACE(c.file);
        kr7::testing::ShippedLanguageTable shipped(QString::fromLatin1(c.file));
        ASSERT_TRUE(shipped.loaded());
        // Copies only the texts behind the window's captions, by their numbers in the language
        // table.
        for (int n : {286, 7554, 7555, 7556, 7557, 7558, 7559})
            settings->Language().setStrings(n, shipped.texts().Strings(n));
        StartSelectFile w(*settings, state, prompt);
        // Put in before the showing to prove that the showing replaces it.
        w.Change->setText(QStringLiteral("caller's caption"));
        w.show();
        // The heading and the Change button are compared with written-out words, the others with
        // the table. So the test also notices a table loaded in the wrong language.
        EXPECT_EQ(w.Label3->text(), QString::fromUtf8(c.heading));
        EXPECT_EQ(w.Change->text(), QString::fromUtf8(c.change));
        EXPECT_EQ(w.Ok->text(), shipped.texts().Strings(286));
        EXPECT_EQ(w.Standard_plats_för_filer->text(), shipped.texts().Strings(7555));
        EXPECT_EQ(w.end_program->text(), shipped.texts().Strings(7556));
        EXPECT_EQ(w.Skip_this_search_Run_KR7_without_the_file->text(), shipped.texts().Strings(7557));
        EXPECT_EQ(w.Use_this_as_the_default_directory->text(), shipped.texts().Strings(7558));
        // This caption is the same in both languages.
        EXPECT_EQ(w.Reset->text(), QStringLiteral("Reset"));
        w.close();
    }
}
