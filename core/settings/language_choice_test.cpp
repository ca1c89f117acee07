/*
 * Runs the language-choice routines against a temporary language folder, a registry kept under the
 * same temporary folder and a scripted prompt. A test writes its .cod files, calls ChooseLanguage
 * or WhereIsLanguagefiles, and compares what ends up in the Language object, the AdressSpec, the
 * registry and the list of messages. The last test covers the settings-file lines that
 * Language::filing writes and reads. The language learns its folder from the parent object, so
 * SetUp must connect the two before anything is loaded.
 */
#include "core/settings/language_choice.h"

#include "core/files/ansi_codec.h"
#include "core/files/typed_value_file.h"
#include "core/settings/adress.h"
#include "core/settings/benamningar.h"
#include "core/settings/language.h"
#include "core/settings/registry.h"
#include "core/testing/scripted_prompt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

struct Parent : LanguageParent {
    QString folder;
    std::int16_t NumericalPresentation() const override { return 0; }
    QString SCURRENCY() const override { return QStringLiteral("kr"); }
    QString LanguageFolder() const override { return folder; }
};

// GoogleTest builds a new fixture for each test, so no loaded text, registry value or message
// carries over from one test to the next.
class LanguageChoiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent.folder = dir.filePath("Language");
        QDir().mkpath(parent.folder);
        language.setParent(&parent);
        // Points the names file into the temporary folder, where none exists until a test writes
        // one; a user's own names could otherwise change the expected texts.
        language.environment().Benämningar().setNamesFilePath(dir.filePath("names/CustomNames.txt"));
    }
    void writeFile(const QString& name, const QString& text)
    {
        QFile f(QDir(parent.folder).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(toAnsi(text));
    }
    // An empty optional means that the value was not written, which NoLanguageFileAtAll relies on.
    std::optional<QString> reg(const char* name)
    {
        return registry.GetRegString(RegRoot::CurrentUser, Registry::programKey(), name);
    }

    // Must stay the first member: the initializer of registry already asks it for a path. In the
    // same way parent comes before language, which is given its address and so must not outlive
    // it.
    QTemporaryDir dir;
    Parent parent;
    Language language;
    AdressSpec entry;
    Registry registry{dir.filePath("reg")};
    testing::ScriptedPrompt prompt;
};

TEST_F(LanguageChoiceTest, ChosenLanguageIsLoadedAndRemembered)
{
    writeFile("svenska.cod", "1\tett\r\n");
    ChooseLanguage("Svenska", language, entry, registry, prompt);
    EXPECT_EQ(language.DefinedLanguage, "Svenska");
    // The file name is derived from the language name in lower case, while DefinedLanguage keeps
    // the spelling that was passed in.
    EXPECT_EQ(entry.FileName, "svenska.cod");
    EXPECT_EQ(language.Strings(1), "ett");
    EXPECT_EQ(reg("LanguageString"), QString("svenska.cod"));
    EXPECT_EQ(reg("DefinedLanguage"), QString("Svenska"));
    EXPECT_TRUE(prompt.messages().isEmpty());
}

// After a change of language the start-up texts that windows still show (the file-choice window's
// captions, the climate file's description) speak the language of the file read, and the year word is
// the file's.
TEST_F(LanguageChoiceTest, TheStartTextsFollowTheLanguageChosen)
{
    // Starts from the Swedish start texts, so that the English ones below can come from nothing
    // but the change of language.
    language.SetInitLanguage("Svenska");
    ASSERT_EQ(language.LStrings(17), QString::fromUtf8("saknad fil för"));
    writeFile("english.cod", "735\tyear of the file\r\n");
    ChooseLanguage("English", language, entry, registry, prompt);
    EXPECT_EQ(language.LStrings(17), "Missing file for");
    EXPECT_EQ(language.LStrings(21), "Descript");
    EXPECT_EQ(language.SYearStr, "year of the file");
    // A name without a file of its own reads another one; the start texts speak that file's language.
    language.SetInitLanguage("Svenska");
    // There is no Estonian file and english.cod is the sole file in the folder, so that one is
    // read.
    ChooseLanguage("Eesti", language, entry, registry, prompt);
    EXPECT_EQ(language.LoadedFile(), QDir(parent.folder).filePath("english.cod"));
    EXPECT_EQ(language.LStrings(17), "Missing file for");
    writeFile("Svenska.cod", "735\tÅr\r\n");
    ChooseLanguage("Svenska", language, entry, registry, prompt);
    EXPECT_EQ(language.LStrings(17), QString::fromUtf8("saknad fil för"));
}

