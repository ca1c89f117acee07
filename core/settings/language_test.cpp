/*
 * Checks the language texts from the single line of a .cod file up to the language files in
 * data/Language. Most tests write a small file into a temporary folder, load it through
 * SetLanguage and read the entries back with Strings, which applies the display rules, or
 * tableText, which reads the table itself. Loading works in stages that the tests take apart:
 * placeholders are set, lines are read in file order, and references between texts are expanded at
 * the end. The LanguageStartup tests need no file, since the start-up texts are built in.
 */
#include "core/settings/language.h"

#include "core/files/ansi_codec.h"
#include "core/settings/benamningar.h"
#include "core/testing/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Stands in for the settings object that a Language asks for number display, currency and folder.
// The fields can be changed in the middle of a test and take effect at the next question.
struct TestParent : LanguageParent {
    std::int16_t presentation = 0;
    QString currency = QStringLiteral("kr");
    QString folder;
    std::int16_t NumericalPresentation() const override { return presentation; }
    QString SCURRENCY() const override { return currency; }
    QString LanguageFolder() const override { return folder; }
};

// Gives each test a language joined to its own empty folder. A test has to write a file before it
// loads one, because a missing file leads to the fallback search.
class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        parent.folder = dir.path();
        language.setParent(&parent);
        // Keep the user's own names file out of the tests.
        language.environment().Benämningar().setNamesFilePath(dir.filePath(QStringLiteral("none/CustomNames.txt")));
    }

    // Writes a language file in Windows-1252, as the files are.
    void writeFile(const QString& name, const char* utf8) { writeBytes(name, toAnsi(QString::fromUtf8(utf8))); }
    // Serves lines put together from QByteArray pieces; they are UTF-8 too and are converted in
    // the same way.
    void writeFile(const QString& name, const QByteArray& utf8) { writeBytes(name, toAnsi(QString::fromUtf8(utf8))); }
    // Writes the bytes unconverted, for tests that need an exact Windows-1252 byte. An existing
    // file of that name is replaced.
    void writeBytes(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // SetLanguage takes its name by reference and may change it to the file it really read, so it
    // is given a copy here. The result is 2 when a file was read and 0 when none could be.
    int load(const QString& name)
    {
        QString n = name;
        return language.SetLanguage(n);
    }

    // Declared first and so destroyed last: the folder outlives the objects that use it.
    QTemporaryDir dir;
    TestParent parent;
    Language language;
};

TEST_F(LanguageTest, TextsBeforeAndAfterLoading)
{
    // Before the first load the table is empty and has no placeholders either.
    EXPECT_EQ(language.Strings(5), QString());
    EXPECT_EQ(language.Strings(9998), QString());
    writeFile("Svenska.cod", "1\tEtt\r\n7\tSju\r\n");
    EXPECT_EQ(load("Svenska.cod"), 2);
    EXPECT_EQ(language.Strings(1), "Ett");
    EXPECT_EQ(language.Strings(7), "Sju");
    // Loading gives the entries up to 8000 a placeholder with their own number, so a text absent
    // from the file shows up as <5>. Entries from 8001 on get none and read as empty.
    EXPECT_EQ(language.Strings(5), "<5>");
    EXPECT_EQ(language.Strings(8000), "<8000>");
    EXPECT_EQ(language.Strings(8001), QString());
    EXPECT_EQ(language.Strings(9999), QString());
    // This is the highest number read, not a count: the file has two lines and the result is 7.
    EXPECT_EQ(language.NrOfStrings, 7);
}

