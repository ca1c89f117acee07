/*
 * Plays whole program starts against a temporary folder tree and checks what each leaves behind:
 * the result, the settings object, the settings file and the registry copy. The fixture builds the
 * tree and the environment that names its folders, while scripted windows and a scripted prompt
 * hand out answers and record what was shown. A test queues its answers first, then calls
 * Initialize, then looks at the results. A second ProgramSettings on the same environment plays
 * the next start, because it finds the files and registry values the first one left. The sign
 * checks near the end call their methods directly, without a start.
 */
#include "core/settings/program_settings.h"

#include "core/base/errors.h"
#include "core/settings/language.h"
#include "core/settings/registry.h"
#include "core/settings/startup_windows.h"
#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <vector>

using namespace kr7;
using kr7::testing::ScriptedPrompt;

namespace {

// Takes the place of the real start-up windows: each call hands out the next queued answer and
// notes what it was given. A window that no test planned for becomes a test failure instead of
// waiting for a user.
class ScriptedWindows : public StartupWindows {
public:
    // Answers are taken from the front, one per window, so a test pushes them in the order the
    // windows open. An answer that no window takes stays for the next start in the same test.
    std::deque<FirstStart> firstStarts;
    std::deque<SettingsFileChoice> choices;
    // Counts over all starts of one test and is not set back between them. An unexpected window
    // counts too, since the count goes up before the queue is looked at.
    int firstStartShown = 0;
    // The language the window's flags pick, as they do: in the settings' Language object; empty: none.
    QString pick;
    // The root folder the settings already held when the window opened, which shows that it is
    // known before the user confirms anything.
    QString shownFolder;
    // Each call overwrites these, so after several starts they hold the texts of the last
    // settings-file window.
    QStringList info, options;
    QString forceText;

    // Applies the picked language to the settings before it returns, so Initialize finds the
    // choice in the Language object and not in the returned answer.
    FirstStart firstStart(ProgramSettings& settings) override
    {
        ++firstStartShown;
        shownFolder = settings.SROOTDIR;
        if (firstStarts.empty()) {
            // ADD_FAILURE notes the failure and lets the function run on, which the ASSERT macros
            // cannot do here because they need a void function. The returned true asks for the end
            // of the program, so the start stops instead of going on with an answer nobody gave.
            ADD_FAILURE() << "unexpected first-start window";
            return {true, {}};
        }
        // The pick stays set until a test changes it, so it would apply to every later first-start
        // window as well.
        if (!pick.isEmpty()) {
            settings.Language().DefinedLanguage = pick;
            settings.Language().SetInitLanguage(pick);
        }
        FirstStart a = firstStarts.front();
        firstStarts.pop_front();
        return a;
    }
    SettingsFileChoice chooseSettingsFile(const QStringList& i, const QStringList& o, const QString& f) override
    {
        info = i;
        options = o;
        forceText = f;
        // The texts are stored before this test, so they can be looked at even when no choice was
        // queued.
        if (choices.empty()) {
            ADD_FAILURE() << "unexpected settings-file window";
            return {};
        }
        SettingsFileChoice c = choices.front();
        choices.pop_front();
        return c;
    }
};

// GoogleTest builds a new fixture for each test, so the folders, the registry and the queues start
// out empty. The order of the members matters: data and temp are worked out from root, and members
// are initialised in the order they are declared.
struct Startup : ::testing::Test {
    QTemporaryDir root;
    QString data = QDir(root.path()).filePath(QStringLiteral("data"));
    QString temp = QDir(root.path()).filePath(QStringLiteral("tmp"));
    SettingsEnvironment env;
    ScriptedPrompt prompt;
    ScriptedWindows windows;

    void SetUp() override
    {
        // Makes the data folder as well as its Language folder. This must come before the copying,
        // since QFile::copy does not create folders.
        QDir().mkpath(QDir(data).filePath(QStringLiteral("Language")));
        for (const char* name : {"English.cod", "Svenska.cod"})
            ASSERT_TRUE(QFile::copy(kr7::testing::sourcePath(QStringLiteral("data/Language/") + QLatin1String(name)),
                                    QDir(data).filePath(QStringLiteral("Language/") + QLatin1String(name))));
        env.programFolder = data;
        env.programFile = QDir(root.path()).filePath(QStringLiteral("kr7"));
        env.currentFolder = data;
        // Only the path is given; SetUp does not make this folder. The language log is looked for
        // here.
        env.tempFolder = temp;
        env.userProfile = root.path();
        // A fixed locale keeps the outcome the same on every machine. Tests about languages
        // replace it before they create their ProgramSettings.
        env.locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
        // The registry values live under this folder, and the helpers below open the same one.
        // Removing the folder is therefore how a test forgets the whole registry.
        env.registryFolder = QDir(root.path()).filePath(QStringLiteral("registry"));
        // A fixed day makes the stored dates predictable: 9 May 2016 becomes "2016/05/09", year
        // first and with leading zeros.
        env.today = [] { return QDate(2016, 5, 9); };
    }