// A file with damaged lines is still chosen; one message, in its own texts, names the file and the
// lines that were skipped.
TEST_F(LanguageChoiceTest, DamagedLinesAreNamedInOneMessage)
{
    QString text = "8470\tSkipped in\r\n8471\tLines:\r\n8472\tDamaged\r\n-5\tbad\r\n1\tett\r\n";
    for (int i = 0; i < 11; ++i)
        text += "2\t>* *<1>*\r\n";
    writeFile("svenska.cod", text);
    ChooseLanguage("Svenska", language, entry, registry, prompt);
    EXPECT_EQ(language.Strings(1), "ett");
    EXPECT_EQ(reg("DefinedLanguage"), QString("Svenska"));
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, "Skipped in " + QDir::toNativeSeparators(QDir(parent.folder).filePath("svenska.cod")) +
                                          "\nLines: 4, 6, 7, 8, 9, 10, 11, 12, 13, 14 (+2)");
    EXPECT_EQ(prompt.shown()[0].title, "Damaged");
}

// A names file that breaks off is named in a message; the language is chosen all the same.
TEST_F(LanguageChoiceTest, ADamagedNamesFileIsNamed)
{
    // Text 8933 is the message itself; its %1 is replaced by the path of the names file.
    writeFile("svenska.cod", "1\tett\r\n8933\tDamaged names %1\r\n");
    const QString names = dir.filePath("names/CustomNames.txt");
    QDir().mkpath(dir.filePath("names"));
    {
        QFile f(names);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The version line is well formed and the line after it has no tag, which is where the
        // reading breaks off.
        f.write("<FileVersion>1:0:0</>\r\nno tag at all\r\n");
    }
    ChooseLanguage("Svenska", language, entry, registry, prompt);
    EXPECT_EQ(language.Strings(1), "ett");
    EXPECT_EQ(reg("DefinedLanguage"), QString("Svenska"));
    EXPECT_EQ(prompt.messages(), QStringList{"Damaged names " + QDir::toNativeSeparators(names)});

    // Whole again: no message.
    prompt.clear();
    // A names file that does not exist counts as whole, so removing it is enough to silence the
    // message.
    QFile::remove(names);
    ChooseLanguage("Svenska", language, entry, registry, prompt);
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(LanguageChoiceTest, MissingFileLoadsAnotherButRemembersTheOneAskedFor)
{
    writeFile("English.cod", "1\tone\r\n");
    // The stored name and the registry keep deutsch.cod although English.cod supplies the texts.
    ChooseLanguage("Deutsch", language, entry, registry, prompt);
    EXPECT_EQ(entry.FileName, "deutsch.cod");
    EXPECT_EQ(language.Strings(1), "one");
    EXPECT_EQ(reg("LanguageString"), QString("deutsch.cod"));
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(LanguageChoiceTest, NoLanguageFileAtAll)
{
    // The wording follows the name asked for: Swedish for SVENSKA in any letter case, English for
    // Eesti.
    ChooseLanguage("SVENSKA", language, entry, registry, prompt);
    ChooseLanguage("Eesti", language, entry, registry, prompt);
    EXPECT_EQ(prompt.messages(),
              (QStringList{"Kan inte hitta filen svenska.cod som innehåller text strängar för KR7",
                           "Can't find the file Eesti.cod that's include the textstrings for KR7"}));
    EXPECT_EQ(language.DefinedLanguage, "Eesti");
    // The failed load has still filled the table with number placeholders.
    EXPECT_EQ(language.Strings(1), "<1>");
    EXPECT_EQ(reg("LanguageString"), std::nullopt);
}

TEST_F(LanguageChoiceTest, FallBackToSwedish)
{
    // The entry's FileName is set even when nothing could be read, as the next check shows.
    EXPECT_EQ(WhereIsLanguagefiles(language, entry), 0);
    EXPECT_EQ(entry.FileName, "Svenska.cod");
    writeFile("Svenska.cod", "1\tett\r\n");
    EXPECT_EQ(WhereIsLanguagefiles(language, entry), 2);
    EXPECT_EQ(language.Strings(1), "ett");
}

TEST_F(LanguageChoiceTest, SettingsFileLines)
{
    // Direction 1 writes the two lines and direction 2 reads them back, in the same order.
    TypedValueFile out(prompt, language.startupTexts());
    language.DefinedLanguage = "English";
    QString description = "LanguageClass";
    EXPECT_EQ(language.filing(out, 1, description), 1);
    EXPECT_EQ(out.bytes(), QByteArray("ProgramSettings:\tLanguageClass\r\nDefinedLanguage:\tEnglish\r\n"));

    Language other;
    TypedValueFile in(prompt, language.startupTexts());
    in.openReadBytes("ProgramSettings:\tLanguageClass\r\nDefinedLanguage:\tSvenska\r\n");
    QString read;
    EXPECT_EQ(other.filing(in, 2, read), 1);
    EXPECT_EQ(read, "LanguageClass");
    EXPECT_EQ(other.DefinedLanguage, "Svenska");

    TypedValueFile shortFile(prompt, language.startupTexts());
    shortFile.openReadBytes("ProgramSettings:\tLanguageClass\r\n");
    // The answer has to be queued before filing runs. The first line reads well, the second is
    // missing, and filing passes the resulting status 6 on and leaves DefinedLanguage as it was.
    prompt.answer(Answer::Yes);
    EXPECT_EQ(other.filing(shortFile, 2, read), 6);
    EXPECT_EQ(other.DefinedLanguage, "Svenska");
}

}  // namespace
}  // namespace kr7
