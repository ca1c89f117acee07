// The heating power table: for each heat-production unit the highest power it took in, over every
// outdoor-temperature class of the last calculation, to serve the radiator, ventilation and hot-water
// circuits and the three together, by day part and day type, with a row that sums the units. The table
// is worked out once when the window opens; it writes nothing back.
#pragma once

#include "core/base/array.h"
#include "core/ui/form_translation.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QGridLayout;
class QLabel;

namespace kr7 {

class Texts;

// Circuits of the table: 0 the three together, 1 radiators, 2 ventilation, 3 hot water.
inline constexpr int PowerCircuits = 4;

// UnitPowerMax(day type 0..2, day part 0..2, circuit 0..3, unit 0..25), kW for the whole building. Day type
// 1 workdays, 2 weekends, day part 1 day, 2 night; index 0 of either is the larger of the other two.
// Unit 0 is the sum of the units.
using UnitPowerTable = Array<double, 4>;

// The maxima from the calculation's unit powers by day type: Kvi_HeatGenW(day type 1..2)(unit 1..26,
// slot 1..6, day part 1..2, class), W per m² of floor, slots 4..6 the power each unit bought for the
// radiator, ventilation and hot-water circuits. units: how many units the heat-production model has
// (more than 25 count as 25). Circuit 0 is the highest simultaneous sum of the three circuits in one
// class, not the sum of their highest values.
UnitPowerTable UnitPowerMaxima(const Array<Array<float, 4>, 1>& Kvi_HeatGenW, int units, float Kr_Totalyta);

struct PowerShowContext {
    const Texts& texts;
    // The unit powers of the last calculation; null before the first.
    std::function<const Array<Array<float, 4>, 1>*()> unitPowers;
    std::function<QStringList()> unitNames;  // the production units' names, unit 1 first
    std::function<float()> totalArea;
    // True when workdays and weekends are calculated apart (system, gains or hot water): the weekday
    // and weekend columns are shown.
    std::function<bool()> weekendSplit;
};

// The window Power_show. The labels of the table are named MyTexts_<row>_<column>: row 0 the sum, rows
// 4u + 1..3 unit u's radiator, ventilation and hot-water circuits, row 4u the three together; columns
// 0 the caption, 1..10 the values and 11 the unit.
class Power_show : public QWidget, public LanguageFollower {
public:
    explicit Power_show(PowerShowContext context, QWidget* parent = nullptr);

    // Works the table out and fills it.
    void Form_Load();
    const UnitPowerTable& UnitPowerMax() const { return table_; }
    // The rows' captions name the circuits and the sum in the language: after a change of language the
    // table names them in the new one, with the figures it was worked out with.
    void followLanguage() override;

private:
    void SetCaptionRow(int row, int gridRow);
    // Column 0 of the unit rows and the sum row.
    void writeCaptions();

    PowerShowContext c_;
    UnitPowerTable table_{{0, 2}, {0, 2}, {0, 3}, {0, 25}};
    QGridLayout* grid_ = nullptr;
    QWidget* content_ = nullptr;
    QList<QLabel*> heads_;  // the column heads Mall_0..11 and the group heads Head_0..2
    bool split_ = false;
    QStringList names_;  // the units of the rows, unit 1 first
};

}  // namespace kr7
