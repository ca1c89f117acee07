#include "output/charts/bar_chart.h"

#include <QBarSet>
#include <QChart>
#include <QStackedBarSeries>
#include <QBarSeries>

#include <gtest/gtest.h>

using namespace kr7::charts;

namespace {

BarChartSpec twoSets()
{
    BarChartSpec s;
    s.categories = {QStringLiteral("A"), QString()};
    s.series.push_back({QStringLiteral("Värme"), {10, 20}, {false, 16, Qt::red, QColor(255, 128, 128)}});
    s.series.push_back({QStringLiteral("El"), {5, 7}, {true, 16, Qt::black, QColor(128, 255, 128)}});
    return s;
}

}  // namespace

TEST(BarChart, TheChartHoldsTheSpecsSeriesStackedOrSideBySide)
{
    BarChartSpec spec = twoSets();
    std::unique_ptr<QChart> chart(MakeChart(spec));
    ASSERT_EQ(chart->series().size(), 1);
    auto* stacked = qobject_cast<QStackedBarSeries*>(chart->series().first());
    ASSERT_NE(stacked, nullptr);
    ASSERT_EQ(stacked->count(), 2);
    EXPECT_EQ(stacked->barSets()[0]->label(), QStringLiteral("Värme"));
    EXPECT_EQ(stacked->barSets()[0]->at(1), 20.0);

    spec.stacked = false;
    chart.reset(MakeChart(spec));
    EXPECT_NE(qobject_cast<QBarSeries*>(chart->series().first()), nullptr);
}

TEST(BarChart, PaintsIntoAnImageWithTheFillColours)
{
    const QImage image = ChartImage(twoSets(), QSize(400, 300));
    ASSERT_FALSE(image.isNull());
    bool green = false;
    for (int y = 0; y < image.height() && !green; ++y)
        for (int x = 0; x < image.width() && !green; ++x)
            green = image.pixelColor(x, y) == QColor(128, 255, 128);
    EXPECT_TRUE(green);
    // A hatched fill shows both of its colours.
    const QImage tile = FillBrush({false, 13, Qt::black, Qt::white}).texture().toImage();
    bool black = false, white = false;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            (tile.pixelColor(x, y) == QColor(Qt::black) ? black : white) = true;
    EXPECT_TRUE(black && white);
}
