#include "output/charts/bar_chart.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLocale>
#include <QMimeData>
#include <QChart>
#include <QStackedBarSeries>
#include <QBarSeries>
#include <QAreaSeries>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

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

// A fixed scale is divided as asked, with as many lines as a tall screen has pixels at the most: 100 000
// divisions, or a thousand of a thousand sub-divisions each, would keep the chart drawing for minutes.
TEST(BarChart, AFixedScaleDrawsAtMostTwoThousandValueLines)
{
    const struct {
        int major, minor;
        int ticks, minorTicks;
    } cases[] = {{10, 20, 11, 20}, {1000, 1, 1001, 1}, {1000, 1000, 1001, 1}, {100000, 0, 2001, 0},
                 {100000, 1000, 2001, 0}, {0, 100000, 5, 499}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.major << " " << c.minor);
        BarChartSpec spec = twoSets();
        spec.autoScale = false;
        spec.axisMin = 0;
        spec.axisMax = 100;
        spec.majorDivisions = c.major;
        spec.minorDivisions = c.minor;
        BarChartView view;
        view.resize(500, 400);
        view.setSpec(spec);
        QValueAxis* values = nullptr;
        for (QAbstractAxis* axis : view.chart()->axes(Qt::Vertical))
            values = values ? values : qobject_cast<QValueAxis*>(axis);
        ASSERT_NE(values, nullptr);
        EXPECT_EQ(values->tickCount(), c.ticks);
        EXPECT_EQ(values->minorTickCount(), c.minorTicks);
    }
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

namespace {

// The dark pixels of an image: texts, axis lines and frames.
int darkPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
    return n;
}

BarChartSpec solidSets()
{
    BarChartSpec s;
    s.categories = {QStringLiteral("Bas"), QStringLiteral("Tjock isolering")};
    s.series.push_back({QStringLiteral("Värme"), {10, 20}, {true, 16, Qt::red, QColor(255, 128, 128)}});
    s.series.push_back({QStringLiteral("El"), {5, 7}, {true, 16, Qt::black, QColor(128, 255, 128)}});
    s.valueAxisTitle = QStringLiteral("Energi [kWh/m²,År]");
    return s;
}

// One bar of 1 for each class from `from` to `to`, labelled "-40C" and so on, the labels on end.
BarChartSpec labelsOnEnd(int from, int to)
{
    BarChartSpec spec;
    spec.categoryLabelAngle = -90;
    BarSeries s;
    s.name = QStringLiteral("Värme");
    for (int c = from; c <= to; ++c) {
        spec.categories << QStringLiteral("%1C").arg(c);
        s.values.push_back(1.0);
    }
    spec.series.push_back(s);
    return spec;
}

// A chart of `spec` on the screen at `size`, laid out.
std::unique_ptr<BarChartView> shownChart(const BarChartSpec& spec, QSize size)
{
    auto view = std::make_unique<BarChartView>();
    view->resize(size);
    view->show();
    view->setSpec(spec);
    QApplication::processEvents();
    return view;
}

}  // namespace

TEST(BarChart, AChartLaidOutAtItsScreenSizeKeepsItsTextsInProportionWhenDrawnLarger)
{
    // A picture four times as wide and high as the screen chart: laid out at the screen size, its texts
    // and lines grow with it (about 16 times the ink); laid out at the picture's own size they keep
    // their screen size and the ink grows far less.
    const BarChartSpec spec = solidSets();
    const int screen = darkPixels(ChartImage(spec, QSize(400, 300)));
    const int scaled = darkPixels(ChartImage(spec, QSize(1600, 1200), QSizeF(400, 300)));
    const int unscaled = darkPixels(ChartImage(spec, QSize(1600, 1200)));
    ASSERT_GT(screen, 0);
    EXPECT_GT(double(scaled) / screen, 10.0);
    EXPECT_LT(double(unscaled) / screen, 6.0);
    // Sixteen point nine by thirteen point four centimetres is a chart of about 639 by 506 pixels.
    const QSizeF layout = ChartLayoutSize(16.9, 13.4);
    EXPECT_NEAR(layout.width(), 638.7, 0.1);
    EXPECT_NEAR(layout.height(), 506.5, 0.1);
}

