// The heat-production page: its figures by section and unit count, the totals of the bought fuel by the
// shared measure, the shortfall warning, the chart rule, and a body longer than one page going on under
// the header of a new page.
#include "output/reports/heat_production_page.h"

#include "output/reports/report_test_support.h"

#include "core/base/texts.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

struct HeatTexts : Texts {
    QString Strings(int n) const override { return QStringLiteral("t%1").arg(n); }
};

const QLocale HeatLocale = QLocale::c();

figures::ProductionUnitFigures unit(const char* name, const char* measure, float scale, float price = 2)
{
    figures::ProductionUnitFigures u;
    u.name = QString::fromUtf8(name);
    u.measure = QString::fromUtf8(measure);
    u.fuelShortName = QStringLiteral("Olja");
    u.price = price;
    // Parts 1..3 and their total 0.
    u.produced = {600 * scale, 100 * scale, 200 * scale, 300 * scale};
    u.demand = u.produced;
    u.bought = {60 * scale, 10 * scale, 20 * scale, 30 * scale};
    return u;
}

TEST(HeatProductionPage, TwoUnitsGiveRowsAndTotalsBySection)
{
    figures::HeatProductionInput in;
    in.units = {unit("Panna", "liter", 1), unit("Fjärrvärme", "kWh", 2)};
    in.units[1].demand[1] = 250;  // a demand that differs from the produced heat shows in parentheses
    in.reservedMeasure = QStringLiteral("kWh");
    const HeatProductionPage p = HeatProductionPageOf(in, HeatTexts(), HeatLocale);
    ASSERT_EQ(p.sections[0].rows.size(), 2);
    EXPECT_EQ(p.sections[0].heading, QStringLiteral("t4340"));
    EXPECT_EQ(p.columnHeads[3], QStringLiteral("t4349"));
    // Columns: radiators, ventilation, hot water, total.
    EXPECT_EQ(p.sections[0].rows[0].values[0], QStringLiteral("100 kWh"));
    EXPECT_EQ(p.sections[0].rows[0].values[3], QStringLiteral("600 kWh"));
    EXPECT_EQ(p.sections[0].rows[1].values[0], QStringLiteral("200 (250) kWh"));
    EXPECT_EQ(p.sections[0].sum.name, QStringLiteral("t4387"));
    EXPECT_EQ(p.sections[0].sum.values[3], QStringLiteral("1800 kWh"));
    EXPECT_EQ(p.sections[1].rows[0].values[3], QStringLiteral("60 liter Olja"));
    // The district heat counts in the reserved measure: the oil's litres add up under its measure.
    EXPECT_EQ(p.sections[1].sum.name, QStringLiteral("t4387"));
    EXPECT_EQ(p.sections[1].sum.values[3], QStringLiteral("180 liter"));
    // Cost: bought fuel times price, 60 × 2 + 120 × 2.
    EXPECT_EQ(p.sections[2].rows[1].values[3], QStringLiteral("240 kr"));
    EXPECT_EQ(p.sections[2].sum.values[3], QStringLiteral("360 kr"));
    EXPECT_FALSE(p.shortfall);
}

TEST(HeatProductionPage, TheBoughtFuelTotalsFollowTheSharedMeasure)
{
    const struct {
        const char* a;
        const char* b;
        const char* name;
        const char* total;
    } cases[] = {
        {"liter", "m3", "", ""},          // two measures: a blank totals row
        {"kWh", "kWh", "t4387", "180"},   // all in the reserved measure: bare numbers
        {"liter", "liter", "t4387", "180 liter"},
        {"kWh", "liter", "t4387", "180 liter"},
    };
    for (const auto& c : cases) {
        figures::HeatProductionInput in;
        in.units = {unit("A", c.a, 1), unit("B", c.b, 2)};
        in.reservedMeasure = QStringLiteral("kWh");
        const HeatProductionPage p = HeatProductionPageOf(in, HeatTexts(), HeatLocale);
        EXPECT_EQ(p.sections[1].sum.name, QString::fromUtf8(c.name)) << c.a << c.b;
        EXPECT_EQ(p.sections[1].sum.values[3], QString::fromUtf8(c.total)) << c.a << c.b;
        // The heat and the cost always add up.
        EXPECT_EQ(p.sections[0].sum.values[3], QStringLiteral("1800 kWh"));
        EXPECT_EQ(p.sections[2].sum.values[3], QStringLiteral("360 kr"));
    }
}