    QString ini() const { return QDir(data).filePath(QStringLiteral("KR7.INI")); }
    // A missing value reads as an empty string here, so this cannot tell missing from empty;
    // hasReg can.
    QString reg(const char* name) const
    {
        Registry r(env.registryFolder);
        return r.GetRegString(RegRoot::CurrentUser, Registry::programKey(), QString::fromLatin1(name)).value_or(QString());
    }
    std::int32_t regLong(const char* name) const
    {
        Registry r(env.registryFolder);
        return r.GetRegLong(RegRoot::CurrentUser, Registry::programKey(), QString::fromLatin1(name));
    }
    bool hasReg(const char* name) const
    {
        Registry r(env.registryFolder);
        return r.valueExists(RegRoot::CurrentUser, Registry::programKey(), QString::fromLatin1(name));
    }
    // Can be const because it changes the stored registry and no member of the fixture. Tests use
    // it to prepare a state before a start, or between two starts.
    void setReg(const char* name, const QString& v) const
    {
        Registry r(env.registryFolder);
        r.SetRegString(RegRoot::CurrentUser, Registry::programKey(), QString::fromLatin1(name), v);
    }
    void setRegLong(const char* name, std::int32_t v) const
    {
        Registry r(env.registryFolder);
        r.SetRegLong(RegRoot::CurrentUser, Registry::programKey(), QString::fromLatin1(name), v);
    }
    // A first start confirmed with the program folder.
    ProgramSettings::StartupResult firstRun(ProgramSettings& s, const QString& command = {})
    {
        // Queues exactly one window answer, so this is only for starts that do show the window; on
        // any other start the answer would be left over for a later one. The third field, the
        // standard place, is not given here.
        windows.firstStarts.push_back({false, data});
        return s.Initialize(command, windows, prompt);
    }
};

}  // namespace

TEST_F(Startup, FirstStartWritesANewSettingsFileAndTheRegistryCopy)
{
    ProgramSettings s(env);
    ASSERT_EQ(firstRun(s), ProgramSettings::StartupResult::Continue);
    EXPECT_EQ(windows.firstStartShown, 1);
    EXPECT_EQ(windows.shownFolder, data);
    // A plain first start asks nothing: the window is all the user sees.
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_EQ(s.SettingsFolder, data);
    ASSERT_TRUE(QFile::exists(ini()));
    // This is the version of the file's layout. It is a different number from the ProgramVersion
    // checked further down, which is 200301.
    EXPECT_EQ(ProgramSettings::settingsFileVersion(ini()), 20071);
    EXPECT_EQ(s.FirstDate, QStringLiteral("2016/05/09"));
    EXPECT_EQ(reg("FirstDate"), QStringLiteral("2016/05/09"));
    EXPECT_EQ(reg("LatestDate"), QStringLiteral("2016/05/09"));
    EXPECT_EQ(reg("DefinedLanguage"), QStringLiteral("English"));
    EXPECT_EQ(regLong("ProjectFileMemoryNrMax"), 5);
    EXPECT_EQ(reg("Ini_Dir2007"), data);
    // The folder table's copy: four values per entry; the settings-file folder among them.
    EXPECT_EQ(reg("Ini_Dir"), data);
    EXPECT_EQ(reg("Language_Dir"), QDir(data).filePath(QStringLiteral("Language")));
    EXPECT_EQ(regLong("Climate_Update"), 1);
    EXPECT_EQ(s.ProgramVersion, 200301);
    EXPECT_EQ(s.DontUseReg, 1);
    // The language file of the chosen language is loaded from the data folder.
    EXPECT_EQ(s.Language().Strings(7963), QStringLiteral("Settings file"));
    EXPECT_EQ(s.Wsx, data);
    EXPECT_EQ(s.BlanketHeaderVisible(0), 1);
    // English is a language the program speaks: nothing in the language log.
    EXPECT_FALSE(QFile::exists(QDir(temp).filePath(QStringLiteral("Language_Error.Err"))));
}

// Runs one first start per locale. Estonian is not logged although SetUp copies no Estonian
// language file, so the log does not simply follow which .cod files are there.
TEST_F(Startup, OnlyASystemLanguageWithoutTextsIsWrittenToTheLanguageLog)
{
    struct Case {
        QLocale locale;
        const char* logged;  // the language name the log line ends with; null: no log
    };
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedKingdom), nullptr},
        {QLocale(QLocale::English, QLocale::UnitedStates), nullptr},
        {QLocale(QLocale::Swedish, QLocale::Sweden), nullptr},
        {QLocale(QLocale::Swedish, QLocale::Finland), nullptr},
        {QLocale(QLocale::Estonian, QLocale::Estonia), nullptr},
        {QLocale(QLocale::German, QLocale::Germany), "deutsch"},
        {QLocale(QLocale::French, QLocale::France), "français"},
    };
    const QString log = QDir(temp).filePath(QStringLiteral("Language_Error.Err"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        // Each case has to be a first start with a log of its own. A log left from the case before
        // would break the check for no log, and a remaining registry or settings file would make
        // this a later start that shows no window.
        QFile::remove(log);
        QFile::remove(ini());
        QDir(env.registryFolder).removeRecursively();
        env.locale = c.locale;
        ProgramSettings s(env);
        ASSERT_EQ(firstRun(s), ProgramSettings::StartupResult::Continue);
        if (!c.logged) {
            EXPECT_FALSE(QFile::exists(log));
            continue;
        }
        QFile file(log);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        // The last newline leaves an empty piece after the split. Skipping empty parts makes one
        // written line count as one.
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Date")));
        // The names in the table are UTF-8 bytes, so they must be decoded as such; the ç in
        // "français" would not match otherwise.
        EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" No knowledge of you language:") + QString::fromUtf8(c.logged)))
            << lines[0].toStdString();
    }
}

