/*
 * Checks the printed comparison table and page by looking for marked cell texts among the drawing
 * operations. The fixture builds pages whose cells name their own column and row, so a missing or
 * misplaced cell can be told from its text. One test draws the bare table for a single
 * alternative, the other runs the whole print job for five and inspects the finished document.
 * Both run once for each language file.
 */
#include "output/reports/multi_alternative_page.h"

#include "output/reports/page_form.h"
#include "output/reports/report_test_support.h"
#include "output/reports/sheet_header.h"

#include <QDir>

namespace kr7 {
namespace {

// The range 700 to 800 takes in the table's heading numbers, 707 to 786, and the page title, 740.
struct MultiAlternativePage : reports_test::PrintFixture, ::testing::WithParamInterface<const char*> {
    MultiAlternativePage()
    {
        reports_test::copyShippedTexts(settings.Language(), QString::fromLatin1(GetParam()), 700, 800);
    }
    const Texts& t() { return settings.Language(); }
    // n columns whose every cell names its column and row.
    static MultiPrintPage page(int n)
    {
        MultiPrintPage p;
        for (int i = 0; i < n; ++i) {
            std::array<QString, MultiPrintRows> c;
            // Column 0, row 21 becomes "A21" and column 4, row 26 becomes "E26", so no two cells
            // share a text.
            for (int r = 0; r < MultiPrintRows; ++r)
                c[std::size_t(r)] = QStringLiteral("%1%2").arg(QChar(65 + i)).arg(r);
            p.columns.push_back(c);
        }
        // Starts at 1, which leaves row 0, the column header, without a unit.
        for (int r = 1; r < MultiPrintRows; ++r)
            p.units[std::size_t(r)] = QStringLiteral("kr");
        p.chart.categories = {QStringLiteral("A"), QStringLiteral("B")};
        charts::BarSeries s;
        s.name = QStringLiteral("Investering");
        s.values = {1000, 2000};
        p.chart.series.push_back(s);
        p.hasChart = true;
        return p;
    }
    QStringList printed(const PrintDocument& d)
    {
        QStringList t;
        for (const PageOp& op : d.pages[0].ops)
            if (op.kind == PageOp::Kind::Text)
                t << op.text;
        return t;
    }
};

TEST_P(MultiAlternativePage, TheTableFitsItsColumnsAndOneColumnHasNoComparison)
{
    // One column: 2040 + 1800 + 1000 = 4840. Five columns: 11085 + 1000 = 12085.
    EXPECT_EQ(MultiPrintTableWidth(1), 4840);
    EXPECT_EQ(MultiPrintTableHeight(1), 6615);
    EXPECT_EQ(MultiPrintTableWidth(5), 12085);
    EXPECT_EQ(MultiPrintTableHeight(5), 8655);
    PrintMultiAlternativeTable(engine, t(), page(1), 1.6, 5.0);
    EXPECT_TRUE(texts().contains(QStringLiteral("A0")));
    // Row 20, NuvärdeTotalt, is the last one above the comparison block.
    EXPECT_TRUE(texts().contains(QStringLiteral("A20")));
    // The comparison block (rows 21..26) is left out for one alternative.
    EXPECT_FALSE(texts().contains(QStringLiteral("A21")));
    EXPECT_FALSE(texts().contains(t().Strings(736)));
}

TEST_P(MultiAlternativePage, FiveAlternativesShrinkToThePageAndTheChartFollowsTheTable)
{
    engine.printer().clearLastDocument();
    SheetHeaderSource header;
    header.project = &project;
    PrintMultiAlternativePage(engine, header, t(), page(5));
    // Has to be an ASSERT, since the next line dereferences the document.
    ASSERT_TRUE(engine.printer().lastDocument());
    const PrintDocument& d = *engine.printer().lastDocument();
    ASSERT_EQ(d.pageCount(), 1);
    // PageForm::text may print a long heading as several lines, each its own operation, so the
    // lines are joined before whole texts are looked up.
    const QStringList all = reports_test::WithLinesJoined(printed(d));
    EXPECT_TRUE(all.contains(t().Strings(740)));
    // Every column in use, the reference column's comparison cells too.
    EXPECT_TRUE(all.contains(QStringLiteral("E26")));
    EXPECT_TRUE(all.contains(QStringLiteral("A22")));
    EXPECT_TRUE(all.contains(t().Strings(736)));
    // Nothing stands beyond the paper's right edge.
    double right = 0, tableBottom = 0, chartTop = 1e9;
    for (const PageOp& op : d.pages[0].ops) {
        // The length limit picks the cells "E0" to "E26" and passes over longer words that begin
        // with E. What is compared is where these texts start, not where they end.
        if (op.kind == PageOp::Kind::Text && op.text.size() <= 3 && op.text.startsWith(u'E'))
            right = std::max(right, op.rect.left());
        if (op.kind == PageOp::Kind::Text && op.text == QStringLiteral("A26"))
            tableBottom = op.rect.bottom();
        if (op.kind == PageOp::Kind::Image)
            chartTop = std::min(chartTop, op.rect.top());
    }
    EXPECT_LT(right, d.pageSize.width());
    EXPECT_GT(chartTop, tableBottom);
    // Page images are written only when the environment variable names a directory. The first two
    // letters of the language file, "Sv" or "En", keep the two runs from overwriting each other's
    // image.
    if (const QString dir = qEnvironmentVariable("KR7_SCREENSHOTS"); !dir.isEmpty())
        renderPageImage(d, 0, 1100)
            .save(QDir(dir).filePath(QStringLiteral("multi_page_%1.png").arg(QString::fromLatin1(GetParam()).left(2))));
}

INSTANTIATE_TEST_SUITE_P(Languages, MultiAlternativePage, ::testing::Values("Svenska.cod", "English.cod"));

}  // namespace
}  // namespace kr7
