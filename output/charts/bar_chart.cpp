#include "output/charts/bar_chart.h"
#include "core/numbers/number_format.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QMimeData>
#include <QResizeEvent>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QPainter>
#include <QPixmap>
#include <QStackedBarSeries>
#include <QMouseEvent>
#include <QValueAxis>
#include <QAreaSeries>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>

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

namespace {

// The lowest and highest value the automatic axis must hold: 0 and every value, or every stack's top
// and bottom when stacked; 0 to 1 when there is nothing else.
std::pair<double, double> valueRange(const BarChartSpec& spec)
{
    double low = 0.0, high = 0.0;
    const bool stacked = spec.stacked && spec.kind != ChartKind::XY && spec.kind != ChartKind::Pie;
    if (spec.kind == ChartKind::XY) {
        // The y columns of the pairs.
        for (std::size_t i = 1; i < spec.series.size(); i += 2)
            for (double v : spec.series[i].values)
                if (std::isfinite(v))
                    low = std::min(low, v), high = std::max(high, v);
    } else if (stacked) {
        for (qsizetype c = 0; c < spec.categories.size(); ++c) {
            double up = 0.0, down = 0.0;
            for (const BarSeries& s : spec.series)
                if (std::size_t(c) < s.values.size() && std::isfinite(s.values[std::size_t(c)]))
                    (s.values[std::size_t(c)] >= 0 ? up : down) += s.values[std::size_t(c)];
            low = std::min(low, down), high = std::max(high, up);
        }
    } else {
        for (const BarSeries& s : spec.series)
            for (double v : s.values)
                if (std::isfinite(v))
                    low = std::min(low, v), high = std::max(high, v);
    }
    if (!(high > low))
        high = low + 1.0;
    return {low, high};
}

void applyValueScale(const BarChartSpec& spec, QValueAxis* values)
{
    if (!spec.autoScale) {
        // A fixed scale whose ends are no numbers or fall together has no range to draw: the automatic
        // scale stands in for it.
        if (std::isfinite(spec.axisMin) && std::isfinite(spec.axisMax) && spec.axisMin < spec.axisMax)
            values->setRange(spec.axisMin, spec.axisMax);
        else {
            const auto [low, high] = valueRange(spec);
            values->setRange(low, high);
            values->applyNiceNumbers();
        }
        // The chart makes an item for every tick and grid line it draws: 100 000 divisions, or 1000
        // divisions of 1000 sub-divisions each, keep it drawing for minutes. More lines than a tall
        // screen has pixels cannot be told apart, so no more are drawn; the settings keep their numbers.
        constexpr int MostValueLines = 2000;
        if (spec.majorDivisions > 0)
            values->setTickCount(std::min(spec.majorDivisions, MostValueLines) + 1);
        const int major = std::max(1, values->tickCount() - 1);
        values->setMinorTickCount(std::clamp(spec.minorDivisions, 0, std::max(0, MostValueLines / major - 1)));
    } else {
        // The scale of the values with round ends; values that are all 0 (or none) still get a scale,
        // from 0 to 1, instead of an empty range that has no nice ends.
        const auto [low, high] = valueRange(spec);
        values->setRange(low, high);
        values->applyNiceNumbers();
    }
}

QColor brushColour(const Fill& fill) { return fill.solid ? fill.fillColor : fill.patternColor; }

// The series of a line, step or area chart over the categories (x = the category's index).
void addLineSeries(const BarChartSpec& spec, QChart* chart, QAbstractAxis* x, QAbstractAxis* y)
{
    std::vector<double> base(std::size_t(spec.categories.size()), 0.0);
    QLineSeries* below = nullptr;
    for (const BarSeries& s : spec.series) {
        auto* upper = new QLineSeries;
        upper->setName(s.name);
        std::vector<double> top(base.size(), 0.0);
        for (std::size_t c = 0; c < base.size(); ++c) {
            const double v = c < s.values.size() && std::isfinite(s.values[c]) ? s.values[c] : 0.0;
            top[c] = spec.stacked ? base[c] + v : v;
            if (spec.kind == ChartKind::Step) {
                upper->append(double(c) - 0.5, top[c]);
                upper->append(double(c) + 0.5, top[c]);
            } else {
                upper->append(double(c), top[c]);
            }
        }
        QAbstractSeries* added = upper;
        if (spec.kind == ChartKind::Area) {
            QLineSeries* lower = spec.stacked ? below : nullptr;
            if (spec.stacked) {
                // The next area stands on this one: a copy of its top line.
                below = new QLineSeries;
                for (const QPointF& p : upper->points())
                    below->append(p);
            }
            auto* area = new QAreaSeries(upper, lower);
            area->setName(s.name);
            area->setBrush(FillBrush(s.fill));
            area->setPen(QPen(Qt::black, 1));
            added = area;
        } else {
            upper->setPen(QPen(brushColour(s.fill), 2));
        }
        // A series of one point (a single category) draws no line nor area: its point is marked instead,
        // or the chart shows the series only in its legend.
        if (spec.kind != ChartKind::Step && base.size() == 1) {
            upper->setPointsVisible(true);
            upper->setMarkerSize(10.0);
            upper->setBrush(QBrush(brushColour(s.fill)));
            if (auto* area = qobject_cast<QAreaSeries*>(added)) {
                area->setPointsVisible(true);
                area->setPen(QPen(brushColour(s.fill), 2));
            }
        }
        chart->addSeries(added);
        added->attachAxis(x);
        added->attachAxis(y);
        if (spec.stacked)
            base = top;
    }
}

}  // namespace

