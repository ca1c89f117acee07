/*
 * Checks the page division, the stop and the column texts of the material print. The page tests
 * run whole jobs through the fixture's engine and count the pages of the last finished document;
 * the column test calls the line function directly.
 */
#include "input/uvalue/material_print.h"

#include "output/reports/report_test_support.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

struct MaterialPrint : reports_test::PrintFixture {
    // Sets the three kind names itself, so the column test compares with known words.
    MaterialPrint()
    {
        settings.Language().setStrings(687, QStringLiteral("Värmeledande"));
        settings.Language().setStrings(675, QStringLiteral("Luftspalt"));
        settings.Language().setStrings(690, QStringLiteral("Fast värmemotstånd"));
    }
    // Only the names are filled in; the other fields keep the row's defaults.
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
        // -1 means that no document was finished, which no expected page count equals.
        return doc ? doc->pageCount() : -1;
    }
};

TEST_F(MaterialPrint, SeventyLinesAPage)
{
    struct Case {
        int rows, pages;
    };
    for (const Case c : {Case{0, 1}, Case{70, 1}, Case{71, 2}, Case{150, 3}}) {
        // Without this, a job that left no document would be judged by the one before it.
        engine.printer().clearLastDocument();
        engine.InitPrint();
        EXPECT_EQ(pagesPrinted(c.rows), c.pages) << c.rows;
    }
}

TEST_F(MaterialPrint, AStopEndsTheJobWithTheLinesDrawn)
{
    int lines = 0;
    // The 75th line is the fifth on page two, so the job ends with 2 pages instead of the 3 that
    // 150 rows need.
    EXPECT_EQ(pagesPrinted(150, [&] { return ++lines == 75; }), 2);
}

TEST_F(MaterialPrint, ColumnsByKind)
{
    envelope::MaterialRow row;
    row.Lambda = 0.04f;
    row.Thickness = 95;
    // A fixed locale, so the decimal comma does not depend on the machine.
    const QLocale sv(QLocale::Swedish);
    const MaterialLineTexts conducting = MaterialLine(row, settings.Language(), sv);
    EXPECT_EQ(conducting.kind, "Värmeledande");
    EXPECT_EQ(conducting.value, "0,04 [W/m,K]");
    EXPECT_EQ(conducting.thickness, "95 [mm]");
    row.Types = 1;
    // The conductivity is still 0.04 in the row, but an air gap shows none.
    EXPECT_EQ(MaterialLine(row, settings.Language(), sv).value, "");
    row.Types = 2;
    EXPECT_EQ(MaterialLine(row, settings.Language(), sv).value, "0,04 [m²/W]");
    EXPECT_EQ(MaterialLine(row, settings.Language(), sv).thickness, "");
}

}  // namespace
}  // namespace kr7
