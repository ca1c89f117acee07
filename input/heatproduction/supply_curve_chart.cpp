/*
 * Builds the point grid of a temperature curve and paints it as one line, or as two when the
 * return temperature is shown. MakeSupplyCurveGrid fills the rows in drawing order, setGrid stores
 * them and asks for a repaint, and paintEvent works out ranges, scale and labels anew from grid_
 * at each paint, so no scaling can go stale. The grid's column count also picks the Y title and
 * the number of lines.
 */
#include "input/heatproduction/supply_curve_chart.h"

#include "core/base/texts.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

constexpr int TextOutdoor = 7863;       // Utetemp
constexpr int TextSupply = 7861;        // Framledningstemp
constexpr int TextSupplyReturn = 5916;  // Fram/Returledningstemp
constexpr int TextCelsiusUnit = 7870;   // [°C]
// The level stretch beyond a constant end, K.
constexpr double ConstantStretch = 5.0;

}  // namespace

SupplyCurveGrid MakeSupplyCurveGrid(const CurvePoint& minimum, const CurvePoint& maximum, int breaks,
                                    const std::function<CurvePoint(int)>& breakPoint, bool low, bool high,
                                    bool withReturn)
{
    SupplyCurveGrid g;
    g.columns = withReturn ? 4 : 2;
    auto add = [&](double outdoor, const CurvePoint& p) {
        // A row has four slots whatever the column count; without the return curve the last two
        // are 0, and the painter's loops stop at columns before they reach them.
        g.rows.push_back({outdoor, p[1], withReturn ? outdoor : 0.0, withReturn ? p[2] : 0.0});
    };
    // The painter joins rows in the order they are added, so the order must run from low to high.
    // A minimum point at -20 °C with supply 55 gives rows (-25, 55) and (-20, 55): a level line up
    // to the curve's first point.
    if (low)
        add(minimum[0] - ConstantStretch, minimum);
    add(minimum[0], minimum);
    for (int k = 1; k <= breaks; ++k) {
        const CurvePoint p = breakPoint(k);
        add(p[0], p);
    }
    add(maximum[0], maximum);
    if (high)
        add(maximum[0] + ConstantStretch, maximum);
    return g;
}

SupplyCurveChart::SupplyCurveChart(const Texts& texts, QWidget* parent) : QWidget(parent), texts_(texts)
{
    // Tall enough for the rotated title of the Y axis in either language.
    setMinimumSize(260, 250);
}

void SupplyCurveChart::setGrid(SupplyCurveGrid grid)
{
    grid_ = std::move(grid);
    update();
}

QString SupplyCurveChart::xTitle() const
{
    return texts_.Strings(TextOutdoor) + QLatin1Char(' ') + texts_.Strings(TextCelsiusUnit);
}

QString SupplyCurveChart::yTitle() const
{
    return texts_.Strings(grid_.columns == 4 ? TextSupplyReturn : TextSupply) + QLatin1Char(' ') +
           texts_.Strings(TextCelsiusUnit);
}

void SupplyCurveChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const QFontMetrics fm = p.fontMetrics();
    const int line = fm.height();
    const QRectF area = QRectF(rect()).adjusted(line * 3.5, line, -line, -line * 2.5);
    p.setPen(palette().text().color());
    p.drawText(QRectF(area.left(), area.bottom() + line * 1.2, area.width(), line), Qt::AlignHCenter, xTitle());
    p.save();
    p.translate(line * 0.2, area.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-area.height() / 2, 0, area.height(), line), Qt::AlignHCenter, yTitle());
    p.restore();
    p.drawRect(area);
    if (grid_.rows.empty())
        return;
    double x0 = grid_.rows.front()[0], x1 = x0, y0 = grid_.rows.front()[1], y1 = y0;
    for (const auto& r : grid_.rows) {
        for (int c = 0; c < grid_.columns; c += 2) {
            x0 = std::min(x0, r[std::size_t(c)]);
            x1 = std::max(x1, r[std::size_t(c)]);
            y0 = std::min(y0, r[std::size_t(c + 1)]);
            y1 = std::max(y1, r[std::size_t(c + 1)]);
        }
    }
    // With an infinite bound the scale has no meaning, so the chart stays at its frame and titles.
    if (!std::isfinite(x0 + x1 + y0 + y1))
        return;
    // A range of zero width would divide by zero in the scaling below. A supply of 40 throughout
    // gets the axis 40 to 41 and is drawn along the bottom edge.
    if (x1 <= x0)
        x1 = x0 + 1;
    if (y1 <= y0)
        y1 = y0 + 1;
    auto at = [&](double x, double y) {
        // Widget coordinates grow downwards, so y is measured up from the bottom edge: y0 lands on
        // the bottom and y1 on the top.
        return QPointF(area.left() + (x - x0) / (x1 - x0) * area.width(), area.bottom() - (y - y0) / (y1 - y0) * area.height());
    };
    p.drawText(QRectF(area.left() - line * 3, area.bottom() - line / 2.0, line * 2.8, line), Qt::AlignRight, QString::number(y0, 'g', 4));
    p.drawText(QRectF(area.left() - line * 3, area.top() - line / 2.0, line * 2.8, line), Qt::AlignRight, QString::number(y1, 'g', 4));
    p.drawText(QRectF(area.left() - line * 2, area.bottom() + 2, line * 4, line), Qt::AlignHCenter, QString::number(x0, 'g', 4));
    p.drawText(QRectF(area.right() - line * 2, area.bottom() + 2, line * 4, line), Qt::AlignHCenter, QString::number(x1, 'g', 4));
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colours[2] = {QColor(200, 30, 30), QColor(30, 60, 200)};
    // Each pass draws one pair of columns: two columns give the red supply line, four add the blue
    // return line from columns 2 and 3.
    for (int s = 0; s * 2 < grid_.columns; ++s) {
        QPainterPath path;
        for (std::size_t i = 0; i < grid_.rows.size(); ++i) {
            const QPointF pt = at(grid_.rows[i][std::size_t(2 * s)], grid_.rows[i][std::size_t(2 * s + 1)]);
            if (i == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
        p.setPen(QPen(colours[s], 2));
        p.drawPath(path);
    }
}

}  // namespace kr7
