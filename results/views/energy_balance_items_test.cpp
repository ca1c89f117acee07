#include "results/views/energy_balance_items.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "model/results/calc_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <set>

namespace kr7::balance {
namespace {

// Sets the energy of a quantity for the day and night parts (Wh/m²) and the whole day as their sum.
void Put(const FysikalPtr& q, float day, float night)
{
    q->setEne(1, day);
    q->setEne(2, night);
    q->setEne(0, day + night);
}

// A year with every item of the balance, in Wh/m²: gains 1000s, losses, hot water 10000 by day.
void FillYear(ResultatClass& r)
{
    Put(r.HeatRad(), 20000, 30000);
    Put(r.HeatBatt(), 5000, 1000);
    Put(r.SolarPart(), 8000, 0);
    Put(r.PersonPart(), 4000, 2000);
    Put(r.FanPart(), 1000, 500);
    Put(r.AuxPart(), 6000, 1000);
    Put(r.LightPart(), 3000, 500);
    Put(r.HotWater(), 10000, 2000);
    Put(r.CoolBatt(), 1000, 0);
    Put(r.CoolMachWater(), 500, 0);
    Put(r.CoolMachWaterFree(), 200, 100);
    Put(r.Transmission(1, 6), 10000, 14000);
    Put(r.Transmission(1, 11), 8000, 10000);
    Put(r.Transmission(1, 16), 1000, 1000);
    Put(r.Transmission(1, 24), 3000, 4000);
    Put(r.Transmission(1, 1), 2000, 3000);
    Put(r.Vent(1), 12000, 9000);
    Put(r.OfriVent(1), 3000, 2500);
}

float ColumnSum(const BalanceColumns& b, int column)
{
    float s = 0;
    for (int series = 1; series <= ItemCount; ++series)
        s += b.value(column, series);
    return s;
}

TEST(EnergyBalanceItems, TheTableNamesEachSeriesOnceWithItsRowAndStyle)
{
    std::set<int> series, arrays;
    for (const BalanceItem& item : BalanceItems()) {
        series.insert(item.series);
        arrays.insert(item.labelArray);
        EXPECT_EQ(LabelArrayOfRow(item.tableRow), item.labelArray) << item.label;
        EXPECT_EQ(ItemOfSeries(item.series), &item);
    }
    EXPECT_EQ(series.size(), 21u);
    EXPECT_EQ(arrays.size(), 21u);
    EXPECT_EQ(ItemOfSeries(9)->label, std::string("Radiatorvärme"));
    EXPECT_EQ(ItemOfSeries(21)->label, std::string("Lagring"));
    EXPECT_EQ(ItemOfSeries(0), nullptr);
    // The heading, the sum rows and the rows outside.
    EXPECT_EQ(LabelArrayOfRow(0), 0);
    EXPECT_EQ(LabelArrayOfRow(HeatInRow), 18);
    EXPECT_EQ(LabelArrayOfRow(HeatOutRow), 19);
    EXPECT_EQ(LabelArrayOfRow(24), 1);
    EXPECT_FALSE(SwatchOfRow(0).has_value());
    EXPECT_EQ(SwatchOfRow(HeatInRow), 1);
    EXPECT_EQ(SwatchOfRow(HeatOutRow), 1);
    EXPECT_EQ(SwatchOfRow(8), 23);
    EXPECT_EQ(SwatchOfRow(22), 21);
}

TEST(EnergyBalanceItems, ColoritSplitsRedGreenAndBlue)
{
    struct Case {
        std::uint32_t value;
        int r, g, b;
    };
    for (const Case& c : {Case{0, 0, 0, 0}, Case{0xFFFFFF, 255, 255, 255}, Case{0x404080, 128, 64, 64},
                          Case{0x0040C0, 192, 64, 0}, Case{0xFF0000, 0, 0, 255}}) {
        const Rgb rgb = Colorit(c.value);
        EXPECT_EQ(rgb.r, c.r) << c.value;
        EXPECT_EQ(rgb.g, c.g) << c.value;
        EXPECT_EQ(rgb.b, c.b) << c.value;
    }
}

TEST(EnergyBalanceItems, TheDayAndNightColumnsCloseAndTheTotalHasNoStorage)
{
    ResultatClass r;
    FillYear(r);
    const BalanceColumns b = YearBalance(r, 40);
    ASSERT_EQ(b.values.size(), 3u);
    EXPECT_EQ(b.columns, QStringList({"Dag", "Natt", "Totalt"}));
    EXPECT_NEAR(ColumnSum(b, 0), 0, 1e-4);
    EXPECT_NEAR(ColumnSum(b, 1), 0, 1e-4);
    EXPECT_FLOAT_EQ(b.value(2, 21), 0);
    // Hand calculation of the day column: hot water 10 kWh/m², 40 % stays, 6 leaves with the water.
    EXPECT_FLOAT_EQ(b.value(0, 9), 20);
    EXPECT_FLOAT_EQ(b.value(0, 2), 4);
    EXPECT_FLOAT_EQ(b.value(0, 1), 6);
    EXPECT_FLOAT_EQ(b.value(0, 20), -6);
    // Transmission 24 kWh/m² by day gets the 4 kWh/m² that stays: f = 1 + 4 / 24.
    EXPECT_NEAR(b.value(0, 13), -10 * (1 + 4.0 / 24), 1e-5);
    float transmission = 0;
    for (int s = 13; s <= 17; ++s)
        transmission += b.value(0, s);
    EXPECT_NEAR(transmission, -(24 + 4), 1e-4);
    EXPECT_FLOAT_EQ(b.value(0, 18), -12);
    EXPECT_FLOAT_EQ(b.value(0, 19), -3);
    // Heat in: 47 of the seven parts + 10 of hot water; heat out by day: -(H + drained) = -(47 + 6).
    EXPECT_FLOAT_EQ(b.heatIn[0], 57);
    EXPECT_NEAR(b.heatOut[0], -53, 1e-4);
    // The gain side adds up to the heat-in row in every column.
    for (int c = 0; c < 3; ++c) {
        float gains = 0;
        for (int s = 1; s <= 9; ++s)
            gains += b.value(c, s);
        EXPECT_NEAR(gains, b.heatIn[std::size_t(c)], 1e-4) << c;
    }
}

TEST(EnergyBalanceItems, HotWaterSharesAndAColumnWithoutTransmission)
{
    ResultatClass r;
    FillYear(r);
    // All the hot water stays: nothing drained, the transmission carries all of it.
    const BalanceColumns all = YearBalance(r, 100);
    for (int c = 0; c < 3; ++c) {
        EXPECT_FLOAT_EQ(all.value(c, 1), 0);
        EXPECT_FLOAT_EQ(all.value(c, 20), 0);
    }
    // None stays: the transmission items are the plain parts.
    const BalanceColumns none = YearBalance(r, 0);
    EXPECT_FLOAT_EQ(none.value(0, 2), 0);
    EXPECT_FLOAT_EQ(none.value(0, 13), -10);
    EXPECT_FLOAT_EQ(none.value(1, 16), -4);
    // A year without transmission divides by nothing: the factor is 1 and every value is a number.
    ResultatClass bare;
    Put(bare.HotWater(), 1000, 1000);
    Put(bare.HeatRad(), 500, 500);
    const BalanceColumns b = YearBalance(bare, 50);
    for (int c = 0; c < 3; ++c)
        for (int s = 1; s <= ItemCount; ++s)
            EXPECT_TRUE(std::isfinite(b.value(c, s))) << c << " " << s;
    EXPECT_FLOAT_EQ(b.value(0, 13), 0);
    // A negative ventilation shows as 0; the column then adds up to that energy.
    Put(r.Vent(1), -2000, 9000);
    const BalanceColumns neg = YearBalance(r, 40);
    EXPECT_FLOAT_EQ(neg.value(0, 18), 0);
    EXPECT_NEAR(ColumnSum(neg, 0), -2, 1e-4);
}

TEST(EnergyBalanceItems, MonthsTakeTheirDayTypeAndNetFlows)
{
    MonthResultGrid grid;
    ResultatClass& march = grid(2, 3);
    Put(march.HeatRad(), 3000, 1000);
    Put(march.HotWater(), 1000, 1000);
    Put(march.Transmission(1, 6), 3000, 2000);
    Put(march.Transmission(2, 6), 500, 500);
    Put(march.Transmission(1, 11), 1000, 0);
    Put(march.Vent(1), 1000, 0);
    Put(march.Vent(2), 2000, 0);
    Put(march.OfriVent(1), 100, 0);
    Put(march.OfriVent(2), 300, 0);
    Put(grid(1, 3).HeatRad(), 9000, 0);
    const BalanceColumns b = MonthBalance(grid, 2, 50);
    ASSERT_EQ(b.values.size(), 12u);
    EXPECT_EQ(b.columns.first(), "Jan");
    EXPECT_EQ(b.columns.last(), "Dec");
    EXPECT_FLOAT_EQ(b.value(2, 9), 4);
    // T(6) = 5 - 1 = 4, T(11) = 1: S = 5, hot water staying 1: F = 1.2.
    EXPECT_NEAR(b.value(2, 13), -4.8, 1e-5);
    EXPECT_NEAR(b.value(2, 14), -1.2, 1e-5);
    EXPECT_FLOAT_EQ(b.value(2, 18), 0);   // more ventilation heat in than out: no loss
    EXPECT_NEAR(b.value(2, 19), 0.2, 1e-6);  // leakage has no floor
    EXPECT_FLOAT_EQ(b.value(2, 21), 0);
    EXPECT_FLOAT_EQ(b.heatIn[2], 6);
    float gains = 0;
    for (int s = 1; s <= 9; ++s)
        gains += b.value(2, s);
    EXPECT_NEAR(gains, b.heatIn[2], 1e-5);
    // A month without any result: no transmission, every value 0.
    for (int s = 1; s <= ItemCount; ++s)
        EXPECT_FLOAT_EQ(b.value(0, s), 0);
}

// The monthly identities by hand: a month with a transmission gain (S = -2 kWh/m²) and 1.5 kWh/m² of
// hot water staying has F = 1 + 1.5 / -2 = 0.25, and its transmission series still add up to -(S + 1.5);
// with ventilation out above in, the heat-out row is the sum of series 10..21; all the hot water staying
// leaves series 1 and 20 at 0, none staying leaves series 2 at 0 and F at 1.
TEST(EnergyBalanceItems, AMonthsTransmissionGainAndItsHotWaterShares)
{
    MonthResultGrid grid;
    ResultatClass& june = grid(1, 6);
    Put(june.HeatRad(), 500, 0);
    Put(june.HotWater(), 2000, 1000);
    Put(june.CoolMachWater(), 700, 0);
    Put(june.Transmission(1, 6), 1000, 0);
    Put(june.Transmission(2, 6), 4000, 0);
    Put(june.Transmission(1, 11), 1000, 0);
    Put(june.Vent(1), 3000, 0);
    Put(june.Vent(2), 1000, 0);
    Put(june.OfriVent(1), 200, 0);
    const BalanceColumns b = MonthBalance(grid, 1, 50);
    EXPECT_FLOAT_EQ(b.value(5, 2), 1.5f);
    EXPECT_NEAR(b.value(5, 13), -(1 - 4) * 0.25, 1e-6);
    EXPECT_NEAR(b.value(5, 14), -1 * 0.25, 1e-6);
    float transmission = 0, out = 0;
    for (int s = 13; s <= 17; ++s)
        transmission += b.value(5, s);
    EXPECT_NEAR(transmission, -(-2 + 1.5), 1e-6);
    for (int s = 10; s <= 21; ++s)
        out += b.value(5, s);
    // HeatOut = -(0.7 + (1 - 4) + 1 + (3 - 1) + 0.2) - 3 = -3.9 kWh/m², and series 10..21 give
    // -0.7 + 0.75 - 0.25 - 2 - 0.2 - 1.5 the same.
    EXPECT_NEAR(b.heatOut[5], -3.9, 1e-5);
    EXPECT_NEAR(out, b.heatOut[5], 1e-5);
    const BalanceColumns all = MonthBalance(grid, 1, 100);
    EXPECT_FLOAT_EQ(all.value(5, 1), 0);
    EXPECT_FLOAT_EQ(all.value(5, 20), 0);
    const BalanceColumns none = MonthBalance(grid, 1, 0);
    EXPECT_FLOAT_EQ(none.value(5, 2), 0);
    EXPECT_FLOAT_EQ(none.value(5, 13), 3);
    EXPECT_FLOAT_EQ(none.value(5, 14), -1);
    // The months the window read are in the grid, as empty result sets, after it.
    EXPECT_NE(grid.cell(1, 1), nullptr);
    EXPECT_NE(grid.cell(1, 12), nullptr);
}

TEST(EnergyBalanceItems, OutdoorClassesRoundHalvesToEven)
{
    EXPECT_EQ(OutdoorClass(1.25), 2);
    EXPECT_EQ(OutdoorClass(1.75), 4);
    EXPECT_EQ(OutdoorClass(-0.25), 0);
    EXPECT_EQ(OutdoorClass(50), 100);
    EXPECT_FALSE(OutdoorClass(-999).has_value());
    EXPECT_FALSE(OutdoorClass(50.5).has_value());
}

class DailyBalanceTest : public ::testing::Test {
protected:
    DailyBalanceTest() : table({0, 2}, {0, 25}, {-100, 101})
    {
        in.balanceByTemp = &table;
        in.Kr_Totalyta = 600;
        in.climateHours = [](int part, int cls) { return float(part * 100 + cls); };
        // Days 1..200 at 1.25 °C (class 2), the rest at -5 °C (class -10).
        in.dayTemperature = [](int day) { return day <= 200 ? 1.25f : -5.0f; };
        table(0, 1, 2) = 10;
        table(0, 11, 2) = -4;
        table(1, 1, 2) = 6;
        table(0, 1, -10) = 30;
        table(1, 1, -10) = 20;
    }
    Array<float, 3> table;
    DayBalanceInputs in;
};

TEST_F(DailyBalanceTest, EveryDayBarAddsUpToZeroInTheChosenUnit)
{
    const DayBalance w = DailyBalance(in, 0, 0);
    ASSERT_EQ(w.days.size(), 365u);
    EXPECT_FLOAT_EQ(w.days[0][1], 10);
    EXPECT_FLOAT_EQ(w.days[0][11], -4);
    EXPECT_FLOAT_EQ(w.days[0][18], -6);
    EXPECT_FLOAT_EQ(w.days[0][19], 0);
    EXPECT_FLOAT_EQ(w.days[364][1], 30);
    // 10 W/m² on 600 m² is 6 kW.
    const DayBalance kw = DailyBalance(in, 0, 1);
    EXPECT_FLOAT_EQ(kw.days[0][1], 6);
    for (const auto& day : kw.days)
        EXPECT_NEAR(std::accumulate(day.begin() + 1, day.end(), 0.0f), 0, 1e-4);
    // The class always comes from the day's daytime temperature, whatever part is chosen.
    EXPECT_FLOAT_EQ(DailyBalance(in, 1, 0).days[0][1], 6);
    // Without daily temperatures no day has a class: every value 0, nothing fails.
    in.dayTemperature = [](int) { return -999.0f; };
    const DayBalance none = DailyBalance(in, 0, 0);
    EXPECT_FALSE(none.known[0]);
    EXPECT_FLOAT_EQ(none.days[0][1], 0);
}

// The table caption's language texts.
class CaptionTexts : public Texts {
public:
    QString Strings(int n) const override
    {
        switch (n) {
        case 6556: return QStringLiteral("Effekter för dagnr =");
        case 6557: return QStringLiteral("i W/m²");
        case 1674: return QStringLiteral("Energier för dagnr =");
        case 1675: return QStringLiteral("i Wh/m²");
        default: return QStringLiteral("<%1>").arg(n);
        }
    }
};

// Rows 1..18 summarise the year over the classes that had hours: the mean power weighed by the hours,
// so that it times the hours is the energy of the Wh/m² view (a plain mean over the classes, each once,
// gives 20 W/m² for class 2 at 10 W/m² over 150 h and class -10 at 30 W/m² over 1 h, where the energy
// of 1530 Wh/m² over its 151 h is 10.13 W/m²); row 19 the sum of series 1..17 of day 365 in the chart's part of the day and
// unit, in all three columns; only the caption and row 21 follow the chosen day.
TEST_F(DailyBalanceTest, TheTableSummarisesTheYearAndRow19TheChartsLastDay)
{
    const QLocale c(QLocale::C);
    const CaptionTexts texts;
    Array<float, 2> hours({0, 2}, {-100, 100});
    hours(1, 2) = 100;
    hours(2, 2) = 50;
    hours(1, -10) = 1;
    hours(0, 2) = 9999;  // the whole day's hours are the day part's and the night part's, never this
    in.useHours = &hours;
    table(0, 18, 2) = -99;  // the storage as the calculation found it
    table(0, 18, -10) = -1;
    table(2, 1, 2) = 4;
    const DayTable t = DailyTable(in, 0, 0, 200, QStringLiteral("200"), c, texts);
    EXPECT_EQ(t.headLine, QStringLiteral("Effekter för dagnr = 200 i W/m²"));
    // Whole day: (10 × 150 + 30 × 1) / 151; day part (6 × 100 + 20 × 1) / 101; night part 4 over its 50 h.
    EXPECT_EQ(t.parts[0][1], QStringLiteral("10.13"));
    EXPECT_EQ(t.parts[1][1], QStringLiteral("6.14"));
    EXPECT_EQ(t.parts[2][1], QStringLiteral("4.00"));
    EXPECT_EQ(t.parts[0][11], QStringLiteral("-3.97"));  // -4 × 150 / 151
    EXPECT_EQ(t.parts[0][18], QStringLiteral("-98.35"));  // (-99 × 150 - 1) / 151
    // Row 19: day 365 (class -10) of the whole-day chart in W/m²: 30, in every column.
    for (const QString& cell : t.imbalance)
        EXPECT_EQ(cell, QStringLiteral("30.00"));
    // In kW (600 m²) of the day part: 20 W/m² × 600 m² = 12 kW.
    for (const QString& cell : DailyTable(in, 1, 1, 200, QStringLiteral("200"), c, texts).imbalance)
        EXPECT_EQ(cell, QStringLiteral("12.00"));
    // Another day shows the same year; its caption and its hours are its own.
    const DayTable cold = DailyTable(in, 0, 0, 300, QStringLiteral("300"), c, texts);
    EXPECT_EQ(cold.parts, t.parts);
    EXPECT_EQ(cold.headLine, QStringLiteral("Effekter för dagnr = 300 i W/m²"));
    // Row 21: the climate hours of the day's class (2): 102 by day, 202 by night.
    EXPECT_EQ(t.hours[1], QStringLiteral("102.00"));
    EXPECT_EQ(t.hours[2], QStringLiteral("202.00"));
    EXPECT_EQ(t.hours[0], QStringLiteral("304.00"));
    EXPECT_EQ(cold.hours[1], QStringLiteral("90.00"));
    // Energies: each part's Wh/m² over the year's hours.
    const DayTable e = DailyTable(in, 0, 1, 200, QStringLiteral("200"), c, texts);
    EXPECT_EQ(e.headLine, QStringLiteral("Energier för dagnr = 200 i Wh/m²"));
    EXPECT_EQ(e.parts[0][1], QStringLiteral("1530"));
    EXPECT_EQ(e.parts[1][1], QStringLiteral("620"));
    EXPECT_EQ(e.parts[2][1], QStringLiteral("200"));
    // Per m² of floor: the floor area does not enter.
    for (float area : {600.0f, 2400.0f}) {
        in.Kr_Totalyta = area;
        EXPECT_EQ(DailyTable(in, 0, 0, 200, QStringLiteral("200"), c, texts).parts[0][1], QStringLiteral("10.13")) << area;
        EXPECT_EQ(DailyTable(in, 0, 1, 200, QStringLiteral("200"), c, texts).parts[0][1], QStringLiteral("1530")) << area;
    }
    // No day of the year or a day without a class: the year's rows stand, the day's hours are "-".
    for (int day : {0, 366, 9999}) {
        const DayTable none = DailyTable(in, 0, 0, day, QString::number(day), c, texts);
        EXPECT_EQ(none.parts[0][1], QStringLiteral("10.13")) << day;
        EXPECT_EQ(none.hours[0], QStringLiteral("-")) << day;
    }
    // A part of the day without hours has no mean: 0; without daily temperatures no last day: "-".
    Array<float, 2> noHours({0, 2}, {-100, 100});
    in.useHours = &noHours;
    EXPECT_EQ(DailyTable(in, 0, 0, 200, QStringLiteral("200"), c, texts).parts[0][1], QStringLiteral("0.00"));
    in.dayTemperature = [](int) { return -999.0f; };
    EXPECT_EQ(DailyTable(in, 0, 0, 200, QStringLiteral("200"), c, texts).imbalance[0], QStringLiteral("-"));
    DayBalanceInputs empty;
    EXPECT_EQ(DailyTable(empty, 0, 0, 1, QStringLiteral("1"), c, texts).parts[0][1], QStringLiteral("-"));
}

}  // namespace
}  // namespace kr7::balance