TEST_F(LanguageTest, LineFormat)
{
    writeFile("a.cod",
              "\r\n"
              "no tab here\r\n"
              "  3 \tThree\tcomment\tmore\r\n"
              "4\tfirst\r\n"
              "4\tsecond\r"             // a carriage return alone ends a line too
              "5\tone\ntwo\r\n"         // a line feed alone does not
              "6.5\tsix and a half\r\n" // rounded, halves to even: 6
              "0\tzero\r\n"
              "10000\ttoo high\r\n"
              "-1\tminus one\r\n"
              "20\tåäö €\r\n");
    EXPECT_EQ(load("a.cod"), 2);
    EXPECT_EQ(language.Strings(3), "Three");
    // When a number occurs twice, the later line wins.
    EXPECT_EQ(language.Strings(4), "second");
    EXPECT_EQ(language.Strings(5), "one\ntwo");
    EXPECT_EQ(language.Strings(6), "six and a half");
    // Number 0 is not stored, so its placeholder remains; 10000 is beyond the table and is dropped
    // as well.
    EXPECT_EQ(language.Strings(0), "<0>");
    // Entry -1 can be filled by a file, but Strings answers negative numbers by rules of its own,
    // so the table is read directly.
    EXPECT_EQ(language.tableText(-1), "minus one");
    EXPECT_EQ(language.Strings(20), QString::fromUtf8("åäö €"));
}

// The number before the first tab: plain digits are read as every other way of writing a number is,
// signs, points, exponents, leading zeros and blanks alike.
TEST_F(LanguageTest, EveryWayOfWritingTheLineNumber)
{
    struct Case {
        const char* number;
        int entry;     // the entry that gets the text; 0: none
        bool damaged;  // the line counts as damaged
    };
    // Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14. A readable number outside
    // the table, such as 10000 or 9999999999, is passed over without counting as damaged, and so
    // is 0. A number below -1, an empty field or one with foreign characters, such as 12a or 12,5,
    // makes the line damaged. For the field that begins with a tab the number is empty, because
    // the first tab ends it.
    const Case cases[] = {
        {"12", 12, false},          {" 12", 12, false},          {"012", 12, false},
        {"12.0", 12, false},        {"12.5", 12, false},         {"13.5", 14, false},
        {"1e3", 1000, false},       {"+5", 5, false},            {"-1", -1, false},
        {"9999999999", 0, false},   {"999999999", 0, false},     {"0000000012", 12, false},
        {"000000012", 12, false},   {"9999", 9999, false},       {"8000", 8000, false},
        {" \t", 0, true},          {"12 ", 12, false},          {"  12  ", 12, false},
        {"1 2", 0, true},           {"12a", 0, true},            {"0x10", 0, true},
        {"12,5", 0, true},          {"-2", 0, true},             {"", 0, true},
        {"\v12", 12, false},        {"\xc2\xa0" "12", 12, false}, {"\t12", 0, true},
        {"00", 0, false},           {"10000", 0, false},         {"1234567890", 0, false},
    };
    int i = 0;
    for (const Case& c : cases) {
        const QByteArray field(c.number);
        SCOPED_TRACE(field.constData());
        // A text of its own for each case: the entries above 8000 and -1 outlast a new reading.
        const QString text = QStringLiteral("Text %1").arg(++i);
        writeFile("n.cod", "1\tone\r\n" + field + "\t" + text.toUtf8() + "\r\n");
        language.SetInitLanguage("Svenska");
        EXPECT_EQ(load("n.cod"), 2);
        EXPECT_EQ(language.Strings(1), "one");
        // The case's line is always the second one, after a sound first line that must survive it.
        EXPECT_EQ(language.DamagedLines(), c.damaged ? std::vector<int>{2} : std::vector<int>{});
        if (c.entry != 0) {
            EXPECT_EQ(language.tableText(c.entry), text);
        }
        // Makes sure that the text did not land in another entry, for instance in 12 when 13.5
        // should give 14, or in 0 when the line is dropped.
        for (const int other : {-1, 0, 5, 12, 14, 1000, 8000, 9999}) {
            if (other != c.entry) {
                EXPECT_NE(language.tableText(other), text) << other;
            }
        }
    }
}

