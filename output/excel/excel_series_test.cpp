/*
 * Checks the naming of project copies, and runs StartExcelDoc and AddExcelDoc against real
 * workbook files in a temporary folder. The fixture supplies a small result, a selection, a
 * scripted prompt and a save function that records the path it gets instead of writing a project.
 * A test scripts the answers it expects to need, runs a step, then reads the workbook back from
 * disk and compares cells, messages and run counters. Steps within a test depend on their order,
 * because a later run continues from the counters and the file the earlier one left.
 */
#include "output/excel/excel_series.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"
#include "output/excel/excel_message_texts.h"
#include "model/results/resultat.h"
#include "output/office/workbook.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;

TEST(ExcelSeriesNames, PartsOfPathsAndTheNamesOfTheProjectCopies)
{
    // Without a separator the file part is empty rather than the whole text; the cases for
    // "Hus.kr7" below rest on this.
    EXPECT_EQ(GetFilePart(QStringLiteral("Proj.kr7")), QString());
    EXPECT_EQ(GetDirPart(QStringLiteral("C:\\x.kr7")), QStringLiteral("C:"));
    EXPECT_EQ(GetFilePart(QStringLiteral("C:\\Sim\\Proj.kr7")), QStringLiteral("Proj.kr7"));
    EXPECT_EQ(GetDirPart(QStringLiteral("/home/a/Proj.kr7")), QStringLiteral("/home/a"));

    ExcelResults_Class s;
    s.KR7Fil = QStringLiteral("C:\\Sim\\Proj.kr7");
    // Run 1 keeps folder, case and extension and puts its number last, so name and path are the
    // same text.
    EXPECT_EQ(RunCopyName(s, 1), QStringLiteral("C:\\Sim\\Proj.kr7_1"));
    EXPECT_EQ(RunCopyPath(s, 1), QStringLiteral("C:\\Sim\\Proj.kr7_1"));
    // A later run's name carries no folder; its copy is saved beside the project file.
    EXPECT_EQ(RunCopyName(s, 3), QStringLiteral("PROJ_3.KR7"));
    EXPECT_EQ(RunCopyPath(s, 3), QStringLiteral("C:\\Sim\\PROJ_3.KR7"));
    s.KR7Fil = QStringLiteral("/home/a/Hus.kr7");
    EXPECT_EQ(RunCopyName(s, 2), QStringLiteral("HUS_2.KR7"));
    EXPECT_EQ(RunCopyPath(s, 2), QStringLiteral("/home/a/HUS_2.KR7"));
    s.KR7Fil = QStringLiteral("Hus.kr7");  // no folder: no name part either
    EXPECT_EQ(RunCopyName(s, 2), QString());
    EXPECT_EQ(RunCopyPath(s, 2), QStringLiteral("HUS_2.KR7"));

    s.Exceldok = QStringLiteral("C:\\X\\Y.xlsx");
    SetProjektFiles(s, QStringLiteral("KR7Fil"), QStringLiteral("D:\\A\\B.kr7"));
    EXPECT_EQ(s.KR7Fil, QStringLiteral("D:\\A\\B.kr7"));
    EXPECT_EQ(s.Exceldok, QStringLiteral("D:\\A\\Y.xlsx"));
    // The other direction: B.kr7 keeps its name but takes the folder and the separator style of
    // the new path, so "D:\A\B.kr7" becomes "/data/B.kr7".
    SetProjektFiles(s, QStringLiteral("Exceldok"), QStringLiteral("/data/serie.xlsx"));
    EXPECT_EQ(s.KR7Fil, QStringLiteral("/data/B.kr7"));
    SetProjektFiles(s, QStringLiteral("annat"), QStringLiteral("/x/y"));
    EXPECT_EQ(s.Exceldok, QStringLiteral("/data/serie.xlsx"));
}

