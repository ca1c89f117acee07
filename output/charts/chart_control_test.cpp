#include "output/charts/chart_control.h"

#include "output/charts/chart_definition.h"
#include "output/charts/legend_list.h"

#include "core/base/errors.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"

#include <QApplication>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QFontMetricsF>
#include <QImage>
#include <QLegend>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

struct ChartControlTest : ::testing::Test {
    testing::ScriptedPrompt prompt;
    testing::ShippedLanguage english{QStringLiteral("English.cod")};
    charts::ChartControl chart;
    Legends legends;

    static Graph twoByTwo()
    {
        Graph g;
        g.SerieCount = 2;
        g.FileCount = 2;
        for (int v = 1; v <= 2; ++v) {
            g.SetVariablelistData(v, QStringLiteral("V%1").arg(v));
            g.SetNameVariable(v, QStringLiteral("Name %1").arg(v));
            for (int f = 0; f <= 1; ++f)
                g.SetVariableValue(v, f, QString::number(v * 10 + f));
        }
        g.SetFilelistData(0, QStringLiteral("A"));
        g.SetFilelistData(1, QStringLiteral("B"));
        for (std::int16_t s = 1; s <= 2; ++s) {
            std::int16_t k = s;
            g.setSerieRefText(k, QStringLiteral("V%1").arg(s));
            g.setSerieInfoIndex(k, 3);
            g.setFileRefIndex(k, s);
            g.setFileInfoIndex(k, 2);
        }
        return g;
    }
    void draw(Graph& g) { g.DrawGraph(chart, legends, prompt, english.texts()); }
};

TEST_F(ChartControlTest, ColoursGoToTheChartAsRedGreenAndBlue)
{
    struct Case { std::int32_t rgb; int r, g, b; };
    for (const Case c : {Case{16777215, 255, 255, 255}, Case{65280, 0, 255, 0}, Case{255, 255, 0, 0},
                         Case{16711680, 0, 0, 255}, Case{8421504, 128, 128, 128}}) {
        QColor colour;
        Graph::Colorit(colour, c.rgb);
        EXPECT_EQ(colour, QColor(c.r, c.g, c.b)) << c.rgb;
        EXPECT_EQ(Graph::GetColor(colour), c.rgb);
        Legends::Colorit(colour, c.rgb);
        EXPECT_EQ(colour, QColor(c.r, c.g, c.b)) << c.rgb;
    }
}

TEST_F(ChartControlTest, TheDefinitionGoesToTheChartMemberByMember)
{
    Graph g = twoByTwo();
    g.GraphType = 10;
    g.Stacking = 1;
    g.FontName = QStringLiteral("Arial");
    g.FontSize = 9;
    g.FontStyle = 2;
    g.CatAxLabOrient = 1;  // horizontal
    g.ScaleAuto = 0;
    g.UsePrimAxis = 1;
    g.PrimAxisValue(1) = 50;
    g.PrimAxisValue(2) = 0;
    g.PrimAxisValue(3) = 4.5f;  // divisions are whole: halves to the even one
    g.PrimAxisValue(4) = 2;
    draw(g);
    EXPECT_EQ(chart.ChartType, 14);
    EXPECT_TRUE(chart.Stacking);
    EXPECT_EQ(chart.BackdropFillStyle, 1);
    ASSERT_EQ(chart.chartData().size(), 3u);
    EXPECT_EQ(chart.chartData()[0][1].toString(), QStringLiteral("Name 1"));
    EXPECT_EQ(chart.chartData()[2][0].toString(), QStringLiteral("B"));
    EXPECT_DOUBLE_EQ(chart.chartData()[2][2].toDouble(), 21.0);
    EXPECT_EQ(chart.seriesFillColor(1), QColor(255, 0, 0));
    EXPECT_EQ(chart.seriesEdgeColor(2), QColor(Qt::black));
    EXPECT_EQ(chart.axisLabels[0].Orientation, 0);
    EXPECT_EQ(chart.spec().categoryLabelsLaidOut, false);  // the definition lays out no labels
    EXPECT_EQ(chart.axisLabels[3].fontStyle, 2);
    EXPECT_TRUE(chart.LocationRectSet);
    EXPECT_EQ(chart.LocationRect, QRectF(QPointF(0, 0), QPointF(8000, 5000)));
    EXPECT_EQ(chart.valueScale(1).Maximum, 50.0);
    EXPECT_EQ(chart.valueScale(1).MajorDivision, 4);
    EXPECT_FALSE(chart.ShowLegend);
    EXPECT_EQ(chart.spec().kind, charts::ChartKind::Pie);
    EXPECT_EQ(chart.picture().size(), QSize(600, 400));

    // A chart type outside the list is reported and the type stays.
    g.GraphType = 12;
    draw(g);
    EXPECT_TRUE(prompt.showed(QStringLiteral("Error! code 2004-389-12")));
    EXPECT_EQ(chart.ChartType, 1);
}

