#include "output/reports/thermal_bridge_sheets.h"

#include "core/ui/test_window_texts.h"
#include "model/envelope/construction_rules.h"
#include "model/envelope/um_class.h"
#include "output/reports/report_test_support.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using reports_test::PrintFixture;

TEST(BridgeInputSheet, TablesFollowEachOtherAndTheSummaryFindsItsPlace)
{
    struct Case {
        std::array<double, 3> heights;
        std::array<std::optional<BridgeSheetPlace>, 3> tables;
        BridgeSheetPlace summary;
    };
    const double S = 7.0;  // the summary's height
    const Case cases[] = {
        // Only point groups 4 cm high: the next would start at 9.3, the summary at 18.
        {{4, 0, 0}, {BridgeSheetPlace{0, 5}, std::nullopt, std::nullopt}, {0, 18}},
        // Only area groups.
        {{0, 0, 3}, {std::nullopt, std::nullopt, BridgeSheetPlace{0, 5}}, {0, 18}},
        // 5, 4 and 4 cm: the tables end at 18.9, so the summary is left to the summary sheet.
        {{5, 4, 4}, {BridgeSheetPlace{0, 5}, BridgeSheetPlace{0, 10.3}, BridgeSheetPlace{0, 14.6}}, {-1, 0}},
        // A table that does not fit below the others starts a page of its own.
        {{10, 10, 3}, {BridgeSheetPlace{0, 5}, BridgeSheetPlace{0, 15.3}, BridgeSheetPlace{1, 5}}, {1, 18}},
        // A table taller than a page stays whole on its own page.
        {{30, 0, 2}, {BridgeSheetPlace{0, 5}, std::nullopt, BridgeSheetPlace{1, 5}}, {1, 18}},
    };
    for (const Case& c : cases) {
        const BridgeInputSheetLayout l = LayoutBridgeInputSheet(c.heights, S);
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(l.tables[k].has_value(), c.tables[k].has_value()) << k;
            if (c.tables[k]) {
                EXPECT_EQ(l.tables[k]->page, c.tables[k]->page) << k;
                EXPECT_NEAR(l.tables[k]->top, c.tables[k]->top, 1e-9) << k;
            }
        }
        EXPECT_EQ(l.summary.page, c.summary.page);
        EXPECT_NEAR(l.summary.top, c.summary.top, 1e-9);
    }
}

struct BridgeSheets : PrintFixture {
    testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    envelope::UmClass um;
    envelope::EnvelopeSummary summary;

    int printedPages()
    {
        const auto& doc = engine.printer().lastDocument();
        return doc ? doc->pageCount() : 0;
    }
    // The tables on a page of the last job: the titles of the bridge tables and of the summary.
    int tables(int page)
    {
        const Texts& t = swedish.texts();
        const QStringList titles{t.Strings(4134), t.Strings(4135), t.Strings(4136), t.Strings(4137)};
        int n = 0;
        for (const PageOp& op : engine.printer().lastDocument()->pages[page].ops) {
            EXPECT_NE(op.kind, PageOp::Kind::Image) << "the tables are printed as text";
            n += op.kind == PageOp::Kind::Text && titles.contains(op.text);
        }
        return n;
    }
    // Every text of a page of the last job is 8 points or more, and every text and line ends above the
    // foot of the page.
    void readableAndAboveTheFoot(int page)
    {
        for (const PageOp& op : engine.printer().lastDocument()->pages[page].ops) {
            if (op.kind == PageOp::Kind::Text && op.text != QStringLiteral("KR⁷ 2016")) {
                EXPECT_GE(op.fontSize, 8.0) << op.text.toStdString();
            }
            // The header's own frame round the page, its empty text and the foot line aside.
            const bool header = pageRect(op.rect).top() < BridgeSheetTop - 0.01 || op.text.isEmpty() ||
                                op.text == QStringLiteral("KR⁷ 2016");
            if (!header && (op.kind == PageOp::Kind::Text || op.kind == PageOp::Kind::Box)) {
                EXPECT_LE(pageRect(op.rect).bottom(), BridgeSheetBottom + 0.05) << page << " " << op.text.toStdString();
            }
        }
    }
};

