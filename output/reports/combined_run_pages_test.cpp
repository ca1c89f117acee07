/*
 * Checks the share terms as plain strings, then prints headers and batch pages through a shared
 * fixture and looks for the resulting texts, positions and page counts. The fixture fills a zone
 * table whose file names encode their indexes, so a printed name tells which entry it came from.
 * Tests set the shares they need after calling zones(), print, and read the recorded output. Where
 * a test prints more than once, it drops the open document and starts a new one first, so that
 * earlier texts cannot satisfy or spoil a later check.
 */
#include "output/reports/batch_page.h"
#include "output/reports/combined_run_header.h"

#include "output/reports/report_test_support.h"

namespace kr7 {
namespace {

using reports_test::PrintFixture;
using zonelist::BatchFileEntry;

TEST(CombinedRunTerms, ShareTermsByKind)
{
    const QString unit = QStringLiteral(" m² *(");
    // Time terms read the first two arguments and area terms the last two; the unused pair is
    // passed as zeros.
    const auto entry = [](float time, std::int16_t timeSort, float area, std::int16_t areaSort) {
        BatchFileEntry e;
        e.Time = time;
        e.TimeSort = timeSort;
        e.Area = area;
        e.AreaSort = areaSort;
        return e;
    };
    EXPECT_EQ(CombinedTimeTerm(entry(5, 0, 0, 0)), QStringLiteral("5/7*("));
    EXPECT_EQ(CombinedTimeTerm(entry(60, 1, 0, 0)), QStringLiteral("60% *("));
    // The fraction shows that shares are rounded to whole figures.
    EXPECT_EQ(CombinedTimeTerm(entry(40.4f, 1, 0, 0)), QStringLiteral("40% *("));
    const struct {
        float share;
        std::int16_t sort;
        float area;
        // The cases cover a whole zone, a percentage of a zone, and a share in square metres,
        // where the 50 m² must not appear.
        const char* term;
    } areas[] = {{100, 0, 200, "(200 m² *("}, {30, 0, 50, "(30% *(50 m² *("}, {120.4f, 1, 50, "(120 m² *("}};
    for (const auto& c : areas)
        EXPECT_EQ(CombinedAreaTerm(entry(0, 0, c.share, c.sort), c.area, unit), QString::fromUtf8(c.term)) << c.term;
}

// `facts` refers into `header`, so it has to be declared after it. `header` takes its texts from
// the settings of the base fixture, which is constructed earlier.
struct CombinedRunPagesTest : PrintFixture {
    CombinedRunSheetHeader header{settings.Language()};
    CombinedRunFacts& facts = header.facts;
    SheetHeaderSource source;