TEST_F(LanguageTest, ReferenceMarksUseTheTextsReadSoFar)
{
    writeFile("a.cod",
              "2\tBefore *<3>* end\r\n"
              "3\tGRÖN Väg\r\n"
              "4\tLow *<<3>* end\r\n"
              "5\tCap *<>3>* end\r\n"
              "6\tSame *<3>*\r\n"
              "7\tZero *<0>*\r\n"
              "8\tTwo *<3>* and *<3>*\r\n");
    ASSERT_EQ(load("a.cod"), 2);
    EXPECT_EQ(language.Strings(2), "Before <3> end");
    // A doubled opening bracket puts the inserted text in lower case; the form <> in the next
    // check keeps a capital first letter and lowers the rest.
    EXPECT_EQ(language.Strings(4), QString::fromUtf8("Low grön väg end"));
    EXPECT_EQ(language.Strings(5), QString::fromUtf8("Cap Grön väg end"));
    EXPECT_EQ(language.Strings(6), QString::fromUtf8("Same GRÖN Väg"));
    EXPECT_EQ(language.Strings(7), "Zero <0>");
    // One mark is replaced in each text, so the second stays as written.
    EXPECT_EQ(language.Strings(8), QString::fromUtf8("Two GRÖN Väg and *<3>*"));
}

TEST_F(LanguageTest, ExpansionAfterTheWholeFile)
{
    // Unlike the *<n>* marks, these references are resolved when all lines have been read, so text
    // 2 can use text 9 from further down the file.
    writeFile("a.cod",
              "1\tLine one#(CrLf)#Line two\r\n"
              "2\tSee #(9)# here\r\n"
              "3\t#(9)# and #(9)#\r\n"
              "4\tA#(CrLf)#B #(9)#\r\n"
              "5\tLoop #(5)#\r\n"
              "9\tnine\r\n");
    ASSERT_EQ(load("a.cod"), 2);
    EXPECT_EQ(language.Strings(1), "Line one\r\nLine two");
    EXPECT_EQ(language.Strings(2), "See nine here");
    // Again one reference is replaced in each text and the second stays.
    EXPECT_EQ(language.Strings(3), "nine and #(9)#");
    // A line-break mark in front of a reference does not shift the reference.
    EXPECT_EQ(language.Strings(4), "A\r\nB nine");
    // A text that refers to itself stops growing.
    EXPECT_TRUE(language.Strings(5).startsWith("Loop Loop"));
    // Expansion has an upper limit on length, without which the self-reference would never end.
    EXPECT_LE(language.Strings(5).size(), 32767);
}

// One damaged line costs that line only: the rest of the file is read, the year word and the text
// references too, and the damaged line is named.
TEST_F(LanguageTest, ADamagedLineIsSkippedAndTheRestRead)
{
    // The five kinds of damage are an unreadable number, a number below -1, a mark whose number
    // lies outside the table, a closing mark ahead of its opening one, and a version too large for
    // 32 bits.
    const QByteArray damages[] = {"x2\ttwo\r\n", "-2\tbelow\r\n", "2\t*<12345>*\r\n", "2\tx >* y *<1>*\r\n",
                                  "9999\t99999999999\r\n"};
    for (const QByteArray& damage : damages) {
        SCOPED_TRACE(damage.constData());
        // The reference to text 1 and the year word come after the damaged line, so both show that
        // reading and expansion went on to the end.
        writeFile("b.cod", "1\tone\r\n" + damage + "3\tthree #(1)#\r\n735\tYear word\r\n");
        // Sets the year word back to the Swedish one; otherwise the word from the previous round
        // would satisfy the check even if it had not been read again.
        language.SetInitLanguage("Svenska");
        EXPECT_EQ(load("b.cod"), 2);
        EXPECT_EQ(language.Strings(1), "one");
        EXPECT_EQ(language.Strings(2), "<2>");
        EXPECT_EQ(language.Strings(3), "three one");
        EXPECT_EQ(language.SYearStr, "Year word");
        EXPECT_EQ(language.DamagedLines(), std::vector<int>{2});
        EXPECT_EQ(language.LoadedFile(), dir.filePath("b.cod"));
    }
    // A later load of a sound file must clear the list of damaged lines.
    writeFile("c.cod", "1\tone\r\n");
    EXPECT_EQ(load("c.cod"), 2);
    EXPECT_TRUE(language.DamagedLines().empty());
}

