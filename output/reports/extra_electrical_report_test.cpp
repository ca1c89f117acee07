#include "output/reports/extra_electrical_report.h"

#include "output/reports/report_test_support.h"

#include "core/numbers/number_format.h"

#include <gtest/gtest.h>

#include <QDate>

namespace kr7 {
namespace {

struct ExtraElPrint : reports_test::PrintFixture {
    Array<ExtraElUser, 1> users{{0, 100}};
    int pagesPrinted(int n, int mode, std::function<bool()> aborted = {})
    {
        engine.printer().clearLastDocument();
        engine.InitPrint();
        SheetHeaderSource header;
        header.project = &project;
        PrintoutExtraElectrical(engine, header, settings.Language(), users, n, mode, aborted);
        const auto& doc = engine.printer().lastDocument();
        return doc ? doc->pageCount() : -1;
    }
};

TEST_F(ExtraElPrint, TheWorkingListTakesSeventyUsersAPageAndTheProjectsSixty)
{
    struct Case {
        int users;
        int mode;
        int pages;
    };
    // Exactly a page of users: a second page with the headings and the totals alone.
    for (const Case c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{69, 0, 1},
                         Case{70, 0, 2}, Case{71, 0, 2},
                         Case{60, 1, 2}, Case{61, 1, 2},
                         Case{101, 1, 2}}) {
        EXPECT_EQ(ExtraElectricalPageCount(c.users, c.mode), c.pages) << c.users;
        // An empty list prints its header page.
        EXPECT_EQ(pagesPrinted(c.users, c.mode), std::max(1, c.pages)) << c.users;
    }
}

TEST_F(ExtraElPrint, ACountBeyondTheListPrintsTheListOnly)
{
    EXPECT_EQ(pagesPrinted(5000, 0), 2);
}

TEST_F(ExtraElPrint, AStopEndsTheJobWithTheLinesDrawn)
{
    int lines = 0;
    EXPECT_EQ(pagesPrinted(100, 0, [&] { return ++lines == 3; }), 1);
}

TEST_F(ExtraElPrint, EachTypePrintsItsDataWithItsUnits)
{
    const QLocale sv(QLocale::Swedish);
    ExtraElUser u;
    u.Beskriv = QStringLiteral("Fläkt");
    u.Antal = 3;
    u.Drifttid = 8760;
    u.Data_1 = 500;
    u.Data_2 = 2;
    u.Data_3 = 50;
    u.Effekt = 2;
    struct Case {
        int typ;
        QStringList data;
    };
    for (const int n : {962, 8874})
        reports_test::copyShippedTexts(settings.Language(), QStringLiteral("Svenska.cod"), n, n);
    for (const Case& c : {Case{0, {"500 [kW]"}}, Case{1, {"500 [kW]", "2 [-]"}},
                          Case{2, {"500 [pa]", "2 [m3/s]", "50 [%]"}},
                          Case{7, {"Datatyp=7", "D1=500", "D2=2", "D3=50"}}}) {
        u.typ = std::int16_t(c.typ);
        const ExtraElLineTexts line = ExtraElLine(u, settings.Language(), sv);
        EXPECT_EQ(line.description, "Fläkt");
        EXPECT_EQ(line.count, "3 [st]");
        EXPECT_EQ(line.hours, "8760 [tim]");
        EXPECT_EQ(line.data, c.data) << c.typ;
        EXPECT_EQ(line.power, "2 [kW]");
    }
    u.Data_1 = 0.5f;
    u.typ = 0;
    EXPECT_EQ(ExtraElLine(u, settings.Language(), sv).data.front(), "0,5 [kW]");
}

// The units of the count and the operating time are in the language chosen.
TEST_F(ExtraElPrint, TheCountAndTheOperatingTimeAreInTheLanguageChosen)
{
    ExtraElUser u;
    u.Antal = 3;
    u.Drifttid = 8760;
    const struct {
        const char* file;
        const char* count;
        const char* hours;
    } cases[] = {{"Svenska.cod", "3 [st]", "8760 [tim]"}, {"English.cod", "3 [pcs]", "8760 [h]"}};
    for (const auto& c : cases) {
        for (const int n : {962, 8874})
            reports_test::copyShippedTexts(settings.Language(), QString::fromLatin1(c.file), n, n);
        const ExtraElLineTexts line = ExtraElLine(u, settings.Language(), QLocale(QLocale::English));
        EXPECT_EQ(line.count, QString::fromLatin1(c.count)) << c.file;
        EXPECT_EQ(line.hours, QString::fromLatin1(c.hours)) << c.file;
    }
}

TEST_F(ExtraElPrint, RowsTotalsAndTitlesOfATwoPageList)
{
    for (int n : {817, 2689, 837, 984, 985, 989, 1105, 1106, 2693})
        settings.Language().setStrings(n, QStringLiteral("T%1").arg(n));
    for (int i = 0; i < 71; ++i) {
        users(i).Beskriv = QStringLiteral("U%1").arg(i);
        users(i).Effekt = 2;
        users(i).Drifttid = 1000;
        users(i).typ = 0;
    }
    ASSERT_EQ(pagesPrinted(71, 0), 2);
    const PrintDocument& doc = *engine.printer().lastDocument();
    const auto find = [&](int page, const QString& text) -> const PageOp* {
        for (const PageOp& op : doc.pages[std::size_t(page)].ops)
            if (op.kind == PageOp::Kind::Text && op.text == text)
                return &op;
        return nullptr;
    };
    // 71 users of 2 kW for 1000 hours: 142 kW and 142 MWh, on both pages.
    const QString totals = QStringLiteral("T1105") + PlainText(DynamicValue(142.0f)) + QStringLiteral("T1106") +
                           PlainText(DynamicValue(142.0f)) + QStringLiteral(" kW");
    EXPECT_NE(find(0, totals), nullptr);
    EXPECT_NE(find(1, totals), nullptr);
    EXPECT_NE(find(0, QStringLiteral("T26891 (2)")), nullptr);
    EXPECT_NE(find(1, QStringLiteral("T26892 (2)")), nullptr);
    // Index 70 heads the second page, one row pitch below the headings at y 2.5.
    const PageOp* last = find(1, QStringLiteral("U70"));
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(pageRect(last->rect).center().y(), 2.5 + 0.35 + 0.3, 0.1);
    EXPECT_NE(find(1, QStringLiteral("70")), nullptr);
    EXPECT_NE(find(0, QStringLiteral("T2693") + PlainText(DynamicValue(0.0f)) + QStringLiteral(" [kW]")), nullptr);
    EXPECT_TRUE(prompt.messages().isEmpty());

    // Exactly seventy: the second page holds the headings and the totals and no user.
    ASSERT_EQ(pagesPrinted(70, 0), 2);
    const PrintDocument& full = *engine.printer().lastDocument();
    int rows = 0;
    bool totalsThere = false;
    for (const PageOp& op : full.pages[1].ops) {
        rows += op.kind == PageOp::Kind::Text && op.text.startsWith(QStringLiteral("U"));
        totalsThere |= op.kind == PageOp::Kind::Text && op.text.startsWith(QStringLiteral("T1105"));
    }
    EXPECT_EQ(rows, 0);
    EXPECT_TRUE(totalsThere);
}

TEST_F(ExtraElPrint, ThePreviewPageGetsNothing)
{
    settings.prints().preview = true;
    engine.InitPrint();
    SheetHeaderSource header;
    header.project = &project;
    PrintoutExtraElectrical(engine, header, settings.Language(), users, 3, 1, {}, ExtraElJobEnd::LeaveLastPage);
    EXPECT_TRUE(engine.prePrintForm().Page.ops().empty());
}

// Every text of the list (below the sheet header from 6 cm, above the footer) reads at 8 points or more on the paper:
// a font's size is its size on the sheet, also where the page is laid a little smaller inside its margins.
TEST_F(ExtraElPrint, TheListReadsAtEightPointsOrMoreOnPaper)
{
    for (int i = 0; i < 3; ++i) {
        users(i).Beskriv = QStringLiteral("Motorvärmare");
        users(i).typ = std::int16_t(i);
    }
    for (const char* language : {"Svenska.cod", "English.cod"}) {
        for (const int n : {837, 984, 985, 989, 1105, 1106, 2693, 2694, 2695, 2698, 1286})
            reports_test::copyShippedTexts(settings.Language(), QString::fromLatin1(language), n, n);
        ASSERT_EQ(pagesPrinted(3, 1), 1);
        const auto& doc = engine.printer().lastDocument();
        int texts = 0;
        for (const PageOp& op : doc->pages[0].ops)
            if (op.kind == PageOp::Kind::Text && !op.text.isEmpty() && pageRect(op.rect).top() > 5.8 &&
                pageRect(op.rect).top() < 27) {
                ++texts;
                EXPECT_GE(op.fontSize, 8.0) << language << " " << op.text.toStdString();
            }
        EXPECT_GT(texts, 20) << language;
    }
}

// Any mode but the window's prints the project's list, sixty users a page from y 6, under the sheet header of
// that mode: the full header for the print run's 1, the short one with the date for 2.
TEST_F(ExtraElPrint, EveryModeButTheWindowsPrintsTheProjectsListUnderItsOwnHeader)
{
    for (int i = 0; i < 61; ++i)
        users(i).Beskriv = QStringLiteral("U%1").arg(i);
    for (const int mode : {1, 2}) {
        const QString date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        ASSERT_EQ(pagesPrinted(61, mode), 2) << mode;
        const PrintDocument& doc = *engine.printer().lastDocument();
        bool dated = false;
        const PageOp* first = nullptr;
        for (const PageOp& op : doc.pages[0].ops)
            if (op.kind == PageOp::Kind::Text) {
                dated |= op.text == date;
                if (op.text == QStringLiteral("U0"))
                    first = &op;
            }
        EXPECT_EQ(dated, mode == 2) << mode;
        ASSERT_NE(first, nullptr) << mode;
        EXPECT_NEAR(pageRect(first->rect).center().y(), 6 + 0.35 + 0.3, 0.1) << mode;
    }
}

}  // namespace
}  // namespace kr7