class ExcelSeriesTest : public ::testing::Test {
protected:
    ExcelSeriesTest()
        : texts_({{7601, QStringLiteral("Kopian sparades inte: ")},
                  {7602, QStringLiteral("Skrevs inte: ")},
                  {ExcelNoProjectFileText, QStringLiteral("KR7 fil saknas")},
                  {ExcelNoRunIdText, QStringLiteral("KörningsID saknas")},
                  {ExcelIncompleteMarkTitleText, QStringLiteral("Ofullständigt!")},
                  {ExcelCreateWorkbookText, QStringLiteral("EXCEL fil hittas ej vill du skapa följande fil?\n%1")},
                  {ExcelWorkbookMissingText, QStringLiteral("EXCEL fil hittas ej!\n%1")},
                  {ExcelMissingFileTitleText, QStringLiteral("Saknad fil")}})
    {
        // The default locale is fixed so that number formatting and reading through it do not vary
        // with the machine that runs the tests.
        QLocale::setDefault(QLocale::c());
        // src_ holds the addresses of texts_ and result_, not copies, so a test can change result_
        // between two runs and the next run sees the new value.
        src_.texts = &texts_;
        src_.result = &result_;
        src_.totalArea = 600;
        src_.projectPath = QStringLiteral("/proj/Hus.kr7");
        src_.changeStamp = 261218101500;
        // Energies go in a thousand times larger than they appear in the sheet: 50000 here is read
        // back as 50.0 in row 7.
        result_.HeatRad()->setEne(0, 50000);
        result_.HeatRad()->setEne(1, 30000);
        result_.HeatRad()->setEne(2, 20000);
        // Neither Sim nor Sim/Serie exists yet, so a successful start also shows that missing
        // folders are created. The workbook lies deeper than the project file, which tells apart
        // the folder a project copy is saved in.
        s_.KR7Fil = dir_.filePath(QStringLiteral("Sim/Proj.kr7"));
        s_.Exceldok = dir_.filePath(QStringLiteral("Sim/Serie/Proj.xlsx"));
        s_.KörningsID = QStringLiteral("K1");
        s_.Kommentar = QStringLiteral("första");
        // failSave_ is read when the function is called, so a test can make the save fail after
        // the fixture is built. The path is recorded in both cases.
        host_.saveProjectAs = [this](const QString& path, QString* error) {
            saved_ << path;
            if (failSave_ && error)
                *error = QStringLiteral("disken är full");
            return !failSave_;
        };
    }

    // Reads the first sheet from the file anew at each call, so the checks see what was written
    // and not what is in memory. An unreadable file fails the test and gives an empty sheet, which
    // lets the remaining checks run without a crash.
    office::Sheet sheet() const
    {
        const std::optional<office::Workbook> book = office::ReadXlsx(s_.Exceldok);
        EXPECT_TRUE(book.has_value());
        return book && !book->sheets().isEmpty() ? book->sheets()[0] : office::Sheet();
    }

    QTemporaryDir dir_;
    testing::MapTexts texts_;
    ResultatClass result_;
    ExcelExportSources src_;
    ExcelResults_Class s_;
    ExcelSeriesHost host_;
    QStringList saved_;
    bool failSave_ = false;
    ScriptedPrompt prompt_;
};

TEST_F(ExcelSeriesTest, WithoutProjectFileOrRunIdentityNothingIsWritten)
{
    s_.KR7Fil.clear();
    s_.KörningsID.clear();
    EXPECT_FALSE(StartExcelDoc(s_, src_, prompt_, host_));
    // Both are missing here, yet there is one message: the project file is checked first and ends
    // the call.
    EXPECT_EQ(prompt_.messages(), QStringList{QStringLiteral("KR7 fil saknas")});
    EXPECT_EQ(prompt_.shown()[0].title, QStringLiteral("Ofullständigt!"));
    s_.KR7Fil = QStringLiteral("/a/b.kr7");
    prompt_.clear();
    EXPECT_FALSE(AddExcelDoc(s_, src_, prompt_, host_));
    EXPECT_EQ(prompt_.messages(), QStringList{QStringLiteral("KörningsID saknas")});
    EXPECT_TRUE(saved_.isEmpty());
}

