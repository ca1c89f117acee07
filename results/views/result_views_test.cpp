// The heating power table and the detailed-day view: their figures by hand, and the windows filled as
// their openers fill them.
#include "results/views/heating_power_table.h"
#include "results/views/show_detailed_day.h"

#include "core/base/errors.h"
#include "core/numbers/number_format.h"
#include "core/ui/test_window_texts.h"

#include <QCheckBox>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChart>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ShippedLanguage;

Array<Array<float, 4>, 1> EmptyUnitPowers()
{
    Array<Array<float, 4>, 1> t{{1, 2}};
    for (int d = 1; d <= 2; ++d)
        t(d).redim({1, 26}, {1, 6}, {1, 2}, {-100, 100});
    return t;
}

// The run keeps the units' powers per m² of floor; the table shows kW for the building: 10 W/m² of
// radiator power and 2.5 W/m² of hot water at once are 6.0 and 7.5 kW on 600 m², 24.0 and 30.0 kW on
// 2400 m² (hand: 10 × 600 / 1000 = 6, 12.5 × 2400 / 1000 = 30).
TEST(HeatingPowerTable, PowersPerSquareMetreBecomeKilowattsOfTheBuildingAtEitherArea)
{
    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        auto gen = EmptyUnitPowers();
        gen(1)(1, 4, 1, -20) = 10;
        gen(1)(1, 6, 1, -20) = 2.5f;
        const UnitPowerTable m = UnitPowerMaxima(gen, 1, area);
        EXPECT_NEAR(m(0, 0, 1, 1), 10.0 * area / 1000.0, 1e-9);
        EXPECT_NEAR(m(0, 0, 0, 1), 12.5 * area / 1000.0, 1e-9);
        EXPECT_NEAR(m(0, 0, 0, 0), 12.5 * area / 1000.0, 1e-9);
    }
}

TEST(HeatingPowerTable, TheTotalIsTheHighestSimultaneousSumAndTheSumRowAddsTheUnits)
{
    auto gen = EmptyUnitPowers();
    // Unit 1 (W/m², 1000 m²): radiators peak at class -40 on workday days, hot water at class 10 on
    // weekend nights. Slots 1..3 (delivered heat) are not read.
    gen(1)(1, 4, 1, -40) = 20;  // 20 kW
    gen(1)(1, 6, 1, -40) = 1;   // 1 kW beside it
    gen(2)(1, 6, 2, 10) = 5;    // 5 kW
    gen(1)(1, 1, 1, 0) = 99;
    // Unit 2: ventilation 3 W/m² on weekend days at class 0.
    gen(2)(2, 5, 1, 0) = 3;
    const UnitPowerTable m = UnitPowerMaxima(gen, 2, 1000);

    EXPECT_DOUBLE_EQ(m(1, 1, 1, 1), 20.0);
    EXPECT_DOUBLE_EQ(m(2, 2, 3, 1), 5.0);
    // The three together: 21 kW at class -40, not 20 + 5.
    EXPECT_DOUBLE_EQ(m(1, 1, 0, 1), 21.0);
    EXPECT_DOUBLE_EQ(m(0, 0, 0, 1), 21.0);
    EXPECT_DOUBLE_EQ(m(2, 0, 0, 1), 5.0);  // weekends: the night's hot water
    EXPECT_DOUBLE_EQ(m(0, 2, 3, 1), 5.0);  // nights over both day types
    EXPECT_DOUBLE_EQ(m(0, 1, 3, 1), 1.0);
    // The weekday "Totalt" is the larger of its day and night.
    EXPECT_DOUBLE_EQ(m(1, 0, 1, 1), 20.0);
    EXPECT_DOUBLE_EQ(m(2, 1, 2, 2), 3.0);
    // The sum row adds each unit's figures.
    EXPECT_DOUBLE_EQ(m(0, 0, 0, 0), 24.0);
    EXPECT_DOUBLE_EQ(m(2, 1, 0, 0), 3.0);
    // Nothing for units beyond the model's count, nor for no unit.
    EXPECT_DOUBLE_EQ(UnitPowerMaxima(gen, 0, 1000)(0, 0, 0, 0), 0.0);
    EXPECT_DOUBLE_EQ(UnitPowerMaxima(gen, 1, 1000)(0, 0, 0, 0), 21.0);
    // The building's kW follow its floor: 21 W/m² is 12.6 kW at 600 m² and 50.4 kW at 2400 m².
    for (float area : {600.0f, 2400.0f})
        EXPECT_NEAR(UnitPowerMaxima(gen, 1, area)(0, 0, 0, 0) / (21.0 * area / 1000), 1.0, 1e-6) << area;
}

