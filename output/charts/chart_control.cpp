/*
 * Keeps a chart's definition as plain members and a data table, turns them into a BarChartSpec,
 * and lets the mouse change the control's size and the plot rectangle. Setting a member draws
 * nothing by itself: Refresh builds the spec and hands it to the view, while picture and EditCopy
 * build it anew from the members. Chart type comes first, then the data, then the series colours,
 * because setChartData sizes the colour lists from the series count and clears earlier colours.
 * Mouse work arrives through the event filter on the view's viewport, and a finished plot drag is
 * written back to LocationRect so that the next Refresh keeps it.
 */
#include "output/charts/chart_control.h"

#include <QChart>
#include <QClipboard>
#include <QEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace kr7::charts {

namespace {

// The chart's own series colours, in turn.
QColor ownColour(int s)
{
    static const QColor palette[] = {QColor(0x99, 0x99, 0xff), QColor(0x99, 0x33, 0x66), QColor(0xff, 0xff, 0xcc),
                                     QColor(0xcc, 0xff, 0xff), QColor(0x66, 0x00, 0x66), QColor(0xff, 0x80, 0x80),
                                     QColor(0x00, 0x66, 0xcc), QColor(0xcc, 0xcc, 0xff), QColor(0x00, 0x00, 0x80),
                                     QColor(0xff, 0x00, 0xff), QColor(0xff, 0xff, 0x00), QColor(0x00, 0xff, 0xff)};
    const int n = int(std::size(palette));
    // Series count from 1 and the palette repeats after its twelve colours: series 13 gives 12 %
    // 12 = 0, the first colour again. Adding n before the second remainder keeps the index in
    // range for numbers below 1 too, as % of a negative number is negative in C++.
    return palette[((s - 1) % n + n) % n];
}

// The flat and 3D codes of a kind fall together, and a code without a case becomes a bar chart, so
// a spec can be built from whatever number a definition holds.
ChartKind kindOf(int code)
{
    switch (code) {
    case 2: case 3: return ChartKind::Line;
    case 4: case 5: return ChartKind::Area;
    case 6: case 7: return ChartKind::Step;
    case 14: return ChartKind::Pie;
    case 16: return ChartKind::XY;
    default: return ChartKind::Bar;  // the bar and combination codes
    }
}

int labelAngle(int orientation)
{
    switch (orientation) {
    case 1: case 2: return -90;  // vertical and up read from below
    case 3: return 90;
    default: return 0;
    }
}

QFont fontOf(const QString& name, float size, int style, int effect = 0)
{
    QFont f(name.isEmpty() ? QStringLiteral("Arial") : name);
    // Without a positive size the font keeps Qt's default point size, since setPointSizeF accepts
    // only sizes above zero.
    if (size > 0)
        f.setPointSizeF(size);
    f.setBold((style & 1) != 0);
    f.setItalic((style & 2) != 0);
    f.setStrikeOut((effect & 256) != 0);
    f.setUnderline((effect & 512) != 0);
    return f;
}

// The edge of the chart the legend belongs to. Corner locations give the top or bottom edge here
// and have their exact corner added by legendCorner; the free rectangle (8) lands in the default
// and is placed by the rectangle that spec adds.
Qt::Alignment legendAlignment(int location)
{
    switch (location) {
    case 0: case 1: case 2: return Qt::AlignTop;
    case 3: return Qt::AlignLeft;
    case 5: case 6: case 7: return Qt::AlignBottom;
    default: return Qt::AlignRight;
    }
}

// The text layout of the legend from the chart's codes: horizontal 0 left, 1 right, 2 centre, 3 fill and
// 4 flush (both justified: the words spread over the room); vertical 0 top, 1 bottom, 2 centre.
LegendLook::Text legendText(int horizontal, int vertical, bool wrap)
{
    LegendLook::Text text;
    switch (horizontal) {
    case 0: text.horizontal = Qt::AlignLeft; break;
    case 1: text.horizontal = Qt::AlignRight; break;
    case 3: case 4: text.horizontal = Qt::AlignJustify; break;
    default: text.horizontal = Qt::AlignHCenter; break;
    }
    switch (vertical) {
    case 0: text.vertical = Qt::AlignTop; break;
    case 1: text.vertical = Qt::AlignBottom; break;
    default: text.vertical = Qt::AlignVCenter; break;
    }
    text.wrap = wrap;
    return text;
}

// The corner of the corner locations (0 top left, 2 top right, 5 bottom left, 7 bottom right).
std::optional<Qt::Corner> legendCorner(int location)
{
    switch (location) {
    case 0: return Qt::TopLeftCorner;
    case 2: return Qt::TopRightCorner;
    case 5: return Qt::BottomLeftCorner;
    case 7: return Qt::BottomRightCorner;
    default: return std::nullopt;
    }
}

}  // namespace