// The value axis says the unit of the figures it measures: the units of the series' variables, each
// once; a chart of two units names both, one without units has no title, and a chart drawn again after
// one with a title keeps none of it.
TEST_F(ChartControlTest, TheValueAxisNamesTheUnitsOfItsSeries)
{
    const struct {
        const char* first;
        const char* second;
        const char* title;
    } cases[] = {{"kWh/Year", "kWh/Year", "kWh/Year"}, {"kWh/m²,Year", "kr", "kWh/m²,Year, kr"}, {"", "m²", "m²"}, {"", "", ""}};
    for (const auto& c : cases) {
        Graph g = twoByTwo();
        g.SetUnitVariable(1, QString::fromUtf8(c.first));
        g.SetUnitVariable(2, QString::fromUtf8(c.second));
        draw(g);
        EXPECT_EQ(chart.ValueAxisTitle, QString::fromUtf8(c.title)) << c.title;
        EXPECT_EQ(chart.spec().valueAxisTitle, QString::fromUtf8(c.title)) << c.title;
    }
    // A series whose variable the report lacks carries no unit.
    Graph g = twoByTwo();
    g.SetUnitVariable(1, QStringLiteral("kWh/Year"));
    std::int16_t two = 2;
    g.setSerieRefText(two, QStringLiteral("None"));
    g.SetUnitVariable(2, QStringLiteral("kr"));
    draw(g);
    EXPECT_EQ(chart.ValueAxisTitle, QStringLiteral("kWh/Year"));
}

TEST_F(ChartControlTest, NoSeriesDrawsTheBackgroundAloneAndTooFewSeriesTakeNoColours)
{
    Graph g = twoByTwo();
    g.SerieCount = 0;
    draw(g);
    EXPECT_EQ(chart.seriesCount(), 0);
    EXPECT_TRUE(chart.chartData().empty());
    EXPECT_EQ(chart.BackdropColor, QColor(Qt::white));
    // An XY chart makes one series of two columns: fewer than the definition's two, so no colours.
    g = twoByTwo();
    g.GraphType = 11;
    draw(g);
    EXPECT_EQ(chart.ChartType, 16);
    EXPECT_EQ(chart.seriesCount(), 1);
    EXPECT_NE(chart.seriesFillColor(1), QColor(255, 0, 0));
}

TEST_F(ChartControlTest, AutomaticAxisValuesAreTheChartsOwnScale)
{
    Graph g = twoByTwo();
    draw(g);
    chart.setValueScaleAuto(1, true);
    const charts::ChartControl::Valuescale automatic = chart.valueScale(1);
    EXPECT_GE(automatic.Maximum, 21.0);
    EXPECT_EQ(automatic.Minimum, 0.0);
    EXPECT_GT(automatic.MajorDivision, 0);
    chart.setValueScaleAuto(1, false);
    EXPECT_EQ(chart.valueScale(1).Maximum, automatic.Maximum);
    EXPECT_FALSE(chart.valueScale(1).Auto);
}