TEST_F(BridgeSheets, InputSheetWhoseTablesReachTheSummarysPlaceLeavesItOut)
{
    um.Length_Bridge_Check(30);
    um.setPoint_Bridge_Nr(3);
    SheetHeaderSource header;
    header.project = &project;
    PrintBridgeInputSheet(engine, header, um, summary, swedish.texts(), prompt);
    // The point and the linear table on the one page; the summary sheet prints the summary.
    ASSERT_EQ(printedPages(), 1);
    EXPECT_EQ(tables(0), 2);
    readableAndAboveTheFoot(0);
}

TEST_F(BridgeSheets, ATableLongerThanAPageGoesOnOverTheNextPages)
{
    // 132 linear groups: parts of at most a page of rows, each with its title and header, on pages of
    // their own; none runs past the foot of its page. The last part reaches the summary's place: the
    // summary is left out.
    um.Length_Bridge_Check(132);
    for (int i = 1; i <= 132; ++i)
        um.setLength_Bridge_Name(i, QStringLiteral("Rad %1").arg(i));
    SheetHeaderSource header;
    header.project = &project;
    PrintBridgeInputSheet(engine, header, um, summary, swedish.texts(), prompt);
    ASSERT_GE(printedPages(), 3);
    int rows = 0;
    for (int page = 0; page < printedPages(); ++page) {
        EXPECT_EQ(tables(page), 1) << page;
        readableAndAboveTheFoot(page);
        for (const PageOp& op : engine.printer().lastDocument()->pages[page].ops)
            rows += op.kind == PageOp::Kind::Text && op.text.startsWith(QStringLiteral("Rad "));
    }
    EXPECT_EQ(rows, 132);
    EXPECT_EQ(LayoutBridgeSheetPieces({22.2, 22.2, 20.85}, 7.0),
              (std::vector<BridgeSheetPlace>{{0, 5}, {1, 5}, {2, 5}, {-1, 0}}));
}

TEST_F(BridgeSheets, EachBridgeTableNamesItsValueSizeAndDirectionColumns)
{
    const Texts& t = swedish.texts();
    const BridgeTableTitles point = BridgeInputTableTitles(0, t);
    EXPECT_EQ(point.title, t.Strings(4134));
    ASSERT_EQ(point.headers.size(), 8);
    EXPECT_EQ(point.headers[1], t.Strings(7362));
    EXPECT_EQ(point.directions, t.Strings(7363));
    const BridgeTableTitles linear = BridgeInputTableTitles(1, t);
    ASSERT_EQ(linear.headers.size(), 9);
    EXPECT_EQ(linear.headers[1], t.Strings(4144) + QStringLiteral(" [W/°C,m]"));
    EXPECT_EQ(linear.headers[2], t.Strings(4145));
    EXPECT_EQ(linear.headers[3], t.Strings(4180));
    EXPECT_EQ(linear.directions, t.Strings(4187));
    const BridgeTableTitles area = BridgeInputTableTitles(2, t);
    EXPECT_EQ(area.headers[1], t.Strings(4168) + QStringLiteral(" [W/°C,m²]"));
    EXPECT_EQ(area.headers[2], t.Strings(4169) + QStringLiteral(" [m²]"));
    EXPECT_EQ(area.directions, t.Strings(4187));
    for (const BridgeTableTitles& k : {point, linear, area})
        for (const QString& h : k.headers)
            EXPECT_FALSE(h.isEmpty());
}

