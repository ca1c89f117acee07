#include "output/charts/bar_chart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsScene>
#include <QPainter>
#include <QPixmap>
#include <QStackedBarSeries>
#include <QValueAxis>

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
    chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    auto* values = new QValueAxis;
    if (!spec.autoScale) {
        values->setRange(spec.axisMin, spec.axisMax);
        if (spec.majorDivisions > 0)
            values->setTickCount(spec.majorDivisions + 1);
        values->setMinorTickCount(std::max(0, spec.minorDivisions));
    } else {
        values->applyNiceNumbers();
    }
    values->setGridLinePen(QPen(Qt::gray, 1, Qt::SolidLine));
    values->setMinorGridLinePen(QPen(Qt::lightGray, 1, Qt::DotLine));
    values->setTitleText(spec.valueAxisTitle);
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
    if (spec.autoScale)
        values->applyNiceNumbers();
    chart->legend()->setVisible(spec.legend);
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
}

void PaintBarChart(const BarChartSpec& spec, QPainter& painter, const QRectF& target)
{
    QGraphicsScene scene;
    QChart* chart = MakeChart(spec);
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), target.size()));
    scene.setSceneRect(chart->geometry());
    scene.render(&painter, target, scene.sceneRect());
}

QImage ChartImage(const BarChartSpec& spec, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    PaintBarChart(spec, p, QRectF(QPointF(0, 0), QSizeF(size)));
    p.end();
    return image;
}

BarChartView::BarChartView(QWidget* parent) : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(200, 150);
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
