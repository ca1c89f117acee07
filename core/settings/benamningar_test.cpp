/*
 * Checks the replacement of words against a fixture whose language object holds the standard words
 * under their own text numbers, so that the list is known word by word. The cases change the
 * user's words and compare the replaced texts, then send the list through its two storage forms,
 * the names file and the project file block. The path of the names file has to be set before
 * SetData, which reads that file when it exists. One case loads a whole language with a damaged
 * names file in place.
 */
#include "core/settings/benamningar.h"

#include "core/base/errors.h"
#include "core/files/ansi_codec.h"
#include "core/files/binary_file.h"
#include "core/settings/language.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

class BenamningarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The KR7 folder does not exist in the new temporary folder, so SetData finds no names
        // file and the list starts with the standard words.
        names.setNamesFilePath(dir.filePath("KR7/CustomNames.txt"));
        // The Swedish words of the categories, as the language file has them.
        for (int i = 0; i < BenämningarClass::Categories; ++i) {
            const auto& c = BenämningarClass::standardCategory(i);
            language.setStrings(c.textNumber, QString::fromUtf16(c.word));
        }
        // Set after the loop so that it stays. Entry 23 then has "Person" as the user's word and
        // "Personer" as the language's word, which shows that the two come from different sources.
        language.setStrings(880, "Personer");
        names.SetData(language);
    }

    QTemporaryDir dir;
    Language language;
    BenämningarClass names;
};

TEST_F(BenamningarTest, StandardSet)
{
    EXPECT_EQ(names.AntalBenämningar(), 27);
    EXPECT_EQ(names.Benämning_Org_Nr(6), "Radiator");
    EXPECT_EQ(names.Benämning_Mitt_Nr(23), "Person");
    EXPECT_EQ(names.Benämning_Org_Nr(23), "Personer");
    EXPECT_EQ(names.Benämning_ChangeAll(0), 1);
    // Entry 34 is the last free pair: it exists but has no word, while 35 is already out of range.
    EXPECT_EQ(names.Benämning_Org_Nr(34), QString());
    EXPECT_THROW(names.Benämning_Org_Nr(35), SubscriptError);
    EXPECT_THROW(names.setBenämning_ChangeAll(-1, 1), SubscriptError);
    EXPECT_FALSE(names.UseThis);
    // Without SetData there are no entries, so even index 0 raises.
    EXPECT_THROW(BenämningarClass().Benämning_Mitt_Nr(0), SubscriptError);
}

TEST_F(BenamningarTest, ReplacementRules)
{
    names.setBenämning_Mitt_Nr(6, "Element");
    struct Case { int n; QString text; QString result; };
    // Number 2892 belongs to entry 6, so the user's word replaces the whole text, in capitals when
    // the text has no small letters; the empty text counts as such. Under 5000 the word is
    // searched for inside the text: the ending of "Radiatorer" goes with the word, the tail of a
    // compound such as "Radiatoreffekt" stays, and only the first hit is replaced. A hit also puts
    // the rest in small letters ("Zon A" becomes "zon a"), while a text without a hit keeps even
    // its outer blanks.
    for (const Case& c : {
             Case{2892, "Radiator", "Element"},
             Case{2892, "RADIATOR", "ELEMENT"},
             Case{2892, "", "ELEMENT"},
             Case{5000, "Radiatoreffekt", "Elementeffekt"},
             Case{5000, "Radiatorer och fläktar", "Element och fläktar"},
             Case{5000, "Radiator-värme", "Element-värme"},
             Case{5000, "Värme-radiator i rum", "Värme-element i rum"},
             Case{5000, "RADIATOR", "ELEMENT"},
             Case{5000, "Radiator i Zon A", "Element i zon a"},
             Case{5000, "radiator radiator", "element radiator"},
             Case{5000, "Radiatorvärme", "Elementvärme"},
             Case{5000, "Ingen träff här", "Ingen träff här"},
             Case{5000, "  Ingen träff  ", "  Ingen träff  "},
             Case{5000, "Rad", "Rad"},
         })
        EXPECT_EQ(names.Benämning(c.n, c.text), c.result) << c.text.toStdString();

    // The user's word with the compound already in it.
    names.setBenämning_Mitt_Nr(6, "Radiatoreffekt");
    EXPECT_EQ(names.Benämning(5000, "Stor radiatoreffekt nu ok"), "Stor radiator-effekt nu ok");
    names.setBenämning_Mitt_Nr(6, "Ugnseffekt");
    // "Ugnseffekt" already ends in the tail of the compound, so the text gets "effekt" once and
    // not "ugnseffekteffekt".
    EXPECT_EQ(names.Benämning(5000, "Den radiatoreffekt vi har"), "Den ugnseffekt vi har");

    // A cleared check box keeps only the number match.
    names.setBenämning_Mitt_Nr(6, "Element");
    names.setBenämning_ChangeAll(6, 0);
    EXPECT_EQ(names.Benämning(5000, "Radiatoreffekt"), "Radiatoreffekt");
    EXPECT_EQ(names.Benämning(2892, "Radiator"), "Element");
}

