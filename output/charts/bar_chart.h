// The program's bar charts, one small layer over Qt Charts: a chart is described by a BarChartSpec
// (categories, series with their fill patterns, stacking, value axis) and drawn either as a widget on
// screen (BarChartView) or into any paint device, for a PDF page, a printed sheet or a picture on the
// clipboard (PaintBarChart, ChartImage). The results window, the graph windows and the print pages use
// it, so that a chart looks the same wherever it is drawn.
#pragma once

#include <QChartView>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QChart;
class QMimeData;
class QPainter;
class QRectF;

namespace kr7::charts {

// How a series' bar parts are filled: a solid fill, or a hatch pattern in one colour over a fill in
// another. Pattern numbers are the program's own (7, 10..14, 16), each drawn as a distinct hatch.
struct Fill {
    bool solid = true;
    int pattern = 16;
    QColor patternColor = Qt::black;
    QColor fillColor = Qt::white;
};

struct BarSeries {
    QString name;
    std::vector<double> values;  // one per category
    Fill fill;
};

// How the values are drawn: bars, lines, areas, steps, one pie per category (each series a slice) or
// points whose series come in pairs of a column of x values and one of y values.
enum class ChartKind { Bar, Line, Area, Step, Pie, XY };

// Where the legend sits and how it looks; the chart's own look where a member is not given.
struct LegendLook {
    Qt::Alignment alignment = Qt::AlignRight;
    std::optional<QRectF> rect;        // a free place, in the chart's pixels
    std::optional<QFont> font;
    std::optional<QColor> labelColor;
    std::optional<QColor> background;  // a filled legend box
    // A legend in a corner of the chart instead of beside the plot; the plot keeps clear of it.
    std::optional<Qt::Corner> corner;
    // The entries of a legend in a corner or a free place side by side (horizontal) or one under
    // another (vertical); a legend beside the plot takes the direction of its side.
    Qt::Orientation entries = Qt::Horizontal;
    // How the labels stand in the legend's box, which the chart's own legend cannot do: aligned across
    // their room (left, right, centred or justified), the entries at the top, the bottom or the middle of
    // the box, and a label wider than its room wrapped onto more lines (shortened otherwise).
    struct Text {
        Qt::Alignment horizontal = Qt::AlignHCenter;
        Qt::Alignment vertical = Qt::AlignBottom;
        bool wrap = false;
    };
    std::optional<Text> text;
};

struct BarChartSpec {
    ChartKind kind = ChartKind::Bar;
    QStringList categories;      // one bar (group) each; an empty text draws the bar without a label
    std::vector<BarSeries> series;
    bool stacked = true;
    // The value axis: automatic, or fixed from min to max with major and minor divisions.
    bool autoScale = true;
    double axisMin = 0.0;
    double axisMax = 100.0;
    int majorDivisions = 10;
    int minorDivisions = 0;
    QString valueAxisTitle;
    // The title under the category axis (bar charts); none when empty.
    QString categoryAxisTitle;
    bool legend = true;
    // The angle of the category labels in degrees (-90: read from below, for many narrow bars).
    int categoryLabelAngle = 0;
    // Whether the category labels are laid out by the chart (shortened where they do not fit) or drawn
    // whole; not given: whole when they are turned, laid out otherwise.
    std::optional<bool> categoryLabelsLaidOut;
    // The font of the legend, the axis titles and the axis labels; the chart's own when not given.
    std::optional<QFont> textFont;
    // The font of the axis labels alone, over textFont.
    std::optional<QFont> axisFont;
    std::optional<LegendLook> legendLook;
    // The plot area in the chart's pixels; the chart places it itself when not given.
    std::optional<QRectF> plotArea;
    // The chart's back colour.
    std::optional<QColor> background;
    // Bar parts drawn with a thin black edge, or without one.
    bool barEdges = true;
    // A single-line frame round the whole chart.
    bool frame = false;
};

// The brush of a fill (a texture of the pattern over the fill colour for hatched fills).
QBrush FillBrush(const Fill& fill);

// A new chart drawn as the description asks; the caller owns it.
QChart* MakeChart(const BarChartSpec& spec);

// Paints the chart the description asks for into the rectangle of the painter's device. The chart is laid
// out at layoutSize (its texts at their screen size) and scaled into the target; an empty layout size
// lays it out at the target's own size.
void PaintBarChart(const BarChartSpec& spec, QPainter& painter, const QRectF& target, const QSizeF& layoutSize = {});
// The chart as a picture of that size in pixels, on a white background, laid out as PaintBarChart does.
QImage ChartImage(const BarChartSpec& spec, const QSize& size, const QSizeF& layoutSize = {});
// The layout size of a chart printed at that size on paper: its size on a screen, so that a printed
// chart's texts are as large against it as on the screen.
QSizeF ChartLayoutSize(double widthCm, double heightCm);

// The value axis as drawn: its ends and its numbers of major and minor divisions.
struct ValueScale {
    double min = 0.0;
    double max = 0.0;
    int majorDivisions = 0;
    int minorDivisions = 0;
};

// The automatic value axis of a chart: round ends that hold every value (every stack when stacked) and
// 0, and the divisions between them.
ValueScale AutomaticScale(const BarChartSpec& spec);

// A bar chart on screen. It reports the bar part under the pointer and a click on one.
class BarChartView : public QChartView {
    Q_OBJECT
public:
    explicit BarChartView(QWidget* parent = nullptr);

    void setSpec(const BarChartSpec& spec);
    const BarChartSpec& spec() const { return spec_; }
    // The value axis of the chart drawn last (automatic or fixed).
    ValueScale valueScale() const;
    // The category labels the axis shows: with labels on end, only as many as stand apart at the
    // chart's width (the others blank); otherwise every category the chart was given.
    QStringList shownCategories() const;
    // The chart's own copy: its picture for a document and its figures for a spreadsheet (a row for each
    // category, a column for each series, cells apart by tabs). The Edit menu's copy asks for it.
    Q_INVOKABLE QMimeData* copyData() const;

signals:
    // A mouse button other than the left one was pressed over the chart.
    void otherButtonPressed();
    // The pointer moved over the chart.
    void pointerMoved();
    // The pointer entered (on) or left a part: series and category index (0-based).
    void partHovered(int series, int category, bool on);
    // A part was clicked.
    void partClicked(int series, int category);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Blanks the labels on end that would stand closer than a line apart at the chart's width.
    void spaceLabels();
    BarChartSpec spec_;
};

}  // namespace kr7::charts