TEST_F(ChartControlTest, TheStandardStyleAndAFreeOneOnTheChartsLegend)
{
    legends.SetToChart(chart);
    EXPECT_TRUE(chart.ShowLegend);
    EXPECT_TRUE(chart.legend.LocationVisible);
    EXPECT_EQ(chart.legend.FontName, QStringLiteral("Arial"));
    EXPECT_EQ(chart.legend.FontSize, 14.0f);
    EXPECT_EQ(chart.legend.FontStyle, 0);
    EXPECT_EQ(chart.legend.HorzAlignment, 2);
    EXPECT_EQ(chart.legend.Orientation, 3);
    EXPECT_EQ(chart.legend.VertAlignment, 1);
    EXPECT_EQ(chart.legend.LocationType, 6);
    EXPECT_EQ(chart.legend.FillStyle, 0);
    EXPECT_EQ(chart.legend.FontColor, QColor(Qt::black));
    EXPECT_EQ(chart.legend.Rect, QRectF());

    // A position outside a list leaves the chart's member as it was.
    legends.style(1).HorzAlignment = -1;
    legends.style(1).LocationType = 3;
    legends.style(1).Background = 1;
    legends.style(1).BackgroundColor = 65280;
    legends.SetToChart(chart);
    EXPECT_EQ(chart.legend.HorzAlignment, 2);
    EXPECT_EQ(chart.legend.LocationType, 8);
    EXPECT_EQ(chart.legend.Rect, QRectF(QPointF(0, 0), QPointF(6000, 2000)));
    EXPECT_EQ(chart.legend.FillStyle, 1);
    EXPECT_EQ(chart.legend.FillColor, QColor(0, 255, 0));
    ASSERT_TRUE(chart.spec().legendLook.has_value());
    EXPECT_TRUE(chart.spec().legendLook->rect.has_value());

    // Flags beyond 16 bits end the application at the font.
    legends.style(1).FontStyle = 40000;
    EXPECT_THROW(legends.SetToChart(chart), OverflowError);

    // By name: an empty name switches the legend off and keeps the present style.
    legends.Present = 1;
    legends.SetToChartA(chart, QString());
    EXPECT_FALSE(chart.ShowLegend);
    EXPECT_EQ(legends.Present, 1);
}

// How many pixels of the picture have that colour.
int pixelsOf(const QImage& image, const QColor& colour)
{
    int n = 0;
    const QRgb want = colour.rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xffffff) == (want & 0xffffff) ? 1 : 0;
    return n;
}

TEST_F(ChartControlTest, EveryChartTypeDrawsItsSeriesInTheirColours)
{
    struct Case { std::int32_t type; int code; charts::ChartKind kind; };
    const Case cases[] = {{1, 1, charts::ChartKind::Bar},   {3, 3, charts::ChartKind::Line},
                          {5, 5, charts::ChartKind::Area},  {7, 7, charts::ChartKind::Step},
                          {9, 9, charts::ChartKind::Bar},   {10, 14, charts::ChartKind::Pie},
                          {0, 0, charts::ChartKind::Bar},   {11, 16, charts::ChartKind::XY}};
    for (const Case& c : cases) {
        Graph g = twoByTwo();
        g.GraphType = c.type;
        // Areas side by side lie over each other: stacked, both show.
        g.Stacking = c.kind == charts::ChartKind::Area ? 1 : 0;
        draw(g);
        EXPECT_EQ(chart.ChartType, c.code);
        EXPECT_EQ(chart.spec().kind, c.kind);
        const QImage picture = chart.picture();
        ASSERT_EQ(picture.size(), QSize(600, 400));
        // Series 1 red and series 2 green; an XY chart makes one series of both columns, fewer than the
        // definition has, and draws it in the chart's own colour.
        if (c.kind != charts::ChartKind::XY) {
            EXPECT_GT(pixelsOf(picture, QColor(255, 0, 0)), 20) << c.type;
            EXPECT_GT(pixelsOf(picture, QColor(0, 255, 0)), 20) << c.type;
        } else {
            EXPECT_GT(pixelsOf(picture, chart.seriesFillColor(1)), 20);
        }
    }
}

