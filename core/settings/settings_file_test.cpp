/*
 * Checks how ProgramSettings is saved to and loaded from KR7.INI, using real files in a temporary
 * folder. The usual path is to save one object, edit the lines of the file if the case needs it,
 * load them into a second object, and compare members, file bytes and the messages shown. The file
 * is a sequence of "key, tab, value" lines whose order matters, so the helpers find a line by its
 * key and tests then count on from there. The fixture supplies a fixed environment and a scripted
 * prompt, whose answer has to be queued before the call that asks.
 */
#include "core/settings/program_settings.h"

#include "core/base/errors.h"
#include "core/files/ansi_codec.h"
#include "core/settings/language.h"
#include "core/settings/printer_prop.h"
#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kr7;
using kr7::testing::ScriptedPrompt;

namespace {

// Points the folders at the test's own temporary folder, so that defaults derived from them don't
// depend on the machine or touch a real profile.
SettingsEnvironment testEnvironment(const QString& folder)
{
    SettingsEnvironment env;
    env.programFolder = folder;
    env.programFile = QDir(folder).filePath(QStringLiteral("kr7"));
    env.currentFolder = folder;
    env.tempFolder = folder;
    env.userProfile = folder;
    // Fixed, because the tests expect settings such as DefinedLanguage "English" whatever locale
    // the machine runs with.
    env.locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
    env.registryFolder = QDir(folder).filePath(QStringLiteral("registry"));
    // A constant date keeps whatever is derived from today the same on each run.
    env.today = [] { return QDate(2016, 5, 9); };
    return env;
}

// Uses EXPECT because ASSERT needs a function returning void. After a failed open the test goes on
// with an empty array, so callers that index into the bytes check the size first or rely on a save
// that worked.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

// ASSERT leaves this helper but not the calling test. The file is closed when f goes out of scope,
// so the bytes are on disk before the caller loads them.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QStringList linesOf(const QByteArray& bytes)
{
    QStringList lines = fromAnsi(bytes).split(QStringLiteral("\r\n"));
    // The file ends with a line break, which split turns into one empty extra entry. Without
    // removing it, lines.last() would not be the last setting and joinLines would add a blank
    // line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Reverses linesOf: the break after the last line is put back too, so an unedited list gives the
// same bytes again.
QByteArray joinLines(const QStringList& lines)
{
    QByteArray out;
    for (const QString& l : lines)
        out += toAnsi(l) + "\r\n";
    return out;
}

// Compares the whole text before the first tab and returns the first match, or -1. A key that
// occurs twice, such as Indata_Mode, is therefore found at its first line, and the second has to
// be reached by adding 1.
qsizetype indexOfKey(const QStringList& lines, const QString& key)
{
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].section(QLatin1Char('\t'), 0, 0) == key)
            return i;
    return -1;
}

// Returns everything after the first tab. "<missing>" keeps an absent key apart from a key with an
// empty value, which StaplesPropRefName really has.
QString valueOf(const QStringList& lines, const QString& key)
{
    const qsizetype i = indexOfKey(lines, key);
    return i < 0 ? QStringLiteral("<missing>") : lines[i].section(QLatin1Char('\t'), 1);
}

// Gives each test a new folder, which QTemporaryDir removes afterwards. The members are
// initialised in the order they are declared, so dir has to stay first: env, folder and path are
// built from it.
struct SettingsFile : ::testing::Test {
    QTemporaryDir dir;
    SettingsEnvironment env = testEnvironment(dir.path());
    ScriptedPrompt prompt;
    QString folder = dir.path();
    QString path = QDir(dir.path()).filePath(QStringLiteral("KR7.INI"));

