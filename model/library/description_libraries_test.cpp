/*
 * Tests the readers on small files written in the libraries' own encoding, then on the shipped
 * files. The fixture writes each text to a temporary folder and hands its path to read, after
 * which the tests look at single rows, end markers and the truncated and damaged flags. The
 * splitting of comma items is also tested directly, without a file.
 */
#include "model/library/description_libraries.h"

#include "core/files/ansi_codec.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kr7 {
namespace {

const QString kEnd = QStringLiteral("slut");

class LibraryTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Each call overwrites the same file, so a path is good only for the latest text. The QFile
    // closes when the function returns, which puts the text on disk before the reader opens it.
    // EXPECT is used because ASSERT cannot stand in a function that returns a value.
    QString file(const QString& text)
    {
        const QString path = QDir(dir.path()).filePath(QStringLiteral("lib.KRI"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(toAnsi(text));
        return path;
    }
};

TEST_F(LibraryTest, WindowLinesSplitAtTheFirstTwoTabs)
{
    WindowTypeTable t;
    // The lines have no tab, one tab, three tabs and no text at all, and the last one has no line
    // end.
    ASSERT_TRUE(t.read(file(QStringLiteral("Ettglas\r\nTvåglas\t2.8\r\nTreglas\t1.9\t0.68\tanm\r\n\r\nSista\t1\t0.5")), kEnd));
    EXPECT_EQ(t.rows(0).Name, QStringLiteral("Ettglas"));
    EXPECT_EQ(t.rows(0).UValueText, QString());
    EXPECT_EQ(t.rows(1).Name, QStringLiteral("Tvåglas"));
    EXPECT_EQ(t.rows(1).UValueText, QStringLiteral("2.8"));
    EXPECT_EQ(t.rows(1).SolarFactorText, QString());
    EXPECT_EQ(t.rows(2).SolarFactorText, QStringLiteral("0.68\tanm"));
    EXPECT_EQ(t.rows(3).Name, QString());  // an empty line is an empty entry
    EXPECT_EQ(t.rows(4).Name, QStringLiteral("Sista"));
    EXPECT_EQ(t.rows(5).Name, kEnd);
    EXPECT_EQ(t.rowsInUse(kEnd), 5);
}

TEST_F(LibraryTest, WindowFileEmptyMissingOrTooLong)
{
    WindowTypeTable t;
    ASSERT_TRUE(t.read(file(QString()), kEnd));
    EXPECT_EQ(t.rows(0).Name, kEnd);

    WindowTypeTable missing;
    // A failed read must leave the table untouched, so row 0 has no marker, unlike after an empty
    // file.
    EXPECT_FALSE(missing.read(QDir(dir.path()).filePath(QStringLiteral("none.KRI")), kEnd));
    EXPECT_EQ(missing.rows(0).Name, QString());

    QString many;
    for (int i = 0; i < 520; ++i)
        many += QStringLiteral("Typ %1\t1.0\t0.5\r\n").arg(i);
    WindowTypeTable full;
    // Types 0..499 fill the rows up to the marker's row 500, and the last 20 lines are left out.
    ASSERT_TRUE(full.read(file(many), kEnd));
    EXPECT_TRUE(full.truncated);
    EXPECT_EQ(full.rows(499).Name, QStringLiteral("Typ 499"));
    EXPECT_EQ(full.rows(500).Name, kEnd);
}

TEST(CommaItems, QuotesHoldCommasAndLineEndsSeparate)
{
    EXPECT_EQ(SplitCommaItems(QStringLiteral("\"a, b\",c\r\nd\r\n\"e\"\r\n")),
              (QStringList{QStringLiteral("a, b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e")}));
    EXPECT_EQ(SplitCommaItems(QStringLiteral(" x , \"y\"\"z\" ")), (QStringList{QStringLiteral("x"), QStringLiteral("y\"z")}));
    // The comma owes an item that the line end then closes as empty, but the line end itself adds
    // none.
    EXPECT_EQ(SplitCommaItems(QStringLiteral("a,\r\n")), (QStringList{QStringLiteral("a"), QString()}));
}

TEST_F(LibraryTest, AuthorityColumnsEndWithTheirEndItems)
{
    AuthorityTexts t;
    // The first marker closes column 1 before it has any text. When "§1" comes later, the column
    // starts again at row 0 and its new end items overwrite the old ones.
    ASSERT_TRUE(t.read(file(QStringLiteral("\"§2\"\r\n\"första\"\r\n\"andra\"\r\n\"§1\"\r\n\"tredje\"\r\n"))));
    EXPECT_EQ(t.items(2, 0), QStringLiteral("första"));
    EXPECT_EQ(t.items(2, 1), QStringLiteral("andra"));
    EXPECT_EQ(t.items(2, 2), QStringLiteral("-*-"));
    EXPECT_EQ(t.items(2, 3), QStringLiteral("§"));
    EXPECT_EQ(t.items(1, 0), QStringLiteral("tredje"));
    EXPECT_EQ(t.items(1, 1), QStringLiteral("-*-"));
    EXPECT_EQ(t.items(1, 2), QStringLiteral("§"));
    EXPECT_EQ(t.column(2), (QStringList{QStringLiteral("första"), QStringLiteral("andra")}));
    EXPECT_FALSE(t.damaged);
}

TEST_F(LibraryTest, AuthorityDamageIsLeftOutNotRead)
{
    // The text before any marker goes to column 1, and "§7" closes that column and drops "bort".
    // Column 3 is offered 120 texts and keeps t0 to t98.
    QString text = QStringLiteral("före\r\n\"§7\"\r\nbort\r\n\"§3\"\r\n");
    for (int i = 0; i < 120; ++i)
        text += QStringLiteral("t%1\r\n").arg(i);
    // This marker closes column 3, since the reader is skipping when the items run out and then
    // closes nothing itself.
    text += QStringLiteral("\"§\"");  // a last marker without a column
    AuthorityTexts t;
    ASSERT_TRUE(t.read(file(text)));
    EXPECT_TRUE(t.damaged);
    EXPECT_EQ(t.column(1), QStringList{QStringLiteral("före")});
    const QStringList c3 = t.column(3);
    ASSERT_EQ(c3.size(), 99);
    EXPECT_EQ(c3.last(), QStringLiteral("t98"));
    EXPECT_EQ(t.items(3, 100), QStringLiteral("§"));
}

// The shipped libraries read whole, in both languages.
TEST(ShippedLibraries, WindowAndAuthorityFilesRead)
{
    // KR7_SOURCE_DIR must name the folder that holds data, or the files are not found.
    const QString data = QDir(qEnvironmentVariable("KR7_SOURCE_DIR")).filePath(QStringLiteral("data"));
    for (const char* language : {"Svenska", "English"}) {
        WindowTypeTable w;
        ASSERT_TRUE(w.read(QDir(data).filePath(QStringLiteral("Window_Descript/Window [%1].KRI").arg(QLatin1String(language))), kEnd));
        EXPECT_GE(w.rowsInUse(kEnd), 10);
        for (int i = 0; i < w.rowsInUse(kEnd); ++i) {
            bool okU = false, okG = false;
            const double u = w.rows(i).UValueText.toDouble(&okU);
            const double g = w.rows(i).SolarFactorText.toDouble(&okG);
            EXPECT_TRUE(okU && u > 0.5 && u < 6) << language << " " << i;
            EXPECT_TRUE(okG && g > 0.2 && g < 0.9) << language << " " << i;
        }
        AuthorityTexts a;
        ASSERT_TRUE(a.read(QDir(data).filePath(QStringLiteral("Authority_Descript/Authority [%1].KRI").arg(QLatin1String(language)))));
        EXPECT_FALSE(a.damaged);
        // A column 2 or 3 that the file never starts would come back as 101 empty texts and fail
        // the comparison.
        EXPECT_EQ(a.column(1).size(), a.column(3).size());
        EXPECT_EQ(a.column(1).size(), a.column(2).size());
    }
}

}  // namespace
}  // namespace kr7
