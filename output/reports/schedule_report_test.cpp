/*
 * Builds schedule sets of known size and checks the estimate, the page count and the printed pages
 * against each other. The helper add stores a regular schedule, print runs the report, and rowTops
 * finds the printed rows by their leading text. The expected positions and page numbers follow
 * from the row step of 0.3 and the block height of 4 in the report's layout.
 */
#include "output/reports/schedule_report.h"

#include "output/reports/report_test_support.h"
#include "output/reports/sheet_header.h"

#include "model/schedules/shema.h"
#include "model/schedules/shema_grupp.h"

#include <memory>

namespace kr7 {
namespace {

using reports_test::PrintFixture;

struct ScheduleReportTest : PrintFixture {
    ShemaGrupp GS;
    ScheduleReportSource source;

    ScheduleReportTest()
    {
        // The shipped texts are loaded so that lines can be recognised by the same text numbers
        // that the report uses.
        reports_test::copyShippedTexts(settings.Language(), QStringLiteral("Svenska.cod"), 300, 3000);
        source.GS = &GS;
        source.loads = &project.lv;
        source.USERDAY_I = 1;
        project.lv.Ll_Max_rumstyper = 1;
    }
    // A schedule with n change points every 30 minutes from 00:30.
    void add(int kind, int period, int room, int n)
    {
        auto s = std::make_shared<Shema>();
        s->Ntal = std::int16_t(n);
        s->Namn = QStringLiteral("S%1").arg(kind);
        for (int i = 1; i <= n; ++i) {
            s->Mat(i, 0) = float(30 * i);
            s->Mat(i, 1) = kind == 0 ? 1.0f : float(i);
        }
        // The entry after the last point closes the last interval at 24:00.
        s->Mat(n + 1, 0) = 1440;
        ASSERT_TRUE(GS.setLShema(prompt, settings.Language(), 1, kind, period, room, s));
    }
    void print()
    {
        SheetHeaderSource s;
        s.project = &project;
        double blocks = 0, lines = 0;
        PrintoutShemax(engine, s, source, blocks, lines);
    }
    int pagesPrinted()
    {
        // The job has to be ended before its pages can be counted as the last document.
        engine.printer().EndDoc();
        return engine.printer().lastDocument() ? engine.printer().lastDocument()->pageCount() : 0;
    }
    int pagesCounted()
    {
        double blocks = 0, lines = 0;
        return ShemaxPageLines(prompt, source, blocks, lines);
    }
    QString T(int n) { return settings.Language().Strings(n); }
    // The tops of the rows that start with `start`, in page units.
    std::vector<double> rowTops(const QString& start)
    {
        std::vector<double> tops;
        for (const PageOp& op : ops())
            if (op.kind == PageOp::Kind::Text && op.text.startsWith(start + QLatin1Char(' ')))
                tops.push_back(pageRect(op.rect).center().y() - 0.3);
        return tops;
    }
};

TEST_F(ScheduleReportTest, NothingToPrint)
{
    // The estimate is 0 while the page count is 1, because the sheet header alone still takes a
    // page.
    EXPECT_EQ(ShemaxPageCount(source), 0.0f);
    EXPECT_EQ(pagesCounted(), 1);
    print();
    EXPECT_TRUE(texts().contains(T(886)));
    EXPECT_TRUE(rowTops(T(2254)).empty());
    EXPECT_TRUE(prompt.messages().isEmpty());
}

// 17 points is the longest fan schedule that this report leaves out; it counts as one block unit
// and no lines.
TEST_F(ScheduleReportTest, ShortFanScheduleCountsButIsNotPrinted)
{
    add(0, 1, 1, 17);
    EXPECT_EQ(ShemaxPageCount(source), 1.0f);
    print();
    EXPECT_TRUE(rowTops(T(2364).trimmed()).empty());
}

TEST_F(ScheduleReportTest, FanScheduleOfEighteenPointsPrintsNineteenRows)
{
    add(0, 1, 1, 18);
    const ShemaxEstimate e = ShemaxContent(source);
    EXPECT_DOUBLE_EQ(e.blocks, 2.2);
    EXPECT_DOUBLE_EQ(e.lines, 20);
    print();
    const std::vector<double> tops = rowTops(T(2364).trimmed());
    ASSERT_EQ(tops.size(), 19u);
    // The 19 rows step down by 0.3 from y 6, and 6 + 19 * 0.3 is 11.7.
    EXPECT_NEAR(tops.back(), 11.7, 0.1);
    EXPECT_TRUE(texts().contains(T(2364) + QStringLiteral("09:00") + T(305) + QStringLiteral("24:00") + T(2621) + T(2228)));
}

TEST_F(ScheduleReportTest, RefusedWhenTooMuch)
{
    // Seven short schedules make 7 block units, above 6.1, with only 28 lines, so the blocks alone
    // cause the refusal.
    for (int r = 1; r <= 7; ++r)
        add(1, 1, r, 2);
    project.lv.Ll_Max_rumstyper = 7;
    EXPECT_TRUE(ShemaxContent(source).refused());
    EXPECT_EQ(pagesCounted(), 1);
    print();
    EXPECT_TRUE(prompt.showed(T(2628)));

    // The seventh schedule stays in the set but lies beyond the room type count, so 6 block units
    // are left and the report is accepted.
    project.lv.Ll_Max_rumstyper = 6;
    EXPECT_FALSE(ShemaxContent(source).refused());
}

TEST_F(ScheduleReportTest, LoadBlocksBreakPagesAsTheCountSays)
{
    // Six load blocks of 6 points, each 4.3 cm high: the rows of the fifth pass y 25.
    project.lv.Ll_Max_rumstyper = 2;
    add(1, 1, 1, 6);
    add(2, 1, 1, 6);
    add(3, 1, 1, 6);
    add(1, 1, 2, 6);
    add(2, 2, 2, 6);
    add(3, 1, 2, 6);
    // Marks the lighting, persons or machines kind 2 of room type 2 as differing over the year,
    // which makes the title of the fifth block name its period.
    project.lv.LI_Different_in_Year(1, 2, 2) = 1;
    ASSERT_FALSE(ShemaxContent(source).refused());
    const int counted = pagesCounted();
    // The fifth block's rows go on at the top of page 2; after them y returns to that block's drawing
    // bottom on page 1 (27.7), so the sixth block opens page 3.
    EXPECT_EQ(counted, 3);
    print();
    EXPECT_EQ(pagesPrinted(), counted);
    const PrintDocument& doc = *engine.printer().lastDocument();
    const auto titled = [&](int page, const QString& start) {
        for (const PageOp& op : doc.pages[std::size_t(page)].ops)
            if (op.text.startsWith(start))
                return true;
        return false;
    };
    const QString room2 = T(886) + QLatin1Char(' ') + T(2632) + QStringLiteral("2");
    EXPECT_TRUE(titled(0, room2 + T(2634) + T(2637) + QStringLiteral(" : ")));
    // The fifth block's title is at y 23.7. Its fourth row stands at 24.9 and the fifth would
    // reach 25.2, so page 2 opens with the interval that starts at point 4, 02:00.
    EXPECT_TRUE(titled(1, T(2254) + QStringLiteral(" 02:00")));
    EXPECT_TRUE(titled(2, room2 + T(2635) + QStringLiteral(" : ")));
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(ScheduleReportTest, ScheduleWithoutScaleDoesNotEndTheReport)
{
    add(1, 1, 1, 3);
    // A scale maximum of 0 would be a divisor in the drawing of the curve; the report has to go on
    // and print all four rows of the three points.
    GS.slotShema(1, GS.ExistShema(1, 1, 1, 1))->MaxEVärde = 0;
    print();
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(rowTops(T(2254)).size(), 4u);
}

}  // namespace
}  // namespace kr7