    // Settings with many values away from their defaults.
    void changeMany(ProgramSettings& s)
    {
        // The accented letters show whether text survives the conversion to ANSI and back.
        s.Name = QStringLiteral("Namn med å ä ö");
        s.Grunden_Width = 40000;
        s.Grunden_Top = -120;
        s.AutoCalc = 0;
        s.StaplesPropBW = true;
        s.StaplesPropEMax = 123.456f;
        s.EnergyCostHeat = 0.1f;
        // Small enough to need an exponent or many decimals, so a writer with a fixed number of
        // decimals would lose it.
        s.Batch_andel_0 = 1e-7f;
        s.setLimitValue(2, 2, 7.25f);
        s.lineColorEntry(10, 10) = 65535;
        s.lPs_directory(3, 2) = QStringLiteral("C:\\Gammal\\Mapp");
        s.setDiagOption_m2(10, 1);
        s.setPartdesk(1, 1);
        s.setCount_Form_Max(3, 7);
        // The four StdPr values of row 0 become the digits of its StandardPrint line, in the order
        // StdPr1, StdPr2, StdPr2a, StdPr3. New settings write 0010 for this row; these four calls
        // make it 1011.
        s.setStdPr1(0, 1);
        s.setStdPr2(0, 0);
        s.setStdPr2a(0, 1);
        s.setStdPr3(0, 1);
        s.setBlanketHeader(12, QStringLiteral("Rad tolv"));
        s.setBlanketHeaderIndex(12, 2, 9);
        s.setBlanketOriginal(10, QStringLiteral("Fält"));
        // The recent list counts from 1 and is written as far as this count, so it has to cover
        // entries 1 and 2 set below.
        s.ProjectFileMemoryNrAct = 2;
        s.projectFileMemoryEntry(1) = QStringLiteral("C:\\Projekt\\Hus.kr7");
        s.projectFileMemoryEntry(2) = QStringLiteral("C:\\Projekt\\Skola.kr7");
        // Favourites count from 0 and new settings have seven, in slots 0 to 6. The count has to
        // rise to 8 for slot 7 to reach the file.
        s.TotalAnalys_Fav_Ant = 8;
        s.setTotalAnalys_Fav_Name(7, QStringLiteral("Egen"));
        s.setTotalAnalys_Fav_File(7, QStringLiteral("egen.kr7ta"));
        s.prints().FontName = QStringLiteral("Courier");
        s.prints().mm_scale = 1;
        s.Language().DefinedLanguage = QStringLiteral("Svenska");
        // This is the last row of the file, so a changed value here shows that reading and writing
        // go right to the end.
        s.ExcelExportToClipboard = -1;
    }
};

}  // namespace

// Comparing the bytes of the two saves covers settings that have no check of their own: a changed
// value that was lost in reading would be written back as its default and change the file.
TEST_F(SettingsFile, WriteReadWriteGivesTheSameBytes)
{
    QByteArray first;
    {
        ProgramSettings s(env);
        changeMany(s);
        s.SaveIniFile(folder, prompt);
        first = readAll(path);
    }
    ProgramSettings t(env);
    ASSERT_EQ(t.Load_ProgramImage_ADM(path, prompt), 1);
    EXPECT_EQ(t.Name, QStringLiteral("Namn med å ä ö"));
    EXPECT_EQ(t.Grunden_Width, 40000);
    EXPECT_EQ(t.Grunden_Top, -120);
    EXPECT_TRUE(t.StaplesPropBW);
    EXPECT_FLOAT_EQ(t.StaplesPropEMax, 123.456f);
    EXPECT_FLOAT_EQ(t.LimitValue(2, 2), 7.25f);
    EXPECT_EQ(t.lineColorEntry(10, 10), 65535);
    EXPECT_EQ(t.lPs_directory(3, 2), QStringLiteral("C:\\Gammal\\Mapp"));
    EXPECT_EQ(t.StdPr1(0), 1);
    EXPECT_EQ(t.StdPr2a(0), 1);
    EXPECT_EQ(t.StdPr3(0), 1);
    EXPECT_EQ(t.BlanketHeaderIndex(12, 2), 9);
    EXPECT_EQ(t.projectFileMemoryEntry(2), QStringLiteral("C:\\Projekt\\Skola.kr7"));
    EXPECT_EQ(t.TotalAnalys_Fav_File(7), QStringLiteral("egen.kr7ta"));
    EXPECT_EQ(t.prints().FontName, QStringLiteral("Courier"));
    EXPECT_EQ(t.prints().mm_scale, 1);
    EXPECT_EQ(t.DefinedLanguage(), QStringLiteral("Svenska"));
    EXPECT_EQ(t.ProgramVersion, 201605);

    // SaveIniFile takes the folder by reference and can fill it in, so a copy is passed here.
    QString again = folder;
    t.SaveIniFile(again, prompt);
    EXPECT_EQ(readAll(path), first);
    EXPECT_TRUE(prompt.shown().empty());
}