TEST_F(LanguageTest, NegativeNumbersAndNumberDisplay)
{
    // Text 711 is what -4 returns. The results for -5, -6 and -7 are built from the parent's
    // currency: kr, kr/kWh and kr/. The other negative numbers tried give a fixed message.
    writeFile("a.cod", "711\tper year\r\n222\tNamnlös\r\n5\tfive\r\n");
    ASSERT_EQ(load("a.cod"), 2);
    struct Case { int n; QString text; };
    for (const Case& c : {Case{-1, "No string data!"}, Case{-2, "No string data!"}, Case{-3, "No string data!"},
                          Case{-4, "per year"}, Case{-5, "kr"}, Case{-6, "kr/kWh"}, Case{-7, "kr/"},
                          Case{-8, "No string data!"}, Case{-200, "No string data!"}})
        EXPECT_EQ(language.Strings(c.n), c.text) << c.n;

    // With number display on, the number itself is returned between bars, ahead of the rules for
    // negative numbers.
    parent.presentation = 1;
    EXPECT_EQ(language.Strings(-6), "|-6|");
    EXPECT_EQ(language.Strings(5), "|5|");
    parent.presentation = 0;
    // The environment's switch has the same effect as the parent's setting. Neither touches the
    // stored texts, as the return of "five" shows once both are off.
    language.environment().ShowTextNumbers = true;
    EXPECT_EQ(language.Strings(222), "|222|");
    language.environment().ShowTextNumbers = false;
    EXPECT_EQ(language.Strings(5), "five");
}

TEST_F(LanguageTest, LetStoresWithinTheTable)
{
    // Stores within the table are kept and those outside it are ignored without an error: 9999 is
    // accepted, 10000 and -2 are not.
    language.setStrings(12, "twelve");
    language.setStrings(9999, "v");
    language.setStrings(10000, "outside");
    language.setStrings(-2, "outside");
    EXPECT_EQ(language.Strings(12), "twelve");
    EXPECT_EQ(language.tableText(9999), "v");
    EXPECT_EQ(language.tableText(10000), QString());
    EXPECT_EQ(language.tableText(-2), QString());
}

TEST_F(LanguageTest, HighTextsKeepThePreviousLanguage)
{
    // English.cod has no entry 8500. The placeholders that wipe the old texts end at 8000, so the
    // Swedish text above that limit survives the change.
    writeFile("Svenska.cod", "1\tett\r\n8500\thögt\r\n");
    writeFile("English.cod", "1\tone\r\n");
    ASSERT_EQ(load("Svenska.cod"), 2);
    ASSERT_EQ(load("English.cod"), 2);
    EXPECT_EQ(language.Strings(1), "one");
    EXPECT_EQ(language.Strings(8500), QString::fromUtf8("högt"));
}

TEST_F(LanguageTest, MissingFileFallsBackToTheFirstLanguageFile)
{
    writeFile("English.cod", "1\tone\r\n");
    writeFile("Svenska.cod", "1\tett\r\n");
    // The folder has no Eesti.cod, so the first file by name is read and the caller's variable is
    // changed to that file's name.
    QString name = "Eesti.cod";
    EXPECT_EQ(language.SetLanguage(name), 2);
    EXPECT_EQ(name, "English.cod");
    EXPECT_EQ(language.Strings(1), "one");

    // Names are matched without regard to letter case.
    name = "svenska.cod";
    EXPECT_EQ(language.SetLanguage(name), 2);
    // A file that matches apart from letter case counts as found, and the name keeps the caller's
    // spelling.
    EXPECT_EQ(name, "svenska.cod");
    EXPECT_EQ(language.Strings(1), "ett");

    QTemporaryDir empty;
    // The parent is asked for the folder at each load, so the change takes effect without another
    // setParent.
    parent.folder = empty.path();
    name = "Svenska.cod";
    EXPECT_EQ(language.SetLanguage(name), 0);
    // When nothing can be read the name is emptied and the old texts give way to placeholders.
    EXPECT_EQ(name, QString());
    EXPECT_EQ(language.Strings(1), "<1>");
}