TEST_F(ExcelSeriesTest, TheFirstRunMakesTheWorkbookAndTheSecondIsAddedBesideIt)
{
    prompt_.answer(Answer::No);
    EXPECT_FALSE(StartExcelDoc(s_, src_, prompt_, host_));
    EXPECT_FALSE(QFile::exists(s_.Exceldok));
    // A declined question leaves the counter untouched, so the next call starts the series from
    // the beginning.
    EXPECT_EQ(s_.Act_NrOfRun, 0);

    prompt_.answer(Answer::Yes);
    ASSERT_TRUE(StartExcelDoc(s_, src_, prompt_, host_));
    EXPECT_EQ(s_.Act_NrOfRun, 1);
    // Column 1 holds the captions and run 1 begins in column 2 with its value in column 4; column
    // 6 is where the next run begins.
    EXPECT_EQ(s_.NextFreeColumn, 6);
    EXPECT_EQ(saved_, QStringList{s_.KR7Fil + QStringLiteral("_1")});
    office::Sheet first = sheet();
    EXPECT_EQ(first.text(1, 1), QStringLiteral("KR7 filer"));
    EXPECT_EQ(first.text(1, 2), s_.KR7Fil + QStringLiteral("_1"));
    EXPECT_EQ(first.text(2, 1), QStringLiteral("KörningsID'er"));
    EXPECT_EQ(first.text(2, 2), QStringLiteral("K1"));
    EXPECT_EQ(first.text(3, 1), QStringLiteral("Kommentarer"));
    EXPECT_EQ(first.text(3, 2), QStringLiteral("första"));
    EXPECT_EQ(first.text(4, 2), QStringLiteral("/proj/Hus.kr7"));
    EXPECT_EQ(first.text(7, 1), QStringLiteral("Radiatorvärmne"));
    EXPECT_EQ(first.number(7, 4), 50.0);

    // The user adds a note of their own; the second run keeps it.
    office::Sheet note;
    // Row 2, column 20 is well to the right of both runs, but in a row that the second run writes
    // to.
    note.setText(2, 20, QStringLiteral("min anteckning"));
    ASSERT_TRUE(office::UpdateXlsx(s_.Exceldok, note));

    s_.KörningsID = QStringLiteral("K2");
    result_.HeatRad()->setEne(0, 40000);
    ASSERT_TRUE(AddExcelDoc(s_, src_, prompt_, host_));
    EXPECT_EQ(s_.Act_NrOfRun, 2);
    // Run 2 begins in column 6 and is three columns wide, one less than the first run, so 6 + 3 =
    // 9 comes next.
    EXPECT_EQ(s_.NextFreeColumn, 9);
    const QString copy2 = dir_.filePath(QStringLiteral("Sim/PROJ_2.KR7"));
    EXPECT_EQ(saved_.last(), copy2);
    office::Sheet second = sheet();
    EXPECT_EQ(second.text(1, 6), QStringLiteral("PROJ_2.KR7"));  // the name alone, no folder
    EXPECT_EQ(second.text(2, 6), QStringLiteral("K2"));
    EXPECT_EQ(second.text(3, 6), QStringLiteral("första"));
    EXPECT_EQ(second.text(4, 6), QStringLiteral("/proj/Hus.kr7"));
    EXPECT_EQ(second.number(5, 6), 261218101500.0);
    // The value sits two columns after the start of its run: 6 + 2 = 8 for run 2, as 2 + 2 = 4 for
    // run 1.
    EXPECT_EQ(second.number(7, 8), 40.0);
    EXPECT_EQ(second.number(7, 4), 50.0);
    EXPECT_TRUE(second.text(7, 9).isEmpty());  // no unit column for later runs
    EXPECT_EQ(second.text(2, 20), QStringLiteral("min anteckning"));
    EXPECT_EQ(prompt_.shown().size(), 2u);  // the two questions about creating the workbook, nothing after
}