ChartControl::ChartControl(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new BarChartView(this);
    view_->setObjectName(QStringLiteral("ChartView"));
    view_->setMinimumSize(40, 30);
    layout->addWidget(view_);
    // Mouse events of a graphics view go to its viewport, so that is where the clicks and drags
    // are caught; the filter on the view itself serves the focus signals.
    view_->viewport()->installEventFilter(this);
    view_->installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);
    view_->setFocusPolicy(Qt::StrongFocus);
    resetToDefaults();
    Refresh();
}

// Clears the data together with both colour lists, so no series number is valid until setChartData
// is called again. The control's place and size stay as they are, and the screen keeps the old
// chart until Refresh.
void ChartControl::resetToDefaults()
{
    ChartType = 1;
    Stacking = false;
    data_.clear();
    fill_.clear();
    edge_.clear();
    BackdropFillStyle = 0;
    BackdropColor = Qt::white;
    axisLabels = {};
    scales_ = {};
    SecondaryAxisShown = false;
    ValueAxisTitle.clear();
    LocationRectSet = false;
    LocationRect = {};
    ShowLegend = false;
    legend = {};
}

void ChartControl::setChartData(const std::vector<std::vector<QVariant>>& table)
{
    data_ = table;
    // Slot 0 is left unused so that a series number is its own index. An empty fill means the
    // palette colour; edges start black. The count depends on ChartType (an XY chart has half as
    // many series), so the type must be in place before the data.
    fill_.assign(std::size_t(seriesCount()) + 1, std::nullopt);
    edge_.assign(std::size_t(seriesCount()) + 1, QColor(Qt::black));
}

int ChartControl::seriesCount() const
{
    // The header row decides the width, less its label column. A table five columns wide gives
    // four series, or two in an XY chart; an odd column left over in an XY chart is not counted.
    const int columns = data_.empty() ? 0 : int(data_.front().size()) - 1;
    if (columns <= 0)
        return 0;
    return kindOf(ChartType) == ChartKind::XY ? columns / 2 : columns;
}

void ChartControl::ensureSeries(int s)
{
    if (s < 1 || s > seriesCount())
        throw std::out_of_range("series");
}

QColor ChartControl::seriesFillColor(int s) const
{
    if (s < 1 || s > seriesCount())
        throw std::out_of_range("series");
    // The palette colour is worked out at each call and not stored, so an unset series stays
    // distinguishable from one given that same colour.
    return fill_[std::size_t(s)].value_or(ownColour(s));
}

void ChartControl::setSeriesFillColor(int s, const QColor& colour)
{
    ensureSeries(s);
    fill_[std::size_t(s)] = colour;
}

QColor ChartControl::seriesEdgeColor(int s) const
{
    if (s < 1 || s > seriesCount())
        throw std::out_of_range("series");
    return edge_[std::size_t(s)];
}

void ChartControl::setSeriesEdgeColor(int s, const QColor& colour)
{
    ensureSeries(s);
    edge_[std::size_t(s)] = colour;
}