ValueScale AutomaticScale(const BarChartSpec& spec)
{
    QValueAxis axis;
    const auto [low, high] = valueRange(spec);
    axis.setRange(low, high);
    axis.applyNiceNumbers();
    return {axis.min(), axis.max(), std::max(0, axis.tickCount() - 1), axis.minorTickCount()};
}

namespace {

// The size of a detached legend whose entries stand in a row or a column: each entry a marker of the
// text's height, a gap and the label.
QSizeF detachedLegendSize(QLegend& legend, Qt::Orientation entries)
{
    const QFontMetricsF metrics(legend.font());
    const double line = metrics.height();
    const double pad = line * 0.5;
    double width = 0, height = 0;
    for (QLegendMarker* marker : legend.markers()) {
        // The chart's own entries take somewhat more than a line each; a box too small would wrap them.
        const double w = line * 2.5 + metrics.horizontalAdvance(marker->label());
        if (entries == Qt::Horizontal) {
            width += w;
            height = line * 1.8;
        } else {
            width = std::max(width, w);
            height += line * 1.8;
        }
    }
    return {width + 2 * pad, height + pad};
}

// The entries of a chart's legend drawn over the chart's own legend, whose labels can be neither aligned
// nor wrapped: the chart's legend keeps its place, its box and its background, and its own markers and
// labels turn transparent. The entries stand in a row or a column, each a colour box and its label in a
// room of the same width for all, so that the alignment shows across labels of different lengths.
class LegendTextItem : public QGraphicsObject {
public:
    struct Entry {
        QString label;
        QBrush brush;
    };

    LegendTextItem(QChart* chart, QLegend* legend, const LegendLook& look)
        : QGraphicsObject(chart), legend_(legend), look_(look), text_(look.text.value_or(LegendLook::Text{}))
    {
        colour_ = legend->labelColor();
        for (QLegendMarker* marker : legend->markers()) {
            if (!marker->isVisible())
                continue;
            entries_.push_back({marker->label(), marker->brush()});
            marker->setLabelBrush(QBrush(Qt::transparent));
            marker->setBrush(QBrush(Qt::transparent));
            marker->setPen(QPen(Qt::transparent));
        }
        setZValue(legend->zValue() + 1);
        connect(legend, &QGraphicsWidget::geometryChanged, this, [this] {
            prepareGeometryChange();
            update();
        });
        connect(legend, &QGraphicsObject::visibleChanged, this, [this] { setVisible(legend_->isVisible()); });
        setVisible(legend->isVisible());
    }

