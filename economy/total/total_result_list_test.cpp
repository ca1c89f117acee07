// The result list of a stepwise total analysis: the rows of the measures tried, the numbered failure
// rows with their texts in the separate failure list, and the rows of the reference and of the steps
// refused and implemented, with a fixed-place measure's own row first.
#include "economy/total/total_result_list.h"

#include "core/testing/shipped_language.h"
#include "model/totalanalysis/total_analys.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// The table is loaded at the first call and lives until the program ends, so the pointer each list
// keeps to its texts stays valid.
Language& SwedishTexts()
{
    static testing::ShippedLanguageTable table{QStringLiteral("Svenska.cod")};
    return table.texts();
}

// A fresh analysis and list for each case, with two named measures that count as applied, so rows
// and failure numbers start from zero.
struct ListCase {
    TotalAnalysClass a;
    TotalResultList list;
    ListCase()
    {
        // The list starts with the system's locale; a fixed one makes the expected decimal points
        // the same on every machine.
        list.locale = QLocale::c();
        list.texts = &SwedishTexts();
        a.Åtgärd(1).Namn = QStringLiteral("Fasad");
        a.Åtgärd(2).Namn = QStringLiteral("Tak");
        // WriteTest writes figures only when this is exactly 1; otherwise the row becomes a
        // failure row.
        a.ÅtgärdOK(1) = 1;
        a.ÅtgärdOK(2) = 1;
        // Named by their own names, not by a combination group's.
        a.Åtgärd(1).KombinationsIndex = 0;
        a.Åtgärd(2).KombinationsIndex = 0;
    }
    // Every list but the failure list has one item per row.
    void rowsLineUp() const
    {
        for (int c = 1; c < 15; ++c)
            EXPECT_EQ(list.lists[std::size_t(c)].size(), list.lists[0].size()) << c;
    }
};

// Measure 2 is written from slot 3: number and name must follow the measure and the figures the
// slot, so mixing up the two indexes shows.
TEST(TotalResultList, MeasureRowsInKkrAndTheirFigures)
{
    // 1.499 and 1.501 thousand lie on either side of the rounding limit, and a cost of 0 is
    // written as "0", not left empty.
    const struct {
        float cost;
        const char* kkr;
    } costs[] = {{1499, "1"}, {1501, "2"}, {250000, "250"}, {0, "0"}};
    for (const auto& c : costs) {
        ListCase l;
        l.a.kostnad(3) = c.cost;
        l.a.EnergiBesparing(0, 3) = 1234.4f;
        l.a.Lönsamhet(3) = 0.12345f;
        l.a.Besparing(0, 3) = 567.5f;
        l.a.EnergiResult(0, 3) = 9876.6f;
        l.a.IntRänta(3) = 9.284f;
        l.a.Brukstid(3) = 30;
        l.list.WriteTest(l.a, 2, 3);
        EXPECT_EQ(l.list.lists[0].last(), QStringLiteral("2"));
        EXPECT_EQ(l.list.lists[1].last(), QStringLiteral("Tak"));
        EXPECT_EQ(l.list.lists[2].last(), QString::fromLatin1(c.kkr)) << c.cost;
        EXPECT_EQ(l.list.lists[3].last(), QStringLiteral("1234"));
        EXPECT_EQ(l.list.lists[4].last(), QStringLiteral("0.123"));
        EXPECT_EQ(l.list.lists[6].last(), QStringLiteral("9877"));
        EXPECT_EQ(l.list.lists[7].last(), QStringLiteral("9.28"));
        EXPECT_EQ(l.list.lists[8].last(), QStringLiteral("30.00"));
        // The columns of the accumulated figures must hold an empty item, not lack one, or later
        // rows would shift.
        for (int k = 9; k <= 14; ++k)
            EXPECT_TRUE(l.list.lists[std::size_t(k)].last().isEmpty()) << k;
        EXPECT_TRUE(l.list.lists[15].isEmpty());
        l.rowsLineUp();
    }
}

TEST(TotalResultList, FailuresAreNumberedInTheRowsAndInTheirOwnList)
{
    ListCase l;
    l.a.ÅtgärdOK(1) = 0;
    l.a.Felbeskrivning(1) = QStringLiteral("Kan inte hitta filen 'x'");
    l.a.ÅtgärdOK(2) = 0;
    l.a.Felbeskrivning(2) = QStringLiteral("Inget nytt u-värde angivet");
    // The reference row takes index 0 and no failure number, so the two failures stand at rows 1
    // and 2.
    l.list.WriteResult(l.a, 0, 0);
    l.list.WriteTest(l.a, 1, 1);
    l.list.WriteTest(l.a, 2, 1);
    EXPECT_EQ(l.list.FelRäknare, 2);
    EXPECT_EQ(l.list.lists[2][1], QStringLiteral("Fel nr 1"));
    EXPECT_EQ(l.list.lists[2][2], QStringLiteral("Fel nr 2"));
    // Stops the test here if an entry is lacking, since the two lines after it index the list.
    ASSERT_EQ(l.list.lists[15].size(), 2);
    EXPECT_EQ(l.list.lists[15][0], QStringLiteral("1 Kan inte hitta filen 'x'"));
    EXPECT_EQ(l.list.lists[15][1], QStringLiteral("2 Inget nytt u-värde angivet"));
    // One reference row and two failure rows, against two entries in the failure list.
    EXPECT_EQ(l.list.rows(), 3);
    l.rowsLineUp();
}