// Two first starts in one test, without and with the standard place, show that this field alone
// decides whether the App Paths entry is written.
TEST_F(Startup, AFolderMadeTheStandardPlaceInTheFirstStartWindowRegistersTheProgram)
{
    const QString appPaths = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Kr7.exe");
    {
        // Confirmed without making it the standard place: nothing is registered.
        ProgramSettings s(env);
        ASSERT_EQ(firstRun(s), ProgramSettings::StartupResult::Continue);
        // Looks for the absence of the value and not for an empty one: GetRegString returns an
        // optional, which must hold nothing here.
        EXPECT_FALSE(Registry(env.registryFolder).GetRegString(RegRoot::LocalMachine, appPaths, QString()));
    }
    // The first start stored a date, so the next one would not show the window. The dash makes it
    // count as a first start again.
    setReg("FirstDate", QStringLiteral("-"));
    ProgramSettings s(env);
    // The third field, true, is the user's choice to make this folder the standard place.
    windows.firstStarts.push_back({false, data, true});
    ASSERT_EQ(s.Initialize({}, windows, prompt), ProgramSettings::StartupResult::Continue);
    EXPECT_EQ(windows.firstStartShown, 2);
    EXPECT_EQ(Registry(env.registryFolder).GetRegString(RegRoot::LocalMachine, appPaths, QString()).value_or(QString()),
              s.SROOTDIRTOT);
    // Needed beside the comparison above: if the entry were missing, value_or would give an empty
    // string, and that would equal an empty SROOTDIRTOT.
    EXPECT_FALSE(s.SROOTDIRTOT.isEmpty());
}