    QRectF boundingRect() const override { return legend_->geometry(); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const QRectF box = legend_->geometry();
        if (entries_.empty() || box.isEmpty())
            return;
        const QFont font = legend_->font();
        const QFontMetricsF metrics(font);
        const double line = metrics.height();
        const double pad = line * 0.4;
        const double mark = line * 0.7;
        const double gap = line * 0.4;
        const double spacing = line * 0.5;
        const auto n = static_cast<double>(entries_.size());
        double widest = 0;
        for (const Entry& e : entries_)
            widest = std::max(widest, metrics.horizontalAdvance(e.label));
        const bool column = look_.entries == Qt::Vertical;
        double room = column ? box.width() - 2 * pad - mark - gap
                             : std::min(widest, (box.width() - 2 * pad) / n - mark - gap - spacing);
        room = std::max(room, line);
        QTextOption option(text_.horizontal);
        option.setWrapMode(text_.wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
        // Each label as it stands in its room: whole, wrapped, or shortened to the room.
        std::vector<QString> labels;
        std::vector<double> heights;
        for (const Entry& e : entries_) {
            if (text_.wrap) {
                labels.push_back(e.label);
                const QRectF need = metrics.boundingRect(QRectF(0, 0, room, 1e6),
                                                         int(Qt::TextWordWrap | text_.horizontal), e.label);
                heights.push_back(std::max(line, need.height()));
            } else {
                labels.push_back(metrics.elidedText(e.label, Qt::ElideRight, room));
                heights.push_back(line);
            }
        }
        const double cell = mark + gap + room;
        double blockWidth = 0, blockHeight = 0;
        if (column) {
            blockWidth = cell;
            for (double h : heights)
                blockHeight += h + spacing;
            blockHeight -= spacing;
        } else {
            blockWidth = n * cell + (n - 1) * spacing;
            blockHeight = *std::max_element(heights.begin(), heights.end());
        }
        // A column fills the box's width; a row stands in the middle of it. The entries stand at the top,
        // the bottom or the middle of the box.
        const double x0 = column ? box.left() + pad : box.left() + std::max(pad, (box.width() - blockWidth) / 2);
        double y0 = box.top() + (box.height() - blockHeight) / 2;
        if (text_.vertical & Qt::AlignTop)
            y0 = box.top() + pad;
        else if (text_.vertical & Qt::AlignBottom)
            y0 = box.bottom() - pad - blockHeight;
        painter->save();
        painter->setClipRect(box);
        painter->setFont(font);
        double x = x0, y = y0;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const Entry& e = entries_[i];
            const double h = heights[i];
            // In a row the labels of one line stand at the same height as the entries' boxes.
            const double top = column ? y : y0 + (blockHeight - h) / 2;
            // The colour box with a thin dark edge, as the bars have.
            painter->setPen(QPen(QColor(Qt::black), 0));
            painter->setBrush(e.brush);
            painter->drawRect(QRectF(x, top + (line - mark) / 2, mark, mark));
            painter->setPen(colour_);
            painter->drawText(QRectF(x + mark + gap, top, room, h), labels[i], option);
            if (column)
                y += h + spacing;
            else
                x += cell + spacing;
        }
        painter->restore();
    }

private:
    QLegend* legend_;
    LegendLook look_;
    LegendLook::Text text_;
    QColor colour_;
    std::vector<Entry> entries_;
};

}  // namespace

