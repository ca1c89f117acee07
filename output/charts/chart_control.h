// The chart control of report diagrams: the members a chart definition sets to draw itself (chart type
// by its code, stacking, the data table, series colours, axis-label fonts, value scales, the plot
// rectangle, the control's place and the legend), drawn through the program's one chart layer when
// Refresh is called. Places and rectangles are in twips (15 to a pixel); rectangles inside the chart
// count y upward from its bottom edge, as report-diagram files keep them.
#pragma once

#include "output/charts/bar_chart.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <array>
#include <vector>

class QClipboard;

namespace kr7::charts {

inline constexpr double TwipsPerPixel = 15.0;

class ChartControl : public QWidget {
    Q_OBJECT
public:
    explicit ChartControl(QWidget* parent = nullptr);

    // Chart codes: 0 3D bar, 1 2D bar, 2 3D line, 3 2D line, 4 3D area, 5 2D area, 6 3D step, 7 2D step,
    // 8 3D combination, 9 2D combination, 14 2D pie, 16 2D XY. The 3D kinds are drawn flat.
    int ChartType = 1;
    bool Stacking = false;

    // The data: row 0 the series labels, column 0 the row labels, cell (row, column) a value. The chart
    // then has one series a column after column 0 (an XY chart one a pair of columns).
    void setChartData(const std::vector<std::vector<QVariant>>& table);
    const std::vector<std::vector<QVariant>>& chartData() const { return data_; }
    int seriesCount() const;

    // Series s = 1..seriesCount: its fill colour (the chart's own choice until one is set) and edge.
    QColor seriesFillColor(int s) const;
    void setSeriesFillColor(int s, const QColor& colour);
    QColor seriesEdgeColor(int s) const;
    void setSeriesEdgeColor(int s, const QColor& colour);

    // The backdrop: fill style 1 is a brush fill in BackdropColor, 0 none.
    int BackdropFillStyle = 0;
    QColor BackdropColor = Qt::white;

    // Axis 0 category, 1 primary value, 2 secondary value, 3 the third axis.
    struct AxisLabels {
        QString fontName;
        float fontSize = 0.0f;
        int fontStyle = 0;  // 1 bold, 2 italic
        bool Auto = true;
        int Orientation = 0;  // 0 horizontal, 1 vertical, 2 up, 3 down
    };
    std::array<AxisLabels, 4> axisLabels;

    // The value scale of axis 1 or 2. Switching it to automatic makes its values the chart's own scale
    // of the present data; switching it off keeps them as a fixed scale.
    struct Valuescale {
        bool Auto = true;
        double Maximum = 100.0;
        double Minimum = 0.0;
        int MajorDivision = 5;
        int MinorDivision = 0;
    };
    const Valuescale& valueScale(int axis) const;
    Valuescale& valueScale(int axis);
    void setValueScaleAuto(int axis, bool on);
    // Whether the secondary value axis shows its scale.
    bool SecondaryAxisShown = false;
    // The title of the primary value axis (the unit of its figures); none when empty.
    QString ValueAxisTitle;

    // The plot rectangle (min x, min y, max x, max y); none: the chart places it.
    bool LocationRectSet = false;
    QRectF LocationRect;  // left = min x, top = min y, right = max x, bottom = max y

    // The control's left, top, width and height in the window that holds it.
    void setChartGeometry(double left, double top, double width, double height);
    QRectF chartGeometry() const;

    // The legend.
    bool ShowLegend = false;
    struct Legend {
        bool LocationVisible = true;
        int LocationType = 4;  // 0 top left, 1 top, 2 top right, 3 left, 4 right, 5 bottom left, 6 bottom,
                               // 7 bottom right, 8 the free rectangle
        QRectF Rect;           // min x, min y, max x, max y
        int HorzAlignment = 2, Orientation = 0, VertAlignment = 2;
        bool WordWrap = false;
        QString FontName;
        float FontSize = 0.0f;
        std::int16_t FontStyle = 0, FontEffect = 0;
        QColor FontColor = Qt::black;
        int FillStyle = 0;   // 1 brush fill
        int BrushStyle = 0;  // 1 solid
        QColor FillColor = Qt::white;
    };
    Legend legend;

    // Every member back to the control's defaults (the data too).
    void resetToDefaults();
    // Draws what the members hold.
    void Refresh();
    // The chart as the chart layer draws it, in pixels of the control's size.
    BarChartSpec spec() const;
    // The chart as a picture at its own size.
    QImage picture() const;
    // The chart to the clipboard: its picture and its data as tab-separated text.
    void EditCopy(QClipboard& clipboard) const;

    // The chart widget inside the control (for its events).
    BarChartView& view() { return *view_; }

signals:
    void gotFocus();
    void lostFocus();
    // An axis was clicked: axis id 0 category, 1 value; the index is 1.
    void axisSelected(int axisId, int axisIndex);
    // The plot rectangle was moved with the mouse (chart coordinates, twips).
    void plotUpdated(const QRectF& rect);
    // The user gave the control another size by its lower right corner (left, top, width, height, twips).
    void chartUpdated(const QRectF& geometry);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSizeF sizePx() const;
    QRectF toPixels(const QRectF& rect) const;
    QRectF toTwips(const QRectF& rect) const;
    void ensureSeries(int s);

    BarChartView* view_ = nullptr;
    std::vector<std::vector<QVariant>> data_;
    std::vector<std::optional<QColor>> fill_;
    std::vector<QColor> edge_;
    std::array<Valuescale, 3> scales_{};
    QRectF geometryTwips_{0, 0, 9000, 6000};
    // The plot drag: where the press was and the rectangle then.
    std::optional<QPointF> dragFrom_;
    QRectF dragRect_;
    // The resize by the control's corner: the press and the size then (pixels).
    std::optional<QPoint> sizeFrom_;
    QSize sizeThen_;
};

}  // namespace kr7::charts