TEST_F(Startup, LaterStartReadsTheSettingsFile)
{
    {
        ProgramSettings s(env);
        ASSERT_EQ(firstRun(s), ProgramSettings::StartupResult::Continue);
        // Differs from the 10000 a new settings object starts with, so finding 12345 in the next
        // start proves that it came from the file.
        s.Grunden_Width = 12345;
        s.Language().DefinedLanguage = QStringLiteral("Svenska");
        s.SaveIniFile(prompt);
    }
    ProgramSettings t(env);
    // No window answer is queued, so a first-start window here would be reported as unexpected by
    // ScriptedWindows.
    ASSERT_EQ(t.Initialize({}, windows, prompt), ProgramSettings::StartupResult::Continue);
    EXPECT_EQ(windows.firstStartShown, 1);  // only the first time
    EXPECT_EQ(t.Grunden_Width, 12345);
    EXPECT_EQ(t.DefinedLanguage(), QStringLiteral("Svenska"));
    // The same text number gives "Settings file" in English, so this shows that the Swedish
    // language file was really loaded and not just its name restored.
    EXPECT_EQ(t.Language().Strings(7963), QStringLiteral("Inställningsfil"));
    EXPECT_EQ(t.FirstDate, QStringLiteral("2016/05/09"));
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(Startup, ADashAsFirstDateCountsAsAFirstStart)
{
    // The registry holds a FirstDate here, but the dash stands for no date. The start must show
    // the window and then replace the dash with the real day.
    setReg("FirstDate", QStringLiteral("-"));
    ProgramSettings s(env);
    ASSERT_EQ(firstRun(s), ProgramSettings::StartupResult::Continue);
    EXPECT_EQ(windows.firstStartShown, 1);
    EXPECT_EQ(reg("FirstDate"), QStringLiteral("2016/05/09"));
}

// Makes a changed settings file and an extra registry value, then starts with the command "reset"
// and expects both to be gone.
TEST_F(Startup, ResetForgetsTheRegistryAndTheSettingsFile)
{
    {
        ProgramSettings s(env);
        ASSERT_EQ(firstRun(s), ProgramSettings::StartupResult::Continue);
        s.Grunden_Width = 12345;
        s.SaveIniFile(prompt);
    }
    // A value with a made-up name: that it disappears shows reset removes more than the values
    // this test sees the program write.
    setReg("Something", QStringLiteral("1"));
    ProgramSettings t(env);
    ASSERT_EQ(firstRun(t, QStringLiteral("reset")), ProgramSettings::StartupResult::Continue);
    EXPECT_EQ(windows.firstStartShown, 2);
    // The command is used up by the reset and does not stay behind as the start string.
    EXPECT_TRUE(t.StartString.isEmpty());
    EXPECT_FALSE(hasReg("Something"));
    // Back to the default: the 12345 saved above was not read again, although the new settings
    // file lies at the same path.
    EXPECT_EQ(t.Grunden_Width, 10000);
    EXPECT_EQ(ProgramSettings::settingsFileVersion(ini()), 20071);
}

TEST_F(Startup, EndingTheFirstStartWindowEndsTheProgram)
{
    ProgramSettings s(env);
    // Ending the window is the first field; no folder is chosen. Initialize must stop before it
    // writes a settings file.
    windows.firstStarts.push_back({true, {}});
    EXPECT_EQ(s.Initialize({}, windows, prompt), ProgramSettings::StartupResult::EndProgram);
    EXPECT_FALSE(QFile::exists(ini()));
}

// Damages a good settings file in two ways and answers the question with Yes and with No, four
// starts in all. In each of them the settings fall back to the defaults and the file on disk must
// stay byte for byte the same.
TEST_F(Startup, ADamagedSettingsFileAsksWhetherToGoOnWithTheDefaultsOrEnd)
{
    {
        ProgramSettings s(env);
        ASSERT_EQ(firstRun(s), ProgramSettings::StartupResult::Continue);
        s.Grunden_Width = 12345;
        s.SaveIniFile(prompt);
    }
    QFile f(ini());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The undamaged bytes are kept, so every round starts from the same good file and holds one
    // damage only.
    const QByteArray good = f.readAll();
    f.close();
    struct Case {
        const char* what;
        QByteArray line, damaged;  // a line of the file and what it becomes
        const char* named;          // what the question names
    };
    // The first case takes out the whole SKALA line and leaves one line break, so the lines around
    // it stay intact. The second puts 4000 in front of the digits already there: a stored 100, for
    // example, would become 4000100. The question then names the setting together with the kind of
    // error.
    const std::vector<Case> cases{
        {"a missing line", "\r\nSKALA\t0\r\n", "\r\n", "SKALA"},
        {"a number too large for its setting", "\r\nMScale\t", "\r\nMScale\t4000", "MScale: Overflow"},
    };
    for (const Case& c : cases) {
        for (Answer a : {Answer::Yes, Answer::No}) {
            QByteArray bytes = good;
            // Replacing a text that is not there does nothing. Without this check the start would
            // read an undamaged file, and the test would no longer be about damage.
            ASSERT_TRUE(bytes.contains(c.line)) << c.what;
            bytes.replace(c.line, c.damaged);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
            // Closing writes out the buffered bytes, which must be on disk before Initialize reads
            // the file.
            f.close();

            // Forgets the messages of the round before, so that the indexes and counts below
            // belong to this start alone.
            prompt.clear();
            prompt.answer(a);
            ProgramSettings t(env);
            const auto result = t.Initialize({}, windows, prompt);
            ASSERT_FALSE(prompt.shown().empty()) << c.what;
            const auto& question = prompt.shown()[0];
            EXPECT_EQ(question.title, QStringLiteral("ERROR")) << c.what;
            EXPECT_TRUE(question.text.startsWith(QStringLiteral("There is an error(KR7.INI line "))) << c.what;
            EXPECT_TRUE(question.text.contains(QString::fromUtf8(c.named))) << question.text.toStdString();
            EXPECT_TRUE(question.text.endsWith(QStringLiteral(") in reading reg step 6. Do you whant to continue?")))
                << c.what;
            // Even settings that were not damaged are not kept: the file still holds 12345, but
            // one bad line gives the default for this one too.
            EXPECT_EQ(t.Grunden_Width, 10000) << c.what;
            if (a == Answer::No) {
                // Ended: the user's file stays as it is.
                EXPECT_EQ(result, ProgramSettings::StartupResult::EndProgram) << c.what;
                EXPECT_EQ(prompt.shown().size(), 1u) << c.what;
            } else {
                EXPECT_EQ(result, ProgramSettings::StartupResult::Continue) << c.what;
                // Going on adds a second message that tells the user which file and which line are
                // wrong. After No there is only the question.
                ASSERT_EQ(prompt.shown().size(), 2u) << c.what;
                const auto& shown = prompt.shown()[1];
                EXPECT_EQ(shown.title, QStringLiteral("Settings file"));
                EXPECT_TRUE(shown.text.startsWith(QStringLiteral("The settings file is damaged: ") +
                                                  QDir::toNativeSeparators(ini())));
                EXPECT_TRUE(shown.text.contains(QStringLiteral("\nThe line missing or wrong: ") +
                                                QString::fromUtf8(c.named)))
                    << shown.text.toStdString();
            }
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            // Holds for both answers: going on with the defaults must not overwrite the user's
            // damaged file with them.
            EXPECT_EQ(f.readAll(), bytes) << c.what;
            f.close();
        }
    }
}

// With a settings file both in the data folder and in the start folder, the program asks. The
// three choices are tried in turn: the standard file, the other one for this start, and the other
// one as the new standard.
TEST_F(Startup, ASettingsFileInTheStartFolderAsksWhichOneToUse)
{
    // The standard settings file in the data folder, and another one in a project folder.
    {
        ProgramSettings s(env);
        ASSERT_EQ(firstRun(s), ProgramSettings::StartupResult::Continue);
    }
    const QString other = QDir(root.path()).filePath(QStringLiteral("other"));
    QDir().mkpath(other);
    {
        ProgramSettings s(env);
        // This object is never initialised, so it saves the defaults with one changed value. The
        // width, 2222 here against 10000 in the standard file, later tells which of the two files
        // was read.
        s.Grunden_Width = 2222;
        QString folder = other;
        s.SaveIniFile(folder, prompt);
    }
    env.currentFolder = other;

    struct Case { int choice; int width; QString folder; bool moved; };
    // Choice 0 reads the data folder's file and gives width 10000. Choices 1 and 2 both read the
    // other file and give 2222, but only choice 2 also moves the registry's Ini_Dir to that
    // folder.
    for (const Case& c : {Case{0, 10000, data, false}, Case{1, 2222, other, false}, Case{2, 2222, other, true}}) {
        // The folder table's registry copy keeps the settings-file folder under "Ini_Dir".
        setReg("Ini_Dir", data);
        ProgramSettings t(env);
        windows.choices.push_back({c.choice, 0});
        ASSERT_EQ(t.Initialize({}, windows, prompt), ProgramSettings::StartupResult::Continue) << c.choice;
        EXPECT_EQ(t.SettingsFolder, c.folder) << c.choice;
        EXPECT_EQ(t.Grunden_Width, c.width) << c.choice;
        EXPECT_EQ(reg("Ini_Dir"), c.moved ? other : data) << c.choice;
        // The second field of the choice was 0, so asking is not switched off and the next round
        // gets its window again.
        EXPECT_EQ(regLong("Ini_Dir_Force"), 0);
    }
    // The texts come from the last round. The size is asserted because the lines below read by
    // index.
    ASSERT_EQ(windows.info.size(), 4);
    EXPECT_EQ(windows.info[0], QStringLiteral("There is some uncertainty about where the right program info is stored"));
    EXPECT_TRUE(windows.info[2].startsWith(QDir::toNativeSeparators(ini()) + QStringLiteral(" of date ")));
    EXPECT_TRUE(windows.info[3].endsWith(QStringLiteral("Programversion = 20071")));
    EXPECT_EQ(windows.options[1], QStringLiteral("Use Ini file stored in ") + QDir::toNativeSeparators(other));
    EXPECT_TRUE(windows.options[2].endsWith(QStringLiteral(" And set this as standard")));
    EXPECT_EQ(windows.forceText, QStringLiteral("Dont Ask this anymore"));
}

// Covers two reasons for not asking: a file of an older layout in the start folder, and the force
// setting. No settings-file choice is queued in this test, so such a window would be reported as a
// failure.
TEST_F(Startup, TheForceSettingAndOldFilesNeverAsk)
{
    {
        ProgramSettings s(env);
        ASSERT_EQ(firstRun(s), ProgramSettings::StartupResult::Continue);
    }
    const QString other = QDir(root.path()).filePath(QStringLiteral("other"));
    QDir().mkpath(other);
    env.currentFolder = other;
    {
        // An older layout in the start folder is ignored.
        QFile old(QDir(other).filePath(QStringLiteral("KR7.INI")));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // Gives 20031 as its version, where a file written by this program gives 20071. The file
        // is closed at the end of this block, before the next start looks at it.
        old.write(QByteArray("\x3f\x4e   Version of program:20031\r\n", 32));
    }
    {
        ProgramSettings t(env);
        EXPECT_EQ(t.Initialize({}, windows, prompt), ProgramSettings::StartupResult::Continue);
        EXPECT_EQ(t.SettingsFolder, data);
    }
    {
        ProgramSettings s(env);
        QString folder = other;
        // Replaces the old file with one of the present layout. This is the situation that made
        // the program ask in the test before, so from here on only the force setting keeps the
        // window away.
        s.SaveIniFile(folder, prompt);
    }
    setRegLong("Ini_Dir_Force", 1);
    ProgramSettings t(env);
    EXPECT_EQ(t.Initialize({}, windows, prompt), ProgramSettings::StartupResult::Continue);
    EXPECT_EQ(t.SettingsFolder, data);
}

// Takes away the whole Language folder, so that no fall-back file is left either. The start must
// then tell the user and end.
TEST_F(Startup, WithoutLanguageFilesTheProgramEnds)
{
    QDir(QDir(data).filePath(QStringLiteral("Language"))).removeRecursively();
    ProgramSettings s(env);
    EXPECT_EQ(firstRun(s), ProgramSettings::StartupResult::EndProgram);
    ASSERT_FALSE(prompt.shown().empty());
    // Looks at the last message only, as others may come before it.
    EXPECT_TRUE(prompt.shown().back().text.startsWith(QStringLiteral("Can't find the file ")));
    EXPECT_TRUE(prompt.shown().back().text.endsWith(QStringLiteral(" that's include the textstrings for KR7")));
}

TEST_F(Startup, AnErrorInAStepAsksWhetherToGoOn)
{
    // A folder where the new settings file should be: the new file cannot be written.
    QDir().mkpath(ini());
    // The folder in the file's place stays through both rounds, so the writing fails each time and
    // only the answer differs.
    for (Answer a : {Answer::Yes, Answer::No}) {
        ProgramSettings s(env);
        prompt.clear();
        prompt.answer(a);
        windows.firstStarts.push_back({false, data});
        // The reset makes both rounds first starts. Without it, what the Yes round stored in the
        // registry could make the No round a later start.
        const auto result = s.Initialize(QStringLiteral("reset"), windows, prompt);
        EXPECT_EQ(result, a == Answer::Yes ? ProgramSettings::StartupResult::Continue
                                           : ProgramSettings::StartupResult::EndProgram);
        ASSERT_FALSE(prompt.shown().empty());
        EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("ERROR"));
        EXPECT_TRUE(prompt.shown()[0].text.startsWith(QStringLiteral("There is an error(")));
        // The step named is the same as for a damaged file, so failing to write the new file and
        // failing to read an old one are both reported as step 6.
        EXPECT_TRUE(prompt.shown()[0].text.endsWith(QStringLiteral(") in reading reg step 6. Do you whant to continue?")));
    }
}