TEST_F(LanguageTest, EmptyFileLoadsNothing)
{
    writeFile("a.cod", "5\tfive\r\n");
    ASSERT_EQ(load("a.cod"), 2);
    // An empty file counts as read and does not start the fallback search; the result is a table
    // of placeholders.
    writeFile("b.cod", "");
    EXPECT_EQ(load("b.cod"), 2);
    EXPECT_EQ(language.NrOfStrings, 0);
    EXPECT_EQ(language.Strings(5), "<5>");
}

TEST_F(LanguageTest, VersionAndYearWord)
{
    struct Case { QByteArray text; std::int32_t version; };
    // The version is the leading number of text 9999, rounded with halves to even: 3,5 gives 4, so
    // a comma is taken as a decimal point here, and 2.5 gives 2. Trailing words are ignored, and a
    // text without a number gives 0.
    for (const Case& c : {Case{"3,5", 4}, Case{"2.5", 2}, Case{"", 0}, Case{"12 abc", 12}, Case{"x", 0}}) {
        writeFile("a.cod", "735\tYear\r\n9999\t" + c.text + "\r\n");
        ASSERT_EQ(load("a.cod"), 2);
        EXPECT_EQ(language.Version, c.version) << c.text.constData();
        // Entry 9999 raises the highest number read even when its text is empty.
        EXPECT_EQ(language.NrOfStrings, 9999);
    }
    // Byte C5 is the letter Å in Windows-1252; written raw, it tests the decoding without the help
    // of toAnsi.
    writeBytes("a.cod", "735\t\xc5r\r\n");
    ASSERT_EQ(load("a.cod"), 2);
    EXPECT_EQ(language.SYearStr, QString::fromUtf8("År"));
    // The year word is handed on to the environment as well.
    EXPECT_EQ(language.environment().YearWord, QString::fromUtf8("År"));
}

TEST(LanguageStartup, StartupTextsByLanguageName)
{
    Language language;
    EXPECT_EQ(language.environment().YearWord, "Year");
    struct Case { QString name; QString text2; QString year; };
    // The name is compared without regard to letter case, and a name without texts of its own,
    // such as Deutsch, gets the English ones.
    for (const Case& c : {Case{"svenska", "Kan inte hitta filen ", QString::fromUtf8("År")},
                          Case{"SVENSKA", "Kan inte hitta filen ", QString::fromUtf8("År")},
                          Case{"Eesti", "Ei leia faili", "Aasta"}, Case{"eesti", "Ei leia faili", "Aasta"},
                          Case{"Deutsch", "Can't find the file ", "Year"},
                          Case{"English", "Can't find the file ", "Year"}}) {
        EXPECT_TRUE(language.SetInitLanguage(c.name));
        EXPECT_EQ(language.LStrings(2), c.text2) << c.name.toStdString();
        EXPECT_EQ(language.SYearStr, c.year) << c.name.toStdString();
    }
    language.SetInitLanguage("Svenska");
    EXPECT_EQ(language.LStrings(0), "\\Svenska.cod");
    EXPECT_EQ(language.LStrings(50), QString::fromUtf8("Felaktig inifil. Vill du återskapa en ny inifil?"));
    EXPECT_EQ(language.LStrings(52), "Senaste simulering");
    // Index 53 has no text, and indexes outside the table, such as -1 and 101, read as empty too.
    EXPECT_EQ(language.LStrings(53), QString());
    EXPECT_EQ(language.LStrings(-1), QString());
    EXPECT_EQ(language.LStrings(101), QString());
    EXPECT_EQ(language.startupTexts().Strings(51), "Error vid läsning av inifil");
    language.SetInitLanguage("xx");
    EXPECT_EQ(language.LStrings(27),
              "This system is set with same sign for decimalsign and for thousand number sign! KR7 dont work "
              "with this setting. Do you want to change?");
}

