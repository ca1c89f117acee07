#include "model/results/energy_distribution_values.h"

#include "model/results/resultat.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

void setDayNight(const FysikalPtr& q, double day, double night)
{
    q->setEne(1, day);
    q->setEne(2, night);
    q->setEne(0, day + night);
}

// Slot 1: envelope 60 Wh/m² (walls 30, windows 15, doors 5, slab 4, roof 6), leakage 20, ventilation 15,
// drain 5: a whole of 100 with the ventilation, 85 without.
struct Losses {
    ResultatClass r;
    Losses()
    {
        setDayNight(r.Transmission(1, 0), 20, 40);
        setDayNight(r.Transmission(1, 6), 10, 20);
        setDayNight(r.Transmission(1, 11), 5, 10);
        setDayNight(r.Transmission(1, 16), 2, 3);
        setDayNight(r.Transmission(1, 1), 1, 3);
        setDayNight(r.Transmission(1, 24), 2, 4);
        setDayNight(r.Transmission(1, 2), 4, 6);
        setDayNight(r.OfriVent(1), 8, 12);
        setDayNight(r.Vent(1), 5, 10);
        setDayNight(r.HeatWaterWaist(), 2, 3);
    }
};

TEST(EnergyDistributionValues, ResVFormats)
{
    const QLocale c = QLocale::c();
    EXPECT_EQ(ResV(45.7, true, c), "46 *");
    EXPECT_EQ(ResV(3.2, true, c), "03 *");
    EXPECT_EQ(ResV(0, false, c), "0");
    EXPECT_EQ(ResV(0.1, false, c), "0.10%");
    EXPECT_EQ(ResV(0.26, false, c), "0.3%");
    EXPECT_EQ(ResV(12.34, false, c), "12.3%");
    EXPECT_EQ(ResV(-0.5, false, c), "-0.50%");
    EXPECT_EQ(ResV(12.34, false, QLocale(QLocale::Swedish, QLocale::Sweden)), "12,3%");
}

TEST(EnergyDistributionValues, SummarySharesOfTheWhole)
{
    Losses l;
    DistributionOptions o;
    o.dayParts = true;
    const DistributionFigures f = DistributionOf(l.r, o, QLocale::c());
    EXPECT_EQ(f.seriesCount, 7);
    // Columns day, night, total; walls are row 0, series 7.
    EXPECT_EQ(f.texts[0][0], "10.0%");
    EXPECT_EQ(f.texts[1][0], "20.0%");
    EXPECT_EQ(f.texts[2][0], "30.0%");
    EXPECT_EQ(f.texts[2][1], "20.0%");  // windows and doors together
    EXPECT_EQ(f.texts[2][4], "60.0%");  // the envelope, no series
    EXPECT_EQ(f.texts[2][29], "5.0%");
    EXPECT_EQ(f.texts[2][20], "*");     // a detailed row
    EXPECT_DOUBLE_EQ(*f.series[2][7], 30);
    EXPECT_DOUBLE_EQ(*f.series[0][7] + *f.series[1][7], *f.series[2][7]);
    double sum = 0;
    for (int s = 1; s <= f.seriesCount; ++s)
        sum += *f.series[2][std::size_t(s)];
    EXPECT_NEAR(sum, 100, 1e-9);
    EXPECT_EQ(f.groups, (std::vector<double>{60, 15, 20, 5}));
    EXPECT_EQ(f.leakageCell, 3);
}

// Without the ventilation counted the summary's shares stay shares of all losses, the ventilation among
// them (they add up to 85 % of 100), while the detailed table and the small chart share out the losses
// shown (100 % of 85).
TEST(EnergyDistributionValues, WithoutVentilationTheSummaryKeepsItInItsBasisAndTheDetailedTableNot)
{
    Losses l;
    for (const bool detail : {false, true}) {
        DistributionOptions o;
        o.vent = false;
        o.detail = detail;
        const DistributionFigures f = DistributionOf(l.r, o, QLocale::c());
        EXPECT_EQ(f.seriesCount, detail ? 7 : 6);
        double sum = 0;
        for (int s = 1; s <= f.seriesCount; ++s)
            sum += f.series[0][std::size_t(s)].value_or(0);
        EXPECT_NEAR(sum, detail ? 100 : 85, 1e-9) << detail;
        // Walls: 30 of 100 in the summary, of 85 in the detailed table.
        EXPECT_EQ(f.texts[2][detail ? 13 : 0], detail ? "35.3%" : "30.0%");
    }
    DistributionOptions o;
    o.vent = false;
    const DistributionFigures f = DistributionOf(l.r, o, QLocale::c());
    EXPECT_EQ(f.groups.size(), 3u);
    EXPECT_EQ(f.leakageCell, 2);
    // The small chart: 60, 20 and 5 of the 85 shown.
    EXPECT_NEAR(f.groups[0], 6000.0 / 85, 1e-9);
    EXPECT_NEAR(f.groups[0] + f.groups[1] + f.groups[2], 100, 1e-9);
    // The ventilation row stands outside the series with its share of all losses.
    EXPECT_EQ(f.texts[2][6], "15.0%");
    EXPECT_EQ(DistributionSeries(0, false, false), 6);
    EXPECT_EQ(DistributionSeries(6, false, false), 0);
    EXPECT_EQ(DistributionSeries(6, false, true), 2);
}

TEST(EnergyDistributionValues, DetailedRowsAndEnergies)
{
    Losses l;
    DistributionOptions o;
    o.detail = true;
    o.absolute = true;
    const DistributionFigures f = DistributionOf(l.r, o, QLocale::c());
    EXPECT_EQ(f.seriesCount, 8);
    EXPECT_EQ(f.texts[2][14], "10 *");  // walls south
    EXPECT_EQ(f.texts[2][13], "30 *");
    EXPECT_EQ(f.texts[2][23], "05 *");  // doors
    EXPECT_EQ(f.texts[2][7], "15 *");   // ventilation
    EXPECT_DOUBLE_EQ(*f.series[0][8], 30);
}