TEST(HeatProductionPage, OneUnitIsItsOwnTotalsRowAndNothingIsZeroShown)
{
    figures::HeatProductionInput in;
    in.units = {unit("Panna", "liter", 1)};
    in.units[0].produced[2] = 0;
    in.units[0].bought[2] = 0;
    in.productionCovered = false;
    const HeatProductionPage p = HeatProductionPageOf(in, HeatTexts(), HeatLocale);
    for (const HeatProductionSection& s : p.sections) {
        EXPECT_TRUE(s.rows.isEmpty());
        EXPECT_EQ(s.sum.name, QStringLiteral("Panna"));
        EXPECT_EQ(s.sum.values[1], QStringLiteral("- - -"));
    }
    EXPECT_EQ(p.sections[0].sum.values[0], QStringLiteral("100 kWh"));
    EXPECT_EQ(p.sections[1].sum.values[0], QStringLiteral("10 liter Olja"));
    EXPECT_EQ(p.sections[2].sum.values[0], QStringLiteral("20 kr"));
    EXPECT_TRUE(p.shortfall);
    // No unit at all: empty totals rows.
    in.units.clear();
    const HeatProductionPage none = HeatProductionPageOf(in, HeatTexts(), HeatLocale);
    EXPECT_TRUE(none.sections[0].sum.name.isEmpty());
}

TEST(HeatProductionPage, TheChartIsLeftOutOnlyWhenAskedForOneHeaterOfTypeOne)
{
    const struct {
        bool leaveOut;
        int units, type;
        bool shown;
    } cases[] = {{false, 1, 1, true}, {true, 1, 1, false}, {true, 2, 1, true}, {true, 1, 2, true}};
    for (const auto& c : cases)
        EXPECT_EQ(HeatProductionChartShown(c.leaveOut, c.units, c.type), c.shown) << c.leaveOut << c.units << c.type;
}

struct HeatProductionPrint : reports_test::PrintFixture {
    HeatProductionPage pageOf(int units, bool covered)
    {
        figures::HeatProductionInput in;
        for (int i = 0; i < units; ++i)
            in.units << unit("U", "kWh", float(i + 1));
        in.units[0].name = QStringLiteral("Första");
        in.productionCovered = covered;
        return HeatProductionPageOf(in, HeatTexts(), HeatLocale);
    }
};

TEST_F(HeatProductionPrint, TheWarningStandsInEverySectionHead)
{
    charts::BarChartSpec chart;
    chart.categories << QStringLiteral("U");
    chart.series.push_back({QStringLiteral("R"), {1.0}, {}});
    PrintHeatProductionPage(engine, pageOf(2, false), &chart, {});
    EXPECT_EQ(texts().count(QStringLiteral("t4350")), 3);
    EXPECT_EQ(texts().count(QStringLiteral("t4349")), 3);
    // The head of the first section at y 4.5 + 120 twips, the chart below the third totals row.
    const PageOp* head = textOp(QStringLiteral("t4340"));
    ASSERT_TRUE(head);
    EXPECT_NEAR(pageRect(head->rect).center().y(), 4.5 + (120 + 375 / 2.0) / 567.0, 0.05);
    int images = 0;
    for (const PageOp& op : ops())
        if (op.kind == PageOp::Kind::Image) {
            ++images;
            // The chart fills the page from below the last totals row down to a millimetre above y 28,
            // clear of the product line at the foot.
            EXPECT_NEAR(pageRect(op.rect).bottom(), 27.9, 0.01);
        }
    EXPECT_EQ(images, 1);
}

TEST_F(HeatProductionPrint, ALongBodyGoesOnOnNewPagesAndNeverPastTheFoot)
{
    const HeatProductionPage page = pageOf(25, true);
    int pagesBegun = 0;
    std::vector<double> lowest;
    auto foot = [&] {
        double y = 0;
        for (const PageOp& op : ops())
            if (op.kind == PageOp::Kind::Text)
                y = std::max(y, pageRect(op.rect).bottom());
        return y;
    };
    const NextPage next = [&] {
        lowest.push_back(foot());
        engine.printer().NewPage();
        ++pagesBegun;
        return true;
    };
    charts::BarChartSpec chart;
    PrintHeatProductionPage(engine, page, &chart, next);
    lowest.push_back(foot());
    // 3 × (head + 25 rows + totals) is about 49 cm of body: three pages of 23.5 cm.
    EXPECT_GE(pagesBegun, 2);
    for (double y : lowest)
        EXPECT_LE(y, 28.0);
    // Every row was printed: 25 unit rows in each of three sections.
    int unitRows = 0;
    engine.printer().EndDoc();
    ASSERT_TRUE(engine.printer().lastDocument());
    for (const PrintPage& p : engine.printer().lastDocument()->pages)
        for (const PageOp& op : p.ops)
            unitRows += op.kind == PageOp::Kind::Text && op.text == QStringLiteral("U");
    EXPECT_EQ(unitRows, 3 * 24);
}

TEST_F(HeatProductionPrint, WithoutAFurtherPageTheRestIsLeftOut)
{
    int asked = 0;
    PrintHeatProductionPage(engine, pageOf(25, true), nullptr, [&] {
        ++asked;
        return false;
    });
    EXPECT_EQ(asked, 1);
    for (const PageOp& op : ops()) {
        if (op.kind == PageOp::Kind::Text) {
            EXPECT_LE(pageRect(op.rect).bottom(), 28.0) << op.text.toStdString();
        }
    }
}

}  // namespace
}  // namespace kr7
