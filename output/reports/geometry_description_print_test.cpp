// The printed geometry description: forty lines a page under the sheet header, as many pages in one job
// as the description needs, and the job written to a PDF file of that many pages.
#include "output/reports/geometry_description_print.h"

#include "output/reports/report_test_support.h"

#include <QFile>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Gives the description tests their printed job and a reading of its pages. The test lines are
// numbered from 0, so the last of n lines reads "Del n-1".
struct GeometryDescriptionPrint : reports_test::PrintFixture {
    // Prints a description of n lines and returns the finished job.
    PrintDocument print(int n)
    {
        QStringList lines;
        for (int i = 0; i < n; ++i)
            lines << QStringLiteral("Del %1").arg(i);
        SheetHeaderSource header;
        header.project = &project;
        PrintGeometryDescription(engine, header, geometry::DescriptionPages(lines, n, QStringLiteral("Grafisk indata")));
        // PrintGeometryDescription ends no document, so the job is closed here; lastDocument() is
        // read only after that.
        engine.printer().EndDoc();
        // EXPECT rather than ASSERT, since ASSERT returns void and cannot stand in a function with
        // a result; without a document an empty one goes back to the test.
        EXPECT_TRUE(engine.printer().lastDocument().has_value());
        return engine.printer().lastDocument().value_or(PrintDocument{});
    }
    // The text operations of a page in drawing order, one entry each, so that contains() compares
    // whole strings: "Del 4" is not found in "Del 40".
    static QStringList pageTexts(const PrintPage& page)
    {
        QStringList t;
        for (const PageOp& op : page.ops)
            if (op.kind == PageOp::Kind::Text)
                t << op.text;
        return t;
    }
};

TEST_F(GeometryDescriptionPrint, PagesOfFortyLinesInOneJob)
{
    // Both sides of the page break at forty lines, and a third page: 81 = 40 + 40 + 1.
    const std::pair<int, int> cases[] = {{1, 1}, {40, 1}, {41, 2}, {81, 3}};
    for (const auto& [lines, pages] : cases) {
        // Each pass is a job of its own: print() ended the previous document, and InitPrint is
        // left to the caller.
        engine.InitPrint();
        const PrintDocument doc = print(lines);
        // Stops the test on a wrong count, before back() could meet an empty page list.
        ASSERT_EQ(doc.pageCount(), pages) << lines;
        const QStringList last = pageTexts(doc.pages.back());
        EXPECT_TRUE(last.contains(QStringLiteral("Del %1").arg(lines - 1))) << lines;
        EXPECT_FALSE(last.contains(QStringLiteral("Del %1").arg(lines))) << lines;
        // A single page keeps the bare title; from two pages on it carries the total count, the
        // same on each page.
        const QString title = pages == 1 ? QStringLiteral("Grafisk indata")
                                         : QStringLiteral("Grafisk indata, %1sidor").arg(pages);
        for (const PrintPage& page : doc.pages)
            EXPECT_TRUE(pageTexts(page).contains(title)) << lines;
    }
    EXPECT_TRUE(prompt.shown().empty());
}

// Lines count from 1 in the printing, so the first stands at 7 + 0.4 × 1 = 7.4 and the second at
// 7.8.
TEST_F(GeometryDescriptionPrint, LinesStandAt3CmFrom7_4CmDown0_4CmApart)
{
    const PrintDocument doc = print(2);
    const PageOp* first = nullptr;
    const PageOp* second = nullptr;
    for (const PageOp& op : doc.pages[0].ops) {
        if (op.text == QStringLiteral("Del 0"))
            first = &op;
        if (op.text == QStringLiteral("Del 1"))
            second = &op;
    }
    // Both pointers are dereferenced next, so a missing line has to end the test here.
    ASSERT_TRUE(first && second);
    const QRectF a = pageRect(first->rect), b = pageRect(second->rect);
    EXPECT_NEAR(a.left(), 3, 0.02);
    EXPECT_NEAR(a.top(), 7.4, 0.02);
    EXPECT_NEAR(b.top() - a.top(), 0.4, 0.02);
}

TEST_F(GeometryDescriptionPrint, TheJobWritesAPdfOfItsPages)
{
    const PrintDocument doc = print(81);
    const QString path = folder.filePath(QStringLiteral("geometri.pdf"));
    ASSERT_TRUE(writePdf(doc, path));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The character after "/Page" is part of each pattern, so that the page tree's "/Type /Pages"
    // is not counted.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 3);
}

TEST_F(GeometryDescriptionPrint, TheListingKeepsSeventyLinesAPageAboveTheFoot)
{
    QStringList lines;
    // One line more than a page holds, which puts "Rad 70" alone on the second page.
    for (int i = 0; i < 71; ++i)
        lines << QStringLiteral("Rad %1").arg(i);
    SheetHeaderSource header;
    header.project = &project;
    // Keeps the pages in one job: the listing then calls NewPage after each page, the last
    // included, and leaves EndDoc to the test. Two pages are still expected below.
    engine.KeepAllPages = 1;
    PrintGraphicInputListing(engine, header, geometry::ListingPages(lines, 71, QStringLiteral("Grafisk indata"),
                                                                     QStringLiteral("En sida"),
                                                                     QStringLiteral("Sida %1 av totalt %2")));
    engine.printer().EndDoc();
    ASSERT_TRUE(engine.printer().lastDocument());
    const PrintDocument& doc = *engine.printer().lastDocument();
    ASSERT_EQ(doc.pageCount(), 2);
    double lowest = 0, firstTop = 0;
    int printed = 0;
    for (const PageOp& op : doc.pages[0].ops) {
        // Header texts are passed over, so the count and the lowest edge concern listing lines
        // only.
        if (op.kind != PageOp::Kind::Text || !op.text.startsWith(QStringLiteral("Rad ")))
            continue;
        ++printed;
        const QRectF r = pageRect(op.rect);
        lowest = std::max(lowest, r.bottom());
        if (op.text == QStringLiteral("Rad 0"))
            firstTop = r.top();
    }
    EXPECT_EQ(printed, 70);
    EXPECT_NEAR(firstTop, 4.5, 0.02);
    EXPECT_LE(lowest, 28.0);
    EXPECT_TRUE(pageTexts(doc.pages[0]).contains(QStringLiteral("Sida 1 av totalt 2")));
    EXPECT_TRUE(pageTexts(doc.pages[1]).contains(QStringLiteral("Rad 70")));
}

TEST_F(GeometryDescriptionPrint, WithoutOneJobEveryListingPageIsADocumentOfItsOwn)
{
    QStringList lines;
    for (int i = 0; i < 150; ++i)
        lines << QStringLiteral("Rad %1").arg(i);
    SheetHeaderSource header;
    header.project = &project;
    int documents = 0;
    // Counts the finished documents as the printer hands them over, since lastDocument() would
    // show just one of them.
    engine.printer().setSink([&documents](const PrintDocument& d) {
        ++documents;
        EXPECT_EQ(d.pageCount(), 1);
    });
    // Now the listing itself calls EndDoc after each page, so the test adds none.
    engine.KeepAllPages = 0;
    PrintGraphicInputListing(engine, header, geometry::ListingPages(lines, 150, QStringLiteral("G"), QStringLiteral("1"),
                                                                     QStringLiteral("%1/%2")));
    // 150 lines make pages of 70, 70 and 10.
    EXPECT_EQ(documents, 3);
}

}  // namespace
}  // namespace kr7
