/*
 * Checks the selection file from both sides: the exact bytes that Save writes, and what load makes
 * of files written by Save or put together by hand. Every test works in its own temporary folder
 * and compares the loaded selection field by field or with Different. Values the file does not
 * carry must stay as the receiving selection held them, so several tests prepare that selection
 * before loading.
 */
#include "output/excel/excel_results.h"

#include "core/files/ansi_codec.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Gives each test a fresh folder and raw access to its files, past the code under test. The folder
// is deleted with the fixture.
class SelectionFileTest : public ::testing::Test {
protected:
    QString path(const QString& name = QStringLiteral("mall.etf")) const { return dir_.filePath(name); }

    // Opened without text mode, so line ends arrive untranslated. A file that cannot be opened
    // gives an empty array, which fails the content checks.
    QByteArray bytes(const QString& p) const
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Writes lines as the program's files have them, in ANSI with CR LF after each, the last
    // included. A failed ASSERT leaves only this helper, not the calling test.
    void put(const QString& p, const QStringList& lines) const
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(toAnsi(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }

    QTemporaryDir dir_;
};

TEST_F(SelectionFileTest, ASavedSelectionHasTheCommonFormAndReadsBackEqual)
{
    ExcelResults_Class reset;
    ASSERT_TRUE(reset.Save(path(QStringLiteral("reset.etf"))));
    const QByteArray resetFile = bytes(path(QStringLiteral("reset.etf")));
    // 17 head lines, each group's two flag lines and its items, 7 tail lines; nothing else.
    EXPECT_EQ(resetFile.count('\n'), 130);
    // The total is 17 + 6 × 2 + 94 items + 7 = 130. Equal counts of LF and CR LF mean that no line
    // ends in a bare LF.
    EXPECT_EQ(resetFile.count("\r\n"), 130);
    // Without this tag the reader takes the flag lines of groups 2 to 6 as the building-parameter
    // number.
    EXPECT_FALSE(resetFile.contains("SubSelectionCounts"));
    EXPECT_TRUE(resetFile.contains("<EnergyNeed_Sub_(-2)>1</>\r\n<EnergyNeed_Sub_(-1)>20</>\r\n"));
    // The later groups' flag lines carry the building-parameter number, not their flag and count.
    EXPECT_TRUE(resetFile.contains("<PowerNeed_Sub_(-2)>6</>\r\n<PowerNeed_Sub_(-1)>6</>\r\n"));
    EXPECT_TRUE(resetFile.contains("<BuildingParam_Sub_(-1)>6</>\r\n<BuildingParam_Sub_(0)>1</>\r\n"));
    ExcelResults_Class fresh;
    ASSERT_TRUE(fresh.load(path(QStringLiteral("reset.etf"))));
    EXPECT_EQ(fresh.Different(reset), QStringLiteral("EQUAL"));

    ExcelResults_Class s;
    s.setSub(1, -2, 0);  // the energy group's Auto flag has a line of its own
    s.setSub(4, -2, 0);  // the losses group's has none
    s.setSub(2, 3, 0);
    s.TemplateName = QStringLiteral("Kontor åäö");
    s.KörningsID = QStringLiteral("Körning 1");
    // Zero is the telling value: it goes on the ten flag lines of the later groups and must not
    // come back as an item count of 0.
    s.BuildingParam = 0;
    ASSERT_TRUE(s.Save(path()));
    const QByteArray file = bytes(path());
    const QList<QByteArray> lines = file.split('\n');
    // Splitting after the final line end leaves one empty piece.
    EXPECT_EQ(lines.size(), 130 + 1);
    EXPECT_TRUE(lines[0].startsWith("<Orientation>Portrait</>\r"));
    EXPECT_TRUE(file.contains("<EnergyNeed_Sub_(-2)>0</>\r\n"));
    // Both zeros are BuildingParam, not the Auto flag cleared above.
    EXPECT_TRUE(file.contains("<HeatBalance_Sub_(-2)>0</>\r\n<HeatBalance_Sub_(-1)>0</>\r\n"));
    EXPECT_TRUE(file.contains("<K\xF6rningsID>K\xF6rning 1</>\r\n"));
    EXPECT_TRUE(file.endsWith("<NextFreeColumn>0</>\r\n"));

    ExcelResults_Class back;
    ASSERT_TRUE(back.load(path()));
    // Equal even though the Auto flag of group 4 differs, since that flag is not compared.
    EXPECT_EQ(back.Different(s), QStringLiteral("EQUAL"));
    EXPECT_EQ(back.sub(1, -2), 0);
    EXPECT_EQ(back.sub(4, -2), 1);  // kept as the selection held it
    EXPECT_EQ(back.sub(4, -1), 14);
    EXPECT_EQ(back.sub(2, 3), 0);
    EXPECT_EQ(back.BuildingParam, 0);
    EXPECT_EQ(back.TemplateName, QStringLiteral("Kontor åäö"));
}

TEST_F(SelectionFileTest, FilesOfEarlierBuildsWithTheirOwnCountsStillReadAsWritten)
{
    // The SubSelectionCounts line has to come before the group lines, because the reader applies
    // it only from where it meets it.
    QStringList lines{QStringLiteral("<BuildingParam>3</>"), QStringLiteral("<SubSelectionCounts>1</>"),
                      QStringLiteral("<EnergyNeed_Sub_(-2)>1</>"), QStringLiteral("<EnergyNeed_Sub_(-1)>20</>"),
                      QStringLiteral("<PowerNeed_Sub_(-2)>0</>"), QStringLiteral("<PowerNeed_Sub_(-1)>5</>"),
                      QStringLiteral("<PowerNeed_Sub_(0)>2</>"), QStringLiteral("<Kommentar>förr</>")};
    put(path(), lines);
    ExcelResults_Class s;
    ASSERT_TRUE(s.load(path()));
    // With own counts, the 0 and 5 on the PowerNeed flag lines go to the group and do not
    // overwrite BuildingParam.
    EXPECT_EQ(s.BuildingParam, 3);
    EXPECT_EQ(s.sub(2, -2), 0);
    EXPECT_EQ(s.sub(2, -1), 5);
    EXPECT_EQ(s.sub(2, 0), 2);
    EXPECT_EQ(s.Kommentar, QStringLiteral("förr"));
}

TEST_F(SelectionFileTest, TheLaterGroupsCountLinesCarryTheBuildingParameterAndTheirCountsStay)
{
    QStringList lines{QStringLiteral("<Orientation>Landscape</>"), QStringLiteral("<BuildingParam>3</>"),
                      QStringLiteral("<EnergyNeed_Sub_(-2)>1</>"), QStringLiteral("<EnergyNeed_Sub_(-1)>2</>"),
                      QStringLiteral("<EnergyNeed_Sub_(0)>2</>"),  QStringLiteral("<EnergyNeed_Sub_(1)>1</>")};
    for (const char* name : {"PowerNeed_Sub", "BoughtEnergy_Sub", "HeatBalance_Sub", "SpecificEnergy_Sub", "BuildingParam_Sub"})
        lines << QStringLiteral("<%1_(-2)>3</>").arg(QLatin1String(name)) << QStringLiteral("<%1_(-1)>3</>").arg(QLatin1String(name));
    // This item stands after the lines of group 6, when the first pass has already gone by group
    // 2. The second pass picks it up and then reaches Kommentar among the tail lines.
    lines << QStringLiteral("<PowerNeed_Sub_(0)>7</>") << QStringLiteral("<Kommentar>gammal</>");
    put(path(), lines);
    ExcelResults_Class s;
    ASSERT_TRUE(s.load(path()));
    EXPECT_EQ(s.Orientation, QStringLiteral("Landscape"));
    EXPECT_EQ(s.BuildingParam, 3);
    EXPECT_EQ(s.sub(1, -1), 2);
    EXPECT_EQ(s.sub(1, 0), 2);
    EXPECT_EQ(s.sub(1, 1), 1);
    EXPECT_EQ(s.sub(1, 2), 3);  // beyond the file's count: as it was
    // The 3 on each count line went to BuildingParam; taken as a count it would have cut group 2
    // from 20 items to 3.
    for (int g = 2; g <= 6; ++g) {
        EXPECT_EQ(s.sub(g, -1), ExcelResults_Class::DefaultItemCount[std::size_t(g - 1)]);
        EXPECT_EQ(s.sub(g, -2), 1);
    }
    EXPECT_EQ(s.sub(2, 0), 7);
    EXPECT_EQ(s.Kommentar, QStringLiteral("gammal"));
}

TEST_F(SelectionFileTest, MissingLinesKeepTheirValuesAndStrayOnesAreReadInTheSecondPass)
{
    put(path(), {QStringLiteral("<TemplateName>Bara namnet</>")});
    ExcelResults_Class s;
    s.Kommentar = QStringLiteral("kvar");
    const ExcelResults_Class before = s;
    ASSERT_TRUE(s.load(path()));
    EXPECT_EQ(s.TemplateName, QStringLiteral("Bara namnet"));
    // Putting back the one value the file held lets the comparison reveal any other change.
    s.TemplateName = before.TemplateName;
    EXPECT_EQ(s.Different(before), QStringLiteral("EQUAL"));

    // Kommentar comes before AddSort in the file: the second pass still finds AddSort on the next line.
    // A value that is no number reads as 0; a value with ">" is cut there.
    put(path(), {QStringLiteral("<Kommentar>a>b</>"), QStringLiteral("<AddSort>x</>"), QStringLiteral("utan tagg"),
                 QStringLiteral("<Act_NrOfRun>4</>")});
    ExcelResults_Class t;
    // Kommentar is read at the end of the first pass, which moves on to AddSort; the second pass
    // starts again at the head lines and finds it. The untagged line matches nothing and is passed
    // over.
    ASSERT_TRUE(t.load(path()));
    EXPECT_EQ(t.Kommentar, QStringLiteral("a"));
    EXPECT_EQ(t.AddSort, 0);
    EXPECT_EQ(t.Act_NrOfRun, 4);
}

TEST_F(SelectionFileTest, AFileThatCannotBeReadOrHoldsTooLargeANumberChangesNothing)
{
    ExcelResults_Class s;
    s.TemplateName = QStringLiteral("min");
    const ExcelResults_Class before = s;
    QString error;
    EXPECT_FALSE(s.load(path(QStringLiteral("saknas.etf")), &error));
    EXPECT_FALSE(error.isEmpty());
    // TemplateName is read before 99999 overflows the 16-bit FastRun, so this shows that values
    // already read are dropped along with the bad one.
    put(path(), {QStringLiteral("<TemplateName>ny</>"), QStringLiteral("<FastRun>99999</>")});
    EXPECT_FALSE(s.load(path(), &error));
    EXPECT_EQ(s.Different(before), QStringLiteral("EQUAL"));
    // Save does not create folders, so a path into a missing one must fail.
    EXPECT_FALSE(s.Save(dir_.filePath(QStringLiteral("ingen/mapp/mall.etf")), &error));
}

}  // namespace
}  // namespace kr7