TEST_F(BenamningarTest, SharedNumbersServeTheFirstRow)
{
    names.setBenämning_Mitt_Nr(9, "Summa");
    names.setBenämning_Mitt_Nr(18, "Allt");
    // Entries 9 and 18 both answer to text 2872, and the lower index decides.
    EXPECT_EQ(names.Benämning(2872, "Totalt"), "Summa");
    // A user's word at least as long as the text does not replace inside it.
    names.setBenämning_Mitt_Nr(6, "Golvvärmeslinga");
    // "Golvvärmeslinga" has 15 letters and "Radiatorer" 10, so the text stays.
    EXPECT_EQ(names.Benämning(5000, "Radiatorer"), "Radiatorer");
}

TEST_F(BenamningarTest, FreePairs)
{
    // Index 27 is the first entry after the categories 0..26. It has no text number here and works
    // by the search alone.
    names.setBenämning_Org_Nr(27, "kylbafflar");
    names.setBenämning_Mitt_Nr(27, "baffel");
    EXPECT_EQ(names.Benämning(5000, "Aktiva kylbafflar i rum"), "Aktiva baffel i rum");
    // A free pair without a word to replace changes nothing.
    names.setBenämning_Mitt_Nr(28, "x");
    // Pair 28 has a word of the user but an empty word to look for, which must not count as a hit
    // in every text. The double blank shows that the text is not taken apart and joined again.
    EXPECT_EQ(names.Benämning(5000, ""), "");
    EXPECT_EQ(names.Benämning(5000, "a  b"), "a  b");
}

