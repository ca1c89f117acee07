/*
 * Tests the lookup and the tool operations on real files in two temporary folders, one standing
 * for the installed language folder and one for the user's home. Each test writes its language
 * files first and then builds the service, which deletes the old log and loads files at the first
 * lookup. Results are checked through returned texts, the bytes written to the user's folder and
 * the messages the scripted prompt collected. Several tests also compare snapshots of the
 * installed folder to show that nothing was written there.
 */
#include "core/settings/std_lang.h"

#include "core/files/ansi_codec.h"
#include "core/testing/disk_full.h"
#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// definedLanguage hands out the field itself, so a test can change the language and also see the
// service's rewrite of it.
struct Settings : StdLangSettings {
    QString folder;
    QString language = QStringLiteral("Svenska");
    QString currency = QStringLiteral("kronor");
    QString languageFolder() const override { return folder; }
    QString& definedLanguage() override { return language; }
    QString currencyName() const override { return currency; }
    QString user;
    QString userFolder() const override { return user; }
};

// The service keeps references to settings, texts and prompt, so these belong to the fixture and
// outlive the service objects made in the tests.
class StdLangTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings.folder = dir.path();
        // This folder is not created here; the service has to make it when it first writes.
        settings.user = own.filePath("KR7/Language");
    }
    // Writes into the installed folder, in the ANSI encoding that the service reads.
    void write(const QString& name, const QString& text)
    {
        QFile f(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(toAnsi(text));
    }
    QString read(const QString& name) { return readIn(dir.path(), name); }
    // Creates the user's folder first, as a test may call this before the service has written
    // anything.
    void writeOwn(const QString& name, const QString& text)
    {
        ASSERT_TRUE(QDir().mkpath(settings.user));
        ASSERT_TRUE(testing::putFileBytes(QDir(settings.user).filePath(name), toAnsi(text)));
    }
    // A file the service wrote into the user's folder.
    QString readOwn(const QString& name) { return readIn(settings.user, name); }
    static QString readIn(const QString& folder, const QString& name)
    {
        QFile f(QDir(folder).filePath(name));
        // The special text keeps a missing file apart from an empty one.
        return f.open(QIODevice::ReadOnly) ? fromAnsi(f.readAll()) : QString("<missing>");
    }

    QTemporaryDir dir;  // the installed language folder
    QTemporaryDir own;  // the user's home
    Settings settings;
    testing::MapTexts texts{{8904, "Kunde inte skriva %1."},
                            {9201, "Internt fel (%1)."},
                            {9202, "Filen finns. Skriva över?"},
                            {9203, "Skriva över"},
                            {9204, "Filen finns inte."}};
    testing::ScriptedPrompt prompt;
};