TEST(LanguageStartup, LanguageNamesAndFiles)
{
    // The part in brackets and the blank before it are both cut off.
    EXPECT_EQ(Language::withoutCountryPart("Svenska (Sverige)"), "Svenska");
    EXPECT_EQ(Language::withoutCountryPart("English"), "English");
    EXPECT_EQ(Language::localeLanguageName(QLocale(QLocale::Swedish, QLocale::Sweden)), "Svenska");
    EXPECT_EQ(Language::localeLanguageName(QLocale(QLocale::English, QLocale::UnitedStates)), "English");
    EXPECT_EQ(Language::localeLanguageName(QLocale(QLocale::Estonian, QLocale::Estonia)), "Eesti");
    struct Case { QString name; QString file; };
    // Swedish, English and German names give a lower-case file name whatever their spelling, while
    // the Estonian name keeps the letter case it was given.
    for (const Case& c : {Case{"svenska", "svenska.cod"}, Case{"Svenska", "svenska.cod"},
                          Case{"ENGLISH", "english.cod"}, Case{"deutsch", "deutsch.cod"},
                          Case{"Eesti", "Eesti.cod"}, Case{"eesti", "eesti.cod"}})
        EXPECT_EQ(Language::languageFileName(c.name), c.file) << c.name.toStdString();

    Language language;
    // Works without a parent or a language file: the name is set and the built-in texts are ready.
    language.Initialize("Svenska", QLocale(QLocale::Swedish, QLocale::Sweden));
    EXPECT_EQ(language.DefinedLanguage, "Svenska");
    EXPECT_EQ(language.LStrings(6), "Avbryt");
}

