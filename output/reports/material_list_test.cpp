#include "output/reports/material_list.h"

#include "output/reports/report_test_support.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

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
    for (const Case c : {Case{0, 1}, Case{70, 1}, Case{71, 2}, Case{150, 3}}) {
        engine.printer().clearLastDocument();
        engine.InitPrint();
        EXPECT_EQ(pagesPrinted(c.rows), c.pages) << c.rows;
    }
}

TEST_F(MaterialPrint, AStopEndsTheJobWithTheLinesDrawn)
{
    int lines = 0;
    EXPECT_EQ(pagesPrinted(150, [&] { return ++lines == 75; }), 2);
}

TEST_F(MaterialPrint, ColumnsByKind)
{
    envelope::MaterialRow row;
    row.Lambda = 0.04f;
    row.Thickness = 95;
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
    PrintMaterialList(engine, header, settings.Language(), rows(70), {});
    ASSERT_TRUE(engine.printer().lastDocument());
    const PrintDocument& doc = *engine.printer().lastDocument();
    ASSERT_EQ(doc.pageCount(), 1);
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
        EXPECT_NEAR(r->left(), h.x + 0.15, 0.2) << h.text;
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

}  // namespace
}  // namespace kr7
