// The energy-distribution pages: the printed share, the rows and columns the options give, the detailed
// page's directions, and a result without any loss.
#include "output/reports/energy_distribution_page.h"

#include "output/reports/report_test_support.h"

#include "output/charts/pie_chart.h"

#include "core/base/texts.h"
#include "model/results/energy_distribution_values.h"
#include "model/results/resultat.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kr7 {
namespace {

struct DistributionTexts : Texts {
    QString Strings(int n) const override { return QStringLiteral("t%1").arg(n); }
};

void dayNight(const FysikalPtr& q, double day, double night)
{
    q->setEne(1, day);
    q->setEne(2, night);
    q->setEne(0, day + night);
}

// Workdays: envelope 60 (walls 30 of which 10 south, windows 15, doors 5, floor 4, roof 6), leakage 20,
// ventilation 15, waste water 5: a whole of 100 with the ventilation, 85 without.
struct DistributionPage : reports_test::PrintFixture {
    ResultatClass r;
    DistributionTexts t;
    DistributionPage()
    {
        dayNight(r.Transmission(1, 0), 20, 40);
        dayNight(r.Transmission(1, 6), 10, 20);
        dayNight(r.Transmission(1, 2), 4, 6);
        dayNight(r.Transmission(1, 11), 5, 10);
        dayNight(r.Transmission(1, 16), 2, 3);
        dayNight(r.Transmission(1, 1), 1, 3);
        dayNight(r.Transmission(1, 24), 2, 4);
        dayNight(r.OfriVent(1), 8, 12);
        dayNight(r.Vent(1), 5, 10);
        dayNight(r.HeatWaterWaist(), 2, 3);
    }
    QStringList print(const EnergyDistributionPrint& how, const ResultatClass& result)
    {
        PrintEnergyDistributionPage(engine, result, how, t, QLocale::c());
        return texts();
    }
};

TEST(EnergyDistributionShare, PrintedForms)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {{0, "0"},         {0.05, "0.05%"}, {0.1, "0.10%"}, {0.5, "0.5%"}, {9.96, "10.0%"},
                 {10, "10%"},      {35.29, "35%"},  {-0.5, "-0.50%"}, {100, "100%"}};
    for (const auto& c : cases)
        EXPECT_EQ(print_forms::ResV(c.value, QLocale::c()), QString::fromLatin1(c.text)) << c.value;
    EXPECT_EQ(print_forms::ResV(0.5, QLocale(QLocale::Swedish, QLocale::Sweden)), QStringLiteral("0,5%"));
}

TEST_F(DistributionPage, TheSummaryWithDayAndNightColumns)
{
    EnergyDistributionPrint how;
    how.dayParts = true;
    const QStringList printed = print(how, r);
    // Walls: day 10, night 20, whole day 30 per cent of the whole day's 100.
    for (const char* share : {"10%", "20%", "30%", "60%"})
        EXPECT_TRUE(printed.contains(QString::fromLatin1(share))) << share;
    EXPECT_TRUE(printed.contains(QStringLiteral("t7357")));
    EXPECT_TRUE(printed.contains(QStringLiteral("t7309")));
    EXPECT_TRUE(printed.contains(QStringLiteral("t7359")));
    // The whole-day column stands at 4860 twips of the body, the day column at 2700.
    const PageOp* whole = textOp(QStringLiteral("30%"));
    ASSERT_TRUE(whole);
    EXPECT_NEAR(pageRect(whole->rect).center().x(), 1.6 + (4860 + 855 / 2.0) / 567.0, 0.1);
    // Two pictures: the bar and the pie.
    int images = 0;
    for (const PageOp& op : ops())
        images += op.kind == PageOp::Kind::Image;
    EXPECT_EQ(images, 2);
}

TEST_F(DistributionPage, WithoutVentilationItsRowIsLeftOutAndTheSharesAreOfTheLossesShown)
{
    EnergyDistributionPrint how;
    how.vent = false;
    const QStringList printed = print(how, r);
    EXPECT_FALSE(printed.contains(QStringLiteral("t7309")));
    EXPECT_TRUE(printed.contains(QStringLiteral("t7360")));
    // Walls 30 of the 85 shown (envelope 60, leakage 20, waste water 5): 35.3 %, printed "35%"; the
    // envelope 70.6 %, the leakage 23.5 %, the waste water 5.9 %, together 100 %.
    for (const char* share : {"35%", "71%", "24%", "5.9%"})
        EXPECT_TRUE(printed.contains(QString::fromLatin1(share))) << share << " " << printed.join(u'|').toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("30%")));
    const PageOp* walls = textOp(QStringLiteral("35%"));
    ASSERT_TRUE(walls);
    EXPECT_NEAR(pageRect(walls->rect).center().x(), 1.6 + (2700 + 855 / 2.0) / 567.0, 0.1);
}

TEST_F(DistributionPage, TheDetailedPageNamesTheDirectionsOfEachGroup)
{
    EnergyDistributionPrint how;
    how.detail = true;
    const QStringList printed = print(how, r);
    for (const char* direction : {"t620", "t618", "t619", "t617"})
        EXPECT_EQ(printed.count(QString::fromLatin1(direction)), 3) << direction;
    // South walls 10 of 100, the line below the walls' group heading.
    const PageOp* south = textOp(QStringLiteral("10%"));
    ASSERT_TRUE(south);
    EXPECT_NEAR(pageRect(south->rect).center().y(), 5 + (420 + 255 / 2.0) / 567.0, 0.1);
    EXPECT_TRUE(printed.contains(QStringLiteral("t7320")));
}