// Pins the layout itself, which a round trip can't do: a reader and a writer that changed in the
// same way would still agree with each other.
TEST_F(SettingsFile, HeaderAndFirstLinesAndTheLastRow)
{
    ProgramSettings s(env);
    s.SaveIniFile(folder, prompt);
    const QByteArray bytes = readAll(path);
    ASSERT_GT(bytes.size(), 2);
    // The first two bytes hold the layout version, low byte first: 103 + 78 * 256 = 20071, the
    // number repeated as text in the same line.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 103);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 78);
    const QStringList lines = linesOf(bytes);
    EXPECT_EQ(lines[0].mid(2), QStringLiteral("   Version of program:20071"));
    EXPECT_EQ(lines[1], QStringLiteral("ProgramSettings:\tKR7programsettings"));
    EXPECT_EQ(lines[2], QStringLiteral("Name\t"));
    EXPECT_EQ(lines.last(), QStringLiteral("ExcelExportToClipboard\t0"));
    EXPECT_EQ(valueOf(lines, QStringLiteral("ProgramVersion")), QStringLiteral("201605"));
    EXPECT_EQ(valueOf(lines, QStringLiteral("StaplesPropRefName")), QString());
    EXPECT_EQ(valueOf(lines, QStringLiteral("StandardPrint(0)")), QStringLiteral("0010"));
    EXPECT_EQ(valueOf(lines, QStringLiteral("StandardPrint(17)")), QStringLiteral("0000"));
    EXPECT_EQ(valueOf(lines, QStringLiteral("EkonomiFärg")), QStringLiteral("0"));
    EXPECT_EQ(valueOf(lines, QStringLiteral("HourScale")), QStringLiteral("True"));
    EXPECT_EQ(valueOf(lines, QStringLiteral("StaplesPropCool")), QStringLiteral("True"));
    EXPECT_EQ(valueOf(lines, QStringLiteral("LLimitValue(1,1)")), QStringLiteral("28"));
    EXPECT_EQ(valueOf(lines, QStringLiteral("PrinterPropClass:")), QStringLiteral("LPrints"));
    // Counts from the heading of the nested printer block, so a line added to or dropped from the
    // block moves Status and fails here.
    EXPECT_EQ(lines[indexOfKey(lines, QStringLiteral("PrinterPropClass:")) + 21], QStringLiteral("Status\t0"));
    EXPECT_EQ(valueOf(lines, QStringLiteral("DefinedLanguage:")), QStringLiteral("English"));
    // The two Indata_Mode lines follow each other.
    const qsizetype mode = indexOfKey(lines, QStringLiteral("Indata_Mode"));
    EXPECT_EQ(lines[mode + 1], QStringLiteral("Indata_Mode\t0"));
    // The favourites follow their count.
    const qsizetype fav = indexOfKey(lines, QStringLiteral("TotalAnalys_Fav_ant"));
    EXPECT_EQ(lines[fav], QStringLiteral("TotalAnalys_Fav_ant\t7"));
    EXPECT_EQ(lines[fav + 1], QStringLiteral("mTotalAnalys_Fav_Name(0)\tStandardanalys nybyggda bostäder"));
}

// The third argument replaces the default version 20071 in the header. Here the bytes are 193 + 78
// * 256 = 20161, and the loader has to accept this number as well and read the values that follow.
TEST_F(SettingsFile, TheExitCommandsVersionIsReadAlike)
{
    ProgramSettings s(env);
    s.Grunden_Left = 777;
    s.SaveIniFile(folder, prompt, 20161);
    const QByteArray bytes = readAll(path);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 193);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 78);
    EXPECT_EQ(ProgramSettings::settingsFileVersion(path), 20161);
    ProgramSettings t(env);
    ASSERT_EQ(t.Load_ProgramImage_ADM(path, prompt), 1);
    EXPECT_EQ(t.Grunden_Left, 777);
}