// Shows which sign gives way when both are the same. With two commas the thousand sign becomes a
// space and the decimal comma stays; with two spaces the decimal sign becomes a comma and its
// counterpart a point.
TEST_F(Startup, EqualSeparatorsAreWarnedAboutAndTheSystemIsNotChanged)
{
    ProgramSettings s(env);
    s.SDECIMAL = QStringLiteral(",");
    s.STHOUSAND = QStringLiteral(",");
    prompt.answer(Answer::No);
    // No leaves the signs as they are, so the next call meets the same two commas and asks again.
    EXPECT_FALSE(s.CheckNumSign(prompt));
    EXPECT_EQ(prompt.shown()[0].text,
              QStringLiteral("This system is set with same sign for decimalsign and for thousand number sign! "
                             "KR7 dont work with this setting. Do you want to change?"));
    EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("Sign settings"));
    prompt.answer(Answer::Yes);
    EXPECT_TRUE(s.CheckNumSign(prompt));
    EXPECT_EQ(s.STHOUSAND, QStringLiteral(" "));
    EXPECT_EQ(s.SDECIMAL, QStringLiteral(","));
    s.SDECIMAL = QStringLiteral(" ");
    s.STHOUSAND = QStringLiteral(" ");
    prompt.answer(Answer::Yes);
    EXPECT_TRUE(s.CheckNumSign(prompt));
    EXPECT_EQ(s.SDECIMAL, QStringLiteral(","));
    EXPECT_EQ(s.SDECIMALINV, QStringLiteral("."));
    // Three answers were queued for three calls. None is left, so every call did ask its question.
    EXPECT_EQ(prompt.unused(), 0u);
}

