/*
 * Checks the zone table routines on small tables built in memory, with no windows or files. Table
 * gives the zone counts, CellSets supplies a result set for each cell, and ZoneTexts stands in for
 * the program's texts. The combination tests follow one energy and one power through both steps,
 * the others compare messages, stored edits and derived areas. Several tests change one table step
 * by step, so the order of their statements matters.
 */
#include "runs/combined/zone_table.h"

#include "core/base/texts.h"
#include "core/testing/locale_numbers.h"
#include "model/results/resultat.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <map>

namespace kr7::combined {
namespace {

// Gives each text as its number in angle brackets, so an expected string shows which text was used
// and where, independent of any language.
class ZoneTexts : public Texts {
public:
    QString Strings(int n) const override { return QStringLiteral("<%1>").arg(n); }
};

// Result sets by cell: radiator energy and power of the day part.
struct CellSets {
    std::map<std::pair<int, int>, std::unique_ptr<ResultatClass>> sets;
    // Returned for a cell without a set, so the callback always has something to refer to.
    ResultatClass empty;
    void set(int t, int a, float energy, float power)
    {
        auto r = std::make_unique<ResultatClass>();
        r->HeatRad()->setEne(1, energy);
        r->HeatRad()->setMaxeff(1, power);
        sets[{t, a}] = std::move(r);
    }
    CellResult result()
    {
        // Captures this object and hands out references into it, so the CellSets must outlive each
        // callback made from it.
        return [this](int t, int a) -> const ResultatClass& {
            const auto i = sets.find({t, a});
            return i == sets.end() ? empty : *i->second;
        };
    }
};

// Sets only the counts. The tests rely on the headers starting with kind 0, that is days for time
// zones and percent or own area for area zones.
zonelist::ZoneList Table(int T, int A)
{
    zonelist::ZoneList z;
    z.Kr_ZonAntalTime = std::int16_t(T);
    z.Kr_ZonAntalArea = float(A);
    return z;
}

TEST(ZoneTable, AreaZonesInPercentWeighAndGiveTheZoneAreas)
{
    zonelist::ZoneList z = Table(1, 3);
    // The base of the percentages, set by hand here because DrawCellAreas is not called.
    z.Kr_BatchFiler(0, 0).TotArea = 1000;
    const float percent[] = {50, 30, 20};
    CellSets c;
    for (int a = 1; a <= 3; ++a) {
        z.Kr_BatchFiler(0, a).Area = percent[a - 1];
        c.set(1, a, 10.0f * a, 5.0f * a);
    }
    ResultatClass out;
    // The single time zone has no time set; its share is 1 all the same.
    const Combination comb = CombineStoredResults(out, z, c.result());
    EXPECT_FLOAT_EQ(comb.Kr_ZonArea(1), 500);
    EXPECT_FLOAT_EQ(comb.Kr_ZonArea(2), 300);
    EXPECT_FLOAT_EQ(comb.Kr_ZonArea(3), 200);
    EXPECT_FLOAT_EQ(comb.Kr_Totalyta, 1000);
    // 5 + 6 + 6 = 17: each energy counts by its zone's percentage.
    EXPECT_NEAR(out.HeatRad()->Ene(1), 0.5 * 10 + 0.3 * 20 + 0.2 * 30, 1e-4);
}

TEST(ZoneTable, OneZoneGivesTheFilesResultAndAnOwnAreaZoneItsFilesArea)
{
    zonelist::ZoneList one = Table(1, 1);
    one.Kr_BatchFiler(0, 1).TotArea = 420;
    CellSets c;
    // A negative power beside a plain energy, to tell the two rules apart: the energy is added by
    // weight, the power is the larger of 0 and the zone's value.
    c.set(1, 1, 77, -3);
    ResultatClass out;
    const Combination single = CombineStoredResults(out, one, c.result());
    EXPECT_FLOAT_EQ(out.HeatRad()->Ene(1), 77);
    // Powers start from zero: a negative one does not come through.
    EXPECT_FLOAT_EQ(out.HeatRad()->Maxeff(1), 0);
    EXPECT_FLOAT_EQ(single.Kr_Totalyta, 420);
    // With one area zone the area array is left untouched, and the flag says so.
    EXPECT_FALSE(single.zoneAreasWritten);

    // 100 % takes the file's own area, 50 % half of the total.
    zonelist::ZoneList z = Table(1, 2);
    // Both zones have kind 0 but take different paths: 100 reads the file's 400 m² and weighs 0.4,
    // 50 takes 500 m² of the total and weighs 0.5. The energy is 4 + 10 = 14, with no scaling to a
    // sum of 1.
    z.Kr_BatchFiler(0, 0).TotArea = 1000;
    z.Kr_BatchFiler(0, 1).Area = 100;
    z.Kr_BatchFiler(0, 1).TotArea = 400;
    z.Kr_BatchFiler(0, 2).Area = 50;
    CellSets d;
    d.set(1, 1, 10, 0);
    d.set(1, 2, 20, 0);
    ResultatClass both;
    const Combination mixed = CombineStoredResults(both, z, d.result());
    EXPECT_NEAR(both.HeatRad()->Ene(1), 0.4 * 10 + 0.5 * 20, 1e-4);
    EXPECT_FLOAT_EQ(mixed.Kr_ZonArea(1), 400);
    EXPECT_FLOAT_EQ(mixed.Kr_ZonArea(2), 500);
}

TEST(ZoneTable, TimeZonesAddEnergiesByShareAndTakeTheLargerPower)
{
    zonelist::ZoneList z = Table(7, 1);
    CellSets c;
    for (int t = 1; t <= 7; ++t) {
        z.Kr_BatchFiler(t, 0).Time = 1;
        // One day is 1 / 7 of the week, so zone t with energy 7 t contributes t, and the seven add
        // up to 28.
        c.set(t, 1, 7.0f * t, float(t));
    }
    ResultatClass out;
    CombineStoredResults(out, z, c.result());
    // Needs a tolerance because the shares are rounded to float before they weigh.
    EXPECT_NEAR(out.HeatRad()->Ene(1), 1 + 2 + 3 + 4 + 5 + 6 + 7, 1e-4);
    EXPECT_FLOAT_EQ(out.HeatRad()->Maxeff(1), 7);

    // A zone without share adds nothing, not even its power.
    z.Kr_ZonAntalTime = 2;
    z.Kr_BatchFiler(1, 0).Time = 5;
    z.Kr_BatchFiler(2, 0).Time = 0;
    // A power of 99 would win the comparison if the zone without a share took part; the expected 1
    // is that of zone 1.
    c.set(2, 1, 100, 99);
    ResultatClass two;
    CombineStoredResults(two, z, c.result());
    EXPECT_NEAR(two.HeatRad()->Ene(1), 7.0 * 5 / 7, 1e-5);
    EXPECT_FLOAT_EQ(two.HeatRad()->Maxeff(1), 1);
}

TEST(ZoneTable, TheTimeCheckProposesTheDaysThatFillTheWeek)
{
    ZoneTexts texts;
    struct Case {
        float t1, t2;
        std::int16_t sort;
        QString first, second;
    };
    // Days: the sum is 8 / 7, so one zone has to give up a day, 5 to 4 or 3 to 2. Percent: the sum
    // is 0.9, so one zone has to gain ten, 60 to 70 or 30 to 40.
    const Case cases[] = {
        {5, 3, 0, QStringLiteral("<307>1<304>5<290><305>4.0<290>"), QStringLiteral("<307>2<304>3<290><305>2.0<290>")},
        {60, 30, 1, QStringLiteral("<307>1<304>60%<305>70.0%"), QStringLiteral("<307>2<304>30%<305>40.0%")},
    };
    for (const Case& k : cases) {
        zonelist::ZoneList z = Table(2, 1);
        // Filled by position, with the kind and the time as fourth and fifth members, so a change
        // in the order of the entry's members has to be followed here.
        z.Kr_BatchFiler(1, 0) = {{}, 0, 0, k.sort, k.t1, 0, {}, 0};
        z.Kr_BatchFiler(2, 0) = {{}, 0, 0, k.sort, k.t2, 0, {}, 0};
        EXPECT_TRUE(TimeSumOff(z));
        const TimeProposals p = CheckTimes(z, texts);
        ASSERT_EQ(p.proposals.size(), 2);
        EXPECT_EQ(p.proposals[0], kr7::testing::InLocale(k.first));
        EXPECT_EQ(p.proposals[1], kr7::testing::InLocale(k.second));
        EXPECT_EQ(p.keepAsIs, QStringLiteral("<306>"));
    }
    // 5 + 2 days fill the week; off by 0.004 still passes, by 0.006 not.
    zonelist::ZoneList week = Table(2, 1);
    week.Kr_BatchFiler(1, 0).Time = 5;
    week.Kr_BatchFiler(2, 0).Time = 2;
    EXPECT_FALSE(TimeSumOff(week));
    EXPECT_TRUE(CheckTimes(week, texts).proposals.isEmpty());
    // Zone 2 changes to percent while zone 1 stays in days, which also shows that the two kinds
    // add up: 5 / 7 plus 0.2897 is 1.004.
    week.Kr_BatchFiler(2, 0).TimeSort = 1;
    week.Kr_BatchFiler(2, 0).Time = float(100 * (1 - 5.0 / 7 + 0.004));
    EXPECT_FALSE(TimeSumOff(week));
    week.Kr_BatchFiler(2, 0).Time = float(100 * (1 - 5.0 / 7 + 0.006));
    EXPECT_TRUE(TimeSumOff(week));
    // One time zone is never off.
    EXPECT_FALSE(TimeSumOff(Table(1, 1)));
    // Files of different areas in one area zone end the check.
    zonelist::ZoneList areas = Table(2, 1);
    // No times are set, so the shares would miss the week as well; the message shows that the area
    // comparison comes first.
    areas.Kr_BatchFiler(1, 1).TotArea = 100;
    areas.Kr_BatchFiler(2, 1).TotArea = 200;
    EXPECT_EQ(CheckTimes(areas, texts).message, QStringLiteral("<4401>"));

    // A proposal taken: zone 1 absorbs the difference.
    zonelist::ZoneList z = Table(2, 1);
    z.Kr_BatchFiler(1, 0).Time = 5;
    z.Kr_BatchFiler(2, 0).Time = 3;
    // The sum is worked out before the call changes the time: D = 1 - 8/7, which takes one day off
    // the 5.
    ApplyTimeCorrection(z, 1, TimeShareSum(z), texts);
    EXPECT_NEAR(z.Kr_BatchFiler(1, 0).Time, 4.0, 1e-5);
}

TEST(ZoneTable, TheTimeBarShowsTheOpenZoneRedAmongTheOthers)
{
    zonelist::ZoneList zones;
    // The times serve all cases; only the count changes, so a case with T = 2 leaves the third
    // zone out.
    zones.Kr_BatchFiler(1, 0).Time = 5;
    zones.Kr_BatchFiler(2, 0).Time = 1;
    // Ten percent among zones in days: the bar has to bring both to percent.
    zones.Kr_BatchFiler(3, 0).TimeSort = 1;
    zones.Kr_BatchFiler(3, 0).Time = 10;
    struct Case {
        int T, c;
        std::vector<std::pair<double, bool>> bar;
    };
    // With T = 1 the bar is full although zone 1 stores 5 days. Otherwise 5 days are 500 / 7 =
    // 71.4 percent, and a zone at either end of the row has a neighbouring segment on one side
    // only.
    const Case cases[] = {
        {1, 1, {{100, true}}},
        {2, 1, {{500.0 / 7, true}, {100.0 / 7, false}}},
        {2, 2, {{500.0 / 7, false}, {100.0 / 7, true}}},
        {3, 2, {{500.0 / 7, false}, {100.0 / 7, true}, {10, false}}},
    };
    for (const Case& k : cases) {
        zones.Kr_ZonAntalTime = std::int16_t(k.T);
        const std::vector<TimeBarSegment> bar = TimeBar(zones, k.c);
        ASSERT_EQ(bar.size(), k.bar.size()) << k.T << k.c;
        for (size_t i = 0; i < bar.size(); ++i) {
            EXPECT_NEAR(bar[i].percent, k.bar[i].first, 1e-4) << k.T << k.c << i;
            EXPECT_EQ(bar[i].red, k.bar[i].second) << k.T << k.c << i;
        }
    }
    // A negative share draws no width.
    zones.Kr_ZonAntalTime = 2;
    zones.Kr_BatchFiler(2, 0).Time = -3;
    // The segment is still there, with width 0, so index 1 exists.
    EXPECT_EQ(TimeBar(zones, 1)[1].percent, 0);
}

TEST(ZoneTable, TheChecksBeforeARunNameWhatIsWrong)
{
    ZoneTexts texts;
    zonelist::ZoneList z = Table(2, 2);
    // Three of the four cells get a file; the one left is time zone 2, area zone 2, and the
    // message names them in that order.
    z.Kr_BatchFiler(1, 1).Filname = QStringLiteral("a");
    z.Kr_BatchFiler(1, 2).Filname = QStringLiteral("b");
    z.Kr_BatchFiler(2, 1).Filname = QStringLiteral("c");
    EXPECT_EQ(MissingFileMessage(z, texts), QStringLiteral("<308> 2 <309> 2.\n<310>"));
    z.Kr_BatchFiler(2, 2).Filname = QStringLiteral("d");
    EXPECT_TRUE(MissingFileMessage(z, texts).isEmpty());

    // Just under the limit of 0.5 m². The zones are set to 50 so that they count as percentages
    // and the comparison of file areas passes them by.
    z.Kr_BatchFiler(0, 0).TotArea = 0.4f;
    z.Kr_BatchFiler(0, 1).Area = 50;
    z.Kr_BatchFiler(0, 2).Area = 50;
    EXPECT_EQ(AreaCheckMessage(z, texts), QStringLiteral("<4400>%1)").arg(QLocale::system().toString(0.4f, 'g', 7)));
    // One area zone passes whatever its total, since nothing is divided by it.
    EXPECT_TRUE(AreaCheckMessage(Table(1, 1), texts).isEmpty());
    // Exactly 100 turns zone 2 into an own-area zone, whose files are now compared: 310 in time
    // zone 2 against 300 in the header. The total is still 0.4, so the result also shows that
    // differing areas are reported first.
    z.Kr_BatchFiler(0, 2).Area = 100;
    z.Kr_BatchFiler(0, 2).TotArea = 300;
    z.Kr_BatchFiler(1, 2).TotArea = 300;
    z.Kr_BatchFiler(2, 2).TotArea = 310;
    EXPECT_EQ(AreaCheckMessage(z, texts), QStringLiteral("<4399>2"));

    // Completing to 100 %: zones of 30, 20 and 10 % with the third shown as 10 give 50.
    zonelist::ZoneList p = Table(1, 3);
    p.Kr_BatchFiler(0, 1).Area = 30;
    p.Kr_BatchFiler(0, 2).Area = 20;
    p.Kr_BatchFiler(0, 3).Area = 10;
    QString message;
    EXPECT_FLOAT_EQ(*CompleteToHundred(p, 10, texts, message), 50);
    // The others now hold 95 + 20 = 115, more than 100, so no value comes back and the message is
    // filled.
    p.Kr_BatchFiler(0, 1).Area = 95;
    EXPECT_FALSE(CompleteToHundred(p, 10, texts, message));
    EXPECT_EQ(message, QStringLiteral("<4402>"));
}

TEST(ZoneTable, EditingCountsAndSharesKeepsOneKindForAllAreaZones)
{
    zonelist::ZoneList z = Table(2, 1);
    z.Kr_BatchFiler(0, 1).Area = 100;
    // Left over in a zone outside the count; own area in zone 1 has to overwrite it when the zone
    // comes into use.
    z.Kr_BatchFiler(0, 2).Area = 40;
    SetAreaZoneCount(z, 3);
    EXPECT_FLOAT_EQ(z.Kr_BatchFiler(0, 2).Area, 100);
    EXPECT_FLOAT_EQ(z.Kr_BatchFiler(0, 3).Area, 100);
    // Percent: new zones keep their value, a stored 100 becomes 99.
    zonelist::ZoneList p = Table(2, 1);
    p.Kr_BatchFiler(0, 1).Area = 60;
    p.Kr_BatchFiler(0, 2).Area = 40;
    p.Kr_BatchFiler(0, 3).Area = 100;
    SetAreaZoneCount(p, 3);
    EXPECT_FLOAT_EQ(p.Kr_BatchFiler(0, 2).Area, 40);
    EXPECT_FLOAT_EQ(p.Kr_BatchFiler(0, 3).Area, 99);
    // 100 % confirmed turns every zone to the file's own area; another percentage lowers a 100 to 99.
    ConfirmAreaZone(p, 2, 0, 100);
    for (int a = 1; a <= 3; ++a)
        EXPECT_FLOAT_EQ(p.Kr_BatchFiler(0, a).Area, 100);
    // Zones 2 and 3 hold 100 from the step before, which beside a real percentage would still mean
    // own area.
    ConfirmAreaZone(p, 1, 0, 30);
    EXPECT_FLOAT_EQ(p.Kr_BatchFiler(0, 2).Area, 99);
    // The kind spreads to the other zones, while their numbers stay and are now read as square
    // metres.
    ConfirmAreaZone(p, 1, 1, 250);
    EXPECT_EQ(p.Kr_BatchFiler(0, 3).AreaSort, 1);
    ConfirmTimeZone(p, 2, true, 30);
    EXPECT_EQ(p.Kr_BatchFiler(2, 0).TimeSort, 1);
}

// Area zones in square metres that are all 0 m²: the total is 1 m², as for zones of files without an
// area, so the combination weighs every zone by 0 and its figures are 0, not 0/0.
TEST(ZoneTable, SquareMetreZonesOfNoAreaGiveATotalOfOneAndNoUndefinedFigure)
{
    ZoneTexts texts;
    zonelist::ZoneList z = Table(1, 2);
    ConfirmAreaZone(z, 1, 1, 0);
    // Set by hand, because confirming zone 1 passes on only the kind and not the 0.
    z.Kr_BatchFiler(0, 2).Area = 0;
    // The 500 has no effect: for square metres the total comes from the zones.
    const DiagramAreas d = DrawCellAreas(z, 500, texts);
    EXPECT_FLOAT_EQ(z.Kr_BatchFiler(0, 0).TotArea, 1);
    EXPECT_EQ(d.totalText, QStringLiteral("1"));
    EXPECT_FLOAT_EQ(d.share[1], 0);
    EXPECT_FLOAT_EQ(d.share[2], 0);
    CellSets cells;
    cells.set(1, 1, 1000, 20);
    cells.set(1, 2, 3000, 40);
    ResultatClass out;
    const Combination c = CombineStoredResults(out, z, cells.result());
    EXPECT_FLOAT_EQ(out.HeatRad()->Ene(1), 0);
    EXPECT_FLOAT_EQ(out.HeatRad()->Maxeff(1), 0);
    // The combined area is the sum of the zones, 0 m², and not the 1 m² that stands in as divisor.
    EXPECT_FLOAT_EQ(c.Kr_Totalyta, 0);
}

TEST(ZoneTable, TheDiagramDerivesTheCellAreasAndTheSummaryListsTheCells)
{
    ZoneTexts texts;
    zonelist::ZoneList z = Table(2, 2);
    z.Kr_BatchFiler(0, 1).Area = 60;
    z.Kr_BatchFiler(0, 2).Area = 40;
    const DiagramAreas d = DrawCellAreas(z, 500, texts);
    // 60 percent of 500 m², read from time zone 2 to show that the areas are written for each time
    // zone and not only the first.
    EXPECT_FLOAT_EQ(z.Kr_BatchFiler(2, 1).Area, 300);
    EXPECT_FLOAT_EQ(d.share[2], 0.4f);
    EXPECT_TRUE(d.totalEditable);
    EXPECT_FLOAT_EQ(z.Kr_BatchFiler(0, 0).TotArea, 500);
    // A total that is no number becomes 1.
    EXPECT_EQ(DrawCellAreas(z, 0, texts).totalText, QStringLiteral("1"));
    // Square metres: the total is their sum.
    ConfirmAreaZone(z, 1, 1, 250);
    // Zone 2 took over the kind but kept its 40, so it needs its own number before the areas are
    // derived: 250 + 750 = 1000, whatever total is passed in.
    z.Kr_BatchFiler(0, 2).Area = 750;
    const DiagramAreas m2 = DrawCellAreas(z, 1, texts);
    EXPECT_FLOAT_EQ(z.Kr_BatchFiler(0, 0).TotArea, 1000);
    EXPECT_FALSE(m2.totalEditable);

    z.Kr_BatchFiler(1, 1).Filname = QStringLiteral("a.kr7");
    const SummaryLines s = Summary(z, texts);
    ASSERT_EQ(s.files.size(), 4);
    // The second line is still area zone 1, with time zone 2: the time zones run fastest.
    EXPECT_EQ(s.files[0], QStringLiteral("<3885>1<3886>1<3887>a.kr7"));
    EXPECT_EQ(s.files[1], QStringLiteral("<3885>2<3886>1<3888>"));
    // The last line belongs to cell (2, 2), which has no file.
    EXPECT_TRUE(s.red);
    zonelist::ZoneList one = Table(1, 1);
    one.Kr_BatchFiler(1, 1).Filname = QStringLiteral("x.kr7");
    const SummaryLines o = Summary(one, texts);
    // With one zone of each sort the line carries neither a time nor an area number.
    EXPECT_EQ(o.files, QStringList{QStringLiteral("<3887>x.kr7")});
    EXPECT_TRUE(o.timeHeading.isEmpty());
    EXPECT_FALSE(o.red);

    int t = 0, a = 0;
    // The last button of seven time zones by ten area zones.
    CellOfButton(69, t, a);
    EXPECT_EQ(t, 7);
    EXPECT_EQ(a, 10);
}

}  // namespace
}  // namespace kr7::combined