TEST_F(StdLangTest, LookupInTheWindowFileAndTheSharedFile)
{
    // The capital in "<Power>" keeps that row from being found. The remark after "</>" is ignored,
    // the line without a pair becomes an empty row, and "second" is not reached because the first
    // "max power" wins.
    write("Power_Svenska.txt", "<Power>Effekt</>\r\n"
                               "<max power>Största EFFEKT</> comment\r\n"
                               "no pair here\r\n"
                               "<max power>second</>\r\n"
                               "<cost>Pris i #(currency)#</>\r\n");
    write("Standard_Svenska.txt", "<close>Stäng</>\r\n<ok>Ok > klar</>\r\n");
    StdLang_Class lang(settings, texts, prompt);
    EXPECT_EQ(lang.S("max power", "Power"), QString::fromUtf8("Största EFFEKT"));
    // The capital in the key asks for a capital first letter and small letters after it, so the
    // stored "EFFEKT" is lowered. "CASE" switches this off, and the marker switches it on for a
    // key in small letters.
    EXPECT_EQ(lang.S("Max power", "Power"), QString::fromUtf8("Största effekt"));
    EXPECT_EQ(lang.S("Max power", "Power", "", "CASE"), QString::fromUtf8("Största EFFEKT"));
    EXPECT_EQ(lang.S("**FCU*max power", "Power"), QString::fromUtf8("Största effekt"));
    EXPECT_EQ(lang.S("cost", "Power"), "Pris i kronor");
    // The window's file has no "close", so the shared file answers.
    EXPECT_EQ(lang.S("close", "Power"), QString::fromUtf8("Stäng"));
    EXPECT_EQ(lang.S("ok"), "Ok > klar");
    EXPECT_EQ(lang.S_FirstLarge("max power", "Power"), QString::fromUtf8("Största effekt"));
    // The text is lowered as a whole before the given word is raised.
    EXPECT_EQ(lang.S_FirstLarge("max power", "Power", "", "", "effekt"), QString::fromUtf8("Största EFFEKT"));
    EXPECT_EQ(lang.S_AllLarge("close"), QString::fromUtf8("STÄNG"));
    EXPECT_EQ(lang.S_AllSmall("max power", "Power"), QString::fromUtf8("största effekt"));
    // A window without a file gets the shared texts.
    EXPECT_EQ(lang.S("close", "Other"), QString::fromUtf8("Stäng"));
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(StdLangTest, KeysFoundNowhere)
{
    write("Standard_Svenska.txt", "<close>Stäng</>\r\n");
    StdLang_Class lang(settings, texts, prompt);
    // Neither file has the key, so it comes back itself, with the "ç" put in.
    EXPECT_EQ(lang.S("Facade", "W"), QString::fromUtf8("Façade"));
    EXPECT_EQ(lang.S("new text", "", QString::fromUtf8("Ny text")), "Ny text");
    // Without two letters the key is not logged, which is why the four calls leave three rows.
    EXPECT_EQ(lang.S("%", ""), "%");
    EXPECT_EQ(lang.S("Total #(currency)#", ""), "Total kronor");
    const QStringList log = readOwn("NotSetText.txt").split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(log.size(), 3);
    // LastMenu holds the window whose slot was looked for last, here "W".
    EXPECT_EQ(log[0], QString::fromUtf8("<Façade> ActualMenu=0 MenuName=Standard LastMenu=W"));
    EXPECT_EQ(log[1], "<new text>Ny text</>   New row to language file  " + QString(59, '*'));

    // Building the second service deletes the log of the first. In English, a key found nowhere is
    // its own text and leaves no log row.
    settings.language = "English";
    StdLang_Class english(settings, texts, prompt);
    EXPECT_FALSE(QFile::exists(english.logFile()));
    EXPECT_EQ(english.S("Nothing here", "W"), "Nothing here");
    EXPECT_FALSE(QFile::exists(english.logFile()));

    EXPECT_EQ(english.S("Sommartid"), QString());
    // A Swedish word as a key, or the mode passed as the gauge, is a fault of the calling program; the
    // lookup with the wrong gauge goes on.
    EXPECT_EQ(english.S("close", "", "CASE"), "close");
    // The order follows the calls: the Swedish word stops its lookup with an empty text, the wrong
    // gauge only adds a message.
    EXPECT_EQ(prompt.messages(), (QStringList{"sommar in stlan", "error in stlan"}));
}

TEST_F(StdLangTest, SentenceCapitals)
{
    write("Standard_Svenska.txt", "<t>ett. två 3 tre! ... abc</>\r\n");
    StdLang_Class lang(settings, texts, prompt);
    // The "." raises the "t" of "två", passing the space. The "!" raises "a", the first two of the
    // three dots raise "b" and "c", and the last finds no small letter left. The "t" of "tre"
    // follows no mark and stays small.
    EXPECT_EQ(lang.S_FirstLarge_Adv("t"), QString::fromUtf8("Ett. Två 3 tre! ... ABC"));
}

// The file is named with "svenska", so the lookup succeeds only if the name is rewritten before
// the path is built.
TEST_F(StdLangTest, SwedishNameIsRewritten)
{
    settings.language = "swedish";
    write("Standard_svenska.txt", "<a>b</>\r\n");
    StdLang_Class lang(settings, texts, prompt);
    EXPECT_EQ(lang.S("a"), "b");
    EXPECT_EQ(settings.language, "svenska");
}

TEST_F(StdLangTest, ToolOperations)
{
    StdLang_Class lang(settings, texts, prompt);
    const WindowRows window{"Power", "Max Power", {"Close", "Cost in SEK"}};
    // Taken before the first operation and compared after those that write the window's file.
    const QStringList installed = testing::folderSnapshot(dir.path());
    // No file exists yet, so no question is asked and no answer has to be scripted.
    lang.CreateFile(window, 0);
    EXPECT_EQ(readOwn("Power_Svenska.txt"), "<Power>Max Power</>\r\n<close>Close</>\r\n<cost in sek>Cost in SEK</>\r\n");

    // Now the user's copy exists. The No must leave the first content in place, so the caption "X"
    // does not appear.
    prompt.answer(Answer::No);
    lang.CreateFile(WindowRows{"Power", "X", {}}, 0);
    EXPECT_EQ(prompt.messages(), QStringList{QString::fromUtf8("Filen finns. Skriva över?")});
    EXPECT_TRUE(readOwn("Power_Svenska.txt").startsWith("<Power>Max Power</>"));

    // 2: the window's texts become the texts, the keys stay.
    lang.CreateFile(WindowRows{"Power", "Största effekt", {"Stäng", "Kostnad"}}, 2);
    // The first key turns from "Power" to "power", because PrintF lowers the stored keys it keeps.
    EXPECT_EQ(readOwn("Power_Svenska.txt"),
              QString::fromUtf8("<power>Största effekt</>\r\n<close>Stäng</>\r\n<cost in sek>Kostnad</>\r\n"));
    // 1: the window's texts become the keys, the texts stay.
    lang.CreateFile(WindowRows{"Power", "Max Power", {"Close", "Cost", "Extra"}}, 1);
    // Four window texts meet three stored rows, so "Extra" has no text to take and gets an empty
    // one.
    EXPECT_EQ(readOwn("Power_Svenska.txt"), QString::fromUtf8("<max power>Största effekt</>\r\n<close>Stäng</>\r\n"
                                                           "<cost>Kostnad</>\r\n<extra></>\r\n"));

    // The installed folder is only read.
    EXPECT_EQ(testing::folderSnapshot(dir.path()), installed);

    prompt.clear();
    lang.CreateFile(WindowRows{"Other", "Other", {}}, 3);
    EXPECT_EQ(prompt.messages(), QStringList{"Filen finns inte."});
    // The user's copy of the Swedish file is the one converted.
    write("Power_svenska.txt", "<Installed>Installerad</>\r\n");
    // The line without a pair keeps its row and shows up as "<></>" in the converted file.
    writeOwn("Power_svenska.txt", "<Max power>Största</>\r\nno pair\r\n");
    write("standard_svenska.txt", "<close>Stäng</>\r\n");
    lang.CreateFile(window, 3);
    lang.CreateFile(window, 4);
    EXPECT_EQ(readOwn("Power_english.txt"), "<max power>max power</>\r\n<></>\r\n");
    EXPECT_EQ(readOwn("standard_english.txt"), "<close>close</>\r\n");
}

TEST_F(StdLangTest, RepeatedRowsRemoved)
{
    // The first two "a" rows with text "A" are equal, so one goes. "a" and "Other" differ from it
    // in text and stay, while the tail and the line without a pair are lost.
    write("Power_Svenska.txt", "<a>A</>\r\n<b>B</> tail\r\nnot a pair\r\n<a>A</>\r\n<a>a</>\r\n<a>Other</>\r\n");
    StdLang_Class lang(settings, texts, prompt);
    EXPECT_FALSE(lang.DeleteSameRows("Missing"));
    EXPECT_TRUE(lang.DeleteSameRows("Power"));
    EXPECT_EQ(readOwn("Power_Svenska.txt1"), "<a>A</>\r\n<b>B</>\r\n<a>a</>\r\n<a>Other</>\r\n");
    // A second run works on the same source, as the result went to the path ending in "1". Each of
    // the two successful runs beeps once, and the missing window shows nothing.
    EXPECT_TRUE(lang.DeleteSameRows("Power"));
    EXPECT_EQ(prompt.shown().size(), 2u);
}

}  // namespace