// The file says five entries but holds three, because the maximum is 3. The reader has to make the
// same cut: if it trusted the count, it would take the Pver line as entry 4 and every later line
// would be out of step.
TEST_F(SettingsFile, RecentListCountIsCutToTheMaximumOnBothSides)
{
    {
        ProgramSettings s(env);
        s.setProjectFileMemoryNrMax(3);
        s.ProjectFileMemoryNrAct = 5;
        for (int i = 1; i <= 5; ++i)
            s.projectFileMemoryEntry(i) = QStringLiteral("P%1").arg(i);
        // The count line is written before the cut.
        s.SaveIniFile(folder, prompt);
    }
    const QStringList lines = linesOf(readAll(path));
    const qsizetype act = indexOfKey(lines, QStringLiteral("ProjectFileMemoryNrAct"));
    EXPECT_EQ(lines[act], QStringLiteral("ProjectFileMemoryNrAct\t5"));
    EXPECT_EQ(lines[act + 3], QStringLiteral("LProjectFileMemory(3)\tP3"));
    EXPECT_EQ(lines[act + 4], QStringLiteral("Pver\t"));

    ProgramSettings t(env);
    ASSERT_EQ(t.Load_ProgramImage_ADM(path, prompt), 1);
    EXPECT_EQ(t.ProjectFileMemoryNrAct, 3);
    EXPECT_EQ(t.projectFileMemoryEntry(3), QStringLiteral("P3"));
    EXPECT_TRUE(t.projectFileMemoryEntry(4).isEmpty());
}

// With a count of 0 the next setting follows the count line directly, without a placeholder line.
TEST_F(SettingsFile, NoFavouritesWriteNoFavouriteLines)
{
    ProgramSettings s(env);
    s.TotalAnalys_Fav_Ant = 0;
    s.SaveIniFile(folder, prompt);
    const QStringList lines = linesOf(readAll(path));
    const qsizetype fav = indexOfKey(lines, QStringLiteral("TotalAnalys_Fav_ant"));
    EXPECT_EQ(lines[fav + 1], QStringLiteral("CheckVersionStatus\t1"));
}

// Puts values into the file that a save would not write, to pin how each kind of member converts
// its text.
TEST_F(SettingsFile, ValuesAreReadByTheMembersKind)
{
    ProgramSettings s(env);
    s.SaveIniFile(folder, prompt);
    QStringList lines = linesOf(readAll(path));
    // Replaces the first line with this key. The ASSERT stops a misspelt key from indexing with
    // -1, but it leaves just the lambda, not the test.
    auto set = [&](const char* key, const char* value) {
        const qsizetype i = indexOfKey(lines, QString::fromUtf8(key));
        ASSERT_GE(i, 0) << key;
        lines[i] = QString::fromUtf8(key) + QLatin1Char('\t') + QString::fromUtf8(value);
    };
    set("StaplesPropBW", "true");       // only "True" is true
    set("HourScale", "False");
    set("ProgramVersion", "199000");    // never read back
    set("StaplesPropRefName", "kept?"); // dropped
    set("Timbas", "3.5");               // rounded halves to even
    set("Tidskonstant", "abc");         // no number: 0
    set("StaplesPropEMax", "2.5E+3");
    set("StandardPrint(2)", "9x1");     // a missing or non-digit character gives 0
    set("StaplesPropNrOfCol", "30");    // more columns than the results window shows: its last, 25
    // Both lines are edited by index because set would reach the first one alone. The different
    // values 4 and 5 show that the later line wins.
    const qsizetype mode = indexOfKey(lines, QStringLiteral("Indata_Mode"));
    lines[mode] = QStringLiteral("Indata_Mode\t4");
    lines[mode + 1] = QStringLiteral("Indata_Mode\t5");
    writeAll(path, joinLines(lines));

    ProgramSettings t(env);
    // Starts as true, so the false expected below can only have come from the file.
    t.StaplesPropBW = true;
    ASSERT_EQ(t.Load_ProgramImage_ADM(path, prompt), 1);
    EXPECT_FALSE(t.StaplesPropBW);
    EXPECT_FALSE(t.HourScale);
    EXPECT_EQ(t.ProgramVersion, 201605);
    EXPECT_EQ(t.Timbas, 4);
    EXPECT_EQ(t.Tidskonstant, 0);
    EXPECT_FLOAT_EQ(t.StaplesPropEMax, 2500.0f);
    // "9x1" is taken character by character: 9, then 0 for the x, then 1, and 0 for the fourth
    // character that isn't there.
    EXPECT_EQ(t.StdPr1(2), 9);
    EXPECT_EQ(t.StdPr2(2), 0);
    EXPECT_EQ(t.StdPr2a(2), 1);
    EXPECT_EQ(t.StdPr3(2), 0);
    EXPECT_EQ(t.Indata_Mode, 5);
    EXPECT_EQ(t.StaplesPropNrOfCol, 25);
    QString again = folder;
    t.SaveIniFile(again, prompt);
    EXPECT_EQ(valueOf(linesOf(readAll(path)), QStringLiteral("StaplesPropRefName")), QString());
}