// The language picked with the first-start window's flags decides the run's language and is what the new
// settings file and the registry copy keep, whatever the user's locale says; without a pick the locale does.
TEST_F(Startup, TheLanguagePickedInTheFirstStartWindowIsKept)
{
    struct Case {
        QLocale locale;
        QString picked;
        // The name is kept exactly as it was picked, capitals included: a pick gives "SVENSKA",
        // while a Swedish locale without a pick gives "Svenska".
        QString kept;
        QString settingsFileWord;
    };
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale estonian(QLocale::Estonian, QLocale::Estonia);
    const std::vector<Case> cases{
        {english, QStringLiteral("SVENSKA"), QStringLiteral("SVENSKA"), QStringLiteral("Inställningsfil")},
        {swedish, QStringLiteral("ENGLISH"), QStringLiteral("ENGLISH"), QStringLiteral("Settings file")},
        {english, QString(), QStringLiteral("English"), QStringLiteral("Settings file")},
        {swedish, QString(), QStringLiteral("Svenska"), QStringLiteral("Inställningsfil")},
        // A desktop language the program has no texts for: English, unless Swedish is picked.
        {german, QString(), QStringLiteral("English"), QStringLiteral("Settings file")},
        {german, QStringLiteral("SVENSKA"), QStringLiteral("SVENSKA"), QStringLiteral("Inställningsfil")},
        {estonian, QString(), QStringLiteral("English"), QStringLiteral("Settings file")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.locale.name() + QLatin1Char(' ') + c.picked).toStdString());
        // Together with removing the settings file this makes every case a first start, so that
        // its queued window is really shown.
        QDir(env.registryFolder).removeRecursively();
        QFile::remove(ini());
        env.locale = c.locale;
        {
            ProgramSettings s(env);
            windows.pick = c.picked;
            windows.firstStarts.push_back({false, data});
            ASSERT_EQ(s.Initialize({}, windows, prompt), ProgramSettings::StartupResult::Continue);
            EXPECT_EQ(s.DefinedLanguage(), c.kept);
            EXPECT_EQ(s.Language().Strings(7963), c.settingsFileWord);
            EXPECT_EQ(reg("DefinedLanguage"), c.kept);
            QFile f(ini());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            // The file is compared as bytes: a tab follows the colon, and the name is turned into
            // Latin-1 before the search.
            EXPECT_TRUE(f.readAll().contains(("DefinedLanguage:\t" + c.kept).toLatin1()));
        }
        // The next start reads the choice back from the settings file, under the other locale too.
        env.locale = c.locale == english ? swedish : english;
        // The pick is still set in the scripted windows, but it is applied only when the
        // first-start window opens. No window opens here, so the name can only come from what was
        // stored.
        ProgramSettings again(env);
        ASSERT_EQ(again.Initialize({}, windows, prompt), ProgramSettings::StartupResult::Continue);
        EXPECT_EQ(again.DefinedLanguage(), c.kept);
        EXPECT_EQ(again.Language().Strings(7963), c.settingsFileWord);
        // The start-up texts the program still shows while it runs (the file-choice window's heading)
        // speak the language kept, not the one of the desktop the program started on.
        const bool swedishKept = c.settingsFileWord == QStringLiteral("Inställningsfil");
        EXPECT_EQ(again.Language().LStrings(17), swedishKept ? QStringLiteral("saknad fil för") : QStringLiteral("Missing file for"));
        EXPECT_EQ(again.Language().LStrings(23), swedishKept ? QStringLiteral("Klimat fil") : QStringLiteral("Climate files"));
        // The year word held in a field of its own must be that of the loaded language file, not
        // one left from the desktop's language.
        EXPECT_EQ(again.Language().SYearStr, again.Language().Strings(735));
    }
    EXPECT_TRUE(prompt.shown().empty());
}

// The Estonian regional setting follows the language name "Eesti": an installation with the Estonian
// language file keeps the name of an Estonian desktop at the first start and at the next, as it does
// the name a settings file holds; only without that file does the program speak English.
TEST_F(Startup, AnEstonianDesktopKeepsItsLanguageWhereTheInstallationHasItsTexts)
{
    // The English texts under an Estonian file name are enough, as the test is about the file
    // being there and not about what it says.
    ASSERT_TRUE(QFile::copy(QDir(data).filePath(QStringLiteral("Language/English.cod")),
                            QDir(data).filePath(QStringLiteral("Language/Eesti.cod"))));
    env.locale = QLocale(QLocale::Estonian, QLocale::Estonia);
    {
        ProgramSettings s(env);
        ASSERT_EQ(firstRun(s), ProgramSettings::StartupResult::Continue);
        EXPECT_EQ(s.DefinedLanguage(), QStringLiteral("Eesti"));
        // The greeting is Estonian although Eesti.cod holds the English texts, so the LStrings do
        // not come from the language file.
        EXPECT_EQ(s.Language().LStrings(10), QStringLiteral("Tere tulemast KR7 kasutajaks"));
    }
    // Another desktop language for the next start shows that "Eesti" now comes from the settings
    // and not from the locale.
    env.locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
    ProgramSettings again(env);
    ASSERT_EQ(again.Initialize({}, windows, prompt), ProgramSettings::StartupResult::Continue);
    EXPECT_EQ(again.DefinedLanguage(), QStringLiteral("Eesti"));
    EXPECT_EQ(again.DefinedLanguage().toUpper(), QStringLiteral("EESTI"));
    EXPECT_TRUE(prompt.shown().empty()) << prompt.messages().join(u'|').toStdString();
}