const ChartControl::Valuescale& ChartControl::valueScale(int axis) const
{
    // An axis number outside 1 to 2 is drawn to the nearer end: 0 reads axis 1, 3 reads axis 2.
    return scales_.at(std::size_t(std::clamp(axis, 1, 2)));
}

ChartControl::Valuescale& ChartControl::valueScale(int axis)
{
    return scales_.at(std::size_t(std::clamp(axis, 1, 2)));
}

void ChartControl::setValueScaleAuto(int axis, bool on)
{
    Valuescale& v = valueScale(axis);
    v.Auto = on;
    if (!on)
        return;
    // The chart's own scale of its data; the secondary axis, which no series uses, shows the same.
    BarChartSpec s = spec();
    // The spec carries the setting of axis 1, which may be fixed while axis 2 is being switched,
    // so automatic scaling is forced on this copy alone.
    s.autoScale = true;
    const ValueScale a = AutomaticScale(s);
    v.Maximum = a.max;
    v.Minimum = a.min;
    v.MajorDivision = a.majorDivisions;
    v.MinorDivision = a.minorDivisions;
}

void ChartControl::setChartGeometry(double left, double top, double width, double height)
{
    geometryTwips_ = QRectF(left, top, width, height);
    // The widget gets whole pixels, at least one each way, while geometryTwips_ keeps the exact
    // figures, so chartGeometry returns them without rounding loss.
    const QRect px(int(std::lround(left / TwipsPerPixel)), int(std::lround(top / TwipsPerPixel)),
                   std::max(1, int(std::lround(width / TwipsPerPixel))), std::max(1, int(std::lround(height / TwipsPerPixel))));
    setGeometry(px);
    setFixedSize(px.size());
    if (parentWidget())
        parentWidget()->setMinimumSize(std::max(parentWidget()->minimumWidth(), 0), std::max(parentWidget()->minimumHeight(), 0));
}

QRectF ChartControl::chartGeometry() const { return geometryTwips_; }

QSizeF ChartControl::sizePx() const
{
    // Taken from the stored twips and not from the widget, so the spec and the picture do not
    // depend on whether a layout has resized the control.
    return {std::max(1.0, geometryTwips_.width() / TwipsPerPixel), std::max(1.0, geometryTwips_.height() / TwipsPerPixel)};
}

QRectF ChartControl::toPixels(const QRectF& r) const
{
    // r: left = min x, top = min y, right = max x, bottom = max y, y upward from the chart's bottom.
    const double h = sizePx().height();
    // The ends are sorted first, so a rectangle given with its sides swapped still comes out
    // upright. In a chart 400 pixels high, y from 1500 to 3000 twips is 100 to 200 pixels above
    // the bottom, which becomes top 200 and bottom 300 on the screen.
    const double x1 = std::min(r.left(), r.right()) / TwipsPerPixel, x2 = std::max(r.left(), r.right()) / TwipsPerPixel;
    const double y1 = std::min(r.top(), r.bottom()) / TwipsPerPixel, y2 = std::max(r.top(), r.bottom()) / TwipsPerPixel;
    return QRectF(QPointF(x1, h - y2), QPointF(x2, h - y1));
}

QRectF ChartControl::toTwips(const QRectF& px) const
{
    // The inverse of toPixels, with the same height: top 200 and bottom 300 in a chart of 400
    // pixels give back 1500 and 3000 twips. The lower screen edge becomes the smaller y.
    const double h = sizePx().height();
    return QRectF(QPointF(px.left() * TwipsPerPixel, (h - px.bottom()) * TwipsPerPixel),
                  QPointF(px.right() * TwipsPerPixel, (h - px.top()) * TwipsPerPixel));
}