TEST_F(ExcelSeriesTest, AMissingWorkbookOrAFailedCopyIsTold)
{
    // Adding never creates the workbook: a missing file gives a message and no question, and the
    // counter stays at 0.
    EXPECT_FALSE(AddExcelDoc(s_, src_, prompt_, host_));
    ASSERT_EQ(prompt_.shown().size(), 1u);
    EXPECT_EQ(prompt_.shown()[0].text, QStringLiteral("EXCEL fil hittas ej!\n") + s_.Exceldok);
    EXPECT_EQ(prompt_.shown()[0].title, QStringLiteral("Saknad fil"));
    EXPECT_EQ(s_.Act_NrOfRun, 0);

    prompt_.clear();
    prompt_.answer(Answer::Yes).answer(Answer::Ok);
    failSave_ = true;
    // The start still succeeds when the project copy cannot be saved, because the workbook is
    // already written; the reason follows in a second message.
    ASSERT_TRUE(StartExcelDoc(s_, src_, prompt_, host_));
    ASSERT_EQ(prompt_.shown().size(), 2u);
    EXPECT_EQ(prompt_.shown()[1].text,
              QStringLiteral("Kopian sparades inte: ") + s_.KR7Fil + QStringLiteral("_1\ndisken är full"));

    // A workbook that is damaged is not written into, and the series stays where it was.
    QFile damaged(s_.Exceldok);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("trasig");
    damaged.close();
    prompt_.clear();
    prompt_.answer(Answer::Ok);
    EXPECT_FALSE(AddExcelDoc(s_, src_, prompt_, host_));
    EXPECT_TRUE(prompt_.messages().value(0).startsWith(QStringLiteral("Skrevs inte: ") + s_.Exceldok));
    // The counters keep the values of the successful first run, so a later attempt would use
    // column 6 again.
    EXPECT_EQ(s_.Act_NrOfRun, 1);
    EXPECT_EQ(s_.NextFreeColumn, 6);
}

// In landscape, row and column trade places for each cell, while NextFreeColumn still counts in
// the layout before the exchange and gives the same 6 and 9.
TEST_F(ExcelSeriesTest, RunsLaidOutAsRowsFollowEachOtherDownTheSheetWithoutMeeting)
{
    s_.Orientation = QStringLiteral("Landscape");
    prompt_.answer(Answer::Yes);
    ASSERT_TRUE(StartExcelDoc(s_, src_, prompt_, host_));
    EXPECT_EQ(s_.NextFreeColumn, 6);
    office::Sheet first = sheet();
    EXPECT_EQ(first.text(1, 1), QStringLiteral("KR7 filer"));
    EXPECT_EQ(first.text(1, 3), QStringLiteral("Kommentarer"));
    EXPECT_EQ(first.text(2, 2), QStringLiteral("K1"));
    EXPECT_EQ(first.number(4, 7), 50.0);  // logical row 7, column 4 of the run

    s_.KörningsID = QStringLiteral("K2");
    result_.HeatRad()->setEne(0, 40000);
    ASSERT_TRUE(AddExcelDoc(s_, src_, prompt_, host_));
    EXPECT_EQ(s_.NextFreeColumn, 9);
    office::Sheet second = sheet();
    // Run 2 starts at logical column 6, which is now sheet row 6; its value at logical row 7,
    // column 8 lands in row 8, column 7.
    EXPECT_EQ(second.text(6, 2), QStringLiteral("K2"));
    EXPECT_EQ(second.number(8, 7), 40.0);
    // Nothing of the second run lands on the first one's rows.
    EXPECT_EQ(second.number(4, 7), 50.0);
    EXPECT_EQ(second.text(2, 2), QStringLiteral("K1"));
}

}  // namespace
}  // namespace kr7