// A settings file that names a language without a language file (an earlier start on a German desktop
// wrote "Deutsch") starts in English, the language of the start-up texts of such a name, and says so
// in its name, which the library files and Qt's texts follow; without English.cod the Swedish fall-back
// file is read and the name is Svenska. It ran in Swedish under the name Deutsch.
TEST_F(Startup, ALanguageWithoutTextsInTheSettingsFileGivesALanguageThatIsThere)
{
    // The order matters: the second round deletes English.cod, and nothing puts it back.
    for (const bool withEnglish : {true, false}) {
        SCOPED_TRACE(withEnglish);
        QDir(env.registryFolder).removeRecursively();
        QFile::remove(ini());
        if (!withEnglish) {
            ASSERT_TRUE(QFile::remove(QDir(data).filePath(QStringLiteral("Language/English.cod"))));
            // A year word of the Swedish file's own, to see that the file's word is the one in force.
            QFile sv(QDir(data).filePath(QStringLiteral("Language/Svenska.cod")));
            ASSERT_TRUE(sv.open(QIODevice::ReadOnly));
            QByteArray texts = sv.readAll();
            sv.close();
            const qsizetype year = texts.indexOf("\n735\t");
            ASSERT_GE(year, 0);
            // The replaced range runs from the line break before 735 up to the line break after
            // its text, so both neighbouring lines stay whole. The search starts one past the
            // found place to get the end of this line. C5 is Å in Latin-1, and the escape ends
            // there because r is not a hex digit.
            texts.replace(year, texts.indexOf("\r\n", year + 1) - year, "\n735\t\xC5rtal");
            ASSERT_TRUE(sv.open(QIODevice::WriteOnly | QIODevice::Truncate));
            sv.write(texts);
            sv.close();
        }
        {
            ProgramSettings s(env);
            // This start also has to work without English.cod, although the desktop is English.
            ASSERT_EQ(firstRun(s), ProgramSettings::StartupResult::Continue);
        }
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray content = f.readAll();
        f.close();
        const qsizetype at = content.indexOf("DefinedLanguage:\t");
        ASSERT_GE(at, 0);
        // Replaces the rest of the line whatever name was stored, as it is not the same in both
        // rounds.
        content.replace(at, content.indexOf("\r\n", at) - at, "DefinedLanguage:\tDeutsch");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        ProgramSettings again(env);
        ASSERT_EQ(again.Initialize({}, windows, prompt), ProgramSettings::StartupResult::Continue);
        EXPECT_EQ(again.DefinedLanguage(), withEnglish ? QStringLiteral("English") : QStringLiteral("Svenska"));
        EXPECT_EQ(again.Language().Strings(7963), withEnglish ? QStringLiteral("Settings file") : QStringLiteral("Inställningsfil"));
        EXPECT_EQ(again.Language().LStrings(10), withEnglish ? QStringLiteral("Welcome to KR7") : QStringLiteral("Välkommen till KR7"));
        // The name in brackets follows the language really in use, not the "Deutsch" that the
        // settings file asked for.
        EXPECT_EQ(again.Adress().FileName(QStringLiteral("Window"), prompt),
                  withEnglish ? QStringLiteral("Window [English].KRI") : QStringLiteral("Window [Svenska].KRI"));
        EXPECT_EQ(again.Language().SYearStr, withEnglish ? QStringLiteral("Year") : QString::fromUtf8("Årtal"));
        EXPECT_EQ(again.Language().SYearStr, again.Language().Strings(735));
    }
    EXPECT_TRUE(prompt.shown().empty()) << prompt.messages().join(u'|').toStdString();
}

// An installed program: the data folder is read only and shared; the settings file lies in the user's
// settings folder and projects in the user's documents.
TEST_F(Startup, AnInstalledDataFolderIsOnlyRead)
{
    // The test does not make this folder. That the settings file is found in it later means that
    // the start creates it.
    const QString config = QDir(root.path()).filePath(QStringLiteral("home/config"));
    const QString projects = QDir(root.path()).filePath(QStringLiteral("home/Documents/KR7"));
    env.settingsFolder = config;
    env.currentFolder = config;
    env.projectFolder = projects;
    // Taken before write access is removed and compared after it is given back, so both pictures
    // are taken under the same conditions.
    const QStringList before = kr7::testing::folderSnapshot(data);
    kr7::testing::setTreeWritable(data, false);
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        ProgramSettings s(env);
        // Only the first of the two starts gets a window answer. The count below stays at 1 in
        // both rounds, so the second start finds the settings in the user's folder.
        if (start == 1)
            windows.firstStarts.push_back({false, data});
        ASSERT_EQ(s.Initialize({}, windows, prompt), ProgramSettings::StartupResult::Continue);
        EXPECT_EQ(windows.firstStartShown, 1);
        EXPECT_TRUE(prompt.shown().empty()) << prompt.messages().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(s.SROOTDIR, data);
        EXPECT_EQ(s.SettingsFolder, config);
        EXPECT_TRUE(QFile::exists(QDir(config).filePath(QStringLiteral("KR7.INI"))));
        EXPECT_EQ(s.Adress().Ini()->Dir, config);
        EXPECT_EQ(s.Adress().Project()->Dir, projects);
        EXPECT_EQ(s.Adress().Language()->Dir, QDir(data).filePath(QStringLiteral("Language")));
        EXPECT_EQ(s.Language().Strings(7963), QStringLiteral("Settings file"));
        QString folder;
        // The folder goes in empty and comes back as the one the file was saved in, here the
        // user's settings folder.
        EXPECT_TRUE(s.saveIniFileOrReport(folder, prompt));
        EXPECT_EQ(folder, config);
    }
    // Write access must be back before the fixture goes, as QTemporaryDir deletes the tree and
    // cannot empty a folder it may not write to.
    kr7::testing::setTreeWritable(data, true);
    EXPECT_EQ(kr7::testing::folderSnapshot(data), before);
    EXPECT_FALSE(QFile::exists(ini()));
}