BarChartSpec ChartControl::spec() const
{
    BarChartSpec s;
    s.kind = kindOf(ChartType);
    s.stacked = Stacking;
    const std::size_t rows = data_.size();
    const std::size_t columns = rows ? data_.front().size() : 0;
    for (std::size_t r = 1; r < rows; ++r)
        s.categories << (columns ? data_[r][0].toString() : QString());
    for (std::size_t c = 1; c < columns; ++c) {
        BarSeries series;
        series.name = data_[0][c].toString();
        // A row shorter than the header counts as 0 in its absent cells, so every series has one
        // value for each category. Text that is no number also reads as 0.
        for (std::size_t r = 1; r < rows; ++r)
            series.values.push_back(c < data_[r].size() ? data_[r][c].toDouble() : 0.0);
        // Series number: a column, or a pair of columns in an XY chart.
        const int number = s.kind == ChartKind::XY ? int((c + 1) / 2) : int(c);
        // In an XY chart columns 1 and 2 are both series 1, columns 3 and 4 series 2. A last
        // column without a partner gets a number above seriesCount, for which seriesFillColor
        // would throw, so it keeps the default fill.
        if (number >= 1 && number <= seriesCount())
            series.fill.fillColor = seriesFillColor(number);
        s.series.push_back(series);
    }
    const Valuescale& v = valueScale(1);
    s.autoScale = v.Auto;
    s.axisMax = v.Maximum;
    s.axisMin = v.Minimum;
    s.majorDivisions = v.MajorDivision;
    s.minorDivisions = v.MinorDivision;
    s.valueAxisTitle = ValueAxisTitle;
    const AxisLabels& cat = axisLabels[0];
    s.categoryLabelAngle = labelAngle(cat.Orientation);
    s.categoryLabelsLaidOut = cat.Auto;
    // With neither a name nor a size set, the chart layer's own axis font stands; a style alone
    // does not replace it.
    if (!cat.fontName.isEmpty() || cat.fontSize > 0)
        s.axisFont = fontOf(cat.fontName, cat.fontSize, cat.fontStyle);
    s.legend = ShowLegend && legend.LocationVisible;
    if (s.legend) {
        LegendLook look;
        look.alignment = legendAlignment(legend.LocationType);
        // The free rectangle is kept in twips from the chart's bottom like the plot rectangle, so
        // it needs the same conversion.
        if (legend.LocationType == 8)
            look.rect = toPixels(legend.Rect);
        else if (const std::optional<Qt::Corner> corner = legendCorner(legend.LocationType))
            look.corner = corner;
        // Text reading along the vertical stacks the entries one under another.
        look.entries = legend.Orientation == 0 ? Qt::Horizontal : Qt::Vertical;
        look.font = fontOf(legend.FontName, legend.FontSize, legend.FontStyle, legend.FontEffect);
        look.labelColor = legend.FontColor;
        look.text = legendText(legend.HorzAlignment, legend.VertAlignment, legend.WordWrap);
        if (legend.FillStyle == 1)
            look.background = legend.FillColor;
        s.legendLook = look;
    }
    if (LocationRectSet)
        s.plotArea = toPixels(LocationRect);
    s.background = BackdropFillStyle == 1 ? BackdropColor : QColor(Qt::white);
    return s;
}

void ChartControl::Refresh()
{
    view_->setSpec(spec());
}

QImage ChartControl::picture() const
{
    // Draws from the members and not from the view, so changes show here even before Refresh.
    const QSizeF size = sizePx();
    return ChartImage(spec(), QSize(int(std::lround(size.width())), int(std::lround(size.height()))));
}

void ChartControl::EditCopy(QClipboard& clipboard) const
{
    auto* mime = new QMimeData;
    mime->setImageData(picture());
    QStringList lines;
    for (const auto& row : data_) {
        QStringList cells;
        // The label row and label column are copied along with the values, one line of text for
        // each table row.
        for (const QVariant& cell : row)
            cells << cell.toString();
        lines << cells.join(QLatin1Char('\t'));
    }
    mime->setText(lines.join(QLatin1Char('\n')));
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    clipboard.setMimeData(mime);
}