// A program whose language folder is installed read only keeps the log and the tool's files in a folder
// of the user's: the installed folder is only read, and a window file of the user's is read before the
// installed one.
TEST_F(StdLangTest, WhatTheServiceWritesLiesInTheUsersFolder)
{
    write("Standard_Svenska.txt", "<close>Stäng</>\r\n<open>Öppna</>\r\n");
    const QStringList installed = testing::folderSnapshot(dir.path());
    // Takes away write access, so any attempt to write into the installed folder would fail as
    // well as show in the snapshot.
    testing::setTreeWritable(dir.path(), false);
    {
        StdLang_Class lang(settings, texts, prompt);
        EXPECT_EQ(lang.S("new text", "", QString::fromUtf8("Ny text")), "Ny text");
        EXPECT_EQ(lang.logFile(), QDir(settings.user).filePath("NotSetText.txt"));
        EXPECT_TRUE(QFile::exists(lang.logFile()));
        // Reads the installed file and writes the user's copy. The two stored keys "close" and
        // "open" take the caption "Standard" and the control text "Close".
        lang.CreateFile(WindowRows{"Standard", "Standard", {"Close"}}, 2);
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join('|').toStdString();
    }
    // Access is given back before the checks, so the temporary folder can be removed at the end.
    testing::setTreeWritable(dir.path(), true);
    EXPECT_EQ(testing::folderSnapshot(dir.path()), installed);
    // A new service is needed to see the user's copy, since a shared file already loaded is not
    // read again.
    StdLang_Class again(settings, texts, prompt);
    EXPECT_EQ(again.fileOf("Standard"), QDir(settings.user).filePath("Standard_Svenska.txt"));
    // The window's texts took the places of the stored ones, row by row.
    EXPECT_EQ(again.S("close"), "Standard");
    EXPECT_EQ(again.S("open"), "Close");
}

// A file the tool cannot write is reported by name in the language in force.
TEST_F(StdLangTest, AToolFileThatCannotBeWrittenIsReported)
{
    write("Power_Svenska.txt", "<Power>Effekt</>\r\n");
    // A file where the user's folder should be.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settings.user).absolutePath()));
    // With a file at this path the folder cannot be created, so the write must fail. Reading still
    // works, from the installed folder.
    ASSERT_TRUE(testing::putFileBytes(settings.user, "in the way"));
    StdLang_Class lang(settings, texts, prompt);
    lang.CreateFile(WindowRows{"Power", "Effekt", {}}, 2);
    ASSERT_EQ(prompt.messages().size(), 1);
    // Only the start is compared, because the reason for the failure may follow on a second line.
    EXPECT_TRUE(prompt.messages()[0].startsWith(
        QStringLiteral("Kunde inte skriva %1.").arg(QDir::toNativeSeparators(QDir(settings.user).filePath("Power_Svenska.txt")))))
        << prompt.messages()[0].toStdString();
}

}  // namespace kr7