// The settings file lies in the user's folder and names the language folder of the installation that
// wrote it. An installation moved elsewhere (a new place, a new build) still starts: the language comes
// from its own data folder, which the settings then name.
TEST_F(Startup, AMovedInstallationTakesTheLanguageOfItsOwnDataFolder)
{
    const QString config = QDir(root.path()).filePath(QStringLiteral("home/config"));
    env.settingsFolder = config;
    env.currentFolder = config;
    {
        ProgramSettings s(env);
        windows.firstStarts.push_back({false, data});
        ASSERT_EQ(s.Initialize({}, windows, prompt), ProgramSettings::StartupResult::Continue);
        // Swedish is set because the desktop is English: if the moved program lost the user's
        // settings, it would come up in English and the checks below would show it.
        s.Language().DefinedLanguage = QStringLiteral("Svenska");
        QString folder;
        ASSERT_TRUE(s.saveIniFileOrReport(folder, prompt));
    }
    const QString moved = QDir(root.path()).filePath(QStringLiteral("moved/data"));
    QDir().mkpath(QDir(moved).filePath(QStringLiteral("Language")));
    for (const char* name : {"English.cod", "Svenska.cod"})
        ASSERT_TRUE(QFile::copy(QDir(data).filePath(QStringLiteral("Language/") + QLatin1String(name)),
                                QDir(moved).filePath(QStringLiteral("Language/") + QLatin1String(name))));
    // With the old folder gone, the language folder named in the settings leads nowhere, so the
    // texts can only come from the new place.
    ASSERT_TRUE(QDir(data).removeRecursively());
    // Only the program folder changes. The settings file and the registry still carry the old
    // paths.
    env.programFolder = moved;
    prompt.clear();
    ProgramSettings t(env);
    ASSERT_EQ(t.Initialize({}, windows, prompt), ProgramSettings::StartupResult::Continue)
        << prompt.messages().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(prompt.shown().empty()) << prompt.messages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(t.DefinedLanguage(), QStringLiteral("Svenska"));
    EXPECT_EQ(t.Language().Strings(7963), QStringLiteral("Inställningsfil"));
    EXPECT_EQ(t.Adress().Language()->Dir, QDir(moved).filePath(QStringLiteral("Language")));
    // The libraries' folders of the table moved with it.
    EXPECT_EQ(t.Adress().Program()->Dir, moved);
    // Only the beginning of the path is checked, as these libraries may lie in folders below the
    // data folder.
    EXPECT_TRUE(t.Adress().Climate()->Dir.startsWith(moved)) << t.Adress().Climate()->Dir.toStdString();
    EXPECT_TRUE(t.Adress().People()->Dir.startsWith(moved)) << t.Adress().People()->Dir.toStdString();
    // The user's own folders stay.
    EXPECT_EQ(t.Adress().Ini()->Dir, config);
}

// The other sign is the opposite of the decimal sign: a point gives a comma and a comma gives a
// point. For a sign that is neither, it becomes empty and the user is told, but the check still
// returns true.
TEST_F(Startup, TheDecimalSignCheckSettlesTheOtherSignFromTheSystemFormat)
{
    struct Case {
        QLocale locale;
        QString sign;
        QString other;
        bool told;
    };
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("."), QStringLiteral(","), false},
        {QLocale(QLocale::Swedish, QLocale::Sweden), QStringLiteral(","), QStringLiteral("."), false},
        // Arabic digits with the Arabic decimal separator: neither point nor comma.
        {QLocale(QLocale::Arabic, QLocale::Egypt), QString(QChar(0x066B)), QString(), true},
    };
    for (const Case& c : cases) {
        ProgramSettings s(env);
        s.SDECIMAL = c.sign;
        // A mark that no case expects, so the check must really write the value, also where the
        // result is an empty string.
        s.SDECIMALINV = QStringLiteral("?");
        // The prompt is not cleared between the cases, so only the difference tells whether this
        // one showed a message.
        const std::size_t before = prompt.shown().size();
        EXPECT_TRUE(s.CheckDecimalSign(c.locale, prompt)) << c.locale.name().toStdString();
        EXPECT_EQ(s.SDECIMALINV, c.other) << c.locale.name().toStdString();
        EXPECT_EQ(prompt.shown().size() - before, c.told ? 1u : 0u) << c.locale.name().toStdString();
    }
}

TEST_F(Startup, TheDecimalSignCheckLeavesASignTheProgramChoseItself)
{
    ProgramSettings s(env);
    // Equal separators made the program read a comma although the system writes a point.
    s.SDECIMAL = QStringLiteral(",");
    s.SDECIMALINV = QStringLiteral(".");
    // The system writes a point while the settings hold a comma. The check must accept this
    // without a message and must not put the system's sign back.
    EXPECT_TRUE(s.CheckDecimalSign(QLocale(QLocale::English, QLocale::UnitedStates), prompt));
    EXPECT_EQ(s.SDECIMAL, QStringLiteral(","));
    EXPECT_EQ(s.SDECIMALINV, QStringLiteral("."));
    EXPECT_TRUE(prompt.shown().empty());
}