    CombinedRunPagesTest()
    {
        source.project = &project;
        source.UserNumber = 42;
        source.combinedRun = &header;
        // Copied once the project and user number are set, because the header's project block
        // reads its own source and not the one passed to the print call.
        header.source = source;
        // Short distinct texts stand in for the numbered ones, so that expected strings can be
        // written out in full. Numbers 2489 and 2464 share "Id", and a search for that word cannot
        // tell them apart.
        static const std::pair<int, const char*> texts[] = {
            {255, "dagar/vecka"}, {2334, " samt "}, {2454, " (lång)"}, {2455, " (forts)"}, {2456, "Samkörning"}, {2461, "Not"},
            {2462, "Sammansättning"}, {2463, " + "}, {2464, "Id"}, {2465, " m² *("}, {2466, "Kombination av "},
            {2467, " tider och "}, {2468, " areor"}, {2487, "Batch"}, {2488, "Fil"}, {2489, "Id"}, {2490, "Area"},
            {2491, "Enhet"}, {1048, "Tid"}, {2492, "Batch forts"}, {2494, "Hela"}};
        for (const auto& [n, t] : texts)
            settings.Language().setStrings(n, QString::fromUtf8(t));
        settings.setBlanketHeader(10, QStringLiteral("Anteckning"));
    }
    // Zones t × a, file "F<t><a>" with id "<t><a>".
    void zones(int times, int areas)
    {
        facts.zones.Kr_ZonAntalTime = std::int16_t(times);
        facts.zones.Kr_ZonAntalArea = float(areas);
        // Fills the range 0 to 7 by 0 to 10 whatever the counts are, including the index 0 entries
        // that hold the shares. Shares and kinds are left alone, so values set earlier in a test
        // survive another call.
        for (int t = 0; t <= 7; ++t)
            for (int a = 0; a <= 10; ++a) {
                BatchFileEntry& e = facts.zones.Kr_BatchFiler(t, a);
                e.Filname = QStringLiteral("F%1%2").arg(t).arg(a);
                e.FileId = QStringLiteral("%1%2").arg(t).arg(a);
            }
        // Zone a gets a × 100 m², so each area in a row label points to its zone: zone 5 prints
        // "500m²".
        for (int a = 1; a <= 10; ++a)
            facts.Kr_ZonArea(a) = 100.0f * float(a);
    }
    // Compares whole text operations, not parts of them.
    static bool has(const std::vector<PageOp>& ops, const QString& text)
    {
        for (const PageOp& op : ops)
            if (op.kind == PageOp::Kind::Text && op.text == text)
                return true;
        return false;
    }
};

TEST_F(CombinedRunPagesTest, TheSystemFieldNamesThePartOfALongTable)
{
    const std::pair<std::int16_t, const char*> cases[] = {{0, "Samkörning"}, {1, "Samkörning (lång)"}, {2, "Samkörning (forts)"}};
    for (const auto& [state, label] : cases) {
        header.CombinedRunPageState = state;
        EXPECT_EQ(header.systemLabel(), QString::fromUtf8(label));
    }
}

// The kinds are not set, so this relies on a new entry having kind 0, days of the week.
TEST_F(CombinedRunPagesTest, TwoTimeZonesNameBothFilesAndIdentities)
{
    zones(2, 1);
    facts.zones.Kr_BatchFiler(1, 0).Time = 5;
    facts.zones.Kr_BatchFiler(2, 0).Time = 2;
    PrintBlanketHeader(engine, source, QStringLiteral("Titel"));
    // On failure the message lists the texts that were printed.
    EXPECT_TRUE(texts().contains(QStringLiteral("5/7*(F11 + 2/7*(F21)"))) << texts().join(QLatin1Char('|')).toStdString();
    // The identities are joined by their own word, not by the files' plus.
    EXPECT_TRUE(texts().contains(QStringLiteral("5/7*(00042:11) samt 2/7*(00042:21)")))
        << texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts().contains(QStringLiteral("Not")));
    EXPECT_TRUE(prompt.shown().empty());
}

// 3 × 2 is not one of the two-combination cases, so the header falls back to the summary and the
// title.
TEST_F(CombinedRunPagesTest, OtherCountsGiveTheCountsAndTheRunTitle)
{
    zones(3, 2);
    facts.Kr_BatchTitle = QStringLiteral("Körning 7");
    PrintBlanketHeader(engine, source, QStringLiteral("Titel"));
    EXPECT_TRUE(texts().contains(QStringLiteral("Kombination av ")));
    EXPECT_TRUE(texts().contains(QStringLiteral("3 tider och 2 areor")));
    EXPECT_TRUE(texts().contains(QStringLiteral("Körning 7")));
}

// The break is a carriage return with a line feed. Were the line feed not skipped, the second text
// would not match exactly.
TEST_F(CombinedRunPagesTest, ANoteOfTwoLinesPrintsBelowItsLabel)
{
    zones(1, 1);
    project.bs.Bs_beskriv(7) = QStringLiteral("Första raden\r\nAndra raden");
    PrintBlanketHeader(engine, source, QStringLiteral("Titel"));
    ASSERT_NE(textOp(QStringLiteral("Första raden")), nullptr);
    ASSERT_NE(textOp(QStringLiteral("Andra raden")), nullptr);
    const double first = pageRect(textOp(QStringLiteral("Första raden"))->rect).center().y();
    const double second = pageRect(textOp(QStringLiteral("Andra raden"))->rect).center().y();
    // The two lines are placed at 4.4 and 4.9, hence a distance of 0.5; the tolerance leaves room
    // for rounding in the page coordinates.
    EXPECT_NEAR(second - first, 0.5, 0.02);
}

TEST_F(CombinedRunPagesTest, OneZoneIsTheWholeBuildingAndTheRunTableStays)
{
    zones(1, 1);
    // Shares other than 100 are stored on purpose: a print that used them would show 5 and 30
    // instead of the whole time and area.
    facts.zones.Kr_BatchFiler(1, 0).Time = 5;
    facts.zones.Kr_BatchFiler(0, 1).Area = 30;
    const zonelist::ZoneList before = facts.zones;
    PrintoutBatch(engine, source, header);
    EXPECT_TRUE(texts().contains(QStringLiteral("F11 (100m²)")));
    EXPECT_TRUE(texts().contains(QStringLiteral("Hela")));
    // The list is searched for whole entries, so the area in "F11 (100m²)" does not count here.
    // The area share prints as "Hela", which leaves the time share as the source of this figure.
    EXPECT_TRUE(texts().contains(QStringLiteral("100")));
    EXPECT_TRUE(texts().contains(QStringLiteral("%")));
    EXPECT_EQ(header.CombinedRunPageState, 0);
    // Printing does not change the run's table.
    EXPECT_TRUE(facts.zones == before);
}

// The first print mixes the kinds: area 1 is 120.4 m², area 2 is 30 per cent, and time zone 1 is
// 2.5 days. The time share keeps its decimal while both areas are rounded.
TEST_F(CombinedRunPagesTest, ShareCellsByKind)
{
    zones(2, 2);
    facts.zones.Kr_BatchFiler(1, 0).Time = 2.5f;
    facts.zones.Kr_BatchFiler(0, 1).AreaSort = 1;
    facts.zones.Kr_BatchFiler(0, 1).Area = 120.4f;
    facts.zones.Kr_BatchFiler(0, 2).Area = 30;
    facts.Kr_ZonArea(1) = 120.4f;
    PrintoutBatch(engine, source, header);
    const QStringList t = texts();
    EXPECT_TRUE(t.contains(QStringLiteral("F11 (120m²)")));
    EXPECT_TRUE(t.contains(QStringLiteral("m²")));
    EXPECT_TRUE(t.contains(QStringLiteral("30")));
    // Either decimal sign is accepted.
    EXPECT_TRUE(t.contains(QStringLiteral("2.5")) || t.contains(QStringLiteral("2,5")));
    EXPECT_TRUE(t.contains(QStringLiteral("dagar/vecka")));

    // A time share of a kind that is neither days nor percent prints its figure without a unit.
    engine.printer().KillDoc();
    // A fresh document is needed because the first print contains both "%" and "dagar/vecka",
    // which the checks below expect to be absent.
    engine.InitPrint();
    facts.zones.Kr_BatchFiler(1, 0).TimeSort = 2;
    facts.zones.Kr_BatchFiler(2, 0).TimeSort = 2;
    facts.zones.Kr_BatchFiler(0, 1).AreaSort = 0;
    // Both areas become whole, so they print "Hela" without a sign. A "%" found afterwards could
    // then come from a time share.
    facts.zones.Kr_BatchFiler(0, 1).Area = 100;
    facts.zones.Kr_BatchFiler(0, 2).Area = 100;
    PrintoutBatch(engine, source, header);
    const QStringList other = texts();
    EXPECT_TRUE(other.contains(QStringLiteral("2.5")) || other.contains(QStringLiteral("2,5")));
    EXPECT_FALSE(other.contains(QStringLiteral("%")));
    EXPECT_FALSE(other.contains(QStringLiteral("dagar/vecka")));
}

TEST_F(CombinedRunPagesTest, FortyRowsAPageAndTheRestOnAContinuation)
{
    // 40 rows fill one page exactly and must not open a second; 42 rows leave two for the
    // continuation.
    for (const auto& [times, areas, pages] : {std::tuple{4, 10, 1}, std::tuple{7, 6, 2}}) {
        engine.printer().KillDoc();
        engine.InitPrint();
        zones(times, areas);
        header.CombinedRunPageState = 0;
        PrintoutBatch(engine, source, header);
        // Taken before the document ends, while the last page is still open, to measure where its
        // rows stand.
        const std::vector<PageOp> last = ops();
        engine.printer().EndDoc();
        ASSERT_TRUE(engine.printer().lastDocument());
        const PrintDocument& doc = *engine.printer().lastDocument();
        ASSERT_EQ(doc.pageCount(), pages) << times << "x" << areas;
        if (pages == 1) {
            EXPECT_EQ(header.CombinedRunPageState, 0);
            continue;
        }
        // The first page says the table goes on; rows 41 and 42 stand on the second at 7.5 and 8.
        EXPECT_TRUE(has(doc.pages[0].ops, QStringLiteral("Samkörning (lång)")));
        EXPECT_TRUE(has(doc.pages[1].ops, QStringLiteral("Batch forts")));
        EXPECT_TRUE(has(doc.pages[1].ops, QStringLiteral("Samkörning (forts)")));
        EXPECT_EQ(header.CombinedRunPageState, 2);
        // Six time zones of six areas make 36 rows, so row 41 is (7, 5) and row 42 is (7, 6). A
        // row that is not found keeps its 0 and fails the distance check.
        double top41 = 0, top42 = 0;
        for (const PageOp& op : last) {
            if (op.kind != PageOp::Kind::Text)
                continue;
            if (op.text == QStringLiteral("F75 (500m²)"))
                top41 = pageRect(op.rect).center().y();
            if (op.text == QStringLiteral("F76 (600m²)"))
                top42 = pageRect(op.rect).center().y();
        }
        EXPECT_NEAR(top42 - top41, 0.5, 0.02);
        // F74 is row 40, the last one that belongs on the first page.
        EXPECT_FALSE(has(doc.pages[1].ops, QStringLiteral("F74 (400m²)")));
    }
}

}  // namespace
}  // namespace kr7
