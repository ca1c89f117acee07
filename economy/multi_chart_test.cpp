/*
 * Checks the chart table built from a MultiCalkyl: the bar labels, the series with their names,
 * colours and values, and the unit of the value axis. The tests set a few inputs on a calculation,
 * run Calc where amounts matter, and compare the table with that same object's results. ShowGraph
 * picks the kind of chart, so one calculation can be asked for several tables.
 */
#include "economy/multi_chart.h"

#include "core/base/texts.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Gives each text as its number in angle brackets, so an expectation such as <5621> pins which
// text is used, whatever the language.
struct NumberTexts : Texts {
    QString Strings(int n) const override { return QStringLiteral("<%1>").arg(n); }
};

TEST(MultiChart, ColoritSplitsAnRgbLong)
{
    // Red is the lowest byte: 0xC0FFFF splits into 0xFF red, 0xFF green and 0xC0, that is 192,
    // blue.
    const RgbParts p = Colorit(0xC0FFFF);
    EXPECT_EQ(p.red, 255);
    EXPECT_EQ(p.green, 255);
    EXPECT_EQ(p.blue, 192);
    const RgbParts q = Colorit(0x8080FF);
    EXPECT_EQ(q.red, 255);
    EXPECT_EQ(q.green, 128);
    EXPECT_EQ(q.blue, 128);
}

TEST(MultiChart, TotalPresentValuesStackRunningCostsUnderTheInvestment)
{
    NumberTexts texts;
    MultiCalkyl m(QStringLiteral("Alt"));
    m.NrCol = 3;
    m.Descript(1) = QStringLiteral("2020");
    m.kostnadt(0) = 1000;
    m.Kalkylränta(0) = 0;
    m.EqualRänta = 0;
    m.Calc();
    const MultiChartTable t = MultiChart(m, texts, QStringLiteral("Inv"));
    ASSERT_EQ(t.bars.size(), 3);
    EXPECT_EQ(t.bars[1], QStringLiteral(" 2020"));
    EXPECT_EQ(t.bars[0], QStringLiteral("Alt"));
    ASSERT_EQ(t.series.size(), 2u);
    EXPECT_EQ(t.series[0].name, QStringLiteral("<5621>"));
    EXPECT_EQ(t.series[1].name, QStringLiteral("Inv"));
    EXPECT_EQ(t.series[1].colour, 0xC0FFFF);
    // However a bar is split, its two parts must add up to the alternative's total present value.
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(t.series[0].values[std::size_t(i)] + t.series[1].values[std::size_t(i)], m.NuvärdeTot()(i));
}

TEST(MultiChart, OneAlternativeIsNamedByTheChartKind)
{
    NumberTexts texts;
    MultiCalkyl m(QStringLiteral("Alt"));
    m.NrCol = 1;
    m.ShowGraph = 3;
    m.kostnadt(0) = 700;
    m.Calc();
    const MultiChartTable t = MultiChart(m, texts, QStringLiteral("Inv"));
    EXPECT_EQ(t.bars, QStringList{QStringLiteral("<3662>")});
    // Four yearly costs and the investment; the 700 entered as kostnadt comes back in series 3.
    ASSERT_EQ(t.series.size(), 5u);
    EXPECT_EQ(t.series[3].name, QStringLiteral("<712>"));
    EXPECT_DOUBLE_EQ(t.series[3].values[0], 700);
    m.ShowGraph = 0;
    EXPECT_TRUE(MultiChart(m, texts, QStringLiteral("Inv")).series.empty());
}

TEST(MultiChart, TheValueAxisSaysWhatTheBarsAreIn)
{
    // Present values are amounts of money; the yearly costs are a year's, with the investment on top.
    NumberTexts texts;
    MultiCalkyl m(QStringLiteral("Alt"));
    const struct {
        std::int16_t graph;
        QString unit;
    } cases[] = {
        {1, QStringLiteral("<-5>")},
        {2, QStringLiteral("<-5>")},
        {3, QStringLiteral("<-5>/<711>, Inv <-5>")},
        {0, QString()},
    };
    // No Calc is needed here, as the unit depends on ShowGraph and the texts, not on amounts.
    for (const auto& c : cases) {
        m.ShowGraph = c.graph;
        EXPECT_EQ(MultiChart(m, texts, QStringLiteral("Inv")).valueUnit, c.unit) << c.graph;
    }
}

}  // namespace
}  // namespace kr7