struct PowerWindow {
    ShippedLanguage language{QStringLiteral("English.cod")};
    Array<Array<float, 4>, 1> gen = EmptyUnitPowers();
    bool split = false;
    QStringList names{QStringLiteral("Boiler")};
    Power_show window{PowerShowContext{language.texts(), [this] { return &gen; }, [this] { return names; },
                                       [] { return 600.0f; }, [this] { return split; }}};
    QLabel* cell(int row, int column)
    {
        return window.findChild<QLabel*>(QStringLiteral("MyTexts_%1_%2").arg(row).arg(column));
    }
};

TEST(HeatingPowerTable, OneUnitShowsItsFourRowsAndTheSumInKilowatts)
{
    PowerWindow p;
    ASSERT_TRUE(p.language.loaded());
    p.gen(1)(1, 4, 1, -20) = 10;  // 10 W/m² of 600 m²: 6.0 kW
    p.window.Form_Load();
    p.window.show();
    for (int row : {4, 5, 6, 7, 0})
        ASSERT_NE(p.cell(row, 0), nullptr) << row;
    EXPECT_EQ(p.cell(1, 0), nullptr);  // rows 1..3 are never made
    EXPECT_EQ(p.cell(5, 0)->text(), QStringLiteral("Boiler Radiators"));
    EXPECT_EQ(p.cell(4, 0)->text(), QStringLiteral("Boiler Total"));
    EXPECT_EQ(p.cell(5, 1)->text(), Format(6.0, QStringLiteral("0.0")));
    EXPECT_EQ(p.cell(0, 1)->text(), Format(6.0, QStringLiteral("0.0")));
    EXPECT_EQ(p.cell(0, 3)->text(), Format(0.0, QStringLiteral("0.0")));
    EXPECT_EQ(p.cell(0, 11)->text(), QStringLiteral("kW"));
    // Without weekday and weekend figures their columns are hidden.
    EXPECT_FALSE(p.cell(5, 5)->isVisible());
    EXPECT_FALSE(p.window.findChild<QLabel*>(QStringLiteral("Head_1"))->isVisible());
    EXPECT_TRUE(p.cell(5, 3)->isVisible());
    const QStringList unbound = testing::UnboundTexts(p.window, p.language.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    testing::SaveScreenshot(p.window, QStringLiteral("Power_show_en"));
}

TEST(HeatingPowerTable, WeekdayAndWeekendColumnsShowWhenTheDayTypesAreSplit)
{
    PowerWindow p;
    p.split = true;
    p.gen(2)(1, 5, 2, 0) = 5;  // weekend nights: 3.0 kW
    p.window.Form_Load();
    p.window.show();
    EXPECT_TRUE(p.cell(6, 9)->isVisible());
    EXPECT_EQ(p.cell(6, 9)->text(), Format(3.0, QStringLiteral("0.0")));
    EXPECT_EQ(p.cell(6, 6)->text(), Format(0.0, QStringLiteral("0.0")));
    EXPECT_EQ(p.cell(6, 10)->text(), Format(3.0, QStringLiteral("0.0")));
    ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    Power_show sv{PowerShowContext{swedish.texts(), [&p] { return &p.gen; }, [&p] { return p.names; },
                                   [] { return 600.0f; }, [] { return true; }}};
    sv.Form_Load();
    sv.show();
    // The window's own caption, spelt as the program has always spelt it.
    EXPECT_EQ(sv.windowTitle(), QStringLiteral("Efferkter i värmare"));
    const QStringList unbound = testing::UnboundTexts(sv, swedish.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    testing::SaveScreenshot(sv, QStringLiteral("Power_show_sv"));
}

TEST(DetailedDayTable, EachPowerIsThePlainMeanOverTheClassesThatHaveHours)
{
    Array<float, 3> balance{{0, 2}, {0, 25}, {-100, 101}};
    Array<float, 2> use{{0, 2}, {-100, 100}};
    Array<float, 2> year{{0, 2}, {-100, 100}};
    use(1, -10) = 100;  // day part: classes -10 and 0
    use(1, 0) = 1;
    use(2, 20) = 50;    // night part: class 20 alone
    balance(1, 3, -10) = 4;
    balance(1, 3, 0) = 1;
    balance(1, 3, 50) = 1000;  // no hours: not counted
    balance(2, 3, 20) = -2.5;
    balance(0, 3, -10) = 3;
    balance(0, 3, 0) = 3;
    balance(0, 3, 20) = 6;
    year(1, 4) = 12.5;
    year(2, 4) = 7.25;
    const DetailedDayFigures f = DetailedDayTable({&balance, &use, &year, 4});
    // (4 + 1) / 2 W/m²: each class that occurs counts once, whatever its hours.
    EXPECT_EQ(f.power[1][3], Format(2.5, QStringLiteral("0.00")));
    EXPECT_EQ(f.power[2][3], Format(-2.5, QStringLiteral("0.00")));
    EXPECT_EQ(f.power[0][3], Format(4.0, QStringLiteral("0.00")));  // (3 + 3 + 6) / 3, the classes of both parts
    EXPECT_EQ(f.power[1][18], Format(0.0, QStringLiteral("0.00")));
    EXPECT_EQ(f.hours[0], Format(19.75, QStringLiteral("0.00")));
    EXPECT_EQ(f.hours[1], Format(12.5, QStringLiteral("0.00")));
    // A class outside the tables has no frequency row; a column without hours no mean.
    use.fill(0.0f);
    const DetailedDayFigures none = DetailedDayTable({&balance, &use, &year, -999});
    EXPECT_TRUE(none.power[1][3].isEmpty());
    EXPECT_TRUE(none.hours[0].isEmpty());
}

TEST(DetailedDayView, SeriesColoursRepeatUnderAPatternFromSeriesSixteen)
{
    EXPECT_TRUE(DetailedDaySeriesFill(1).solid);
    EXPECT_EQ(DetailedDaySeriesFill(1).fillColor, QColor(255, 0, 0));
    EXPECT_EQ(DetailedDaySeriesFill(7).fillColor, QColor(0, 0, 0));
    EXPECT_FALSE(DetailedDaySeriesFill(16).solid);
    EXPECT_EQ(DetailedDaySeriesFill(16).fillColor, QColor(255, 0, 0));
    EXPECT_EQ(DetailedDaySeriesFill(21).fillColor, QColor(192, 192, 192));
    EXPECT_EQ(DetailedDaySeriesFill(22).fillColor, QColor(255, 192, 192));  // series 7 has no partner
    EXPECT_EQ(DetailedDaySeriesFill(29).fillColor, QColor(255, 255, 255));
    EXPECT_EQ(DetailedDaySeriesFill(16).patternColor, QColor(Qt::black));
}

struct DayView {
    ShippedLanguage language{QStringLiteral("English.cod")};
    Array<float, 3> balance{{0, 2}, {0, 25}, {-100, 101}};
    Array<float, 2> use{{0, 2}, {-100, 100}};
    ShowDetailedDay window{DetailedDayContext{
        language.texts(), [this] { return DetailedDayInputs{&balance, &use, nullptr, -999}; }}};

    // Two quantities (YStop 5) over three classes: day values 10 r + q, night values 100 r + q.
    void fill(int yStop = 5)
    {
        window.XStart = 0;
        window.XStop = 3;
        window.YStop = std::int16_t(yStop);
        window.RedimData();
        const int t = yStop / 2;
        window.Headermatrix(0, 0, QStringLiteral("Temp"));
        for (int q = 1; q <= t; ++q) {
            window.Headermatrix(0, q + 1, QStringLiteral("Q%1").arg(q));
            window.Headermatrix(0, t + q + 2, QStringLiteral("N%1").arg(q));
        }
        for (int r = 1; r <= 3; ++r) {
            window.DataMatrix(0, r, 1, -12.5f + r);
            window.DataMatrix(0, r, t + 2, float(r));
            for (int q = 1; q <= t; ++q) {
                window.DataMatrix(0, r, q + 1, float(10 * r + q));
                window.DataMatrix(0, r, t + q + 2, float(100 * r + q));
            }
        }
    }
    void choose(int period)
    {
        window.findChild<QRadioButton*>(QStringLiteral("DayPeriod_%1").arg(period))->setChecked(true);
        window.DrawEnergyBalance();
    }
    const charts::BarChartSpec& spec() { return window.EnergyBalanceChart().spec(); }
};

TEST(DetailedDayView, TheDayPartChoiceDrawsTheColumnsOfItsBlock)
{
    DayView v;
    ASSERT_TRUE(v.language.loaded());
    v.fill();
    v.choose(1);  // day
    ASSERT_EQ(v.spec().series.size(), 2u);
    EXPECT_EQ(v.spec().series[1].name, QStringLiteral("Q2"));
    EXPECT_EQ(v.spec().series[1].values, (std::vector<double>{12, 22, 32}));
    EXPECT_EQ(v.spec().categories.first(), Format(-11.5, QStringLiteral("0.0")) + QStringLiteral(" C"));
    EXPECT_FALSE(v.spec().stacked);

    v.choose(2);  // night: labels from the night block's category column
    EXPECT_EQ(v.spec().series[0].values, (std::vector<double>{101, 201, 301}));
    EXPECT_EQ(v.spec().categories[2], Format(3.0, QStringLiteral("0.0")) + QStringLiteral(" C"));

    v.choose(3);  // sum
    EXPECT_EQ(v.spec().series[0].values, (std::vector<double>{112, 222, 332}));
    EXPECT_EQ(v.spec().series[0].name, QStringLiteral("Q1"));

    v.choose(0);  // both: four series, day titles first
    ASSERT_EQ(v.spec().series.size(), 4u);
    EXPECT_EQ(v.spec().series[0].name, QStringLiteral("Q1 day"));
    EXPECT_EQ(v.spec().series[3].name, QStringLiteral("N2 night"));
    EXPECT_EQ(v.spec().series[2].values, (std::vector<double>{101, 201, 301}));
    EXPECT_EQ(v.window.ChartArray(0, 3).toString(), QStringLiteral("N1 night"));
}

// The font size box reads its leading number, held to 4..48 points: a size no whole number holds is
// the largest, one no Double holds, "NaN" or a letter reads as 0 and is the smallest.
TEST(DetailedDayView, TheFontSizeOfAnyTextIsHeldToFourToFortyEightPoints)
{
    DayView v;
    v.fill();
    struct Case {
        const char* typed;
        int points;
    };
    for (const Case& c : {Case{"12", 12}, Case{"1e40", 48}, Case{"-1e40", 4}, Case{"1e400", 4}, Case{"NaN", 4}, Case{"x", 4}}) {
        SCOPED_TRACE(c.typed);
        v.window.findChild<QLineEdit*>(QStringLiteral("FontSizes"))->setText(QString::fromLatin1(c.typed));
        v.choose(1);
        QChart* chart = v.window.EnergyBalanceChart().chart();
        ASSERT_NE(chart, nullptr);
        ASSERT_FALSE(chart->axes().isEmpty());
        EXPECT_EQ(chart->axes().first()->labelsFont().pointSize(), c.points);
    }
}

TEST(DetailedDayView, AnEvenOrTooSmallColumnCountDrawsWhatItCan)
{
    DayView v;
    v.fill(4);  // t = 2: three series, two of the day and one of the night
    v.choose(0);
    ASSERT_EQ(v.spec().series.size(), 3u);
    EXPECT_EQ(v.spec().series[2].name, QStringLiteral("N1 night"));

    DayView small;
    small.fill(5);
    small.choose(1);
    small.window.YStop = 1;  // no quantity: the chart keeps what it showed
    small.window.DrawEnergyBalance();
    EXPECT_EQ(small.spec().series.size(), 2u);
}

TEST(DetailedDayView, WritesOutsideTheMatricesAreRefusedAndStoreNothing)
{
    DayView v;
    EXPECT_THROW(v.window.DataMatrix(3, 0, 0, 1), SubscriptError);
    EXPECT_THROW(v.window.DataMatrix(0, 367, 0, 1), SubscriptError);
    EXPECT_THROW(v.window.Headermatrix(0, 251, QStringLiteral("x")), SubscriptError);
    v.window.YStop = 4;
    EXPECT_THROW(v.window.DrawEnergyBalance(), SubscriptError);  // no chart array yet
    v.window.XStop = 32767;
    EXPECT_THROW(v.window.RedimData(), OverflowError);
}

TEST(DetailedDayView, APickedBarOpensTheTableAndAPickedSeriesShowsItsTitle)
{
    DayView v;
    v.use(1, 0) = 5;
    v.use(2, 0) = 5;
    v.balance(1, 1, 0) = 7.5;
    v.fill();
    v.window.show();
    v.choose(1);
    v.window.PointSelected(2, 120);
    auto* table = v.window.findChild<QWidget*>(QStringLiteral("TableBack"));
    EXPECT_TRUE(table->isVisible());
    EXPECT_TRUE(v.window.findChild<QCheckBox*>(QStringLiteral("ViewTable"))->isChecked());
    EXPECT_EQ(v.window.findChild<QLabel*>(QStringLiteral("HeadLine"))->text(),
              QStringLiteral("Powers for day no. = 120 in W/m²"));
    EXPECT_EQ(v.window.findChild<QLabel*>(QStringLiteral("DataT1_1"))->text(), Format(7.5, QStringLiteral("0.00")));
    EXPECT_EQ(v.window.findChild<QLabel*>(QStringLiteral("DataT_0"))->text(), QStringLiteral("Total"));
    const QStringList unbound = testing::UnboundTexts(v.window, v.language.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    testing::SaveScreenshot(v.window, QStringLiteral("ShowDetailedDay_en"));

    v.window.SeriesSelected(2);
    EXPECT_FALSE(table->isVisible());
    auto* title = v.window.findChild<QPushButton*>(QStringLiteral("SerieShow"));
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->text(), QStringLiteral("Q2"));
    EXPECT_EQ(v.window.findChild<QLabel*>(QStringLiteral("HeadLine"))->text(), QStringLiteral("Powers for day no. =  in W/m²"));
    title->click();
    EXPECT_FALSE(title->isVisible());
}

TEST(DetailedDayView, TheSwedishViewShowsSwedishTexts)
{
    ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    ShowDetailedDay w{DetailedDayContext{swedish.texts(), [] { return DetailedDayInputs{}; }}};
    w.XStop = 2;
    w.YStop = 3;
    w.RedimData();
    w.Headermatrix(0, 2, QStringLiteral("Radiator"));
    w.DataMatrix(0, 1, 2, 5);
    w.DataMatrix(0, 2, 2, 3);
    w.show();
    w.DrawEnergyBalance();
    w.PointSelected(1, 1);
    const QStringList unbound = testing::UnboundTexts(w, swedish.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    testing::SaveScreenshot(w, QStringLiteral("ShowDetailedDay_sv"));
}

}  // namespace
}  // namespace kr7