TEST_F(BridgeSheets, NothingToPrintAsksFirst)
{
    SheetHeaderSource header;
    header.project = &project;
    prompt.answer(Answer::No);
    PrintBridgeInputSheet(engine, header, um, summary, swedish.texts(), prompt);
    EXPECT_EQ(printedPages(), 0);
    EXPECT_EQ(prompt.messages(), QStringList{swedish.texts().Strings(4389)});
    prompt.answer(Answer::Yes);
    PrintBridgeInputSheet(engine, header, um, summary, swedish.texts(), prompt);
    ASSERT_EQ(printedPages(), 1);
    EXPECT_EQ(tables(0), 0);
}

TEST_F(BridgeSheets, SummarySheetIsOnePageWithTheTable)
{
    SheetHeaderSource header;
    header.project = &project;
    PrintBridgeSummarySheet(engine, header, summary, swedish.texts());
    ASSERT_EQ(printedPages(), 1);
    EXPECT_EQ(tables(0), 1);
    readableAndAboveTheFoot(0);
}

// The printed U-value pages of a printout: the run has printed the header and started the page.
TEST_F(BridgeSheets, APageWithoutBridgesPrintsTheSummaryAloneAtEightCentimetres)
{
    int newPages = 0;
    PrintBridgeSheetBody(engine, um, summary, swedish.texts(), [&] { ++newPages; });
    EXPECT_EQ(newPages, 0);
    // The summary's frames: the first stands at the summary's place.
    std::vector<QRectF> frames;
    for (const PageOp& op : ops())
        if (op.kind == PageOp::Kind::Box)
            frames.push_back(pageRect(op.rect));
    ASSERT_FALSE(frames.empty());
    const double top = std::min_element(frames.begin(), frames.end(), [](const QRectF& a, const QRectF& b) {
                           return a.top() < b.top();
                       })->top();
    const double left = std::min_element(frames.begin(), frames.end(), [](const QRectF& a, const QRectF& b) {
                            return a.left() < b.left();
                        })->left();
    // Below the title line of the table.
    EXPECT_NEAR(top, BridgeSheetSummaryAloneTop + 0.6, 1e-3);
    EXPECT_NEAR(left, BridgeSheetLeft, 1e-3);
    EXPECT_EQ(LayoutBridgeSheetPieces({}, 7.0), (std::vector<BridgeSheetPlace>{{0, 8}}));
}

TEST_F(BridgeSheets, ANegativeNetAreaMarksTheSummaryWithAreaError)
{
    const Texts& t = swedish.texts();
    PrintBridgeSummaryBody(engine, summary, t);
    EXPECT_FALSE(textOp(t.Strings(4242)));
    summary.netAreaNegative = true;
    engine.printer().NewPage();
    PrintBridgeSummaryBody(engine, summary, t);
    EXPECT_EQ(t.Strings(4242), QStringLiteral("Areafel!"));
    EXPECT_TRUE(textOp(QStringLiteral("Areafel!")));
    EXPECT_TRUE(textOp(t.Strings(4243)));
    EXPECT_TRUE(textOp(t.Strings(4244)));
}

TEST_F(BridgeSheets, TablesTooLongForThePageGoOnUnderANewHeader)
{
    um.Length_Bridge_Check(60);
    int newPages = 0;
    PrintBridgeSheetBody(engine, um, summary, swedish.texts(), [&] {
        engine.printer().NewPage();
        ++newPages;
    });
    // 46 rows on the first page, 14 and the summary on the second.
    EXPECT_EQ(newPages, 1);
    EXPECT_TRUE(textOp(swedish.texts().Strings(4378)));
}

// The printout's thermal-bridge page whose tables end below the summary's place (18 cm) has no summary:
// it stands on the U-value summary page. Nor does it start a page for it.
TEST_F(BridgeSheets, TablesReachingTheSummarysPlaceLeaveTheSummaryOut)
{
    um.Length_Bridge_Check(30);
    int newPages = 0;
    PrintBridgeSheetBody(engine, um, summary, swedish.texts(), [&] {
        engine.printer().NewPage();
        ++newPages;
    });
    EXPECT_EQ(newPages, 0);
    EXPECT_FALSE(textOp(swedish.texts().Strings(4378)));
}

}  // namespace
}  // namespace kr7