QChart* MakeChart(const BarChartSpec& spec)
{
    auto* chart = new QChart;
    // The axis numbers speak the user's locale, as the tables beside the charts do (30 000,0 in Swedish).
    chart->setLocalizeNumbers(true);
    QValueAxis* values = nullptr;
    if (spec.kind == ChartKind::Pie) {
        // One pie a category, side by side; the slices are the series.
        const qsizetype n = std::max<qsizetype>(1, spec.categories.size());
        for (qsizetype c = 0; c < spec.categories.size(); ++c) {
            auto* pie = new QPieSeries;
            pie->setName(spec.categories[c]);
            for (const BarSeries& s : spec.series) {
                const double v = std::size_t(c) < s.values.size() ? s.values[std::size_t(c)] : 0.0;
                QPieSlice* slice = pie->append(s.name, std::isfinite(v) && v > 0 ? v : 0.0);
                slice->setBrush(FillBrush(s.fill));
                slice->setPen(QPen(Qt::black, 1));
            }
            pie->setHorizontalPosition((double(c) + 0.5) / double(n));
            pie->setPieSize(0.9 / double(n));
            chart->addSeries(pie);
        }
    } else if (spec.kind == ChartKind::XY) {
        auto* x = new QValueAxis;
        values = new QValueAxis;
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(values, Qt::AlignLeft);
        double xLow = 0.0, xHigh = 0.0;
        for (std::size_t i = 0; i + 1 < spec.series.size(); i += 2) {
            auto* line = new QLineSeries;
            const BarSeries& xs = spec.series[i];
            const BarSeries& ys = spec.series[i + 1];
            line->setName(ys.name);
            line->setPointsVisible(true);
            line->setPen(QPen(brushColour(ys.fill), 2));
            for (std::size_t k = 0; k < std::min(xs.values.size(), ys.values.size()); ++k) {
                line->append(xs.values[k], ys.values[k]);
                xLow = std::min(xLow, xs.values[k]);
                xHigh = std::max(xHigh, xs.values[k]);
            }
            chart->addSeries(line);
            line->attachAxis(x);
            line->attachAxis(values);
        }
        x->setRange(xLow, xHigh > xLow ? xHigh : xLow + 1.0);
        x->applyNiceNumbers();
    } else {
        auto* categories = new QBarCategoryAxis;
        QStringList labels = spec.categories;
        // Equal labels would fall together on the axis: an unnamed bar gets a label of blanks of its own.
        for (qsizetype i = 0; i < labels.size(); ++i)
            if (labels[i].isEmpty())
                labels[i] = QString(i + 1, QLatin1Char(' '));
        categories->append(labels);
        categories->setLabelsAngle(spec.categoryLabelAngle);
        categories->setTitleText(spec.categoryAxisTitle);
        // Labels on end fit beside each other even where the bars are narrower than the font is high.
        if (spec.categoryLabelsLaidOut)
            categories->setTruncateLabels(*spec.categoryLabelsLaidOut);
        else if (spec.categoryLabelAngle != 0)
            categories->setTruncateLabels(false);
        values = new QValueAxis;
        chart->addAxis(categories, Qt::AlignBottom);
        chart->addAxis(values, Qt::AlignLeft);
        if (spec.kind == ChartKind::Bar) {
            QAbstractBarSeries* series = spec.stacked ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries)
                                                      : static_cast<QAbstractBarSeries*>(new QBarSeries);
            for (const BarSeries& s : spec.series) {
                auto* set = new QBarSet(s.name);
                for (double v : s.values)
                    *set << v;
                set->setBrush(FillBrush(s.fill));
                set->setPen(spec.barEdges ? QPen(Qt::black, 1) : QPen(Qt::NoPen));
                series->append(set);
            }
            chart->addSeries(series);
            series->attachAxis(categories);
            series->attachAxis(values);
        } else {
            addLineSeries(spec, chart, categories, values);
        }
    }
    if (values) {
        applyValueScale(spec, values);
        values->setGridLinePen(QPen(Qt::gray, 1, Qt::SolidLine));
        values->setMinorGridLinePen(QPen(Qt::lightGray, 1, Qt::DotLine));
        values->setTitleText(spec.valueAxisTitle);
    }
    chart->legend()->setVisible(spec.legend);
    chart->legend()->setAlignment(Qt::AlignRight);
    if (spec.textFont) {
        chart->legend()->setFont(*spec.textFont);
        for (QAbstractAxis* axis : chart->axes()) {
            axis->setLabelsFont(*spec.textFont);
            axis->setTitleFont(*spec.textFont);
        }
    }
    if (spec.axisFont)
        for (QAbstractAxis* axis : chart->axes())
            axis->setLabelsFont(*spec.axisFont);
    if (spec.legendLook) {
        const LegendLook& look = *spec.legendLook;
        QLegend* legend = chart->legend();
        if (look.font)
            legend->setFont(*look.font);
        if (look.labelColor)
            legend->setLabelColor(*look.labelColor);
        if (look.background) {
            legend->setBackgroundVisible(true);
            legend->setBrush(QBrush(*look.background));
        }
        // A detached legend lays its entries out in a row when aligned to the top, in a column when
        // aligned to the left.
        const Qt::Alignment flow = look.entries == Qt::Horizontal ? Qt::AlignTop : Qt::AlignLeft;
        if (look.rect) {
            legend->setAlignment(flow);
            legend->detachFromChart();
            legend->setGeometry(*look.rect);
        } else if (look.corner) {
            legend->setAlignment(flow);
            legend->detachFromChart();
            const QSizeF size = detachedLegendSize(*legend, look.entries);
            const bool top = *look.corner == Qt::TopLeftCorner || *look.corner == Qt::TopRightCorner;
            const bool left = *look.corner == Qt::TopLeftCorner || *look.corner == Qt::BottomLeftCorner;
            // The plot gives up the legend's height at its edge, so that the legend stands beside it.
            QMargins margins = chart->margins();
            const int height = int(std::ceil(size.height()));
            if (top)
                margins.setTop(margins.top() + height);
            else
                margins.setBottom(margins.bottom() + height);
            chart->setMargins(margins);
            const auto place = [chart, legend, size, top, left] {
                const QRectF whole = chart->rect();
                constexpr double edge = 4.0;
                const double x = left ? edge : whole.width() - size.width() - edge;
                const double y = top ? edge : whole.height() - size.height() - edge;
                legend->setGeometry(QRectF(QPointF(std::max(0.0, x), std::max(0.0, y)), size));
            };
            place();
            QObject::connect(chart, &QGraphicsWidget::geometryChanged, legend, place);
        } else {
            legend->setAlignment(look.alignment);
        }
        if (look.text)
            new LegendTextItem(chart, legend, look);
    }
    if (spec.plotArea)
        chart->setPlotArea(*spec.plotArea);
    if (spec.background)
        chart->setBackgroundBrush(QBrush(*spec.background));
    if (spec.frame) {
        chart->setBackgroundRoundness(0);
        chart->setBackgroundPen(QPen(Qt::black, 1));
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

QMimeData* BarChartView::copyData() const
{
    // The figures as a spreadsheet pastes them: the unit in the corner, the series' names over their
    // columns, a row for each category.
    QString table = spec_.valueAxisTitle;
    for (const BarSeries& series : spec_.series)
        table += QLatin1Char('\t') + series.name;
    table += QStringLiteral("\r\n");
    for (qsizetype row = 0; row < spec_.categories.size(); ++row) {
        table += spec_.categories[row];
        for (const BarSeries& series : spec_.series)
            table += QLatin1Char('\t') + (std::size_t(row) < series.values.size()
                                               ? EditableNumberText(series.values[std::size_t(row)], 'g', 7)
                                               : QString());
        table += QStringLiteral("\r\n");
    }
    // The picture is the chart as the screen shows it: labels on end only as many as stand apart there,
    // where the figures above name every category.
    BarChartSpec picture = spec_;
    if (const QStringList shown = shownCategories();
        spec_.categoryLabelAngle != 0 && shown.size() == picture.categories.size())
        for (qsizetype i = 0; i < shown.size(); ++i)
            picture.categories[i] = shown[i].trimmed().isEmpty() ? QString() : shown[i];
    auto* data = new QMimeData;
    data->setImageData(ChartImage(picture, size()));
    data->setText(table);
    return data;
}

QStringList BarChartView::shownCategories() const
{
    if (chart())
        for (QAbstractAxis* axis : chart()->axes(Qt::Horizontal))
            if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis))
                return categories->categories();
    return {};
}