// Labels on end under many narrow bars stand a line apart at the chart's width: the others are left
// blank, more of them as the chart narrows, and they come back when it widens.
TEST(BarChart, LabelsOnEndThinOutToStandApartAtTheChartsWidth)
{
    const BarChartSpec spec = labelsOnEnd(-40, 59);
    const std::unique_ptr<BarChartView> shownView = shownChart(spec, QSize(1400, 400));
    BarChartView& view = *shownView;
    auto shown = [&view] {
        int n = 0;
        for (const QString& label : view.shownCategories())
            n += label.trimmed().isEmpty() ? 0 : 1;
        return n;
    };
    const int wide = shown();
    view.resize(450, 400);
    QApplication::processEvents();
    const int narrow = shown();
    EXPECT_GT(narrow, 3);
    EXPECT_LT(narrow, wide);
    // At the narrow width every shown label has a line's height of the plotting area to itself.
    QFont font;
    for (QAbstractAxis* a : view.chart()->axes(Qt::Horizontal))
        if (auto* c = qobject_cast<QBarCategoryAxis*>(a))
            font = c->labelsFont();
    EXPECT_LE(narrow * QFontMetricsF(font).height(), view.chart()->plotArea().width() + 1);
    EXPECT_EQ(view.shownCategories().size(), spec.categories.size());
    EXPECT_EQ(view.spec().categories, spec.categories);
    view.resize(1400, 400);
    QApplication::processEvents();
    EXPECT_EQ(shown(), wide);
}

TEST(BarChart, AnAutomaticAxisOverBarsOfNothingStillHasAScale)
{
    BarChartSpec spec = solidSets();
    for (BarSeries& s : spec.series)
        std::fill(s.values.begin(), s.values.end(), 0.0);
    BarChartView view;
    view.setSpec(spec);
    const ValueScale scale = view.valueScale();
    EXPECT_TRUE(std::isfinite(scale.min) && std::isfinite(scale.max));
    EXPECT_LT(scale.min, scale.max);
    // A fixed axis whose ends fall together falls back on the automatic scale.
    spec = solidSets();
    spec.autoScale = false;
    spec.axisMin = spec.axisMax = 50;
    view.setSpec(spec);
    EXPECT_LT(view.valueScale().min, view.valueScale().max);
    // Stacked bars are scaled to their tops.
    spec = solidSets();
    view.setSpec(spec);
    EXPECT_GE(view.valueScale().max, 27.0);
}

// A line or area over one category has no second point to draw to: each series marks its point in its
// own colour. Over two categories the lines are drawn as they are, without marks.
TEST(BarChart, ALineOrAreaOfOnePointMarksItsPoint)
{
    for (const ChartKind kind : {ChartKind::Line, ChartKind::Area}) {
        for (const qsizetype categories : {1, 2}) {
            BarChartSpec spec = twoSets();
            spec.kind = kind;
            spec.categories.resize(categories);
            for (BarSeries& s : spec.series)
                s.values.resize(std::size_t(categories));
            std::unique_ptr<QChart> chart(MakeChart(spec));
            ASSERT_EQ(chart->series().size(), 2);
            for (QAbstractSeries* series : chart->series()) {
                const bool marked = kind == ChartKind::Area ? qobject_cast<QAreaSeries*>(series)->pointsVisible()
                                                            : qobject_cast<QLineSeries*>(series)->pointsVisible();
                EXPECT_EQ(marked, categories == 1) << int(kind) << " " << categories;
            }
        }
    }
    // The marks show in the image: the red of the first series (solid fill of the second is black).
    BarChartSpec one = twoSets();
    one.kind = ChartKind::Line;
    one.legend = false;
    one.categories.resize(1);
    for (BarSeries& s : one.series)
        s.values.resize(1);
    const QImage image = ChartImage(one, QSize(400, 300)).convertToFormat(QImage::Format_RGB32);
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            red += image.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_GT(red, 20);
}