TEST_F(LanguageTest, UserWordsApplyWhileSwitchedOn)
{
    writeFile("a.cod", "2892\tRadiator\r\n100\tRadiatoreffekt\r\n222\tRadiator\r\n");
    ASSERT_EQ(load("a.cod"), 2);
    BenämningarClass& names = language.environment().Benämningar();
    // Name 6 is the user's replacement for the word held in text 2892.
    names.setBenämning_Mitt_Nr(6, "Element");
    EXPECT_EQ(language.Strings(100), "Radiatoreffekt");
    // The words are exchanged when a text is read, not when the file is loaded, so the switch
    // works without a new load. The word is replaced inside longer words too: Radiatoreffekt
    // becomes Elementeffekt.
    names.UseThis = true;
    EXPECT_EQ(language.Strings(2892), "Element");
    EXPECT_EQ(language.Strings(100), "Elementeffekt");
    // Text 222 is never changed.
    EXPECT_EQ(language.Strings(222), "Radiator");
    language.SetInitLanguage("Svenska");
    // The start-up texts still read as usual while the user's words are switched on.
    EXPECT_EQ(language.LStrings(10), QString::fromUtf8("Välkommen till KR7"));
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// The shipped language files load whole: every line is read and the year word is set.
TEST(ShippedLanguageFiles, LoadWhole)
{
    // Uses the language folder of the source tree, so this test needs the real files and not a
    // temporary copy.
    struct Parent : LanguageParent {
        std::int16_t NumericalPresentation() const override { return 0; }
        QString SCURRENCY() const override { return QStringLiteral("kr"); }
        QString LanguageFolder() const override { return testing::sourcePath(QStringLiteral("data/Language")); }
    } parent;
    struct Case { QString file; QString year; };
    for (const Case& c : {Case{"Svenska.cod", QString::fromUtf8("År")}, Case{"English.cod", "Year"}}) {
        Language language;
        language.setParent(&parent);
        // A new, empty folder for the names file keeps the user's own words out of the texts
        // compared below.
        QTemporaryDir names;
        language.environment().Benämningar().setNamesFilePath(names.filePath("CustomNames.txt"));
        QString name = c.file;
        ASSERT_EQ(language.SetLanguage(name), 2) << c.file.toStdString();
        // An unchanged name proves that the file asked for was read and not another one as
        // fallback.
        EXPECT_EQ(name, c.file);
        EXPECT_EQ(language.SYearStr, c.year) << c.file.toStdString();
        // The highest number is 9999, so the version entry was reached in both files.
        EXPECT_EQ(language.NrOfStrings, 9999) << c.file.toStdString();
        EXPECT_GE(language.Version, 1);
        EXPECT_EQ(language.Strings(832), c.file == "Svenska.cod" ? "Uppdrag nr" : "Commission no.");
    }
}

// Words mended in the shipped files stay mended: a misspelling, and a word of the wrong meaning (the
// Swedish "Enhet" is a drive and a heat unit; the heat unit's text is the unit's).
TEST(ShippedLanguageFiles, MendedWordsStayMended)
{
    struct Parent : LanguageParent {
        std::int16_t NumericalPresentation() const override { return 0; }
        QString SCURRENCY() const override { return QStringLiteral("kr"); }
        QString LanguageFolder() const override { return testing::sourcePath(QStringLiteral("data/Language")); }
    } parent;
    struct Case {
        const char* file;
        int number;
        const char* text;
    };
    // The same number can carry quite different words in the two files: 5101 is Enhet in Swedish
    // and Drive in English.
    const Case cases[] = {
        {"Svenska.cod", 3336, "Klimathållningssystem"},
        {"English.cod", 3059, "Unit"},
        {"Svenska.cod", 5101, "Enhet"},
        {"English.cod", 5101, "Drive"},
    };
    for (const Case& c : cases) {
        Language language;
        language.setParent(&parent);
        QTemporaryDir names;
        language.environment().Benämningar().setNamesFilePath(names.filePath("CustomNames.txt"));
        QString name = QString::fromLatin1(c.file);
        ASSERT_EQ(language.SetLanguage(name), 2) << c.file;
        EXPECT_EQ(language.Strings(c.number), QString::fromUtf8(c.text)) << c.file << " " << c.number;
    }
}

// Some Swedish captions keep the program's own wording, odd spelling and doubled words included, because
// users know the windows by them: the language choice, the passive-house window's mixed fuels, its row of
// the unbalanced flow and its climate zones, the copy-graph window's Edit menu and the Excel import entry.
// The English file says the same things in plain English. A row of several texts gives one of them.
TEST(ShippedLanguageFiles, TheProgramsOwnSwedishWordsStayAsTheyAreAndEnglishTranslatesThem)
{
    struct Parent : LanguageParent {
        std::int16_t NumericalPresentation() const override { return 0; }
        QString SCURRENCY() const override { return QStringLiteral("kr"); }
        QString LanguageFolder() const override { return testing::sourcePath(QStringLiteral("data/Language")); }
    } parent;
    struct Case {
        int number;
        int part;  // -1: the whole text; otherwise the entry of a list separated by "|"
        const char* svenska;
        const char* english;
    };
    // Parts count from 0, so part 8 of text 9173 is its ninth entry.
    const Case cases[] = {
        {3496, -1, "Väl språk", "Choose language"},
        {9177, -1, "Blande bränslen", "Mixed fuels"},
        {9178, -1, "Blandade bränslen", "Mixed fuels"},
        {9173, 8, "Obalanserat flöde flöde", "Unbalanced flow"},
        {9164, 0, "I - Norra sverige", "I - Northern Sweden"},
        {9164, 2, "III - Södra sverige", "III - Southern Sweden"},
        {6167, -1, "Edit", "Edit"},
        {6238, -1, "Excelimport under utveckling", "Excel import (under development)"},
    };
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        SCOPED_TRACE(file);
        Language language;
        language.setParent(&parent);
        QTemporaryDir names;
        language.environment().Benämningar().setNamesFilePath(names.filePath("CustomNames.txt"));
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(language.SetLanguage(name), 2);
        // Read after the load, because SetLanguage could have changed the name to that of another
        // file.
        const bool svenska = name == QLatin1String("Svenska.cod");
        for (const Case& c : cases) {
            const QString text = language.Strings(c.number);
            // A part number beyond the list gives an empty string from value(), so a text with too
            // few entries fails the comparison instead of reading past the end.
            EXPECT_EQ(c.part < 0 ? text : text.split(u'|').value(c.part), QString::fromUtf8(svenska ? c.svenska : c.english))
                << c.number;
        }
    }
}

}  // namespace
}  // namespace kr7