void BarChartView::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    spaceLabels();
}

void BarChartView::spaceLabels()
{
    if (!chart() || spec_.categoryLabelAngle == 0 || spec_.categories.isEmpty())
        return;
    QBarCategoryAxis* axis = nullptr;
    for (QAbstractAxis* a : chart()->axes(Qt::Horizontal))
        if (auto* c = qobject_cast<QBarCategoryAxis*>(a))
            axis = c;
    if (!axis)
        return;
    // Labels on end need a line's height each; the plotting area is the chart's width less the value
    // axis and the legend, taken from the chart's layout when it has one.
    const double line = QFontMetricsF(axis->labelsFont()).height() * 1.15;
    const QRectF plot = chart()->plotArea();
    const double width = plot.width() > 1 ? plot.width() : std::max(1.0, double(viewport()->width()) - 120);
    const double pitch = width / double(spec_.categories.size());
    QStringList labels;
    double lastShown = -1e9;
    for (qsizetype i = 0; i < spec_.categories.size(); ++i) {
        const double at = (double(i) + 0.5) * pitch;
        QString label = spec_.categories[i];
        if (!label.isEmpty() && at - lastShown >= line)
            lastShown = at;
        else
            label.clear();
        // Equal labels would fall together on the axis: a blank label is a run of blanks of its own.
        labels << (label.isEmpty() ? QString(i + 1, QLatin1Char(' ')) : label);
    }
    if (labels != axis->categories())
        axis->setCategories(labels);
}

void BarChartView::setSpec(const BarChartSpec& spec)
{
    spec_ = spec;
    QChart* old = chart();
    QChart* next = MakeChart(spec);
    setChart(next);
    delete old;
    spaceLabels();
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