// Watches without consuming: events go on to the base class, so the view still handles them. A
// left press starts at most one of two drags, held in sizeFrom_ and dragFrom_, and the later moves
// and the release act on whichever is set.
bool ChartControl::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn: emit gotFocus(); break;
    case QEvent::FocusOut: emit lostFocus(); break;
    default: break;
    }
    if (watched != view_->viewport() || !view_->chart())
        return QWidget::eventFilter(watched, event);
    const QRectF plot = view_->chart()->plotArea();
    if (event->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(event);
        const QPointF p = view_->mapToScene(m->position().toPoint());
        const QPoint corner(view_->viewport()->width(), view_->viewport()->height());
        // Tested before the plot, so the control's corner wins where the two overlap. The distance
        // is the sum of both offsets: 7 pixels in and 8 up is 15 and starts a resize, 8 and 8 is
        // 16 and does not.
        if (m->button() == Qt::LeftButton && (corner - m->position().toPoint()).manhattanLength() < 16) {
            sizeFrom_ = m->globalPosition().toPoint();
            sizeThen_ = size();
        } else if (m->button() == Qt::LeftButton && plot.contains(p)) {
            dragFrom_ = p;
            dragRect_ = plot;
        } else if (m->button() == Qt::LeftButton && p.x() < plot.left() && p.y() >= plot.top() && p.y() <= plot.bottom()) {
            emit axisSelected(1, 1);
        } else if (m->button() == Qt::LeftButton && p.y() > plot.bottom() && p.x() >= plot.left() && p.x() <= plot.right()) {
            emit axisSelected(0, 1);
        }
    } else if (event->type() == QEvent::MouseMove && sizeFrom_) {
        auto* m = static_cast<QMouseEvent*>(event);
        const QPoint d = m->globalPosition().toPoint() - *sizeFrom_;
        // Worked out from the size at the press, so steps do not add up, and held to the view's
        // minimum of 40 by 30.
        setFixedSize(std::max(40, sizeThen_.width() + d.x()), std::max(30, sizeThen_.height() + d.y()));
    } else if (event->type() == QEvent::MouseButtonRelease && sizeFrom_) {
        sizeFrom_.reset();
        if (size() != sizeThen_) {
            // The twips follow only at the release; a control left at 600 by 400 pixels becomes
            // 9000 by 6000 twips, with left and top unchanged.
            geometryTwips_.setSize(QSizeF(width() * TwipsPerPixel, height() * TwipsPerPixel));
            emit chartUpdated(geometryTwips_);
        }
    } else if (event->type() == QEvent::MouseMove && dragFrom_) {
        auto* m = static_cast<QMouseEvent*>(event);
        const QPointF p = view_->mapToScene(m->position().toPoint());
        const QPointF d = p - *dragFrom_;
        // A press near the lower right corner resizes the plot, anywhere else moves it.
        const bool corner = QLineF(*dragFrom_, dragRect_.bottomRight()).length() < 10.0;
        // Each move starts again from the rectangle at the press, so the plot follows the pointer
        // exactly. Rectangles of 10 pixels or less either way are passed over and the last larger
        // one stays.
        QRectF r = dragRect_;
        if (corner)
            r.setBottomRight(dragRect_.bottomRight() + d);
        else
            r.translate(d);
        if (r.width() > 10 && r.height() > 10)
            view_->chart()->setPlotArea(r);
    } else if (event->type() == QEvent::MouseButtonRelease && dragFrom_) {
        dragFrom_.reset();
        const QRectF r = view_->chart()->plotArea();
        // A plain click leaves the rectangle unchanged, so it neither fixes an automatically
        // placed plot nor sends a signal.
        if (r != dragRect_) {
            LocationRectSet = true;
            LocationRect = toTwips(r);
            emit plotUpdated(LocationRect);
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kr7::charts