TEST_F(ChartControlTest, DraggingThePlotMovesItAndReportsItsRectangle)
{
    Graph g = twoByTwo();
    draw(g);
    chart.show();
    chart.resize(600, 400);
    QApplication::processEvents();
    QRectF reported;
    QObject::connect(&chart, &charts::ChartControl::plotUpdated, [&](const QRectF& r) { reported = r; });
    QWidget* viewport = chart.view().viewport();
    const QRectF plot = chart.view().chart()->plotArea();
    const QPoint from = chart.view().mapFromScene(plot.center());
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(at), viewport->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &e);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(QEvent::MouseMove, from + QPoint(20, 10), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, from + QPoint(20, 10), Qt::NoButton);
    ASSERT_TRUE(chart.LocationRectSet);
    EXPECT_EQ(reported, chart.LocationRect);
    // Twenty pixels to the right are 300 twips; ten down lower both y values by 150.
    EXPECT_NEAR(reported.left(), plot.left() * 15 + 300, 1e-6);
    EXPECT_NEAR(reported.top(), (400 - plot.bottom()) * 15 - 150, 1e-6);
}

TEST_F(ChartControlTest, TheControlsCornerGivesItAnotherSize)
{
    Graph g = twoByTwo();
    draw(g);
    chart.show();
    QApplication::processEvents();
    QRectF reported;
    QObject::connect(&chart, &charts::ChartControl::chartUpdated, [&](const QRectF& r) { reported = r; });
    QWidget* viewport = chart.view().viewport();
    const QPoint corner(viewport->width() - 2, viewport->height() - 2);
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(at), viewport->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &e);
    };
    send(QEvent::MouseButtonPress, corner, Qt::LeftButton);
    send(QEvent::MouseMove, corner + QPoint(-100, -40), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, corner + QPoint(-100, -40), Qt::NoButton);
    EXPECT_EQ(chart.size(), QSize(500, 360));
    EXPECT_EQ(reported, QRectF(0, 0, 7500, 5400));
    EXPECT_EQ(chart.chartGeometry(), reported);
}

TEST_F(ChartControlTest, AFilledLegendShowsItsBackgroundAndAnUnshownOneNothing)
{
    Graph g = twoByTwo();
    g.LegendName = QStringLiteral("Standard");
    legends.style(1).Background = 1;
    legends.style(1).BackgroundColor = 16776960;  // cyan
    draw(g);
    EXPECT_GT(pixelsOf(chart.picture(), QColor(0, 255, 255)), 200);
    g.LegendName.clear();
    draw(g);
    EXPECT_EQ(pixelsOf(chart.picture(), QColor(0, 255, 255)), 0);
}

// A legend in a corner stands in that corner of the chart beside the plot, its entries in a row when its
// text is horizontal and one under another when it reads along the vertical.
TEST_F(ChartControlTest, ALegendInACornerStandsThereBesideThePlot)
{
    Graph g = twoByTwo();
    g.LegendName = QStringLiteral("Standard");
    draw(g);
    chart.resize(600, 400);
    struct Case { int location; bool top, left; int orientation; };
    const Case cases[] = {{0, true, true, 0}, {2, true, false, 1}, {5, false, true, 3}, {7, false, false, 0}};
    for (const Case& k : cases) {
        chart.legend.LocationType = k.location;
        chart.legend.Orientation = k.orientation;
        chart.Refresh();
        QGraphicsScene scene;
        QChart* drawn = charts::MakeChart(chart.spec());
        scene.addItem(drawn);
        drawn->setGeometry(QRectF(0, 0, 600, 400));
        drawn->layout()->activate();
        const QRectF box = drawn->legend()->geometry();
        const QRectF plot = drawn->plotArea();
        EXPECT_EQ(box.center().y() < 200, k.top) << k.location;
        EXPECT_EQ(box.center().x() < 300, k.left) << k.location;
        EXPECT_LT(box.width(), 300) << k.location;
        EXPECT_FALSE(box.intersects(plot)) << k.location;
        // Two entries of one line each at 14 points: one line high in a row, two in a column.
        EXPECT_EQ(box.height() > 60, k.orientation != 0) << k.location << " " << box.height();
        testing::SaveScreenshot(chart, QStringLiteral("legend_corner_%1").arg(k.location));
    }
}

