/*
 * Draws the internal-use report through a print engine and reads the text operations back from the
 * recorded page. The fixture sets the report's numbered texts to "T" and their number, so a drawn
 * text shows which strings it was put together from. The tests cover where the blocks of a later
 * page stand, the area in a title, the sums and the number of pages. A test that prints several
 * times kills the open job and starts a new one before the next print.
 */
#include "output/reports/internal_use_report.h"

#include "output/reports/report_test_support.h"
#include "output/reports/sheet_header.h"

namespace kr7 {
namespace {

using reports_test::PrintFixture;

struct InternalUseReportTest : PrintFixture {
    InternalUseReportTest()
    {
        for (int n : {2561, 2562, 2641, 2642, 2643, 2644, 2647, 2670, 2671, 2672, 2573, 2673, 7563, 7564})
            settings.Language().setStrings(n, QStringLiteral("T%1").arg(n));
    }
    // Empty when the text was not drawn, so a test asserts on the result before it reads a
    // position from it.
    std::optional<QRectF> where(const QString& text)
    {
        const PageOp* op = textOp(text);
        return op ? std::optional<QRectF>(pageRect(op->rect)) : std::nullopt;
    }
    // Collects each drawing of exactly this text, so that a test can count repeats. The pointers
    // refer to the recorded operations and are not to be kept over a new print.
    std::vector<const PageOp*> all(const QString& text)
    {
        std::vector<const PageOp*> r;
        for (const PageOp& op : ops())
            if (op.kind == PageOp::Kind::Text && op.text == text)
                r.push_back(&op);
        return r;
    }
};

TEST_F(InternalUseReportTest, SecondPageBlocksStandWhereTheFirstPageOnesDo)
{
    auto& lv = project.lv;
    lv.Ll_Max_rumstyper = 8;
    for (int r = 1; r <= 8; ++r)
        lv.Lv_diff_area(r) = 12.5f;
    PrintoutInternalUse98(engine, lv, 1, 5, 8);
    // The title is text 2641, the room type's number 5, " (", the whole part 12 of the area 12.5,
    // and text 2673.
    const std::optional<QRectF> five = where(QStringLiteral("T26415 (12T2673"));
    const std::optional<QRectF> eight = where(QStringLiteral("T26418 (12T2673"));
    ASSERT_TRUE(five);
    ASSERT_TRUE(eight);
    // Room type 5 takes the first place of its page and 8 the fourth: three steps of 4.98 lead
    // from 5.5 to 20.44.
    EXPECT_NEAR(five->center().y() - 0.3, 5.5, 0.1);
    EXPECT_NEAR(eight->center().y() - 0.3, 20.44, 0.1);
    EXPECT_TRUE(prompt.messages().isEmpty());
}

// The area in a block's title is its whole number of m², also for a large one (never "1.23457e+06").
TEST_F(InternalUseReportTest, TitleAreaIsTheWholeNumber)
{
    auto& lv = project.lv;
    lv.Ll_Max_rumstyper = 2;
    lv.Lv_diff_area(1) = 1234567.0f;
    // Rounding would give 2400; the expected 2399 shows that the fraction is cut off.
    lv.Lv_diff_area(2) = 2399.75f;
    PrintoutInternalUse98(engine, lv, 1, 1, 2);
    EXPECT_TRUE(where(QStringLiteral("T26411 (1234567T2673"))) << texts().join(u'|').toStdString();
    EXPECT_TRUE(where(QStringLiteral("T26412 (2399T2673"))) << texts().join(u'|').toStdString();
}

TEST_F(InternalUseReportTest, SumsCoverTheRoomTypesOfTheCall)
{
    auto& lv = project.lv;
    lv.Ll_Max_rumstyper = 2;
    // Lighting of room type 1: 10 W/m² by day in summer at a factor 0.5; room type 2: 4 W/m² at 1.
    lv.Lv_Load(1, 1, 1, 1, 1) = 10;
    lv.Lv_SamEne(1, 1, 1, 1, 1) = 0.5f;
    lv.Lv_Load(1, 1, 1, 1, 2) = 4;
    lv.Lv_SamEne(1, 1, 1, 1, 2) = 1;
    // The second index is the kind (1 lighting, 2 persons), the last one the room type.
    lv.Lv_Load(1, 2, 1, 1, 2) = 3;
    lv.Lv_SamEne(1, 2, 1, 1, 2) = 1;
    PrintoutInternalUse98(engine, lv, 1, 1, 2);
    // Lighting 5 + 4 = 9; persons 3; total 12.
    EXPECT_TRUE(texts().contains(QStringLiteral("9")));
    // Summing the loads without their factors would give 14 for lighting and 17 in total.
    EXPECT_TRUE(texts().contains(QStringLiteral("12")));
    const std::optional<QRectF> total = where(QStringLiteral("T2573"));
    ASSERT_TRUE(total);
    EXPECT_NEAR(total->center().y(), 6.7 + 0.6 * 34.5 + 0.2, 0.1);

    // One room type: no title, no name.
    engine.printer().KillDoc();
    engine.InitPrint();
    lv.Ll_Max_rumstyper = 1;
    PrintoutInternalUse98(engine, lv, 1, 1, 1);
    // This test sets no area, so the title looked for is one with 0 m².
    EXPECT_FALSE(where(QStringLiteral("T26411 (0T2673")));
    EXPECT_EQ(all(QStringLiteral("T2642")).size(), 1u);
}

TEST_F(InternalUseReportTest, ReportPagesAndTitles)
{
    SheetHeaderSource header;
    header.project = &project;
    const struct {
        float rooms;
        // No room types still make one page, and five are the first number to need a second.
        int pages;
    } cases[] = {{0, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}};
    for (const auto& c : cases) {
        project.lv.Ll_Max_rumstyper = c.rooms;
        EXPECT_EQ(InternalUsePageCount(project.lv), c.pages) << c.rooms;
        engine.printer().KillDoc();
        engine.InitPrint();
        PrintoutInternalUse(engine, header, project.lv, 2, true);
        engine.printer().EndDoc();
        ASSERT_TRUE(engine.printer().lastDocument());
        EXPECT_EQ(engine.printer().lastDocument()->pageCount(), c.pages) << c.rooms;
    }
    project.lv.Ll_Max_rumstyper = 6;
    engine.InitPrint();
    PrintoutInternalUse(engine, header, project.lv, 1, false);
    // Six room types take two pages, so the second header has text 2562 followed by "2(2)".
    EXPECT_TRUE(texts().contains(QStringLiteral("T25622(2)")));
    engine.printer().KillDoc();
    engine.InitPrint();
    project.lv.Ll_Max_rumstyper = 3;
    PrintoutInternalUse(engine, header, project.lv, 2, true);
    // With the split on, day type 2 puts text 7564 behind the title text 2561.
    EXPECT_TRUE(texts().contains(QStringLiteral("T2561 T7564")));
    EXPECT_TRUE(prompt.messages().isEmpty());
}

}  // namespace
}  // namespace kr7