// A file with an older version number is recognised but its lines are skipped. Loading still
// returns 1, so that result doesn't prove that values were read; 0 is kept for a file that doesn't
// exist.
TEST_F(SettingsFile, AnOlderLayoutIsNotReadAndNotChanged)
{
    QByteArray old("\x3f\x4e   Version of program:20031\r\nName\tOld\r\n", 43);
    ASSERT_EQ(ProgramSettings::settingsFileVersion(QString()), 0);
    writeAll(path, old);
    EXPECT_EQ(ProgramSettings::settingsFileVersion(path), 20031);
    ProgramSettings t(env);
    EXPECT_EQ(t.Load_ProgramImage_ADM(path, prompt), 1);
    // "Old" would be here if the Name line had been read.
    EXPECT_TRUE(t.Name.isEmpty());
    EXPECT_EQ(readAll(path), old);
    EXPECT_EQ(t.Load_ProgramImage_ADM(QDir(folder).filePath(QStringLiteral("none.ini")), prompt), 0);
}

// A file that ends early is treated differently from one with a wrong line: the user is asked. No
// returns 1, keeps the values read so far and leaves the file in place, while settings after the
// cut stay at their defaults.
TEST_F(SettingsFile, ShortFileAnsweredNoKeepsWhatWasRead)
{
    {
        ProgramSettings s(env);
        changeMany(s);
        s.SaveIniFile(folder, prompt);
    }
    QStringList lines = linesOf(readAll(path));
    const qsizetype cut = indexOfKey(lines, QStringLiteral("Grunden_Width"));  // keep up to Grunden_Height
    writeAll(path, joinLines(lines.mid(0, cut)));

    ProgramSettings t(env);
    prompt.answer(Answer::No);
    EXPECT_EQ(t.Load_ProgramImage_ADM(path, prompt), 1);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, QStringLiteral("Corrupt inifile. Do you whant to recreate it?"));
    EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("Error in reading inifile"));
    EXPECT_EQ(prompt.shown()[0].buttons, Buttons::YesNo);
    EXPECT_EQ(t.Name, QStringLiteral("Namn med å ä ö"));
    EXPECT_EQ(t.Grunden_Top, -120);
    // The saved value was 40000, but its line is the first one cut off, so the default remains.
    EXPECT_EQ(t.Grunden_Width, 10000);
    EXPECT_EQ(t.StdPr1(0), 0);
    EXPECT_TRUE(QFile::exists(path));
}

// Yes returns 6, which lets a caller tell this from an ordinary load. The file is gone and the
// defaults are set again, except for members that the defaults don't cover, such as Name.
TEST_F(SettingsFile, ShortFileAnsweredYesIsDeletedAndTheDefaultsReturn)
{
    {
        ProgramSettings s(env);
        changeMany(s);
        s.SaveIniFile(folder, prompt);
    }
    QStringList lines = linesOf(readAll(path));
    writeAll(path, joinLines(lines.mid(0, 50)));

    ProgramSettings t(env);
    prompt.answer(Answer::Yes);
    EXPECT_EQ(t.Load_ProgramImage_ADM(path, prompt), 6);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(t.Name, QStringLiteral("Namn med å ä ö"));  // not one of the values new settings give
    EXPECT_EQ(t.Grunden_Top, 100);
    EXPECT_EQ(t.AutoCalc, -1);
}

