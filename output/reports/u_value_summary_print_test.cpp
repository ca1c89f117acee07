// The printed U-value summary: the header titled "Sammanställning av Uvärden" and the table as one
// picture 1.6 cm from the left and 5 cm down.
#include "output/reports/u_value_summary_print.h"

#include "output/reports/report_test_support.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Adds a small table to the print fixture: three value columns and three rows, so that both tests
// draw the same known content.
struct UValueSummaryPrint : reports_test::PrintFixture {
    UValueSummaryTable table()
    {
        UValueSummaryTable t;
        t.columnHeads = {QStringLiteral("Tak"), QStringLiteral("Söder"), QStringLiteral("Summa")};
        t.rows.push_back({QStringLiteral("A Area"), QStringLiteral("200.0"), QStringLiteral("90.00"), QStringLiteral("290.0")});
        // Empty cells stand for columns where the window shows nothing; the row still has one
        // entry for each column.
        t.rows.push_back({QStringLiteral("B U-värde"), QStringLiteral("0.1500"), QString(), QString()});
        // The longest label, which decides the width of the label column.
        t.rows.push_back({QStringLiteral("Del som består av köldbryggor med yta [m²]"), QStringLiteral("0"), QStringLiteral("0"),
                          QStringLiteral("0")});
        return t;
    }
};

TEST_F(UValueSummaryPrint, HeaderAndOnePictureOnOnePage)
{
    SheetHeaderSource header;
    header.project = &project;
    PrintUValueSummary(engine, header, table());
    EXPECT_TRUE(texts().contains(QStringLiteral("Sammanställning av Uvärden")));
    const PageOp* picture = nullptr;
    for (const PageOp& op : ops())
        if (op.kind == PageOp::Kind::Image)
            picture = &op;
    ASSERT_NE(picture, nullptr);
    const QRectF at = pageRect(picture->rect, false);
    EXPECT_NEAR(at.left(), 1.6, 0.05);
    EXPECT_NEAR(at.top(), 5.0, 0.05);
    // PrintUValueSummary leaves the document open, so it is ended here before the finished
    // document is read.
    engine.printer().EndDoc();
    ASSERT_TRUE(engine.printer().lastDocument().has_value());
    EXPECT_EQ(engine.printer().lastDocument()->pageCount(), 1);
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(UValueSummaryPrint, ThePictureFitsTheSheetAndShowsTheCells)
{
    double w = 0, h = 0;
    const QImage image = UValueSummaryPicture(table(), w, h);
    // The three value columns alone take 4.95 cm.
    EXPECT_GT(w, 5);
    // The widest fitting table, 18 cm from a left edge of 1.6 cm, ends at 19.6 cm.
    EXPECT_LT(1.6 + w, 19.7);
    // Three rows and the heading row give 2.4 cm.
    EXPECT_NEAR(h, 0.55 * 4 + 0.2, 1e-9);
    ASSERT_FALSE(image.isNull());
    if (qEnvironmentVariableIsSet("KR7_SCREENSHOTS"))
        image.save(qEnvironmentVariable("KR7_SCREENSHOTS") + QStringLiteral("/u_value_summary_picture.png"));
    // Something dark was drawn (text and the lines).
    int dark = 0;
    // Samples a quarter of the pixels, which is enough to tell a drawn table from a blank picture.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            dark += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(dark, 50);
}

}  // namespace
}  // namespace kr7