TEST_F(BenamningarTest, NamesFileRoundTrip)
{
    names.UseThis = true;
    names.setBenämning_Mitt_Nr(0, "Väggar");
    names.setBenämning_ChangeAll(1, 0);
    names.setBenämning_Org_Nr(27, "kylbafflar");
    names.setBenämning_Mitt_Nr(27, "baffel");
    QString error;
    ASSERT_TRUE(names.SaveTextFile(&error)) << error.toStdString();

    QFile f(names.namesFilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = fromAnsi(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    // Three head lines and then one line for each of the 35 entries, the unused free pairs
    // included.
    ASSERT_EQ(lines.size(), 3 + 35);
    EXPECT_EQ(lines[0], "<FileVersion>1:0:0</>");
    EXPECT_EQ(lines[1], "<NrOfData>27</>");
    EXPECT_EQ(lines[2], "<UseThis>1</>");
    // The key is the language's word; after it come the six text numbers, the user's word and the
    // check box.
    EXPECT_EQ(lines[3], QString::fromUtf8("<Fasader>440;-9999;-9999;-9999;-9999;-9999;Väggar;1;</>"));
    EXPECT_EQ(lines[4], QString::fromUtf8("<Fönster>444;-9999;-9999;-9999;-9999;-9999;Fönster;0;</>"));

    BenämningarClass again;
    again.setNamesFilePath(names.namesFilePath());
    again.SetData(language);
    EXPECT_TRUE(again.UseThis);
    EXPECT_EQ(again.FileVersion, "1:0:0");
    EXPECT_EQ(again.Benämning_Mitt_Nr(0), QString::fromUtf8("Väggar"));
    EXPECT_EQ(again.Benämning_ChangeAll(1), 0);
    EXPECT_EQ(again.Benämning_Org_Nr(27), "kylbafflar");
    EXPECT_EQ(again.Benämning_Mitt_Nr(27), "baffel");

    // Words of another language match no category; the standard set stays.
    Language english;
    // Only text 440 has a word here, and it differs from the key "Fasader" in the file, so entry 0
    // does not take "Väggar".
    english.setStrings(440, "Facades");
    BenämningarClass other;
    other.setNamesFilePath(names.namesFilePath());
    other.SetData(english);
    EXPECT_EQ(other.Benämning_Mitt_Nr(0), "Fasader");
}

TEST(BenamningarNamesFile, LiesInTheFolderOfTheUsersDataThatTheSystemNames)
{
    const QByteArray before = qgetenv("APPDATA");
    // qgetenv gives an empty array both for an unset and for an empty variable, so the flag is
    // needed to restore the right state.
    const bool had = qEnvironmentVariableIsSet("APPDATA");
    QTemporaryDir appData;
    qputenv("APPDATA", QFile::encodeName(appData.path()));
    BenämningarClass names;
    EXPECT_EQ(names.namesFilePath(), QDir(appData.path()).filePath("KR7/CustomNames.txt"));
    names.SetData(Language());
    EXPECT_TRUE(names.SaveTextFile());
    EXPECT_TRUE(QFile::exists(QDir(appData.path()).filePath("KR7/CustomNames.txt")));
    qunsetenv("APPDATA");
    // The same object now gives another path: as long as no path has been set, it is worked out
    // from the environment at the call.
    EXPECT_EQ(QFileInfo(names.namesFilePath()).fileName(), "CustomNames.txt");
    EXPECT_FALSE(names.namesFilePath().startsWith(appData.path()));
    if (had)
        qputenv("APPDATA", before);
}

TEST_F(BenamningarTest, DamagedNamesFile)
{
    QBuffer buffer;
    buffer.setData(toAnsi(QString::fromUtf8("<NrOfData>27</>\r\n<Fasader>440;-9999;-9999;-9999;-9999;-9999;Väggar;1;</>\r\n"
                                            "no marks here\r\n<Tak>442;1;Ord;1;</>\r\n")));
    buffer.open(QIODevice::ReadOnly);
    EXPECT_THROW(names.LoadTextFile(buffer), SubscriptError);
    // The good line before the bad one is not rolled back.
    EXPECT_EQ(names.Benämning_Mitt_Nr(0), QString::fromUtf8("Väggar"));

    QBuffer shortEntry;
    // The count line is needed here: without it the entry line would match nothing, and its
    // missing fields would not raise.
    shortEntry.setData(toAnsi(QString::fromUtf8("<NrOfData>27</>\r\n<Tak>442;1;Ord;1;</>\r\n")));
    shortEntry.open(QIODevice::ReadOnly);
    EXPECT_THROW(names.LoadTextFile(shortEntry), SubscriptError);

    // Entry lines before the count match nothing.
    QBuffer early;
    early.setData(toAnsi(QString::fromUtf8("<Tak>442;-9999;-9999;-9999;-9999;-9999;Yttertak;1;</>\r\n<NrOfData>27</>\r\n")));
    early.open(QIODevice::ReadOnly);
    names.LoadTextFile(early);
    EXPECT_EQ(names.Benämning_Mitt_Nr(2), "Tak");
}

TEST_F(BenamningarTest, DamagedNamesFileDoesNotStopTheLanguageLoad)
{
    QTemporaryDir folder;
    // A minimal parent: the folder is the one answer with content that this load gets.
    struct P : LanguageParent {
        QString f;
        std::int16_t NumericalPresentation() const override { return 0; }
        QString SCURRENCY() const override { return {}; }
        QString LanguageFolder() const override { return f; }
    } parent;
    parent.f = folder.path();
    QFile cod(folder.filePath("Svenska.cod"));
    ASSERT_TRUE(cod.open(QIODevice::WriteOnly));
    cod.write(toAnsi(QString::fromUtf8("440\tFasader\r\n735\tÅr\r\n5\ta#(CrLf)#b\r\n")));
    cod.close();
    QDir().mkpath(dir.filePath("KR7"));
    QFile bad(names.namesFilePath());
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The second line has no ">", so LoadTextFile raises on it while the language is loading.
    bad.write("<NrOfData>27</>\r\ngarbage\r\n");
    bad.close();

    Language lang;
    lang.setParent(&parent);
    // Must come before SetLanguage, because the load rebuilds the list from this file.
    lang.environment().Benämningar().setNamesFilePath(names.namesFilePath());
    QString name = "Svenska.cod";
    EXPECT_EQ(lang.SetLanguage(name), 2);
    EXPECT_EQ(lang.SYearStr, QString::fromUtf8("År"));
    // The mark #(CrLf)# in the language file becomes a real line break.
    EXPECT_EQ(lang.Strings(5), "a\r\nb");
}

TEST_F(BenamningarTest, ProjectFileBlock)
{
    names.UseThis = true;
    names.setBenämning_Mitt_Nr(6, "Element");
    names.setBenämning_ChangeAll(6, 0);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    BinaryFile out(&buffer);
    names.SaveBinFile(out);
    buffer.seek(0);

    BenämningarClass read;
    // Gives the standard list with "Radiator" and a set check box in entry 6, so the changed
    // values below can only come from the block.
    read.SetData(language);
    BinaryFile in(&buffer);
    read.LoadBinFile(in);
    EXPECT_TRUE(read.UseThis);
    EXPECT_EQ(read.FileVersion, "1:0:0");
    EXPECT_EQ(read.Benämning_Mitt_Nr(6), "Element");
    EXPECT_EQ(read.Benämning_ChangeAll(6), 0);
    EXPECT_EQ(read.Benämning_Org_Nr(6), "Radiator");
    EXPECT_EQ(read.entryAt(6).NrInList, 2892);
    // The block must be read to its exact end, since in a project file other data can follow it.
    EXPECT_TRUE(in.atEnd());
}

}  // namespace
}  // namespace kr7