TEST(EnergyDistributionValues, NoLossesShowZerosAndStars)
{
    ResultatClass empty;
    const DistributionFigures f = DistributionOf(empty, {}, QLocale::c());
    EXPECT_EQ(f.texts[2][0], "0");   // a series row
    EXPECT_EQ(f.texts[2][4], "*");   // no series
    EXPECT_FALSE(f.series[0][7].has_value());
}

// The table as the window shows it: row i named "n<i>" with values "d<i>", "x<i>" and "t<i>".
DistributionTableTexts tableOf(bool absolute = false)
{
    DistributionTableTexts t;
    for (std::size_t i = 0; i < 31; ++i) {
        t.Benamning[i] = QStringLiteral("n%1").arg(i);
        t.Dagvarde[i] = QStringLiteral("d%1").arg(i);
        t.Nattvarde[i] = QStringLiteral("x%1").arg(i);
        t.Totvarde[i] = QStringLiteral("t%1").arg(i);
    }
    t.DagValueL2 = QStringLiteral("Dag");
    t.NattValueL2 = QStringLiteral("Natt");
    t.TotValueL2 = QStringLiteral("Summa");
    t.ub1 = {QStringLiteral("Väggar"), QStringLiteral("Fönster"), QStringLiteral("Portar"), QStringLiteral("Tak")};
    t.absolute = absolute;
    return t;
}

TEST(EnergyDistributionText, TheFourTablesHaveTheirLines)
{
    const DistributionTableTexts t = tableOf();
    struct Case {
        bool detail, dayParts;
        int lines;
        QString first, last;
    };
    const Case cases[] = {
        {false, true, 12, "\tDag\tNatt\tSumma", "n6\td6\tx6\tt6\t[%]"},
        {false, false, 10, "n0\tt0\t[%]", "n6\tt6\t[%]"},
        {true, true, 27, "\tDag\tNatt\tSumma", "n7\td7\tx7\tt7\t[%]"},
        {true, false, 26, QString::fromUtf8("Väggar"), "n7\tt7\t[%]"},
    };
    for (const Case& c : cases) {
        const QString text = DistributionText(t, c.detail, c.dayParts);
        ASSERT_TRUE(text.endsWith("\r\n"));
        const QStringList lines = text.chopped(2).split("\r\n");
        EXPECT_EQ(lines.size(), c.lines) << c.detail << c.dayParts;
        EXPECT_EQ(lines.first(), c.first) << c.detail << c.dayParts;
        EXPECT_EQ(lines.last(), c.last) << c.detail << c.dayParts;
        // The drain losses are never in the text.
        EXPECT_FALSE(text.contains("n29") || text.contains("n30"));
    }
    // The summary with day parts: an empty second line, and the three last rows each after an empty one.
    EXPECT_EQ(DistributionText(t, false, true).split("\r\n").at(1), "");
    EXPECT_EQ(DistributionText(t, false, false).split("\r\n").at(4), "");
    // The detailed text has no empty line.
    EXPECT_FALSE(DistributionText(t, true, true).contains("\r\n\r\n"));
}

TEST(EnergyDistributionText, TheEastLineCarriesTheEastValuesUnderItsOwnName)
{
    const QStringList lines = DistributionText(tableOf(), true, false).split("\r\n");
    // Walls: south (14), east (value row 15 beside the name label 16), west (16 beside 15), north, total.
    EXPECT_EQ(lines.at(1), "n14\tt14\t[%]");
    EXPECT_EQ(lines.at(2), "n16\tt15\t[%]");
    EXPECT_EQ(lines.at(3), "n15\tt16\t[%]");
    EXPECT_EQ(lines.at(8), "n20\tt19\t[%]");
    EXPECT_EQ(DistributionRowName(tableOf(), 26), "n25");
}

TEST(EnergyDistributionText, EnergiesCarryTheirOwnUnit)
{
    // Energies in Wh/m² are no shares: the unit cell says what they are.
    EXPECT_EQ(MyText2(tableOf(true), 0), QString::fromUtf8("n0\tt0\t[Wh/m²]\r\n"));
    EXPECT_EQ(MyText1(tableOf(true), 4), QString::fromUtf8("n4\td4\tx4\tt4\t[Wh/m²]\r\n"));
    EXPECT_EQ(MyText2(tableOf(false), 0), QString::fromUtf8("n0\tt0\t[%]\r\n"));
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

TEST(EnergyDistributionValues, TheValuesAsNumbersAndZeroWithoutAnyLoss)
{
    Losses l;
    DistributionOptions o;
    o.dayParts = true;
    const DistributionFigures f = DistributionOf(l.r, o, QLocale::c());
    ASSERT_TRUE(f.values[2][0].has_value());
    EXPECT_DOUBLE_EQ(*f.values[0][0] + *f.values[1][0], *f.values[2][0]);
    EXPECT_DOUBLE_EQ(*f.values[2][0], 30.0);
    EXPECT_DOUBLE_EQ(*f.values[2][4], 60.0);  // the whole envelope
    // A result without any loss: every row 0, nothing divided.
    const ResultatClass empty;
    const DistributionFigures none = DistributionOf(empty, o, QLocale::c());
    for (int row : {0, 1, 2, 3, 4, 5, 6, 29}) {
        ASSERT_TRUE(none.values[2][std::size_t(row)].has_value()) << row;
        EXPECT_EQ(*none.values[2][std::size_t(row)], 0.0) << row;
    }
}

}  // namespace
}  // namespace kr7
