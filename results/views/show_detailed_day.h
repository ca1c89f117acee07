// The detailed-day view: the preview of the curve export drawn as a bar chart, one group of bars per
// row of the preview (an outdoor-temperature class or a day of the year) and one series per exported
// quantity, for the day part, the night part, both side by side or their sum. A picked bar opens a value
// table of the last calculation's heat-balance parts; a picked series shows its full title.
//
// The opener fills the view through its public members and then shows it modally:
//
//     ShowDetailedDay& v = ...;
//     v.XStart = 0; v.XStop = rows; v.YStop = columns - 1;
//     v.RedimData();
//     v.Headermatrix(0, column, title); v.DataMatrix(0, row, column, value);   // for every cell
//     v.WhereInDiagram()->setText(...); v.setFootnote(...);
//     v.exec();
//
// Period 0 of the matrices is read, with t = YStop / 2 quantities: column 1 the category value of the day
// part, 2..t+1 the day-part values, t+2 the category value of the night part, t+3..2t+2 the night-part
// values. The matrices and the chart array stay from one opening to the next.
#pragma once

#include "core/base/array.h"
#include "output/charts/bar_chart.h"

#include <QDialog>
#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace kr7 {

class Texts;

// The value table of a picked bar: the mean power of the balance parts 1..18 over the classes that
// have hours in the column (column 0 whole day, 1 day part, 2 night part), in W/m², and the hours of
// the class of the climate's first day.
struct DetailedDayInputs {
    const Array<float, 3>* balance = nullptr;   // (part 0..2, item 0..25, class -100..) W/m²
    const Array<float, 2>* useHours = nullptr;  // hours of the calculated day type (part 0..2, class)
    const Array<float, 2>* yearHours = nullptr; // hours of the year (part 1..2, class)
    // The class of the frequency row; outside -100..100 there is none.
    int frequencyClass = -999;
};
struct DetailedDayFigures {
    // power(column, part 1..18); empty when no class of the column has hours.
    std::array<std::array<QString, 19>, 3> power;
    std::array<QString, 3> hours;  // whole day, day part, night part
};
DetailedDayFigures DetailedDayTable(const DetailedDayInputs& in);

// The fill of series n (1..29): solid colours for 1..15, the same colours under a black pattern for
// 16..29 (22..29 take those of 8..15); outside, no fill.
charts::Fill DetailedDaySeriesFill(int n);

struct DetailedDayContext {
    const Texts& texts;
    // The last calculation's tables; a null balance before the first.
    std::function<DetailedDayInputs()> inputs;
};

class ShowDetailedDay : public QDialog {
public:
    explicit ShowDetailedDay(DetailedDayContext context, QWidget* parent = nullptr);

    std::int16_t XStart = 0;
    std::int16_t XStop = 0;
    std::int16_t YStop = 0;
    // A period outside 0..2, a row outside -100..366 or a column outside 0..250 raises SubscriptError and
    // stores nothing.
    void DataMatrix(int period, int row, int column, float value);
    void Headermatrix(int period, int column, const QString& text);
    // The chart array anew, rows XStart..XStop + 1 and columns 0..YStop + 1; OverflowError when XStop or
    // YStop is 32767.
    void RedimData();
    void DrawEnergyBalance();
    // The label of the picked number ("Vald temperatur", "Vald dagnr") and the chart's footnote.
    QLabel* WhereInDiagram() const { return whereInDiagram_; }
    void setFootnote(const QString& text) { footnote_ = text; }

    // The chart's picks: a bar (series and point from 1) and a series.
    void PointSelected(int series, int point);
    void SeriesSelected(int series);
    void ViewTable_Click();
    void Text1_Change();

    charts::BarChartView& EnergyBalanceChart() const { return *chart_; }
    // Cell (row, column) of the chart array.
    QVariant ChartArray(int row, int column) const { return chartArray_(row, column); }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    DetailedDayContext c_;
    Array<float, 3> dataMatrix_{{0, 2}, {-100, 366}, {0, 250}};
    Array<QString, 2> headerMatrix_{{0, 2}, {0, 250}};
    Array<QVariant, 2> chartArray_;
    bool chartArrayMade_ = false;
    QString footnote_;

    charts::BarChartView* chart_ = nullptr;
    std::array<QRadioButton*, 4> dayPeriod_{};
    QLineEdit* fontSizes_ = nullptr;
    QCheckBox* viewTable_ = nullptr;
    QWidget* tableBack_ = nullptr;
    QLabel* headLine_ = nullptr;
    std::array<std::array<QLabel*, 22>, 3> dataT_{};
    QLineEdit* text1_ = nullptr;
    QLabel* whereInDiagram_ = nullptr;
    QPushButton* serieShow_ = nullptr;
    QTimer* timer_ = nullptr;
    QTimer* unloadTimer_ = nullptr;
};

}  // namespace kr7