TEST(TotalResultList, TheReferenceRefusedAndImplementedSteps)
{
    ListCase l;
    // Slots 0 and 4 hold different energies, so the text shows which slot a mode read.
    l.a.EnergiResult(0, 0) = 55373;
    l.a.EnergiResult(0, 4) = 51000;
    l.list.WriteResult(l.a, 4, 0);  // the reference's energy whatever the step
    EXPECT_EQ(l.list.lists[0].last(), QStringLiteral("-------"));
    EXPECT_EQ(l.list.lists[8].last(), QStringLiteral("-------"));
    EXPECT_EQ(l.list.lists[10].last(), QStringLiteral("55373"));
    const struct {
        int mode;
        const char* why;
    } refusals[] = {{2, "Ingen vinst"}, {3, "internränta är mindre än kravet"}, {4, "internränta är mindre än kravet"}};
    // Modes 3 and 4 share one text. The expected words hold letters outside ASCII, hence fromUtf8.
    for (const auto& r : refusals) {
        l.list.WriteResult(l.a, 4, r.mode);
        EXPECT_EQ(l.list.lists[10].last(), QStringLiteral("51000"));
        EXPECT_EQ(l.list.lists[14].last(), QString::fromUtf8(r.why));
    }
    // Four rows so far, the reference and three refusals; the counts and indexes below build on
    // this number.
    const int rows = l.list.rows();
    l.list.WriteResult(l.a, 4, 6);
    l.list.WriteResult(l.a, 4, -1);
    EXPECT_EQ(l.list.rows(), rows);  // other modes write nothing

    // An implemented step: the accumulated row; a fixed-place measure's own row before it.
    l.a.ValdÅtgärd(4) = 2;
    // Differs from the 51000 in EnergiResult of the same slot, so column 10 proves that mode 5
    // reads the accumulated table.
    l.a.EnergiResultTot(0, 4) = 50000;
    l.a.BesparingTot(0, 4) = 4000.4f;
    l.a.EnergiBesparingTot(0, 4) = 5373;
    l.a.KostnadTot(4) = 12499;
    // As a float this is slightly above 12.345, which is why two decimals give 12.35.
    l.a.IntRäntaTot(4) = 12.345f;
    l.list.WriteResult(l.a, 4, 5);
    EXPECT_EQ(l.list.rows(), rows + 1);
    EXPECT_EQ(l.list.lists[1].last(), QStringLiteral("-------"));
    EXPECT_EQ(l.list.lists[9].last(), QStringLiteral("* 2"));
    EXPECT_EQ(l.list.lists[10].last(), QStringLiteral("50000"));
    EXPECT_EQ(l.list.lists[11].last(), QStringLiteral("4000"));
    EXPECT_EQ(l.list.lists[12].last(), QStringLiteral("5373"));
    EXPECT_EQ(l.list.lists[13].last(), QStringLiteral("12"));
    EXPECT_EQ(l.list.lists[14].last(), QStringLiteral("12.35"));
    // A Prioritet other than 0 makes the same call write two rows: the total goes from 5 to 7,
    // with the measure's own row at index 5 and the accumulated one at index 6.
    l.a.Åtgärd(2).Prioritet = 3;
    l.list.WriteResult(l.a, 4, 5);
    EXPECT_EQ(l.list.rows(), rows + 3);
    EXPECT_EQ(l.list.lists[0][rows + 1], QStringLiteral("2"));
    EXPECT_EQ(l.list.lists[1][rows + 1], QStringLiteral("Tak"));
    // The step's mark "* 2" belongs to the accumulated row alone.
    EXPECT_TRUE(l.list.lists[9][rows + 1].isEmpty());
    EXPECT_EQ(l.list.lists[0].last(), QStringLiteral("-------"));
    EXPECT_EQ(l.list.lists[1].last(), QStringLiteral("FIX PLATS 3"));
    EXPECT_EQ(l.list.lists[9].last(), QStringLiteral("* 2"));
    // Checked last, so it covers the two-row step and the modes that wrote nothing as well.
    l.rowsLineUp();
}

}  // namespace
}  // namespace kr7
