#include "output/charts/bar_chart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsScene>
#include <QPainter>
#include <QPixmap>
#include <QStackedBarSeries>
#include <QMouseEvent>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace kr7::charts {

namespace {

Qt::BrushStyle hatch(int pattern)
{
    switch (pattern) {
    case 7: return Qt::DiagCrossPattern;
    case 10: return Qt::VerPattern;
    case 11: return Qt::HorPattern;
    case 12: return Qt::FDiagPattern;
    case 13: return Qt::BDiagPattern;
    case 14: return Qt::CrossPattern;
    case 16: return Qt::Dense5Pattern;
    default: return Qt::Dense6Pattern;
    }
}

}  // namespace

QBrush FillBrush(const Fill& fill)
{
    if (fill.solid)
        return QBrush(fill.fillColor);
    QPixmap tile(16, 16);
    tile.fill(fill.fillColor);
    QPainter p(&tile);
    p.fillRect(tile.rect(), QBrush(fill.patternColor, hatch(fill.pattern)));
    p.end();
    return QBrush(tile);
}

QChart* MakeChart(const BarChartSpec& spec)
{
    auto* chart = new QChart;
    QAbstractBarSeries* series = spec.stacked ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries)
                                              : static_cast<QAbstractBarSeries*>(new QBarSeries);
    for (const BarSeries& s : spec.series) {
        auto* set = new QBarSet(s.name);
        for (double v : s.values)
            *set << v;
        set->setBrush(FillBrush(s.fill));
        set->setPen(QPen(Qt::black, 1));
        series->append(set);
    }
    chart->addSeries(series);
    auto* categories = new QBarCategoryAxis;
    QStringList labels = spec.categories;
    // Equal labels would fall together on the axis: an unnamed bar gets a label of blanks of its own.
    for (qsizetype i = 0; i < labels.size(); ++i)
        if (labels[i].isEmpty())
            labels[i] = QString(i + 1, QLatin1Char(' '));
    categories->append(labels);
    categories->setLabelsAngle(spec.categoryLabelAngle);
    // Labels on end fit beside each other even where the bars are narrower than the font is high.
    if (spec.categoryLabelAngle != 0)
        categories->setTruncateLabels(false);
    chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    auto* values = new QValueAxis;
    if (!spec.autoScale) {
        // A fixed scale whose ends are no numbers or fall together has no range to draw: the automatic
        // scale stands in for it.
        if (std::isfinite(spec.axisMin) && std::isfinite(spec.axisMax) && spec.axisMin < spec.axisMax)
            values->setRange(spec.axisMin, spec.axisMax);
        if (spec.majorDivisions > 0)
            values->setTickCount(spec.majorDivisions + 1);
        values->setMinorTickCount(std::max(0, spec.minorDivisions));
    }
    values->setGridLinePen(QPen(Qt::gray, 1, Qt::SolidLine));
    values->setMinorGridLinePen(QPen(Qt::lightGray, 1, Qt::DotLine));
    values->setTitleText(spec.valueAxisTitle);
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
    if (spec.autoScale) {
        // The scale of the values with round ends; bars that are all 0 (or no bars) still get a scale,
        // from 0 to 1, instead of an empty range that has no nice ends.
        double low = 0.0, high = 0.0;
        for (const BarSeries& s : spec.series)
            for (double v : s.values)
                if (std::isfinite(v))
                    low = std::min(low, v), high = std::max(high, v);
        if (spec.stacked) {
            low = high = 0.0;
            for (qsizetype c = 0; c < spec.categories.size(); ++c) {
                double up = 0.0, down = 0.0;
                for (const BarSeries& s : spec.series)
                    if (std::size_t(c) < s.values.size() && std::isfinite(s.values[std::size_t(c)]))
                        (s.values[std::size_t(c)] >= 0 ? up : down) += s.values[std::size_t(c)];
                low = std::min(low, down), high = std::max(high, up);
            }
        }
        if (!(high > low))
            high = low + 1.0;
        values->setRange(low, high);
        values->applyNiceNumbers();
    }
    chart->legend()->setVisible(spec.legend);
    chart->legend()->setAlignment(Qt::AlignRight);
    if (spec.textFont) {
        chart->legend()->setFont(*spec.textFont);
        for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(categories), static_cast<QAbstractAxis*>(values)}) {
            axis->setLabelsFont(*spec.textFont);
            axis->setTitleFont(*spec.textFont);
        }
    }
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
}

void PaintBarChart(const BarChartSpec& spec, QPainter& painter, const QRectF& target, const QSizeF& layoutSize)
{
    QGraphicsScene scene;
    QChart* chart = MakeChart(spec);
    scene.addItem(chart);
    // The chart is laid out at its layout size, where its texts have their screen size, and then scaled
    // into the target, so that texts keep their proportion to the chart on any device.
    const QSizeF laid = layoutSize.isEmpty() ? target.size() : layoutSize;
    chart->setGeometry(QRectF(QPointF(0, 0), laid));
    scene.setSceneRect(chart->geometry());
    scene.render(&painter, target, scene.sceneRect(), Qt::IgnoreAspectRatio);
}

QImage ChartImage(const BarChartSpec& spec, const QSize& size, const QSizeF& layoutSize)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    PaintBarChart(spec, p, QRectF(QPointF(0, 0), QSizeF(size)), layoutSize);
    p.end();
    return image;
}

QSizeF ChartLayoutSize(double widthCm, double heightCm)
{
    // The size a chart of that paper size has on a screen of 96 pixels per inch.
    constexpr double pixelsPerCm = 96.0 / 2.54;
    return {widthCm * pixelsPerCm, heightCm * pixelsPerCm};
}

BarChartView::BarChartView(QWidget* parent) : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(200, 150);
    setMouseTracking(true);
}

ValueScale BarChartView::valueScale() const
{
    ValueScale scale;
    if (!chart())
        return scale;
    for (QAbstractAxis* axis : chart()->axes(Qt::Vertical)) {
        if (auto* values = qobject_cast<QValueAxis*>(axis)) {
            scale.min = values->min();
            scale.max = values->max();
            scale.majorDivisions = std::max(0, values->tickCount() - 1);
            scale.minorDivisions = values->minorTickCount();
        }
    }
    return scale;
}

void BarChartView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        emit otherButtonPressed();
    QChartView::mousePressEvent(event);
}

void BarChartView::mouseMoveEvent(QMouseEvent* event)
{
    emit pointerMoved();
    QChartView::mouseMoveEvent(event);
}

void BarChartView::setSpec(const BarChartSpec& spec)
{
    spec_ = spec;
    QChart* old = chart();
    QChart* next = MakeChart(spec);
    setChart(next);
    delete old;
    for (QAbstractSeries* s : next->series()) {
        auto* bars = qobject_cast<QAbstractBarSeries*>(s);
        if (!bars)
            continue;
        connect(bars, &QAbstractBarSeries::hovered, this, [this, bars](bool on, int index, QBarSet* set) {
            emit partHovered(int(bars->barSets().indexOf(set)), index, on);
        });
        connect(bars, &QAbstractBarSeries::clicked, this, [this, bars](int index, QBarSet* set) {
            emit partClicked(int(bars->barSets().indexOf(set)), index);
        });
    }
}

}  // namespace kr7::charts