// The legend's text layout shows: in a legend of a place of its own the labels stand left or right in
// their room, the entries at the top or the bottom of the box, and a label wider than its room takes more
// lines when it wraps (shortened to one line when it does not).
TEST_F(ChartControlTest, TheLegendsLabelsStandAsTheirTextLayoutSays)
{
    Graph g = twoByTwo();
    g.LegendName = QStringLiteral("Standard");
    draw(g);
    chart.resize(600, 400);
    // A free place of 140 x 200 pixels: x 420..560, y 40..240 from the top (twips, y up from the bottom).
    const QRect place(420, 40, 140, 200);
    chart.legend.LocationType = 8;
    chart.legend.Rect = QRectF(QPointF(420 * 15.0, 160 * 15.0), QPointF(560 * 15.0, 360 * 15.0));
    chart.legend.Orientation = 3;  // one under another
    chart.legend.FillStyle = 1;
    chart.legend.FillColor = Qt::white;
    const QColor ink(200, 0, 200);
    chart.legend.FontColor = ink;
    struct Case {
        int horizontal, vertical;
        bool wrap;
    };
    // The extent of the labels' pixels in the legend's place.
    auto drawn = [&](const Case& c) {
        chart.legend.HorzAlignment = c.horizontal;
        chart.legend.VertAlignment = c.vertical;
        chart.legend.WordWrap = c.wrap;
        chart.Refresh();
        const QImage picture = chart.picture();
        QRect found;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x) {
                const QColor p = picture.pixelColor(x, y);
                if (std::abs(p.red() - ink.red()) + p.green() + std::abs(p.blue() - ink.blue()) < 150)
                    found |= QRect(x, y, 1, 1);
            }
        return found;
    };
    const QRect leftTop = drawn({0, 0, false});
    const QRect rightTop = drawn({1, 0, false});
    const QRect rightBottom = drawn({1, 1, false});
    ASSERT_FALSE(leftTop.isEmpty());
    EXPECT_GT(rightTop.left(), leftTop.left() + 20);
    EXPECT_GT(rightTop.right(), place.right() - 15);
    EXPECT_LT(leftTop.top(), place.top() + 20);
    EXPECT_GT(rightBottom.bottom(), place.bottom() - 20);
    EXPECT_GT(rightBottom.top(), rightTop.top() + 60);
    testing::SaveScreenshot(chart, QStringLiteral("legend_text_right_bottom"));

    // Names longer than the room.
    std::vector<std::vector<QVariant>> table = chart.chartData();
    ASSERT_GE(table.size(), 1u);
    ASSERT_GE(table[0].size(), 3u);
    table[0][1] = QStringLiteral("Radiatorer i hela huset");
    table[0][2] = QStringLiteral("Ventilation med återvinning");
    chart.setChartData(table);
    const QRect shortened = drawn({0, 0, false});
    const QRect wrapped = drawn({0, 0, true});
    ASSERT_FALSE(shortened.isEmpty());
    const double line = QFontMetricsF(chart.spec().legendLook->font.value()).height();
    // Two entries: about two lines and a half shortened, four lines or more wrapped.
    EXPECT_LT(shortened.height(), 3.0 * line) << shortened.height() << " " << line;
    EXPECT_GT(wrapped.height(), 4.0 * line) << wrapped.height() << " " << line;
    testing::SaveScreenshot(chart, QStringLiteral("legend_text_wrapped"));
}

}  // namespace
}  // namespace kr7