// Loading is all or nothing when a line doesn't fit. Each case damages a copy of the same good
// file in one place and expects Damaged, no question to the user, and an object with the values it
// had before the call.
TEST_F(SettingsFile, DamagedFilesLeaveTheSettingsAsTheyWereBeforeReading)
{
    {
        ProgramSettings s(env);
        changeMany(s);
        s.SaveIniFile(folder, prompt);
    }
    const QStringList good = linesOf(readAll(path));
    struct Case {
        const char* what;
        std::function<void(QStringList&)> damage;
        const char* expectedKey;  // the key of the line that was wrong, or that held a wrong value
    };
    // The reported key is the one the reader expected where it noticed the damage, which can come
    // after the damage itself. Without SKALA it reports SKALA, although that key is no longer in
    // the file; with Xo gone from a nested block, the mismatch is reported at Raster.
    const std::vector<Case> cases{
        {"a missing line", [](QStringList& l) { l.removeAt(indexOfKey(l, QStringLiteral("SKALA"))); }, "SKALA"},
        {"an added line", [](QStringList& l) { l.insert(indexOfKey(l, QStringLiteral("Raster")), QStringLiteral("Extra\t1")); },
         "Raster"},
        {"a line without a tab",
         [](QStringList& l) { l[indexOfKey(l, QStringLiteral("AutoView"))] = QStringLiteral("AutoView -1"); }, "AutoView"},
        {"a line lost inside a nested block",
         [](QStringList& l) { l.removeAt(indexOfKey(l, QStringLiteral("Xo"))); }, "Raster"},
        {"a number too large for its setting",
         [](QStringList& l) { l[indexOfKey(l, QStringLiteral("MScale"))] = QStringLiteral("MScale\t40000"); }, "MScale"},
        {"a count beyond its table",
         [](QStringList& l) {
             // The good file has eight favourites, so names 0 to 7 still match and the first key
             // that fails is that of the ninth, number 8.
             l[indexOfKey(l, QStringLiteral("TotalAnalys_Fav_ant"))] = QStringLiteral("TotalAnalys_Fav_ant\t300");
         },
         "mTotalAnalys_Fav_Name(8)"},
    };
    for (const Case& c : cases) {
        QStringList lines = good;
        c.damage(lines);
        writeAll(path, joinLines(lines));
        const QByteArray damaged = readAll(path);

        ProgramSettings t(env);
        // Differs from both the default and the name in the file, so the check below can tell
        // "left alone" from "reset" and from "read".
        t.Name = QStringLiteral("before");
        ScriptedPrompt quiet;
        EXPECT_EQ(t.Load_ProgramImage_ADM(path, quiet), ProgramSettings::Damaged) << c.what;
        EXPECT_TRUE(quiet.shown().empty()) << c.what;
        EXPECT_GT(t.damagedLine(), 1) << c.what;
        EXPECT_TRUE(t.damagedKey().startsWith(QString::fromUtf8(c.expectedKey))) << c.what << ": "
                                                                                 << t.damagedKey().toStdString();
        // Nothing of the file stays: not the values before the damage, not shifted ones after it.
        EXPECT_EQ(t.Name, QStringLiteral("before")) << c.what;
        // changeMany gave this and the members checked below other values in the file, for example
        // -120 here, so one that slipped through from the file would show.
        EXPECT_EQ(t.Grunden_Top, 100) << c.what;
        EXPECT_EQ(t.Grunden_Width, 10000) << c.what;
        EXPECT_EQ(t.AutoCalc, -1) << c.what;
        EXPECT_EQ(t.prints().FontName, QStringLiteral("Arial")) << c.what;
        EXPECT_EQ(t.TotalAnalys_Fav_Ant, 7) << c.what;
        EXPECT_EQ(t.ProjectFileMemoryNrAct, 0) << c.what;
        // The file is left for the user to look at; the next save replaces it.
        EXPECT_EQ(readAll(path), damaged) << c.what;
    }
}