// The numbers of the value axis are written in the user's locale, with its decimal sign.
TEST(BarChart, TheValueAxisNumbersCarryTheLocalesDecimalSign)
{
    struct Case {
        QLocale locale;
        QChar decimal;
        QChar other;
    };
    const Case cases[] = {
        {QLocale(QLocale::Swedish, QLocale::Sweden), u',', u'.'},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), u'.', u','},
    };
    const QLocale before;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        BarChartSpec spec = twoSets();
        spec.autoScale = false;
        spec.axisMin = 0;
        spec.axisMax = 2.5;
        spec.majorDivisions = 5;
        BarChartView view;
        view.resize(500, 400);
        view.setSpec(spec);
        view.show();
        QApplication::processEvents();
        QStringList numbers;
        for (QGraphicsItem* item : view.scene()->items())
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible()) {
                const QString t = text->toPlainText();
                if (!t.isEmpty() && t.front().isDigit())
                    numbers << t;
            }
        EXPECT_TRUE(numbers.contains(QStringLiteral("0") + c.decimal + QStringLiteral("50")))
            << numbers.join(u'|').toStdString();
        for (const QString& n : numbers)
            EXPECT_FALSE(n.contains(c.other)) << n.toStdString();
    }
    QLocale::setDefault(before);
}

// The copy's picture is the chart as the screen shows it: under many narrow bars only the labels on end
// the screen shows (the figures of the copy name every bar), not every label drawn over its neighbours.
// A chart whose labels all stand apart, or whose labels lie flat, is copied as drawn from its figures.
TEST(BarChart, TheCopysPictureIsTheChartAsTheScreenShowsIt)
{
    const BarChartSpec spec = labelsOnEnd(-50, 50);
    const std::unique_ptr<BarChartView> shownView = shownChart(spec, QSize(450, 400));
    BarChartView& view = *shownView;
    const QStringList shown = view.shownCategories();
    ASSERT_GT(std::count_if(shown.begin(), shown.end(), [](const QString& l) { return l.trimmed().isEmpty(); }), 0);
    std::unique_ptr<QMimeData> copy(view.copyData());
    ASSERT_TRUE(copy && copy->hasImage());
    // The band of the category labels, under the plotting area: the share of its pixels that differ
    // from the screen's.
    const QRect plot = view.chart()->plotArea().toAlignedRect();
    const QRect band = QRect(plot.left(), plot.bottom() + 2, plot.width(), 50) & QRect(QPoint(0, 0), view.size());
    const QImage screen = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto differing = [&](const QImage& image) {
        const QImage i = image.convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                n += std::abs(qGray(i.pixel(x, y)) - qGray(screen.pixel(x, y))) > 64 ? 1 : 0;
        return double(n) / (band.width() * band.height());
    };
    EXPECT_LT(differing(qvariant_cast<QImage>(copy->imageData())), 0.01);
    ASSERT_GT(differing(ChartImage(spec, view.size())), 0.05);

    for (const int angle : {-90, 0}) {
        SCOPED_TRACE(angle);
        BarChartSpec few = spec;
        few.categoryLabelAngle = angle;
        few.categories = {QStringLiteral("Bas"), QStringLiteral("Tjock isolering")};
        few.series[0].values = {10, 20};
        view.resize(900, 400);
        view.setSpec(few);
        QApplication::processEvents();
        std::unique_ptr<QMimeData> flat(view.copyData());
        EXPECT_EQ(qvariant_cast<QImage>(flat->imageData()), ChartImage(few, view.size()));
    }
}
