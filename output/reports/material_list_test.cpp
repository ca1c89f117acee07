/*
 * Prints both material lists into a recorded document and checks page counts, positions and texts
 * there. The paged list is tested with made-up rows, the one-page list with the built-in library,
 * whose entries are changed where a test needs known values. Positions are compared with the
 * centre of a text, which lies 0.3 below the top of its 0.6 high field. A finished document stays
 * readable until it is cleared, so tests that print again or expect no document clear it first.
 */
#include "output/reports/material_list.h"

#include "output/reports/report_test_support.h"

#include "core/numbers/number_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kr7 {
namespace {

// Gives the three kinds of material their column texts, so that the column test can tell them
// apart.
struct MaterialPrint : reports_test::PrintFixture {
    MaterialPrint()
    {
        settings.Language().setStrings(687, QStringLiteral("Värmeledande"));
        settings.Language().setStrings(675, QStringLiteral("Luftspalt"));
        settings.Language().setStrings(690, QStringLiteral("Fast värmemotstånd"));
    }
    std::vector<envelope::MaterialRow> rows(int n)
    {
        std::vector<envelope::MaterialRow> out(n);
        for (int i = 0; i < n; ++i)
            out[i].Name = QStringLiteral("Material %1").arg(i);
        return out;
    }
    // Prints n rows in the job already started and returns the page count, or -1 when no document
    // was finished. Before a second print the caller clears the last document and starts a job, or
    // an older count could be read.
    int pagesPrinted(int n, std::function<bool()> aborted = {})
    {
        SheetHeaderSource header;
        header.project = &project;
        PrintMaterialList(engine, header, settings.Language(), rows(n), aborted);
        const auto& doc = engine.printer().lastDocument();
        return doc ? doc->pageCount() : -1;
    }
};

TEST_F(MaterialPrint, SeventyLinesAPage)
{
    struct Case {
        int rows, pages;
    };
    // The edges of the rounding: an empty list, a page exactly full, one row too many, and 150
    // rows, which fill two pages and start a third.
    for (const Case c : {Case{0, 1}, Case{70, 1}, Case{71, 2}, Case{150, 3}}) {
        engine.printer().clearLastDocument();
        engine.InitPrint();
        EXPECT_EQ(pagesPrinted(c.rows), c.pages) << c.rows;
    }
}

TEST_F(MaterialPrint, AStopEndsTheJobWithTheLinesDrawn)
{
    int lines = 0;
    // The 75th question follows the fifth line of page two, so two of the three pages have been
    // drawn.
    EXPECT_EQ(pagesPrinted(150, [&] { return ++lines == 75; }), 2);
}

TEST_F(MaterialPrint, ColumnsByKind)
{
    // Types keeps its default here, and the first expectations rely on that being kind 0.
    envelope::MaterialRow row;
    row.Lambda = 0.04f;
    row.Thickness = 95;
    // A fixed locale makes the decimal comma independent of the machine that runs the test.
    const QLocale sv(QLocale::Swedish);
    const MaterialLineTexts conducting = MaterialLine(row, settings.Language(), sv);
    EXPECT_EQ(conducting.kind, "Värmeledande");
    EXPECT_EQ(conducting.value, "0,04 [W/m,K]");
    EXPECT_EQ(conducting.thickness, "95 [mm]");
    row.Types = 1;
    EXPECT_EQ(MaterialLine(row, settings.Language(), sv).value, "");
    row.Types = 2;
    EXPECT_EQ(MaterialLine(row, settings.Language(), sv).value, "0,04 [m²/W]");
    EXPECT_EQ(MaterialLine(row, settings.Language(), sv).thickness, "");
}

TEST_F(MaterialPrint, HeadingsAndColumnsStandWhereTheListPutsThem)
{
    for (int n : {681, 682, 683, 684, 685, 686})
        settings.Language().setStrings(n, QStringLiteral("T%1").arg(n));
    SheetHeaderSource header;
    header.project = &project;
    // Seventy rows fill one page to its last line. The empty stop function must be accepted as
    // well.
    PrintMaterialList(engine, header, settings.Language(), rows(70), {});
    ASSERT_TRUE(engine.printer().lastDocument());
    const PrintDocument& doc = *engine.printer().lastDocument();
    ASSERT_EQ(doc.pageCount(), 1);
    // Finds the first text on page one that matches in full; empty when there is none.
    const auto at = [&](const QString& text) -> std::optional<QRectF> {
        for (const PageOp& op : doc.pages[0].ops)
            if (op.kind == PageOp::Kind::Text && op.text == text)
                return pageRect(op.rect);
        return std::nullopt;
    };
    const struct {
        int text;
        double x;
    } headings[] = {{683, 2}, {684, 10}, {685, 13}, {686, 16}};
    for (const auto& h : headings) {
        const std::optional<QRectF> r = at(QStringLiteral("T%1").arg(h.text));
        ASSERT_TRUE(r) << h.text;
        // The text begins slightly inside its field, hence the 0.15 added to the column's left
        // edge.
        EXPECT_NEAR(r->left(), h.x + 0.15, 0.2) << h.text;
        // The headings' fields begin at 2.5, so their centre is 2.5 + 0.3 = 2.8.
        EXPECT_NEAR(r->center().y(), 2.8, 0.1) << h.text;
    }
    // The page line, and each line's row number before the name.
    const std::optional<QRectF> pageLine = at(QStringLiteral("T6821"));
    ASSERT_TRUE(pageLine);
    EXPECT_NEAR(pageLine->center().y(), 2.3, 0.1);
    const std::optional<QRectF> first = at(QStringLiteral("0 Material 0"));
    const std::optional<QRectF> last = at(QStringLiteral("69 Material 69"));
    ASSERT_TRUE(first);
    ASSERT_TRUE(last);
    EXPECT_NEAR(first->center().y(), 3 + 0.3, 0.1);
    EXPECT_NEAR(last->center().y(), 3 + 0.35 * 69 + 0.3, 0.1);
    // The seventieth line stays above the foot of the page (the product line at y 28).
    EXPECT_LT(last->bottom(), 27.9);
}

// The calculator's list of the material library: one page with the short header, the headings at y 4 and
// x 2, 7, 10 and 13, and the built-in library's 41 materials (indices -1 to 39) from y 4.65 to 18.65, each
// with its name, its kind as a whole number and its lambda and thickness as plain decimal text.
TEST_F(MaterialPrint, TheLibraryListPrintsEveryMaterialOfTheBuiltInLibraryOnOnePage)
{
    for (int n : {681, 683, 684, 685, 686})
        settings.Language().setStrings(n, QStringLiteral("T%1").arg(n));
    envelope::Material library;
    library.Initialize(settings.Language());
    // The row count and the positions below depend on this number: indices -1 to 39 make 41 rows.
    ASSERT_EQ(library.NrOfMaterial, 39);
    // Lists hands out the stored material itself, so these values are what the print below shows
    // for index 3.
    library.Lists(3)->Name = QStringLiteral("Mineralull");
    library.Lists(3)->Types = 0;
    library.Lists(3)->Lambda = 0.037f;
    library.Lists(3)->Thickness = 95;
    SheetHeaderSource header;
    header.project = &project;
    engine.printer().clearLastDocument();
    PrintoutUValue(engine, header, settings.Language(), library, 2, QLocale(QLocale::Swedish));
    ASSERT_TRUE(engine.printer().lastDocument());
    const PrintDocument& doc = *engine.printer().lastDocument();
    // The list, then a new page: the job holds the list's page and the empty one after it.
    ASSERT_GE(doc.pageCount(), 1);
    // Collects the texts of the row whose top is y. Rows are 0.35 apart and the tolerance is 0.1,
    // so neighbouring rows stay out. Sorting by the left edge gives column order, whatever order
    // the texts were drawn in.
    const auto texts = [&](double y) {
        QList<std::pair<double, QString>> row;
        for (const PageOp& op : doc.pages[0].ops)
            if (op.kind == PageOp::Kind::Text && std::fabs(pageRect(op.rect).center().y() - (y + 0.3)) < 0.1)
                row.append({pageRect(op.rect).left(), op.text});
        std::sort(row.begin(), row.end());
        QStringList out;
        for (const auto& [x, text] : row)
            out << text;
        return out;
    };
    const auto leftOf = [&](const QString& text) {
        for (const PageOp& op : doc.pages[0].ops)
            if (op.kind == PageOp::Kind::Text && op.text == text)
                return pageRect(op.rect).left();
        // Lies far from every expected column, so a missing heading fails the comparison.
        return -1.0;
    };
    EXPECT_EQ(texts(4), (QStringList{"T683", "T684", "T685", "T686"}));
    const double columns[4] = {2, 7, 10, 13};
    for (int c = 0; c < 4; ++c)
        EXPECT_NEAR(leftOf(QStringLiteral("T%1").arg(683 + c)), columns[c] + 0.15, 0.2) << c;
    int rows = 0;
    for (int i = -1; i <= 39; ++i) {
        const QStringList row = texts(5 + 0.35 * i);
        const envelope::MaterialSpec& m = *library.Lists(i);
        // Three texts are enough, so a row may lack one of its four; the last one must still be
        // the thickness.
        ASSERT_GE(row.size(), 3) << i;
        EXPECT_EQ(row.last(), PlainText(DynamicValue(m.Thickness), QLocale(QLocale::Swedish))) << i;
        // Adds 1 when the row holds its kind number, so a total of 41 means that each index was
        // found on the page.
        rows += row.contains(QString::number(m.Types));
    }
    EXPECT_EQ(rows, 41);
    EXPECT_EQ(texts(5 + 0.35 * 3), (QStringList{"Mineralull", "0", "0,037", "95"}));
    // The header's title row.
    bool titled = false;
    for (const PageOp& op : doc.pages[0].ops)
        titled |= op.kind == PageOp::Kind::Text && op.text.startsWith(QStringLiteral("T681"));
    EXPECT_TRUE(titled);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
}

// A library longer than the page prints the rows that fit and goes on to no second page; one whose count
// lies beyond the library's slots is refused with the routine's own message, and the job is left open.
TEST_F(MaterialPrint, TheLibraryListKeepsToOnePageAndSaysAnError)
{
    envelope::Material library;
    library.Initialize(settings.Language());
    library.NrOfMaterial = 200;
    // Names the added materials after their index, so their rows can be told from the built-in
    // ones.
    for (int i = 40; i <= 200; ++i)
        library.Lists(i)->Name = QStringLiteral("M%1").arg(i);
    SheetHeaderSource header;
    header.project = &project;
    engine.printer().clearLastDocument();
    PrintoutUValue(engine, header, settings.Language(), library, 2);
    ASSERT_TRUE(engine.printer().lastDocument());
    const PrintDocument& doc = *engine.printer().lastDocument();
    double lowest = 0;
    for (const PageOp& op : doc.pages[0].ops)
        if (op.kind == PageOp::Kind::Text && op.text.startsWith(u'M') && op.text.mid(1).toInt() > 0)
            lowest = std::max(lowest, pageRect(op.rect).bottom());
    // 18.65 is the top of the row for index 39, so this fails if none of the added rows was
    // printed.
    EXPECT_GT(lowest, 18.65);
    EXPECT_LE(lowest, engine.printer().ScaleTop() + engine.printer().ScaleHeight());
    // A further page may exist, but it must hold no row of the list.
    for (std::size_t p = 1; p < doc.pages.size(); ++p)
        for (const PageOp& op : doc.pages[p].ops)
            EXPECT_FALSE(op.kind == PageOp::Kind::Text && op.text.startsWith(u'M')) << op.text.toStdString();
    EXPECT_TRUE(prompt.messages().isEmpty());

    library.NrOfMaterial = 300;
    engine.printer().clearLastDocument();
    // The first print ended its job, so the second needs a new one.
    engine.InitPrint();
    PrintoutUValue(engine, header, settings.Language(), library, 2);
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages().last().startsWith(QStringLiteral("Error:"))) << prompt.messages().last().toStdString();
    EXPECT_EQ(prompt.shown().back().title, QStringLiteral("PRINTOUT UVALUE"));
    // The error skipped EndDoc. The check works because the earlier document was cleared before
    // this print.
    EXPECT_FALSE(engine.printer().lastDocument());
}

}  // namespace
}  // namespace kr7