TEST_F(DistributionPage, AResultWithoutAnyLossPrintsEveryShareAsZero)
{
    const ResultatClass empty;
    for (const bool detail : {false, true}) {
        EnergyDistributionPrint how;
        how.detail = detail;
        const QStringList printed = print(how, empty);
        for (const QString& text : printed) {
            EXPECT_FALSE(text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << detail;
            EXPECT_FALSE(text.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << detail;
            EXPECT_NE(text, QStringLiteral("*")) << detail;
        }
        EXPECT_TRUE(printed.contains(QStringLiteral("0")));
        engine.printer().NewPage();
    }
}

// The summary's windows and doors bar part is cross-hatched with the ventilation counted and drawn in
// horizontal lines without it; the detailed page keeps its cross-hatch either way.
TEST_F(DistributionPage, WindowsAndDoorsBarPatternFollowsTheVentilationChoice)
{
    const struct {
        bool detail, vent;
        int series, pattern;
    } cases[] = {{false, true, 7, 14}, {false, false, 6, 11}, {true, true, 7, 14}, {true, false, 6, 14}};
    for (const auto& c : cases) {
        EnergyDistributionPrint how;
        how.detail = c.detail;
        how.vent = c.vent;
        DistributionOptions o;
        o.vent = how.vent;
        o.detail = how.detail;
        const charts::BarChartSpec bar = print_forms::DistributionBars(DistributionOf(r, o, QLocale::c()), how, t);
        ASSERT_EQ(bar.series.size(), c.vent ? 8u : 7u);
        const charts::BarSeries& s = bar.series[std::size_t(c.series - 1)];
        EXPECT_EQ(s.name, QString::fromLatin1(c.detail ? "t7321" : "t7304")) << c.detail << c.vent;
        EXPECT_FALSE(s.fill.solid) << c.detail << c.vent;
        EXPECT_EQ(s.fill.pattern, c.pattern) << c.detail << c.vent;
        EXPECT_EQ(s.fill.fillColor, QColor(255, 255, 0));
    }
}

// The waste-water row of the summary keeps its own caption beside the detailed page's, and the single bar of
// the whole-day column is named "Total" on both pages, in each language as shipped.
TEST_F(DistributionPage, TheWasteWaterRowAndTheSingleBarCarryThePagesOwnCaptions)
{
    const struct {
        const char* file;
        const char* summaryDrain;
        const char* detailDrain;
        const char* total;
    } cases[] = {{"Svenska.cod", "Avloppsföruster", "Avloppsförluster", "Total"},
                 {"English.cod", "Drain losses", "Drain losses", "Total"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = QString::fromLatin1(c.file);
        for (const int n : {6443, 7364, 7395})
            reports_test::copyShippedTexts(settings.Language(), file, n, n);
        for (const bool detail : {false, true}) {
            EnergyDistributionPrint how;
            how.detail = detail;
            engine.printer().NewPage();
            PrintEnergyDistributionPage(engine, r, how, settings.Language(), QLocale::c());
            const QString drain = QString::fromUtf8(detail ? c.detailDrain : c.summaryDrain);
            EXPECT_TRUE(texts().contains(drain)) << detail << " " << texts().join(u'|').toStdString();
            DistributionOptions o;
            o.detail = detail;
            const charts::BarChartSpec bar =
                print_forms::DistributionBars(DistributionOf(r, o, QLocale::c()), how, settings.Language());
            EXPECT_EQ(bar.categories, QStringList{QString::fromUtf8(c.total)}) << detail;
            EXPECT_EQ(bar.series.front().name, drain) << detail;
        }
    }
}

// The pie starts at nine o'clock turned clockwise by half the air leakage's slice while the ventilation is
// counted, and at nine o'clock when it is not; its slices follow clockwise from there.
TEST_F(DistributionPage, ThePieStartsHalfTheLeakageSliceClockwiseFromNineOClock)
{
    const struct {
        bool vent;
        double start;
    } cases[] = {{true, -180.0 - 20.0 / 2 * 3.6}, {false, -180.0}};
    for (const auto& c : cases) {
        EnergyDistributionPrint how;
        how.vent = c.vent;
        DistributionOptions o;
        o.vent = c.vent;
        o.printed = true;
        const charts::PieChartSpec pie = print_forms::DistributionPie(DistributionOf(r, o, QLocale::c()), how);
        EXPECT_DOUBLE_EQ(pie.startAngle, c.start) << c.vent;
    }
    // With the ventilation: transmission 60 % from 144 degrees (counter-clockwise from three o'clock)
    // clockwise, the waste water's 5 % the last slice, from 162 down to 144 degrees.
    EnergyDistributionPrint how;
    DistributionOptions o;
    o.printed = true;
    const QImage pie = charts::PieChartImage(print_forms::DistributionPie(DistributionOf(r, o, QLocale::c()), how),
                                             QSize(200, 200));
    const auto at = [&](double degrees) {
        const double a = degrees * 3.14159265358979 / 180;
        return QColor(pie.pixel(int(100 + 60 * std::cos(a)), int(100 - 60 * std::sin(a))));
    };
    EXPECT_EQ(at(140), QColor(128, 128, 128));
    EXPECT_EQ(at(153), QColor(128, 255, 255));
}

}  // namespace
}  // namespace kr7
