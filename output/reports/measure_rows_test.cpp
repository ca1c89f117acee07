/*
 * Checks how measure descriptions become rows and how those rows are laid out on pages. The
 * cutting of text is tested alone, with a width function that counts characters, so the expected
 * pieces can be worked out by hand. The printing tests run through a fixture's engine and then
 * read back the recorded page operations: text, position, boldness and page. Page breaks are
 * provoked by starting near the bottom row, not by printing a long text.
 */
#include "output/reports/measure_rows.h"

#include "core/base/errors.h"
#include "economy/measure_descriptions.h"
#include "model/totalanalysis/total_analys.h"
#include "output/reports/report_test_support.h"
#include "output/reports/sheet_header.h"
#include "output/reports/total_analysis_report.h"
#include "core/ui/picture_box.h"

#include <QDir>

namespace kr7 {
namespace {

// One unit of width per character.
double Characters(const QString& t)
{
    return double(t.size());
}

TEST(MeasureRows, ALineTooWideIsCutFiveCharactersShorterAtATime)
{
    const QString line = QStringLiteral("abcdefghijklmnopqrstuvw");  // 23 characters, 21 fit
    // The 23 characters exceed 21, so the first piece drops to 18, which fits, and the remaining 5
    // form the next row. With the rule and "kort" that makes four rows.
    const QStringList rows = MeasureRows(line + QChar(10) + QStringLiteral("kort") + QChar(10) + QStringLiteral("rest"),
                                         Characters, 21);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0], QString(56, QLatin1Char('-')));
    EXPECT_EQ(rows[1], line.left(18));
    EXPECT_EQ(rows[2], line.mid(18));
    // The text after the last line feed is left out.
    EXPECT_EQ(rows[3], QStringLiteral("kort"));
    // A width no piece fits is an error, and so is a description of more than 3001 rows.
    EXPECT_THROW(MeasureRows(line + QChar(10), Characters, 0.5), SubscriptError);
    // The rule counts towards the limit: 3001 line feeds give 3001 empty rows plus the rule, 3002
    // in all, while 3000 give exactly the 3001 allowed.
    EXPECT_THROW(MeasureRows(QString(3001, QChar(10)), Characters, 21), SubscriptError);
    EXPECT_EQ(MeasureRows(QString(3000, QChar(10)), Characters, 21).size(), 3001);
}

struct MeasureRowsPrint : reports_test::PrintFixture {
    TotalAnalysClass analysis{reports_test::SwedishAnalysisEnvironment()};
    MeasureDescriptionContext context;
    SheetHeaderSource header;
    MeasureRowsPrint()
    {
        context.locale = QLocale(QLocale::Swedish, QLocale::Sweden);
        context.shownMeasures = 5;
        header.project = &project;
    }
    double rowTop(const PageOp& op) { return pageRect(op.rect).top(); }
};

// The pages' title is the language's text, whatever it says.
TEST_F(MeasureRowsPrint, ThePageTitleIsTheLanguagesText)
{
    settings.Language().setStrings(2560, QStringLiteral("Rapportens titel"));
    MeasurePageHeader(engine, header);
    bool titled = false;
    for (const PageOp& op : ops())
        titled = titled || (op.kind == PageOp::Kind::Text && op.text.contains(QStringLiteral("Rapportens titel")));
    EXPECT_TRUE(titled);
}

TEST_F(MeasureRowsPrint, AFullPageGoesOnUnderTheShortHeader)
{
    engine.KeepAllPages = 1;
    TotalAnalysÅtgärdClass& m = analysis.Åtgärd(1);
    // Counted with the engine's own text width and the same limit of 20 as the print below, so
    // that both cut the lines alike.
    const int rows = int(MeasureRows(NicePrint(m, context),
                                     [this](const QString& t) { return engine.target().TextWidth(t); }, 20)
                             .size());
    ASSERT_GT(rows, 3);
    // From row 63 of 64: the second row ends the page, the third stands at row 1 of the next.
    const int next = NicePrintRows(engine, header, m, context, 20, 63, 64);
    // Rows 63 and 64 take two of the rows and the others start again at row 1. A description of 10
    // rows would put 8 on the second page and return 9.
    EXPECT_EQ(next, rows - 2 + 1);
    EXPECT_EQ(engine.printer().Page(), 2);
    bool headed = false, third = false;
    for (const PageOp& op : ops()) {
        headed = headed || op.text.contains(QStringLiteral("Duvoduzariru"));
        // Row 1 stands one step of 0.4 cm below the 1 cm start, hence 1.4.
        if (op.kind == PageOp::Kind::Text && op.text.startsWith(QStringLiteral("Typ av åtgärd")))
            third = std::abs(rowTop(op) - 1.4) < 0.2;
    }
    EXPECT_TRUE(headed);
    EXPECT_TRUE(third);
    engine.printer().EndDoc();
    ASSERT_TRUE(engine.printer().lastDocument());
    const PrintDocument& d = *engine.printer().lastDocument();
    ASSERT_EQ(d.pageCount(), 2);
    // The rule and the bold first line end the first page.
    bool bold = false;
    for (const PageOp& op : d.pages[0].ops)
        if (op.text.startsWith(QStringLiteral("Åtgärd nr 1")))
            bold = op.bold;
    EXPECT_TRUE(bold);
}

TEST_F(MeasureRowsPrint, WithoutKeepingPagesTogetherEachFullPageIsADocument)
{
    engine.KeepAllPages = 0;
    int documents = 0;
    // The sink counts documents as they are finished. The page begun after the break is still open
    // when the count is read, so it does not add to it.
    engine.printer().setSink([&documents](const PrintDocument&) { ++documents; });
    NicePrintRows(engine, header, analysis.Åtgärd(2), context, 20, 63, 64);
    EXPECT_EQ(documents, 1);
}

TEST_F(MeasureRowsPrint, TheAnalysisPrintsItsMeasuresInsideThePaper)
{
    // Cleared first so that the document examined below can only come from this print.
    engine.printer().clearLastDocument();
    PictureBox picture;
    PrintTotalAnalysMeasures(engine, header, analysis, context, settings.Language(), picture);
    ASSERT_TRUE(engine.printer().lastDocument());
    const PrintDocument& d = *engine.printer().lastDocument();
    ASSERT_GE(d.pageCount(), 1);
    QStringList printed;
    for (const PrintPage& page : d.pages)
        for (const PageOp& op : page.ops) {
            if (op.kind != PageOp::Kind::Text)
                continue;
            printed << op.text;
            EXPECT_LE(op.rect.right(), d.pageSize.width()) << op.text.toStdString();
        }
    // The blank and colon after the number keep measure 1 from being matched by a number such as
    // 10.
    for (int m = 1; m <= 5; ++m)
        EXPECT_TRUE(printed.join(u'|').contains(QStringLiteral("Åtgärd nr %1 : ").arg(m))) << m;
    // The picture is written only when the environment variable names a folder; no check depends
    // on it.
    if (const QString dir = qEnvironmentVariable("KR7_SCREENSHOTS"); !dir.isEmpty())
        renderPageImage(d, 0, 1100).save(QDir(dir).filePath(QStringLiteral("measure_rows.png")));
    EXPECT_EQ(analysis.AntalÅtgärder, 5);
}

}  // namespace
}  // namespace kr7