// A save that fails throws FileError and must leave the earlier settings file complete. It doesn't
// create a missing folder either.
TEST_F(SettingsFile, AFailedWriteRaisesAndLeavesTheOldFile)
{
    ProgramSettings s(env);
    QString missing = QDir(folder).filePath(QStringLiteral("no/such/folder"));
    EXPECT_THROW(s.SaveIniFile(missing, prompt), FileError);
    EXPECT_FALSE(QFile::exists(QDir(missing).filePath(QStringLiteral("KR7.INI"))));

    s.SaveIniFile(folder, prompt);
    const QByteArray before = readAll(path);
    s.Name = QStringLiteral("changed");
    // Takes write access from the folder, not from KR7.INI. A save that overwrote the file in
    // place could still succeed; the throw expected here ties saving to write access to the
    // folder.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    QString same = folder;
    if (!QFileInfo(folder).isWritable()) {  // root may write anyway
        EXPECT_THROW(s.SaveIniFile(same, prompt), FileError);
        EXPECT_EQ(readAll(path), before);
    }
    // Has to be restored, or QTemporaryDir could not delete the folder's contents. The checks
    // above are EXPECT, so a failure there still gets here.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// An empty folder argument is replaced by SettingsFolder, and the caller sees the folder used in
// its own variable. The subfolder is made first because a save doesn't create it, and it differs
// from the test folder so that a file in the wrong place is noticed.
TEST_F(SettingsFile, SaveWithoutAFolderUsesTheSettingsFolder)
{
    ProgramSettings s(env);
    QDir(folder).mkdir(QStringLiteral("run"));
    s.SettingsFolder = QDir(folder).filePath(QStringLiteral("run"));
    QString given;
    s.SaveIniFile(given, prompt);
    EXPECT_EQ(given, s.SettingsFolder);
    EXPECT_TRUE(QFile::exists(QDir(s.SettingsFolder).filePath(QStringLiteral("KR7.INI"))));
}

// The block has to come back unchanged even though its field names are made up here. Its length
// varies with its contents, so the reader has to find its end correctly; otherwise the settings
// after it would not line up.
TEST_F(SettingsFile, ScheduleBlockOfAnotherWriterIsKeptWhole)
{
    ProgramSettings s(env);
    s.SaveIniFile(folder, prompt);
    QStringList lines = linesOf(readAll(path));
    // A set with one global schedule of two points, in the layout the schedule set writes.
    const qsizetype at = indexOfKey(lines, QStringLiteral("ShemaGrupp:"));
    QStringList block{QStringLiteral("Exist\tTrue"), QStringLiteral("L_Antal\t0"), QStringLiteral("G_Antal\t1")};
    for (int t = 0; t <= 3; ++t)
        for (int season = 1; season <= 2; ++season)
            for (int r = 0; r <= 1; ++r)
                block << QStringLiteral("mvarLShemaI(USERDAY_I,%1,%2,%3)\t0").arg(t).arg(season).arg(r);
    block << QStringLiteral("mvarGShemaS(1)\t1") << QStringLiteral("Shema:\tmvarGShema(1)") << QStringLiteral("Ntal\t2");
    for (int i = 0; i < 38; ++i)
        block << QStringLiteral("Field%1\t%1").arg(i);
    // Swaps the 11 lines that new settings write below the heading for the 60 built here: 3 + 16 +
    // 3 + 38.
    lines = lines.mid(0, at + 1) + block + lines.mid(at + 1 + 11);
    writeAll(path, joinLines(lines));
    const QByteArray written = readAll(path);

    ProgramSettings t(env);
    ASSERT_EQ(t.Load_ProgramImage_ADM(path, prompt), 1);
    QString again = folder;
    t.SaveIniFile(again, prompt);
    EXPECT_EQ(readAll(path), written);
}

TEST_F(SettingsFile, NestedBlocksOfTheFolderTableAndTheSizePresets)
{
    ProgramSettings s(env);
    s.SaveIniFile(folder, prompt);
    const QStringList lines = linesOf(readAll(path));
    const qsizetype adress = indexOfKey(lines, QStringLiteral("AdressClass:"));
    ASSERT_GE(adress, 0);
    EXPECT_EQ(lines[adress], QStringLiteral("AdressClass:\tLAdress"));
    EXPECT_EQ(lines[adress - 1].section(QLatin1Char('\t'), 0, 0), QStringLiteral("Symetri"));
    // The heading and its 110 lines fill the distance, so the next ordinary setting is 111 lines
    // on.
    EXPECT_EQ(lines[adress + 111].section(QLatin1Char('\t'), 0, 0), QStringLiteral("FirstDate"));
    const qsizetype count = indexOfKey(lines, QStringLiteral("stapleSizeDataNrOf"));
    EXPECT_EQ(lines[count], QStringLiteral("stapleSizeDataNrOf\t3"));
    // Slots 0 to 3: the empty slot 0 is written as a new preset.
    EXPECT_EQ(lines[count + 1], QStringLiteral("mvarstaplesizedata(0)Name\tUndifined"));
    // A preset takes nine lines, so slot 1 starts at count + 10. The four slots use 4 * 9 = 36
    // lines, and StaplesPropBW follows at count + 37.
    EXPECT_EQ(lines[count + 10], QStringLiteral("mvarstaplesizedata(1)Name\tBred"));
    EXPECT_EQ(lines[count + 36].section(QLatin1Char('\t'), 0, 0), QStringLiteral("mvarstaplesizedata(3)BW"));
    EXPECT_EQ(lines[count + 37].section(QLatin1Char('\t'), 0, 0), QStringLiteral("StaplesPropBW"));

    ProgramSettings t(env);
    // Both objects start from the same environment and would agree without loading. Changing this
    // one first makes the comparison depend on the file.
    t.Adress().Climate()->Dir = QStringLiteral("elsewhere");
    ASSERT_EQ(t.Load_ProgramImage_ADM(path, prompt), 1);
    EXPECT_EQ(t.Adress().Climate()->Dir, s.Adress().Climate()->Dir);
    EXPECT_EQ(t.StapleSizeData(3)->Name, QStringLiteral("Liten"));
}

// saveIniFileOrReport returns false and shows a message where SaveIniFile would throw. For a
// write-protected file it asks first: No leaves the bytes alone, Yes saves in spite of the
// protection.
TEST_F(SettingsFile, AReadOnlySettingsFileIsWrittenOnlyWhenTheUserAgrees)
{
    ProgramSettings s(env);
    // The messages speak the chosen language.
    s.Adress().Language()->Dir = kr7::testing::sourcePath(QStringLiteral("data/Language"));
    QString language = QStringLiteral("Svenska.cod");
    ASSERT_EQ(s.Language().SetLanguage(language), 2);
    const QString title = QString::fromUtf8("Fel när programinställningarna sparades");
    // Creates the file while it can still be written; the write protection below needs an existing
    // file.
    s.SaveIniFile(folder, prompt);
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(path, readOnly));
    const QByteArray before = readAll(path);
    s.Name = QStringLiteral("changed");

    QString same = folder;
    prompt.answer(Answer::No);
    EXPECT_FALSE(s.saveIniFileOrReport(same, prompt));
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, QDir::toNativeSeparators(path) + QString::fromUtf8(" är skrivskyddad! Vill du ändra det?"));
    EXPECT_EQ(prompt.shown()[0].title, title);
    EXPECT_EQ(readAll(path), before);

    prompt.answer(Answer::Yes);
    EXPECT_TRUE(s.saveIniFileOrReport(same, prompt));
    EXPECT_NE(readAll(path), before);

    // A folder that is missing: the error is shown, nothing is written.
    prompt.clear();
    QString missing = QDir(folder).filePath(QStringLiteral("gone"));
    EXPECT_FALSE(s.saveIniFileOrReport(missing, prompt));
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].title, title);

    // In English the system's own words.
    language = QStringLiteral("English.cod");
    // The same settings object changes language here, and the title of the next message has to
    // follow.
    ASSERT_EQ(s.Language().SetLanguage(language), 2);
    prompt.clear();
    EXPECT_FALSE(s.saveIniFileOrReport(missing, prompt));
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("Error in saving programsettings"));
}
